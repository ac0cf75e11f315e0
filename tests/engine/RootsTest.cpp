#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "Coefficients.h"
#include "ExtremeValues.h"
#include "Solution.h"

namespace zandrix {
namespace {

// A cubic k (x - r1)(x - r2)(x - r3) or k (x - r1)(x^2 - 2 re x + re^2 + im^2), expanded in
// extended precision; the roots are chosen so that the expansion is exact or nearly so.
struct CubicCase {
  const char* name;
  long double k;
  long double r1;
  long double r2;  // second real root, or the real part of the complex pair
  long double r3;  // third real root, or the imaginary part of the pair
  bool complexPair;
  long double tolerance;  // relative to the largest root magnitude
};

Coefficients Expand(const CubicCase& row) {
  Coefficients set;
  long double e1, e2, e3;  // elementary symmetric functions of the roots
  if (row.complexPair) {
    const long double sum = 2 * row.r2, product = row.r2 * row.r2 + row.r3 * row.r3;
    e1 = row.r1 + sum;
    e2 = row.r1 * sum + product;
    e3 = row.r1 * product;
  } else {
    e1 = row.r1 + row.r2 + row.r3;
    e2 = row.r1 * row.r2 + row.r1 * row.r3 + row.r2 * row.r3;
    e3 = row.r1 * row.r2 * row.r3;
  }
  set[3] = row.k;
  set[2] = -row.k * e1;
  set[1] = row.k * e2;
  set[0] = -row.k * e3;
  return set;
}

std::vector<long double> RealRoots(const Solution& solution) {
  std::vector<long double> roots;
  for (const RootLine& line : solution.roots) {
    if (line.pair)
      continue;
    // A repeated root stands for two or three.
    roots.insert(roots.end(), static_cast<std::size_t>(line.multiplicity), line.re);
  }
  std::sort(roots.begin(), roots.end());
  return roots;
}

TEST(CubicRoots, MatchTheChosenRoots) {
  const CubicCase rows[] = {
      {"(x-1)(x-2)(x-3)", 1, 1, 2, 3, false, 1e-17L},
      {"(x+7)(x-0.5)(x-1000)", 1, -7, 0.5L, 1000, false, 1e-17L},
      {"tiny leading coefficient 1e-300 (x-1)(x-2)(x-3)", 1e-300L, 1, 2, 3, false, 1e-17L},
      {"huge leading coefficient 1e300 (x+1)(x-4)(x-9)", 1e300L, -1, 4, 9, false, 1e-17L},
      {"(x-1e20)(x-1)(x+1), roots 1e20 apart", 1, 1e20L, 1, -1, false, 1e-17L},
      {"(x-1e-20)(x-2e-20)(x+3e-20)", 1, 1e-20L, 2e-20L, -3e-20L, false, 1e-17L},
      // A double root is only found to about the square root of the rounding error,
      // a triple root to about its cube root.
      {"(x-17)^2(x-23)", 1, 17, 17, 23, false, 1e-9L},
      {"(x+2)^2(x-1)", 3, -2, -2, 1, false, 1e-9L},
      {"(x-5)^3", 1, 5, 5, 5, false, 1e-6L},
      {"(x+0.1)^3", 7, -0.1L, -0.1L, -0.1L, false, 1e-6L},
      {"(x-2)(x^2+2x+5)", 1, 2, -1, 2, true, 1e-17L},
      // A real root that dominates the pair leaves the pair to the cancellation in
      // D = q^3 + r^2 and in u - v: its error scales with the large root.
      {"(x+1e10)((x-1)^2+1)", 1, -1e10L, 1, 1, true, 1e-10L},
      {"-4 (x-3)((x+0.25)^2+1e-6)", -4, 3, -0.25L, 1e-3L, true, 1e-16L},
  };
  for (const CubicCase& row : rows) {
    SCOPED_TRACE(row.name);
    const Solution solution = SolveCubic(Expand(row));
    ASSERT_EQ(solution.fault, Fault::None);
    long double scale = std::max({std::fabs(row.r1), std::fabs(row.r2), std::fabs(row.r3)});
    const long double bound = row.tolerance * scale;
    if (row.complexPair) {
      ASSERT_EQ(solution.kind, RootKind::OneRealTwoComplex);
      ASSERT_EQ(solution.roots.size(), 2u);
      EXPECT_NEAR(solution.roots[0].re, row.r1, bound);
      EXPECT_NEAR(solution.roots[1].re, row.r2, bound);
      EXPECT_NEAR(std::fabs(solution.roots[1].im), row.r3, bound);
      continue;
    }
    std::vector<long double> expected{row.r1, row.r2, row.r3};
    std::sort(expected.begin(), expected.end());
    // Rounding may move a repeated root into the neighbouring case: a tiny complex pair
    // then stands in for the double root.
    if (solution.kind == RootKind::OneRealTwoComplex) {
      EXPECT_TRUE(row.r1 == row.r2 || row.r2 == row.r3 || row.r1 == row.r3);
      EXPECT_LE(std::fabs(solution.roots[1].im), bound);
      continue;
    }
    const std::vector<long double> found = RealRoots(solution);
    ASSERT_EQ(found.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(found[i], expected[i], bound) << i;
  }
}

TEST(CubicRoots, ResidualsOfTheTrigonometricFormAreSmall) {
  // Random cubics with three real roots: every root makes the polynomial small compared
  // with the size of its terms.
  std::uint64_t state = 0x2545F4914F6CDD1Dull;
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<long double>(state >> 11) * 0x1p-53L * 200 - 100;
  };
  for (int n = 0; n < 500; ++n) {
    const CubicCase row{"random", 1, next(), next(), next(), false, 0};
    const Coefficients set = Expand(row);
    const Solution solution = SolveCubic(set);
    ASSERT_EQ(solution.fault, Fault::None);
    for (long double x : RealRoots(solution)) {
      const long double value = ((set[3] * x + set[2]) * x + set[1]) * x + set[0];
      const long double size = std::fabs(set[3] * x * x * x) + std::fabs(set[2] * x * x) +
                               std::fabs(set[1] * x) + std::fabs(set[0]);
      EXPECT_LE(std::fabs(value), 1e-16L * size) << row.r1 << " " << row.r2 << " " << row.r3;
    }
  }
}

TEST(QuadraticRoots, StableFormulaKeepsBothRootsAccurate) {
  struct Row {
    const char* name;
    long double a, b, c;
    long double x1, x2;  // in the solver's order: x1 the larger magnitude
  } const rows[] = {
      {"(x-1e20)(x-1e-20)", 1, -1e20L, 1, 1e20L, 1e-20L},
      // Scaled as far as b * b stays in the normal range.
      {"1e-2400 (x-1)(x-2)", 1e-2400L, -3e-2400L, 2e-2400L, 2, 1},
      {"1e2400 (x+3)(x-0.5)", 1e2400L, 2.5e2400L, -1.5e2400L, -3, 0.5L},
      {"(2x-1)(x-3) with b = -0", 1, -0.0L, -9, -3, 3},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Coefficients set;
    set[2] = row.a;
    set[1] = row.b;
    set[0] = row.c;
    const Solution solution = SolveQuadratic(set);
    ASSERT_EQ(solution.fault, Fault::None);
    ASSERT_EQ(solution.kind, RootKind::TwoSeparate);
    EXPECT_NEAR(solution.roots[0].re, row.x1, 1e-17L * std::fabs(row.x1));
    EXPECT_NEAR(solution.roots[1].re, row.x2, 1e-17L * std::fabs(row.x2));
  }
}

bool SameBits(long double x, long double y) {
  return std::memcmp(&x, &y, 10) == 0;
}

// The solvers run unchecked first and recompute step by step only when something is not
// finite; the result must be that of the step-by-step computation, bit for bit.
void ExpectSameAsChecked(const Solution& fast, const Solution& checked) {
  EXPECT_EQ(fast.fault, checked.fault);
  EXPECT_EQ(fast.degree, checked.degree);
  EXPECT_EQ(fast.kind, checked.kind);
  ASSERT_EQ(fast.roots.size(), checked.roots.size());
  for (std::size_t i = 0; i < fast.roots.size(); ++i) {
    const RootLine& x = fast.roots[i];
    const RootLine& y = checked.roots[i];
    EXPECT_EQ(x.multiplicity, y.multiplicity);
    EXPECT_EQ(x.pair, y.pair);
    EXPECT_TRUE(SameBits(x.re, y.re)) << i;
    EXPECT_TRUE(SameBits(x.im, y.im)) << i;
  }
}

TEST(ExtremeCoefficients, FastPathAgreesWithTheCheckedComputation) {
  std::uint64_t state = 12345;
  for (int n = 0; n < 20000; ++n) {
    Coefficients set;
    for (int i = 0; i < 4; ++i) set[i] = ExtremeValue(state);
    SCOPED_TRACE(::testing::Message()
                 << static_cast<double>(set[3]) << ", " << static_cast<double>(set[2]) << ", "
                 << static_cast<double>(set[1]) << ", " << static_cast<double>(set[0]));
    ExpectSameAsChecked(SolveQuadratic(set), SolveQuadraticChecked(set));
    ExpectSameAsChecked(SolveCubic(set), SolveCubicChecked(set));
  }
}

TEST(ExtremeCoefficients, RepeatedRootsAgreeWithTheCheckedComputation) {
  // (m x - p)^2 (n x - q) for all small integers: exact double roots, whose rounding puts
  // some arc cosine arguments just beyond -1 or 1, the fault that comes after the
  // classification line. Random powers of two move them across the exponent range.
  std::uint64_t state = 99;
  int arcCosFaults = 0;
  for (long double m = 1; m <= 6; ++m)
    for (long double n = 1; n <= 6; ++n)
      for (long double p = -20; p <= 20; ++p)
        for (long double q = -20; q <= 20; ++q) {
          state = state * 6364136223846793005ull + 1442695040888963407ull;
          const long double scale = std::ldexp(1.0L, static_cast<int>((state >> 33) % 8000) - 4000);
          Coefficients set;
          set[3] = scale * (m * m * n);
          set[2] = scale * (-(2 * m * p * n) - m * m * q);
          set[1] = scale * (p * p * n + 2 * m * p * q);
          set[0] = scale * (-(p * p * q));
          SCOPED_TRACE(::testing::Message() << "scale " << static_cast<double>(scale) << " m " << m
                                            << " p " << p << " n " << n << " q " << q);
          const Solution fast = SolveCubic(set);
          ExpectSameAsChecked(fast, SolveCubicChecked(set));
          if (fast.fault == Fault::InvalidOperation && fast.kind == RootKind::ThreeSeparate) {
            ++arcCosFaults;
            EXPECT_TRUE(fast.roots.empty());
          }
        }
  EXPECT_GE(arcCosFaults, 1);  // a few of these sets reach it
}

}  // namespace
}  // namespace zandrix
