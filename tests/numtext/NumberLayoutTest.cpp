/*
 * Checks how LayoutNumber turns a sign, a digit string and a decimal exponent into text, apart
 * from the rounding that yields the digits. A table covers the choice between fixed and scientific
 * form, and a second test holds a text with a very large exponent against kMaxLayoutText.
 */
#include "NumberLayout.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace zandrix {
namespace {

// The layout step alone: correctly rounded digits in, the classic text out. Exponents far
// beyond the 80-bit range come from exact roots.
TEST(NumberLayout, LaysOutDigitsByTheClassicRules) {
  struct Case {
    const char* name;
    bool negative;
    const char* digits;
    std::int64_t exponent;
    int precision;
    char separator;
    const char* expected;
  };
  // Digits and exponent mean 0.digits times 10^exponent, so the exponent printed after E is one
  // lower. Fixed form holds from exponent -3 up to the clamped precision: 1235 with exponent 4
  // prints as 1235, with exponent 5 as 1.235E4.
  const Case cases[] = {
      {"zero has no digits", false, "", 0, 4, '.', "0"},
      {"negative zero prints 0", true, "", 7, 4, '.', "0"},
      {"integer", false, "2", 1, 4, '.', "2"},
      {"trailing zeros dropped", false, "1500", 4, 4, '.', "1500"},
      {"trailing zeros after the point dropped", false, "1250", 1, 4, ',', "1,25"},
      {"fixed up to the precision", false, "1235", 4, 4, '.', "1235"},
      {"scientific just above it", true, "1235", 5, 4, '.', "-1.235E4"},
      {"fixed down to 10^-4", false, "1", -3, 4, '.', "0.0001"},
      {"scientific below 10^-4", false, "12", -4, 4, '.', "1.2E-5"},
      {"one digit, no separator", false, "5", -10, 4, '.', "5E-11"},
      {"five exponent digits", false, "1", 5001, 4, '.', "1E5000"},
      {"negative five digits", true, "4599", -9, 4, ',', "-4,599E-10"},
      {"far below", false, "314", -123456, 18, '.', "3.14E-123457"},
      {"precision clamped to 18", false, "1", 19, 40, '.', "1E18"},
      {"precision clamped to 2", false, "12", 3, 0, '.', "1.2E2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LayoutNumber(c.negative, c.digits, c.exponent, c.precision, c.separator), c.expected);
  }
}

TEST(NumberLayout, LongestTextFitsTheBound) {
  // Printing subtracts one more, which gives -2^62 with its 19 digits; the text comes to 41
  // characters.
  const std::int64_t exponent = -(std::int64_t{1} << 62) + 1;
  const std::string text = LayoutNumber(true, "123456789012345678", exponent, 18, ',');
  EXPECT_EQ(text, "-1,23456789012345678E-4611686018427387904");
  EXPECT_LE(text.size(), kMaxLayoutText);
}

}  // namespace
}  // namespace zandrix
