/*
 * Feeds texts to ReadNumber and checks three things for each: whether it reads, the exact long
 * double it gives, and that a refused text leaves the target alone. Tables cover syntax and
 * separators, and further tests cover the ends of the range, the sign of zero and rounding among
 * subnormals. For the hardest rounding cases the inputs are computed: ExactScientific writes a
 * subnormal out in full and Halve turns that into an exact tie. The expected limits assume a long
 * double with a 64-bit significand and a smallest subnormal near 3.6e-4951.
 */
#include "ReadNumber.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "Separators.h"

namespace zandrix {
namespace {

constexpr char kDot = '.';
constexpr char kComma = ',';

struct AcceptedCase {
  const char* text;
  char separator;
  long double expected;
};

TEST(ReadNumber, AcceptsTheDocumentedTexts) {
  const AcceptedCase cases[] = {
      {" 12 ", kDot, 12.0L},
      {" 12 ", kComma, 12.0L},
      {"+.5", kDot, 0.5L},
      {".", kDot, 0.0L},
      {"-.", kDot, 0.0L},
      {".E5", kDot, 0.0L},
      {"2e3", kDot, 2000.0L},
      {"2e3", kComma, 2000.0L},
      {"1E", kDot, 1.0L},
      {"1E-", kComma, 1.0L},
      {"1E+", kDot, 1.0L},
      {"1E+ ", kDot, 1.0L},
      {"1E-4999", kDot, 0.0L},
      {"1,5", kComma, 1.5L},
      {"1E0500", kDot, 1E500L},
      {"1E00000000000000000003", kDot, 1000.0L},
      {"-0.00125e2", kDot, -0.125L},
      {"000123.4500e-2", kDot, 1.2345L},
      {"   7", kDot, 7.0L},
      {"18446744073709551617", kDot, 18446744073709551617.0L},
      {"1.18973149535723176502e4932", kDot, std::numeric_limits<long double>::max()},
      {"3.3621031431120935063e-4932", kDot, std::numeric_limits<long double>::min()},
  };
  for (const AcceptedCase& c : cases) {
    SCOPED_TRACE(std::string("text \"") + c.text + "\" separator " + c.separator);
    // No row expects 99, so a reader that reports success without storing a value fails here.
    long double value = 99.0L;
    ASSERT_TRUE(ReadNumber(c.text, c.separator, value));
    // Equality cannot tell -0 from 0, so the "-." row passes with either sign;
    // MinusZeroGivesNegativeZero checks the sign.
    EXPECT_EQ(value, c.expected);
  }
}

TEST(ReadNumber, LargeExponentsUpTo4999AreTakenWhileBelowTheLimit) {
  long double value = 0;
  EXPECT_TRUE(ReadNumber("1E999", kDot, value));
  EXPECT_EQ(value, 1E999L);
  EXPECT_TRUE(ReadNumber("1E1000", kDot, value));
  EXPECT_EQ(value, 1E1000L);
  // The written exponent alone is past the largest finite power of ten, but the value is not: 1E-4
  // times 1E4935 is 1E4931. The range has to be judged on digits and exponent together.
  EXPECT_TRUE(ReadNumber("0.0001E4935", kDot, value));  // 1E4931
  EXPECT_EQ(value, 1E4931L);
  // This is 1E-4996, far below half the smallest subnormal. Underflow counts as a successful read
  // of zero, unlike overflow, which is refused.
  EXPECT_TRUE(ReadNumber("1000E-4999", kDot, value));
  EXPECT_EQ(value, 0.0L);
}

// The limit is tested closely: 1.1897314953572317651e4932 exceeds the largest finite value by more
// than half its spacing, so it would round to infinity and is refused, while the accepted table
// holds the maximum itself.
TEST(ReadNumber, RejectsTheDocumentedTexts) {
  const struct {
    const char* text;
    char separator;
  } cases[] = {
      {"1E5000", kDot},
      {"1E5000", kComma},
      {"1E4933", kDot},
      {"1E4933", kComma},
      {"-1E4933", kDot},
      {"1,5", kDot},
      {"1.5", kComma},
      {"", kDot},
      {"   ", kDot},
      {"-", kDot},
      {"+", kComma},
      {"- 5", kDot},
      {"5-", kDot},
      {"0x10", kDot},
      {"1 000", kDot},
      {"\t12", kDot},
      {"12\t", kDot},
      {"E5", kDot},
      {"-E5", kDot},
      {"1,000.5", kDot},
      {"1.000,5", kComma},
      {"inf", kDot},
      {"nan", kDot},
      {"INF", kDot},
      {"1e5 x", kDot},
      {"1 e5", kDot},
      {"1e 5", kDot},
      {"..5", kDot},
      {"1.2.3", kDot},
      {"+-1", kDot},
      {"1E--2", kDot},
      {"1.5", '\0'},
      {"1.2e4932", kDot},
      {"1.1897314953572317651e4932", kDot},
      {"1e999999999999", kDot},  // an endless exponent neither overflows nor reads
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("text \"") + c.text + "\" separator " + c.separator);
    long double value = 42.0L;
    EXPECT_FALSE(ReadNumber(c.text, c.separator, value));
    EXPECT_EQ(value, 42.0L) << "a rejected text must leave the target untouched";
  }
}

TEST(ReadNumber, MinusZeroGivesNegativeZero) {
  for (const char* text : {"-0", "-.", "-0.000e7", "-1E-4999"}) {
    SCOPED_TRACE(text);
    long double value = 1;
    ASSERT_TRUE(ReadNumber(text, kDot, value));
    EXPECT_EQ(value, 0.0L);
    // Needed besides the equality above, which -0 and 0 both pass. The row "-1E-4999" shows that
    // the sign also survives underflow.
    EXPECT_TRUE(std::signbit(value));
  }
}

TEST(ReadNumber, ValuesBelowTheNormalRangeGiveCorrectlyRoundedSubnormals) {
  // Subnormals are spaced evenly by this amount, about 3.645e-4951, so the tie between zero and
  // the first one is near 1.823e-4951. That is why 1.9e-4951 rounds up and 1.8e-4951 goes to zero.
  const long double smallest = std::numeric_limits<long double>::denorm_min();
  const struct {
    const char* text;
    long double expected;
  } cases[] = {
      {"3.6451995318824746025e-4951", smallest},
      {"1.9e-4951", smallest},  // above half the spacing: rounds up
      {"1.8e-4951", 0.0L},      // below half the spacing: rounds to zero
      {"7.2903990637649492050e-4951", 2 * smallest},
      {"-3.6451995318824746025e-4951", -smallest},
      // Just below the smallest normal number: the largest subnormal.
      {"3.3621031431120935059e-4932", std::numeric_limits<long double>::min() - smallest},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    long double value = 5;
    ASSERT_TRUE(ReadNumber(c.text, kDot, value));
    EXPECT_EQ(value, c.expected);
  }
}

// The exact decimal expansion of k subnormal units, halved digit by digit, gives the exact
// midpoint text (2k+1)/2 units when k is odd, to test rounding where it is hardest.
std::string ExactScientific(long double value) {
  // Room for the 12000 decimals requested below plus sign, leading digit, point and exponent. The
  // smallest subnormal, 2^-16445, has 11495 significant digits, so 12000 decimals print it without
  // rounding.
  std::string text(13000, '\0');
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                    std::chars_format::scientific, 12000);
  // to_chars writes no terminator; its ptr marks the end of the text, and the unused rest of the
  // buffer is cut off here.
  text.resize(static_cast<std::size_t>(result.ptr - text.data()));
  const std::size_t e = text.find('e');
  // Drops the zeros that pad the mantissa up to the requested precision and keeps the exponent, so
  // the last digit left is a significant one.
  const std::size_t last = text.find_last_not_of('0', e - 1);
  return text.substr(0, last + 1) + text.substr(e);
}

// Halves a text "d.ddd...e-X"; the result may start "0.", which reads the same.
std::string Halve(const std::string& text) {
  const std::size_t e = text.find('e');
  // Joins the leading digit to the decimals and skips the point at index 1. A minus sign would
  // shift these positions, so the text must be positive.
  std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
  std::string half;
  // Long division by two, where an odd digit carries ten into the next. For "1.5e0", 1 gives 0
  // carry 1, then 15 gives 7 carry 1, and the leftover adds a 5: "0.75e0". The exponent stays, as
  // one digit still precedes the point.
  int remainder = 0;
  for (char c : digits) {
    const int current = remainder * 10 + (c - '0');
    half.push_back(static_cast<char>('0' + current / 2));
    remainder = current % 2;
  }
  if (remainder != 0)
    half.push_back('5');
  return half.substr(0, 1) + "." + half.substr(1) + text.substr(e);
}

TEST(ReadNumber, MidpointsBetweenSubnormalsRoundToEven) {
  const long double unit = std::numeric_limits<long double>::denorm_min();
  const struct {
    long double units;  // odd count: half of it lies midway between two subnormals
    long double below;
    long double above;
  } cases[] = {
      {3, 1, 2},  // 1.5 units
      {5, 2, 3},  // 2.5 units
      {std::ldexp(1.0L, 63) - 1, std::ldexp(1.0L, 62) - 1, std::ldexp(1.0L, 62)},
      {12345678901, 6172839450, 6172839451},
  };
  for (const auto& c : cases) {
    // The product is exact because each count is an integer below 2^63, so the text halved here is
    // not already rounded.
    const std::string midpoint = Halve(ExactScientific(c.units * unit));
    SCOPED_TRACE(midpoint.substr(0, 30));
    // Picks the neighbour with the even count: 1.5 units go up to 2, and 2.5 units go down to 2.
    // The rows include ties in both directions, so always rounding one way would fail.
    const long double even = std::fmod(c.below, 2.0L) == 0 ? c.below * unit : c.above * unit;
    long double value = 0;
    ASSERT_TRUE(ReadNumber(midpoint, kDot, value));
    EXPECT_EQ(value, even);

    // A nonzero digit after the midpoint rounds up; lowering its last digit rounds down.
    std::string above = midpoint;
    above.insert(above.find('e'), "0001");
    ASSERT_TRUE(ReadNumber(above, kDot, value));
    EXPECT_EQ(value, c.above * unit);
    std::string below = midpoint;
    // An odd number of units halves to a text ending in 5, so this makes it a 4 without a borrow
    // and lands just under the tie.
    --below[below.find('e') - 1];
    ASSERT_TRUE(ReadNumber(below, kDot, value));
    EXPECT_EQ(value, c.below * unit);
  }
}

TEST(ReadNumber, ExactSubnormalTextsReadBackExactly) {
  const long double unit = std::numeric_limits<long double>::denorm_min();
  for (long double units :
       {1.0L, 2.0L, 7.0L, 1e10L, std::ldexp(1.0L, 62) + 12345, std::ldexp(1.0L, 63) - 1}) {
    const std::string text = ExactScientific(units * unit);
    SCOPED_TRACE(text.substr(0, 30));
    long double value = 0;
    ASSERT_TRUE(ReadNumber(text, kDot, value));
    EXPECT_EQ(value, units * unit);
  }
}

// The "Decimal point" group's items: each names the one separator the reader then takes; any
// other index names none.
TEST(ReadNumber, TakesOnlyTheSeparatorOfTheChosenItem) {
  long double value = 0;
  // An ASSERT, so that the test stops before the dereferences below if the item names no
  // separator; dereferencing an empty optional is undefined.
  ASSERT_EQ(DecimalSeparatorOfItem(1), std::optional<char>(','));
  EXPECT_TRUE(ReadNumber("2,5", *DecimalSeparatorOfItem(1), value));
  EXPECT_EQ(value, 2.5L);
  EXPECT_FALSE(ReadNumber("2.5", *DecimalSeparatorOfItem(1), value));
  ASSERT_EQ(DecimalSeparatorOfItem(0), std::optional<char>('.'));
  EXPECT_TRUE(ReadNumber("2.5", *DecimalSeparatorOfItem(0), value));
  EXPECT_FALSE(ReadNumber("2,5", *DecimalSeparatorOfItem(0), value));
  for (const int none : {-1, 2, 255}) EXPECT_EQ(DecimalSeparatorOfItem(none), std::nullopt) << none;
}

}  // namespace
}  // namespace zandrix
