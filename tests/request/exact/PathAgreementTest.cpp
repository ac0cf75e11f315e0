// The filtered path, the bounded path and the factoring path are independent ways to the same
// exact answer: on random typed equations, wherever the filter answers, all must print the
// same, and the bounded path always must.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "Describe.h"
#include "EnclosedRoots.h"
#include "FactoredRoots.h"
#include "FilteredRoots.h"
#include "IntegerPolynomial.h"
#include "RandomCases.h"
#include "RootSet.h"

namespace zandrix {
namespace {

struct Shape {
  const char* name;
  int maxDigits;  // significant digits of each coefficient
  int minScale, maxScale;
  int zeroOneIn;  // a coefficient is zero one time in this many
};

std::string RandomField(std::mt19937_64& random, const Shape& shape) {
  auto pick = [&random](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(random);
  };
  if (pick(1, shape.zeroOneIn) == 1)
    return "0";
  std::string digits(static_cast<std::size_t>(pick(1, shape.maxDigits)), '0');
  for (char& d : digits) d = static_cast<char>('0' + pick(0, 9));
  digits[0] = static_cast<char>('1' + pick(0, 8));
  return (pick(0, 1) ? "-" : "") + digits + "E" +
         std::to_string(pick(shape.minScale, shape.maxScale));
}

ExactSolution Arranged(const exact::IntegerPolynomial& f, const exact::RootSet& roots) {
  ExactSolution s;
  exact::Arrange(f.degree, roots, s);
  return s;
}

TEST(ExactPaths, FilteredBoundedAndFactoringAgreeOnRandomEquations) {
  const Shape shapes[] = {
      {"typed, like the companion's batch", 4, -3, 3, 10},
      {"small integers: many repeated roots", 1, 0, 0, 4},
      {"long coefficients", 18, -20, 20, 10},
      {"wide exponents", 3, -400, 400, 10},
  };
  std::mt19937_64 random(99);
  const long cases = testing::RandomCaseCount(3000);
  for (const Shape& shape : shapes) {
    long filtered = 0;
    for (long i = 0; i < cases; ++i) {
      const int degree = i % 2 == 0 ? 2 : 3;
      const int precision = std::uniform_int_distribution<int>(2, 18)(random);
      std::array<ExactDecimal, 4> c{};
      std::string typed;
      for (int k = degree; k >= 0; --k) {
        const std::string field = RandomField(random, shape);
        typed += field + " ";
        ReadExactDecimal(field, '.', c[static_cast<std::size_t>(k)]);
      }
      const exact::IntegerPolynomial f = exact::FromDecimals(c, degree);
      if (f.degree < 1)
        continue;
      SCOPED_TRACE(std::string(shape.name) + ": " + typed + "at " + std::to_string(precision));
      const std::vector<std::string> factored =
          testing::Describe(Arranged(f, exact::SolveByFactoring(f, precision)), precision);
      const std::optional<exact::RootSet> bounded = exact::SolveByEnclosures(f, precision);
      ASSERT_TRUE(bounded.has_value());
      ASSERT_EQ(testing::Describe(Arranged(f, *bounded), precision), factored) << "bounded path";
      const std::optional<exact::RootSet> fast = exact::SolveFiltered(f, precision);
      if (!fast)
        continue;
      ++filtered;
      ASSERT_EQ(testing::Describe(Arranged(f, *fast), precision), factored);
    }
    // The filter is only worth having if it answers nearly always.
    EXPECT_GT(filtered, cases * 9 / 10) << shape.name;
  }
}

}  // namespace
}  // namespace zandrix
