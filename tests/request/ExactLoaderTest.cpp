// The exact solver's library, loaded at the first exact solve: where it is looked for, what a
// missing or foreign library says, and that the program's own one solves.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <thread>

#include <filesystem>
#include <fstream>
#include <string>

#include "ExactLoader.h"
#include "ExactRoots.h"

namespace zandrix {
namespace {

namespace fs = std::filesystem;

TEST(ExactLibraryCandidates, InstalledPlaceRelativeToTheProgramComesFirst) {
  const std::vector<fs::path> candidates = ExactLibraryCandidates("/opt/z/bin");
  ASSERT_FALSE(candidates.empty());
  EXPECT_EQ(candidates.front().filename(), "libzandrix-exact.so");
  // Installed under the program's prefix, never beside it in bin.
  const fs::path relative = candidates.front().lexically_relative("/opt/z");
  EXPECT_EQ(*relative.begin(), "lib") << candidates.front();
  EXPECT_EQ(relative.parent_path().filename(), "zandrix") << candidates.front();
}

// Failures leave nothing loaded; their suite comes before the one that loads the library.
class ExactLoaderFailures : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("zandrix-loader-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(ExactLoaderFailures, MissingLibraryNamesWhereItLooked) {
  std::string why;
  EXPECT_FALSE(LoadExactRootsFrom({folder_ / "a.so", folder_ / "b.so"}, &why));
  EXPECT_NE(why.find("libzandrix-exact.so was not found"), std::string::npos) << why;
  EXPECT_NE(why.find((folder_ / "a.so").string() + ", " + (folder_ / "b.so").string()),
            std::string::npos)
      << why;
}

TEST_F(ExactLoaderFailures, FileThatIsNoLibraryIsRefusedAndStopsTheSearch) {
  const fs::path text = folder_ / "libzandrix-exact.so";
  std::ofstream(text) << "not a library\n";
  std::string why;
  // The first library found is the one meant: a good one after it is not tried.
  EXPECT_FALSE(LoadExactRootsFrom({text, ZANDRIX_EXACT_LIBRARY_FOR_TESTS}, &why));
  EXPECT_NE(why.find(text.string()), std::string::npos) << why;
}

TEST_F(ExactLoaderFailures, LibraryWithoutTheEntryIsFromAnotherBuild) {
  std::string why;
  EXPECT_FALSE(LoadExactRootsFrom({ZANDRIX_OTHER_LIBRARY_FOR_TESTS}, &why));
  EXPECT_NE(why.find("is from another build of the program"), std::string::npos) << why;
}

// Copies `from` to `to`, the first `length` bytes only when given.
void CopyFile(const fs::path& from, const fs::path& to, std::size_t length = SIZE_MAX) {
  std::ifstream in(from, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (length < bytes.size())
    bytes.resize(length);
  std::ofstream(to, std::ios::binary | std::ios::trunc) << bytes;
}

constexpr uid_t kOtherUser = 65534;  // nobody

// A library where someone else could have put it must never run: not its constructor either,
// which runs at loading, before any check of what the library is. The library here leaves a
// mark when its constructor runs. The sticky folder with a folder of our own in it is the one
// place that passes: the library is then found to be from another build by its contents, before
// the dynamic loader sees it.
TEST_F(ExactLoaderFailures, LibraryWhereOthersMayWriteIsNeverRun) {
  struct Case {
    const char* name;
    mode_t topMode;       // the folder in the temporary one
    bool otherOwnsInner;  // the folder inside it belongs to another user
    mode_t fileMode;
    bool otherOwnsFile;
    const char* expected;  // in the reason
  };
  const Case cases[] = {
      {"folder anyone may write", 0777, false, 0644, false, "may be written by other users"},
      {"folder the group may write", 0775, false, 0644, false, "may be written by other users"},
      {"sticky folder, inner one planted", 01777, true, 0644, false, "belongs to another user"},
      {"library anyone may write", 0755, false, 0666, false, "may be written by other users"},
      {"library of another user", 0755, false, 0644, true, "belongs to another user"},
      {"sticky folder, inner one ours", 01777, false, 0644, false, "from another build"},
  };
  const bool root = ::geteuid() == 0;
  for (const Case& c : cases) {
    if ((c.otherOwnsInner || c.otherOwnsFile) && !root)
      continue;  // only root can give a file away
    SCOPED_TRACE(c.name);
    const fs::path top = folder_ / "D";
    const fs::path inner = top / "lib";
    const fs::path library = inner / "libzandrix-exact.so";
    const fs::path mark = folder_ / "constructor-ran";
    fs::remove_all(top);
    fs::create_directories(inner);
    CopyFile(ZANDRIX_OTHER_LIBRARY_FOR_TESTS, library);
    ASSERT_EQ(::chmod(library.c_str(), c.fileMode), 0);
    ASSERT_EQ(::chmod(top.c_str(), c.topMode), 0);
    // The group of a folder the group may write is one of users, not root's.
    if (root && (c.topMode & S_IWGRP) != 0) {
      ASSERT_EQ(::chown(top.c_str(), static_cast<uid_t>(-1), kOtherUser), 0);
    }
    if (c.otherOwnsInner) {
      ASSERT_EQ(::chown(inner.c_str(), kOtherUser, kOtherUser), 0);
    }
    if (c.otherOwnsFile) {
      ASSERT_EQ(::chown(library.c_str(), kOtherUser, kOtherUser), 0);
    }
    ::setenv("ZANDRIX_TEST_CONSTRUCTOR_MARK", mark.c_str(), 1);
    std::string why;
    EXPECT_FALSE(LoadExactRootsFrom({library}, &why));
    ::unsetenv("ZANDRIX_TEST_CONSTRUCTOR_MARK");
    EXPECT_NE(why.find(library.string()), std::string::npos) << why;
    EXPECT_NE(why.find(c.expected), std::string::npos) << why;
    EXPECT_FALSE(fs::exists(mark)) << "the library's constructor ran";
    fs::remove(mark);
  }
}

// An access ACL, written here directly as the kernel keeps it, in the extended attribute
// system.posix_acl_access: a 4-byte version 2, then entries of tag, rights and id.
struct AclEntry {
  std::uint16_t tag;
  std::uint16_t rights;
  std::uint32_t id;
};

std::string AccessAcl(std::initializer_list<AclEntry> entries) {
  std::string bytes;
  const auto put = [&bytes](std::uint32_t value, int length) {
    for (int i = 0; i < length; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
  };
  put(2, 4);
  for (const AclEntry& e : entries) {
    put(e.tag, 2);
    put(e.rights, 2);
    put(e.id, 4);
  }
  return bytes;
}

constexpr std::uint16_t kOwner = 0x01, kUser = 0x02, kOwningGroup = 0x04, kGroup = 0x08,
                        kMask = 0x10, kOthers = 0x20;

// Write granted through an ACL counts as through the mode bits, whose group bits then show only
// the ACL's mask (the folders here belong to root's group when the test runs as root, as in CI,
// so that the mode bits alone pass): a named user or group that may write a folder on the way,
// or the library, could put another library there. The mask limits what the entries grant, and
// root may write. What passes gets as far as the check of its contents.
TEST_F(ExactLoaderFailures, AccessListThatLetsOthersWriteIsUntrusted) {
  struct Case {
    const char* name;
    bool onLibrary;  // the ACL is the library's, not its folder's
    AclEntry named;  // the entry beyond owner, owning group and others
    std::uint16_t mask;
    const char* expected;  // in the reason
  };
  const Case cases[] = {
      {"folder, another user may write",
       false,
       {kUser, 7, kOtherUser},
       7,
       "may be written by other users"},
      {"folder, another group may write",
       false,
       {kGroup, 7, kOtherUser},
       7,
       "may be written by other users"},
      {"library, another user may write",
       true,
       {kUser, 6, kOtherUser},
       6,
       "it may be written by other users"},
      {"folder, another user's write masked",
       false,
       {kUser, 7, kOtherUser},
       5,
       "from another build"},
      {"folder, root may write", false, {kUser, 7, 0}, 7, "from another build"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path inner = folder_ / "D" / "lib";
    const fs::path library = inner / "libzandrix-exact.so";
    const fs::path mark = folder_ / "constructor-ran";
    fs::remove_all(folder_ / "D");
    fs::create_directories(inner);
    CopyFile(ZANDRIX_OTHER_LIBRARY_FOR_TESTS, library);
    ASSERT_EQ(::chmod(inner.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(library.c_str(), 0644), 0);
    const std::uint16_t ownerRights = c.onLibrary ? 6 : 7;
    const std::uint16_t othersRights = c.onLibrary ? 4 : 5;
    const std::string acl = c.named.tag == kUser ? AccessAcl({{kOwner, ownerRights, 0},
                                                              c.named,
                                                              {kOwningGroup, othersRights, 0},
                                                              {kMask, c.mask, 0},
                                                              {kOthers, othersRights, 0}})
                                                 : AccessAcl({{kOwner, ownerRights, 0},
                                                              {kOwningGroup, othersRights, 0},
                                                              c.named,
                                                              {kMask, c.mask, 0},
                                                              {kOthers, othersRights, 0}});
    const fs::path target = c.onLibrary ? library : inner;
    ASSERT_EQ(::setxattr(target.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0), 0)
        << "cannot give " << target << " an access ACL: " << std::strerror(errno);
    ::setenv("ZANDRIX_TEST_CONSTRUCTOR_MARK", mark.c_str(), 1);
    std::string why;
    EXPECT_FALSE(LoadExactRootsFrom({library}, &why));
    ::unsetenv("ZANDRIX_TEST_CONSTRUCTOR_MARK");
    EXPECT_NE(why.find(library.string() + " is not loaded: "), std::string::npos) << why;
    EXPECT_NE(why.find(c.expected), std::string::npos) << why;
    if (!c.onLibrary && std::string_view(c.expected) != "from another build") {
      EXPECT_NE(why.find("the folder " + inner.string()), std::string::npos) << why;
    }
    EXPECT_FALSE(fs::exists(mark)) << "the library's constructor ran";
    fs::remove(mark);
  }
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A copy of the library's own size whose contents are not this build's is refused before the
// dynamic loader maps it: zeros where code, relocations or symbols were (loading such a copy
// crashed the program), one changed bit (it would load and compute who knows what), or another
// library brought to the same size (its constructor would run).
TEST_F(ExactLoaderFailures, LibraryOfTheRightSizeWithOtherContentsIsRefused) {
  const std::string own = ReadAll(ZANDRIX_EXACT_LIBRARY_FOR_TESTS);
  const std::size_t size = own.size();
  ASSERT_GT(size, 250000u);
  struct Case {
    const char* name;
    std::function<std::string()> contents;
  };
  const Case cases[] = {
      {"zeros from 64 KiB on",
       [&] { return own.substr(0, 0x10000) + std::string(size - 0x10000, '\0'); }},
      {"50 KB of zeros in the middle",
       [&] {
         std::string copy = own;
         std::fill_n(copy.begin() + 200000, 50000, '\0');
         return copy;
       }},
      {"one bit changed",
       [&] {
         std::string copy = own;
         copy[size / 2] = static_cast<char>(copy[size / 2] ^ 0x10);
         return copy;
       }},
      {"another build's library of the same size",
       [&] {
         std::string other = ReadAll(ZANDRIX_OTHER_LIBRARY_FOR_TESTS);
         other.resize(size, '\0');
         return other;
       }},
  };
  const fs::path library = folder_ / "libzandrix-exact.so";
  const fs::path mark = folder_ / "constructor-ran";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string contents = c.contents();
    ASSERT_EQ(contents.size(), size);
    ASSERT_NE(contents, own);
    std::ofstream(library, std::ios::binary | std::ios::trunc) << contents;
    ::setenv("ZANDRIX_TEST_CONSTRUCTOR_MARK", mark.c_str(), 1);
    std::string why;
    EXPECT_FALSE(LoadExactRootsFrom({library}, &why));
    ::unsetenv("ZANDRIX_TEST_CONSTRUCTOR_MARK");
    EXPECT_NE(why.find(library.string() +
                       " is not loaded: it is from another build of the program, or damaged"),
              std::string::npos)
        << why;
    EXPECT_FALSE(fs::exists(mark)) << "the library's constructor ran";
    fs::remove(mark);
  }
}

// A damaged library, or something that is no file at all, is named and refused: no crash on a
// mapping beyond the end of a cut file, no wait for a writer on a named pipe.
TEST_F(ExactLoaderFailures, DamagedLibraryIsRefusedWithoutCrashOrWait) {
  const fs::path library = folder_ / "libzandrix-exact.so";
  for (const std::size_t length : {5000u, 60000u, 100000u}) {
    SCOPED_TRACE(length);
    CopyFile(ZANDRIX_EXACT_LIBRARY_FOR_TESTS, library, length);
    std::string why;
    EXPECT_FALSE(LoadExactRootsFrom({library}, &why));
    EXPECT_NE(why.find(library.string() + " is not loaded: it is damaged"), std::string::npos)
        << why;
    fs::remove(library);
  }

  ASSERT_EQ(::mkfifo(library.c_str(), 0644), 0);
  // Should the loader wait for a writer, one comes after a while, so that the test ends and
  // says so rather than hanging.
  std::atomic<bool> returned{false};
  std::atomic<bool> hadToWrite{false};
  std::thread writer([&] {
    for (int tenth = 0; tenth < 100 && !returned; ++tenth)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (!returned) {
      hadToWrite = true;
      const int fd = ::open(library.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0)
        ::close(fd);
    }
  });
  std::string why;
  EXPECT_FALSE(LoadExactRootsFrom({library}, &why));
  returned = true;
  writer.join();
  EXPECT_FALSE(hadToWrite) << "the loader waited on the pipe";
  EXPECT_NE(why.find(library.string() + " is not loaded: it is not a regular file"),
            std::string::npos)
      << why;
}

TEST(ExactLoaderLoads, ProgramsOwnLibrarySolvesAndStaysLoaded) {
  std::string why;
  ASSERT_TRUE(LoadExactRoots(&why)) << why;
  std::array<ExactDecimal, 4> coefficients{};
  ASSERT_TRUE(ReadExactDecimal("2", '.', coefficients[0]));
  ASSERT_TRUE(ReadExactDecimal("-3", '.', coefficients[1]));
  ASSERT_TRUE(ReadExactDecimal("1", '.', coefficients[2]));
  const ExactSolution solution = SolveExactly(2, coefficients, 4);
  EXPECT_EQ(solution.kind, RootKind::TwoSeparate);
  ASSERT_EQ(solution.roots.size(), 2u);
  EXPECT_EQ(solution.roots[0].re.digits, "2");
  EXPECT_EQ(solution.roots[1].re.digits, "1");
  // The cancellable solve goes through the same entry.
  ExactCancel cancel{false};
  const std::optional<ExactSolution> again =
      SolveExactlyUnlessCancelled(2, coefficients, 4, cancel);
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->kind, RootKind::TwoSeparate);
  cancel.store(true);
  EXPECT_FALSE(SolveExactlyUnlessCancelled(2, coefficients, 4, cancel).has_value());
  // Once loaded, candidates no longer matter.
  EXPECT_TRUE(LoadExactRootsFrom({}, &why));
  ReleaseExactThreadCaches();
}

}  // namespace
}  // namespace zandrix
