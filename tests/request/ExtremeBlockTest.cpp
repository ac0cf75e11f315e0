/*
 * Runs the quadratic and the cubic solver over a long sweep of extreme coefficients and checks the
 * form of the block each one writes, not its numbers. The returned Fault decides which form is
 * due: a full block closed by an empty line, or one that stops at a line with text. Counters kept
 * across the sweep show that it met both outcomes often.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Coefficients.h"
#include "ExtremeValues.h"
#include "RecordingTranscript.h"
#include "SolveRequest.h"
#include "TextStyle.h"

namespace zandrix {
namespace {

using testing::RecordingTranscript;

TEST(ExtremeCoefficients, EveryBlockIsCompleteOrEndsAtItsFault) {
  std::uint64_t state = 12345;
  FixedPrecision precision(18);
  int faulted = 0, complete = 0;
  for (int n = 0; n < 20000; ++n) {
    Coefficients set;
    for (int i = 0; i < 4; ++i) set[i] = ExtremeValue(state);
    SCOPED_TRACE(::testing::Message()
                 << static_cast<double>(set[3]) << ", " << static_cast<double>(set[2]) << ", "
                 << static_cast<double>(set[1]) << ", " << static_cast<double>(set[0]));
    // Both degrees take the same set, each with a fresh transcript, so the line counts below cover
    // one block.
    for (int degree : {2, 3}) {
      RecordingTranscript transcript;
      const Fault fault = degree == 2 ? Quadratic(set, transcript, precision, TextStyle{})
                                      : Cubic(set, transcript, precision, TextStyle{});
      const auto& lines = transcript.lines;
      ASSERT_FALSE(lines.empty());
      EXPECT_TRUE(lines.front().ends_with("= 0")) << lines.front();
      for (const std::string& line : lines) {
        // Every value that reaches a line passed its checks, so none is infinite or NaN.
        EXPECT_EQ(line.find("INF"), std::string::npos) << line;
        EXPECT_EQ(line.find("NAN"), std::string::npos) << line;
      }
      if (fault == Fault::None) {
        ++complete;
        // The equation, its classification, up to three root lines and the empty line make 3 to 6
        // lines.
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines.back(), "");
        EXPECT_LE(lines.size(), 6u);
      } else {
        ++faulted;
        EXPECT_NE(lines.back(), "");
        EXPECT_LE(lines.size(), 4u);
      }
    }
  }
  // The sweep reaches both outcomes.
  EXPECT_GT(faulted, 1000);
  EXPECT_GT(complete, 1000);
}

}  // namespace
}  // namespace zandrix
