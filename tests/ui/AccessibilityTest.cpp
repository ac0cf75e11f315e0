// What a screen reader learns of the main window and its dialogs through Qt's accessibility
// interfaces, under the offscreen platform. That platform has no accessibility bridge, so Qt
// sends no accessibility events here; the events themselves are checked end to end over AT-SPI
// (tests/e2e/accessibility_e2e.sh). Here: names, roles, states, values, actions, and the one
// change of the output pane's text per request that Qt reports as one insertion.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "AboutBox.h"
#include "FontDialog.h"
#include "GraphView.h"
#include "GraphWindow.h"
#include "IniFileName.h"
#include "MainWindow.h"
#include "MainWindowControls.h"
#include "MessageTexts.h"
#include "RadioGroup.h"
#include "SpinEdit.h"
#include "UserFeedback.h"

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

using zandrix::testing::Controls;

namespace {

struct OutputChange {
  int from;
  int removed;
  int added;
};

class RecordingObserver : public UserFeedback::Observer {
 public:
  void Beep() override {}
  void Error(const QString& text) override {
    errors << text;
    if (onError)
      onError();
  }
  void Message(const QString&) override {}

  QStringList errors;
  std::function<void()> onError;
};

QString SettingsFile() {
  return QString::fromStdString(
      zandrix::IniFileNameFor(QCoreApplication::applicationFilePath().toStdString()));
}

QAccessibleInterface* Interface(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// Every interface below `root`, root included.
void Walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit) {
  visit(root);
  for (int i = 0; i < root->childCount(); ++i) {
    if (QAccessibleInterface* child = root->child(i))
      Walk(child, visit);
  }
}

// What a describing line of a failure says about an interface.
std::string Describe(QAccessibleInterface* iface) {
  QObject* object = iface->object();
  return (object ? object->metaObject()->className() + std::string(" ") +
                       object->objectName().toStdString()
                 : std::string("(no object)")) +
         " role " + std::to_string(iface->role());
}

class AccessibilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QFile::remove(SettingsFile());
    UserFeedback::SetObserver(&feedback);
    window = std::make_unique<MainWindow>();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QObject::connect(Controls(*window).TxtOutput->document(), &QTextDocument::contentsChange,
                     [this](int from, int removed, int added) {
                       outputChanges.push_back({from, removed, added});
                     });
  }

  void TearDown() override {
    window.reset();
    UserFeedback::SetObserver(nullptr);
    QFile::remove(SettingsFile());
  }

  void Solve2(const QString& a, const QString& b, const QString& c) {
    Controls(*window).PageControl->setCurrentWidget(Controls(*window).TabSheet3);
    Controls(*window).TxtA2->setText(a);
    Controls(*window).TxtB2->setText(b);
    Controls(*window).TxtC2->setText(c);
    outputChanges.clear();
    QTest::keyClick(Controls(*window).TxtC2, Qt::Key_Return);
  }

  // The text a change of the output pane inserted, lines separated by "\n".
  QString Inserted(const OutputChange& change) const {
    QTextCursor cursor(Controls(*window).TxtOutput->document());
    cursor.setPosition(change.from);
    cursor.setPosition(change.from + change.added, QTextCursor::KeepAnchor);
    return cursor.selectedText().replace(QChar(0x2029), QLatin1Char('\n'));
  }

  // What the window's announcer, a notification, last said.
  QString Announced() {
    auto* announcer = window->findChild<QWidget*>("Announcer");
    if (announcer == nullptr)
      return "(no announcer)";
    EXPECT_EQ(Interface(announcer)->role(), QAccessible::Notification);
    EXPECT_EQ(announcer->size(), QSize(0, 0));
    return Name(announcer);
  }

  QString Name(QObject* object) { return Interface(object)->text(QAccessible::Name); }
  QString Description(QObject* object) { return Interface(object)->text(QAccessible::Description); }

  // Every focusable control of the window, its font dialog and its about box has a name.
  void ExpectEveryFocusableControlNamed() {
    Controls(*window).FontDialog->LoadSelection();
    auto* about = window->findChild<AboutBox*>(QStringLiteral("AboutBox"));
    ASSERT_NE(about, nullptr);
    about->show();  // each showing names its controls
    about->hide();
    for (QWidget* top :
         {static_cast<QWidget*>(window.get()), static_cast<QWidget*>(Controls(*window).FontDialog),
          static_cast<QWidget*>(about)}) {
      int focusable = 0;
      Walk(Interface(top), [&](QAccessibleInterface* iface) {
        if (!iface->state().focusable)
          return;
        ++focusable;
        EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty()) << Describe(iface);
      });
      EXPECT_GT(focusable, 0) << top->objectName().toStdString();
    }
  }

  RecordingObserver feedback;
  std::unique_ptr<MainWindow> window;
  std::vector<OutputChange> outputChanges;
};

TEST_F(AccessibilityTest, EveryFocusableControlIsNamedInTheLanguageInForce) {
  struct Case {
    const char* control;
    const char* english;
    const char* dutch;
  };
  const Case cases[] = {
      {"TxtA3", "Coefficient a of a x^3 + b x^2 + c x + d",
       "Coëfficiënt a van a x^3 + b x^2 + c x + d"},
      {"TxtC2", "Coefficient c of a x^2 + b x + c", "Coëfficiënt c van a x^2 + b x + c"},
      {"TxtPrecision", "Precision", "Nauwkeurigheid"},
      {"TxtOutput", "Results", "Resultaten"},
      {"PageControl", "Degree of the equation", "Graad van de vergelijking"},
      {"BtnFont", "Font", "Lettertype"},
      {"BtnClear", "Clear", "Wissen"},  // named by its translated caption
      {"BtnNL", "Nederlands", "Nederlands"},
      {"GrpDecimalItem1", "Comma", "Komma"},
      {"CancelButton", "Cancel", "Annuleren"},
      {"ProgIcon", "Program icon", "Programmapictogram"},
  };
  const auto expectNames = [&](bool dutch) {
    ExpectEveryFocusableControlNamed();
    for (const Case& c : cases) {
      auto* control = window->findChild<QWidget*>(QLatin1String(c.control));
      ASSERT_NE(control, nullptr) << c.control;
      EXPECT_EQ(Name(control), QString::fromUtf8(dutch ? c.dutch : c.english)) << c.control;
    }
  };
  {
    SCOPED_TRACE("English");
    expectNames(false);
  }
  {
    SCOPED_TRACE("Dutch");
    Controls(*window).MnuOptLangNL->trigger();
    expectNames(true);
  }
  {
    SCOPED_TRACE("English again");
    QTest::mouseClick(Controls(*window).BtnUS, Qt::LeftButton);
    expectNames(false);
  }
}

TEST_F(AccessibilityTest, DialogsMadeAfterASwitchToDutchAreNamedInDutch) {
  window->ApplyLanguage(1);
  // The font dialog makes its controls when first shown; the about box names them when shown.
  Controls(*window).FontDialog->LoadSelection();
  auto* about = window->findChild<AboutBox*>();
  ASSERT_NE(about, nullptr);
  about->show();
  about->hide();
  EXPECT_EQ(Name(Controls(*window).FontDialog->findChild<QWidget*>("ApplyButton")), "Toepassen");
  EXPECT_EQ(Description(about->findChild<QLabel*>("Website")),
            "Klik om de webpagina van de maker te openen");

  // A combo box is named by the label that points at it, and its field by its own name.
  auto* size = Controls(*window).FontDialog->findChild<QComboBox*>("SizeBox");
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(Name(size->lineEdit()), "Grootte");
  QStringList labels;
  for (const auto& [label, relation] : Interface(size)->relations(QAccessible::Label))
    labels << label->text(QAccessible::Name);
  EXPECT_EQ(labels, QStringList{"Grootte"});
}

TEST_F(AccessibilityTest, PrecisionIsASpinBoxWithTheValueAsTypedItsRangeTextAndStepActions) {
  SpinEdit* spin = Controls(*window).TxtPrecision;
  QAccessibleInterface* iface = Interface(spin);
  EXPECT_EQ(iface->role(), QAccessible::SpinBox);
  EXPECT_EQ(iface->text(QAccessible::Description),
            "Significant digits of every number written, 2 to 18");
  QAccessibleValueInterface* value = iface->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue().toInt(), 4);
  EXPECT_EQ(value->minimumValue().toInt(), 2);
  EXPECT_EQ(value->maximumValue().toInt(), 18);
  EXPECT_EQ(value->minimumStepSize().toInt(), 1);

  // Typed out of range, the value is read as typed, as the program reads it.
  spin->setFocus();
  QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(spin, "25");
  EXPECT_EQ(value->currentValue().toInt(), 25);
  EXPECT_EQ(iface->text(QAccessible::Value), "25");

  // The text can be read and edited through the spin box, with the field's own rules.
  QAccessibleTextInterface* text = iface->textInterface();
  QAccessibleEditableTextInterface* editable = iface->editableTextInterface();
  ASSERT_NE(text, nullptr);
  ASSERT_NE(editable, nullptr);
  EXPECT_EQ(text->characterCount(), 2);
  EXPECT_EQ(text->text(0, 2), "25");
  EXPECT_EQ(text->cursorPosition(), 2);
  editable->replaceText(0, 1, "1");
  EXPECT_EQ(spin->Value(), 15);
  editable->insertText(2, "x");  // refused, as a typed or pasted letter is
  EXPECT_EQ(text->text(0, text->characterCount()), "15");

  value->setCurrentValue(30);  // as the spin edit's setter does: clamped
  EXPECT_EQ(spin->Value(), 18);
  QAccessibleActionInterface* actions = iface->actionInterface();
  ASSERT_NE(actions, nullptr);
  actions->doAction(QAccessibleActionInterface::decreaseAction());
  EXPECT_EQ(spin->Value(), 17);
  actions->doAction(QAccessibleActionInterface::increaseAction());
  actions->doAction(QAccessibleActionInterface::increaseAction());
  EXPECT_EQ(spin->Value(), 18);
}

TEST_F(AccessibilityTest, ToolbarButtonsArePushButtonsAndTheTogglesPressedWhileDown) {
  const auto pressed = [this](QToolButton* button) {
    QAccessibleInterface* iface = Interface(button);
    EXPECT_EQ(iface->role(), QAccessible::Button) << button->objectName().toStdString();
    EXPECT_TRUE(iface->state().checkable);
    EXPECT_EQ(iface->state().checked, iface->state().pressed);
    return static_cast<bool>(iface->state().pressed);
  };
  EXPECT_TRUE(pressed(Controls(*window).BtnHints));
  EXPECT_TRUE(pressed(Controls(*window).BtnUS));
  EXPECT_FALSE(pressed(Controls(*window).BtnNL));
  EXPECT_EQ(Interface(Controls(*window).BtnExit)->role(), QAccessible::Button);
  EXPECT_FALSE(Interface(Controls(*window).BtnExit)->state().pressed);

  Controls(*window).MnuOptHints->trigger();
  EXPECT_FALSE(pressed(Controls(*window).BtnHints));

  // Pressing a flag through its accessible action is a click, made once the action has
  // returned: its language is applied.
  const auto press = [this](QToolButton* button) {
    QSignalSpy clicked(button, &QToolButton::clicked);
    Interface(button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_TRUE(clicked.wait(3000)) << button->objectName().toStdString();
  };
  press(Controls(*window).BtnNL);
  EXPECT_EQ(window->StoredLanguage(), 1);
  EXPECT_TRUE(pressed(Controls(*window).BtnNL));
  EXPECT_FALSE(pressed(Controls(*window).BtnUS));
  press(Controls(*window).BtnNL);
  EXPECT_TRUE(pressed(Controls(*window).BtnNL));  // the flag that is down stays down

  // A picture button that is no toggle: a push button, named by its hint.
  QAccessibleInterface* font = Interface(Controls(*window).BtnFont);
  EXPECT_EQ(font->role(), QAccessible::Button);
  EXPECT_FALSE(font->state().checkable);
  EXPECT_EQ(font->text(QAccessible::Name), "Lettertype");
  Controls(*window).BtnFont->setAccessibleName(QString());
  EXPECT_EQ(font->text(QAccessible::Name), "Font");
}

TEST_F(AccessibilityTest, DecimalItemsAreRadioButtonsAndTheGroupNamesTheSelectedOne) {
  RadioGroup* group = Controls(*window).GrpDecimal;
  const auto checked = [&](int item) {
    QAccessibleInterface* iface = Interface(group->Button(item));
    EXPECT_EQ(iface->role(), QAccessible::RadioButton);
    return static_cast<bool>(iface->state().checked);
  };
  EXPECT_TRUE(checked(0));
  EXPECT_FALSE(checked(1));
  EXPECT_EQ(Description(group), "Separator of every number read and written; selected: Dot");

  QRadioButton* comma = group->Button(1);
  QTest::mouseClick(comma, Qt::LeftButton, {}, QPoint(5, comma->height() / 2));
  EXPECT_FALSE(checked(0));
  EXPECT_TRUE(checked(1));
  EXPECT_EQ(Description(group), "Separator of every number read and written; selected: Comma");

  window->ApplyLanguage(1);
  EXPECT_EQ(Description(group),
            "Scheidingsteken van elk gelezen en geschreven getal; gekozen: Komma");
}

// Qt reports each change of a text pane's document to screen readers as one event, here an
// insertion; a request makes exactly one.
TEST_F(AccessibilityTest, EachSolvedBlockIsOneInsertionIntoTheOutputPaneAndAnnouncedWhole) {
  Solve2("1", "-3", "2");
  ASSERT_EQ(outputChanges.size(), 1u);
  EXPECT_EQ(outputChanges[0].from, 0);
  EXPECT_EQ(outputChanges[0].removed, 0);
  EXPECT_EQ(Inserted(outputChanges[0]),
            "x^2 - 3 x + 2 = 0\nTwo separate real roots:\nx1 = 2\nx2 = 1\n");
  EXPECT_EQ(Announced(), "x^2 - 3 x + 2 = 0\nTwo separate real roots:\nx1 = 2\nx2 = 1");

  // The next block, in Dutch, follows the empty line that closed the first.
  window->ApplyLanguage(1);
  const int end = static_cast<int>(Controls(*window).TxtOutput->toPlainText().size());
  Solve2("1", "2", "5");
  ASSERT_EQ(outputChanges.size(), 1u);
  EXPECT_EQ(outputChanges[0].from, end);
  EXPECT_EQ(outputChanges[0].removed, 0);
  EXPECT_EQ(Inserted(outputChanges[0]),
            "\nx^2 + 2 x + 5 = 0\nTwee toegevoegd complexe wortels:\nx1,2 = -1 +/- i * 2\n");
  EXPECT_EQ(Controls(*window).TxtOutput->toPlainText(),
            "x^2 - 3 x + 2 = 0\nTwo separate real roots:\nx1 = 2\nx2 = 1\n\n"
            "x^2 + 2 x + 5 = 0\nTwee toegevoegd complexe wortels:\nx1,2 = -1 +/- i * 2\n");
  EXPECT_EQ(Announced(),
            "x^2 + 2 x + 5 = 0\nTwee toegevoegd complexe wortels:\nx1,2 = -1 +/- i * 2");
  // The end stays in view, the caret after the last line.
  EXPECT_EQ(Controls(*window).TxtOutput->textCursor().position(),
            static_cast<int>(Controls(*window).TxtOutput->toPlainText().size()));
}

TEST_F(AccessibilityTest, AFaultingBlockIsInsertedBeforeTheErrorBoxShows) {
  std::size_t changesAtTheBox = 0;
  QString shownAtTheBox;
  QString announcedAtTheBox;
  feedback.onError = [&] {
    changesAtTheBox = outputChanges.size();
    shownAtTheBox = Controls(*window).TxtOutput->toPlainText();
    announcedAtTheBox = Announced();
  };
  Solve2("1", "1E4000", "0");
  ASSERT_EQ(feedback.errors, QStringList{"Floating point overflow."});
  EXPECT_EQ(changesAtTheBox, 1u);
  EXPECT_EQ(shownAtTheBox, "x^2 + 1E4000 x = 0");
  EXPECT_EQ(announcedAtTheBox, "x^2 + 1E4000 x = 0");
  ASSERT_EQ(outputChanges.size(), 1u);
  EXPECT_EQ(Inserted(outputChanges[0]), "x^2 + 1E4000 x = 0");
}

TEST_F(AccessibilityTest, StatusLinesAreStatusBarsWithReadableTextAndErrorsAreAnnounced) {
  QAccessibleInterface* status = Interface(Controls(*window).PnlStatus2);
  EXPECT_EQ(status->role(), QAccessible::StatusBar);
  EXPECT_EQ(Interface(Controls(*window).PnlStatus3)->role(), QAccessible::StatusBar);
  EXPECT_EQ(status->text(QAccessible::Description), "Status line of the 2nd degree tab");

  Solve2("1", "-3", "2");
  Solve2("1", "x", "2");
  EXPECT_TRUE(outputChanges.empty());
  EXPECT_EQ(Announced(), "Incorrect: input must be numeric");
  ASSERT_NE(status->textInterface(), nullptr);
  EXPECT_EQ(status->textInterface()->text(0, status->textInterface()->characterCount()),
            "Incorrect: input must be numeric");
  EXPECT_EQ(status->text(QAccessible::Name), "Incorrect: input must be numeric");
  Controls(*window).TxtA2->setText("2");
  EXPECT_EQ(status->textInterface()->characterCount(), 0);
}

class GraphAccessibilityTest : public AccessibilityTest {
 protected:
  zandrix::graph::GraphWindow* OpenGraph() {
    window->activateWindow();
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }, 3000));
    Solve2("1", "-3", "2");
    window->findChild<QAction*>("MnuGraph")->trigger();
    auto* graph = window->findChild<zandrix::graph::GraphWindow*>();
    EXPECT_NE(graph, nullptr);
    // The graph solves on a thread of its own; its description is there once it stops working.
    if (graph != nullptr) {
      EXPECT_TRUE(QTest::qWaitFor([graph] { return !graph->Working(); }, 60000));
    }
    return graph;
  }
};

TEST_F(GraphAccessibilityTest, TheGraphIsAPictureDescribedByItsRootsAndItsButtonsAreNamed) {
  zandrix::graph::GraphWindow* graph = OpenGraph();
  ASSERT_NE(graph, nullptr);
  QAccessibleInterface* view = Interface(graph->View());
  EXPECT_EQ(view->role(), QAccessible::Graphic);
  EXPECT_EQ(view->text(QAccessible::Name), "Graph of the equation");
  EXPECT_EQ(view->text(QAccessible::Description),
            "x^2 - 3 x + 2 = 0. Two separate real roots. Roots: x1 = 2; x2 = 1");
  EXPECT_EQ(Description(graph->findChild<QWidget*>("BtnGraphCopy")),
            "Copy the graph to the clipboard (Ctrl+C)");

  window->ApplyLanguage(1);
  EXPECT_EQ(view->text(QAccessible::Name), "Grafiek van de vergelijking");
  EXPECT_EQ(Description(graph->findChild<QWidget*>("BtnGraphClose")),
            "Sluit het grafiekvenster (Esc)");
  int focusable = 0;
  Walk(Interface(graph), [&](QAccessibleInterface* iface) {
    if (!iface->state().focusable)
      return;
    ++focusable;
    EXPECT_FALSE(iface->text(QAccessible::Name).trimmed().isEmpty()) << Describe(iface);
  });
  EXPECT_EQ(focusable, 4);  // the graph and its three buttons
}

TEST_F(GraphAccessibilityTest, TheFocusOnTheGraphIsShown) {
  zandrix::graph::GraphWindow* graph = OpenGraph();
  ASSERT_NE(graph, nullptr);
  graph->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([graph] { return QApplication::activeWindow() == graph; }, 3000));
  zandrix::graph::GraphView* view = graph->View();
  QWidget* close = graph->findChild<QWidget*>("BtnGraphClose");
  close->setFocus(Qt::TabFocusReason);
  const QImage unfocused = view->grab().toImage();
  // Tab from the last button comes round to the graph.
  QTest::keyClick(close, Qt::Key_Tab);
  ASSERT_TRUE(view->hasFocus());
  const QImage focused = view->grab().toImage();
  EXPECT_NE(focused, unfocused);
  // Only the border changes: the middle of the picture stays as it was.
  const QRect middle = view->rect().adjusted(8, 8, -8, -8);
  EXPECT_EQ(focused.copy(middle), unfocused.copy(middle));
}

}  // namespace
