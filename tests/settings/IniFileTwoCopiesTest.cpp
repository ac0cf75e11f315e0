// Two copies of the program closing at the same moment in one folder, each saving its window's
// settings. Whatever the interleaving, the file must end up with the complete settings of one
// of the two, never some keys of each, and neither copy may report a failure.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <string>

#include "SettingsAccessor.h"
#include "TaggedSettings.h"
#include "WindowSettings.h"

namespace {

using zandrix::testing::SettingsOf;

// Enough rounds to catch mixed keys many times over when a save is not one step, and few
// enough to finish in a few seconds.
constexpr int kRounds = 60;

std::string Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
}

TEST(IniFileTwoCopiesTest, TheFileHoldsTheCompleteSettingsOfOneCopy) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("Zandrix.ini"));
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

    const zandrix::WindowSettings saved =
        zandrix::ReadWindowSettings(zandrix::SettingsAccessor(path.toStdString()), {});
    EXPECT_TRUE(saved == SettingsOf("first") || saved == SettingsOf("second")) << Contents(path);
    if (round % 2 == 1) {
      EXPECT_TRUE(std::string_view(Contents(path)).starts_with("; kept\n[Font]\n"));
    }
  }
}

}  // namespace
