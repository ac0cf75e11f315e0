// The window's settings as a value against real files, without a window: what a save writes,
// in the table's order, and what a load gives for keys that are there, missing or unreadable.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "SettingsKeys.h"
#include "WindowSettings.h"

namespace {

class WindowSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  std::string Path() const { return dir_.filePath(QStringLiteral("Zandrix.ini")).toStdString(); }

  void Write(const std::string& content) const {
    QFile file(QString::fromStdString(Path()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content.data(), static_cast<qint64>(content.size()));
  }

  std::string Contents() const {
    QFile file(QString::fromStdString(Path()));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
  }

  static zandrix::WindowSettings Sample() {
    zandrix::WindowSettings value;
    value.left = -40;
    value.top = 70;
    value.width = 500;
    value.height = 600;
    value.fontName = "DejaVu Serif";
    value.fontPoints = 12;
    value.fontColor = 0x00FF80;
    value.bold = true;
    value.language = 1;
    value.toolbar = false;
    value.hints = false;
    value.precision = 25;
    value.decimalSeparator = 1;
    value.exact = true;
    value.forms = true;
    value.graph = {true, true, 10, 20, 400, 300};
    return value;
  }

  QTemporaryDir dir_;
};

TEST_F(WindowSettingsTest, ASaveWritesEveryKeyInTheTablesOrderAndALoadGivesTheValueBack) {
  const zandrix::SettingsAccessor file(Path());
  zandrix::WriteWindowSettings(file, Sample());
  EXPECT_EQ(Contents(),
            "[Position]\nLeft=-40\nTop=70\nWidth=500\nHeight=600\n\n"
            "[Font]\nName=DejaVu Serif\nSize=12\nColor=65408\nBold=1\nItalic=0\n\n"
            "[Options]\nLanguage=1\nToolbar=0\nHints=0\nPrecision=25\nDecimalSep=1\nExact=1\n"
            "Forms=1\n\n"
            "[Graph]\nVisible=1\nLeft=10\nTop=20\nWidth=400\nHeight=300\n");
  // Every key of the table, and no other, is in the file.
  for (const zandrix::SettingsKey& key : zandrix::kSettingsKeys)
    EXPECT_NE(file.ReadString(key.section, key.name, "<missing>"), "<missing>") << key.name;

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
  EXPECT_TRUE(loaded.graph.stored);
  EXPECT_EQ(loaded.graph.left, 10);
  EXPECT_EQ(loaded.graph.height, 300);
}

TEST_F(WindowSettingsTest, KeysThatAreMissingOrDoNotReadKeepTheCurrentValue) {
  Write(
      "[Position]\nLeft=12\nWidth=wide\n[Options]\nLanguage=257\nToolbar=yes\nHints=0\n"
      "[Graph]\nLeft=5\nWidth=400\n");
  zandrix::WindowSettings current = Sample();
  current.left = current.top = std::nullopt;
  const zandrix::WindowSettings loaded =
      zandrix::ReadWindowSettings(zandrix::SettingsAccessor(Path()), current);
  EXPECT_EQ(loaded.left, 12);
  EXPECT_EQ(loaded.top, std::nullopt);  // a place only where the file gives one
  EXPECT_EQ(loaded.width, 500);
  EXPECT_EQ(loaded.language, 1);  // the lowest 8 bits
  EXPECT_FALSE(loaded.toolbar);   // kept: "yes" is no number
  EXPECT_FALSE(loaded.hints);
  EXPECT_EQ(loaded.fontName, "DejaVu Serif");
  EXPECT_TRUE(loaded.graph.stored);
  EXPECT_FALSE(loaded.graph.visible);
  EXPECT_EQ(loaded.graph.left, std::nullopt);  // a corner or a size needs both its keys
  EXPECT_EQ(loaded.graph.width, std::nullopt);
}

TEST_F(WindowSettingsTest, FeatureKeysAreWrittenOnlyOnceTheFeatureWasUsedOrTheFileHasThem) {
  struct Case {
    const char* name;
    std::string before;
    bool exact;
    bool forms;
    bool graphStored;
    bool exactWritten;
    bool formsWritten;
    bool graphWritten;
  };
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
    value.graph.stored = c.graphStored;
    zandrix::WriteWindowSettings(zandrix::SettingsAccessor(Path()), value);
    const std::string saved = Contents();
    EXPECT_EQ(saved.find("Exact=") != std::string::npos, c.exactWritten) << saved;
    EXPECT_EQ(saved.find("Forms=") != std::string::npos, c.formsWritten) << saved;
    EXPECT_EQ(saved.find("[Graph]") != std::string::npos, c.graphWritten) << saved;
  }
}

}  // namespace
