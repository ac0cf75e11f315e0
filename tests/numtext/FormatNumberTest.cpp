/*
 * Checks the decimal text written for long double values and that ReadNumber takes such text back.
 * Format calls FormatNumberTo on a stack buffer and builds a string from the returned length. One
 * table of worked examples serves two tests, once under the locale the process already has and
 * once under a decimal-comma locale, so a dependence on the process locale shows up as a failure
 * in the second. The last test formats random bit patterns, reads the text and bounds the error.
 */
#include "FormatNumber.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "ExtendedBits.h"
#include "ReadNumber.h"

namespace zandrix {
namespace {

std::string Format(long double value, int digits, char separator) {
  char buffer[kMaxNumberText];
  const std::size_t length = FormatNumberTo(buffer, value, digits, separator);
  EXPECT_LE(length, kMaxNumberText);
  return std::string(buffer, length);
}

struct FormatCase {
  const char* name;
  long double value;
  int digits;
  char separator;
  const char* expected;
};

// Two roundings are at work. The value goes to 18 significant digits with ties to even, then those
// digits are cut to the precision with a half rounded away from zero, so 0.125 at 2 digits gives
// 0.13 and -1234.5 at 4 gives -1235. Fixed form holds while the integer part has no more digits
// than the precision and the number is at least 0.0001. This is decided after rounding: 9999.5 at
// 4 digits becomes 10000, five digits, and prints as 1E4.
const FormatCase kWorkedExamples[] = {
    {"1/3", 1.0L / 3, 4, '.', "0.3333"},
    {"2/3", 2.0L / 3, 4, '.', "0.6667"},
    {"123456", 123456, 4, '.', "1.235E5"},
    {"0.0001234", 0.0001234L, 4, '.', "0.0001234"},
    {"0.00001234", 0.00001234L, 4, '.', "1.234E-5"},
    {"-2.5", -2.5L, 2, '.', "-2.5"},
    {"1E20", 1E20L, 4, '.', "1E20"},
    {"1000", 1000, 4, '.', "1000"},
    {"9999.4", 9999.4L, 4, '.', "9999"},
    {"9999.5", 9999.5L, 4, '.', "1E4"},
    {"100", 100, 2, '.', "1E2"},
    {"0.125", 0.125L, 2, '.', "0.13"},
    {"1.25", 1.25L, 2, '.', "1.3"},
    {"-1234.5", -1234.5L, 4, '.', "-1235"},
    {"0.000099995", 0.000099995L, 4, '.', "0.0001"},
    {"0", 0.0L, 4, '.', "0"},
    {"-0", -0.0L, 18, '.', "0"},
    {"3.14159 comma", 3.14159L, 4, ',', "3,142"},
    {"1234567 comma", 1234567, 4, ',', "1,235E6"},
    {"1/3 at 18", 1.0L / 3, 18, '.', "0.333333333333333333"},
    {"123456 at 18", 123456, 18, '.', "123456"},
    {"10000", 10000, 4, '.', "1E4"},
    {"0.0001", 0.0001L, 4, '.', "0.0001"},
    {"0.00009999", 0.00009999L, 4, '.', "9.999E-5"},
    {"12345 comma", 12345, 4, ',', "1,235E4"},
    {"1e3 comma", 1e3L, 4, ',', "1000"},
    {"1.5 comma", 1.5L, 4, ',', "1,5"},
    {"2", 2, 4, '.', "2"},
    {"1", 1, 2, '.', "1"},
    {"99", 99, 2, '.', "99"},
    {"99.5", 99.5L, 2, '.', "1E2"},
    {"0.99995", 0.99995L, 4, '.', "1"},
    {"120.5", 120.5L, 4, '.', "120.5"},
    {"-0.001", -0.001L, 4, '.', "-0.001"},
    {"1E-5", 1E-5L, 4, '.', "1E-5"},
    {"largest", std::numeric_limits<long double>::max(), 18, '.', "1.18973149535723177E4932"},
    {"largest at 4", -std::numeric_limits<long double>::max(), 4, '.', "-1.19E4932"},
    {"smallest normal", std::numeric_limits<long double>::min(), 4, '.', "3.362E-4932"},
    {"subnormal", std::numeric_limits<long double>::denorm_min(), 4, '.', "0"},
    {"negative subnormal", -std::numeric_limits<long double>::min() / 2, 4, '.', "0"},
    {"infinity", std::numeric_limits<long double>::infinity(), 4, '.', "INF"},
    {"negative infinity", -std::numeric_limits<long double>::infinity(), 4, '.', "INF"},
    {"nan", std::numeric_limits<long double>::quiet_NaN(), 4, '.', "NAN"},
    {"negative nan", -std::numeric_limits<long double>::quiet_NaN(), 4, '.', "NAN"},
    {"longest text", -1.23456789012345678E-1000L, 18, '.', "-1.23456789012345678E-1000"},
    {"2^64", 18446744073709551616.0L, 18, '.', "1.84467440737095516E19"},
    // 18-digit expansion ties to even, then digit 19 no longer counts.
    {"exact tie 19 digits, even", 1000000000000000005.0L, 18, '.', "1E18"},
    {"exact tie 19 digits, odd", 1000000000000000015.0L, 18, '.', "1.00000000000000002E18"},
};

TEST(FormatNumber, WorkedExamples) {
  for (const FormatCase& c : kWorkedExamples) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Format(c.value, c.digits, c.separator), c.expected);
  }
}

TEST(FormatNumber, PrecisionOutsideTwoToEighteenIsClamped) {
  EXPECT_EQ(ClampPrecision(0), 2);
  EXPECT_EQ(ClampPrecision(1), 2);
  EXPECT_EQ(ClampPrecision(-7), 2);
  EXPECT_EQ(ClampPrecision(40), 18);
  EXPECT_EQ(ClampPrecision(2), 2);
  EXPECT_EQ(ClampPrecision(18), 18);
  const long double third = 1.0L / 3;
  EXPECT_EQ(Format(third, 0, '.'), "0.33");
  EXPECT_EQ(Format(third, 1, '.'), "0.33");
  EXPECT_EQ(Format(third, 40, '.'), "0.333333333333333333");
  EXPECT_EQ(Format(third, std::numeric_limits<int>::min(), '.'), "0.33");
}

TEST(FormatNumber, StringFormWritesTheSeparatorItIsGiven) {
  EXPECT_EQ(FormatNumber(2.5L, 4, ','), "2,5");
  EXPECT_EQ(FormatNumber(2.5L, 4, '.'), "2.5");
  EXPECT_EQ(FormatNumber(-1234567.0L, 4, ','), "-1,235E6");
}

TEST(FormatNumber, ExpansionIsRoundedToEighteenDigitsBeforeCutting) {
  // 0.000099995 is stored as a binary fraction slightly off the decimal; its 18-digit
  // expansion ends in the 5 that decides the cut at 4 digits.
  EXPECT_EQ(Format(0.000099995L, 18, '.'), "9.9995E-5");
  // Cutting 9.9995 to 4 digits carries into a new leading digit, so the exponent moves from -5 to
  // -4 and the text changes to fixed form.
  EXPECT_EQ(Format(0.000099995L, 4, '.'), "0.0001");
  EXPECT_EQ(Format(-1.0L, 18, '.'), "-1");
}

// Bit patterns the hardware never produces from arithmetic still get a text.
TEST(FormatNumber, NonCanonicalEncodingsGetAText) {
  // The arguments are the 64-bit significand, whose top bit is the explicit integer bit, then 16
  // bits of sign and exponent; 0x3FFF is the exponent of 1.0.
  const auto make = zandrix::testing::FromBits;

  // Pseudo-denormal: exponent field 0 with the integer bit set reads as 2^-16382.
  EXPECT_EQ(Format(make(std::uint64_t{1} << 63, 0), 4, '.'), "3.362E-4932");
  // Unnormal: integer bit clear with a nonzero exponent.
  EXPECT_EQ(Format(make(12345, 0x3FFF), 4, '.'), "NAN");
  // Pseudo-infinity and pseudo-NaN.
  EXPECT_EQ(Format(make(0, 0x7FFF), 4, '.'), "NAN");
  // 0xFFFF sets the sign bit too, and NAN is still written without a minus.
  EXPECT_EQ(Format(make(1, 0xFFFF), 4, '.'), "NAN");
}

class CommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    // The name is copied because a later setlocale call may overwrite the returned string. The
    // copy must also come before the assertion: TearDown runs even when SetUp fails, and it
    // restores from saved_.
    saved_ = std::setlocale(LC_ALL, nullptr);
    // locales-all (scripts/install-deps.sh test) provides both.
    ASSERT_TRUE(std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr ||
                std::setlocale(LC_ALL, "nl_NL.UTF-8") != nullptr)
        << "no comma-decimal locale installed";
  }
  void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }
  std::string saved_;
};

TEST_F(CommaLocale, ReadingAndFormattingIgnoreTheProcessLocale) {
  for (const FormatCase& c : kWorkedExamples) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Format(c.value, c.digits, c.separator), c.expected);
  }
  long double value = 0;
  EXPECT_TRUE(ReadNumber("1.5e3", '.', value));
  EXPECT_EQ(value, 1500.0L);
  EXPECT_FALSE(ReadNumber("1,5", '.', value));
  EXPECT_TRUE(ReadNumber("-0,25", ',', value));
  EXPECT_EQ(value, -0.25L);
  // The smallest subnormal is about 3.645e-4951 and half of it about 1.823e-4951, so 1.8e-4951
  // rounds to zero and 1.9e-4951 rounds up to the subnormal.
  EXPECT_TRUE(ReadNumber("1.8e-4951", '.', value));  // the exact big-number path
  EXPECT_EQ(value, 0.0L);
  EXPECT_TRUE(ReadNumber("1.9e-4951", '.', value));
  EXPECT_EQ(value, std::numeric_limits<long double>::denorm_min());
}

// Every text written for a finite value reads back under the same separator, to within
// the rounding to P digits. The one exception is inherent in the layout rules: a value
// within half a unit of P digits of the largest extended value rounds up to a text beyond
// the range, e.g. "1.2E4932" at P = 2.
TEST(FormatNumber, TextsOfFiniteValuesReadBack) {
  std::mt19937_64 random(20261216);
  for (int i = 0; i < 200000; ++i) {
    unsigned char bytes[sizeof(long double)] = {};
    // The integer bit is forced on. Without it a nonzero exponent would give an unnormal, which
    // prints as NAN, and a zero exponent a subnormal, which prints as 0 and would miss the
    // relative bound below.
    const std::uint64_t significand = random() | (std::uint64_t{1} << 63);
    const auto signExponent = static_cast<unsigned>(random() % 0x10000);
    std::memcpy(bytes, &significand, 8);
    bytes[8] = static_cast<unsigned char>(signExponent);
    bytes[9] = static_cast<unsigned char>(signExponent >> 8);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    if (!std::isfinite(value))
      continue;
    const int digits = 2 + static_cast<int>(random() % 17);
    const char separator = (random() & 1) != 0 ? ',' : '.';
    const std::string text = Format(value, digits, separator);
    long double back = 0;
    // A refusal is accepted only near the top of the range: at 2 digits, values from 1.15e4932 up
    // print as 1.2E4932, above the largest value of about 1.1897e4932.
    if (!ReadNumber(text, separator, back)) {
      ASSERT_GT(std::fabs(value), 1.1e4932L) << text;
      continue;
    }
    // Rounding to P digits errs by at most half a unit of the last digit, which is 5 * 10^-P of
    // the value when its leading digit is 1 followed by zeros. The factor 6 leaves room for the
    // 18-digit rounding and the reading. At P = 4, 1.2345 reads back as 1.235, an error of 0.0005
    // against a bound of about 0.00074.
    const long double bound = std::fabs(value) * 6 * std::pow(10.0L, -digits);
    ASSERT_LE(std::fabs(back - value), bound) << text;
  }
  const std::string largest = Format(std::numeric_limits<long double>::max(), 2, '.');
  long double back = 0;
  EXPECT_EQ(largest, "1.2E4932");
  EXPECT_FALSE(ReadNumber(largest, '.', back));
}

}  // namespace
}  // namespace zandrix
