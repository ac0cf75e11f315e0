// The window's settings passes against real files: what a load applies through the controls,
// what a save writes, and that the lines of others survive.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>
#include <string>

#include "ColorValue.h"
#include "FontDialog.h"
#include "MainWindow.h"
#include "MainWindowControls.h"
#include "MessageTexts.h"
#include "RadioGroup.h"
#include "SettingsLocation.h"
#include "SpinEdit.h"
#include "UserFeedback.h"

using zandrix::testing::Controls;

namespace {

// The tests drive a real main window against an ini file in a temporary folder, going through its
// load and save passes and reading the result back from the controls or from the file's bytes.
// Most tests write a file or set controls, call LoadSettings or SaveSettings, then compare. To
// show that a value travelled through the file, they replace the window with a new one before
// loading. Failed saves are answered by a recorder registered as the process-wide feedback
// observer, which must be registered before the save and removed once it goes out of scope. Exact
// byte comparisons of font sizes depend on a screen of 96 pixels per inch.
std::string Num(int value) {
  return std::to_string(value);
}

// googletest builds a new fixture object for each test, so every test starts with its own empty
// folder, no settings file and a window on which the fixture has not called LoadSettings. Tests
// that need another path switch with UseFile, and WriteIni and IniContents then follow, because
// they all go through file_.
class MainWindowSettingsTest : public ::testing::Test {
 protected:
  // The path must be set before the window is made, because Location() reads file_ at the moment
  // of the call.
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    file_ = PathOf("Zandrix.ini");
    window_ = NewWindow();
  }

  // Recorders are locals of the test body and are gone by now, also when an ASSERT left the test
  // early. The observer is therefore cleared before the window is destroyed, so nothing can call
  // through a dangling pointer.
  void TearDown() override {
    UserFeedback::SetObserver(nullptr);
    window_.reset();
  }

  std::string PathOf(const char* name) const { return dir_.filePath(name).toStdString(); }

  // Built from the current members on each call. A window made earlier was given the location of
  // its own time, which is why UseFile changes both members first and makes the window afterwards.
  zandrix::SettingsLocation Location() const { return {file_, makeFolderOnSave_}; }
  std::unique_ptr<MainWindow> NewWindow() const { return std::make_unique<MainWindow>(Location()); }

  // A new window that keeps its settings in `path`.
  void UseFile(const std::string& path, bool makeFolderOnSave = false) {
    file_ = path;
    makeFolderOnSave_ = makeFolderOnSave;
    window_ = NewWindow();
  }

  // Replaces the whole file and writes the bytes untranslated, as the file is not opened in text
  // mode, so "\r\n" in a test reaches the disk as it is. A failing ASSERT here leaves just this
  // helper; the calling test goes on, with the failure recorded.
  void WriteIni(const std::string& content) const {
    QFile file(QString::fromStdString(file_));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content.data(), static_cast<qint64>(content.size()));
  }

  // The marker for an absent file differs from the empty string an empty file gives, so a test can
  // tell "nothing was created" from "nothing was written".
  std::string IniContents() const {
    QFile file(QString::fromStdString(file_));
    if (!file.open(QIODevice::ReadOnly))
      return "<missing>";
    return file.readAll().toStdString();
  }

  // The Position section a save writes for the window as it stands.
  std::string PositionLines() const {
    // The rectangle is read at the time of the call, so a test must call this while the window
    // still stands as it did at the save.
    const QRect outer = window_->frameGeometry();
    return "[Position]\nLeft=" + Num(outer.left()) + "\nTop=" + Num(outer.top()) +
           "\nWidth=" + Num(outer.width()) + "\nHeight=" + Num(outer.height()) + "\n";
  }

  // Sizes are stored in whole points and shown in pixels, so the expected numbers hold at one
  // density only: 10 points are 10 * 96 / 72 = 13.3, thus 13 pixels, at 96 per inch, but 20 pixels
  // at 144.
  static bool At96PixelsPerInch() {
    return QGuiApplication::primaryScreen()->logicalDotsPerInch() == 96;
  }

  // Declared before window_, so it is destroyed after it: the folder outlives a window that keeps
  // its settings there.
  QTemporaryDir dir_;
  std::string file_;
  bool makeFolderOnSave_ = false;
  std::unique_ptr<MainWindow> window_;
};

// The section as a save writes it for an untouched window, in the order in which missing keys are
// added. Exact, Forms and Working are absent because they are stored only once they have been on.
const char kDesignedOptions[] =
    "[Options]\nLanguage=0\nToolbar=1\nHints=1\nPrecision=4\nDecimalSep=0\n";

// With no file the load must change nothing, and the save must then create all three sections in a
// fixed order. Color=-2147483640 is the 32-bit pattern 0x80000008 read as a signed number, the
// value that stands for the window text colour.
TEST_F(MainWindowSettingsTest, FirstRunKeepsTheDesignAndTheFirstSaveWritesAllKeysInOrder) {
  ASSERT_TRUE(At96PixelsPerInch())
      << "font sizes are checked at 96 pixels per inch (offscreen platform)";
  const QRect designed = window_->frameGeometry();
  window_->LoadSettings();
  EXPECT_EQ(window_->frameGeometry(), designed);
  EXPECT_EQ(window_->frameGeometry().size(), QSize(308, 380));
  EXPECT_EQ(Controls(*window_).FontDialog->TextFont().family(), "Arial");
  EXPECT_EQ(Controls(*window_).FontDialog->TextFont().pixelSize(), 13);
  EXPECT_EQ(window_->StoredLanguage(), 0);
  EXPECT_EQ(Controls(*window_).TxtPrecision->Value(), 4);
  EXPECT_EQ(Controls(*window_).GrpDecimal->currentIndex(), 0);
  EXPECT_TRUE(Controls(*window_).BtnHints->isChecked());
  EXPECT_EQ(IniContents(), "<missing>");  // reading creates nothing

  ASSERT_TRUE(window_->SaveSettings());
  EXPECT_EQ(IniContents(), PositionLines() +
                               "\n[Font]\nName=Arial\nSize=10\nColor=-2147483640\nBold=0\n"
                               "Italic=0\n\n" +
                               kDesignedOptions);
}

TEST_F(MainWindowSettingsTest, OnlyAPlaceTheFileGivesIsSetSoTheWindowManagerChoosesTheFirst) {
  // A window placed by the program counts as placed by the user (Qt::WA_Moved, the X11
  // "user specified" position), and window managers leave it there.
  struct Case {
    // The cases separate a value that is missing or unreadable from one that is merely zero or
    // negative: "Top=0" and "Left=-400" count as given places, while "ten" and an empty value do
    // not. One readable coordinate is enough to place the window.
    const char* name;
    std::string ini;
    bool placed;
  };
  const Case cases[] = {
      {"no file", "<none>", false},
      {"size only", "[Position]\nWidth=400\nHeight=420\n", false},
      {"a place that does not read", "[Position]\nLeft=ten\nTop=\n", false},
      {"left only", "[Position]\nLeft=10\n", true},
      {"top only", "[Position]\nTop=0\n", true},
      {"both", "[Position]\nLeft=-400\nTop=30\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The file of the previous case would otherwise still be there for the case that needs none.
    QFile::remove(QString::fromStdString(file_));
    if (c.ini != "<none>")
      WriteIni(c.ini);
    // A separate window per case, since Qt::WA_Moved set by an earlier case would stay set and
    // make later ones pass or fail for the wrong reason.
    MainWindow window(Location());
    window.LoadSettings();
    EXPECT_EQ(window.testAttribute(Qt::WA_Moved), c.placed);
  }
}

// Every stored key gets a value that differs from the design, so a key that is not written or not
// read shows up as the designed value after the restart.
TEST_F(MainWindowSettingsTest, EveryKeyRoundTripsThroughTheFile) {
  ASSERT_TRUE(At96PixelsPerInch())
      << "font sizes are checked at 96 pixels per inch (offscreen platform)";
  window_->move(-40, 70);
  window_->resize(500, 600);
  QFont font = Controls(*window_).FontDialog->TextFont();
  font.setFamily("DejaVu Serif");
  // 16 pixels are exactly 12 points at 96 pixels per inch (16 * 72 / 96) and 12 points are 16
  // pixels again, so this size survives the trip without rounding.
  font.setPixelSize(16);
  font.setBold(true);
  font.setItalic(true);
  font.setUnderline(true);
  font.setStrikeOut(true);
  Controls(*window_).FontDialog->SetTextFont(font);
  // Red is the lowest byte of the number, so this is red 128, green 255, blue 0. The three parts
  // differ, so swapped channels would not go unnoticed.
  Controls(*window_).FontDialog->SetTextColor(0x00FF80);
  window_->ApplyLanguage(1);
  Controls(*window_).ToolBar->hide();
  // The button is checked in the design, so one click turns the hints off.
  Controls(*window_).BtnHints->click();
  Controls(*window_).TxtPrecision->SetValue(7);
  Controls(*window_).GrpDecimal->setCurrentIndex(1);
  ASSERT_TRUE(window_->SaveSettings());

  // From here on nothing but the file can carry the values over: the window that was changed is
  // gone.
  window_ = NewWindow();
  window_->LoadSettings();
  EXPECT_EQ(window_->frameGeometry(), QRect(-40, 70, 500, 600));
  const QFont loaded = Controls(*window_).FontDialog->TextFont();
  EXPECT_EQ(loaded.family(), "DejaVu Serif");
  EXPECT_EQ(loaded.pixelSize(), 16);
  EXPECT_TRUE(loaded.bold());
  EXPECT_TRUE(loaded.italic());
  EXPECT_FALSE(loaded.underline());  // not stored, and dropped by every load
  EXPECT_FALSE(loaded.strikeOut());
  EXPECT_EQ(Controls(*window_).FontDialog->TextColor(), 0x00FF80);
  EXPECT_EQ(Controls(*window_).TxtOutput->font(), loaded);  // ApplyFont ran
  EXPECT_EQ(window_->StoredLanguage(), 1);
  // The window was never shown, so isVisible() would be false either way; isHidden() tells whether
  // the toolbar itself was hidden explicitly.
  EXPECT_TRUE(Controls(*window_).ToolBar->isHidden());
  EXPECT_FALSE(window_->ShowsToolTips());
  EXPECT_FALSE(Controls(*window_).BtnHints->isChecked());
  EXPECT_EQ(Controls(*window_).TxtPrecision->Value(), 7);
  EXPECT_EQ(Controls(*window_).GrpDecimal->currentIndex(), 1);
}

// A key the file lacks leaves its control alone. On saving, existing keys stay where they are,
// missing ones go to the end of their own section in the usual order, and a missing section goes
// to the end of the file. That is why Precision comes first here and Position last.
TEST_F(MainWindowSettingsTest, AFileWithSomeKeysChangesOnlyThoseAndTheSaveAddsTheRest) {
  ASSERT_TRUE(At96PixelsPerInch())
      << "font sizes are checked at 96 pixels per inch (offscreen platform)";
  WriteIni("[Options]\nPrecision=9\n\n[Font]\nBold=1\n");
  const QRect designed = window_->frameGeometry();
  window_->LoadSettings();
  EXPECT_EQ(Controls(*window_).TxtPrecision->Value(), 9);
  EXPECT_TRUE(Controls(*window_).FontDialog->TextFont().bold());
  EXPECT_EQ(window_->frameGeometry(), designed);
  EXPECT_EQ(Controls(*window_).FontDialog->TextFont().family(), "Arial");
  EXPECT_TRUE(window_->ShowsToolTips());

  ASSERT_TRUE(window_->SaveSettings());
  EXPECT_EQ(IniContents(),
            "[Options]\nPrecision=9\nLanguage=0\nToolbar=1\nHints=1\nDecimalSep=0\n\n"
            "[Font]\nBold=1\nName=Arial\nSize=10\nColor=-2147483640\nItalic=0\n\n" +
                PositionLines());
}

// Section and key names match without regard to case, so [position] and LEFT are reused rather
// than added again. Only the value is replaced: "  LEFT = " stays and the blanks after the old
// value go. New keys follow the section's last key line, before "# keep", and take the file's
// "\r\n" line ends. The unfinished last line is completed before [Options] is appended, and the
// key named Options in [Font] is not mistaken for that section.
TEST_F(MainWindowSettingsTest, ForeignSectionsKeysAndCommentsSurviveASaveByteForByte) {
  ASSERT_TRUE(At96PixelsPerInch())
      << "font sizes are checked at 96 pixels per inch (offscreen platform)";
  const std::string before =
      "; Zandrix settings, edited by hand\r\n"
      "[Recent]\r\n"
      "File1 = /home/u/equations.txt\r\n"
      "\r\n"
      "[position]\r\n"
      "  LEFT = 0x1   \r\n"  // written back as 1: the key's spelling and spacing stay
      "Monitor=2\r\n"
      "# keep\r\n"
      "\r\n"
      "[Font]\r\n"
      "Name=Arial\r\n"
      "Charset=0\r\n"
      "Options=not the section\r\n"
      "[Empty]\r\n"
      "tail without a line break";
  WriteIni(before);
  window_->LoadSettings();
  ASSERT_TRUE(window_->SaveSettings());
  const QRect outer = window_->frameGeometry();
  EXPECT_EQ(IniContents(),
            "; Zandrix settings, edited by hand\r\n"
            "[Recent]\r\n"
            "File1 = /home/u/equations.txt\r\n"
            "\r\n"
            "[position]\r\n"
            "  LEFT = " +
                Num(outer.left()) +
                "\r\n"
                "Monitor=2\r\n"
                "Top=" +
                Num(outer.top()) + "\r\nWidth=" + Num(outer.width()) +
                "\r\nHeight=" + Num(outer.height()) +
                "\r\n"
                "# keep\r\n"
                "\r\n"
                "[Font]\r\n"
                "Name=Arial\r\n"
                "Charset=0\r\n"
                "Options=not the section\r\n"
                "Size=10\r\nColor=-2147483640\r\nBold=0\r\nItalic=0\r\n"
                "[Empty]\r\n"
                "tail without a line break\r\n"
                "\r\n"
                "[Options]\r\nLanguage=0\r\nToolbar=1\r\nHints=1\r\nPrecision=4\r\n"
                "DecimalSep=0\r\n");
}

// One value of the file, loaded into a fresh window whose state `prepare` may set first.
struct LoadCase {
  const char* name;
  std::string ini;
  // Runs before the load and usually puts the control in the state opposite to the expected one,
  // so that a value that was never applied cannot pass as the right result.
  std::function<void(MainWindow&)> prepare;
  std::function<void(MainWindow&)> check;
};

// Numbers may be decimal, or hexadecimal after "$" or "0x". Text that is not a number as a whole,
// such as "400px", leaves the control as it was. The rest is fitted to the control: Language keeps
// its low byte (257 is 0x101, giving 1, and -1 gives 255), Precision is held to 2 through 18, and
// a switch is on for any value but zero.
TEST_F(MainWindowSettingsTest, ValuesAreAppliedThroughTheControlsWithTheirLimits) {
  // For cases that can start from the designed state.
  const auto none = [](MainWindow&) {};
  // The first 31 characters are the 26 letters and "01234", so the name is cut in the middle of
  // the digits.
  const std::string longName = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd";  // 40 characters
  const LoadCase cases[] = {
      {"Language 257 is Dutch", "[Options]\nLanguage=257", none,
       [](MainWindow& w) { EXPECT_EQ(w.StoredLanguage(), 1); }},
      {"Language 256 is English", "[Options]\nLanguage=256",
       [](MainWindow& w) { w.ApplyLanguage(1); },
       [](MainWindow& w) { EXPECT_EQ(w.StoredLanguage(), 0); }},
      {"Language 2 is kept", "[Options]\nLanguage=2", none,
       [](MainWindow& w) { EXPECT_EQ(w.StoredLanguage(), 2); }},
      {"Language -1 keeps the low byte", "[Options]\nLanguage=-1", none,
       [](MainWindow& w) { EXPECT_EQ(w.StoredLanguage(), 255); }},
      {"Precision 1 gives 2", "[Options]\nPrecision=1", none,
       [](MainWindow& w) { EXPECT_EQ(Controls(w).TxtPrecision->Value(), 2); }},
      {"Precision 40 gives 18", "[Options]\nPrecision=40", none,
       [](MainWindow& w) { EXPECT_EQ(Controls(w).TxtPrecision->Value(), 18); }},
      {"Precision abc leaves 4", "[Options]\nPrecision=abc", none,
       [](MainWindow& w) { EXPECT_EQ(Controls(w).TxtPrecision->Value(), 4); }},
      {"DecimalSep 5 gives the last item", "[Options]\nDecimalSep=5", none,
       [](MainWindow& w) { EXPECT_EQ(Controls(w).GrpDecimal->currentIndex(), 1); }},
      {"Toolbar 2 shows it", "[Options]\nToolbar=2",
       [](MainWindow& w) { Controls(w).ToolBar->hide(); },
       [](MainWindow& w) { EXPECT_FALSE(Controls(w).ToolBar->isHidden()); }},
      {"Toolbar -1 shows it", "[Options]\nToolbar=-1",
       [](MainWindow& w) { Controls(w).ToolBar->hide(); },
       [](MainWindow& w) { EXPECT_FALSE(Controls(w).ToolBar->isHidden()); }},
      {"Toolbar 0 hides it", "[Options]\nToolbar=0", none,
       [](MainWindow& w) { EXPECT_TRUE(Controls(w).ToolBar->isHidden()); }},
      {"Toolbar $0 hides it", "[Options]\nToolbar=$0", none,
       [](MainWindow& w) { EXPECT_TRUE(Controls(w).ToolBar->isHidden()); }},
      {"Toolbar 0x0 hides it", "[Options]\nToolbar=0x0", none,
       [](MainWindow& w) { EXPECT_TRUE(Controls(w).ToolBar->isHidden()); }},
      {"Toolbar yes leaves it shown", "[Options]\nToolbar=yes", none,
       [](MainWindow& w) { EXPECT_FALSE(Controls(w).ToolBar->isHidden()); }},
      {"Toolbar yes leaves it hidden", "[Options]\nToolbar=yes",
       [](MainWindow& w) { Controls(w).ToolBar->hide(); },
       [](MainWindow& w) { EXPECT_TRUE(Controls(w).ToolBar->isHidden()); }},
      {"Hints 0 turns hints off and leaves the button up", "[Options]\nHints=0", none,
       [](MainWindow& w) {
         EXPECT_FALSE(w.ShowsToolTips());
         EXPECT_FALSE(Controls(w).BtnHints->isChecked());
       }},
      {"Exact 1 turns the exact mode on", "[Options]\nExact=1", none,
       [](MainWindow& w) { EXPECT_TRUE(Controls(w).MnuOptExact->isChecked()); }},
      {"Exact yes leaves it off", "[Options]\nExact=yes", none,
       [](MainWindow& w) { EXPECT_FALSE(Controls(w).MnuOptExact->isChecked()); }},
      {"Forms 1 with Exact 1 turns the forms on", "[Options]\nExact=1\nForms=1", none,
       [](MainWindow& w) { EXPECT_TRUE(Controls(w).MnuOptForms->isChecked()); }},
      {"Working 1 with Exact 1 turns the working on", "[Options]\nExact=1\nWorking=1", none,
       [](MainWindow& w) {
         // The working depends on the exact mode but not on the forms, so the forms must stay off
         // here.
         EXPECT_TRUE(Controls(w).MnuOptWorking->isChecked());
         EXPECT_FALSE(Controls(w).MnuOptForms->isChecked());
       }},
      {"Working 1 without Exact leaves both off", "[Options]\nWorking=1", none,
       [](MainWindow& w) {
         // A stored Working flag does not turn the exact mode on by itself; without Exact=1 it has
         // no effect.
         EXPECT_FALSE(Controls(w).MnuOptWorking->isChecked());
         EXPECT_FALSE(Controls(w).MnuOptExact->isChecked());
       }},
      {"Forms 1 without Exact leaves both off", "[Options]\nForms=1", none,
       [](MainWindow& w) {
         EXPECT_FALSE(Controls(w).MnuOptForms->isChecked());
         EXPECT_FALSE(Controls(w).MnuOptExact->isChecked());
       }},
      {"Width 0x200 gives 512", "[Position]\nWidth=0x200", none,
       [](MainWindow& w) { EXPECT_EQ(w.frameGeometry().width(), 512); }},
      {"Width $200 gives 512", "[Position]\nWidth=$200", none,
       [](MainWindow& w) { EXPECT_EQ(w.frameGeometry().width(), 512); }},
      {"Width 100 gives the minimum 305", "[Position]\nWidth=100", none,
       [](MainWindow& w) { EXPECT_EQ(w.frameGeometry().width(), 305); }},
      {"Height 100 gives the minimum 380", "[Position]\nHeight=100", none,
       [](MainWindow& w) { EXPECT_EQ(w.frameGeometry().height(), 380); }},
      {"a size beyond the desktop gives the desktop's",
       "[Position]\nWidth=2147483647\nHeight=0x7FFFFFFF", none,
       [](MainWindow& w) {
         // Both numbers are 2147483647, the largest signed 32-bit value, once in decimal and once
         // in hexadecimal. The limit is the size of the whole virtual desktop, which may span
         // several screens.
         EXPECT_EQ(w.frameGeometry().size(), QGuiApplication::primaryScreen()->virtualSize());
       }},
      {"Width 400px leaves the width", "[Position]\nWidth=400px", none,
       [](MainWindow& w) { EXPECT_EQ(w.frameGeometry().width(), 308); }},
      {"Left -400 is kept off the screen", "[Position]\nLeft=-400\nTop=-50", none,
       [](MainWindow& w) { EXPECT_EQ(w.frameGeometry().topLeft(), QPoint(-400, -50)); }},
      {"Color $80000008 is the window text", "[Font]\nColor=$80000008",
       [](MainWindow& w) { Controls(w).FontDialog->SetTextColor(255); },
       [](MainWindow& w) {
         // As a signed 32-bit number $80000008 is -2147483640, so this case and the next are two
         // spellings of one value. The colour is first set to 255, since the window text is also
         // what an untouched window has.
         EXPECT_EQ(Controls(w).FontDialog->TextColor(), zandrix::kWindowTextColor);
       }},
      {"Color -2147483640 is the window text", "[Font]\nColor=-2147483640",
       [](MainWindow& w) { Controls(w).FontDialog->SetTextColor(255); },
       [](MainWindow& w) {
         EXPECT_EQ(Controls(w).FontDialog->TextColor(), zandrix::kWindowTextColor);
       }},
      {"Color 255 is pure red", "[Font]\nColor=255", none,
       [](MainWindow& w) {
         // 255 is 0x0000FF with red in the lowest byte. The palette is checked as well, because
         // the stored colour has to reach the edit fields and not just the font dialog.
         EXPECT_EQ(Controls(w).FontDialog->TextColor(), 255);
         EXPECT_EQ(Controls(w).TxtA2->palette().color(QPalette::Text), QColor(255, 0, 0));
       }},
      {"a 40-character face name keeps its first 31", "[Font]\nName=" + longName, none,
       [&](MainWindow& w) {
         // longName is captured by reference, which works because it lives as long as the table of
         // cases.
         EXPECT_EQ(Controls(w).FontDialog->TextFont().family().toStdString(),
                   longName.substr(0, 31));
       }},
      {"an empty face name leaves it", "[Font]\nName=", none,
       [](MainWindow& w) { EXPECT_EQ(Controls(w).FontDialog->TextFont().family(), "Arial"); }},
      {"Bold 1 with Italic 0 drops underline and strike-out", "[Font]\nBold=1\nItalic=0",
       [](MainWindow& w) {
         // All three styles are set beforehand: italic must be cleared by the key in the file,
         // underline and strike-out by the load itself, as no key stands for them.
         QFont font = Controls(w).FontDialog->TextFont();
         font.setItalic(true);
         font.setUnderline(true);
         font.setStrikeOut(true);
         Controls(w).FontDialog->SetTextFont(font);
       },
       [](MainWindow& w) {
         const QFont font = Controls(w).FontDialog->TextFont();
         EXPECT_TRUE(font.bold());
         EXPECT_FALSE(font.italic());
         EXPECT_FALSE(font.underline());
         EXPECT_FALSE(font.strikeOut());
       }},
      {"a size of no pixels leaves the size", "[Font]\nSize=0", none,
       [](MainWindow& w) { EXPECT_EQ(Controls(w).FontDialog->TextFont().pixelSize(), 13); }},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own window, so what one case applied cannot leak into the next. The
    // preparation has to come before the load, whose effect on that state is what the case checks.
    window_ = NewWindow();
    c.prepare(*window_);
    WriteIni(c.ini);
    window_->LoadSettings();
    c.check(*window_);
  }
}

// The group starts at item 0. "1" and "5" both end at item 1 and signal once, "0" and "junk" leave
// it where it is, and "-7" clears the selection to -1 without a signal.
TEST_F(MainWindowSettingsTest, DecimalSepRunsTheClickHandlerOnlyForANewItem) {
  struct Case {
    const char* value;
    int index;
    int clicks;
  };
  const Case cases[] = {{"1", 1, 1}, {"0", 0, 0}, {"-7", -1, 0}, {"5", 1, 1}, {"junk", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    window_ = NewWindow();
    int clicks = 0;
    // Starts as true and is only ever lowered, so cases in which the handler does not run pass
    // this check.
    bool waitCursorShown = true;
    // Connected after the window is built, so just the changes made by the load are counted.
    QObject::connect(Controls(*window_).GrpDecimal, &RadioGroup::currentIndexChanged, [&] {
      ++clicks;
      const QCursor* cursor = QGuiApplication::overrideCursor();
      waitCursorShown = waitCursorShown && cursor && cursor->shape() == Qt::WaitCursor;
    });
    WriteIni(std::string("[Options]\nDecimalSep=") + c.value + "\n");
    window_->LoadSettings();
    EXPECT_EQ(Controls(*window_).GrpDecimal->currentIndex(), c.index);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_TRUE(waitCursorShown);  // the handler ran inside the pass
    // With no item selected the separator is the point, the same as for item 0.
    EXPECT_EQ(window_->Style().decimalSeparator, c.index == 1 ? ',' : '.');
    // The load must undo its wait cursor, or the whole application would keep showing it.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
}

// A language number without a known language goes back out unchanged. DecimalSep is saved from the
// group's index, and the load turned -7 into "no item", so the file gets -1 and not -7.
TEST_F(MainWindowSettingsTest, ValuesTheLoadKeepsAreWrittenBackAsTheyAre) {
  WriteIni("[Options]\nLanguage=2\nDecimalSep=-7\n");
  window_->LoadSettings();
  ASSERT_TRUE(window_->SaveSettings());
  const std::string saved = IniContents();
  EXPECT_NE(saved.find("Language=2\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("DecimalSep=-1\n"), std::string::npos) << saved;
}

// Storing whole points can shift a size once. 14 pixels are 10.5 points, stored as 11, which come
// back as 14.67, thus 15 pixels. 6 pixels are 4.5 points, stored as 5, and return as 7. 13 pixels
// are 9.75 points, stored as 10, and return as 13. Halves round up.
TEST_F(MainWindowSettingsTest, FontSizesPassThroughWholePoints) {
  ASSERT_TRUE(At96PixelsPerInch())
      << "font sizes are checked at 96 pixels per inch (offscreen platform)";
  struct Case {
    int pixels;
    const char* storedSize;
    int pixelsAfterRestart;
  };
  const Case cases[] = {{14, "Size=11\n", 15}, {13, "Size=10\n", 13}, {6, "Size=5\n", 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pixels);
    // Not loaded, so the font starts from the design and not from the file the previous case left.
    window_ = NewWindow();
    QFont font = Controls(*window_).FontDialog->TextFont();
    font.setPixelSize(c.pixels);
    Controls(*window_).FontDialog->SetTextFont(font);
    ASSERT_TRUE(window_->SaveSettings());
    EXPECT_NE(IniContents().find(c.storedSize), std::string::npos) << IniContents();

    window_ = NewWindow();
    window_->LoadSettings();
    EXPECT_EQ(Controls(*window_).FontDialog->TextFont().pixelSize(), c.pixelsAfterRestart);
    EXPECT_EQ(Controls(*window_).TxtEquation2->font().pixelSize(), c.pixelsAfterRestart);
  }
}

// The save takes the text as it stands in the field, so 25 and 1 are stored although the control's
// limits are 2 and 18; the limits apply at the next load. Text that is no number, empty or a lone
// "-", is stored as 2.
TEST_F(MainWindowSettingsTest, PrecisionIsSavedAsTypedWithoutClamping) {
  struct Case {
    const char* text;
    const char* stored;
  };
  const Case cases[] = {{"25", "Precision=25\n"},
                        {"", "Precision=2\n"},
                        {"-", "Precision=2\n"},
                        {"1", "Precision=1\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    // The text is put straight into the inner line edit, as if typed and not yet confirmed;
    // SetValue would go through the control instead.
    auto* field = Controls(*window_).TxtPrecision->findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    field->setText(c.text);
    ASSERT_TRUE(window_->SaveSettings());
    EXPECT_NE(IniContents().find(c.stored), std::string::npos) << IniContents();
  }
}

// A maximised window stores the rectangle it fills at that moment, a minimised one the rectangle
// it had before it was minimised.
TEST_F(MainWindowSettingsTest, MaximisedAndMinimisedWindowsStoreTheRightRectangle) {
  window_->show();
  window_->setGeometry(30, 40, 400, 420);
  // Window state and geometry changes may arrive as events, so they are processed before anything
  // is measured.
  QCoreApplication::processEvents();
  const QRect normal = window_->frameGeometry();

  window_->showMaximized();
  QCoreApplication::processEvents();
  const QRect maximised = window_->frameGeometry();
  ASSERT_TRUE(window_->isMaximized());
  // If both sizes were equal, the Width check below could not tell which rectangle was saved.
  ASSERT_NE(maximised.size(), normal.size());
  ASSERT_TRUE(window_->SaveSettings());
  EXPECT_NE(IniContents().find("Width=" + Num(maximised.width()) + "\n"), std::string::npos);

  // Back to normal first, so that the window is minimised from the normal rectangle and not from
  // the maximised one.
  window_->showNormal();
  QCoreApplication::processEvents();
  window_->showMinimized();
  QCoreApplication::processEvents();
  ASSERT_TRUE(window_->isMinimized());
  ASSERT_TRUE(window_->SaveSettings());
  EXPECT_NE(IniContents().find("[Position]\nLeft=" + Num(normal.left()) +
                               "\nTop=" + Num(normal.top()) + "\nWidth=" + Num(normal.width()) +
                               "\nHeight=" + Num(normal.height()) + "\n"),
            std::string::npos)
      << IniContents();
}

// Stands in for the message box: it answers the question at once with a fixed reply, true for OK
// and false for Cancel, and keeps the last caption and text along with the number of questions
// asked.
class QuestionRecorder : public UserFeedback::Observer {
 public:
  explicit QuestionRecorder(bool answer) : answer_(answer) {}
  bool Question(const QString& caption, const QString& text) override {
    ++count;
    this->caption = caption;
    this->text = text;
    // Sampled while the question is being asked, because a check after the save could not show
    // whether the user would have faced a wait cursor over the message box.
    cursorRestored = QGuiApplication::overrideCursor() == nullptr;
    return answer_;
  }
  int count = 0;
  QString caption;
  QString text;
  bool cursorRestored = false;

 private:
  bool answer_;
};

// SaveSettings returns the user's answer when the write fails, so OK lets the window close without
// saving and Cancel keeps it open.
TEST_F(MainWindowSettingsTest, AFailedSaveAsksAndOkClosesWhileCancelStays) {
  const std::string regular = PathOf("regular-file");
  {
    // Creates an empty file and closes it at the end of the block. A path that continues below a
    // regular file cannot be opened by any user.
    QFile file(QString::fromStdString(regular));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  struct Case {
    const char* name;
    std::string path;
    bool answer;
  };
  // Paths no one can write, the superuser included.
  const Case cases[] = {
      {"missing folder, OK", PathOf("missing/Zandrix.ini"), true},
      {"missing folder, Cancel", PathOf("missing/Zandrix.ini"), false},
      {"through a regular file, Cancel", regular + "/Zandrix.ini", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QuestionRecorder recorder(c.answer);
    UserFeedback::SetObserver(&recorder);
    // The folder flag is left at false, so the save must not create the missing folder and the
    // write fails as intended.
    UseFile(c.path);
    EXPECT_EQ(window_->SaveSettings(), c.answer);
    EXPECT_EQ(recorder.count, 1);
    EXPECT_EQ(recorder.caption, "Error");
    EXPECT_EQ(recorder.text.toStdString(), "Unable to write to " + c.path);
    EXPECT_TRUE(recorder.cursorRestored);
    UserFeedback::SetObserver(nullptr);
  }
}

// Something at the lock file's name that no copy of the program made or could release: the
// save says which lock file and what stands there, and asks as for any failed save, without
// first waiting for it to go; the settings file stays as it was.
TEST_F(MainWindowSettingsTest, ALockThatIsNoFileIsNamedAndTheSaveAsks) {
  struct Case {
    const char* name;
    std::function<bool(const std::string&)> make;
    const char* what;
  };
  const Case cases[] = {
      {"a folder", [](const std::string& p) { return mkdir(p.c_str(), 0755) == 0; }, "a folder"},
      {"a pipe", [](const std::string& p) { return mkfifo(p.c_str(), 0644) == 0; },
       "not a regular file"},
      {"a dangling link", [](const std::string& p) { return symlink("nowhere", p.c_str()) == 0; },
       "a symbolic link"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written again for each case, so the check that the file is unchanged starts from known
    // content.
    WriteIni("[Options]\nPrecision=9\n");
    const std::string lock = file_ + ".lock";
    ASSERT_TRUE(c.make(lock));
    QuestionRecorder recorder(true);
    UserFeedback::SetObserver(&recorder);
    // True because the recorder answers OK, not because anything was saved; the contents are
    // compared below to show that.
    EXPECT_TRUE(window_->SaveSettings());
    UserFeedback::SetObserver(nullptr);
    EXPECT_EQ(recorder.count, 1);
    EXPECT_EQ(recorder.text.toStdString(),
              "Unable to write to " + file_ + ": its lock file " + lock + " is " + c.what);
    EXPECT_EQ(IniContents(), "[Options]\nPrecision=9\n");
    // The name must be free again for the next case. A folder needs rmdir, the others unlink.
    // isDir() follows links, and for a dangling one it is false, so the link itself is removed.
    // The casts to void give both branches the same type.
    QFileInfo(QString::fromStdString(lock)).isDir() ? (void)rmdir(lock.c_str())
                                                    : (void)unlink(lock.c_str());
  }
}

// The size alone decides: the load does not pick up Precision=9, although it stands at the very
// start, and the control stays at 4. The save refuses as well, since replacing the file would
// destroy content that was never read.
TEST_F(MainWindowSettingsTest, AFileTooLargeToBeSettingsIsIgnoredAndNeverReplaced) {
  // Sparse: a terabyte of nothing after one valid key.
  WriteIni("[Options]\nPrecision=9\n");
  {
    QFile file(QString::fromStdString(file_));
    // 2^40 bytes. The shift is done on a qint64 because it would overflow an int.
    ASSERT_TRUE(file.resize(qint64{1} << 40));
  }
  window_->LoadSettings();
  EXPECT_EQ(Controls(*window_).TxtPrecision->Value(), 4);

  QuestionRecorder recorder(true);
  UserFeedback::SetObserver(&recorder);
  EXPECT_TRUE(window_->SaveSettings());
  EXPECT_EQ(recorder.count, 1);
  EXPECT_EQ(recorder.text.toStdString(), "Unable to write to " + file_);
  EXPECT_EQ(QFileInfo(QString::fromStdString(file_)).size(), qint64{1} << 40);
}

// The byte C9 followed by "t" is not valid UTF-8, so the name is taken as Latin-1, where C9 is the
// letter whose UTF-8 form is C3 89. The save must keep the single byte and not turn it into the
// UTF-8 pair.
TEST_F(MainWindowSettingsTest, ALatin1FaceNameReadsAsLatin1AndKeepsItsBytes) {
  const std::string file = "[Font]\nName=DejaVu Sans \xC9tal\nSize=10\n";
  WriteIni(file);
  window_->LoadSettings();
  EXPECT_EQ(Controls(*window_).FontDialog->TextFont().family(),
            QString::fromUtf8("DejaVu Sans \xC3\x89tal"));
  ASSERT_TRUE(window_->SaveSettings());
  EXPECT_NE(IniContents().find("Name=DejaVu Sans \xC9tal\n"), std::string::npos) << IniContents();
}

// Closing the window runs the save, and Cancel stops the close. The refusal is not remembered: a
// second attempt saves and asks again, hence two questions for two attempts.
TEST_F(MainWindowSettingsTest, CloseRequestFollowsTheAnswerAndAsksAgainNextTime) {
  UseFile(PathOf("missing/Zandrix.ini"));
  window_->show();

  QuestionRecorder cancel(false);
  UserFeedback::SetObserver(&cancel);
  EXPECT_FALSE(window_->close());
  EXPECT_TRUE(window_->isVisible());
  EXPECT_FALSE(window_->close());
  EXPECT_EQ(cancel.count, 2);

  QuestionRecorder ok(true);
  UserFeedback::SetObserver(&ok);
  EXPECT_TRUE(window_->close());
  EXPECT_FALSE(window_->isVisible());
  EXPECT_EQ(ok.count, 1);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Both missing levels, config and Zandrix, are created because the location's folder flag is set.
// The settings folder is open to its owner alone; Qt reports that as the Owner flags plus the User
// flags, which describe the current user.
TEST_F(MainWindowSettingsTest, ASaveInTheUsersConfigurationFolderMakesTheFolderFirst) {
  const std::string path = PathOf("config/Zandrix/Zandrix.ini");
  UseFile(path, true);
  window_->ApplyLanguage(1);
  ASSERT_TRUE(window_->SaveSettings());
  EXPECT_NE(IniContents().find("[Options]\nLanguage=1\n"), std::string::npos) << IniContents();
  EXPECT_EQ(QFile::permissions(dir_.filePath("config/Zandrix")),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                QFile::WriteUser | QFile::ExeUser);
}

// A regular file stands where a parent folder would be needed, so the folder cannot be created.
// The message names the settings file, as for any other failed write, and the question is asked
// once, not once per failed step.
TEST_F(MainWindowSettingsTest, AFolderThatCannotBeMadeShowsTheWriteFailure) {
  const std::string regular = PathOf("regular-file");
  {
    QFile file(QString::fromStdString(regular));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  const std::string path = regular + "/Zandrix/Zandrix.ini";
  UseFile(path, true);
  QuestionRecorder recorder(false);
  UserFeedback::SetObserver(&recorder);
  EXPECT_FALSE(window_->SaveSettings());
  EXPECT_EQ(recorder.count, 1);
  EXPECT_EQ(recorder.text.toStdString(), "Unable to write to " + path);
}

// The exact-roots flag: missing means off, and a file that never had it does not get it; once
// the mode has been on, the flag is stored both ways.
TEST_F(MainWindowSettingsTest, ExactFlagRoundTripsAndStaysOutOfFilesThatNeverHadIt) {
  window_->LoadSettings();
  EXPECT_FALSE(Controls(*window_).MnuOptExact->isChecked());
  ASSERT_TRUE(window_->SaveSettings());
  // Off and absent from the file, so the key is left out rather than written as Exact=0.
  EXPECT_EQ(IniContents().find("Exact"), std::string::npos);

  Controls(*window_).MnuOptExact->trigger();
  ASSERT_TRUE(window_->SaveSettings());
  EXPECT_NE(IniContents().find("DecimalSep=0\nExact=1\n"), std::string::npos) << IniContents();
  window_ = NewWindow();
  window_->LoadSettings();
  EXPECT_TRUE(Controls(*window_).MnuOptExact->isChecked());

  // The file now holds Exact=1, so switching off has to write a 0; leaving the line alone would
  // bring the mode back at the next start.
  Controls(*window_).MnuOptExact->trigger();
  ASSERT_TRUE(window_->SaveSettings());
  EXPECT_NE(IniContents().find("Exact=0\n"), std::string::npos) << IniContents();
  window_ = NewWindow();
  window_->LoadSettings();
  EXPECT_FALSE(Controls(*window_).MnuOptExact->isChecked());
}

// The exact-forms flag likewise: a file saved by someone who never turned the forms on stays as
// it was; once they have been on, the flag is stored both ways, turned off with the exact mode.
TEST_F(MainWindowSettingsTest, FormsFlagRoundTripsAndStaysOutOfFilesThatNeverHadIt) {
  window_->LoadSettings();
  // The exact mode alone must not bring the Forms key into the file.
  Controls(*window_).MnuOptExact->trigger();
  ASSERT_TRUE(window_->SaveSettings());
  EXPECT_EQ(IniContents().find("Forms"), std::string::npos) << IniContents();

  Controls(*window_).MnuOptForms->trigger();
  ASSERT_TRUE(window_->SaveSettings());
  EXPECT_NE(IniContents().find("DecimalSep=0\nExact=1\nForms=1\n"), std::string::npos)
      << IniContents();
  window_ = NewWindow();
  window_->LoadSettings();
  EXPECT_TRUE(Controls(*window_).MnuOptForms->isChecked());

  Controls(*window_).MnuOptExact->trigger();  // the exact mode off takes the forms with it
  ASSERT_TRUE(window_->SaveSettings());
  EXPECT_NE(IniContents().find("Exact=0\nForms=0\n"), std::string::npos) << IniContents();
  window_ = NewWindow();
  window_->LoadSettings();
  EXPECT_FALSE(Controls(*window_).MnuOptForms->isChecked());
  EXPECT_FALSE(Controls(*window_).MnuOptExact->isChecked());
}

// The working's flag as the forms': stored once it has been on, turned off with the exact mode.
TEST_F(MainWindowSettingsTest, WorkingFlagRoundTripsAndStaysOutOfFilesThatNeverHadIt) {
  window_->LoadSettings();
  // Exact was not turned on first: choosing the forms in the menu turns the exact mode on with
  // them, as Exact=1 in the later check shows. A Forms=1 read from a file without Exact has no
  // such effect.
  Controls(*window_).MnuOptForms->trigger();
  ASSERT_TRUE(window_->SaveSettings());
  EXPECT_EQ(IniContents().find("Working"), std::string::npos) << IniContents();

  Controls(*window_).MnuOptWorking->trigger();
  ASSERT_TRUE(window_->SaveSettings());
  EXPECT_NE(IniContents().find("Exact=1\nForms=1\nWorking=1\n"), std::string::npos)
      << IniContents();
  window_ = NewWindow();
  window_->LoadSettings();
  EXPECT_TRUE(Controls(*window_).MnuOptWorking->isChecked());

  // Turning the exact mode off clears the two options that depend on it, and all three are stored
  // as 0 because each has been on.
  Controls(*window_).MnuOptExact->trigger();
  ASSERT_TRUE(window_->SaveSettings());
  EXPECT_NE(IniContents().find("Exact=0\nForms=0\nWorking=0\n"), std::string::npos)
      << IniContents();
}

}  // namespace
