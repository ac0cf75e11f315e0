// The language chosen in the window reaches every text it shows: Qt's own (dialog buttons, the
// context menus of the fields and the output pane) and a status line already showing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <ostream>

#include "MainWindow.h"
#include "MainWindowControls.h"
#include "UserFeedback.h"

// Checks that a language change at run time reaches texts that Qt supplies and a status line that
// is already filled. The fixture opens a MainWindow on a settings file in a temporary directory,
// and the tests press its flag buttons through Choose. The helpers build a new button box or
// context menu at each call, so they read the translation in force at that moment. That
// translation belongs to the application and not to one window, so TearDown presses BtnUS while
// the window still exists. PrintTo makes failed QString comparisons print their text.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

using zandrix::testing::Controls;

namespace {

class SilentFeedback : public UserFeedback::Observer {
 public:
  void Beep() override {}
  void Error(const QString&) override {}
  void Message(const QString&) override {}
};

// Qt's texts as a user sees them now.
QString StandardButtonText(QDialogButtonBox::StandardButton which) {
  QDialogButtonBox box(which);
  return box.button(which)->text();
}

// The widget must be a QLineEdit or a QPlainTextEdit. The caller of createStandardContextMenu owns
// the menu, hence the unique_ptr. Qt may append a tab and the shortcut to an action's text, so the
// part from the tab on is cut off: "&Undo\tCtrl+Z" gives "&Undo".
QString FirstContextAction(QWidget* widget) {
  std::unique_ptr<QMenu> menu;
  if (auto* line = qobject_cast<QLineEdit*>(widget))
    menu.reset(line->createStandardContextMenu());
  else
    menu.reset(qobject_cast<QPlainTextEdit*>(widget)->createStandardContextMenu());
  return menu->actions().value(0)->text().section(QLatin1Char('\t'), 0, 0);
}

class LanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    UserFeedback::SetObserver(&feedback_);
    window_ = std::make_unique<MainWindow>(zandrix::SettingsLocation{
        dir_.filePath(QStringLiteral("Zandrix.ini")).toStdString(), false});
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  }

  void TearDown() override {
    // The next test starts in English, as the window does.
    Choose(Controls(*window_).BtnUS);
    window_.reset();
    UserFeedback::SetObserver(nullptr);
  }

  static void Choose(QToolButton* language) { QTest::mouseClick(language, Qt::LeftButton); }

  // The x in the second field does not read, so Return ends in the status line of the
  // second-degree tab instead of a block.
  void SolveWithAnError() {
    Controls(*window_).PageControl->setCurrentWidget(Controls(*window_).TabSheet3);
    Controls(*window_).TxtA2->setText("1");
    Controls(*window_).TxtB2->setText("x");
    Controls(*window_).TxtC2->setText("1");
    QTest::keyClick(Controls(*window_).TxtC2, Qt::Key_Return);
  }

  QTemporaryDir dir_;
  SilentFeedback feedback_;
  std::unique_ptr<MainWindow> window_;
};

TEST_F(LanguageTest, QtsOwnTextsFollowTheChosenLanguage) {
  struct Case {
    const char* language;
    QToolButton* button;
    QString save, cancel, undo, copy;
  };
  const Case cases[] = {
      {"Dutch", Controls(*window_).BtnNL, "Opslaan", "Annuleren", "&Ongedaan maken",
       "&Kopi\u00EBren"},
      {"English", Controls(*window_).BtnUS, "Save", "Cancel", "&Undo", "&Copy"},
  };
  // The window starts in English, so Dutch comes first: that pass shows the change and the second
  // one the way back.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    Choose(c.button);
    EXPECT_EQ(StandardButtonText(QDialogButtonBox::Save), c.save);
    EXPECT_EQ(StandardButtonText(QDialogButtonBox::Cancel), c.cancel);
    EXPECT_EQ(FirstContextAction(Controls(*window_).TxtA2), c.undo);
    // The output pane is read-only: its menu starts with Copy.
    EXPECT_EQ(FirstContextAction(Controls(*window_).TxtOutput), c.copy);
  }
}

TEST_F(LanguageTest, AStatusLineErrorFollowsTheLanguage) {
  const QString dutch = QStringLiteral("Fout: invoer moet een getal zijn");
  const QString english = QStringLiteral("Incorrect: input must be numeric");
  QLabel* status = Controls(*window_).PnlStatus2;
  Choose(Controls(*window_).BtnNL);
  SolveWithAnError();
  ASSERT_EQ(status->text(), dutch);
  // No solve runs between the switches, so the message already showing has to be replaced by the
  // language change itself.
  Choose(Controls(*window_).BtnUS);
  EXPECT_EQ(status->text(), english);
  Choose(Controls(*window_).BtnNL);
  EXPECT_EQ(status->text(), dutch);

  // A status line that a change of a field emptied stays empty.
  QTest::keyClicks(Controls(*window_).TxtA2, "5");
  ASSERT_EQ(status->text(), "");
  Choose(Controls(*window_).BtnUS);
  EXPECT_EQ(status->text(), "");
  EXPECT_EQ(Controls(*window_).PnlStatus3->text(), "");
}

}  // namespace
