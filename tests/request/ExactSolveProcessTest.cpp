// Long exact requests solved in a child process: the problem and the solution cross unchanged,
// the child's block is the one a solve on a thread writes, a child that fails ends in an error
// with its reason, and a cancelled or failed solve leaves no child behind.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ExactRequest.h"
#include "ExactSolveProcess.h"
#include "ExactWire.h"
#include "RecordingTranscript.h"
#include "TestSolveWorker.h"

namespace zandrix {
namespace {

std::optional<ExactProblem> Problem(const std::vector<std::string>& texts, int digits = 4,
                                    WithForms forms = WithForms::No,
                                    WithWorking working = WithWorking::No) {
  std::vector<std::string_view> views(texts.begin(), texts.end());
  return ReadExactProblemTexts(views, digits, '.', forms, nullptr, working);
}

std::vector<std::string> Block(const ExactProblem& problem, const ExactSolution& solution) {
  testing::RecordingTranscript transcript;
  WriteExactBlock(problem, solution, transcript, {});
  return transcript.lines;
}

const std::string kMillionDigits = "1." + std::string(1000000, '0') + "1";

struct Line {
  const char* name;
  std::vector<std::string> texts;
  int digits;
  WithForms forms;
  WithWorking working = WithWorking::No;
};

const Line kLines[] = {
    {"(x-1)^2", {"1", "-2", "1"}, 4, WithForms::No},
    {"no real root", {"1", "0", "1"}, 4, WithForms::No},
    {"identity", {"0", "0", "0"}, 4, WithForms::No},
    {"fractions, three separate", {"1/3", "-2", "7/5", "-1/7"}, 18, WithForms::Yes},
    {"one real, two complex, forms", {"1", "-1", "-1", "1.00001"}, 6, WithForms::Yes},
    {"triple root", {"-8", "12", "-6", "1"}, 18, WithForms::Yes},
    {"extreme exponents", {"1E-4950", "1", "-2", "1"}, 18, WithForms::No},
    {"a field of a million digits", {"1", "3", "3", kMillionDigits}, 4, WithForms::No},
    {"working of a parabola", {"1", "-3", "1"}, 6, WithForms::Yes, WithWorking::Yes},
    {"working of a cubic with a pair",
     {"1", "-1", "-1", "1.00001"},
     4,
     WithForms::No,
     WithWorking::Yes},
    {"working, forms, turning points", {"1", "0", "-2", "0"}, 18, WithForms::Yes, WithWorking::Yes},
};

TEST(ExactWire, ProblemsCrossUnchanged) {
  for (const Line& line : kLines) {
    SCOPED_TRACE(line.name);
    const std::optional<ExactProblem> problem =
        Problem(line.texts, line.digits, line.forms, line.working);
    ASSERT_TRUE(problem);
    EXPECT_EQ(ProblemOfBytes(ProblemBytes(*problem)), problem);
  }
}

// Bytes cut short, with a byte more, or of another record read as nothing.
TEST(ExactWire, DamagedBytesReadAsNothing) {
  const std::optional<ExactProblem> problem = Problem({"1/3", "-2", "7/5", "-1/7"});
  const std::string problemBytes = ProblemBytes(*problem);
  const ExactSolution solution = *SolveExactProblem(*problem, ExactCancel{false});
  const std::string solutionBytes = SolutionBytes(solution);
  for (const std::string* bytes : {&problemBytes, &solutionBytes}) {
    for (std::size_t cut = 0; cut < bytes->size(); cut += 7) {
      EXPECT_FALSE(ProblemOfBytes(bytes->substr(0, cut))) << cut;
      EXPECT_FALSE(ReplyOfBytes(bytes->substr(0, cut))) << cut;
    }
    EXPECT_FALSE(ProblemOfBytes(*bytes + '\0'));
    EXPECT_FALSE(ReplyOfBytes(*bytes + '\0'));
  }
  EXPECT_FALSE(ReplyOfBytes(problemBytes));
  EXPECT_FALSE(ProblemOfBytes(solutionBytes));
  ASSERT_TRUE(ReplyOfBytes(solutionBytes));
  EXPECT_EQ(Block(*problem, *ReplyOfBytes(solutionBytes)->solution), Block(*problem, solution));
  EXPECT_EQ(ReplyOfBytes(FailureBytes("the library is damaged"))->failure,
            "the library is damaged");
}

// Only problems with a number of more than 65,536 digits, coefficient or denominator, pay for a
// child; the digits count, not the characters typed.
TEST(ExactSolveProcess, OnlyProblemsOfLongNumbersGoToAChild) {
  // 65,536 digits within the range of a coefficient.
  const std::string digits65536 = "7." + std::string(65534, '7') + "1";
  struct Case {
    const char* name;
    std::vector<std::string> texts;
    bool inProcess;
  };
  const Case cases[] = {
      {"short", {"1", "-2", "1"}, false},
      {"65,536 digits", {"1", "3", "3", digits65536}, false},
      {"65,537 digits", {"1", "3", "3", digits65536 + "3"}, true},
      {"a long denominator", {"1", "3", "1/" + digits65536 + "3"}, true},
      {"a long leading coefficient", {"-" + digits65536 + "3", "3", "1"}, true},
      {"many zeros, one digit", {"1", "3", "0." + std::string(100000, '0') + "1"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<ExactProblem> problem = Problem(c.texts);
    ASSERT_TRUE(problem);
    EXPECT_EQ(SolvedInProcess(*problem), c.inProcess);
  }
}

TEST(ExactSolveProcess, TheChildsBlockIsTheBlockOfASolveOnAThread) {
  for (const Line& line : kLines) {
    SCOPED_TRACE(line.name);
    const std::optional<ExactProblem> problem =
        Problem(line.texts, line.digits, line.forms, line.working);
    ASSERT_TRUE(problem);
    const std::optional<ExactSolution> inProcess =
        SolveExactProblemInProcess(*problem, ExactCancel{false});
    ASSERT_TRUE(inProcess);
    EXPECT_EQ(Block(*problem, *inProcess),
              Block(*problem, *SolveExactProblem(*problem, ExactCancel{false})));
    EXPECT_FALSE(testing::HasChildProcess());
  }
}

// A child that crashes, ends without a word or answers nonsense: an error that says so, never a
// hang or a solution, and the child reaped.
TEST(ExactSolveProcess, AChildThatFailsEndsInAnErrorWithItsReason) {
  struct Case {
    const char* fault;
    const char* message;
  };
  const Case cases[] = {
      {"crash", "The exact solver's process stopped on signal 11."},
      {"exit", "The exact solver's process ended with status 3 and no solution."},
      {"garbage", "The exact solver's process sent a reply that does not read."},
  };
  const std::optional<ExactProblem> problem = Problem({"1", "-2", "1"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    ::setenv(testing::kWorkerFaultVariable, c.fault, 1);
    try {
      SolveExactProblemInProcess(*problem, ExactCancel{false});
      ADD_FAILURE() << "no error";
    } catch (const ExactSolveProcessFailed& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
    ::unsetenv(testing::kWorkerFaultVariable);
    EXPECT_FALSE(testing::HasChildProcess());
  }
}

// Cancelled while the child multiplies numbers of four million digits (seconds of work): the
// solve returns nothing, and the child has been killed and reaped by then.
TEST(ExactSolveProcess, ACancelledSolveLeavesNoChild) {
  const std::optional<ExactProblem> problem =
      Problem({"1", "3", "3", "1." + std::string(4000000, '0') + "1"}, 18);
  ASSERT_TRUE(problem);
  for (const int afterMs : {0, 50, 400}) {
    SCOPED_TRACE(afterMs);
    ExactCancel cancel{false};
    std::thread stop([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
      cancel.store(true);
    });
    const std::optional<ExactSolution> solution = SolveExactProblemInProcess(*problem, cancel);
    stop.join();
    EXPECT_FALSE(solution);
    EXPECT_FALSE(testing::HasChildProcess());
  }
}

}  // namespace
}  // namespace zandrix

int main(int argc, char** argv) {
  if (int status = 0; zandrix::testing::RunTestSolveWorker(argc, argv, status))
    return status;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
