#include "ReadFraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

namespace zandrix {

// PrintTo(const ExactDecimal&) comes with the exact decimal reader's tests.
void PrintTo(const ExactDecimal& value, std::ostream* out);

namespace {

constexpr char kDot = '.';
constexpr char kComma = ',';

const char* NameOf(TextRefusal refusal) {
  switch (refusal) {
    case TextRefusal::None:
      return "read";
    case TextRefusal::NotANumber:
      return "not a number";
    case TextRefusal::DivisionByZero:
      return "division by zero";
  }
  return "?";
}

ExactDecimal Decimal(bool negative, const char* digits, std::int64_t exponent) {
  return ExactDecimal{negative, digits, exponent};
}

// The expected values are the quotients of the two extended values rounded to nearest by
// exact rational arithmetic outside the program, written as hexadecimal literals.
TEST(ReadNumberOrFraction, GivesTheCorrectlyRoundedQuotientOfTheTwoExtendedValues) {
  const struct {
    const char* text;
    char separator;
    long double expected;
  } cases[] = {
      {"1/3", kDot, 0xaaaaaaaaaaaaaaabp-65L},
      {"-2/7", kDot, -0x9249249249249249p-65L},
      {"-2/-7", kDot, 0x9249249249249249p-65L},
      {"+2/+7", kDot, 0x9249249249249249p-65L},
      {"1.5/4", kDot, 0.375L},
      {"1,5/4", kComma, 0.375L},
      {"1E3/7", kDot, 0x8edb6db6db6db6dbp-56L},
      {"1e3/7", kDot, 0x8edb6db6db6db6dbp-56L},
      {"  1/3  ", kDot, 0xaaaaaaaaaaaaaaabp-65L},  // blanks around the fraction, as a number
      // 0.1 and 0.3 are rounded first: not the 1/3 above.
      {"0.1/0.3", kDot, 0xaaaaaaaaaaaaaaaap-65L},
      {"0/5", kDot, 0.0L},
      {"-0/5", kDot, -0.0L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("text \"") + c.text + "\"");
    long double value = -1;
    ASSERT_EQ(ReadNumberOrFraction(c.text, c.separator, value), TextRefusal::None);
    EXPECT_EQ(value, c.expected);
    EXPECT_EQ(std::signbit(value), std::signbit(c.expected));
  }
}

TEST(ReadNumberOrFraction, QuotientsNearTheEndsOfTheRange) {
  long double value = 0;
  // The quotient lies in range though its parts are at the ends.
  ASSERT_EQ(ReadNumberOrFraction("1E4932/1E4932", kDot, value), TextRefusal::None);
  EXPECT_EQ(value, 1.0L);
  // A quotient below the range underflows to zero, as a number below it does.
  ASSERT_EQ(ReadNumberOrFraction("-1E-4000/1E4000", kDot, value), TextRefusal::None);
  EXPECT_EQ(value, 0.0L);
  EXPECT_TRUE(std::signbit(value));
}

// Both readers refuse the same texts for the same reason, and leave the value alone.
TEST(ReadFraction, BothReadersRefuseTheSameTextsForTheSameReason) {
  const struct {
    const char* text;
    char separator;
    TextRefusal expected;
  } cases[] = {
      {"1/0", kDot, TextRefusal::DivisionByZero},
      {"0/0", kDot, TextRefusal::DivisionByZero},
      {"1/-0.000", kDot, TextRefusal::DivisionByZero},
      {"1/0E7", kDot, TextRefusal::DivisionByZero},
      {"1/1E-4999", kDot, TextRefusal::DivisionByZero},   // zero in the extended range
      {"1E4932/1E-4932", kDot, TextRefusal::NotANumber},  // the quotient overflows
      {"1E4000/1E-1000", kDot, TextRefusal::NotANumber},
      {"2E4932/1", kDot, TextRefusal::NotANumber},  // the numerator alone overflows
      {"1 /3", kDot, TextRefusal::NotANumber},
      {"1/ 3", kDot, TextRefusal::NotANumber},
      {"1/3 /4", kDot, TextRefusal::NotANumber},
      {"1/2/3", kDot, TextRefusal::NotANumber},
      {"1/2/0", kDot, TextRefusal::NotANumber},
      {"/3", kDot, TextRefusal::NotANumber},
      {"1/", kDot, TextRefusal::NotANumber},
      {"/", kDot, TextRefusal::NotANumber},
      {"a/0", kDot, TextRefusal::NotANumber},  // what does not read comes first
      {"1,5/4", kDot, TextRefusal::NotANumber},
      {"1.5/4", kComma, TextRefusal::NotANumber},
      {"1//3", kDot, TextRefusal::NotANumber},
      {"1/3x", kDot, TextRefusal::NotANumber},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("text \"") + c.text + "\"");
    long double value = 42;
    EXPECT_STREQ(NameOf(ReadNumberOrFraction(c.text, c.separator, value)), NameOf(c.expected));
    EXPECT_EQ(value, 42);
    ExactFraction exact{Decimal(false, "42", 2), {}};
    EXPECT_STREQ(NameOf(ReadExactNumberOrFraction(c.text, c.separator, exact)), NameOf(c.expected));
    EXPECT_EQ(exact.numerator, Decimal(false, "42", 2));
  }
}

TEST(ReadExactNumberOrFraction, KeepsTheNumeratorAndDenominatorAsWritten) {
  const struct {
    const char* text;
    char separator;
    ExactDecimal numerator;
    ExactDecimal denominator;
  } cases[] = {
      {"1/3", kDot, Decimal(false, "1", 1), Decimal(false, "3", 1)},
      {"-2/-7", kDot, Decimal(true, "2", 1), Decimal(true, "7", 1)},
      {"1,5/4", kComma, Decimal(false, "15", 1), Decimal(false, "4", 1)},
      {"1E3/7", kDot, Decimal(false, "1", 4), Decimal(false, "7", 1)},
      {"0.1/0.3", kDot, Decimal(false, "1", 0), Decimal(false, "3", 0)},
      {"1E-4950/3", kDot, Decimal(false, "1", -4949), Decimal(false, "3", 1)},
      {"0/5", kDot, Decimal(false, "", 0), Decimal(false, "5", 1)},
      {"7", kDot, Decimal(false, "7", 1), Decimal(false, "", 0)},  // no fraction
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("text \"") + c.text + "\"");
    ExactFraction value;
    ASSERT_EQ(ReadExactNumberOrFraction(c.text, c.separator, value), TextRefusal::None);
    EXPECT_EQ(value.numerator, c.numerator);
    EXPECT_EQ(value.denominator, c.denominator);
  }
}

}  // namespace
}  // namespace zandrix
