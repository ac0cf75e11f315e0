/*
 * Compares the whole equation line, as a string, with what a set of coefficients, a degree, a
 * digit count and a separator character should give. The table runs at four digits and covers
 * signs, left-out terms, zeros and the bare x of a coefficient of 1. The separate tests vary the
 * degree, the digit count and the values near 1. Two small builders take coefficients from the
 * highest power down and store them by power.
 */
#include "EquationText.h"

#include <gtest/gtest.h>

#include <limits>

#include "Separators.h"

namespace zandrix {
namespace {

struct LineCase {
  int degree;
  Coefficients set;  // index = power
  int separatorIndex;
  const char* expected;
};

Coefficients Quadratic(long double a, long double b, long double c) {
  Coefficients set;
  set[2] = a;
  set[1] = b;
  set[0] = c;
  return set;
}

// Shifts its last three arguments into the quadratic's places: Cubic(1, 0, 0, -8) gives set[3] = 1
// and set[0] = -8.
Coefficients Cubic(long double a, long double b, long double c, long double d) {
  Coefficients set = Quadratic(b, c, d);
  set[3] = a;
  return set;
}

TEST(EquationText, WorkedExamplesAtFourDigits) {
  // The smallest positive value: it prints as 0 yet is not zero, so its terms must stay in the
  // line.
  const long double tiny = std::numeric_limits<long double>::denorm_min();
  const LineCase cases[] = {
      {2, Quadratic(1, -3, 2), 0, "x^2 - 3 x + 2 = 0"},
      {2, Quadratic(-1, 0, 4), 0, "-1 x^2 + 4 = 0"},
      {2, Quadratic(2, 1, 0), 0, "2 x^2 + x = 0"},
      {2, Quadratic(0, 1, 0), 0, "x = 0"},
      {2, Quadratic(0, -1, 1), 0, "-1 x + 1 = 0"},
      {2, Quadratic(0, 0, -5), 0, "-5 = 0"},
      {2, Quadratic(0, 0, 0), 0, "0 = 0"},
      {3, Cubic(1, 0, 0, -8), 0, "x^3 - 8 = 0"},
      {3, Cubic(2.5L, -1, 1, -0.5L), 0, "2.5 x^3 - x^2 + x - 0.5 = 0"},
      {3, Cubic(-1, -1, -1, -1), 0, "-1 x^3 - x^2 - x - 1 = 0"},
      {3, Cubic(1234567, 0, 0, 1), 0, "1.235E6 x^3 + 1 = 0"},
      {2, Quadratic(1.5L, -2.25L, 1), 1, "1,5 x^2 - 2,25 x + 1 = 0"},
      {2, Quadratic(1.00001L, 0, 0), 0, "1 x^2 = 0"},
      {2, Quadratic(0, 0, 1), 0, "1 = 0"},
      {2, Quadratic(-0.0L, -0.0L, -0.0L), 0, "0 = 0"},
      {2, Quadratic(-0.0L, 3, -0.0L), 0, "3 x = 0"},
      {3, Cubic(0, 0, 0, 0), 0, "0 = 0"},
      {3, Cubic(0, 1, 1, 1), 0, "x^2 + x + 1 = 0"},
      {2, Quadratic(tiny, -tiny, 1), 0, "0 x^2 - 0 x + 1 = 0"},
      {2, Quadratic(1, -1.00001L, 0.99999L), 0, "x^2 - 1 x + 1 = 0"},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(EquationText(c.degree, c.set, 4, *DecimalSeparatorOfItem(c.separatorIndex)),
              c.expected);
  }
}

TEST(EquationText, DegreeTwoIgnoresTheCubeCoefficient) {
  EXPECT_EQ(EquationText(2, Cubic(7, 1, -3, 2), 4, '.'), "x^2 - 3 x + 2 = 0");
}

TEST(EquationText, NumbersFollowThePrecision) {
  EXPECT_EQ(EquationText(2, Quadratic(1.0L / 3, 0, -2.0L / 3), 2, '.'), "0.33 x^2 - 0.67 = 0");
  // Asking for 40 digits still gives 18 here.
  EXPECT_EQ(EquationText(2, Quadratic(1.0L / 3, 0, 0), 40, '.'), "0.333333333333333333 x^2 = 0");
}

TEST(EquationText, OnlyACoefficientOfExactlyOneAtAPositivePowerIsLeftOut) {
  EXPECT_EQ(EquationText(3, Cubic(1, 0, 1, 1), 4, '.'), "x^3 + x + 1 = 0");
  EXPECT_EQ(EquationText(2, Quadratic(-1, 0, 0), 4, '.'), "-1 x^2 = 0");
  // Printed as 1, but not exactly 1.
  EXPECT_EQ(EquationText(2, Quadratic(1.00001L, 0, 0), 4, '.'), "1 x^2 = 0");
}

}  // namespace
}  // namespace zandrix
