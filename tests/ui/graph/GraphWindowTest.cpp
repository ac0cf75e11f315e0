// The graph window with the real main window: opened with Ctrl+G after a solve, it shows the
// exact roots of the last block, follows new blocks, Clear, language, decimal point and
// precision, closes with Esc, and keeps its place and size in the settings file.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "BackgroundSolve.h"
#include "GraphLayout.h"
#include "GraphView.h"
#include "GraphWindow.h"
#include "IniFileName.h"
#include "MainWindow.h"
#include "MainWindowControls.h"
#include "MessageTexts.h"
#include "RadioGroup.h"
#include "SettingsLocation.h"
#include "SpinEdit.h"
#include "TestSolveWorker.h"
#include "UserFeedback.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace zandrix::graph {
using zandrix::testing::Controls;

namespace {

class GraphWindowTest : public ::testing::Test {
 protected:
  // The settings file named after the test program, which the first showing loads; a test that
  // shows the main window would read it, so it must not be left from an earlier test.
  static QString ProgramSettings() {
    return QString::fromStdString(
        zandrix::IniFileNameFor(QCoreApplication::applicationFilePath().toStdString()));
  }

  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QFile::remove(ProgramSettings());
    file_ = dir_.filePath(QStringLiteral("Zandrix.ini")).toStdString();
    window_ = NewWindow();
  }

  void TearDown() override {
    window_.reset();
    QFile::remove(ProgramSettings());
  }

  void Show() {
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QApplication::activeWindow() == window_.get(); }, 3000));
  }

  void Type(QLineEdit* field, const QString& text) {
    field->selectAll();
    field->del();
    QTest::keyClicks(field, text);
  }

  void Solve3(const QString& a, const QString& b, const QString& c, const QString& d) {
    Controls(*window_).PageControl->setCurrentWidget(Controls(*window_).TabSheet4);
    Type(Controls(*window_).TxtA3, a);
    Type(Controls(*window_).TxtB3, b);
    Type(Controls(*window_).TxtC3, c);
    Type(Controls(*window_).TxtD3, d);
    Controls(*window_).BtnOK->click();
  }

  void Solve2(const QString& a, const QString& b, const QString& c) {
    Controls(*window_).PageControl->setCurrentWidget(Controls(*window_).TabSheet3);
    Type(Controls(*window_).TxtA2, a);
    Type(Controls(*window_).TxtB2, b);
    Type(Controls(*window_).TxtC2, c);
    Controls(*window_).BtnOK->click();
  }

  QAction* GraphItem() const { return window_->findChild<QAction*>(QStringLiteral("MnuGraph")); }

  // The graph solves on a thread of its own: its picture is there once it stops working.
  void AwaitGraph() {
    ASSERT_NE(Graph(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Graph()->Working(); }, 60000));
  }

  // Opens the graph and waits for its picture.
  void OpenGraph() {
    GraphItem()->trigger();
    AwaitGraph();
  }

  // A cubic (x + 1)^3 + 10^-n whose constant term is a field of about n digits: for a million
  // digits, a solve of a second or so.
  static QString SlowConstantTerm(int digits) {
    return QStringLiteral("1.") + QString(digits, QLatin1Char('0')) + QStringLiteral("1");
  }

  // Fills the third-degree tab without typing (a million keystrokes would take too long).
  void Solve3Pasted(const QString& a, const QString& b, const QString& c, const QString& d) {
    Controls(*window_).PageControl->setCurrentWidget(Controls(*window_).TabSheet4);
    Controls(*window_).TxtA3->setText(a);
    Controls(*window_).TxtB3->setText(b);
    Controls(*window_).TxtC3->setText(c);
    Controls(*window_).TxtD3->setText(d);
    Controls(*window_).BtnOK->click();
  }
  GraphWindow* Graph() const { return window_->findChild<GraphWindow*>(); }
  const GraphLayout& Layout() const { return Graph()->View()->Layout(); }

  QStringList PlaneLabels() const {
    QStringList labels;
    for (const Mark& m : Layout().complex.points) labels << m.label;
    return labels;
  }

  QStringList CurveLabels() const {
    QStringList labels;
    for (const Mark& m : Layout().curve.roots) labels << m.label;
    return labels;
  }

  void WriteSettings(const char* text) {
    QFile file(QString::fromStdString(file_));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  QString SettingsText() const {
    QFile file(QString::fromStdString(file_));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
  }

  QTemporaryDir dir_;
  std::unique_ptr<MainWindow> NewWindow() const {
    return std::make_unique<MainWindow>(zandrix::SettingsLocation{file_, false});
  }

  std::string file_;
  std::unique_ptr<MainWindow> window_;
};

TEST_F(GraphWindowTest, CtrlGOpensTheGraphOfTheLastSolve) {
  Show();
  ASSERT_NE(GraphItem(), nullptr);
  EXPECT_EQ(GraphItem()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
  EXPECT_TRUE(Controls(*window_).MnuOptions->actions().contains(GraphItem()));
  EXPECT_EQ(Controls(*window_).MnuOptions->actions().last(), GraphItem());
  // Nothing of the graph exists before it is opened.
  EXPECT_EQ(Graph(), nullptr);

  Solve3("1", "0", "0", "8");
  QTest::keyClick(Controls(*window_).TxtD3, Qt::Key_G, Qt::ControlModifier);
  ASSERT_NE(Graph(), nullptr);
  AwaitGraph();
  EXPECT_TRUE(Graph()->isVisible());
  EXPECT_FALSE(Graph()->isModal());
  EXPECT_EQ(Graph()->parentWidget(), window_.get());
  EXPECT_EQ(Graph()->windowTitle(), QStringLiteral("Graph"));
  EXPECT_EQ(Layout().equation, QStringLiteral("x^3 + 8 = 0"));
  EXPECT_EQ(PlaneLabels(), (QStringList{"-2", "1 + 1.732 i", "1 - 1.732 i"}));
  EXPECT_EQ(CurveLabels(), QStringList{"x1 = -2"});
  EXPECT_EQ(Graph()->View()->accessibleDescription(),
            QStringLiteral("x^3 + 8 = 0. One real and two conjungate complex roots. Roots: "
                           "x1 = -2; x2,3 = 1 +/- i * 1.732"));
}

TEST_F(GraphWindowTest, DoubleRootIsNeverAComplexPair) {
  // The classic formulas turn this double root 1 into 1 +/- i * 4.599E-10.
  Show();
  Solve3("1", "-4", "5", "-2");
  OpenGraph();
  EXPECT_EQ(CurveLabels(), (QStringList{"x1 = 2", "x2 = x3 = 1"}));
  ASSERT_EQ(Layout().complex.points.size(), 2u);
  EXPECT_EQ(Layout().complex.points[1].multiplicity, 2);
}

TEST_F(GraphWindowTest, RootsOrdersOfMagnitudeApartKeepTheirOwnMarkers) {
  // (x - 1E-6)(x - 1)(x - 1E6)
  Show();
  Solve3("1", "-1000001.000001", "1000001.000001", "-1");
  OpenGraph();
  EXPECT_EQ(CurveLabels(), (QStringList{"x1 = 1E6", "x2 = 1", "x3 = 1E-6"}));
  const std::vector<Mark>& marks = Layout().curve.roots;
  ASSERT_EQ(marks.size(), 3u);
  for (std::size_t i = 0; i < marks.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_GE(std::fabs(marks[i].place.x() - marks[j].place.x()), 10);
  EXPECT_EQ(Layout().curve.x.kind(), AxisScale::Kind::Asinh);
}

TEST_F(GraphWindowTest, FollowsBlocksClearLanguageSeparatorAndPrecision) {
  Show();
  GraphItem()->trigger();
  EXPECT_TRUE(Layout().empty);

  Solve2("1", "-3", "2");
  AwaitGraph();
  EXPECT_EQ(CurveLabels(), (QStringList{"x1 = 2", "x2 = 1"}));
  Solve3("1", "0", "0", "8");
  AwaitGraph();
  EXPECT_EQ(Layout().equation, QStringLiteral("x^3 + 8 = 0"));

  // A request that does not read writes no block: the graph keeps the last one.
  Solve2("1", "x", "2");
  EXPECT_EQ(Layout().equation, QStringLiteral("x^3 + 8 = 0"));

  Controls(*window_).TxtPrecision->SetValue(7);
  AwaitGraph();
  EXPECT_EQ(PlaneLabels()[1], QStringLiteral("1 + 1.732051 i"));

  // The language and the decimal point change only the texts: the solutions it has serve.
  Controls(*window_).MnuOptLangNL->trigger();
  EXPECT_FALSE(Graph()->Working());
  EXPECT_EQ(Graph()->windowTitle(), QStringLiteral("Grafiek"));
  EXPECT_EQ(GraphItem()->text(), QStringLiteral("&Grafiek"));
  EXPECT_EQ(Layout().classification,
            QStringLiteral("Een reele en twee toegevoegd complexe wortels:"));

  Controls(*window_).GrpDecimal->Button(1)->click();
  EXPECT_FALSE(Graph()->Working());
  EXPECT_EQ(PlaneLabels()[1], QStringLiteral("1 + 1,732051 i"));
  EXPECT_EQ(CurveLabels(), QStringList{"x1 = -2"});
  for (const Tick& t : Layout().curve.xTicks) EXPECT_FALSE(t.text.contains(QLatin1Char('.')));

  Controls(*window_).BtnClear->click();
  EXPECT_TRUE(Layout().empty);
  EXPECT_EQ(Layout().hint,
            QStringLiteral("Los een vergelijking op: de grafiek en de wortels verschijnen hier."));
}

// The buttons keep apart and inside the window at its smallest, in both languages.
TEST_F(GraphWindowTest, ButtonsStandApartAtTheSmallestSize) {
  Show();
  GraphItem()->trigger();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Graph()));
  Graph()->resize(Graph()->minimumSize());
  for (QAction* language : {Controls(*window_).MnuOptLangUS, Controls(*window_).MnuOptLangNL}) {
    language->trigger();
    QApplication::processEvents();
    const auto button = [&](const char* name) {
      return Graph()->findChild<QPushButton*>(QLatin1String(name))->geometry();
    };
    const QRect save = button("BtnGraphSave"), copy = button("BtnGraphCopy"),
                close = button("BtnGraphClose");
    SCOPED_TRACE(Graph()->windowTitle().toStdString());
    EXPECT_GE(copy.left() - save.right(), 4);
    EXPECT_GE(close.left() - copy.right(), 4);
    EXPECT_LE(close.right(), Graph()->width());
  }
}

TEST_F(GraphWindowTest, EscapeClosesOnlyTheGraph) {
  Show();
  Solve2("1", "-3", "2");
  OpenGraph();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Graph()));
  Graph()->activateWindow();
  QTest::keyClick(Graph()->View(), Qt::Key_Escape);
  EXPECT_FALSE(Graph()->isVisible());
  EXPECT_TRUE(window_->isVisible());
  // The transcript was not cleared by that Esc.
  EXPECT_TRUE(Controls(*window_).TxtOutput->toPlainText().contains(QStringLiteral("x1 = 2")));
  // Opened again, it shows the same graph.
  OpenGraph();
  EXPECT_TRUE(Graph()->isVisible());
  EXPECT_EQ(CurveLabels(), (QStringList{"x1 = 2", "x2 = 1"}));
}

TEST_F(GraphWindowTest, UnusedGraphLeavesTheSettingsFileAlone) {
  Show();
  ASSERT_TRUE(window_->SaveSettings());
  EXPECT_FALSE(SettingsText().contains(QStringLiteral("[Graph]")));
}

TEST_F(GraphWindowTest, PlaceSizeAndVisibilityRoundTrip) {
  Show();
  GraphItem()->trigger();
  Graph()->SetOuterPosition(QPoint(420, 130));
  Graph()->SetOuterSize(QSize(700, 450));
  ASSERT_TRUE(window_->SaveSettings());
  const QString saved = SettingsText();
  EXPECT_TRUE(saved.contains(
      QStringLiteral("[Graph]\nVisible=1\nLeft=420\nTop=130\nWidth=700\nHeight=450\n")))
      << saved.toStdString();

  // The next start opens it where it was, once the main window is up.
  window_ = NewWindow();
  window_->LoadSettings();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Graph() != nullptr && Graph()->isVisible(); }, 3000));
  EXPECT_EQ(Graph()->frameGeometry(), QRect(420, 130, 700, 450));

  // Closed, it stays closed at the next start.
  Graph()->close();
  ASSERT_TRUE(window_->SaveSettings());
  EXPECT_TRUE(SettingsText().contains(QStringLiteral("Visible=0")));
  window_ = NewWindow();
  window_->LoadSettings();
  QTest::qWait(50);
  EXPECT_EQ(Graph(), nullptr);
}

TEST_F(GraphWindowTest, DamagedValuesFallBackToTheirDefaults) {
  struct Case {
    const char* name;
    const char* file;
    bool opens;
    QSize size;  // outer size when opened
  };
  for (const Case& c : {
           Case{"visible_not_a_number", "[Graph]\nVisible=yes\nWidth=700\nHeight=450\n", false, {}},
           Case{"width_not_a_number",
                "[Graph]\nVisible=1\nWidth=700px\nHeight=450\n",
                true,
                {660, 420}},
           Case{"too_small", "[Graph]\nVisible=1\nWidth=10\nHeight=450\n", true, {660, 420}},
           Case{"too_large",
                "[Graph]\nVisible=$7FFFFFFF\nWidth=90000\nHeight=450\n",
                true,
                {660, 420}},
           Case{"hexadecimal_is_read",
                "[Graph]\nVisible=0x1\nWidth=$2BC\nHeight=450\n",
                true,
                {700, 450}},
       }) {
    SCOPED_TRACE(c.name);
    window_ = NewWindow();
    WriteSettings(c.file);
    window_->LoadSettings();
    QTest::qWait(20);
    ASSERT_EQ(Graph() != nullptr && Graph()->isVisible(), c.opens);
    if (c.opens) {
      EXPECT_EQ(Graph()->frameGeometry().size(), c.size);
    }
    // Every damaged value is written back as the value in force.
    ASSERT_TRUE(window_->SaveSettings());
    EXPECT_TRUE(SettingsText().contains(c.opens ? QStringLiteral("Visible=1")
                                                : QStringLiteral("Visible=0")));
  }
}

// A slow equation (a field of a million digits) is solved for the graph on another thread: the
// window opens at once with its busy cursor, the event loop goes on, and the picture comes when
// the solve ends.
TEST_F(GraphWindowTest, SlowGraphSolveLeavesTheEventLoopRunning) {
  Show();
  Solve3Pasted("1", "3", "3", SlowConstantTerm(1000000));
  GraphItem()->trigger();
  ASSERT_NE(Graph(), nullptr);
  // On the event thread the solve would be over before trigger returned.
  EXPECT_TRUE(Graph()->Working());
  EXPECT_TRUE(Graph()->View()->testAttribute(Qt::WA_SetCursor));
  EXPECT_TRUE(Layout().empty);

  int ticksWhileWorking = 0;
  QTimer ticker;
  ticker.setInterval(1);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    if (Graph()->Working())
      ++ticksWhileWorking;
  });
  ticker.start();
  AwaitGraph();
  ticker.stop();
  EXPECT_GT(ticksWhileWorking, 0);
  EXPECT_FALSE(Graph()->View()->testAttribute(Qt::WA_SetCursor));
  // (x + 1)^3 + 10^-1000000: the real root -1 - 10^-333334 and a pair, at 4 digits.
  EXPECT_EQ(CurveLabels(), (QStringList{"x1 = -1", "x2,3 = -1 +/- i * 1.866E-333334"}));
}

// A newer block or Clear drops the solve in progress: the picture that ends up shown is that of
// the latest request, also once the dropped solve's thread has ended. A new precision keeps the
// solve for the places and ends with the labels at the new precision.
TEST_F(GraphWindowTest, SupersededSolveNeverDrawsItsPicture) {
  Show();
  OpenGraph();
  for (const char* next : {"block", "clear", "precision"}) {
    SCOPED_TRACE(next);
    Solve3Pasted("1", "3", "3", SlowConstantTerm(1000000));
    ASSERT_TRUE(Graph()->Working());
    if (std::string(next) == "block") {
      Solve2("1", "-3", "2");
    } else if (std::string(next) == "clear") {
      Controls(*window_).BtnClear->click();
    } else {
      Controls(*window_).TxtPrecision->SetValue(5);
    }
    if (std::string(next) != "precision") {
      ASSERT_TRUE(QTest::qWaitFor([] { return BackgroundSolve::ThreadsRunning() == 0; }, 60000));
      QCoreApplication::processEvents();
      AwaitGraph();
      if (std::string(next) == "block") {
        EXPECT_EQ(CurveLabels(), (QStringList{"x1 = 2", "x2 = 1"}));
      } else {
        EXPECT_TRUE(Layout().empty);
      }
    } else {
      AwaitGraph();
      ASSERT_TRUE(QTest::qWaitFor([] { return BackgroundSolve::ThreadsRunning() == 0; }, 60000));
      QCoreApplication::processEvents();
      EXPECT_EQ(CurveLabels(), (QStringList{"x1 = -1", "x2,3 = -1 +/- i * 1.8658E-333334"}));
      Controls(*window_).TxtPrecision->SetValue(4);
      AwaitGraph();
    }
  }
}

// The graph solves a long block again at 18 digits for its places: in a child process, as the
// window does, which Clear ends at once, leaving no child and no solve thread.
TEST_F(GraphWindowTest, ALongBlocksOwnSolveRunsInAChildThatClearEnds) {
  Show();
  OpenGraph();
  Controls(*window_).MnuOptExact->trigger();
  Solve3Pasted("1", "3", "3", SlowConstantTerm(4000000));
  ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::overrideCursor() == nullptr; }, 120000));
  ASSERT_TRUE(Graph()->Working());
  EXPECT_TRUE(QTest::qWaitFor([] { return zandrix::testing::HasChildProcess(); }, 20000));
  Controls(*window_).BtnClear->click();
  ASSERT_TRUE(QTest::qWaitFor([] { return BackgroundSolve::ThreadsRunning() == 0; }, 60000));
  EXPECT_FALSE(zandrix::testing::HasChildProcess());
}

// A block the transcript solved exactly hands its solution to the graph: at 18 digits, which also
// place the curve, the graph is drawn at once, without a solve of its own.
TEST_F(GraphWindowTest, ExactBlockIsDrawnFromItsOwnSolution) {
  Show();
  Controls(*window_).MnuOptExact->trigger();
  Controls(*window_).TxtPrecision->SetValue(18);
  OpenGraph();
  Solve3Pasted("1", "3", "3", SlowConstantTerm(1000000));
  // The block first: the transcript's own solve runs on another thread as well.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::overrideCursor() == nullptr; }, 60000));
  EXPECT_FALSE(Graph()->Working());
  EXPECT_EQ(Graph()->View()->accessibleDescription(),
            QStringLiteral("x^3 + 3 x^2 + 3 x + 1 = 0. One real and two conjungate complex roots. "
                           "Roots: x1 = -1; x2,3 = -1 +/- i * 1.86579517236206402E-333334"));
  // At another precision only the texts' solution is missing: one solve, for them.
  Controls(*window_).TxtPrecision->SetValue(6);
  EXPECT_TRUE(Graph()->Working());
  AwaitGraph();
  EXPECT_EQ(CurveLabels(), (QStringList{"x1 = -1", "x2,3 = -1 +/- i * 1.8658E-333334"}));
  Controls(*window_).MnuOptExact->trigger();
}

// With the exact forms on, the graph labels and describes the real roots with their forms: from
// the block's own solution, and from its own solve after a change of precision; with the forms
// off again it goes back to the numbers alone.
TEST_F(GraphWindowTest, ExactFormsLabelTheRealRoots) {
  Show();
  OpenGraph();
  Controls(*window_).MnuOptForms->trigger();
  Solve2("1", "-3", "1");
  ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::overrideCursor() == nullptr; }, 60000));
  AwaitGraph();
  EXPECT_EQ(CurveLabels(),
            (QStringList{"x1 = 2.618 = (3 + sqrt(5))/2", "x2 = 0.382 = (3 - sqrt(5))/2"}));
  EXPECT_EQ(Graph()->View()->accessibleDescription(),
            QStringLiteral("x^2 - 3 x + 1 = 0. Two separate real roots. Roots: "
                           "x1 = 2.618 = (3 + sqrt(5))/2; x2 = 0.382 = (3 - sqrt(5))/2"));

  Controls(*window_).TxtPrecision->SetValue(6);
  AwaitGraph();
  EXPECT_EQ(CurveLabels(),
            (QStringList{"x1 = 2.61803 = (3 + sqrt(5))/2", "x2 = 0.381966 = (3 - sqrt(5))/2"}));

  Controls(*window_).MnuOptForms->trigger();
  AwaitGraph();
  EXPECT_EQ(CurveLabels(), (QStringList{"x1 = 2.61803", "x2 = 0.381966"}));
  Controls(*window_).MnuOptExact->trigger();
}

// Answers every question with a given answer and keeps what was asked.
class Answering : public UserFeedback::Observer {
 public:
  explicit Answering(bool answer) : answer_(answer) {}
  bool Question(const QString& caption, const QString& text) override {
    asked << caption + QStringLiteral(": ") + text;
    return answer_;
  }
  QStringList asked;

 private:
  bool answer_;
};

// Drives the save dialogs to come: in the first, `name` is typed in `folder` and Enter pressed;
// any later one is cancelled.
void TypeInSaveDialogs(const QString& folder, const QString& name, int* dialogs) {
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, timer, [=] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible())
      return;
    if ((*dialogs)++ == 0) {
      dialog->setDirectory(folder);
      auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(edit, nullptr);
      edit->setText(name);
      QTest::keyClick(edit, Qt::Key_Return);
    } else {
      dialog->reject();
      timer->deleteLater();
    }
  });
  timer->start(20);
}

// A name typed without extension is saved with the filter's; the question whether to replace
// is asked for that file, which the dialog never saw. No keeps the old file.
TEST_F(GraphWindowTest, SavingUnderANameWithoutExtensionAsksBeforeReplacing) {
  Show();
  Solve2("1", "-3", "2");
  OpenGraph();
  ASSERT_NE(Graph(), nullptr);
  auto* save = Graph()->findChild<QPushButton*>(QStringLiteral("BtnGraphSave"));
  ASSERT_NE(save, nullptr);
  const QString target = dir_.filePath(QStringLiteral("mygraph.png"));
  for (const bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "Yes" : "No");
    {
      QFile file(target);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write("old");
    }
    Answering answer(replace);
    UserFeedback::SetObserver(&answer);
    int dialogs = 0;
    TypeInSaveDialogs(dir_.path(), QStringLiteral("mygraph"), &dialogs);
    save->click();
    UserFeedback::SetObserver(nullptr);
    EXPECT_EQ(answer.asked,
              QStringList{"Save picture: mygraph.png already exists.\nDo you want to replace it?"});
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.startsWith("\x89PNG"), replace);
    EXPECT_EQ(bytes == "old", !replace);
    EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("mygraph"))));
  }
}

}  // namespace
}  // namespace zandrix::graph
