// Random polynomials built from chosen factors, solved exactly and compared digit by digit
// with the slow rational reference: rational roots (many of them on rounding ties), repeated
// roots, roots a hair beside a tie, irrational pairs of real roots, complex pairs, at every
// precision.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "Describe.h"
#include "EnclosedRoots.h"
#include "FactoredRoots.h"
#include "IntegerPolynomial.h"
#include "LibrarySolver.h"
#include "RandomCases.h"
#include "SlowReference.h"

namespace zandrix {
namespace {

using testing::FactoredPolynomial;

class RandomFactors {
 public:
  explicit RandomFactors(unsigned salt) : random_(salt) {}

  // A decimal with 1 to 7 significant digits at a modest scale, now and then far out.
  mpq_class Decimal() {
    const int digits = Int(1, 7);
    long bound = 1;
    for (int i = 0; i < digits; ++i) bound *= 10;
    long m = 0;
    while (m == 0) m = Long(-(bound - 1), bound - 1);
    int scale = Int(-8, 2);
    if (Int(0, 19) == 0)
      scale += Int(-300, 300);
    return mpq_class(m) * testing::PowerOfTen(scale);
  }

  // A number a hair beside a rounding tie at this precision: (n + 1/2 +/- 10^-j) x 10^e.
  mpq_class NearTie(int precision) {
    const long n = Long(testing::PowerOfTen(precision - 1).get_num().get_si(),
                        testing::PowerOfTen(std::min(precision, 18)).get_num().get_si() - 1);
    const mpq_class hair = testing::PowerOfTen(-Int(1, 25)) * (Int(0, 1) == 0 ? 1 : -1);
    const mpq_class x = (mpq_class(n) + mpq_class(1, 2) + hair) * testing::PowerOfTen(Int(-6, 6));
    return Int(0, 1) == 0 ? x : mpq_class(-x);
  }

  FactoredPolynomial Make(int degree, int precision) {
    FactoredPolynomial f;
    f.lead = Decimal();
    const bool withQuadratic = Int(0, 2) == 0;
    if (withQuadratic) {
      // Often a clean pair or real pair around a chosen centre.
      const mpq_class b = Decimal();
      f.quadratics.push_back({b, Int(0, 1) == 0 ? Decimal() : b * b / 4 + Decimal()});
    }
    while (f.Degree() < degree) {
      // Repeat an earlier root now and then: double and triple roots.
      if (!f.roots.empty() && Int(0, 3) == 0)
        f.roots.push_back(
            f.roots[static_cast<std::size_t>(Int(0, static_cast<int>(f.roots.size()) - 1))]);
      else
        f.roots.push_back(Int(0, 3) == 0 ? NearTie(precision) : Decimal());
    }
    return f;
  }

  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  long Long(long lo, long hi) { return std::uniform_int_distribution<long>(lo, hi)(random_); }

 private:
  std::mt19937_64 random_;
};

void CompareWithReference(int degree, unsigned salt) {
  RandomFactors random(salt);
  const long cases = testing::RandomCaseCount(1500);
  for (long i = 0; i < cases; ++i) {
    const int precision = random.Int(2, 18);
    const FactoredPolynomial f = random.Make(degree, precision);
    const std::vector<mpq_class> c = f.Coefficients();
    std::array<ExactDecimal, 4> decimals{};
    std::string typed;
    for (int k = 0; k <= degree; ++k) {
      decimals[static_cast<std::size_t>(k)] = testing::ToDecimal(c[static_cast<std::size_t>(k)]);
      const ExactDecimal& d = decimals[static_cast<std::size_t>(k)];
      typed =
          (d.negative ? "-0." : "0.") + d.digits + "E" + std::to_string(d.exponent) + " " + typed;
    }
    SCOPED_TRACE("coefficients (x^0 last): " + typed + " precision " + std::to_string(precision));
    const ExactSolution got = exact::SolveInLibrary(degree, decimals, precision);
    const std::vector<std::string> expected =
        testing::Describe(testing::ExpectedSolution(f, precision), precision);
    ASSERT_EQ(testing::Describe(got, precision), expected);

    // The factoring path on its own, also where the filter answered first.
    const exact::IntegerPolynomial integers = exact::FromDecimals(decimals, degree);
    ExactSolution factored;
    exact::Arrange(integers.degree, exact::SolveByFactoring(integers, precision), factored);
    ASSERT_EQ(testing::Describe(factored, precision), expected) << "factoring path";

    // The bounded path on its own likewise.
    ExactSolution enclosed;
    exact::Arrange(integers.degree, *exact::SolveByEnclosures(integers, precision), enclosed);
    ASSERT_EQ(testing::Describe(enclosed, precision), expected) << "bounded path";
  }
}

TEST(ExactRootsAgainstReference, RandomFactoredQuadratics) {
  CompareWithReference(2, 1);
}

TEST(ExactRootsAgainstReference, RandomFactoredCubics) {
  CompareWithReference(3, 2);
}

// The same polynomials with their roots and lead divided by small odd numbers, so that the
// coefficients are fractions no decimal writes, typed as numerator/denominator. The equation
// line's numbers are the coefficients' values rounded like any number.
void CompareFractionsWithReference(int degree, unsigned salt) {
  RandomFactors random(salt);
  const long cases = testing::RandomCaseCount(150);
  for (long i = 0; i < cases; ++i) {
    const int precision = random.Int(2, 18);
    FactoredPolynomial f = random.Make(degree, precision);
    f.lead /= random.Int(1, 40) * 2 + 1;
    for (mpq_class& root : f.roots) root /= random.Int(1, 40) * 2 + 1;
    if (!f.roots.empty())
      f.roots.front() += mpq_class(1, random.Int(1, 40) * 2 + 1);
    const std::vector<mpq_class> c = f.Coefficients();
    std::array<ExactDecimal, 4> numerators{};
    ExactDenominators denominators{};
    std::string typed;
    for (int k = 0; k <= degree; ++k) {
      const auto at = static_cast<std::size_t>(k);
      numerators[at] = testing::ToDecimal(c[at].get_num());
      if (c[at] != 0)
        denominators[at] = testing::ToDecimal(c[at].get_den());
      typed = c[at].get_str() + " " + typed;
    }
    SCOPED_TRACE("coefficients (x^0 last): " + typed + " precision " + std::to_string(precision));
    const ExactSolution got =
        exact::SolveInLibrary(degree, numerators, precision, WithForms::No, denominators);
    ASSERT_EQ(testing::Describe(got, precision),
              testing::Describe(testing::ExpectedSolution(f, precision), precision));
    for (int k = 0; k <= degree; ++k) {
      const auto at = static_cast<std::size_t>(k);
      EXPECT_EQ(got.coefficients[at], testing::RoundSlowly(c[at], precision)) << "power " << k;
      EXPECT_EQ(got.coefficientIsOne[at], abs(c[at]) == 1) << "power " << k;
    }
  }
}

TEST(ExactRootsAgainstReference, RandomFactoredQuadraticsTypedAsFractions) {
  CompareFractionsWithReference(2, 3);
}

TEST(ExactRootsAgainstReference, RandomFactoredCubicsTypedAsFractions) {
  CompareFractionsWithReference(3, 4);
}

// Denominators of tens of thousands of digits, beyond the size where a common multiple is
// sought by a gcd: the product of different ones, or one of equal ones, serves as well.
TEST(ExactRootsAgainstReference, FractionsWithLongDenominators) {
  const mpz_class q = mpz_class(7) * testing::PowerOfTen(25000).get_num() + 1;
  const mpz_class r = mpz_class(3) * testing::PowerOfTen(24000).get_num() - 1;
  // (x - 2)(x - 1) / q, with the constant term written over q r or q^2.
  const struct {
    const char* name;
    std::array<mpz_class, 3> numerators;  // index = power
    std::array<mpz_class, 3> denominators;
  } cases[] = {
      {"equal denominators", {2, -3, 1}, {q, q, q}},
      {"different denominators", {2 * r, -3, 1}, {q * r, q, q}},
      {"a denominator a multiple of another", {2 * q, -3, 1}, {q * q, q, q}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::array<ExactDecimal, 4> numerators{};
    ExactDenominators denominators{};
    for (std::size_t k = 0; k < 3; ++k) {
      numerators[k] = testing::ToDecimal(c.numerators[k]);
      if (c.denominators[k] != 1)
        denominators[k] = testing::ToDecimal(c.denominators[k]);
    }
    const ExactSolution got = exact::SolveInLibrary(2, numerators, 6, WithForms::No, denominators);
    EXPECT_EQ(testing::Describe(got, 6), (std::vector<std::string>{"TwoSeparate", "2", "1"}));
  }
}

}  // namespace
}  // namespace zandrix
