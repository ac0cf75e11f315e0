// The window's settings as a value against real files, without a window: what a save writes,
// in the table's order, and what a load gives for keys that are there, missing or unreadable;
// and the accessor on bytes in memory, which must read and save exactly as the file does.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "IniFile.h"
#include "SettingsKeys.h"
#include "WindowSettings.h"

namespace {

class WindowSettingsTest : public ::testing::Test {
 protected:
  // A failure in SetUp keeps the test body from running, so no test works on an invalid directory.
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  std::string Path() const { return dir_.filePath(QStringLiteral("Zandrix.ini")).toStdString(); }

  // Truncation lets the tests that loop over cases start each one from exactly the given bytes.
  // The size is passed explicitly because some contents hold zero bytes.
  void Write(const std::string& content) const {
    QFile file(QString::fromStdString(Path()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content.data(), static_cast<qint64>(content.size()));
  }

  std::string Contents() const {
    QFile file(QString::fromStdString(Path()));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
  }

  // A value with the feature switches and the graph turned on, so that a save has a reason to
  // write the optional keys. Tests that need another state change a copy.
  static zandrix::WindowSettings Sample() {
    zandrix::WindowSettings value;
    value.left = -40;
    value.top = 70;
    value.width = 500;
    value.height = 600;
    value.fontName = "DejaVu Serif";
    value.fontPoints = 12;
    // Saved in decimal: 255 * 256 + 128 = 65408.
    value.fontColor = 0x00FF80;
    value.bold = true;
    value.language = 1;
    value.toolbar = false;
    value.hints = false;
    value.precision = 25;
    value.decimalSeparator = 1;
    value.exact = true;
    value.forms = true;
    value.working = true;
    // The two flags come first, then left, top, width and height.
    value.graph = {true, true, 10, 20, 400, 300};
    return value;
  }

  QTemporaryDir dir_;
};

TEST_F(WindowSettingsTest, ASaveWritesEveryKeyInTheTablesOrderAndALoadGivesTheValueBack) {
  const zandrix::SettingsAccessor file(Path());
  zandrix::WriteWindowSettings(file, Sample());
  // Compares the whole text, so the order of keys, the blank line between sections and the final
  // line break are all fixed by this test.
  EXPECT_EQ(Contents(),
            "[Position]\nLeft=-40\nTop=70\nWidth=500\nHeight=600\n\n"
            "[Font]\nName=DejaVu Serif\nSize=12\nColor=65408\nBold=1\nItalic=0\n\n"
            "[Options]\nLanguage=1\nToolbar=0\nHints=0\nPrecision=25\nDecimalSep=1\nExact=1\n"
            "Forms=1\nWorking=1\n\n"
            "[Graph]\nVisible=1\nLeft=10\nTop=20\nWidth=400\nHeight=300\n");
  // Every key of the table, and no other, is in the file.
  for (const zandrix::SettingsKey& key : zandrix::kSettingsKeys)
    EXPECT_NE(file.ReadString(key.section, key.name, "<missing>"), "<missing>") << key.name;

  // The fallback is a default-built value, not Sample, so a key that failed to load could not pass
  // by keeping the sample's own value.
  const zandrix::WindowSettings loaded = zandrix::ReadWindowSettings(file, {});
  const zandrix::WindowSettings sample = Sample();
  EXPECT_EQ(loaded.left, sample.left);
  EXPECT_EQ(loaded.top, sample.top);
  EXPECT_EQ(loaded.width, sample.width);
  EXPECT_EQ(loaded.height, sample.height);
  EXPECT_EQ(loaded.fontName, sample.fontName);
  EXPECT_EQ(loaded.fontPoints, sample.fontPoints);
  EXPECT_EQ(loaded.fontColor, sample.fontColor);
  EXPECT_EQ(loaded.bold, sample.bold);
  EXPECT_EQ(loaded.italic, sample.italic);
  EXPECT_EQ(loaded.language, sample.language);
  EXPECT_EQ(loaded.toolbar, sample.toolbar);
  EXPECT_EQ(loaded.hints, sample.hints);
  EXPECT_EQ(loaded.precision, sample.precision);
  EXPECT_EQ(loaded.decimalSeparator, sample.decimalSeparator);
  EXPECT_EQ(loaded.exact, sample.exact);
  EXPECT_EQ(loaded.forms, sample.forms);
  EXPECT_EQ(loaded.working, sample.working);
  EXPECT_TRUE(loaded.graph.stored);
  EXPECT_EQ(loaded.graph.left, 10);
  EXPECT_EQ(loaded.graph.height, 300);
}

// A file just below the size bound: the first keys fit, the save then outgrows the bound and
// fails. What it had changed until then must not reach the file, on disk or in memory.
TEST_F(WindowSettingsTest, ASaveThatFailsPartWayLeavesTheFileAsItWas) {
  std::string content = "[Position]\nLeft=1\n;";
  // The text so far is 19 bytes; padding brings it to kMaxFileSize - 4 and the line break to
  // kMaxFileSize - 3. Changing Left from 1 to -40 adds two bytes and still fits, but the new Top
  // line does not. The failure therefore comes after a change has already been made.
  content.append(zandrix::ini::kMaxFileSize - 4 - content.size(), ';').append("\n");
  Write(content);
  const zandrix::SettingsAccessor onDisk(Path());
  EXPECT_THROW(zandrix::WriteWindowSettings(onDisk, Sample()), zandrix::SettingsWriteError);
  // Compared with EXPECT_TRUE so that a failure prints 40 characters instead of the whole padded
  // text.
  EXPECT_TRUE(Contents() == content) << Contents().substr(0, 40);

  // The accessor saves into this string itself, so it needs a copy of its own, and the string must
  // stay alive as long as the accessor is used.
  std::string bytes = content;
  const auto inMemory = zandrix::SettingsAccessor::InMemory(bytes, Path());
  EXPECT_THROW(zandrix::WriteWindowSettings(inMemory, Sample()), zandrix::SettingsWriteError);
  EXPECT_TRUE(bytes == content) << bytes.substr(0, 40);
}

TEST_F(WindowSettingsTest, KeysThatAreMissingOrDoNotReadKeepTheCurrentValue) {
  Write(
      "[Position]\nLeft=12\nWidth=wide\n[Options]\nLanguage=257\nToolbar=yes\nHints=0\n"
      "[Graph]\nLeft=5\nWidth=400\n");
  // Cleared so that Top, which the file lacks, can show that no place is made up, while Left must
  // come from the file.
  zandrix::WindowSettings current = Sample();
  current.left = current.top = std::nullopt;
  const zandrix::WindowSettings loaded =
      zandrix::ReadWindowSettings(zandrix::SettingsAccessor(Path()), current);
  EXPECT_EQ(loaded.left, 12);
  EXPECT_EQ(loaded.top, std::nullopt);  // a place only where the file gives one
  // "wide" is no number, so the sample's width stays.
  EXPECT_EQ(loaded.width, 500);
  EXPECT_EQ(loaded.language, 1);  // the lowest 8 bits
  EXPECT_FALSE(loaded.toolbar);   // kept: "yes" is no number
  EXPECT_FALSE(loaded.hints);
  EXPECT_EQ(loaded.fontName, "DejaVu Serif");
  EXPECT_TRUE(loaded.graph.stored);
  // Unlike the other settings, the graph does not keep current values once the file has some of
  // its keys: Sample has Visible true, Left 10 and Width 400, yet none of them survives.
  EXPECT_FALSE(loaded.graph.visible);
  EXPECT_EQ(loaded.graph.left, std::nullopt);  // a corner or a size needs both its keys
  EXPECT_EQ(loaded.graph.width, std::nullopt);
}

TEST_F(WindowSettingsTest, FeatureKeysAreWrittenOnlyOnceTheFeatureWasUsedOrTheFileHasThem) {
  struct Case {
    const char* name;
    // The file's content before the save; a key already in it must be written even when its
    // feature is off.
    std::string before;
    bool exact;
    bool forms;
    bool graphStored;
    bool exactWritten;
    bool formsWritten;
    bool graphWritten;
  };
  // Rows differ in whether the feature is on and whether its key is already there. Either is
  // enough: Exact off with Exact=1 in the file still leaves an Exact key, while off with an empty
  // file leaves none.
  const Case cases[] = {
      {"never used", "", false, false, false, false, false, false},
      {"exact on", "", true, false, false, true, false, false},
      {"exact off, in the file", "[Options]\nExact=1\n", false, false, false, true, false, false},
      {"forms on", "", true, true, false, true, true, false},
      {"forms off, in the file", "[Options]\nExact=1\nForms=1\n", true, false, false, true, true,
       false},
      {"graph used", "", false, false, true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write(c.before);
    zandrix::WindowSettings value = Sample();
    value.exact = c.exact;
    value.forms = c.forms;
    // The graph's position and size stay filled in from Sample, so this flag alone decides whether
    // the section is written.
    value.graph.stored = c.graphStored;
    zandrix::WriteWindowSettings(zandrix::SettingsAccessor(Path()), value);
    const std::string saved = Contents();
    EXPECT_EQ(saved.find("Exact=") != std::string::npos, c.exactWritten) << saved;
    EXPECT_EQ(saved.find("Forms=") != std::string::npos, c.formsWritten) << saved;
    // Looks for the section header, since Left, Top, Width and Height also occur under [Position].
    EXPECT_EQ(saved.find("[Graph]") != std::string::npos, c.graphWritten) << saved;
  }
}

TEST_F(WindowSettingsTest, AnAccessorInMemoryReadsAndSavesExactlyAsTheFileDoes) {
  // UTF-16 text, low byte first, behind its byte order mark. The digit is written as \x31 because
  // a plain 1 after \0 would be read as part of the octal escape. The embedded zeros are also why
  // the string is later built with an explicit length, less the closing zero.
  static constexpr char kUtf16[] =
      "\xFF\xFE[\0O\0p\0t\0i\0o\0n\0s\0]\0\n\0E\0x\0a\0c\0t\0=\0\x31\0";
  // 19 bytes of settings followed by 1048576 semicolons, 1048595 bytes in all.
  const std::string tooLarge = "[Position]\nWidth=1\n" + std::string(std::size_t{1} << 20, ';');
  // Covers an empty file, unreadable values, a UTF-8 mark with CRLF line ends and a section
  // repeated in another case, lone CR line ends, UTF-16, a very long value and an oversized file.
  const std::string files[] = {
      "",
      "[Position]\nLeft=12\nWidth=wide\n[Options]\nLanguage=257\nToolbar=yes\n",
      "\xEF\xBB\xBF; kept\r\n[font]\r\n NAME = Caf\xC3\xA9 \r\n[Font]\r\nSize=9",
      "[Graph]\rLeft=5\r[Position]\rTop=$10\r\r[Other]\rx=1\r",
      std::string(kUtf16, sizeof kUtf16 - 1),
      "[Font]\nName=" + std::string(1500, 'n') + "\n",
      tooLarge,
  };
  for (const std::string& content : files) {
    SCOPED_TRACE(content.substr(0, 60));
    Write(content);
    const zandrix::SettingsAccessor onDisk(Path());
    // A copy, because saving changes it and content is still needed for the comparisons below.
    std::string bytes = content;
    const auto inMemory = zandrix::SettingsAccessor::InMemory(bytes, Path());
    for (const zandrix::SettingsKey& key : zandrix::kSettingsKeys)
      EXPECT_EQ(inMemory.ReadString(key.section, key.name, "<missing>"),
                onDisk.ReadString(key.section, key.name, "<missing>"))
          << key.name;

    // One loaded value goes into both saves, so any difference between the results must come from
    // the accessors.
    const zandrix::WindowSettings loaded = zandrix::ReadWindowSettings(inMemory, Sample());
    EXPECT_EQ(loaded.fontName, zandrix::ReadWindowSettings(onDisk, Sample()).fontName);
    if (content.size() > zandrix::ini::kMaxFileSize) {
      // No settings file: refused alike, and left alone.
      EXPECT_THROW(zandrix::WriteWindowSettings(inMemory, loaded), zandrix::SettingsWriteError);
      EXPECT_THROW(zandrix::WriteWindowSettings(onDisk, loaded), zandrix::SettingsWriteError);
      EXPECT_EQ(bytes, content);
    } else {
      zandrix::WriteWindowSettings(inMemory, loaded);
      zandrix::WriteWindowSettings(onDisk, loaded);
      // Guards against both saves doing nothing, which the comparison below would accept.
      EXPECT_NE(bytes, content);
    }
    // Holds for both branches: after a refused save it shows, with the check on bytes above, that
    // the file was left alone too.
    EXPECT_EQ(bytes, Contents());
  }
}

}  // namespace
