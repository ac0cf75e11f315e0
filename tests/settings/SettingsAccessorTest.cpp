/*
 * Tests how setting text becomes integers and flags, what text the accessor writes back, and what
 * it throws when a write fails. The first test hands strings straight to ParseSettingsInteger. The
 * others go through a SettingsAccessor on a path in a temporary directory, either reading bytes
 * that Write put there or comparing Contents with the exact text a series of writes must leave.
 * SetUp only chooses the path, so no file exists until a test or the accessor makes one.
 */
#include "SettingsAccessor.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <climits>
#include <optional>
#include <string>

namespace {

using zandrix::ParseSettingsInteger;
using zandrix::SettingsAccessor;
using zandrix::SettingsWriteError;

TEST(SettingsIntegerRule, AcceptsAndRejectsAsTheFileFormatSays) {
  struct Case {
    const char* text;
    // An empty optional means the text is rejected, which keeps a refused string apart from a
    // valid 0.
    std::optional<std::int32_t> expected;
  };
  // Hexadecimal digits give a 32-bit pattern: $80000008 is 2147483656, and less 4294967296 that is
  // -2147483640. Decimals must fit the signed range instead, so 2147483648 is rejected while
  // 0x80000000 gives INT_MIN. $100000000 needs a 33rd bit and is rejected too.
  const Case cases[] = {
      {"400", 400},
      {"+400", 400},
      {"   400", 400},
      {"-7", -7},
      {"0", 0},
      {"-0", 0},
      {"0x1F", 31},
      {"0X1F", 31},
      {"$1f", 31},
      {"  $1F", 31},
      {"$FFFFFFFF", -1},
      {"$80000008", -2147483640},
      {"0x80000000", INT_MIN},
      {"$000000000000FFFFFFFF", -1},  // leading zeros are free
      {"0x200", 512},
      {"2147483647", 2147483647},
      {"-2147483648", INT_MIN},
      {"0002147483647", 2147483647},
      // rejected
      {"0x", std::nullopt},
      {"$", std::nullopt},
      {"-0x10", std::nullopt},
      {"-$10", std::nullopt},
      {"+$10", std::nullopt},
      {"$-10", std::nullopt},
      {"  0x1F", std::nullopt},  // "0x" counts only at the very start
      {"400 ", std::nullopt},
      {"4 00", std::nullopt},
      {"\t400", std::nullopt},
      {"1.5", std::nullopt},
      {"1e3", std::nullopt},
      {"1,000", std::nullopt},
      {"yes", std::nullopt},
      {"400px", std::nullopt},
      {"$1G", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"$100000000", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"  ", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    // The quotes make blanks and the empty string visible in a failure message.
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_EQ(ParseSettingsInteger(c.text), c.expected);
  }
}

// GoogleTest builds a new fixture for each test, so no test sees a file left by another.
class SettingsAccessorTest : public ::testing::Test {
 protected:
  void SetUp() override { path_ = dir_.filePath("Zandrix.ini").toStdString(); }

  void Write(const std::string& content) const {
    QFile file(QString::fromStdString(path_));
    // WriteOnly alone truncates in Qt, so a second Write replaces the first. A failed ASSERT here
    // leaves only this helper; the calling test runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content.data(), static_cast<qint64>(content.size()));
  }

  std::string Contents() const {
    QFile file(QString::fromStdString(path_));
    // The marker keeps an absent file apart from an empty one.
    if (!file.open(QIODevice::ReadOnly))
      return "<missing>";
    return file.readAll().toStdString();
  }

  QTemporaryDir dir_;
  std::string path_;
};

TEST_F(SettingsAccessorTest, ReadIntegerFallsBackToTheDefault) {
  // Width is 2 * 256 = 512, and the blank before -400 does no harm. Height has trailing letters
  // and Top has no value, so both give the caller's default.
  Write("[Position]\nWidth=0x200\nHeight=400px\nTop=\nLeft= -400\n");
  const SettingsAccessor settings(path_);
  EXPECT_EQ(settings.ReadInteger("Position", "Width", 308), 512);
  EXPECT_EQ(settings.ReadInteger("Position", "Height", 380), 380);
  EXPECT_EQ(settings.ReadInteger("Position", "Top", 17), 17);
  EXPECT_EQ(settings.ReadInteger("Position", "Left", 0), -400);
  EXPECT_EQ(settings.ReadInteger("Position", "Missing", 9), 9);
  EXPECT_EQ(SettingsAccessor(path_ + ".none").ReadInteger("Position", "Width", 308), 308);
}

// Each text is read with both defaults: a readable integer gives the same answer twice, while
// unreadable text gives back whichever default was passed.
TEST_F(SettingsAccessorTest, ReadBoolIsTrueForEveryNonzeroInteger) {
  struct Case {
    const char* text;
    bool whenDefaultTrue;
    bool whenDefaultFalse;
  };
  const Case cases[] = {
      {"1", true, true},     {"2", true, true},    {"-1", true, true},    {"$10", true, true},
      {"0", false, false},   {"$0", false, false}, {"0x0", false, false}, {"yes", true, false},
      {"true", true, false}, {"", true, false},    {"4 00", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    Write(std::string("[Options]\nToolbar=") + c.text + "\n");
    const SettingsAccessor settings(path_);
    EXPECT_EQ(settings.ReadBool("Options", "Toolbar", true), c.whenDefaultTrue);
    EXPECT_EQ(settings.ReadBool("Options", "Toolbar", false), c.whenDefaultFalse);
  }
}

TEST_F(SettingsAccessorTest, WritesIntegersInPlainDecimalAndFlagsAsOneOrZero) {
  const SettingsAccessor settings(path_);
  settings.WriteInteger("S", "Min", INT_MIN);
  settings.WriteInteger("S", "Max", INT_MAX);
  settings.WriteInteger("S", "Zero", 0);
  settings.WriteInteger("S", "Color", -2147483640);
  settings.WriteBool("S", "On", true);
  settings.WriteBool("S", "Off", false);
  settings.WriteString("S", "Name", "Arial");
  // Keys appear in the order of the calls under a single section header.
  EXPECT_EQ(Contents(),
            "[S]\nMin=-2147483648\nMax=2147483647\nZero=0\nColor=-2147483640\nOn=1\nOff=0\n"
            "Name=Arial\n");
  // Each default from here on differs from the stored value, so a read that fell back to it would
  // fail.
  EXPECT_EQ(settings.ReadInteger("S", "Min", 0), INT_MIN);
  EXPECT_EQ(settings.ReadInteger("S", "Color", 0), -2147483640);
  EXPECT_TRUE(settings.ReadBool("S", "On", false));
  EXPECT_FALSE(settings.ReadBool("S", "Off", true));
}

TEST_F(SettingsAccessorTest, FailedWriteRaisesWithTheFilePath) {
  // A folder that does not exist: no permission trick, so it fails for the superuser too.
  const std::string path = dir_.filePath("missing/Zandrix.ini").toStdString();
  // Construction stands outside the try block: the missing folder must matter only once something
  // is written.
  const SettingsAccessor settings(path);
  try {
    settings.WriteInteger("Position", "Left", 1);
    FAIL() << "no error raised";
  } catch (const SettingsWriteError& error) {
    EXPECT_EQ(std::string(error.what()), "Unable to write to " + path);
  }
  EXPECT_THROW(settings.WriteString("Font", "Name", "Arial"), SettingsWriteError);
  EXPECT_THROW(settings.WriteBool("Options", "Hints", true), SettingsWriteError);
  // The error is of the general runtime kind, so a caller can tell it from other failures.
  EXPECT_THROW(settings.WriteBool("Options", "Hints", true), std::runtime_error);
}

}  // namespace
