// Input files and the --output file: order, names in reports, unreadable inputs, and an output
// file that never exists half written.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "SolverProcess.h"

namespace {

using solver_process::ReadFile;
using solver_process::RunSolver;
using solver_process::TempDir;
using solver_process::WriteFile;

constexpr char kQuadraticBlock[] =
    "x^2 - 3 x + 2 = 0\nTwo separate real roots:\nx1 = 2\nx2 = 1\n\n";
constexpr char kSquareBlock[] = "x^2 - 1 = 0\nTwo separate real roots:\nx1 = -1\nx2 = 1\n\n";

TEST(CompanionFiles, ReadsFilesInOrderAndNamesThemInReports) {
  TempDir dir;
  const std::string a = dir.Path("a.txt"), b = dir.Path("b.txt");
  WriteFile(a,
            "\xEF\xBB\xBF"
            "1 -3 2\n1 x 2\n");
  WriteFile(b,
            "\xEF\xBB\xBF"
            "bad line\n1 -3 2");
  const auto run = RunSolver({"-f", a, "--file", "-", "--file=" + b}, "1 0 -1\n1 2\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, std::string(kQuadraticBlock) + kSquareBlock + kQuadraticBlock);
  EXPECT_EQ(run.err, a +
                         ": line 2: Incorrect: input must be numeric\n"
                         "line 2: expected 3 or 4 coefficients, found 2\n" +
                         b + ": line 1: expected 3 or 4 coefficients, found 2\n");
}

TEST(CompanionFiles, UnreadableInputStopsTheRunBeforeAnythingIsWritten) {
  TempDir dir;
  const std::string good = dir.Path("good.txt"), target = dir.Path("out.txt");
  WriteFile(good, "1 -3 2\n");
  struct Case {
    const char* name;
    std::string file;
    std::string reason;
  };
  const Case cases[] = {
      {"missing file", dir.Path("missing.txt"), "No such file or directory"},
      {"a folder", dir.path(), "Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(target, "old results\n");
    for (const auto& extra : std::vector<std::vector<std::string>>{{}, {"-o", target}}) {
      std::vector<std::string> args = {"-f", good, "-f", c.file};
      args.insert(args.end(), extra.begin(), extra.end());
      const auto run = RunSolver(args);
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, "zandrix-solve: cannot read '" + c.file + "': " + c.reason + "\n");
    }
    EXPECT_EQ(ReadFile(target), "old results\n");
    auto entries = dir.Entries();
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"good.txt", "out.txt"}));
  }
}

TEST(CompanionFiles, OutputFileReplacesTheOldOneAndKeepsItsMode) {
  TempDir dir;
  const std::string target = dir.Path("roots.txt");
  WriteFile(target, "old results\n");
  chmod(target.c_str(), 0640);
  const auto run = RunSolver({"-o", target}, "1 -3 2\n1 x 2\n1 0 -1\n");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "line 2: Incorrect: input must be numeric\n");
  EXPECT_EQ(ReadFile(target), std::string(kQuadraticBlock) + kSquareBlock);
  struct stat status {};
  ASSERT_EQ(stat(target.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"roots.txt"});

  // Through a symbolic link, the file it points to is replaced and the link stays.
  const std::string link = dir.Path("link.txt");
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  EXPECT_EQ(RunSolver({"--output", link, "1", "-3", "2"}).status, 0);
  EXPECT_EQ(ReadFile(target), kQuadraticBlock);
  struct stat linkStatus {};
  ASSERT_EQ(lstat(link.c_str(), &linkStatus), 0);
  EXPECT_TRUE(S_ISLNK(linkStatus.st_mode));
}

TEST(CompanionFiles, InterruptedRunLeavesNoHalfFile) {
  std::string lines;
  for (int i = 0; i < 20000; ++i) lines += "1 -3 2\n";
  for (const int signal : {SIGKILL, SIGTERM, SIGINT}) {
    for (const bool oldFile : {false, true}) {
      SCOPED_TRACE(std::string(strsignal(signal)) + (oldFile ? ", replacing a file" : ""));
      TempDir dir;
      const std::string target = dir.Path("roots.txt");
      if (oldFile)
        WriteFile(target, "old results\n");
      int in[2];
      ASSERT_EQ(pipe2(in, O_CLOEXEC), 0);
      const pid_t pid = solver_process::Start({"-o", target}, {in[0], -1, -1});
      close(in[0]);
      // Well over what the pipe holds, so the run is busy solving and writing when it ends;
      // the input stays open, so it cannot have finished.
      for (int round = 0; round < 8; ++round)
        ASSERT_EQ(write(in[1], lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
      kill(pid, signal);
      const auto exit = solver_process::Wait(pid);
      close(in[1]);
      EXPECT_EQ(exit.signal, signal);
      if (oldFile) {
        EXPECT_EQ(ReadFile(target), "old results\n");
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"roots.txt"});
      } else {
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{});
      }
    }
  }
}

TEST(CompanionFiles, OutputThatCannotBeWrittenFails) {
  const auto missingFolder = RunSolver({"-o", "/nonexistent-folder/roots.txt", "1", "-3", "2"});
  EXPECT_EQ(missingFolder.status, 2);
  EXPECT_EQ(missingFolder.err,
            "zandrix-solve: cannot write '/nonexistent-folder/roots.txt': No such file or "
            "directory\n");
  // A device is written in place, not replaced.
  const auto full = RunSolver({"-o", "/dev/full"}, "1 -3 2\n");
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.err, "zandrix-solve: error writing '/dev/full': No space left on device\n");
}

// A copy of the companion that any user may run: the build tree may lie in a folder that no
// other user can enter (a checkout under /root), where "nobody" could not start it.
const std::string& CompanionForOtherUsers() {
  static const TempDir folder;
  static const std::string program = [] {
    const std::string copy = folder.Path("zandrix-solve");
    std::filesystem::copy_file(ZANDRIX_SOLVE_PATH, copy);
    if (chmod(folder.path().c_str(), 0755) != 0 || chmod(copy.c_str(), 0755) != 0)
      ADD_FAILURE() << "cannot open " << copy << " to other users";
    return copy;
  }();
  return program;
}

// Runs a shell script in `dir` with S naming the companion, as root when the test is root, or
// as "nobody" when `unprivileged` and the test runs as root (root may write any file). Returns
// the script's exit status.
int RunScript(const TempDir& dir, const std::string& script, bool unprivileged = false) {
  const bool asNobody = unprivileged && geteuid() == 0;
  const std::string program = asNobody ? CompanionForOtherUsers() : ZANDRIX_SOLVE_PATH;
  std::string command = "cd '" + dir.path() + "' && S='" + program + "' && " + script;
  if (asNobody) {
    chmod(dir.path().c_str(), 0777);
    std::string escaped;
    for (const char c : command) {
      if (c == '\'')
        escaped += "'\\''";
      else
        escaped += c;
    }
    command = "setpriv --reuid=65534 --regid=65534 --clear-groups sh -c '" + escaped + "'";
  }
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Names behind which stands something that replacing would destroy: the process's own
// streams, whose earlier and later contents must stay; a dangling link, which must stay a link
// and get its target; a standard descriptor closed at the start, which the output file must
// not take over.
TEST(CompanionFiles, OutputNamesAreWrittenWhereTheyPoint) {
  struct Case {
    const char* name;
    std::string script;
    int status;
    const char* file;
    std::string contents;
  };
  const std::string block = kQuadraticBlock;
  const Case cases[] = {
      {"standard output", "{ echo header; \"$S\" -o /dev/stdout 1 -3 2; echo footer; } > out.txt",
       0, "out.txt", "header\n" + block + "footer\n"},
      {"standard error appended", "echo log1 > log; \"$S\" -o /dev/stderr 1 -3 2 2>>log", 0, "log",
       "log1\n" + block},
      {"a descriptor by number", "echo before > fd.txt; \"$S\" -o /dev/fd/3 1 -3 2 3>>fd.txt", 0,
       "fd.txt", "before\n" + block},
      {"a link to standard output", "ln -s /proc/self/fd/1 out; \"$S\" -o out 1 -3 2 >o.txt", 0,
       "o.txt", block},
      {"a dangling link", "ln -s new.txt link.txt; \"$S\" 1 -3 2 -o link.txt && test -L link.txt",
       0, "new.txt", block},
      {"a dangling link into a folder",
       "mkdir sub; ln -s sub/made.txt link.txt; \"$S\" 1 -3 2 -o link.txt && test -L link.txt", 0,
       "sub/made.txt", block},
      {"standard error closed", "\"$S\" -o e.txt 1 x 2 2>&-", 1, "e.txt", ""},
      {"standard output and error closed", "\"$S\" -o e.txt 1 x 2 1>&- 2>&-", 1, "e.txt", ""},
      {"standard input closed", "\"$S\" -o e.txt 0<&- 2>err.txt", 0, "e.txt", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    EXPECT_EQ(RunScript(dir, c.script), c.status);
    EXPECT_EQ(ReadFile(dir.Path(c.file)), c.contents);
  }
}

// A stream that is open for reading only cannot be written, and says so before anything runs.
TEST(CompanionFiles, OutputToAStreamOpenForReadingIsRefused) {
  TempDir dir;
  EXPECT_EQ(RunScript(dir, "\"$S\" -o /dev/stdin 1 -3 2 </dev/null 2>err.txt"), 2);
  EXPECT_EQ(ReadFile(dir.Path("err.txt")),
            "zandrix-solve: cannot write '/dev/stdin': Bad file descriptor\n");
  EXPECT_EQ(RunScript(dir, "\"$S\" -o /dev/fd/9 1 -3 2 2>err.txt"), 2);
  EXPECT_EQ(ReadFile(dir.Path("err.txt")),
            "zandrix-solve: cannot write '/dev/fd/9': Bad file descriptor\n");
}

// A file its owner protected from writing is refused as the settings file is, directly or
// through a link, though the folder would allow replacing it.
TEST(CompanionFiles, WriteProtectedOutputFileIsRefusedAndKept) {
  for (const char* name : {"ro.txt", "link.txt"}) {
    SCOPED_TRACE(name);
    TempDir dir;
    WriteFile(dir.Path("ro.txt"), "old\n");
    ASSERT_EQ(chmod(dir.Path("ro.txt").c_str(), 0444), 0);
    ASSERT_EQ(symlink("ro.txt", dir.Path("link.txt").c_str()), 0);
    const std::string script =
        std::string("\"$S\" 1 -3 2 -o ") + name + " 2>err.txt; echo $? >status.txt";
    RunScript(dir, script, true);
    EXPECT_EQ(ReadFile(dir.Path("status.txt")), "2\n");
    EXPECT_EQ(ReadFile(dir.Path("err.txt")),
              std::string("zandrix-solve: cannot write '") + name + "': Permission denied\n");
    EXPECT_EQ(ReadFile(dir.Path("ro.txt")), "old\n");
    struct stat status {};
    ASSERT_EQ(stat(dir.Path("ro.txt").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0444u);
  }
}

// The file is made anew in its folder and renamed over the old one, so the folder must allow
// that even when the file itself could be written.
TEST(CompanionFiles, OutputInAFolderThatMayNotBeWrittenNamesTheFolder) {
  TempDir dir;
  ASSERT_EQ(mkdir(dir.Path("sub").c_str(), 0755), 0);
  WriteFile(dir.Path("sub/f"), "old\n");
  ASSERT_EQ(chmod(dir.Path("sub/f").c_str(), 0666), 0);
  ASSERT_EQ(chmod(dir.Path("sub").c_str(), 0555), 0);
  RunScript(dir, "\"$S\" 1 -3 2 -o sub/f 2>err.txt; echo $? >status.txt", true);
  EXPECT_EQ(ReadFile(dir.Path("status.txt")), "2\n");
  EXPECT_EQ(ReadFile(dir.Path("err.txt")),
            "zandrix-solve: cannot write 'sub/f': its folder 'sub' must be writable: Permission "
            "denied\n");
  EXPECT_EQ(ReadFile(dir.Path("sub/f")), "old\n");
  chmod(dir.Path("sub").c_str(), 0755);  // so that the folder can be removed
}

}  // namespace
