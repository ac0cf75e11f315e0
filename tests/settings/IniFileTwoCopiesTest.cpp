// Two copies of the program closing at the same moment in one folder: each stores all fourteen
// keys, one read-change-replace a key. Whatever the interleaving, every key must end up with
// the value of one of the two, and neither copy may report a failure.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <string>

#include <span>
#include "IniFile.h"

#include "TaggedValue.h"

namespace {

using zandrix::SettingsKey;
using zandrix::testing::ValueOf;

// Enough rounds to catch a lost key many times over without a lock, and few enough to finish in
// a few seconds.
constexpr int kRounds = 60;

TEST(IniFileTwoCopiesTest, EveryKeyHoldsTheValueOfOneCopy) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("Zandrix.ini"));
  int lostOrMixed = 0;
  for (int round = 0; round < kRounds && !HasFailure(); ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Half the rounds start without a file, so the copies also race to create it.
    QFile::remove(path);
    if (round % 2 == 1) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("; kept\n[Font]\nName=Arial\n");
    }
    QProcess first;
    QProcess second;
    first.start(QStringLiteral(ZANDRIX_SETTINGS_WRITER), {path, QStringLiteral("first")});
    second.start(QStringLiteral(ZANDRIX_SETTINGS_WRITER), {path, QStringLiteral("second")});
    ASSERT_TRUE(first.waitForFinished(20000));
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();

    for (const SettingsKey& key :
         std::span(zandrix::kSettingsKeys).first(zandrix::kAlwaysStoredKeyCount)) {
      const std::string value =
          zandrix::ini::ReadValue(path.toStdString(), key.section, key.name, "<missing>");
      if (value != ValueOf("first", key) && value != ValueOf("second", key)) {
        ++lostOrMixed;
        ADD_FAILURE() << key.section << "/" << key.name << " = " << value;
      }
    }
    if (round % 2 == 1) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly));
      EXPECT_TRUE(file.readAll().startsWith("; kept\n[Font]\n"));
    }
  }
  EXPECT_EQ(lostOrMixed, 0);
}

}  // namespace
