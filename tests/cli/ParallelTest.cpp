// Parallel jobs give the output of one job byte for byte, and the progress report shows only
// on a terminal.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "SolverProcess.h"

namespace {

using solver_process::ReadFile;
using solver_process::TempDir;

// Mixed equations as a batch holds them, with now and then a line that fails to read, one
// that faults, a comment, a blank line and a CR LF end, so that reports on standard error
// fall inside and across chunk boundaries.
std::string MakeBatch(long lines, unsigned salt) {
  std::mt19937_64 random(salt);
  std::uniform_int_distribution<int> mantissa(-9999, 9999);
  std::uniform_int_distribution<int> exponent(-3, 3);
  std::uniform_int_distribution<int> special(0, 999);
  std::string text;
  text.reserve(static_cast<std::size_t>(lines) * 28);
  for (long i = 0; i < lines; ++i) {
    switch (special(random)) {
      case 0:
        text += "1 x 3\n";
        continue;
      case 1:
        text += "1 1E4000 0\n";
        continue;
      case 2:
        text += "# comment\n";
        continue;
      case 3:
        text += "\n";
        continue;
      case 4:
        text += "1 2\n";
        continue;
      case 5:
        text += "1 -3 2\r\n";
        continue;
      default:
        break;
    }
    const int count = i % 2 == 0 ? 3 : 4;
    for (int k = 0; k < count; ++k) {
      if (k)
        text += ' ';
      text += std::to_string(mantissa(random)) + "E" + std::to_string(exponent(random));
    }
    text += '\n';
  }
  return text;
}

class CompanionParallel : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    solver_process::WriteFile(dir_->Path("batch.txt"), MakeBatch(1'000'000, 20261216));
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }

  // Runs on the batch with standard output and standard error going to one file, as with
  // "2>&1", so that the order of the reports among the results is compared too.
  static int RunMerged(const std::vector<std::string>& args, const std::string& path) {
    const int in = open(dir_->Path("batch.txt").c_str(), O_RDONLY | O_CLOEXEC);
    const int out = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const pid_t pid = solver_process::Start(args, {in, out, out});
    close(in);
    close(out);
    return solver_process::Wait(pid).status;
  }

  static TempDir* dir_;
};

// Compares two files a block at a time, without holding either.
::testing::AssertionResult SameFiles(const std::string& a, const std::string& b) {
  std::ifstream first(a, std::ios::binary), second(b, std::ios::binary);
  std::vector<char> x(1 << 20), y(1 << 20);
  for (std::size_t offset = 0;;) {
    first.read(x.data(), static_cast<std::streamsize>(x.size()));
    second.read(y.data(), static_cast<std::streamsize>(y.size()));
    const auto n = first.gcount(), m = second.gcount();
    const auto common = std::min(n, m);
    const auto [at, unused] = std::mismatch(x.begin(), x.begin() + common, y.begin());
    if (at != x.begin() + common || n != m) {
      return ::testing::AssertionFailure()
             << "the outputs differ from byte " << offset + (at - x.begin());
    }
    if (n == 0)
      return ::testing::AssertionSuccess();
    offset += static_cast<std::size_t>(n);
  }
}

TempDir* CompanionParallel::dir_ = nullptr;

TEST_F(CompanionParallel, MillionLinesGiveTheSameBytesWithAnyNumberOfJobs) {
  const struct {
    std::vector<std::string> format;
    std::vector<const char*> jobs;
  } cases[] = {{{}, {"2", "3"}}, {{"--format", "jsonl"}, {"2"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.format));
    const std::string single = dir_->Path("single.txt");
    std::vector<std::string> args = c.format;
    args.insert(args.end(), {"-j", "1"});
    EXPECT_EQ(RunMerged(args, single), 1);  // the batch holds failing lines
    struct stat status {};
    ASSERT_EQ(stat(single.c_str(), &status), 0);
    ASSERT_GT(status.st_size, 100 << 20);
    for (const char* jobs : c.jobs) {
      SCOPED_TRACE(std::string("jobs ") + jobs);
      const std::string parallel = dir_->Path("parallel.txt");
      args.back() = jobs;
      EXPECT_EQ(RunMerged(args, parallel), 1);
      EXPECT_TRUE(SameFiles(single, parallel));
      unlink(parallel.c_str());
    }
    unlink(single.c_str());
  }
}

TEST_F(CompanionParallel, ProgressOnlyOnATerminal) {
  const std::vector<std::string> args = {"-f", dir_->Path("batch.txt"), "-j", "2"};
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);

  // Standard error a pipe: nothing but the reports of failed lines.
  int err[2];
  ASSERT_EQ(pipe2(err, O_CLOEXEC), 0);
  pid_t pid = solver_process::Start(args, {-1, null, err[1]});
  close(err[1]);
  std::string piped;
  char buffer[1 << 16];
  for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;) piped.append(buffer, n);
  close(err[0]);
  solver_process::Wait(pid);
  EXPECT_EQ(piped.find("lines/s"), std::string::npos);
  EXPECT_EQ(piped.find('\r'), std::string::npos);
  EXPECT_NE(piped.find("Incorrect: input must be numeric"), std::string::npos);

  // Standard error a terminal: the progress line is drawn, and erased at the end.
  const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(terminal, 0);
  pid = solver_process::Start(args, {-1, null, terminal});
  close(terminal);
  std::string shown;
  for (;;) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 10000) <= 0)
      break;
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n <= 0)
      break;  // EIO once the child has closed the terminal
    shown.append(buffer, static_cast<std::size_t>(n));
  }
  close(master);
  close(null);
  solver_process::Wait(pid);
  EXPECT_NE(shown.find("zandrix-solve: "), std::string::npos) << shown;
  EXPECT_NE(shown.find(" lines/s, "), std::string::npos) << shown;
  const std::size_t lastDrawn = shown.rfind(" lines/s");
  EXPECT_NE(shown.find("\r\033[K", lastDrawn), std::string::npos) << "not erased: " << shown;
}

// Peak resident memory of a running process, in KiB.
long PeakRssKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0)
      return std::stol(line.substr(6));
  }
  return -1;
}

// Under AddressSanitizer freed blocks wait in a quarantine of 256 MB before they are given
// back, which would count as held in a companion started meanwhile; a small one keeps the
// figure the program's own.
class SmallSanitizerQuarantine {
 public:
  SmallSanitizerQuarantine() {
    const char* options = getenv("ASAN_OPTIONS");
    saved_ = options != nullptr ? std::optional<std::string>(options) : std::nullopt;
    setenv("ASAN_OPTIONS", (saved_.value_or("") + ":quarantine_size_mb=1").c_str(), 1);
  }
  ~SmallSanitizerQuarantine() {
    if (saved_)
      setenv("ASAN_OPTIONS", saved_->c_str(), 1);
    else
      unsetenv("ASAN_OPTIONS");
  }

 private:
  std::optional<std::string> saved_;
};

// What the sanitizers' runtime adds to a companion's resident memory: the shadow of every
// byte held (an eighth) and the runtime's own tables.
#if defined(__SANITIZE_ADDRESS__)
constexpr long SanitizerKiB(long heldKiB) {
  return heldKiB / 8 + 64 * 1024;
}
#else
constexpr long SanitizerKiB(long) {
  return 0;
}
#endif

// Long lines solved as fast as they come, the output read: at every number of jobs the
// companion's resident peak, allocator included, stays within (jobs + 2) times the longest line
// and a few MiB. Freed line buffers that the allocator kept for each thread, or that grew to
// twice a line, once took 2.5 times that.
TEST_F(CompanionParallel, LongLinesStayWithinTheMemoryBoundAtEveryJobCount) {
  constexpr std::size_t kLongLine = std::size_t{16} << 20;
  constexpr int kLongLines = 12;  // more than the bound lets eight jobs hold at once
  // Each line is fed as 16 blocks of blanks, the last one ending in "1 -3 2": the peak a child
  // starts with counts what the test held when it started it, which must stay small.
  constexpr std::string_view kEnd = "1 -3 2\n";
  const std::string blanks(kLongLine / 16, ' ');
  for (const int jobs : {1, 2, 8}) {
    SCOPED_TRACE("jobs " + std::to_string(jobs));
    int fed = 0;
    const SmallSanitizerQuarantine quarantine;
    const solver_process::Run run =
        solver_process::RunSolverFed({"-j", std::to_string(jobs)}, [&]() -> std::string_view {
          const int piece = fed++;
          if (piece >= kLongLines * 17)
            return {};
          if (piece % 17 == 16)
            return kEnd;
          return std::string_view(blanks).substr(
              0, piece % 17 == 15 ? blanks.size() - 6 : blanks.size());
        });
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), static_cast<long>(kLongLines) * 5);
    const long boundKiB = static_cast<long>((jobs + 2) * kLongLine + (std::size_t{8} << 20)) / 1024;
    EXPECT_LT(run.maxRssKiB, boundKiB + SanitizerKiB(boundKiB));
  }
}

// Long lines while nobody reads the output: with four jobs the companion holds no more than
// about six such lines, however many more the input has, and stops reading meanwhile.
TEST_F(CompanionParallel, BlockedOutputBoundsMemoryWithManyJobs) {
  constexpr std::size_t kLongLine = std::size_t{16} << 20;  // the longest line there may be
  constexpr int kJobs = 4;
  int in[2], out[2];
  ASSERT_EQ(pipe2(in, O_CLOEXEC), 0);
  ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
  pid_t pid;
  {
    const SmallSanitizerQuarantine quarantine;
    pid = solver_process::Start({"-j", std::to_string(kJobs)}, {in[0], out[1], -1});
  }
  close(in[0]);
  close(out[1]);
  ASSERT_EQ(fcntl(in[1], F_SETFL, O_NONBLOCK), 0);

  std::string shortLines;
  for (int i = 0; i < 3000; ++i) shortLines += "1 -3 2\n";
  const std::string longLine = std::string(kLongLine - 6, ' ') + "1 -3 2\n";
  constexpr int kLongLines = 12;  // more than a ring of four chunks a job would hold, less
                                  // than the bound would let it take
  std::vector<std::string_view> pieces{shortLines};
  for (int i = 0; i < kLongLines; ++i) pieces.emplace_back(longLine);
  // Fed until the companion stops taking input for two seconds, or all of it is taken.
  bool allTaken = true;
  for (std::string_view piece : pieces) {
    while (!piece.empty()) {
      const ssize_t wrote = write(in[1], piece.data(), piece.size());
      if (wrote > 0) {
        piece.remove_prefix(static_cast<std::size_t>(wrote));
        continue;
      }
      pollfd p{in[1], POLLOUT, 0};
      if (poll(&p, 1, 2000) == 0)
        break;
    }
    if (!piece.empty()) {
      allTaken = false;
      break;
    }
  }
  const long peakKiB = PeakRssKiB(pid);
  close(in[1]);
  kill(pid, SIGKILL);
  solver_process::Wait(pid);
  close(out[0]);
  EXPECT_FALSE(allTaken) << "the whole input was taken while the output was blocked";
  const long boundKiB = static_cast<long>((kJobs + 2) * kLongLine + (std::size_t{12} << 20)) / 1024;
  EXPECT_GT(peakKiB, 0);
  EXPECT_LT(peakKiB, boundKiB);
}

}  // namespace
