// The save-failure question as the user sees it: a real message box, not the test observer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "UserFeedback.h"

namespace {

// Runs `act` on the message box once it is open; `act` must close it.
void OnQuestion(std::function<void(QMessageBox*)> act) {
  QTimer::singleShot(0, [act] {
    if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 3000)) {
      ADD_FAILURE() << "no dialog opened";
      return;
    }
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) {
      ADD_FAILURE() << "the dialog is no message box";
      QApplication::activeModalWidget()->close();
      return;
    }
    act(box);
  });
}

TEST(SaveFailureQuestionTest, ShowsOkAndCancelCentredUnderTheText) {
  UserFeedback::SetObserver(nullptr);
  bool checked = false;
  OnQuestion([&checked](QMessageBox* box) {
    checked = true;
    EXPECT_EQ(box->windowTitle(), "Error");
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->text(), "Unable to write to /nowhere/Zandrix.ini");
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    QAbstractButton* cancel = box->button(QMessageBox::Cancel);
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(box->defaultButton(), ok);
    EXPECT_EQ(box->escapeButton(), cancel);

    // In the box's coordinates: OK first, then Cancel, the pair's middle under the middle of
    // the box (a pixel of rounding either way).
    const QRect okRect(ok->mapTo(box, QPoint(0, 0)), ok->size());
    const QRect cancelRect(cancel->mapTo(box, QPoint(0, 0)), cancel->size());
    EXPECT_LT(okRect.right(), cancelRect.left());
    const int pairMiddle = (okRect.left() + cancelRect.right() + 1) / 2;
    EXPECT_NEAR(pairMiddle, box->width() / 2, 1);
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_GT(okRect.top(), label->mapTo(box, QPoint(0, label->height())).y());

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect's centre rounds down by half a pixel for either rectangle of even width.
    EXPECT_NEAR(box->frameGeometry().center().x(), screen.center().x(), 2);
    QTest::keyClick(box, Qt::Key_Escape);
  });
  EXPECT_FALSE(UserFeedback::AskOkCancel("Error", "Unable to write to /nowhere/Zandrix.ini"));
  EXPECT_TRUE(checked);

  OnQuestion([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
  EXPECT_TRUE(UserFeedback::AskOkCancel("Error", "Unable to write to /nowhere/Zandrix.ini"));
}

}  // namespace
