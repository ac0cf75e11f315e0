// Drives the real main window under the offscreen platform: keys, clicks and menu actions in,
// fields, status lines, transcript, captions and the recorded beeps and boxes out.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <functional>
#include <memory>
#include <ostream>

#include "AboutBox.h"
#include "BackgroundSolve.h"
#include "ExactLoader.h"
#include "FontDialog.h"
#include "IniFileName.h"
#include "MainWindow.h"
#include "MainWindowControls.h"
#include "MessageTexts.h"
#include "RadioGroup.h"
#include "SpinEdit.h"
#include "UserFeedback.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

using zandrix::testing::Controls;

namespace {

// Stands in for the real beep and boxes, so that a test can count them and no box waits for a
// click. Googletest makes a new fixture for each test, so the count and both lists start empty;
// within a test they add up until the test clears them.
class RecordingObserver : public UserFeedback::Observer {
 public:
  void Beep() override { ++beeps; }
  void Error(const QString& text) override { errors << text; }
  void Message(const QString& text) override { messages << text; }

  int beeps = 0;
  QStringList errors;
  QStringList messages;
};

// The path is derived from the running executable, so all tests of this program that use the
// default settings share this one file. That is why SetUp and TearDown both remove it.
QString SettingsFile() {
  return QString::fromStdString(
      zandrix::IniFileNameFor(QCoreApplication::applicationFilePath().toStdString()));
}

// Runs `act` on the next modal dialog once it is open; the dialog must be closed by `act`.
void OnModal(std::function<void(QWidget*)> act) {
  // The timer fires once an event loop runs, normally the dialog's own, so OnModal has to be
  // called before the action that opens the dialog. By then OnModal has returned, which is why act
  // is captured by copy; whatever act itself refers to must still be alive. The wait covers a
  // timer that fires before the dialog is active. If none opens within 3 seconds a failure is
  // recorded and act is not called.
  QTimer::singleShot(0, [act] {
    if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 3000)) {
      ADD_FAILURE() << "no dialog opened";
      return;
    }
    act(QApplication::activeModalWidget());
  });
}

// Each test gets a window, a recorder and settings of its own. A derived fixture sets
// startLanguage and regionalDecimal in its constructor, because googletest calls SetUp after
// construction and the window takes both there; a change made in a test body would come too late.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A file left behind by an earlier run would give this window that run's options, and the
    // tests expect the start state.
    QFile::remove(SettingsFile());
    UserFeedback::SetObserver(&feedback);
    // This title differs on purpose from the window's caption, which has "2nd or 3rd" where this
    // has "2nd/3rd". A test that later finds the caption as the application title therefore knows
    // that the window put it there.
    UserFeedback::SetApplicationTitle(QStringLiteral("Solve 2nd/3rd degree equation"));
    zandrix::SettingsLocation settings = MainWindow::SettingsFileOfThisProgram();
    if (startLanguage != 0) {
      // A file of this test's own: the one beside the program is shared with tests running
      // alongside, which remove it.
      ASSERT_TRUE(startDir.isValid());
      settings = {startDir.filePath(QStringLiteral("Zandrix.ini")).toStdString(), false};
      QFile file(QString::fromStdString(settings.file));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      // A startLanguage of 2 gives the lines "[Options]" and "Language=2". The QFile goes out of
      // scope at the end of this block, which closes it and writes out its buffer before the
      // window below loads the file.
      file.write(QByteArray("[Options]\nLanguage=") + QByteArray::number(startLanguage) + "\n");
    }
    window = std::make_unique<MainWindow>(settings, regionalDecimal);
    window->show();
    // Key presses in the tests go to QApplication::focusWidget(), and that follows the active
    // window, so a test cannot start before the window is active.
    ASSERT_TRUE(Activate());
  }

  // QWindow::isActive also counts a closed dialog that still holds the focus, so wait for the
  // window itself to become the active one.
  bool Activate() {
    window->activateWindow();
    return QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }, 3000);
  }

  void TearDown() override {
    // The window goes first, while the recorder is still set to take whatever it reports as it
    // closes. The settings file is removed last, so that anything the window wrote up to then goes
    // with it.
    window.reset();
    UserFeedback::SetObserver(nullptr);
    QFile::remove(SettingsFile());
  }

  QString Output() const { return Controls(*window).TxtOutput->toPlainText(); }

  // Replaces a field's text as a user would: select everything, type over it.
  void Type(QWidget* field, const QString& text) {
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    // keyClicks sends no key at all for an empty text and would leave the selected text standing,
    // so emptying a field takes a Delete.
    if (text.isEmpty()) {
      QTest::keyClick(field, Qt::Key_Delete);
    } else {
      QTest::keyClicks(field, text);
    }
  }

  void Enter(QWidget* focus) { QTest::keyClick(focus, Qt::Key_Return); }

  // An exact solve runs on a thread of its own and shows the wait cursor until its block is
  // written; and a cancelled one leaves its thread running to its end.
  static bool ExactSolveOver() {
    // qWaitFor runs the event loop, and that is what lets the outcome of a solve reach the window.
    // With no solve in progress there is no override cursor, so the call returns true at once. The
    // limit of two minutes is for slow machines; a result of false means the solve is still on.
    return QTest::qWaitFor([] { return QGuiApplication::overrideCursor() == nullptr; }, 120000);
  }
  static bool SolveThreadsEnded() {
    // The count can reach zero before the event loop has delivered what a thread handed over. A
    // test that wants to show that nothing more arrives therefore calls processEvents after this.
    return QTest::qWaitFor([] { return BackgroundSolve::ThreadsRunning() == 0; }, 120000);
  }

  // The tab is brought forward first, because its fields must be visible to take the focus and the
  // request is for the tab in front. In the classic mode the block or the error is there on
  // return. In the exact mode the solve may still be running, so the caller waits with
  // ExactSolveOver before it reads the output.
  void Solve2(const QString& a, const QString& b, const QString& c) {
    Controls(*window).PageControl->setCurrentWidget(Controls(*window).TabSheet3);
    Type(Controls(*window).TxtA2, a);
    Type(Controls(*window).TxtB2, b);
    Type(Controls(*window).TxtC2, c);
    Enter(Controls(*window).TxtC2);
  }

  void Solve3(const QString& a, const QString& b, const QString& c, const QString& d) {
    Controls(*window).PageControl->setCurrentWidget(Controls(*window).TabSheet4);
    Type(Controls(*window).TxtA3, a);
    Type(Controls(*window).TxtB3, b);
    Type(Controls(*window).TxtC3, c);
    Type(Controls(*window).TxtD3, d);
    Enter(Controls(*window).TxtD3);
  }

  // Clicks an item of the decimal-point group on its indicator, as a user picks it.
  void ChooseDecimal(int item) {
    // Without a point mouseClick aims at the middle of the widget. A radio button answers clicks
    // on its indicator and text, and in a wide button the middle can lie beyond both; 5 pixels
    // from the left at half height hits the indicator.
    QRadioButton* button = Controls(*window).GrpDecimal->Button(item);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
  }

  // The input error in the window's language now.
  QString InputError() const {
    return QString::fromStdString(
        std::string(zandrix::MessageText(zandrix::Message::InputError, window->Style().language)));
  }

  // What the settings file and the region leave before the window is first shown; a language
  // other than 0 is written to a file of the test's own, which the window loads.
  std::uint8_t startLanguage = 0;
  QTemporaryDir startDir;
  char regionalDecimal = '.';
  RecordingObserver feedback;
  std::unique_ptr<MainWindow> window;
};

// The block for 1, -3, 2: the discriminant is 9 - 8 = 1, so the roots are (3 + 1)/2 = 2 and (3 -
// 1)/2 = 1. It is the whole text of the pane when this block is the first one in it.
const QString kTwoSeparate =
    QStringLiteral("x^2 - 3 x + 2 = 0\nTwo separate real roots:\nx1 = 2\nx2 = 1\n");

TEST_F(MainWindowTest, EnterSolvesAndEscClearsFromEveryControlWithoutItsOwnUse) {
  Type(Controls(*window).TxtA2, "1");
  Type(Controls(*window).TxtB2, "-3");
  Type(Controls(*window).TxtC2, "2");
  struct Case {
    const char* name;
    QWidget* focus;
  };
  QRadioButton* comma = Controls(*window).GrpDecimal->Button(1);
  const Case cases[] = {
      {"TxtA2", Controls(*window).TxtA2},
      {"TxtC2", Controls(*window).TxtC2},
      {"TxtPrecision", Controls(*window).TxtPrecision},
      {"GrpDecimal item", Controls(*window).GrpDecimal->Button(0)},
      {"BtnOK", Controls(*window).BtnOK},
      {"tab strip", Controls(*window).PageControl->tabBar()},
  };
  ASSERT_NE(comma, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The keys go to the widget that has the focus after this call and not to c.focus itself,
    // since a control may pass the focus on to a part of its own. Blocks add up in the pane, so
    // the Esc that ends each round also makes the next comparison start from an empty pane.
    c.focus->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Output(), kTwoSeparate);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(Output(), "");
  }
  EXPECT_EQ(feedback.beeps, 0);
}

// The fields still hold a solvable equation here. Had Enter gone to OK instead of the focused
// button, the pane would hold two blocks; it is empty because Clear was pressed.
TEST_F(MainWindowTest, EnterOnAnotherButtonPressesThatButton) {
  Solve2("1", "-3", "2");
  ASSERT_EQ(Output(), kTwoSeparate);
  Controls(*window).BtnClear->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Controls(*window).BtnClear, Qt::Key_Return);
  EXPECT_EQ(Output(), "");

  // Enter and Esc in the output pane are the pane's own.
  Solve2("1", "-3", "2");
  Controls(*window).TxtOutput->setFocus(Qt::TabFocusReason);
  QTest::keyClick(Controls(*window).TxtOutput, Qt::Key_Escape);
  QTest::keyClick(Controls(*window).TxtOutput, Qt::Key_Return);
  EXPECT_EQ(Output(), kTwoSeparate);
}

TEST_F(MainWindowTest, EmptyFieldsBecomeZeroBeforeAnyFieldIsRead) {
  Solve2("", "", "");
  EXPECT_EQ(Controls(*window).TxtA2->text(), "0");
  EXPECT_EQ(Controls(*window).TxtB2->text(), "0");
  EXPECT_EQ(Controls(*window).TxtC2->text(), "0");
  EXPECT_EQ(Output(), "0 = 0\nIdentity : holds for any x\n");

  // The field after the failing one is filled too, though it is never read.
  Solve2("", "abc", "");
  EXPECT_EQ(Controls(*window).TxtC2->text(), "0");
  EXPECT_EQ(Controls(*window).PnlStatus2->text(), "Incorrect: input must be numeric");
  EXPECT_EQ(feedback.beeps, 1);
  EXPECT_EQ(Output(), "0 = 0\nIdentity : holds for any x\n");

  Solve3("", "", "", "");
  for (QLineEdit* field : {Controls(*window).TxtA3, Controls(*window).TxtB3,
                           Controls(*window).TxtC3, Controls(*window).TxtD3}) {
    EXPECT_EQ(field->text(), "0") << field->objectName().toStdString();
  }
  // The second block follows the first after one empty line. The request that failed on "abc" in
  // between has left nothing in the pane, not even a line break.
  EXPECT_EQ(Output(), "0 = 0\nIdentity : holds for any x\n\n0 = 0\nIdentity : holds for any x\n");

  // Blanks are no empty text: they stay and do not read.
  Solve2(" ", "1", "1");
  EXPECT_EQ(Controls(*window).TxtA2->text(), " ");
  EXPECT_EQ(Controls(*window).PnlStatus2->text(), InputError());
}

// The 5 is typed without selecting first, so it is added to the text. In TxtB2 that makes "x5",
// which reads no better than "x", and the line is cleared all the same: a change is enough, the
// new text need not be valid. Each round solves again to bring the error back.
TEST_F(MainWindowTest, SecondDegreeStatusLineIsClearedByAChangeOfAnyField) {
  for (QLineEdit* field :
       {Controls(*window).TxtA2, Controls(*window).TxtB2, Controls(*window).TxtC2}) {
    SCOPED_TRACE(field->objectName().toStdString());
    Solve2("1", "x", "1");
    ASSERT_EQ(Controls(*window).PnlStatus2->text(), InputError());
    QTest::keyClicks(field, "5");
    EXPECT_EQ(Controls(*window).PnlStatus2->text(), "");
  }
}

// Unlike on the other tab, a change of b, c or d leaves the message here, even when the changed
// field is the one that failed; a change of TxtA3 takes it away. The pane stays empty throughout,
// since no request of this test reads all its fields.
TEST_F(MainWindowTest, ThirdDegreeStatusLineIsClearedOnlyByTheCubeCoefficient) {
  for (QLineEdit* field :
       {Controls(*window).TxtB3, Controls(*window).TxtC3, Controls(*window).TxtD3}) {
    SCOPED_TRACE(field->objectName().toStdString());
    Solve3("1", "1", "1", "x");
    ASSERT_EQ(Controls(*window).PnlStatus3->text(), InputError());
    QTest::keyClicks(field, "5");
    EXPECT_EQ(Controls(*window).PnlStatus3->text(), InputError());
  }
  QTest::keyClicks(Controls(*window).TxtA3, "5");
  EXPECT_EQ(Controls(*window).PnlStatus3->text(), "");
  EXPECT_EQ(Output(), "");
}

// The beeps count the failed requests: one for the x in the third-degree tab, one for the x and
// one for the y in the second-degree tab, 3 together. The two requests that succeed add none.
TEST_F(MainWindowTest, ARequestNeverTouchesTheOtherTabsStatusLine) {
  Solve3("1", "1", "1", "x");
  Solve2("1", "x", "1");
  ASSERT_EQ(Controls(*window).PnlStatus2->text(), InputError());
  ASSERT_EQ(Controls(*window).PnlStatus3->text(), InputError());

  Solve2("1", "-3", "2");
  EXPECT_EQ(Controls(*window).PnlStatus2->text(), "");
  EXPECT_EQ(Controls(*window).PnlStatus3->text(), InputError());

  Solve2("1", "y", "2");
  // Solve3 is not used here, because it would also retype TxtA3, and a change of that field can
  // clear the line by itself. With just TxtD3 changed, it must be the successful request that
  // clears it.
  Controls(*window).PageControl->setCurrentWidget(Controls(*window).TabSheet4);
  Type(Controls(*window).TxtD3, "1");
  Enter(Controls(*window).TxtD3);
  EXPECT_EQ(Controls(*window).PnlStatus3->text(), "");
  EXPECT_EQ(Controls(*window).PnlStatus2->text(), InputError());
  EXPECT_EQ(feedback.beeps, 3);
}

TEST_F(MainWindowTest, SwitchingTheDecimalPointRewritesTheFieldsThatRead) {
  Solve2("1", "x", "1");
  Controls(*window).TxtA2->setText("3.14159");
  Controls(*window).TxtB2->setText("abc");
  Controls(*window).TxtC2->setText("12345");
  Controls(*window).TxtA3->setText("2");
  Controls(*window).TxtB3->setText("1.5");
  Solve3("2", "1.5", "", "q");  // leaves the third-degree error shown
  // Set after the failed solve, so that the field reads at the switch while the error still shows;
  // a change of TxtD3 does not clear it. The second-degree solve below likewise brings back its
  // error, which the setText calls above had cleared.
  Controls(*window).TxtD3->setText("1e3");
  Solve2("3.14159", "abc", "12345");
  ASSERT_EQ(Controls(*window).PnlStatus2->text(), InputError());
  ASSERT_EQ(Controls(*window).PnlStatus3->text(), InputError());

  // The fields that read are written anew at the four digits shown: 3.14159 becomes 3,142, 12345
  // becomes 1,235E4 and 1e3 becomes 1000. A field that does not read, such as abc, keeps its text.
  ChooseDecimal(1);
  EXPECT_EQ(window->Style().decimalSeparator, ',');
  EXPECT_EQ(Controls(*window).TxtA2->text(), "3,142");
  EXPECT_EQ(Controls(*window).TxtB2->text(), "abc");
  EXPECT_EQ(Controls(*window).TxtC2->text(), "1,235E4");
  EXPECT_EQ(Controls(*window).PnlStatus2->text(), "");  // a second-degree field changed
  EXPECT_EQ(Controls(*window).TxtA3->text(), "2");
  EXPECT_EQ(Controls(*window).TxtB3->text(), "1,5");
  EXPECT_EQ(Controls(*window).TxtC3->text(), "0");
  EXPECT_EQ(Controls(*window).TxtD3->text(), "1000");
  // TxtA3 kept its text and TxtB3 has no change handler: the error stays.
  EXPECT_EQ(Controls(*window).PnlStatus3->text(), InputError());

  // The digits that went at the first switch do not come back: 3,142 turns into 3.142 and not into
  // the 3.14159 typed at the start.
  ChooseDecimal(0);
  EXPECT_EQ(window->Style().decimalSeparator, '.');
  EXPECT_EQ(Controls(*window).TxtA2->text(), "3.142");
  EXPECT_EQ(Controls(*window).TxtB3->text(), "1.5");
  EXPECT_EQ(Controls(*window).TxtB2->text(), "abc");
}

// The equation is 3 x - 1 = 0, whose root 1/3 shows as many threes as there are digits of
// precision. The number used is kept between 2 and 18: 40 gives 18 digits, 0 and 1 give 2. A text
// that is no whole number, empty or 4.5, also gives 2.
TEST_F(MainWindowTest, PrecisionIsReadFromTheSpinEditAsTypedAtEveryNumber) {
  struct Case {
    const char* typed;
    const char* root;
  };
  const Case cases[] = {
      {"40", "x = 0.333333333333333333"},
      {"18", "x = 0.333333333333333333"},
      {"7", "x = 0.3333333"},
      {"0", "x = 0.33"},
      {"1", "x = 0.33"},
      {"", "x = 0.33"},
      {"4.5", "x = 0.33"},
  };
  Type(Controls(*window).TxtA2, "0");
  Type(Controls(*window).TxtB2, "3");
  Type(Controls(*window).TxtC2, "-1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(Controls(*window).TxtPrecision, c.typed);
    Enter(Controls(*window).TxtPrecision);
    const QStringList lines = Output().split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[2], c.root);
    Controls(*window).BtnClear->click();
  }
}

TEST_F(MainWindowTest, HintsFromMenuAndButtonInAnyMixKeepButtonAndTooltipsInStep) {
  const auto tooltipShows = [this] {
    // A tooltip from the previous step could pass for a new one, and Qt may hide it with a delay,
    // so the helper first waits until no text is left. It then sends the help event itself instead
    // of hovering, and looks for the text of the Exit button. With hints off no tooltip appears
    // and the comparison gives false.
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::text().isEmpty(); }, 2000));
    const QPoint centre = Controls(*window).BtnExit->rect().center();
    QHelpEvent help(QEvent::ToolTip, centre, Controls(*window).BtnExit->mapToGlobal(centre));
    QApplication::sendEvent(Controls(*window).BtnExit, &help);
    return QToolTip::text() == "Exit";
  };
  ASSERT_TRUE(window->ShowsToolTips());
  EXPECT_TRUE(Controls(*window).BtnHints->isChecked());
  EXPECT_TRUE(tooltipShows());

  // Six switches in the order menu, button, button, menu, menu, button. Between them they cover
  // the four ways in which one can follow another: menu then button, button then button, button
  // then menu, menu then menu. An item and a button that each kept a state of their own would get
  // out of step along the way.
  const std::function<void()> steps[] = {
      [this] { Controls(*window).MnuOptHints->trigger(); },
      [this] { QTest::mouseClick(Controls(*window).BtnHints, Qt::LeftButton); },
      [this] { QTest::mouseClick(Controls(*window).BtnHints, Qt::LeftButton); },
      [this] { Controls(*window).MnuOptHints->trigger(); },
      [this] { Controls(*window).MnuOptHints->trigger(); },
      [this] { QTest::mouseClick(Controls(*window).BtnHints, Qt::LeftButton); },
  };
  bool expected = true;
  int step = 0;
  for (const auto& toggle : steps) {
    SCOPED_TRACE(step++);
    toggle();
    expected = !expected;
    EXPECT_EQ(window->ShowsToolTips(), expected);
    EXPECT_EQ(Controls(*window).BtnHints->isChecked(), expected);
    EXPECT_EQ(tooltipShows(), expected);
  }
}

TEST_F(MainWindowTest, OptionsMenuShowsHintsDisabledAndUncheckedWhileTheToolbarIsHidden) {
  // The menu is really opened, so that whatever the window does to its items on opening has been
  // done when the test reads them. popup returns at once, where exec would block until the menu
  // closed. The items keep their state after the menu is hidden.
  const auto openOptions = [this] {
    Controls(*window).MnuOptions->popup(window->mapToGlobal(QPoint(20, 20)));
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return Controls(*window).MnuOptions->isVisible(); }, 2000));
    Controls(*window).MnuOptions->hide();
  };
  const int inputTop = Controls(*window).PnlInput->y();
  Controls(*window).MnuOptToolBar->trigger();
  ASSERT_TRUE(Controls(*window).ToolBar->isHidden());
  openOptions();
  EXPECT_FALSE(Controls(*window).MnuOptToolBar->isChecked());
  EXPECT_FALSE(Controls(*window).MnuOptHints->isEnabled());
  EXPECT_FALSE(Controls(*window).MnuOptHints->isChecked());
  // The hints themselves are still on: the hidden toolbar changes how the item looks and not the
  // setting. That is why the check mark is back once the toolbar is shown again.
  EXPECT_TRUE(window->ShowsToolTips());
  // Hiding a widget leaves the new layout to a posted event. One turn of the event loop lets it
  // run before the position is read; the panel then moves up by 24, the height of the toolbar.
  QTest::qWait(0);
  EXPECT_EQ(Controls(*window).PnlInput->y(), inputTop - 24);  // the input panel moved up

  Controls(*window).MnuOptToolBar->trigger();
  openOptions();
  EXPECT_TRUE(Controls(*window).MnuOptToolBar->isChecked());
  EXPECT_TRUE(Controls(*window).MnuOptHints->isEnabled());
  EXPECT_TRUE(Controls(*window).MnuOptHints->isChecked());

  QTest::mouseClick(Controls(*window).BtnHints, Qt::LeftButton);
  openOptions();
  EXPECT_TRUE(Controls(*window).MnuOptHints->isEnabled());
  EXPECT_FALSE(Controls(*window).MnuOptHints->isChecked());
}

TEST_F(MainWindowTest, FontApplyChangesTheTenTextControlsAndCancelKeepsIt) {
  const QList<QWidget*> textControls{Controls(*window).TxtEquation2, Controls(*window).TxtA2,
                                     Controls(*window).TxtB2,        Controls(*window).TxtC2,
                                     Controls(*window).TxtEquation3, Controls(*window).TxtA3,
                                     Controls(*window).TxtB3,        Controls(*window).TxtC3,
                                     Controls(*window).TxtD3,        Controls(*window).TxtOutput};
  const QList<QWidget*> others{Controls(*window).LblA2, Controls(*window).BtnOK,
                               Controls(*window).GrpPrecision, Controls(*window).PnlStatus2,
                               Controls(*window).LblPrecision};
  // Taken before the dialog changes anything, so that the controls outside the list can be
  // compared with the font they had at the start.
  const QFont labelFont = Controls(*window).LblA2->font();
  for (QWidget* control : textControls) {
    EXPECT_EQ(control->font(), Controls(*window).FontDialog->TextFont())
        << control->objectName().toStdString();
  }

  QFont chosen = Controls(*window).FontDialog->TextFont();
  chosen.setPixelSize(21);
  chosen.setItalic(true);
  bool wasOpen = false;
  // Arranged before the menu item is triggered, because trigger does not return until the dialog
  // is closed. The checks on the controls inside run while the dialog is still open, which shows
  // that Apply works without closing it.
  OnModal([&](QWidget* dialog) {
    wasOpen = dialog == Controls(*window).FontDialog;
    Controls(*window).FontDialog->SetTextFont(chosen);
    // The colour has red in its lowest byte, so 0x0000FF comes out as QColor(255, 0, 0) in the
    // check below and not as blue.
    Controls(*window).FontDialog->SetTextColor(0x0000FF);  // explicit red
    Controls(*window).FontDialog->LoadSelection();
    auto* apply = Controls(*window).FontDialog->findChild<QPushButton*>("ApplyButton");
    QTest::mouseClick(apply, Qt::LeftButton);
    for (QWidget* control : textControls) {
      EXPECT_EQ(control->font().pixelSize(), 21) << control->objectName().toStdString();
      EXPECT_TRUE(control->font().italic());
      EXPECT_EQ(control->palette().color(QPalette::Text), QColor(255, 0, 0));
    }
    QTest::mouseClick(Controls(*window).FontDialog->findChild<QPushButton*>("CancelButton"),
                      Qt::LeftButton);
  });
  Controls(*window).MnuOptFont->trigger();
  // Guards against the case in which the action opened no dialog or another one: the checks inside
  // the dialog would then not count for this font dialog.
  EXPECT_TRUE(wasOpen);
  for (QWidget* control : textControls) {
    EXPECT_EQ(control->font().pixelSize(), 21) << control->objectName().toStdString();
  }
  for (QWidget* control : others) {
    EXPECT_EQ(control->font(), labelFont) << control->objectName().toStdString();
  }
}

// The first member is a key that Caption understands: "window", "tab" with an index, an object
// name, or "GrpDecimal" with the index of one of its items. The other two are the texts expected
// in each language, with the ampersand of the accelerator where there is one.
struct CaptionCase {
  const char* control;
  const char* english;
  const char* dutch;
};

// Every translated caption, read back from the control as the user sees it.
const CaptionCase kCaptions[] = {
    {"window", "Solve 2nd or 3rd degree equation", "Oplossing 2e of 3e graads vergelijking"},
    {"tab 0", "2nd degree", "2e graad"},
    {"tab 1", "3rd degree", "3e graad"},
    {"GrpPrecision", "Precision", "Nauwkeurigheid"},
    {"LblPrecision", "digits", "cijfers"},
    {"GrpDecimal", "Decimal point", "Decimaalteken"},
    {"GrpDecimal 0", "Dot", "Punt"},
    {"GrpDecimal 1", "Comma", "Komma"},
    {"BtnClear", "Clear", "Wissen"},
    {"BtnClose", "Close", "Sluiten"},
    {"MnuFile", "&File", "&Bestand"},
    {"MnuFileExit", "E&xit", "&Afsluiten"},
    {"MnuOptions", "&Options", "&Opties"},
    {"MnuOptToolBar", "&Toolbar", "&Taakbalk"},
    {"MnuOptExact", "E&xact roots", "E&xacte wortels"},
    {"MnuOptForms", "Exact f&orms", "Exacte &vormen"},
    {"MnuOptWorking", "Show &working", "&Uitwerking tonen"},
    {"MnuOptLanguage", "&Language", "T&aal"},
    {"MnuHelpAbout", "&About", "&Info"},
};

// Turns a key from kCaptions into the text the control holds now. A row added there needs a branch
// here: an unknown key gives "?", which matches no caption in the table and so fails the test
// instead of passing unnoticed.
QString Caption(MainWindow& w, const QString& control) {
  if (control == "window")
    return w.windowTitle();
  if (control == "tab 0")
    return Controls(w).PageControl->tabText(0);
  if (control == "tab 1")
    return Controls(w).PageControl->tabText(1);
  if (control == "GrpPrecision")
    return Controls(w).GrpPrecision->title();
  if (control == "LblPrecision")
    return Controls(w).LblPrecision->text();
  if (control == "GrpDecimal")
    return Controls(w).GrpDecimal->title();
  if (control == "GrpDecimal 0")
    return Controls(w).GrpDecimal->Button(0)->text();
  if (control == "GrpDecimal 1")
    return Controls(w).GrpDecimal->Button(1)->text();
  if (control == "BtnClear")
    return Controls(w).BtnClear->text();
  if (control == "BtnClose")
    return Controls(w).BtnClose->text();
  if (control == "MnuFile")
    return Controls(w).MnuFile->title();
  if (control == "MnuFileExit")
    return Controls(w).MnuFileExit->text();
  if (control == "MnuOptions")
    return Controls(w).MnuOptions->title();
  if (control == "MnuOptToolBar")
    return Controls(w).MnuOptToolBar->text();
  if (control == "MnuOptExact")
    return Controls(w).MnuOptExact->text();
  if (control == "MnuOptForms")
    return Controls(w).MnuOptForms->text();
  if (control == "MnuOptWorking")
    return Controls(w).MnuOptWorking->text();
  if (control == "MnuOptLanguage")
    return Controls(w).MnuOptLanguage->title();
  if (control == "MnuHelpAbout")
    return Controls(w).MnuHelpAbout->text();
  return "?";
}

TEST_F(MainWindowTest, LanguageRoundTripSetsEveryCaptionAndNotTheDesignedOnes) {
  // One call compares all captions of the table and also the two menu items, the two flag buttons
  // and the number to be stored, 0 for English and 1 for Dutch. The switches below come from flags
  // and menu items in turn, so this shows that either way of choosing keeps the other one's marks
  // in step.
  const auto expectLanguage = [this](bool dutch) {
    for (const CaptionCase& c : kCaptions) {
      EXPECT_EQ(Caption(*window, c.control), dutch ? c.dutch : c.english) << c.control;
    }
    EXPECT_EQ(Controls(*window).MnuOptLangUS->isChecked(), !dutch);
    EXPECT_EQ(Controls(*window).MnuOptLangNL->isChecked(), dutch);
    EXPECT_EQ(Controls(*window).BtnUS->isChecked(), !dutch);
    EXPECT_EQ(Controls(*window).BtnNL->isChecked(), dutch);
    EXPECT_EQ(window->StoredLanguage(), dutch ? 1 : 0);
  };
  SCOPED_TRACE("after start-up");
  expectLanguage(false);

  QTest::mouseClick(Controls(*window).BtnNL, Qt::LeftButton);
  expectLanguage(true);
  QTest::mouseClick(Controls(*window).BtnNL, Qt::LeftButton);  // the flag already down: no change
  expectLanguage(true);
  Controls(*window).MnuOptLangUS->trigger();
  expectLanguage(false);
  Controls(*window).MnuOptLangNL->trigger();
  expectLanguage(true);
  QTest::mouseClick(Controls(*window).BtnUS, Qt::LeftButton);
  expectLanguage(false);
  // The taskbar text keeps the start-up language.
  Controls(*window).MnuOptLangNL->trigger();
  EXPECT_EQ(UserFeedback::ApplicationTitle(), "Solve 2nd or 3rd degree equation");
}

// Alt and a letter must reach one item of the Options menu only, in either language.
TEST_F(MainWindowTest, OptionsMenuAcceleratorsAreUniqueInBothLanguages) {
  for (const std::uint8_t language : {0, 1}) {
    SCOPED_TRACE(language == 1 ? "Dutch" : "English");
    window->ApplyLanguage(language);
    QStringList letters;
    for (const QAction* item : Controls(*window).MnuOptions->actions()) {
      if (item->isSeparator())
        continue;
      // The accelerator is the character after the ampersand, compared without case: "E&xact
      // roots" gives x and "T&aal" gives a. An item without an ampersand stops the test, since
      // taking the letter at that point would yield the first character of the text.
      const qsizetype amp = item->text().indexOf(QLatin1Char('&'));
      ASSERT_GE(amp, 0) << item->text().toStdString();
      const QString letter = item->text().mid(amp + 1, 1).toLower();
      EXPECT_FALSE(letters.contains(letter)) << item->text().toStdString();
      letters << letter;
    }
    // An item added to the menu changes this number; it then needs a letter that is still free in
    // both languages.
    EXPECT_EQ(letters.size(), 8);  // toolbar, hints, font, exact, forms, working, language, graph
  }
}

TEST_F(MainWindowTest, LanguageSwitchKeepsWrittenTextsAndTheDecimalChoice) {
  ChooseDecimal(1);
  Solve2("1", "x", "2");
  // The equation is (x - 1)(x - 2)(x - 3) written out, hence three separate real roots. The same
  // solve is repeated after the switch, so that the English and the Dutch block differ in their
  // words alone.
  Solve3("1", "-6", "11", "-6");
  const QString english = Output();
  EXPECT_TRUE(english.contains("Three separate real roots:"));
  Controls(*window).MnuOptLangNL->trigger();
  EXPECT_EQ(Output(), english);
  // The status line is no written text: its message follows the language.
  EXPECT_EQ(Controls(*window).PnlStatus2->text(), "Fout: invoer moet een getal zijn");
  EXPECT_EQ(Controls(*window).GrpDecimal->currentIndex(), 1);
  EXPECT_TRUE(Controls(*window).GrpDecimal->Button(1)->isChecked());
  EXPECT_EQ(Controls(*window).GrpDecimal->Button(1)->text(), "Komma");
  EXPECT_EQ(window->Style().decimalSeparator, ',');

  Solve3("1", "-6", "11", "-6");
  // The pane must still begin with the English text unchanged. The Dutch heading is looked for in
  // what comes after it, so a pane that was translated as a whole would fail here.
  EXPECT_TRUE(Output().startsWith(english));
  EXPECT_TRUE(Output().mid(english.size()).contains("\nDrie verschillende reele wortels\n"));
  Solve2("1", "y", "2");
  EXPECT_EQ(Controls(*window).PnlStatus2->text(), "Fout: invoer moet een getal zijn");
}

// Two windows of one program, each with a language and a decimal point of its own, solve in
// turn on the one thread: every block and status line keeps its own window's words and
// separator, and each window reads only its own separator.
TEST_F(MainWindowTest, TwoWindowsTakingTurnsKeepTheirOwnLanguageAndDecimalPoint) {
  // Declared before the second window, so it is destroyed after it: the directory of the settings
  // file stays there for as long as that window exists.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  MainWindow dutch(zandrix::SettingsLocation{dir.filePath("Zandrix.ini").toStdString(), false});
  dutch.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dutch));
  dutch.ApplyLanguage(1);
  Controls(dutch).GrpDecimal->setCurrentIndex(1);
  // Sets the fields and clicks OK in code instead of typing, because just one window at a time can
  // be active and hold the focus, and the two take turns here without waiting for activation.
  const auto solve = [](MainWindow& w, const char* a, const char* b, const char* c) {
    Controls(w).PageControl->setCurrentWidget(Controls(w).TabSheet3);
    Controls(w).TxtA2->setText(QString::fromLatin1(a));
    Controls(w).TxtB2->setText(QString::fromLatin1(b));
    Controls(w).TxtC2->setText(QString::fromLatin1(c));
    Controls(w).BtnOK->click();
  };
  // With two turns each window solves once more after the other one has, so a language or
  // separator kept in a place they share would show in the second block. The roots of x^2 = 2.25
  // are -1.5 and 1.5, which have a decimal point to show.
  for (int turn = 0; turn < 2; ++turn) {
    solve(dutch, "1", "0", "-2,25");
    solve(*window, "1", "0", "-2.25");
  }
  const QString dutchBlock =
      QStringLiteral("x^2 - 2,25 = 0\nTwee verschillende reele wortels\nx1 = -1,5\nx2 = 1,5\n");
  const QString englishBlock =
      QStringLiteral("x^2 - 2.25 = 0\nTwo separate real roots:\nx1 = -1.5\nx2 = 1.5\n");
  EXPECT_EQ(Controls(dutch).TxtOutput->toPlainText(), dutchBlock + "\n" + dutchBlock);
  EXPECT_EQ(Output(), englishBlock + "\n" + englishBlock);

  // Each reads under its own separator, and says so in its own words.
  solve(dutch, "1", "0", "-2.25");
  solve(*window, "1", "0", "-2,25");
  EXPECT_EQ(Controls(dutch).PnlStatus2->text(), "Fout: invoer moet een getal zijn");
  EXPECT_EQ(Controls(*window).PnlStatus2->text(), "Incorrect: input must be numeric");
  EXPECT_EQ(dutch.Style().decimalSeparator, ',');
  EXPECT_EQ(window->Style().decimalSeparator, '.');
}

// Starts the window from a settings file with a language number that is neither 0 nor 1.
class MainWindowUnknownLanguageTest : public MainWindowTest {
 protected:
  MainWindowUnknownLanguageTest() { startLanguage = 2; }
};

TEST_F(MainWindowUnknownLanguageTest, KeepsTheDesignedCaptionsAndEnglishTexts) {
  // The number is kept as it was read, while the window falls back on English for its messages and
  // title. The captions show that no translation ran over them: the close button still has the
  // ampersand of "&Close", and the menu says "&ToolBar" where the English table has "&Toolbar".
  EXPECT_EQ(window->StoredLanguage(), 2);
  EXPECT_EQ(Controls(*window).BtnClose->text(), "&Close");
  EXPECT_EQ(Controls(*window).MnuOptToolBar->text(), "&ToolBar");
  EXPECT_EQ(Controls(*window).MnuOptLanguage->title(), "&Language...");
  EXPECT_EQ(window->windowTitle(), "Solve 2nd or 3rd degree equation");
  EXPECT_TRUE(Controls(*window).MnuOptLangUS->isChecked());
  EXPECT_FALSE(Controls(*window).MnuOptLangNL->isChecked());
  EXPECT_TRUE(Controls(*window).BtnUS->isChecked());
  Solve2("x", "", "");
  EXPECT_EQ(Controls(*window).PnlStatus2->text(), "Incorrect: input must be numeric");
}

// Starts the window in Dutch with a comma as the regional separator, so that the start-up itself
// sets the title and the captions, without a switch.
class MainWindowDutchStartTest : public MainWindowTest {
 protected:
  MainWindowDutchStartTest() {
    startLanguage = 1;
    regionalDecimal = ',';
  }
};

TEST_F(MainWindowDutchStartTest, FirstShowNamesTheSettingsFileAndSetsTitleAndSeparator) {
  // A window made without a settings file of its own keeps it beside the program.
  EXPECT_EQ(QString::fromStdString(MainWindow::SettingsFileOfThisProgram().file), SettingsFile());
  EXPECT_EQ(window->windowTitle(), "Oplossing 2e of 3e graads vergelijking");
  EXPECT_EQ(UserFeedback::ApplicationTitle(), "Oplossing 2e of 3e graads vergelijking");
  EXPECT_EQ(Controls(*window).BtnClose->text(), "Sluiten");
  EXPECT_TRUE(Controls(*window).BtnNL->isChecked());
  // The "Dot" item selected at design time replaces the regional comma.
  EXPECT_EQ(window->Style().decimalSeparator, '.');

  // Later switches change the caption but not the application title.
  Controls(*window).MnuOptLangUS->trigger();
  EXPECT_EQ(window->windowTitle(), "Solve 2nd or 3rd degree equation");
  EXPECT_EQ(UserFeedback::ApplicationTitle(), "Oplossing 2e of 3e graads vergelijking");
}

TEST_F(MainWindowTest, EveryCommandReachesItsHandler) {
  // Each case pairs a way to give a command with a test of its effect. Cases marked modal open a
  // dialog and do not return until it is closed, so the loop has to arrange the closing
  // beforehand.
  struct Case {
    const char* name;
    std::function<void()> trigger;
    std::function<bool()> happened;
    bool modal = false;
  };
  QWidget* shownModal = nullptr;
  const auto aboutShown = [&] {
    return shownModal != nullptr && shownModal->objectName() == QStringLiteral("AboutBox");
  };
  const auto fontShown = [&] { return shownModal == Controls(*window).FontDialog; };
  const auto closed = [this] { return !window->isVisible(); };
  const auto toolbarHidden = [this] { return Controls(*window).ToolBar->isHidden(); };
  const auto hintsOff = [this] { return !window->ShowsToolTips(); };
  const auto dutch = [this] { return window->StoredLanguage() == 1; };
  const auto exact = [this] { return Controls(*window).MnuOptExact->isChecked(); };
  const auto forms = [this] { return Controls(*window).MnuOptForms->isChecked(); };
  const auto working = [this] { return Controls(*window).MnuOptWorking->isChecked(); };
  // This helper and the next one do not act themselves: they return a function that does, so the
  // table can be built first and each command given later, after the start state is restored. The
  // pointer is captured by value, as the helper's own parameter is gone by then.
  const auto click = [](QAbstractButton* b) {
    return [b] { QTest::mouseClick(b, Qt::LeftButton); };
  };
  const auto trigger = [](QAction* a) { return [a] { a->trigger(); }; };
  MainWindow& w = *window;
  const Case cases[] = {
      {"MnuFileExit", trigger(Controls(w).MnuFileExit), closed},
      {"BtnExit", click(Controls(w).BtnExit), closed},
      {"BtnClose", click(Controls(w).BtnClose), closed},
      {"Alt+X", [&w] { QTest::keyClick(Controls(w).TxtA2, Qt::Key_X, Qt::AltModifier); }, closed},
      {"MnuOptToolBar", trigger(Controls(w).MnuOptToolBar), toolbarHidden},
      {"MnuOptHints", trigger(Controls(w).MnuOptHints), hintsOff},
      {"BtnHints", click(Controls(w).BtnHints), hintsOff},
      {"MnuOptFont", trigger(Controls(w).MnuOptFont), fontShown, true},
      {"BtnFont", click(Controls(w).BtnFont), fontShown, true},
      {"MnuOptExact", trigger(Controls(w).MnuOptExact), exact},
      {"MnuOptForms", trigger(Controls(w).MnuOptForms), forms},
      {"MnuOptWorking", trigger(Controls(w).MnuOptWorking), working},
      {"MnuOptLangNL", trigger(Controls(w).MnuOptLangNL), dutch},
      {"BtnNL", click(Controls(w).BtnNL), dutch},
      {"MnuHelpAbout", trigger(Controls(w).MnuHelpAbout), aboutShown, true},
      {"BtnHelp", click(Controls(w).BtnHelp), aboutShown, true},
      {"F1", [&w] { QTest::keyClick(Controls(w).TxtB2, Qt::Key_F1); }, aboutShown, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Back to the start state.
    window->show();
    ASSERT_TRUE(Activate());
    // Undoes what an earlier case may have done: a hidden toolbar, hints switched off, Dutch, or
    // the exact mode. The forms and working items need the exact mode and go off with it, so they
    // have no line of their own here. showing the window again above undoes the cases that close
    // it.
    Controls(*window).ToolBar->show();
    if (!window->ShowsToolTips())
      Controls(*window).BtnHints->click();
    window->ApplyLanguage(0);
    Controls(*window).MnuOptExact->setChecked(false);
    Controls(*window).TxtA2->setFocus();
    shownModal = nullptr;
    // The dialog is remembered for the check and then rejected, which ends its event loop and lets
    // the trigger below return. For the other cases nothing is arranged, since the waiting
    // function would report a failure when no dialog came.
    if (c.modal) {
      OnModal([&](QWidget* modal) {
        shownModal = modal;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
          dialog->reject();
      });
    }
    c.trigger();
    EXPECT_TRUE(c.happened());
  }
}

// The error box speaks the window's language, as the status lines do.
TEST_F(MainWindowTest, FaultBoxesAreInTheWindowsLanguage) {
  const struct {
    std::uint8_t language;
    QString overflow;
    QString invalid;
  } cases[] = {
      {0, "Floating point overflow.", "Invalid floating point operation."},
      {1, "Overloop met drijvende komma.", "Ongeldige bewerking met drijvende komma."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language == 1 ? "Dutch" : "English");
    window->ApplyLanguage(c.language);
    // Emptied in each round, because the recorder keeps adding and the comparison below is with
    // the two boxes of this language alone.
    feedback.errors.clear();
    Solve2("1", "1E4000", "0");
    Solve2("1E4000", "1E-2000", "0");
    EXPECT_EQ(feedback.errors, (QStringList{c.overflow, c.invalid}));
  }
}

TEST_F(MainWindowTest, OverflowStopsTheBlockAndShowsTheErrorBoxThenTheProgramGoesOn) {
  Solve2("1", "1E4000", "0");
  EXPECT_EQ(feedback.errors, QStringList{"Floating point overflow."});
  // The equation is already in the pane when the fault comes: 1E4000 itself can be held, but its
  // square, 1E8000, is past the range of the classic numbers. The block ends there, without a
  // heading and without a line break. A fault is not an input error, so the status line stays
  // empty.
  EXPECT_EQ(Output(), "x^2 + 1E4000 x = 0");
  EXPECT_EQ(Controls(*window).PnlStatus2->text(), "");

  Solve2("1", "-3", "2");
  // The next block starts on a new line. There is no empty line between the two as there is after
  // a complete block, because the line break goes to end the unfinished line.
  EXPECT_EQ(Output(), "x^2 + 1E4000 x = 0\n" + kTwoSeparate);
  EXPECT_EQ(feedback.errors.size(), 1);
}

TEST_F(MainWindowTest, ACoefficientPastedPastQtsDefaultLengthIsReadWhole) {
  // 32,767 characters is the most a line edit keeps unless told otherwise.
  const QString longOne = "1." + QString(32770, QLatin1Char('0')) + "e5";  // 1e5 in full
  // Both texts are built so that a cut at 32,767 characters would show. The first has 2 + 32,770 +
  // 2 = 32,774 characters and would lose its "e5", turning 100000 into 1. The second has 40,002
  // and would lose its x, so that it would read as a number.
  const QString longBad = "1" + QString(40000, QLatin1Char('0')) + "x";
  // The equation is 100000 x - 100000 = 0. Its block, made from the short text 1e5, is what the
  // long text of the same value has to produce again.
  Solve2("0", "1e5", "-100000");
  const QString typed = Output();

  Controls(*window).PageControl->setCurrentWidget(Controls(*window).TabSheet3);
  Type(Controls(*window).TxtA2, "0");
  Type(Controls(*window).TxtC2, "-100000");
  for (const QString& text : {longOne, longBad}) {
    QApplication::clipboard()->setText(text);
    Controls(*window).TxtB2->setFocus(Qt::TabFocusReason);
    Controls(*window).TxtB2->selectAll();
    Controls(*window).TxtB2->paste();
    EXPECT_EQ(Controls(*window).TxtB2->text().size(), text.size());
    Enter(Controls(*window).TxtC2);
  }
  // The same block again for the whole paste, and none for the text that does not read.
  EXPECT_EQ(Output(), typed + "\n" + typed);
  EXPECT_EQ(Controls(*window).PnlStatus2->text(), InputError());

  // Every coefficient field, not only the one above.
  for (QLineEdit* field :
       {Controls(*window).TxtA2, Controls(*window).TxtB2, Controls(*window).TxtC2,
        Controls(*window).TxtA3, Controls(*window).TxtB3, Controls(*window).TxtC3,
        Controls(*window).TxtD3}) {
    field->setText(longBad);
    EXPECT_EQ(field->text().size(), longBad.size()) << field->objectName().toStdString();
  }
}

// The exact solver's library is code from a file: a classic solve with the graph closed leaves
// it alone. The exact mode asks for it as soon as it is on.
TEST_F(MainWindowTest, ClassicSolvesLoadNoExactLibrary) {
  // The count is kept for the whole program and earlier tests may have raised it, so the test
  // compares with the value at its own start and not with zero.
  const std::size_t before = zandrix::ExactLoadRequests();
  Solve2("1", "-3", "2");
  Solve3("1", "0", "0", "-8");
  EXPECT_EQ(zandrix::ExactLoadRequests(), before);
  Controls(*window).MnuOptExact->setChecked(true);
  EXPECT_GT(zandrix::ExactLoadRequests(), before);
  Controls(*window).MnuOptExact->setChecked(false);
}

TEST_F(MainWindowTest, ClearEmptiesOnlyTheTranscript) {
  Solve2("1", "x", "2");
  Solve3("1", "0", "0", "-8");
  ASSERT_FALSE(Output().isEmpty());
  // The failed field and its message stay, as they belong to the input and not to the transcript.
  // The second click below finds the pane empty already and changes nothing.
  Controls(*window).BtnClear->click();
  EXPECT_EQ(Output(), "");
  EXPECT_EQ(Controls(*window).TxtB2->text(), "x");
  EXPECT_EQ(Controls(*window).PnlStatus2->text(), InputError());
  Controls(*window).BtnClear->click();
  EXPECT_EQ(Output(), "");
  // A block after clearing starts on the first line.
  Solve2("1", "-3", "2");
  EXPECT_EQ(Output(), kTwoSeparate);
}

TEST_F(MainWindowTest, WindowKeepsItsMinimumSizeAndTheFlagsTheirPlaces) {
  // minimumSize leaves out the frame, while the expected sizes of 305 by 380 and 308 by 380
  // include it. The difference is measured here because the frame depends on the platform. A
  // resize to 100 by 100 therefore ends at the minimum with the frame included.
  const QSize frame = window->frameGeometry().size() - window->geometry().size();
  EXPECT_EQ(window->minimumSize() + frame, QSize(305, 380));
  EXPECT_EQ(window->frameGeometry().size(), QSize(308, 380));
  window->resize(100, 100);
  QTest::qWait(0);
  EXPECT_EQ(window->frameGeometry().size(), QSize(305, 380));
  window->resize(700, 600);
  QTest::qWait(0);
  EXPECT_EQ(window->size(), QSize(700, 600));
  EXPECT_EQ(Controls(*window).BtnUS->geometry(), QRect(230, 2, 32, 20));
  EXPECT_EQ(Controls(*window).BtnNL->geometry(), QRect(262, 2, 32, 20));
  EXPECT_EQ(Controls(*window).ToolBar->height(), 24);
  EXPECT_EQ(Controls(*window).PnlInput->height(), 193);
  EXPECT_EQ(Controls(*window).PnlButtons->width(), 110);
  // At a height of 600 the toolbar takes 24 and the input panel 193, which leaves 383 for the menu
  // bar and the pane. A limit of 300 passes without depending on the exact height of the menu bar.
  EXPECT_GT(Controls(*window).TxtOutput->height(), 300);  // the output pane takes the rest
}

TEST_F(MainWindowTest, TabWalksTheActiveTabsFieldsThenTheButtonsPanel) {
  // Gives the names of the widgets that the focus reaches, one for each press of Tab, without the
  // starting one. Each press goes to the widget that has the focus at that moment. If the focus is
  // lost the name is "none", so the comparison shows at which step it happened.
  const auto walk = [](QWidget* from, int steps) {
    from->setFocus(Qt::TabFocusReason);
    QStringList names;
    for (int i = 0; i < steps; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* focus = QApplication::focusWidget();
      names << (focus ? focus->objectName() : "none");
    }
    return names;
  };
  EXPECT_EQ(walk(Controls(*window).TxtA2, 6),
            (QStringList{"TxtB2", "TxtC2", "BtnOK", "BtnClear", "BtnClose", "TxtPrecision"}));
  Controls(*window).PageControl->setCurrentWidget(Controls(*window).TabSheet4);
  EXPECT_EQ(walk(Controls(*window).TxtB3, 3), (QStringList{"TxtC3", "TxtD3", "BtnOK"}));
  // The tab strip follows the output pane.
  EXPECT_EQ(walk(Controls(*window).TxtOutput, 2),
            (QStringList{Controls(*window).PageControl->tabBar()->objectName(), "TxtA3"}));
}

TEST_F(MainWindowTest, LabelsShowTheirWholeTextInBothLanguages) {
  for (std::uint8_t lang : {std::uint8_t{0}, std::uint8_t{1}}) {
    window->ApplyLanguage(lang);
    for (QLabel* label : window->findChildren<QLabel*>()) {
      // Status and other labels have names that do not start with Lbl and are left out, as are
      // empty ones. For the rest the width that the text asks for may exceed the label by one
      // pixel at most, so a longer translation that would be cut off fails here.
      if (label->text().isEmpty() || !label->objectName().startsWith("Lbl"))
        continue;
      EXPECT_LE(label->sizeHint().width(), label->width() + 1)
          << label->objectName().toStdString() << " " << label->text().toStdString();
    }
  }
}

// The exact-roots item: off at first, a check mark in the Options menu and no toolbar button;
// once on, OK on either tab solves exactly, and input that does not read is still reported in
// the status line with the beep.
TEST_F(MainWindowTest, ExactRootsItemSolvesBothTabsExactly) {
  EXPECT_TRUE(Controls(*window).MnuOptions->actions().contains(Controls(*window).MnuOptExact));
  EXPECT_TRUE(Controls(*window).MnuOptExact->isCheckable());
  EXPECT_FALSE(Controls(*window).MnuOptExact->isChecked());
  QStringList buttons;
  for (const QToolButton* button : Controls(*window).ToolBar->findChildren<QToolButton*>())
    buttons << button->objectName();
  buttons.sort();
  EXPECT_EQ(buttons, (QStringList{"BtnExit", "BtnFont", "BtnHelp", "BtnHints", "BtnNL", "BtnUS"}));

  // The polynomial is (x - 1)^2 (x - 2), with a double root at 1. Rounding in the classic formulas
  // splits that root into a complex pair with a tiny imaginary part, 4.599E-10. The exact mode
  // below finds x2 = x3 = 1 for the same input, so the two blocks show which solver ran.
  Solve3("1", "-4", "5", "-2");
  EXPECT_EQ(Output(),
            "x^3 - 4 x^2 + 5 x - 2 = 0\nOne real and two conjungate complex roots:\nx1 = 2\n"
            "x2,3 = 1 +/- i * 4.599E-10\n");
  Controls(*window).MnuOptExact->trigger();
  EXPECT_TRUE(Controls(*window).MnuOptExact->isChecked());
  QTest::keyClick(Controls(*window).TxtD3, Qt::Key_Escape);
  Solve3("1", "-4", "5", "-2");
  ASSERT_TRUE(ExactSolveOver());
  EXPECT_EQ(Output(),
            "x^3 - 4 x^2 + 5 x - 2 = 0\nOne separate and two identical real roots:\nx1 = 2\n"
            "x2 = x3 = 1\n");

  // Where the classic formulas fault, the exact mode writes the whole block, without a box.
  QTest::keyClick(Controls(*window).TxtD3, Qt::Key_Escape);
  Solve2("1E4000", "1E-2000", "0");
  ASSERT_TRUE(ExactSolveOver());
  // The second root is -1E-2000 / 1E4000 = -1E-6000. The same input in the classic mode ends in
  // the box for an invalid operation, as the test of the fault boxes shows.
  EXPECT_EQ(Output(),
            "1E4000 x^2 + 1E-2000 x = 0\nTwo separate real roots:\nx1 = 0\n"
            "x2 = -1E-6000\n");
  EXPECT_TRUE(feedback.errors.isEmpty());

  // Short fields like these are read at Enter in the exact mode too, so the message and the beep
  // are there without waiting for a solve.
  Type(Controls(*window).TxtB2, "abc");
  Enter(Controls(*window).TxtB2);
  EXPECT_EQ(Controls(*window).PnlStatus2->text(), InputError());
  EXPECT_EQ(feedback.beeps, 1);

  Controls(*window).MnuOptExact->trigger();
  EXPECT_FALSE(Controls(*window).MnuOptExact->isChecked());
}

// A field may hold a fraction in either mode; one over zero is reported in the status line in
// the window's language, with the beep, and writes nothing.
TEST_F(MainWindowTest, FractionFieldsSolveAndOneOverZeroIsReportedInTheStatusLine) {
  const QString block =
      QStringLiteral("0.3333 x^2 - x + 0.6667 = 0\nTwo separate real roots:\nx1 = 2\nx2 = 1\n");
  // Multiplied by 3 this is x^2 - 3 x + 2, with roots 2 and 1. The equation line shows the
  // fractions rounded to four digits, 0.3333 and 0.6667, while the roots come out whole.
  Solve2("1/3", "-1", "2/3");
  EXPECT_EQ(Output(), block);
  EXPECT_EQ(Controls(*window).PnlStatus2->text(), "");

  for (const bool exact : {false, true}) {
    SCOPED_TRACE(exact ? "exact" : "classic");
    if (exact) {
      Controls(*window).MnuOptExact->trigger();
      QTest::keyClick(Controls(*window).TxtC2, Qt::Key_Escape);
      Solve2("1/3", "-1", "2/3");
      ASSERT_TRUE(ExactSolveOver());
      EXPECT_EQ(Output(), block);
    }
    // The count runs on through both passes, so the check is for one beep more than at this point.
    const int beeps = feedback.beeps;
    QTest::keyClick(Controls(*window).TxtC2, Qt::Key_Escape);
    Solve2("1", "1/0", "2");
    EXPECT_EQ(Controls(*window).PnlStatus2->text(), "Incorrect: division by zero");
    EXPECT_EQ(feedback.beeps, beeps + 1);
    EXPECT_EQ(Output(), "");
    Solve3("1", "2", "3", "0/0");
    EXPECT_EQ(Controls(*window).PnlStatus3->text(), "Incorrect: division by zero");
    Controls(*window).MnuOptLangNL->trigger();
    Solve3("1", "2", "3", "0/0");
    EXPECT_EQ(Controls(*window).PnlStatus3->text(), "Fout: deling door nul");
    // Two fields fail here in different ways: c does not read and d divides by zero. The message
    // is that of c, the earlier field. The window is still Dutch at this point, which InputError
    // follows; the switch after it puts English back for the next pass.
    Solve3("1", "2", "x", "0/0");
    EXPECT_EQ(Controls(*window).PnlStatus3->text(), InputError());
    Controls(*window).MnuOptLangUS->trigger();
  }
}

// A slow exact line: a near-double root beside a tiny term, about a second's work at 18 digits
// for the exact solver of today. The checks below hold however fast it gets: the window only
// learns that a solve ended from its own event loop, which the key presses do not run.
TEST_F(MainWindowTest, ASecondEnterDuringAnExactSolveIsNotQueuedBehindIt) {
  Controls(*window).MnuOptExact->trigger();
  Controls(*window).TxtPrecision->SetValue(18);
  // The equation is x (x - 1)^2 + 1E-1000 = 0. The tiny term splits the double root at 1 into a
  // pair about 1E-500 away from it, so the solver needs hundreds of digits to tell the pair from a
  // double root.
  Solve3("1", "-2", "1", "1E-1000");
  // The wait cursor shows that the solve is still on when the next Enter and the click on OK
  // arrive. Without this check the test could pass on a solve that had not begun.
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  Enter(Controls(*window).TxtD3);
  QTest::mouseClick(Controls(*window).BtnOK, Qt::LeftButton);
  ASSERT_TRUE(ExactSolveOver());
  QTest::qWait(50);  // a second solve, had one started, would show its cursor again by now
  ASSERT_TRUE(ExactSolveOver());
  EXPECT_EQ(Output().count("x^3 - 2 x^2 + x + 1E-1000 = 0"), 1) << Output().toStdString();
  EXPECT_EQ(Output().count("One real and two conjungate complex roots:"), 1);
  EXPECT_TRUE(feedback.errors.isEmpty());
  EXPECT_TRUE(SolveThreadsEnded());
}

TEST_F(MainWindowTest, EscapeCancelsAnExactSolveAndTheNextEnterSolvesAgain) {
  Controls(*window).MnuOptExact->trigger();
  Controls(*window).TxtPrecision->SetValue(18);
  Solve2("1", "2", "3");
  ASSERT_TRUE(ExactSolveOver());
  // The pane holds a finished block before the slow solve starts. Esc clears the pane when nothing
  // is being solved, so this text is needed to show that Esc during a solve cancels the solve and
  // leaves the pane alone.
  const QString before = Output();
  Solve3("1", "-2", "1", "1E-1000");
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  QTest::keyClick(Controls(*window).TxtD3, Qt::Key_Escape);
  // Checked before any wait: the cursor goes back at the key press itself, while the thread of the
  // cancelled solve may still be running.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);  // the window is the user's again
  ASSERT_TRUE(SolveThreadsEnded());
  QCoreApplication::processEvents();
  EXPECT_EQ(Output(), before);  // nothing of the cancelled solve, and nothing cleared
  EXPECT_TRUE(feedback.errors.isEmpty());

  Enter(Controls(*window).TxtD3);
  ASSERT_TRUE(ExactSolveOver());
  EXPECT_EQ(Output().count("x^3 - 2 x^2 + x + 1E-1000 = 0"), 1) << Output().toStdString();
}

TEST_F(MainWindowTest, ClosingDuringAnExactSolveDropsIt) {
  Controls(*window).MnuOptExact->trigger();
  Controls(*window).TxtPrecision->SetValue(18);
  Solve3("1", "-2", "1", "1E-1000");
  // The window is destroyed in the middle of the solve. The override cursor belongs to the
  // application and would outlast the window, so the window has to take it back on its way out.
  // TearDown resets the pointer again, which does nothing once it is empty.
  window.reset();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(SolveThreadsEnded());
  QCoreApplication::processEvents();  // a late outcome finds no window and does nothing
}

// The exact-forms item sits right after the exact-roots item. It needs the exact mode: turning
// it on turns the mode on, turning the mode off turns it off. Root lines whose numbers are not
// the exact value then end in their exact form; exact numbers stay as they are.
TEST_F(MainWindowTest, ExactFormsItemAddsTheFormsAndNeedsTheExactMode) {
  const QList<QAction*> items = Controls(*window).MnuOptions->actions();
  ASSERT_TRUE(items.contains(Controls(*window).MnuOptExact));
  EXPECT_EQ(items.indexOf(Controls(*window).MnuOptForms),
            items.indexOf(Controls(*window).MnuOptExact) + 1);
  EXPECT_TRUE(Controls(*window).MnuOptForms->isCheckable());
  EXPECT_FALSE(Controls(*window).MnuOptForms->isChecked());

  Controls(*window).MnuOptForms->trigger();
  EXPECT_TRUE(Controls(*window).MnuOptForms->isChecked());
  EXPECT_TRUE(Controls(*window).MnuOptExact->isChecked());

  // In the first case the discriminant is 9 - 4 = 5, so the roots are (3 + sqrt(5))/2, about
  // 2.618, and (3 - sqrt(5))/2, about 0.382. In the second it is 1 - 4 = -3, which gives the pair
  // -1/2 +/- i sqrt(3)/2. The third has whole roots, so its lines get no form.
  struct Case {
    const char* a;
    const char* b;
    const char* c;
    const char* block;
  };
  const Case cases[] = {
      {"1", "-3", "1",
       "x^2 - 3 x + 1 = 0\nTwo separate real roots:\nx1 = 2.618 = (3 + sqrt(5))/2\n"
       "x2 = 0.382 = (3 - sqrt(5))/2\n"},
      {"1", "1", "1",
       "x^2 + x + 1 = 0\nTwo conjungate complex roots:\n"
       "x1,2 = -0.5 +/- i * 0.866 = -1/2 +/- i * sqrt(3)/2\n"},
      {"1", "-3", "2", "x^2 - 3 x + 2 = 0\nTwo separate real roots:\nx1 = 2\nx2 = 1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block);
    QTest::keyClick(Controls(*window).TxtA2, Qt::Key_Escape);
    Solve2(c.a, c.b, c.c);
    ASSERT_TRUE(ExactSolveOver());
    EXPECT_EQ(Output(), c.block);
  }

  // The forms item is still on at this point. One switch of the exact mode takes both off, and
  // turning the mode on again below does not bring the forms back.
  Controls(*window).MnuOptExact->trigger();
  EXPECT_FALSE(Controls(*window).MnuOptExact->isChecked());
  EXPECT_FALSE(Controls(*window).MnuOptForms->isChecked());
  // The exact mode alone writes no forms.
  Controls(*window).MnuOptExact->trigger();
  QTest::keyClick(Controls(*window).TxtA2, Qt::Key_Escape);
  Solve2("1", "-3", "1");
  ASSERT_TRUE(ExactSolveOver());
  EXPECT_EQ(Output(), "x^2 - 3 x + 1 = 0\nTwo separate real roots:\nx1 = 2.618\nx2 = 0.382\n");
  EXPECT_TRUE(feedback.errors.isEmpty());
}

// The working item follows the forms item and needs the exact mode as they do: turning it on
// turns the mode on, turning the mode off turns it off. The working's lines then follow the root
// lines, in the language in force; the window without it writes as before.
TEST_F(MainWindowTest, WorkingItemAddsTheWorkingAndNeedsTheExactMode) {
  const QList<QAction*> items = Controls(*window).MnuOptions->actions();
  EXPECT_EQ(items.indexOf(Controls(*window).MnuOptWorking),
            items.indexOf(Controls(*window).MnuOptForms) + 1);
  EXPECT_TRUE(Controls(*window).MnuOptWorking->isCheckable());
  EXPECT_FALSE(Controls(*window).MnuOptWorking->isChecked());

  Controls(*window).MnuOptWorking->trigger();
  EXPECT_TRUE(Controls(*window).MnuOptExact->isChecked());
  EXPECT_FALSE(Controls(*window).MnuOptForms->isChecked());
  // The added lines follow from the coefficients: D = 9 - 8 = 1, the vertex lies at x = 3/2 with
  // the value 2.25 - 4.5 + 2 = -0.25, and the roots 2 and 1 give the factors.
  Solve2("1", "-3", "2");
  ASSERT_TRUE(ExactSolveOver());
  EXPECT_EQ(Output(),
            "x^2 - 3 x + 2 = 0\nTwo separate real roots:\nx1 = 2\nx2 = 1\n"
            "D = b^2 - 4 a c = 1\nVertex: (1.5, -0.25)\nFactored: (x - 2)(x - 1)\n");

  // Language and separator are changed together, because the vertex depends on both: with a
  // decimal comma the two coordinates are parted by a semicolon, (1,5; -0,25), as a second comma
  // could not be told from the decimal one.
  Controls(*window).MnuOptLangNL->trigger();
  ChooseDecimal(1);
  QTest::keyClick(Controls(*window).TxtA2, Qt::Key_Escape);
  Solve2("1", "-3", "2");
  ASSERT_TRUE(ExactSolveOver());
  EXPECT_EQ(Output(),
            "x^2 - 3 x + 2 = 0\nTwee verschillende reele wortels\nx1 = 2\nx2 = 1\n"
            "D = b^2 - 4 a c = 1\nTop: (1,5; -0,25)\nOntbonden: (x - 2)(x - 1)\n");

  // With the mode off the working is gone and the solve is a classic one again. Its block is there
  // as soon as Solve2 returns, so no wait follows.
  Controls(*window).MnuOptExact->trigger();
  EXPECT_FALSE(Controls(*window).MnuOptWorking->isChecked());
  QTest::keyClick(Controls(*window).TxtA2, Qt::Key_Escape);
  Solve2("1", "-3", "2");
  EXPECT_EQ(Output(), "x^2 - 3 x + 2 = 0\nTwee verschillende reele wortels\nx1 = 2\nx2 = 1\n");
  EXPECT_TRUE(feedback.errors.isEmpty());
}

}  // namespace
