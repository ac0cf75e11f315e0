// Files that cannot be settings files: too large, or not regular files at all. Reading them
// must neither stall nor exhaust memory, and a save must refuse to replace them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "ChildProcess.h"
#include "IniFile.h"

namespace {

using zandrix::ini::kMaxFileSize;
using zandrix::ini::ReadValue;
using zandrix::ini::WriteValue;
using zandrix::testing::ChildLimits;
using zandrix::testing::RunInChild;

// One GiB of address space: an attempt to hold the sparse terabyte or an endless device in memory
// fails in the child instead of straining the machine.
constexpr std::size_t kMemoryLimit = std::size_t{1} << 30;

class IniFileKindsTest : public ::testing::Test {
 protected:
  std::string PathOf(const char* name) const { return dir_.filePath(name).toStdString(); }

  // A file that starts with a valid key and is `size` bytes long; sparse beyond its first line.
  std::string FileOfSize(std::int64_t size, const char* name = "Zandrix.ini") const {
    const std::string path = PathOf(name);
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[S]\nK=1\n");
    // Growing the file this way leaves a hole that reads as zero bytes, so even 2^40 bytes need
    // almost no disk space where sparse files are supported.
    EXPECT_TRUE(file.resize(size));
    return path;
  }

  static std::int64_t SizeOf(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 ? st.st_size : -1;
  }

  QTemporaryDir dir_;
};

TEST_F(IniFileKindsTest, AFileUpToTheBoundReadsAndSaves) {
  // Replacing 1 by 2 keeps the length, so the saved file is still 16 bytes under the bound.
  const std::string path = FileOfSize(static_cast<std::int64_t>(kMaxFileSize) - 16);
  EXPECT_EQ(ReadValue(path, "S", "K", "dflt"), "1");
  EXPECT_TRUE(WriteValue(path, "S", "K", "2"));
  EXPECT_EQ(ReadValue(path, "S", "K", "dflt"), "2");
}

TEST_F(IniFileKindsTest, AFileBeyondTheBoundHasNoKeysAndIsNotReplaced) {
  struct Case {
    const char* name;
    std::int64_t size;
  };
  const Case cases[] = {
      {"one byte too many", static_cast<std::int64_t>(kMaxFileSize) + 1},
      {"a sparse terabyte", std::int64_t{1} << 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = FileOfSize(c.size);
    ChildLimits limits;
    limits.memoryBytes = kMemoryLimit;
    // The body returns its verdict because a failed EXPECT inside the child would not be counted
    // by the parent; a crash, an exception or a hang also yields a text other than "ok".
    EXPECT_EQ(RunInChild([&] { return ReadValue(path, "S", "K", "dflt") == "dflt"; }, limits),
              "ok");
    EXPECT_EQ(RunInChild([&] { return !WriteValue(path, "S", "K", "2"); }, limits), "ok");
    EXPECT_EQ(SizeOf(path), c.size);
  }
}

TEST_F(IniFileKindsTest, OnlyRegularFilesAreRead) {
  const std::string fifo = PathOf("fifo.ini");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string zeros = PathOf("zeros.ini");
  ASSERT_EQ(symlink("/dev/zero", zeros.c_str()), 0);
  // Opening a FIFO with no other end can block forever, /dev/zero never ends, and /dev/null would
  // accept a write and lose it. The link shows that the target's kind counts, not the name's.
  const std::string cases[] = {fifo, zeros, "/dev/null", "/dev/zero"};
  for (const std::string& path : cases) {
    SCOPED_TRACE(path);
    ChildLimits limits;
    limits.seconds = 5;
    limits.memoryBytes = kMemoryLimit;
    EXPECT_EQ(RunInChild([&] { return ReadValue(path, "S", "K", "dflt") == "dflt"; }, limits),
              "ok");
    EXPECT_EQ(RunInChild([&] { return !WriteValue(path, "S", "K", "2"); }, limits), "ok");
  }
  // lstat looks at the name itself; stat would follow the link and could not tell whether the link
  // had been replaced.
  struct stat st {};
  ASSERT_EQ(lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  ASSERT_EQ(lstat(zeros.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
}

}  // namespace
