// A batch that an exception stops, at any number of jobs: the exception reaches the caller
// (the companion's main, which reports it), never std::terminate from a solving thread.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <atomic>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "BatchRunner.h"
#include "Precision.h"

namespace {

using namespace zandrix::cli;

// A precision that the solving asks for at every line; from the given line on it fails as the
// exact solver does on a fault of its own.
class FailingPrecision final : public zandrix::PrecisionSource {
 public:
  explicit FailingPrecision(int failingCall) : failingCall_(failingCall) {}
  int Precision() const override {
    if (calls_.fetch_add(1) + 1 >= failingCall_)
      throw std::logic_error("working precision passed its limit");
    return 4;
  }

 private:
  int failingCall_;
  mutable std::atomic<int> calls_{0};
};

// Enough lines for several chunks, so that every solving thread has work when one fails.
std::FILE* ManyEquations() {
  std::FILE* file = std::tmpfile();
  for (int i = 0; i < 200000; ++i) std::fputs("1 -3 2\n", file);
  std::fflush(file);
  return file;
}

TEST(BatchFailure, AnExceptionInAnyThreadReachesTheCaller) {
  std::FILE* input = ManyEquations();
  const int sink = ::open("/dev/null", O_WRONLY);
  ASSERT_GE(sink, 0);
  for (const int jobs : {1, 2, 4}) {
    for (const int failingCall : {1, 150000}) {
      SCOPED_TRACE("jobs " + std::to_string(jobs) + ", failing at " + std::to_string(failingCall));
      ASSERT_EQ(::lseek(fileno(input), 0, SEEK_SET), 0);
      const std::vector<InputFile> inputs{{"many", fileno(input), true, -1}};
      const FailingPrecision precision(failingCall);
      SolveSettings settings;
      settings.precision = &precision;
      Progress progress(false, -1);
      ResultWriter writer(sink, progress);
      try {
        RunBatch(inputs, settings, jobs, writer, progress);
        ADD_FAILURE() << "the run ended without the exception";
      } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "working precision passed its limit");
      }
    }
  }
  ::close(sink);
  std::fclose(input);
}

}  // namespace
