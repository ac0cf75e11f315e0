// The about box: texts in the current language, the two links, and which keys close it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "AboutBox.h"
#include "MessageTexts.h"
#include "UserFeedback.h"

namespace {

// Keeps messages in order, so comparing the whole vector also catches an extra or repeated one.
struct MessageLog : UserFeedback::Observer {
  std::vector<QString> messages;
  void Message(const QString& text) override { messages.push_back(text); }
};

// Replaces two process-wide hooks, the feedback observer and the URL opener, so that clicks on
// links are recorded instead of starting a mail program or browser. The box is a member and is
// therefore built before SetUp installs them.
class AboutBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UserFeedback::SetObserver(&log);
    savedOpener = AboutBox::Opener();
    // The flag is read at each call, so a test can switch from success to failure between clicks.
    // The URL is recorded in both cases.
    AboutBox::Opener() = [this](const QUrl& url) {
      opened.push_back(url);
      return openerSucceeds;
    };
  }
  void TearDown() override {
    // The replacement captures this fixture, so it must be gone before the fixture is destroyed;
    // the same holds for the observer, which points at log.
    AboutBox::Opener() = savedOpener;
    UserFeedback::SetObserver(nullptr);
  }
  // The box's controls, by the object names a user's tools see.
  template <typename Widget>
  Widget* Find(const char* name) {
    auto* found = box.findChild<Widget*>(QLatin1String(name));
    // ASSERT_NE cannot be used in a function that returns a value, so a miss is recorded here and
    // the caller receives null.
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QLabel* Label(const char* name) { return Find<QLabel>(name); }
  // A click near the left end of a link: far from its centred text, still on the label.
  void ClickFarLeft(QLabel* label) { QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(2, 5)); }

  AboutBox box;
  MessageLog log;
  AboutBox::UrlOpener savedOpener;
  std::vector<QUrl> opened;
  bool openerSucceeds = true;
};

// One box is shown in both languages, so the second pass also proves that the first language's
// texts are replaced.
TEST_F(AboutBoxTest, EachShowingSpeaksTheCurrentLanguage) {
  struct Case {
    zandrix::Language language;
    const char* caption;
    const char* title;
    const char* identification;
  } cases[] = {
      {zandrix::Language::Dutch, "Info", "Oplossing 2e of 3e graads vergelijking",
       "Zandrix v1.1 - 11 maart 2000"},
      {zandrix::Language::English, "About", "Solve 2nd or 3rd degree equation",
       "Zandrix v1.1 - March 11, 2000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    box.SetLanguage(c.language);
    box.show();
    EXPECT_EQ(box.windowTitle(), QString::fromLatin1(c.caption));
    EXPECT_EQ(Label("ProgTitle")->text(), QString::fromLatin1(c.title));
    EXPECT_EQ(Label("ProgIdn")->text(), QString::fromLatin1(c.identification));
    EXPECT_EQ(Label("ProgTarget")->text(), QStringLiteral("Windows 95/NT"));
    EXPECT_EQ(Label("Copyright")->text(), QStringLiteral(ZANDRIX_ABOUT_COPYRIGHT));
    EXPECT_EQ(Label("Email")->text(), QStringLiteral(ZANDRIX_ABOUT_EMAIL));
    EXPECT_EQ(Label("Website")->text(), QStringLiteral(ZANDRIX_ABOUT_WEBSITE));
    EXPECT_FALSE(Label("ProgIcon")->pixmap().isNull());
    // Showing a visible widget does nothing, so the box is hidden to make the next pass a real
    // showing.
    box.hide();
  }
}

TEST_F(AboutBoxTest, EveryTextFitsItsLabelInBothLanguages) {
  for (const zandrix::Language language : {zandrix::Language::English, zandrix::Language::Dutch}) {
    box.SetLanguage(language);
    box.show();
    for (QLabel* label : {Label("ProgTitle"), Label("ProgIdn"), Label("ProgTarget"),
                          Label("Copyright"), Label("Email"), Label("Website")}) {
      SCOPED_TRACE(label->objectName().toStdString() + " " +
                   std::to_string(static_cast<int>(language)));
      // Width is checked against the label's size hint, height against one line of its font.
      EXPECT_LE(label->sizeHint().width(), label->width());
      EXPECT_LE(label->fontMetrics().height(), label->height());
      // A label's geometry is in its parent's coordinates and rect() in the panel's own, so this
      // comparison relies on the labels being direct children of Panel.
      EXPECT_TRUE(Find<QFrame>("Panel")->rect().contains(label->geometry()));
    }
    box.hide();
  }
}

TEST_F(AboutBoxTest, LinksStayBlueAndUnderlinedWithNoOtherStyleChangeOverSeveralShowings) {
  // Repeated showings would expose styling that is toggled or added up each time the box appears.
  for (int showing = 0; showing < 3; ++showing) {
    box.show();
    box.hide();
  }
  const QFont plain = Label("Copyright")->font();
  for (QLabel* link : {Label("Email"), Label("Website")}) {
    SCOPED_TRACE(link->objectName().toStdString());
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(link->font().underline());
    // With the underline removed, the font must equal that of an ordinary label, which rules out a
    // change of size, weight or family.
    QFont withoutUnderline = link->font();
    withoutUnderline.setUnderline(false);
    EXPECT_EQ(withoutUnderline, plain);
    // The pointer stays an arrow over a link, with no change to a hand.
    EXPECT_EQ(link->cursor().shape(), Qt::ArrowCursor);
  }
}

TEST_F(AboutBoxTest, EmailClickOpensTheMailAddressWithSubjectAndReportsAFailure) {
  box.show();
  openerSucceeds = false;
  ClickFarLeft(Label("Email"));
  // Stops the test here if nothing was opened, because the next lines index opened[0].
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].scheme(), QStringLiteral("mailto"));
  EXPECT_EQ(opened[0].path(), QStringLiteral(ZANDRIX_ABOUT_EMAIL));
  // Decoded before comparing, so the spaces in the subject match however the URL encodes them.
  EXPECT_EQ(opened[0].query(QUrl::FullyDecoded), QStringLiteral("subject=About Zandrix v1.1"));
  EXPECT_EQ(log.messages, std::vector<QString>{QStringLiteral("failed to create e-mail")});
  EXPECT_TRUE(box.isVisible());
}

TEST_F(AboutBoxTest, WebsiteClickOpensTheWebAddressAndReportsOnlyFailures) {
  box.show();
  ClickFarLeft(Label("Website"));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QUrl(QStringLiteral(ZANDRIX_ABOUT_WEBSITE)));
  EXPECT_TRUE(log.messages.empty());
  openerSucceeds = false;
  ClickFarLeft(Label("Website"));
  // Exactly one message after two clicks: the successful one added nothing.
  EXPECT_EQ(log.messages, std::vector<QString>{QStringLiteral("failed to launch web browser")});
  EXPECT_TRUE(box.isVisible());
}

TEST_F(AboutBoxTest, EnterClosesWithOkWhileEscLeavesTheBoxOpen) {
  box.show();
  QTest::keyClick(&box, Qt::Key_Escape);
  // Esc is sent to the button as well as to the dialog, because a key press goes to the focused
  // control first. QDialog by default rejects on Esc, so the box must override that.
  QTest::keyClick(Find<QPushButton>("OKButton"), Qt::Key_Escape);
  EXPECT_TRUE(box.isVisible());
  QTest::keyClick(Find<QPushButton>("OKButton"), Qt::Key_Return);
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(box.result(), QDialog::Accepted);
}

TEST_F(AboutBoxTest, TheCloseBoxClosesIt) {
  box.show();
  // The box is a member of the fixture, so closing may only hide it; deleting it on close would
  // free an object that was not allocated on its own.
  EXPECT_TRUE(box.close());
  EXPECT_FALSE(box.isVisible());
  box.show();  // and it can be shown again
  EXPECT_TRUE(box.isVisible());
}

TEST_F(AboutBoxTest, IsAFixedSizeDialogCentredOnTheScreen) {
  box.show();
  EXPECT_EQ(box.size(), QSize(345, 256));
  // Equal minimum and maximum sizes are what prevent resizing.
  EXPECT_EQ(box.minimumSize(), box.maximumSize());
  const QRect screen = box.screen()->geometry();
  // Allows for rounding when halving sizes: a centre one pixel off both across and down has a
  // distance of 2 and passes.
  EXPECT_LE((box.frameGeometry().center() - screen.center()).manhattanLength(), 2);
  // The platform may not give the box the focus at all, so no focus is accepted, but if a widget
  // has it, that must be the OK button.
  EXPECT_EQ(QApplication::focusWidget() == nullptr ||
                QApplication::focusWidget() == Find<QPushButton>("OKButton"),
            true);
  EXPECT_TRUE(Find<QPushButton>("OKButton")->isDefault());
}

}  // namespace
