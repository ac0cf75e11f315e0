// Drives the real main window under the offscreen platform for what a request is made of: the
// settings taken at Enter, the fields' texts as typed, however long, and the block as written
// in the output pane.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <array>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "BackgroundSolve.h"
#include "CoefficientFields.h"
#include "ExactRequest.h"
#include "LongField.h"
#include "MainWindow.h"
#include "MainWindowControls.h"
#include "RadioGroup.h"
#include "RecordingTranscript.h"
#include "SpinEdit.h"
#include "TestSolveWorker.h"
#include "UserFeedback.h"

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

using zandrix::testing::Controls;

namespace {

class RecordingObserver : public UserFeedback::Observer {
 public:
  void Beep() override {}
  void Error(const QString& text) override { errors << text; }
  void Message(const QString&) override {}

  QStringList errors;
};

class MainWindowRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(settingsDir.isValid());
    UserFeedback::SetObserver(&feedback);
    // A settings file of this test's own: the one beside the program is shared with the tests
    // running alongside.
    window = std::make_unique<MainWindow>(
        zandrix::SettingsLocation{settingsDir.filePath(QStringLiteral("Zandrix.ini")).toStdString(),
                                  false},
        '.');
    window->show();
    window->activateWindow();
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }, 3000));
  }

  void TearDown() override {
    window.reset();
    UserFeedback::SetObserver(nullptr);
  }

  QString Output() const { return Controls(*window).TxtOutput->toPlainText(); }

  void Type(QLineEdit* field, const QString& text) {
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
  }

  // Pastes `text` over the whole field with Ctrl+V, as a user does.
  void Paste(QLineEdit* field, const QString& text) {
    QApplication::clipboard()->setText(text);
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  }

  void Enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

  void Type3(const QString& a, const QString& b, const QString& c, const QString& d) {
    Controls(*window).PageControl->setCurrentWidget(Controls(*window).TabSheet4);
    Type(Controls(*window).TxtA3, a);
    Type(Controls(*window).TxtB3, b);
    Type(Controls(*window).TxtC3, c);
    Type(Controls(*window).TxtD3, d);
  }

  void ChooseDecimal(int item) {
    QRadioButton* button = Controls(*window).GrpDecimal->Button(item);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
  }

  static bool ExactSolveOver() {
    return QTest::qWaitFor([] { return QGuiApplication::overrideCursor() == nullptr; }, 120000);
  }
  static bool SolveThreadsEnded() {
    return QTest::qWaitFor([] { return BackgroundSolve::ThreadsRunning() == 0; }, 120000);
  }

  QTemporaryDir settingsDir;
  RecordingObserver feedback;
  std::unique_ptr<MainWindow> window;
};

// A slow exact line (about a second at 18 digits). The window learns that a solve ended only
// from its own event loop, which clicks and key presses do not run: every change below is made
// before the block can arrive, however fast the solver gets.
const char* const kSlowLine[] = {"1", "-2", "1", "1E-1000"};

// The block is written as the request was made at Enter, whatever changed while it was solved.
TEST_F(MainWindowRequestTest, AnExactBlockIsWrittenWithTheSettingsOfItsEnter) {
  Controls(*window).MnuOptExact->trigger();
  Controls(*window).TxtPrecision->SetValue(18);
  Type3(kSlowLine[0], kSlowLine[1], kSlowLine[2], kSlowLine[3]);
  Enter();
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  QTest::mouseClick(Controls(*window).BtnNL, Qt::LeftButton);
  Controls(*window).TxtPrecision->SetValue(6);
  ChooseDecimal(1);
  ASSERT_EQ(window->Style().decimalSeparator, ',');
  ASSERT_TRUE(ExactSolveOver());
  EXPECT_EQ(Output(),
            "x^3 - 2 x^2 + x + 1E-1000 = 0\n"
            "One real and two conjungate complex roots:\n"
            "x1 = -1E-1000\n"
            "x2,3 = 1 +/- i * 1E-500\n");
  EXPECT_TRUE(feedback.errors.isEmpty());
}

// Turning the exact mode off drops a solve in progress: no exact block after the mode is off.
TEST_F(MainWindowRequestTest, TurningTheExactModeOffCancelsItsSolve) {
  Controls(*window).MnuOptExact->trigger();
  Controls(*window).TxtPrecision->SetValue(18);
  Type3(kSlowLine[0], kSlowLine[1], kSlowLine[2], kSlowLine[3]);
  Enter();
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  Controls(*window).MnuOptExact->trigger();
  ASSERT_FALSE(Controls(*window).MnuOptExact->isChecked());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  ASSERT_TRUE(SolveThreadsEnded());
  QCoreApplication::processEvents();
  EXPECT_EQ(Output(), "");

  // The next Enter solves in the classic mode.
  Enter();
  EXPECT_TRUE(Output().startsWith("x^3 - 2 x^2 + x + 1E-1000 = 0\n")) << Output().toStdString();
}

// The exact mode solves the value typed: a change of separator changes only the separator of
// the fields that read, every digit stays, however many (the classic mode writes each value at
// the precision shown, as MainWindowTest checks).
TEST_F(MainWindowRequestTest, TheExactModeKeepsEveryDigitTypedWhenTheSeparatorChanges) {
  Controls(*window).MnuOptExact->trigger();
  const QString longOne = "-1." + QString(100000, QLatin1Char('0')) + "1E-3";
  struct Case {
    QLineEdit* field;
    QString dot;
    QString comma;
  };
  const Case cases[] = {
      {Controls(*window).TxtA2, "1.23456789", "1,23456789"},
      {Controls(*window).TxtB2, "abc", "abc"},
      {Controls(*window).TxtC2, "12345", "12345"},
      {Controls(*window).TxtA3, " 2.5e-7 ", " 2,5e-7 "},
      {Controls(*window).TxtB3, "1e3", "1e3"},
      {Controls(*window).TxtC3, ".5", ",5"},
      {Controls(*window).TxtD3, longOne, QString(longOne).replace('.', ',')},
  };
  for (const Case& c : cases) Paste(c.field, c.dot);
  const auto fieldText = [](QLineEdit* field) {
    return QString::fromStdString(LongField::Text(field));
  };

  ChooseDecimal(1);
  for (const Case& c : cases)
    EXPECT_EQ(fieldText(c.field), c.comma) << c.dot.left(20).toStdString();
  ChooseDecimal(0);
  for (const Case& c : cases) EXPECT_EQ(fieldText(c.field), c.dot) << c.dot.left(20).toStdString();
}

// A long field (here 16 MiB, the companion's longest line) is held whole but shown shortened: the
// line edit, which lays its text out at every change and blink of the caret, holds its ends and
// length only.
TEST_F(MainWindowRequestTest, ALongPastedFieldIsShownShortenedInBothLanguages) {
  const QString d = "1." + QString(16 * 1024 * 1024 - 3, QLatin1Char('0')) + "1";
  Controls(*window).PageControl->setCurrentWidget(Controls(*window).TabSheet4);
  Paste(Controls(*window).TxtD3, d);
  EXPECT_EQ(Controls(*window).TxtD3->text(),
            QString::fromUtf8("1.00000000000000\u2026(16777216 characters)\u20260000000000000001"));
  EXPECT_EQ(LongField::Text(Controls(*window).TxtD3), d.toStdString());

  // A status line of an input error stays: the field's text is the same in other words.
  Type(Controls(*window).TxtA3, "x");
  Enter();
  const QString error = Controls(*window).PnlStatus3->text();
  ASSERT_FALSE(error.isEmpty());
  QTest::mouseClick(Controls(*window).BtnNL, Qt::LeftButton);
  EXPECT_EQ(Controls(*window).TxtD3->text(),
            QString::fromUtf8("1.00000000000000\u2026(16777216 tekens)\u20260000000000000001"));
  EXPECT_FALSE(Controls(*window).PnlStatus3->text().isEmpty());
  EXPECT_EQ(LongField::Text(Controls(*window).TxtD3), d.toStdString());

  // Set in code, a long text is taken out of the line edit all the same.
  Controls(*window).TxtC3->setText(d);
  EXPECT_LT(Controls(*window).TxtC3->text().size(), 80);
  EXPECT_EQ(LongField::Text(Controls(*window).TxtC3), d.toStdString());
}

// The request reads a long field whole: the block is the one the request layer writes for the
// same texts.
TEST_F(MainWindowRequestTest, ALongFieldIsSolvedWhole) {
  Controls(*window).MnuOptExact->trigger();
  const std::string d = "1." + std::string(100000, '0') + "1";
  Type3("1", "3", "3", "");
  Paste(Controls(*window).TxtD3, QString::fromStdString(d));
  ASSERT_TRUE(LongField::IsLong(Controls(*window).TxtD3));
  Enter();
  ASSERT_TRUE(ExactSolveOver());

  zandrix::TextField a("1"), b("3"), c("3"), dField(d);
  std::array<zandrix::CoefficientField*, 4> fields{&a, &b, &c, &dField};
  const std::optional<zandrix::ExactProblem> problem =
      zandrix::ReadExactProblem(fields, zandrix::FixedPrecision(4), '.', zandrix::WithForms::No);
  ASSERT_TRUE(problem);
  zandrix::testing::RecordingTranscript expected;
  zandrix::WriteExactBlock(*problem, *zandrix::SolveExactProblem(*problem, zandrix::ExactCancel{}),
                           expected, {});
  std::string block;
  for (const std::string& line : expected.lines) block += (block.empty() ? "" : "\n") + line;
  EXPECT_EQ(Output().toStdString(), block);
  EXPECT_TRUE(feedback.errors.isEmpty());
}

// Enter only takes the fields' texts as they are then; they are read on the solve thread, so a
// field of megabytes never holds the window. The window learns anything of the reading only from
// its event loop, which a key press does not run: right after Enter nothing is read yet, even of
// a field that does not read, and a change made then does not count.
TEST_F(MainWindowRequestTest, EnterLeavesTheReadingOfTheFieldsToTheSolveThread) {
  Controls(*window).MnuOptExact->trigger();
  Type3("1", "3", "3", "");
  Paste(Controls(*window).TxtD3, "1." + QString(100000, QLatin1Char('0')) + "x");
  Enter();
  EXPECT_EQ(Controls(*window).PnlStatus3->text(), "") << "read at Enter";
  EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
  Type(Controls(*window).TxtD3, "1");

  ASSERT_TRUE(ExactSolveOver());
  EXPECT_EQ(Controls(*window).PnlStatus3->text(), "Incorrect: input must be numeric")
      << "not the text of its Enter";
  EXPECT_EQ(Output(), "");
  EXPECT_TRUE(feedback.errors.isEmpty());
}

// A request with a long field is solved in a child process, which Esc ends at once: the child
// is killed and reaped, no solve thread is left, nothing is written, and the next Enter solves.
TEST_F(MainWindowRequestTest, EscapeEndsTheProcessOfALongSolve) {
  Controls(*window).MnuOptExact->trigger();
  Controls(*window).TxtPrecision->SetValue(18);
  Type3("1", "3", "3", "");
  // Seconds of products of four million digits, each longer than a stop may take on a thread.
  Paste(Controls(*window).TxtD3, "1." + QString(4000000, QLatin1Char('0')) + "1");
  Enter();
  ASSERT_TRUE(QTest::qWaitFor([] { return zandrix::testing::HasChildProcess(); }, 20000));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  ASSERT_TRUE(SolveThreadsEnded());
  EXPECT_FALSE(zandrix::testing::HasChildProcess());
  QCoreApplication::processEvents();
  EXPECT_EQ(Output(), "");
  EXPECT_TRUE(feedback.errors.isEmpty());

  Type(Controls(*window).TxtD3, "1");
  Enter();
  ASSERT_TRUE(ExactSolveOver());
  EXPECT_TRUE(Output().startsWith("x^3 + 3 x^2 + 3 x + 1 = 0\n")) << Output().toStdString();
}

// A child that crashes ends in the window's error box with the reason; the window goes on.
TEST_F(MainWindowRequestTest, AChildThatCrashesEndsInTheErrorBox) {
  Controls(*window).MnuOptExact->trigger();
  Type3("1", "3", "3", "");
  Paste(Controls(*window).TxtD3, "1." + QString(100000, QLatin1Char('0')) + "1");
  ::setenv(zandrix::testing::kWorkerFaultVariable, "crash", 1);
  Enter();
  const bool over = ExactSolveOver();
  ::unsetenv(zandrix::testing::kWorkerFaultVariable);
  ASSERT_TRUE(over);
  EXPECT_EQ(feedback.errors, QStringList{"The exact solver's process stopped on signal 11."});
  EXPECT_EQ(Output(), "");
  EXPECT_FALSE(zandrix::testing::HasChildProcess());
}

// The pane lays a line out whole, which takes seconds for a form of megabytes: the window writes
// a form's integers of more than a thousand digits shortened, as the request layer does when
// asked (the companion keeps them whole).
TEST_F(MainWindowRequestTest, LongFormsAreShortenedInThePane) {
  Controls(*window).MnuOptForms->trigger();
  const std::string d = "1." + std::string(20000, '0') + "1";
  Type3("1", "-1", "-1", "");
  Paste(Controls(*window).TxtD3, QString::fromStdString(d));
  Enter();
  ASSERT_TRUE(ExactSolveOver());
  for (const QString& line : Output().split('\n')) EXPECT_LT(line.size(), 2000);

  zandrix::TextField a("1"), b("-1"), c("-1"), dField(d);
  std::array<zandrix::CoefficientField*, 4> fields{&a, &b, &c, &dField};
  const std::optional<zandrix::ExactProblem> problem =
      zandrix::ReadExactProblem(fields, zandrix::FixedPrecision(4), '.', zandrix::WithForms::Yes);
  ASSERT_TRUE(problem);
  zandrix::testing::RecordingTranscript expected;
  zandrix::WriteExactBlock(*problem, *zandrix::SolveExactProblem(*problem, zandrix::ExactCancel{}),
                           expected, {}, zandrix::LongIntegers::Shortened);
  std::string block;
  for (const std::string& line : expected.lines) block += (block.empty() ? "" : "\n") + line;
  EXPECT_EQ(Output().toStdString(), block);
  EXPECT_TRUE(Output().contains(" digits left out)...")) << Output().left(2000).toStdString();
}

// A long text is one piece: keys that edit replace or clear it, Copy and Cut take it whole, a
// paste replaces it; moving the caret shows either end.
TEST_F(MainWindowRequestTest, KeysTakeALongTextAsOnePiece) {
  const QString longOne = "2." + QString(70000, QLatin1Char('5'));
  const QString other = "3." + QString(80000, QLatin1Char('7'));
  QLineEdit* field = Controls(*window).TxtB2;
  struct Case {
    QKeySequence keys;
    QString text;       // the field's text after the keys
    QString clipboard;  // the clipboard's after the keys
  };
  const Case cases[] = {
      {QKeySequence(Qt::Key_7), "7", other},
      {QKeySequence(Qt::Key_Backspace), "", other},
      {QKeySequence(Qt::Key_Delete), "", other},
      {QKeySequence(QKeySequence::Copy), longOne, longOne},
      {QKeySequence(QKeySequence::Cut), "", longOne},
      {QKeySequence(QKeySequence::Paste), other, other},
      {QKeySequence(Qt::Key_End), longOne, other},
      {QKeySequence(Qt::Key_Right), longOne, other},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys.toString().toStdString());
    Paste(field, longOne);
    QApplication::clipboard()->setText(other);
    QTest::keySequence(field, c.keys);
    EXPECT_EQ(QString::fromStdString(LongField::Text(field)), c.text);
    EXPECT_EQ(QApplication::clipboard()->text(), c.clipboard);
    EXPECT_LT(field->text().size(), 80);
  }
  // The end of the text is in view at End, its start at Home.
  Paste(field, longOne);
  QTest::keyClick(field, Qt::Key_End);
  EXPECT_TRUE(field->text().endsWith(QString(16, QLatin1Char('5'))));
  EXPECT_EQ(field->cursorPosition(), field->text().size());
  QTest::keyClick(field, Qt::Key_Home);
  EXPECT_EQ(field->cursorPosition(), 0);
  EXPECT_TRUE(field->text().startsWith("2.55555555555555"));

  // The context menu's Paste goes the same way.
  QApplication::clipboard()->setText(other);
  QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            field->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(field, &menuKey);
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 3000));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QAction* paste = nullptr;
  for (QAction* action : menu->actions()) {
    if (action->text().startsWith("&Paste"))
      paste = action;
  }
  ASSERT_NE(paste, nullptr);
  paste->trigger();
  menu->close();
  EXPECT_EQ(QString::fromStdString(LongField::Text(field)), other);

  // So does a text dropped on it, and one dropped on a short field that it makes long.
  for (const QString& before : {longOne, QStringLiteral("12")}) {
    Paste(field, before);
    QMimeData dropped;
    dropped.setText(other);
    // A drop goes to the widget that took the drag's entering.
    QDragEnterEvent enter(QPoint(2, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    QDropEvent drop(QPointF(2, 5), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &drop);
    EXPECT_EQ(QString::fromStdString(LongField::Text(field)).size(),
              other.size() + (before == longOne ? 0 : before.size()));
    EXPECT_LT(field->text().size(), 80);
  }
}

}  // namespace
