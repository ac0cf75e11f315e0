// What the companion does with hostile streams: input without line ends, outputs that close,
// fill up or do not block, and byte-order marks.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "SolverProcess.h"

namespace {

using solver_process::RunSolver;
using solver_process::RunSolverFed;

// The output for the line "1 -3 2": the discriminant is 9 - 8 = 1, so the roots are (3 + 1) / 2 =
// 2 and (3 - 1) / 2 = 1. The closing blank line belongs to the block, so blocks can be compared by
// plain concatenation.
constexpr char kQuadraticBlock[] =
    "x^2 - 3 x + 2 = 0\nTwo separate real roots:\nx1 = 2\nx2 = 1\n\n";

// `count` pieces of `piece`, then `tail`.
std::function<std::string_view()> Repeat(const std::string& piece, long count,
                                         const std::string& tail) {
  // The closure holds its own copies of both strings, and the returned views point into them, so
  // they are valid only while the function object lives. An empty `tail` already reads as the end
  // of input.
  return [=, left = count, tailGiven = false]() mutable -> std::string_view {
    if (left > 0) {
      --left;
      return piece;
    }
    if (tailGiven)
      return {};
    tailGiven = true;
    return tail;
  };
}

TEST(CompanionStreams, EndlessLineIsReportedWithoutHoldingIt) {
  // 200 MB without a newline, as from /dev/zero, then two ordinary lines.
  const std::string zeros(1 << 20, '\0');
  const auto run = RunSolverFed({}, Repeat(zeros, 200, std::string("\n1 -3 2\n1 x 3\n")));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, kQuadraticBlock);
  EXPECT_EQ(run.err, "line 1: line too long\nline 3: Incorrect: input must be numeric\n");
  // The limit is 100 MiB in KiB, half of the 200 MiB fed, so a child that stored the whole line
  // would exceed it.
  EXPECT_LT(run.maxRssKiB, 100 * 1024) << "the endless line was held in memory";
}

// One thread, and the reader, solvers and writer of a parallel run.
const std::vector<std::vector<std::string>> kJobChoices = {{}, {"-j", "2"}};

TEST(CompanionStreams, EndlessInputWithoutNewlineEndsWithOneReport) {
  const std::string zeros(1 << 20, '\0');
  for (const auto& args : kJobChoices) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const auto run = RunSolverFed(args, Repeat(zeros, 40, ""));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "line 1: line too long\n");
  }
}

TEST(CompanionStreams, TenMegabyteLinesStillSolve) {
  // A coefficient written with ten million digits is still one number.
  const std::string zeros(10'000'000, '0');
  // Both lines are the same equation as "1 -3 2". The long number stands first in one and last,
  // with an exponent after its digits, in the other.
  const auto run = RunSolver({}, "1." + zeros + " -3 2\n" + "1 -3 2." + zeros + "E0\n");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, std::string(kQuadraticBlock) + kQuadraticBlock);
}

TEST(CompanionStreams, ClosedOutputStopsTheRunWhenSigpipeIsIgnored) {
  for (const auto& args : kJobChoices) {
    SCOPED_TRACE(::testing::PrintToString(args));
    int in[2], out[2], err[2];
    ASSERT_EQ(pipe2(in, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(err, O_CLOEXEC), 0);
    // With SIGPIPE ignored, the child's failed write returns EPIPE and can be reported; at its
    // default the signal would kill it before any message.
    const pid_t pid = solver_process::Start(args, {in[0], out[1], err[1]}, true);
    close(in[0]);
    close(out[0]);  // nobody reads: every write fails with EPIPE
    close(out[1]);
    close(err[1]);

    // Up to 256 MB of input; the run should stop after its first failed write, long before.
    std::string lines;
    for (int i = 0; i < 10000; ++i) lines += "1 -3 2\n";
    std::size_t fed = 0;
    while (fed < (std::size_t{256} << 20)) {
      // Each write offers 70,000 bytes and may block. Once the child is gone it fails with EPIPE,
      // because this process has closed its own copy of the read end.
      const ssize_t n = write(in[1], lines.data(), lines.size());
      if (n <= 0)
        break;
      fed += static_cast<std::size_t>(n);
    }
    close(in[1]);
    std::string errText;
    char buffer[4096];
    for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;) errText.append(buffer, n);
    close(err[0]);
    const auto exit = solver_process::Wait(pid);
    EXPECT_EQ(exit.status, 1);
    EXPECT_EQ(errText, "zandrix-solve: error writing standard output: Broken pipe\n");
    EXPECT_LT(fed, std::size_t{16} << 20) << "the run went on reading after its output closed";
  }
}

TEST(CompanionStreams, NonBlockingOutputIsWaitedOn) {
  std::string input;
  // Each equation has different coefficients, k = 1 giving "1 -2 1" and k = 2 giving "1 -4 1", so
  // blocks that are lost or out of order change the text.
  for (int k = 1; k <= 20000; ++k) input += "1 " + std::to_string(-2 * k) + " 1\n";
  const auto expected = RunSolver({}, input);
  ASSERT_EQ(expected.status, 0);
  // The output must be far larger than a pipe holds, or the child would never meet a full one.
  ASSERT_GT(expected.out.size(), std::size_t{1} << 20);

  for (const auto& args : kJobChoices) {
    SCOPED_TRACE(::testing::PrintToString(args));
    solver_process::TempDir dir;
    solver_process::WriteFile(dir.Path("in.txt"), input);
    // Input comes from a file because nothing here feeds a pipe while the reader sleeps.
    const int inFd = open(dir.Path("in.txt").c_str(), O_RDONLY | O_CLOEXEC);
    int out[2];
    ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
    fcntl(out[1], F_SETFL, O_NONBLOCK);  // the child shares this open file description
    const pid_t pid = solver_process::Start(args, {inFd, out[1], -1});
    close(inFd);
    close(out[1]);
    // A slow reader: the pipe fills and the child's writes find it full.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::string got;
    char buffer[1 << 16];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) got.append(buffer, n);
    close(out[0]);
    EXPECT_EQ(solver_process::Wait(pid).status, 0);
    // A plain comparison keeps a failure from printing more than a megabyte of text; the sizes are
    // shown instead.
    EXPECT_TRUE(got == expected.out)
        << "got " << got.size() << " of " << expected.out.size() << " bytes";
  }
}

TEST(CompanionStreams, HelpAndVersionSayWhyTheyCouldNotBeWritten) {
  for (const char* option : {"--help", "--version"}) {
    SCOPED_TRACE(option);
    // Every write to /dev/full fails with ENOSPC, which gives a full disk without filling one.
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    int err[2];
    ASSERT_EQ(pipe2(err, O_CLOEXEC), 0);
    const pid_t fullRun = solver_process::Start({option}, {-1, full, err[1]});
    close(full);
    close(err[1]);
    std::string errText;
    char buffer[4096];
    for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;) errText.append(buffer, n);
    close(err[0]);
    EXPECT_EQ(solver_process::Wait(fullRun).status, 1);
    EXPECT_EQ(errText, "zandrix-solve: error writing standard output: No space left on device\n");

    int out[2];
    ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
    ASSERT_EQ(pipe2(err, O_CLOEXEC), 0);
    close(out[0]);
    // The read end is closed before the start, so even the first write finds a broken pipe.
    const pid_t closedRun = solver_process::Start({option}, {-1, out[1], err[1]}, true);
    close(out[1]);
    close(err[1]);
    errText.clear();
    for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;) errText.append(buffer, n);
    close(err[0]);
    EXPECT_EQ(solver_process::Wait(closedRun).status, 1);
    EXPECT_EQ(errText, "zandrix-solve: error writing standard output: Broken pipe\n");
  }
}

TEST(CompanionStreams, ByteOrderMarkOnlyAtTheStartIsSkipped) {
  const std::string bom = "\xEF\xBB\xBF";
  struct Case {
    const char* name;
    std::string input;
    std::string out;
    std::string err;
    int status;
  };
  const Case cases[] = {
      {"mark before the first line", bom + "1 -3 2\r\n", kQuadraticBlock, "", 0},
      {"mark alone", bom, "", "", 0},
      {"mark before a comment", bom + "# roots\n1 -3 2\n", kQuadraticBlock, "", 0},
      {"mark inside the input is no number", "1 -3 2\n" + bom + "1 -3 2\n", kQuadraticBlock,
       "line 2: Incorrect: input must be numeric\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = RunSolver({}, c.input);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
  }
}

}  // namespace
