// --first-line and --no-header: an input cut into pieces, each run with the number of its first
// line, gives the run of the whole input byte for byte; numbers stop at the top of their range
// instead of wrapping.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "SolverProcess.h"

namespace {

using solver_process::RunSolver;
using solver_process::TempDir;
using solver_process::WriteFile;

constexpr long long kMax = std::numeric_limits<long long>::max();
const std::string kBom = "\xEF\xBB\xBF";

// Equations with every kind of line a report or a record numbers: a field that is no number,
// a wrong count, a fault, a comment, a blank line, a CR LF end. The line numbered `bomLine`
// starts with a byte-order mark, which is no number inside an input.
std::string MakeInput(long lines, long bomLine) {
  std::string text;
  for (long i = 1; i <= lines; ++i) {
    if (i == bomLine)
      text += kBom;
    switch (i % 97) {
      case 3:
        text += "1 x 3\n";
        continue;
      case 11:
        text += "1 1E4000 0\n";  // overflows: a block without its closing empty line
        continue;
      case 20:
        text += "# comment\n";
        continue;
      case 31:
        text += "\n";
        continue;
      case 42:
        text += "1 2\n";
        continue;
      case 50:
        text += "1 -3 2\r\n";
        continue;
      default:
        break;
    }
    text += std::to_string(i % 13 - 6) + " " + std::to_string(i % 7 + 1) + " " +
            std::to_string(i % 5 - 2);
    if (i % 2 == 0)
      text += " " + std::to_string(i % 11 - 5) + "E" + std::to_string(i % 4);
    text += '\n';
  }
  return text;
}

// The first `count` lines of `text`, and the rest.
std::pair<std::string, std::string> CutAfter(const std::string& text, long count) {
  std::size_t at = 0;
  for (long i = 0; i < count; ++i) at = text.find('\n', at) + 1;
  return {text.substr(0, at), text.substr(at)};
}

// Compares long outputs by their first difference: gtest's own diff of two strings of
// megabytes would take memory quadratic in their length.
::testing::AssertionResult SameBytes(const std::string& got, const std::string& want) {
  const auto [at, unused] = std::mismatch(got.begin(), got.end(), want.begin(), want.end());
  if (at == got.end() && got.size() == want.size())
    return ::testing::AssertionSuccess();
  const std::size_t offset = static_cast<std::size_t>(at - got.begin());
  const std::size_t from = offset < 80 ? 0 : offset - 80;
  return ::testing::AssertionFailure() << "sizes " << got.size() << " and " << want.size()
                                       << ", first difference at byte " << offset << ":\n---\n"
                                       << got.substr(from, 160) << "\n--- instead of\n"
                                       << want.substr(from, 160);
}

TEST(CompanionFirstLine, PiecesNumberedFromTheirFirstLineJoinToTheWholeRun) {
  // About 2.5 MB: every piece spans several of the reader's chunks, so the numbers carry
  // across chunks as well as across pieces.
  constexpr long kLines = 100'000;
  constexpr long kCut1 = 33'333;
  constexpr long kCut2 = 70'000;
  const std::string input = MakeInput(kLines, kCut2 + 1);
  const auto [head, rest] = CutAfter(input, kCut1);
  const auto [middle, tail] = CutAfter(rest, kCut2 - kCut1);

  for (const char* format : {"text", "jsonl", "csv"}) {
    const auto whole = RunSolver({"--format", format}, input);
    ASSERT_EQ(whole.status, 1);  // the bad lines
    for (const char* jobs : {"1", "3"}) {
      SCOPED_TRACE(std::string(format) + ", jobs " + jobs);
      const std::vector<std::string> common = {"--format", format, "-j", jobs, "--no-header"};
      auto piece = [&](const std::string& text, long first, bool header) {
        std::vector<std::string> args(common.begin(), common.end() - (header ? 1 : 0));
        args.insert(args.end(), {"--first-line", std::to_string(first)});
        return RunSolver(args, text);
      };
      const auto a = piece(head, 1, true);
      const auto b = piece(middle, kCut1 + 1, false);
      const auto c = piece(tail, kCut2 + 1, false);
      EXPECT_TRUE(SameBytes(a.out + b.out + c.out, whole.out));
      EXPECT_TRUE(SameBytes(a.err + b.err + c.err, whole.err));
      // The mark that starts the last piece is no number, as in the whole input.
      EXPECT_EQ(c.err.substr(0, c.err.find('\n') + 1),
                "line 70001: Incorrect: input must be numeric\n");
    }
  }
}

TEST(CompanionFirstLine, EveryInputCountsFromTheFirstLine) {
  TempDir dir;
  const std::string a = dir.Path("a.txt"), b = dir.Path("b.txt");
  WriteFile(a, "1 -3 2\n1 x 2\n");
  WriteFile(b, "bad line\n");
  const auto text =
      RunSolver({"--first-line", "41", "-f", a, "-f", "-", "--file=" + b}, "# first\n1 2\n");
  EXPECT_EQ(text.status, 1);
  EXPECT_EQ(text.err, a + ": line 42: Incorrect: input must be numeric\n" +
                          "line 42: expected 3 or 4 coefficients, found 2\n" + b +
                          ": line 41: expected 3 or 4 coefficients, found 2\n");
  const auto csv = RunSolver({"--format=csv", "--first-line=41", "-f", "-"}, "1 -3 2\n1 2\n");
  EXPECT_EQ(csv.out.substr(csv.out.find('\n') + 1),
            "-,41,2,two-separate,false,x^2 - 3 x + 2 = 0,2,0,1,1,0,1,,,,,\n"
            "-,42,,,false,,,,,,,,,,,input,\"expected 3 or 4 coefficients, found 2\"\n");
}

TEST(CompanionFirstLine, NumbersReachTheTopOfTheirRangeAndNeverWrap) {
  const std::string max = std::to_string(kMax);
  const std::string stop = "zandrix-solve: standard input goes on past line " + max +
                           ", the largest line number; the rest of it was not read\n";
  struct Case {
    const char* name;
    long long first;
    std::string input;
    std::string err;
    int status;
  };
  const Case cases[] = {
      {"the last number on a line without newline", kMax, "1 x 3",
       "line " + max + ": " + "Incorrect: input must be numeric\n", 1},
      {"two lines that just fit", kMax - 1, "1 2\n1 x 3\n",
       "line " + std::to_string(kMax - 1) + ": expected 3 or 4 coefficients, found 2\nline " + max +
           ": Incorrect: input must be numeric\n",
       1},
      {"a line past the top stops the run", kMax - 1, "1 -3 2\n1 x 3\n1 -3 2\n",
       "line " + max + ": Incorrect: input must be numeric\n" + stop, 2},
      {"even one that fails to read", kMax, "1 -3 2\n1 2\n", stop, 2},
      {"or a line too long", kMax, "1 -3 2\n" + std::string((std::size_t{16} << 20) + 1, ' '), stop,
       2},
      // Blank lines and comments are not numbered in any report or record.
      {"blank lines and comments past the top", kMax, "1 -3 2\n\n  \t\r\n# note\n  #\n", "", 0},
      {"an equation after them", kMax, "1 x 3\n\n# note\n1 -3 2\n",
       "line " + max + ": Incorrect: input must be numeric\n" + stop, 2},
  };
  for (const Case& c : cases) {
    for (const char* jobs : {"1", "2"}) {
      SCOPED_TRACE(std::string(c.name) + ", jobs " + jobs);
      const auto run = RunSolver(
          {"--format", "jsonl", "-j", jobs, "--first-line", std::to_string(c.first)}, c.input);
      EXPECT_EQ(run.status, c.status);
      EXPECT_EQ(run.err, c.err);
      // One record for each line up to the top that holds an equation or fails to read.
      const std::string lastRecord = run.out.substr(run.out.rfind("{\"file\""));
      EXPECT_EQ(lastRecord.substr(0, 19 + max.size()), "{\"file\":\"-\",\"line\":" + max);
    }
  }
}

TEST(CompanionFirstLine, ByteOrderMarkIsSkippedOnlyAtLineOne) {
  const std::string block = "x^2 - 3 x + 2 = 0\nTwo separate real roots:\nx1 = 2\nx2 = 1\n\n";
  const auto atOne = RunSolver({"--first-line", "1"}, kBom + "1 -3 2\n");
  EXPECT_EQ(atOne.status, 0);
  EXPECT_EQ(atOne.out, block);
  // A piece that starts further on was cut from inside an input, where the mark is data.
  const auto further = RunSolver({"--first-line", "5"}, kBom + "1 -3 2\n1 -3 2\n");
  EXPECT_EQ(further.status, 1);
  EXPECT_EQ(further.out, block);
  EXPECT_EQ(further.err, "line 5: Incorrect: input must be numeric\n");
}

TEST(CompanionFirstLine, NoHeaderDropsTheCsvHeaderAlone) {
  const std::string input = "1 -3 2\n1 x 2\n";
  const auto csv = RunSolver({"--format", "csv"}, input);
  const auto rows = RunSolver({"--format", "csv", "--no-header"}, input);
  const std::string header = csv.out.substr(0, csv.out.find('\n') + 1);
  EXPECT_EQ(header.substr(0, 10), "file,line,");
  EXPECT_EQ(header + rows.out, csv.out);
  EXPECT_EQ(rows.err, csv.err);
  EXPECT_EQ(RunSolver({"--format", "csv"}).out, header);  // an empty input: the header alone
  EXPECT_EQ(RunSolver({"--format", "csv", "--no-header"}).out, "");
  EXPECT_EQ(RunSolver({"--format", "csv", "--no-header", "1", "-3", "2"}).out,
            RunSolver({"--format", "csv", "1", "-3", "2"}).out.substr(header.size()));
  for (const char* format : {"text", "jsonl"}) {
    SCOPED_TRACE(format);
    EXPECT_EQ(RunSolver({"--format", format, "--no-header"}, input).out,
              RunSolver({"--format", format}, input).out);
  }
}

TEST(CompanionFirstLine, BadValuesAreUsageErrorsNamingTheOption) {
  const std::string message = "zandrix-solve: --first-line takes a whole number from 1 to " +
                              std::to_string(kMax) +
                              "\nTry 'zandrix-solve --help' for more information.\n";
  const std::vector<std::vector<std::string>> cases = {
      {"--first-line", "0"},
      {"--first-line", "x"},
      {"--first-line", "-3"},
      {"--first-line", "1.5"},
      {"--first-line", "9223372036854775808"},
      {"--first-line", "99999999999999999999"},
      {"--first-line="},
      {"--first-line"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const auto run = RunSolver(args, "1 -3 2\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, message);
  }
}

}  // namespace
