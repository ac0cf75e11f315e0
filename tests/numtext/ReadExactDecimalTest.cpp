/*
 * Checks the reader that keeps a typed number as exact decimal digits and an exponent instead of
 * rounding it to binary. Tables fix the result for accepted texts, the single form of zero and the
 * untouched output after a refusal. The last test runs the same texts through ReadNumber and
 * requires both readers to accept or refuse alike.
 */
#include "ReadExactDecimal.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>

#include "ReadNumber.h"

namespace zandrix {

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it has to stay
// outside the unnamed namespace below. Minus twelve prints as -0.12E2.
void PrintTo(const ExactDecimal& value, std::ostream* out) {
  *out << (value.negative ? "-" : "") << "0." << value.digits << "E" << value.exponent;
}

namespace {

constexpr char kDot = '.';
constexpr char kComma = ',';

// The digits stand behind the point and carry no zeros at either end: 100 is "1" with exponent 3,
// and 000123.4500e-2, which is 1.2345, is "12345" with exponent 1.
ExactDecimal Decimal(bool negative, const char* digits, std::int64_t exponent) {
  return ExactDecimal{negative, digits, exponent};
}

TEST(ReadExactDecimal, GivesTheDecimalNumberTheTextWrites) {
  const struct {
    const char* text;
    char separator;
    ExactDecimal expected;
  } cases[] = {
      {"0.1", kDot, Decimal(false, "1", 0)},  // one tenth, not its binary neighbour
      {" 12 ", kDot, Decimal(false, "12", 2)},
      {"+.5", kDot, Decimal(false, "5", 0)},
      {"-1234.5", kDot, Decimal(true, "12345", 4)},
      {"000123.4500e-2", kDot, Decimal(false, "12345", 1)},
      {"-0.00125e2", kDot, Decimal(true, "125", 0)},
      {"1,5", kComma, Decimal(false, "15", 1)},
      {"2e3", kComma, Decimal(false, "2", 4)},
      {"1E", kDot, Decimal(false, "1", 1)},
      {"1E-", kDot, Decimal(false, "1", 1)},
      {"100", kDot, Decimal(false, "1", 3)},
      {"1E-4950", kDot, Decimal(false, "1", -4949)},  // the classic reader's subnormal
      {"1E-4999", kDot, Decimal(false, "1", -4998)},  // the classic reader's zero
      {"-1000E-4999", kDot, Decimal(true, "1", -4995)},
      {"0.000000000000000000000000000000000001", kDot, Decimal(false, "1", -35)},
      {"123456789012345678901234567890", kDot, Decimal(false, "12345678901234567890123456789", 30)},
      {"1.18973149535723176502e4932", kDot, Decimal(false, "118973149535723176502", 4933)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("text \"") + c.text + "\"");
    ExactDecimal value;
    ASSERT_TRUE(ReadExactDecimal(c.text, c.separator, value));
    EXPECT_EQ(value, c.expected);
  }
}

TEST(ReadExactDecimal, ZeroOfEitherSignIsCanonical) {
  for (const char* text : {"0", "-0", "-.", ".", ".E5", "-0.000e7", "+000", "0E4999"}) {
    SCOPED_TRACE(text);
    // Starts out nonzero and negative, so a reader that returned true without writing the value
    // would fail here.
    ExactDecimal value{true, "9", 9};
    ASSERT_TRUE(ReadExactDecimal(text, kDot, value));
    EXPECT_EQ(value, ExactDecimal{});
    EXPECT_TRUE(value.IsZero());
  }
}

TEST(ReadExactDecimal, RefusedTextsLeaveTheValueUntouched) {
  const struct {
    const char* text;
    char separator;
  } cases[] = {
      {"1E5000", kDot}, {"1E4933", kDot},   {"-1E4933", kComma},
      {"1,5", kDot},    {"1.5", kComma},    {"", kDot},
      {"   ", kDot},    {"-", kDot},        {"- 5", kDot},
      {"5-", kDot},     {"1 000", kDot},    {"\t12", kDot},
      {"inf", kDot},    {"1.2e4932", kDot}, {"1.1897314953572317651e4932", kDot},
  };
  const ExactDecimal before{true, "42", 7};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("text \"") + c.text + "\"");
    ExactDecimal value = before;
    EXPECT_FALSE(ReadExactDecimal(c.text, c.separator, value));
    EXPECT_EQ(value, before);
  }
}

TEST(ReadExactDecimal, TakesOnlyTheSeparatorItIsGiven) {
  ExactDecimal value;
  EXPECT_TRUE(ReadExactDecimal("2,5", ',', value));
  EXPECT_EQ(value, Decimal(false, "25", 1));
  EXPECT_FALSE(ReadExactDecimal("2.5", ',', value));
  EXPECT_TRUE(ReadExactDecimal("2.5", '.', value));
  EXPECT_FALSE(ReadExactDecimal("2,5", '.', value));
}

// A line must fail in both modes or in neither: the two readers agree on every text, above
// all at the top of the range, where the classic reader's rounding decides.
TEST(ReadExactDecimal, AcceptsExactlyWhatTheClassicReaderAccepts) {
  // These texts crowd the largest long double, about 1.189731495357231765021e4932, and 2^16384,
  // about 1.189731495357231765085759e4932. A text above the largest value can still round down to
  // it as long as it lies below the midpoint, near 1.1897314953572317650535e4932. Some rows shift
  // the point and the exponent to reach the same magnitude in another way.
  std::vector<std::string> texts = {
      "1.18973149535723176502e4932",
      "1.18973149535723176506e4932",
      "1.18973149535723176507e4932",
      "1.1897314953572317650857e4932",
      "1.1897314953572317650858e4932",
      "11.8973149535723176e4931",
      "0.00118973149535723176502E4935",
      "-1.18973149535723176506e4932",
      "9.99e4931",
      "1E4932",
  };
  std::mt19937 random(7);
  const char alphabet[] = "0123456789.,eE+- ";
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    const int length = static_cast<int>(random() % 9);
    // The terminating zero of the alphabet is left out of the draw. Lengths run from 0 to 8, so
    // empty texts occur as well.
    for (int k = 0; k < length; ++k) text.push_back(alphabet[random() % (sizeof alphabet - 1)]);
    texts.push_back(text);
  }
  for (const std::string& text : texts) {
    for (const char separator : {kDot, kComma}) {
      SCOPED_TRACE("text \"" + text + "\" separator " + separator);
      long double classic = 0;
      ExactDecimal exact;
      // Only the verdicts are compared, because the values may rightly differ: 1E-4999 is zero to
      // the classic reader but keeps its digit in the exact one.
      EXPECT_EQ(ReadExactDecimal(text, separator, exact), ReadNumber(text, separator, classic));
    }
  }
}

}  // namespace
}  // namespace zandrix
