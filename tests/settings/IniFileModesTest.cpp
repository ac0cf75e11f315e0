// How a save treats the file's permission bits and its folder: the new file takes the old one's
// mode, a folder that may not be written gets the file written in place, and a file that may
// not be written stays as it is.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "ChildProcess.h"
#include "IniFile.h"

namespace {

using zandrix::ini::ReadValue;
using zandrix::ini::WriteValue;
using zandrix::testing::ChildLimits;
using zandrix::testing::RunInChild;
using zandrix::testing::UnprivilegedGid;
using zandrix::testing::UnprivilegedUid;

class IniFileModesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // The unprivileged children must reach the folder.
    ASSERT_EQ(chmod(dir_.path().toLocal8Bit().constData(), 0755), 0);
  }

  // A folder and a file in it, both owned by the user the unprivileged children run as.
  std::string Prepare(mode_t folderMode, mode_t fileMode) const {
    const std::string folder = dir_.filePath("folder").toStdString();
    EXPECT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    EXPECT_EQ(chmod(folder.c_str(), 0755), 0);
    const std::string path = folder + "/Zandrix.ini";
    QFile::remove(QString::fromStdString(path));
    {
      QFile file(QString::fromStdString(path));
      EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write("[S]\nK=1\n");
    }
    EXPECT_EQ(chown(folder.c_str(), UnprivilegedUid(), UnprivilegedGid()), 0);
    EXPECT_EQ(chown(path.c_str(), UnprivilegedUid(), UnprivilegedGid()), 0);
    EXPECT_EQ(chmod(path.c_str(), fileMode), 0);
    EXPECT_EQ(chmod(folder.c_str(), folderMode), 0);
    return path;
  }

  static mode_t ModeOf(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
  }

  static std::string Contents(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<missing>";
  }

  static QStringList FolderEntries(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).dir().entryList(QDir::Files | QDir::Hidden);
  }

  QTemporaryDir dir_;
};

TEST_F(IniFileModesTest, AReplacedFileKeepsItsMode) {
  const mode_t modes[] = {0600, 0640, 0644, 0664, 0444, 0400, 0604};
  for (const mode_t mode : modes) {
    SCOPED_TRACE(mode);
    const std::string path = Prepare(0755, mode);
    // The superuser writes files that others could not; the mode must survive that too.
    const bool writable = geteuid() == 0 || (mode & 0200) != 0;
    EXPECT_EQ(WriteValue(path, "S", "K", "2"), writable);
    EXPECT_EQ(ModeOf(path), mode);
    EXPECT_EQ(Contents(path), writable ? "[S]\nK=2\n" : "[S]\nK=1\n");
  }
}

TEST_F(IniFileModesTest, AWritableFileInAFolderThatIsNotIsWrittenInPlace) {
  const std::string path = Prepare(0555, 0640);
  ChildLimits asUser;
  asUser.asUnprivileged = true;
  EXPECT_EQ(RunInChild([&] { return WriteValue(path, "S", "K", "2"); }, asUser), "ok");
  EXPECT_EQ(Contents(path), "[S]\nK=2\n");
  EXPECT_EQ(ModeOf(path), 0640u);
  EXPECT_EQ(RunInChild([&] { return WriteValue(path, "T", "New", "x"); }, asUser), "ok");
  EXPECT_EQ(RunInChild([&] { return ReadValue(path, "S", "K", "") == "2"; }, asUser), "ok");
  EXPECT_EQ(Contents(path), "[S]\nK=2\n\n[T]\nNew=x\n");
  EXPECT_EQ(FolderEntries(path), QStringList{"Zandrix.ini"});
}

TEST_F(IniFileModesTest, AFileThatMayNotBeWrittenStaysAsItIs) {
  struct Case {
    const char* name;
    mode_t folderMode;
  };
  const Case cases[] = {{"in a writable folder", 0755}, {"in a read-only folder", 0555}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Prepare(c.folderMode, 0444);
    ChildLimits asUser;
    asUser.asUnprivileged = true;
    EXPECT_EQ(RunInChild([&] { return !WriteValue(path, "S", "K", "2"); }, asUser), "ok");
    EXPECT_EQ(Contents(path), "[S]\nK=1\n");
    EXPECT_EQ(ModeOf(path), 0444u);
    EXPECT_EQ(FolderEntries(path), QStringList{"Zandrix.ini"});
  }
}

TEST_F(IniFileModesTest, NoFileIsCreatedInAFolderThatMayNotBeWritten) {
  const std::string folder = dir_.filePath("locked").toStdString();
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
  ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
  const std::string path = folder + "/Zandrix.ini";
  ChildLimits asUser;
  asUser.asUnprivileged = true;
  EXPECT_EQ(RunInChild([&] { return !WriteValue(path, "S", "K", "2"); }, asUser), "ok");
  EXPECT_EQ(Contents(path), "<missing>");
}

}  // namespace
