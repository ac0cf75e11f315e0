// The precision spin edit, the decimal-point radio group, the font dialog, colour values and the
// pictures, driven through real key and mouse events.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QFontComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "Artwork.h"
#include "ColorValue.h"
#include "FontDialog.h"
#include "RadioGroup.h"
#include "Separators.h"
#include "SpinEdit.h"
#include "UserFeedback.h"

namespace {

// Counts the beeps reported to the observer, so a test can check how often the widget beeped and
// not just whether it did.
struct BeepCounter : UserFeedback::Observer {
  int beeps = 0;
  void Beep() override { ++beeps; }
};

// A dialog with the widget under test, an OK default button and a Cancel button, as the main
// window has them: Enter and Esc must reach the buttons through the widget.
class ButtonsDialog : public QDialog {
 public:
  explicit ButtonsDialog(QWidget* content) {
    auto* layout = new QVBoxLayout(this);
    // Parenting the content before the buttons exist gives the window ownership of it and puts it
    // ahead of OK in the focus chain; the tab stop test relies on Backtab from OK landing in the
    // content.
    content->setParent(this);
    layout->addWidget(content);
    ok = new QPushButton(QStringLiteral("OK"), this);
    cancel = new QPushButton(QStringLiteral("Cancel"), this);
    layout->addWidget(ok);
    layout->addWidget(cancel);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  }
  QPushButton* ok;
  QPushButton* cancel;
};

// Holds a SpinEdit whose range the tests take as 2 to 18. Keys go to `edit`, as from a user, while
// SetText() writes straight into the inner line edit and so can plant text that the key filter
// would refuse.
class SpinEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UserFeedback::SetObserver(&beeps);
    edit = new SpinEdit;
    window.reset(new ButtonsDialog(edit));
    field = edit->findChild<QLineEdit*>();
    // A fatal failure in SetUp() keeps the test body from running, so no test meets a null field.
    ASSERT_NE(field, nullptr);
  }
  // The counter is a member of the fixture, so it has to be unregistered before the fixture is
  // destroyed.
  void TearDown() override { UserFeedback::SetObserver(nullptr); }
  void SetText(const QString& text) { field->setText(text); }

  BeepCounter beeps;
  std::unique_ptr<ButtonsDialog> window;
  // Owned by `window` through Qt's parent link, and `field` in turn by this widget; the fixture
  // deletes neither itself.
  SpinEdit* edit = nullptr;
  QLineEdit* field = nullptr;
};

// The filter judges single characters, not the number they form, so "+-7" passes whole. With the
// comma current, "4.5" loses its dot and becomes "45" with one beep; "x y" beeps three times
// because the space is refused too.
TEST_F(SpinEditTest, TypingKeepsDigitsSignsAndTheCurrentSeparatorAndBeepsForAnythingElse) {
  struct Case {
    int decimalPoint;
    const char* typed;
    const char* text;
    int beeps;
  } cases[] = {
      {0, "12", "12", 0},  {0, "+-7", "+-7", 0}, {0, "4.5", "4.5", 0},
      {0, "4,5", "45", 1}, {1, "4,5", "4,5", 0}, {1, "4.5", "45", 1},
      {0, "1a2", "12", 1}, {0, "x y", "", 3},    {0, "9e9", "99", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    edit->SetDecimalSeparator(*zandrix::DecimalSeparatorOfItem(c.decimalPoint));
    SetText(QString());
    // The counter runs on across cases, so it restarts here, after the setup and just before the
    // keys are typed.
    beeps.beeps = 0;
    QTest::keyClicks(edit, QString::fromLatin1(c.typed));
    EXPECT_EQ(field->text(), QString::fromLatin1(c.text));
    EXPECT_EQ(beeps.beeps, c.beeps);
  }
}

TEST_F(SpinEditTest, BackspaceEditsWithoutABeep) {
  SetText(QStringLiteral("123"));
  field->end(false);
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(field->text(), QStringLiteral("12"));
  EXPECT_EQ(beeps.beeps, 0);
}

// Value() reports what the text says even outside 2 to 18, so "40" gives 40 and "-3" gives -3.
// Text that is no integer gives the minimum 2, and so does one too large for an int: 2147483647 is
// read, 2147483648 is not.
TEST_F(SpinEditTest, ValueReadsTheTextUnclampedAndTheMinimumForNonIntegers) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {
      {"40", 40},
      {"4", 4},
      {"-3", -3},
      {"+7", 7},
      {"007", 7},
      {"", 2},
      {"+", 2},
      {"-", 2},
      {"4,5", 2},
      {"4.5", 2},
      {"+-5", 2},
      {"5-", 2},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483648},
      {"2147483648", 2},
      {"99999999999999999999", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SetText(QString::fromLatin1(c.text));
    EXPECT_EQ(edit->Value(), c.value);
  }
}

// Unlike reading, writing a value clamps it: 1 becomes 2 and 25 becomes 18, and the text and
// Value() then agree.
TEST_F(SpinEditTest, SetValueClampsAndWritesDecimal) {
  const int cases[][2] = {{4, 4}, {1, 2}, {-100, 2}, {18, 18}, {25, 18}, {2147483647, 18}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    edit->SetValue(c[0]);
    EXPECT_EQ(field->text(), QString::number(c[1]));
    EXPECT_EQ(edit->Value(), c[1]);
  }
}

// A step starts from the unclamped value and the result is clamped afterwards. "40" Down gives 39
// and then 18, not 17; "-7" Up gives -6 and then 2, not 3. Empty text counts as 2, so Up shows 3.
// From 2147483647, Up must end at 18 without wrapping round. The page keys change nothing.
TEST_F(SpinEditTest, ArrowKeysAndSpinArrowsStepByOneAndClamp) {
  struct Case {
    const char* text;
    int key;
    const char* after;
  } cases[] = {
      {"5", Qt::Key_Up, "6"},     {"5", Qt::Key_Down, "4"},
      {"18", Qt::Key_Up, "18"},   {"2", Qt::Key_Down, "2"},
      {"40", Qt::Key_Up, "18"},   {"40", Qt::Key_Down, "18"},
      {"", Qt::Key_Up, "3"},      {"-7", Qt::Key_Down, "2"},
      {"-7", Qt::Key_Up, "2"},    {"2147483647", Qt::Key_Up, "18"},
      {"5", Qt::Key_PageUp, "5"}, {"5", Qt::Key_PageDown, "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.key == Qt::Key_Up ? " up" : " down"));
    SetText(QString::fromLatin1(c.text));
    QTest::keyClick(edit, static_cast<Qt::Key>(c.key));
    EXPECT_EQ(field->text(), QString::fromLatin1(c.after));
  }
  // The spin arrows go through stepBy.
  SetText(QStringLiteral("17"));
  // The first step goes from 17 to 18, and the second must stay at the maximum.
  edit->stepUp();
  edit->stepUp();
  EXPECT_EQ(field->text(), QStringLiteral("18"));
}

// Leaving the field is where the text is made valid: "40" becomes 18, "1" becomes 2, and
// unreadable text such as "4,5" becomes 2.
TEST_F(SpinEditTest, LeavingTheFieldClampsAndTurnsUnreadableTextIntoTheMinimum) {
  auto* other = new QLineEdit(window.get());
  window->layout()->addWidget(other);
  window->show();
  QApplication::setActiveWindow(window.get());
  // Qt delivers focus events only within the active window; without this wait, setFocus() would
  // merely note the wish and nothing would clamp.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  struct Case {
    const char* text;
    const char* after;
  } cases[] = {{"40", "18"}, {"1", "2"}, {"", "2"}, {"+", "2"}, {"4,5", "2"}, {"7", "7"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    // The text is planted while the field has the focus, so that the focus change below is what
    // corrects it.
    SetText(QString::fromLatin1(c.text));
    other->setFocus();
    EXPECT_EQ(field->text(), QString::fromLatin1(c.after));
  }
}

// Popup and window activation reasons mean the user is coming back to the field, so the half-typed
// 40 must survive them. Tab and mouse moves really leave it and clamp to 18.
TEST_F(SpinEditTest, OpeningAMenuOrSwitchingProgramsDoesNotClamp) {
  struct Case {
    Qt::FocusReason reason;
    const char* after;
  } cases[] = {
      {Qt::PopupFocusReason, "40"},
      {Qt::ActiveWindowFocusReason, "40"},
      {Qt::TabFocusReason, "18"},
      {Qt::MouseFocusReason, "18"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    SetText(QStringLiteral("40"));
    // A hand-made event carries the reason directly, so the test needs neither a real menu nor a
    // second program.
    QFocusEvent focusOut(QEvent::FocusOut, c.reason);
    QApplication::sendEvent(edit, &focusOut);
    EXPECT_EQ(field->text(), QString::fromLatin1(c.after));
  }
}

// Enter accepts the dialog without the focus leaving the field first, so the code behind OK sees
// the 25 that was typed and not the maximum 18.
TEST_F(SpinEditTest, EnterReachesTheDefaultButtonWithTheValueStillUnclamped) {
  window->show();
  SetText(QString());
  QTest::keyClicks(edit, QStringLiteral("25"));
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(window->result(), QDialog::Accepted);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(edit->Value(), 25);
}

TEST_F(SpinEditTest, EscReachesTheCancelButton) {
  window->show();
  // A new QDialog already has result 0, which equals Rejected; the -1 makes sure that the check
  // sees a real reject().
  window->setResult(-1);
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_EQ(window->result(), QDialog::Rejected);
  EXPECT_FALSE(window->isVisible());
}

// Holds a group of two items inside a dialog. The lambda connected in SetUp() reads currentIndex()
// during the signal, so `clicks` shows both how often it was emitted and whether the index had
// already moved by then.
class RadioGroupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    group = new RadioGroup;
    group->setObjectName(QStringLiteral("GrpDecimal"));
    group->setTitle(QStringLiteral("Decimal point"));
    group->SetItems({QStringLiteral("Dot"), QStringLiteral("Comma")});
    group->resize(100, 60);
    window.reset(new ButtonsDialog(group));
    QObject::connect(group, &RadioGroup::currentIndexChanged,
                     [this] { clicks.push_back(group->currentIndex()); });
  }
  // The index the group shows through its buttons, -1 when none is checked.
  int CheckedButton() const {
    // Asks the buttons themselves instead of the group's index, so that a test can compare the two
    // and notice when they drift apart.
    int checked = -1;
    for (int i = 0; i < group->Count(); ++i) {
      if (group->Button(i)->isChecked()) {
        EXPECT_EQ(checked, -1) << "two buttons checked";
        checked = i;
      }
    }
    return checked;
  }

  std::unique_ptr<ButtonsDialog> window;
  RadioGroup* group = nullptr;
  std::vector<int> clicks;  // currentIndex() seen by each currentIndexChanged()
};

// An index past the end goes to the last item and a negative one to -1, no selection. A signal
// comes only when the index changes and lands on an item: 5 after 0 selects 1 and signals, 2 after
// that stays at 1 in silence, and -7 clears the selection in silence too.
TEST_F(RadioGroupTest, SetCurrentIndexClampsAndNotifiesOnlyOnAChangeToAnItem) {
  // The steps build on each other, each starting from the index the one before left, so their
  // order matters.
  struct Step {
    int set;
    int index;
    bool click;
  } steps[] = {
      {-1, -1, false}, {0, 0, true},    {0, 0, false}, {5, 1, true}, {2, 1, false},
      {-7, -1, false}, {-1, -1, false}, {1, 1, true},  {0, 0, true},
  };
  ASSERT_EQ(group->currentIndex(), -1);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.set);
    clicks.clear();
    group->setCurrentIndex(s.set);
    EXPECT_EQ(group->currentIndex(), s.index);
    EXPECT_EQ(CheckedButton(), s.index);
    EXPECT_EQ(clicks, s.click ? std::vector<int>{s.index} : std::vector<int>{});
  }
}

// The recorded 1 shows that the index was already updated when the signal came. The second click
// on the same button must add no entry.
TEST_F(RadioGroupTest, PickingAnItemClicksAfterTheIndexChangedAndPickingTheSelectedOneDoesNot) {
  window->show();
  group->setCurrentIndex(0);
  clicks.clear();
  QTest::mouseClick(group->Button(1), Qt::LeftButton);
  EXPECT_EQ(clicks, std::vector<int>{1});
  QTest::mouseClick(group->Button(1), Qt::LeftButton);
  EXPECT_EQ(clicks, std::vector<int>{1});
  EXPECT_EQ(group->currentIndex(), 1);
}

// New captions for the same number of items, as on a change of language, must not look like a
// choice by the user.
TEST_F(RadioGroupTest, ChangingTextsKeepsTheSelectionAndClicksNothing) {
  group->setCurrentIndex(1);
  clicks.clear();
  group->SetItems({QStringLiteral("Punt"), QStringLiteral("Komma")});
  group->SetItemText(0, QStringLiteral("Dot"));
  EXPECT_EQ(group->Button(0)->text(), QStringLiteral("Dot"));
  EXPECT_EQ(group->Button(1)->text(), QStringLiteral("Komma"));
  EXPECT_EQ(group->currentIndex(), 1);
  EXPECT_EQ(CheckedButton(), 1);
  EXPECT_TRUE(clicks.empty());
}

// With two items, Down from 0 goes to 1, Down again wraps to 0, and Up from 0 wraps to 1, which
// gives the signals 1, 0, 1. Each key goes to the button selected at that moment.
TEST_F(RadioGroupTest, ArrowKeysMoveTheSelectionAndWrapAround) {
  window->show();
  group->setCurrentIndex(0);
  clicks.clear();
  QTest::keyClick(group->Button(0), Qt::Key_Down);
  QTest::keyClick(group->Button(1), Qt::Key_Down);
  QTest::keyClick(group->Button(0), Qt::Key_Up);
  EXPECT_EQ(clicks, (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(CheckedButton(), 1);
}

// The group counts as one stop: Backtab from OK enters it at the selected button, and a single Tab
// from there is back at OK without visiting the other button.
TEST_F(RadioGroupTest, TabStopsOnceAtTheSelectedItemOrTheFirstWhenNoneIsSelected) {
  window->show();
  QApplication::setActiveWindow(window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  for (int index : {-1, 1, 0, 1}) {
    SCOPED_TRACE(index);
    group->setCurrentIndex(index);
    window->ok->setFocus();
    QTest::keyClick(window->ok, Qt::Key_Backtab, Qt::ShiftModifier);
    // With no selection the index is -1, and max() turns that into the first button, 0.
    EXPECT_EQ(QApplication::focusWidget(), group->Button(std::max(index, 0)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->ok);
  }
  // Picking an item with the mouse moves the tab stop along.
  QTest::mouseClick(group->Button(0), Qt::LeftButton);
  window->ok->setFocus();
  QTest::keyClick(window->ok, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), group->Button(0));
}

// The radio buttons must leave both keys to the dialog: Return accepts, Esc rejects, and neither
// changes the selection.
TEST_F(RadioGroupTest, EnterAndEscInTheGroupReachTheWindowButtons) {
  group->setCurrentIndex(0);
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    // Either key closes the dialog, so every round shows it again and resets the result.
    window->show();
    window->setResult(-1);
    QTest::keyClick(group->Button(0), key);
    EXPECT_EQ(window->result(), key == Qt::Key_Return ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_FALSE(window->isVisible());
  }
  EXPECT_EQ(group->currentIndex(), 0);
}

// Finds a child by type and object name. It uses EXPECT because gtest's ASSERT macros work only in
// functions returning void; a missing child is reported by its name.
template <typename T>
T* Child(QObject* parent, const char* name) {
  T* child = parent->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(child, nullptr) << name;
  return child;
}

class FontDialogTest : public ::testing::Test {
 protected:
  // Fills in the dialog's controls only; nothing reaches TextFont() or TextColor() until Apply or
  // OK is pressed. Style 1 is bold, 2 italic and 3 both. `colorValue` has to be the data of a
  // listed colour, since findData() returns -1 for others and that would empty the choice.
  void Choose(const char* size, int style, int colorValue, bool underline) {
    auto* sizeBox = Child<QComboBox>(&dialog, "SizeBox");
    sizeBox->setEditText(QString::fromLatin1(size));
    Child<QComboBox>(&dialog, "StyleBox")->setCurrentIndex(style);
    auto* colorBox = Child<QComboBox>(&dialog, "ColorBox");
    colorBox->setCurrentIndex(colorBox->findData(colorValue));
    Child<QCheckBox>(&dialog, "UnderlineBox")->setChecked(underline);
  }
  void Press(const char* button) {
    QTest::mouseClick(Child<QPushButton>(&dialog, button), Qt::LeftButton);
  }

  TextFontDialog dialog;
};

TEST_F(FontDialogTest, StartsWithArialThirteenPixelsRegularInTheWindowTextColour) {
  const QFont font = dialog.TextFont();
  EXPECT_EQ(font.family(), QStringLiteral("Arial"));
  EXPECT_EQ(font.pixelSize(), 13);
  EXPECT_FALSE(font.bold() || font.italic() || font.underline() || font.strikeOut());
  EXPECT_EQ(dialog.TextColor(), zandrix::kWindowTextColor);
}

// Apply stores bold, underlined, red 20 points. The later choice differs in every setting, so
// anything that slipped past Cancel would show in the checks.
TEST_F(FontDialogTest, CancelAfterApplyKeepsTheAppliedFont) {
  QSignalSpy applied(&dialog, &TextFontDialog::applied);
  QFont seenAtApply;
  // Copies the font during the signal, so that a signal sent before the font is stored would show
  // up as a difference below.
  QObject::connect(&dialog, &TextFontDialog::applied, [&] { seenAtApply = dialog.TextFont(); });
  // exec() blocks in its own event loop, so the clicks are queued beforehand and run once that
  // loop has started.
  QTimer::singleShot(0, [&] {
    Choose("20", 1, 0x0000FF, true);
    Press("ApplyButton");
    EXPECT_TRUE(dialog.isVisible()) << "Apply must leave the dialog open";
    Choose("8", 2, 0xFF0000, false);
    Press("CancelButton");
  });
  EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  EXPECT_EQ(applied.count(), 1);
  const QFont font = dialog.TextFont();
  EXPECT_EQ(seenAtApply, font) << "Apply must be emitted after the font was stored";
  EXPECT_EQ(font.pixelSize(), 27);  // 20 points at 96 pixels per inch
  EXPECT_TRUE(font.bold());
  EXPECT_FALSE(font.italic());
  EXPECT_TRUE(font.underline());
  EXPECT_EQ(dialog.TextColor(), 0x0000FF);
}

// The size box shows whole points: 14 pixels are 14 * 72 / 96 = 10.5 points, shown as 11, and 11
// points are 14.67 pixels, rounded to 15. Pressing OK with nothing changed must therefore keep the
// held size rather than convert the shown one.
TEST_F(FontDialogTest, ExecStartsFromTheHeldFontAndOkWithoutChangesKeepsItExactly) {
  QFont held(QStringLiteral("Liberation Serif"));
  held.setPixelSize(14);  // shows as 11 points, which would convert back to 15 pixels
  held.setItalic(true);
  held.setStrikeOut(true);
  dialog.SetTextFont(held);
  dialog.SetTextColor(0x123456);  // not one of the listed colours
  QTimer::singleShot(0, [&] {
    EXPECT_EQ(Child<QComboBox>(&dialog, "SizeBox")->currentText(), QStringLiteral("11"));
    EXPECT_EQ(Child<QComboBox>(&dialog, "StyleBox")->currentIndex(), 2);
    EXPECT_TRUE(Child<QCheckBox>(&dialog, "StrikeOutBox")->isChecked());
    EXPECT_EQ(Child<QFontComboBox>(&dialog, "FaceBox")->currentText(), held.family());
    Press("OkButton");
  });
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_EQ(dialog.TextFont().family(), held.family());
  EXPECT_EQ(dialog.TextFont().pixelSize(), 14);
  EXPECT_TRUE(dialog.TextFont().italic());
  EXPECT_TRUE(dialog.TextFont().strikeOut());
  EXPECT_EQ(dialog.TextColor(), 0x123456);
}

// The face is left alone while size, style and colour change, so the stored family must stay the
// held name and not become some installed font that replaces it on screen.
TEST_F(FontDialogTest, OkStoresTheChoiceAndAFamilyThatIsNotInstalledStaysAsWritten) {
  QFont held(QStringLiteral("No Such Face"));
  held.setPixelSize(13);
  dialog.SetTextFont(held);
  QTimer::singleShot(0, [&] {
    Choose("36", 3, zandrix::kWindowTextColor, false);
    Press("OkButton");
  });
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_EQ(dialog.TextFont().family(), QStringLiteral("No Such Face"));
  // 36 points at 96 pixels per inch are 36 * 96 / 72 = 48 pixels, with no rounding.
  EXPECT_EQ(dialog.TextFont().pixelSize(), 48);
  EXPECT_TRUE(dialog.TextFont().bold() && dialog.TextFont().italic());
  EXPECT_EQ(dialog.TextColor(), zandrix::kWindowTextColor);
}

TEST_F(FontDialogTest, CustomColourComesFromTheColourDialogAndCancellingKeepsThePreviousOne) {
  dialog.SetTextColor(0x00FF00);
  dialog.show();
  auto* colorBox = Child<QComboBox>(&dialog, "ColorBox");
  // The entry that opens the colour dialog is the last one in the list.
  const int custom = colorBox->count() - 1;
  // The combo box reports a user's pick as activated() after moving its current index.
  auto pickCustom = [&](const QColor& answer) {
    // The colour dialog is modal and blocks inside activated(), so its answer is queued before the
    // signal is emitted.
    QTimer::singleShot(0, [answer] {
      auto* picker = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(picker, nullptr);
      // An invalid QColor stands for the user cancelling the colour dialog.
      if (answer.isValid()) {
        picker->setCurrentColor(answer);
        picker->accept();
      } else {
        picker->reject();
      }
    });
    // setCurrentIndex() does not emit activated(), so the test imitates a user's pick by doing
    // both, in the combo box's own order.
    colorBox->setCurrentIndex(custom);
    emit colorBox->activated(custom);
  };
  pickCustom(QColor());
  // After a cancel the choice must return to green instead of resting on the custom entry.
  EXPECT_EQ(dialog.SelectedColor(), 0x00FF00);
  pickCustom(QColor(1, 2, 3));
  // Red is the lowest byte: 1 + 2 * 256 + 3 * 65536 = 197121, which is 0x030201.
  EXPECT_EQ(dialog.SelectedColor(), 0x030201);
  EXPECT_EQ(colorBox->itemText(colorBox->count() - 1), QStringLiteral("Custom..."));
  Press("ApplyButton");
  EXPECT_EQ(dialog.TextColor(), 0x030201);
  dialog.hide();
}

// The value holds red in the low byte, then green, then blue, the reverse of the usual RRGGBB
// notation: pure blue is 255 * 65536 = 16711680. Both directions are checked.
TEST(ColorValueTest, ExplicitColoursRoundTripAsRedPlusGreenAndBlueShifted) {
  struct Case {
    QColor color;
    std::int32_t value;
  } cases[] = {
      {QColor(255, 0, 0), 255},    {QColor(0, 255, 0), 65280},        {QColor(0, 0, 255), 16711680},
      {QColor(1, 2, 3), 0x030201}, {QColor(255, 255, 255), 0xFFFFFF}, {QColor(0, 0, 0), 0},
  };
  const QPalette palette;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(zandrix::ValueFromColor(c.color), c.value);
    EXPECT_EQ(zandrix::ColorFromValue(c.value, palette), c.color);
  }
}

// Values carrying the system flag are looked up in the palette given. The four roles get different
// colours, so a lookup of the wrong role cannot pass, and values without a known role fall back to
// window text.
TEST(ColorValueTest, SystemColoursFollowThePalette) {
  QPalette palette;
  palette.setColor(QPalette::WindowText, QColor(10, 20, 30));
  palette.setColor(QPalette::Button, QColor(40, 50, 60));
  palette.setColor(QPalette::Highlight, QColor(70, 80, 90));
  palette.setColor(QPalette::ButtonText, QColor(1, 1, 1));
  EXPECT_EQ(zandrix::kWindowTextColor, -2147483640);
  struct Case {
    std::int32_t value;
    QColor color;
  } cases[] = {
      {zandrix::kWindowTextColor, QColor(10, 20, 30)},
      {zandrix::kSystemColorFlag + 15, QColor(40, 50, 60)},
      {zandrix::kSystemColorFlag + 13, QColor(70, 80, 90)},
      {zandrix::kSystemColorFlag + 18, QColor(1, 1, 1)},
      {zandrix::kSystemColorFlag + 200, QColor(10, 20, 30)},  // unknown: window text
      {-1, QColor(10, 20, 30)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(zandrix::ColorFromValue(c.value, palette), c.color);
  }
}

// Only an alpha of exactly 0 counts as transparent, so OpaquePixels() also counts half-transparent
// pixels.
bool Transparent(const QImage& image, int x, int y) {
  return qAlpha(image.pixel(x, y)) == 0;
}

int OpaquePixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += !Transparent(image, x, y);
  return count;
}

// Bounds the picture from both sides: at least 16 pixels must remain visible and at least 41 must
// be transparent. The bottom left corner is taken as background in all seven pictures.
TEST(ArtworkTest, SmallPicturesHaveNormalAndGreyedImagesWithTheBackgroundTransparent) {
  struct Case {
    const char* name;
    QIcon icon;
  } cases[] = {
      {"Exit", zandrix::ToolbarIcon(zandrix::ToolbarPicture::Exit)},
      {"Hints", zandrix::ToolbarIcon(zandrix::ToolbarPicture::Hints)},
      {"Font", zandrix::ToolbarIcon(zandrix::ToolbarPicture::Font)},
      {"Help", zandrix::ToolbarIcon(zandrix::ToolbarPicture::Help)},
      {"Ok", zandrix::ButtonIcon(zandrix::ButtonPicture::Ok)},
      {"Clear", zandrix::ButtonIcon(zandrix::ButtonPicture::Clear)},
      {"Close", zandrix::ButtonIcon(zandrix::ButtonPicture::Close)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.icon.isNull());
    const QImage normal = c.icon.pixmap(QSize(16, 16), QIcon::Normal).toImage();
    const QImage greyed = c.icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage();
    // The loops below read all 16 by 16 pixels, so a smaller pixmap has to end the test here.
    ASSERT_EQ(normal.size(), QSize(16, 16));
    ASSERT_EQ(greyed.size(), QSize(16, 16));
    EXPECT_TRUE(Transparent(normal, 0, 15));
    EXPECT_TRUE(Transparent(greyed, 0, 15));
    // The olive background goes everywhere, the picture stays.
    EXPECT_GT(OpaquePixels(normal), 15);
    EXPECT_LT(OpaquePixels(normal), 16 * 16 - 40);
    EXPECT_NE(normal, greyed);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        if (!Transparent(normal, x, y)) {
          // pixel() puts alpha in the top byte; the mask removes it, so an opaque olive 0xFF808000
          // compares as 0x808000. Without the mask the check could never fail on an opaque pixel.
          ASSERT_NE(normal.pixel(x, y) & 0xFFFFFF, 0x808000u);
        }
      }
    }
  }
}

// The loops show that the one-pixel frame is transparent. The count of 26 * 15 = 390 then proves
// every pixel inside it opaque, since the frame contributes none.
TEST(ArtworkTest, FlagsAreTwentyEightBySeventeenWithTheFrameTransparent) {
  for (auto picture : {zandrix::ToolbarPicture::FlagUK, zandrix::ToolbarPicture::FlagNL}) {
    SCOPED_TRACE(static_cast<int>(picture));
    const QIcon icon = zandrix::ToolbarIcon(picture);
    ASSERT_EQ(icon.availableSizes(), QList<QSize>{QSize(28, 17)});
    const QImage image = icon.pixmap(QSize(28, 17)).toImage();
    for (int x = 0; x < 28; ++x) {
      EXPECT_TRUE(Transparent(image, x, 0));
      EXPECT_TRUE(Transparent(image, x, 16));
    }
    for (int y = 0; y < 17; ++y) {
      EXPECT_TRUE(Transparent(image, 0, y));
      EXPECT_TRUE(Transparent(image, 27, y));
    }
    EXPECT_EQ(OpaquePixels(image), 26 * 15);
  }
}

TEST(ArtworkTest, ApplicationIconHasASixteenColourPictureAndWindowManagerSizes) {
  const QImage picture = zandrix::ApplicationPixmap().toImage();
  ASSERT_EQ(picture.size(), QSize(32, 32));
  // Transparent pixels are left out, so the limit of 16 applies to visible colours. The set
  // compares whole QRgb values, alpha included.
  QSet<QRgb> colours;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if (!Transparent(picture, x, y))
        colours.insert(picture.pixel(x, y));
  EXPECT_LE(colours.size(), 16);
  EXPECT_TRUE(Transparent(picture, 0, 0));
  EXPECT_FALSE(Transparent(picture, 16, 8));  // the wheel itself
  EXPECT_TRUE(Transparent(picture, 16, 16));  // and its hole

  // The icon may offer further sizes; only these four are required.
  const QList<QSize> sizes = zandrix::ApplicationIcon().availableSizes();
  for (int size : {16, 32, 48, 64}) {
    SCOPED_TRACE(size);
    EXPECT_TRUE(sizes.contains(QSize(size, size)));
  }
}

}  // namespace
