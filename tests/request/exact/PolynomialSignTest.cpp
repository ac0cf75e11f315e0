// The long double arithmetic under the filtered path: the extended format assembled from its
// fields must equal what ldexp and ilogb give, and a sign the filter reports must be the exact
// sign, also at points a hair beside a root, where its error bound is all that decides.
#include <gtest/gtest.h>

#include <gmpxx.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "DecimalRounding.h"
#include "Integer.h"
#include "PolynomialSign.h"

namespace zandrix {
namespace {

bool SameBits(long double a, long double b) {
  // Only the 80 bits of the value; the padding bytes hold anything.
  return std::memcmp(&a, &b, 10) == 0;
}

TEST(ExtendedFormat, AssembledValuesMatchLdexpAndIlogb) {
  const std::uint64_t significands[] = {1,
                                        3,
                                        12345,
                                        std::uint64_t{1} << 62,
                                        std::uint64_t{1} << 63,
                                        0x8000000000000001u,
                                        0xffffffffffffffffu};
  // Normal values, the edges of the normal range on both sides, subnormals, underflow to
  // zero and overflow to infinity.
  const std::int64_t exponents[] = {
      -20000, -16509, -16446, -16445, -16440, -16383 - 63, -16382 - 63, -16382 - 62, -1000,
      -64,    0,      1,      63,     16000,  16383 - 63,  16383 - 62,  16384,       40000};
  for (const std::uint64_t s : significands) {
    for (const std::int64_t e : exponents) {
      for (const bool negative : {false, true}) {
        const long double expected =
            (negative ? -1 : 1) * std::ldexp(static_cast<long double>(s), static_cast<int>(e));
        const long double got = exact::ExactLongDouble(negative, s, e);
        EXPECT_TRUE(SameBits(got, expected)) << s << " x 2^" << e << (negative ? " negative" : "")
                                             << ": " << got << " against " << expected;
        if (std::isfinite(expected) && expected != 0) {
          EXPECT_EQ(exact::BinaryExponent(expected), std::ilogb(expected)) << s << " x 2^" << e;
        }
      }
    }
  }
  EXPECT_TRUE(SameBits(exact::ExactLongDouble(false, 0, 5), 0.0L));
}

mpz_class Mpz(const exact::Integer& x) {
  mpz_class out;
  fmpz_get_mpz(out.get_mpz_t(), x.get());
  return out;
}

void SetInteger(exact::Integer& out, const mpz_class& x) {
  fmpz_set_mpz(out.get(), x.get_mpz_t());
}

int ExactSignOf(const std::vector<mpz_class>& c, const mpz_class& n, const mpz_class& m) {
  mpz_class value = 0;
  mpz_class nPower = 1;
  for (std::size_t i = 0; i < c.size(); ++i) {
    mpz_class mPower;
    mpz_pow_ui(mPower.get_mpz_t(), m.get_mpz_t(), static_cast<unsigned long>(c.size() - 1 - i));
    value += c[i] * nPower * mPower;
    nPower *= n;
  }
  return sgn(value);
}

mpz_class RandomInteger(std::mt19937_64& random, int bits) {
  mpz_class x = 0;
  for (int b = 0; b < bits; b += 32) x = (x << 32) + static_cast<unsigned long>(random() >> 32);
  x >>= (bits + 31) / 32 * 32 - bits;
  return x == 0 ? mpz_class(1) : x;
}

// Polynomials with rational roots n_j / m_j, tested at the roots, at points a few units of
// 10^-k beside them, and at the rounding cells' ends around them at 18 digits: the points
// where the long double value lies closest to its error bound. Coefficients short enough to
// be exact in a long double and longer ones, which the filter knows only to 2^-63.
TEST(PolynomialSign, FilteredSignsAreExactBesideRoots) {
  std::mt19937_64 random(17);
  long tested = 0;
  for (int round = 0; round < 3000; ++round) {
    const int degree = 1 + round % 3;
    const int rootBits = 1 + static_cast<int>(random() % 40);
    const int leadingBits = 1 + static_cast<int>(random() % 90);
    std::vector<mpz_class> c{RandomInteger(random, leadingBits) * (random() % 2 ? 1 : -1)};
    std::vector<mpz_class> rootN, rootM;
    for (int j = 0; j < degree; ++j) {
      rootN.push_back(RandomInteger(random, rootBits) * (random() % 2 ? 1 : -1));
      rootM.push_back(RandomInteger(random, 1 + static_cast<int>(random() % 30)));
      // Multiply by (m x - n): coefficients by power, lowest first.
      std::vector<mpz_class> next(c.size() + 1, 0);
      for (std::size_t i = 0; i < c.size(); ++i) {
        next[i + 1] += c[i] * rootM.back();
        next[i] -= c[i] * rootN.back();
      }
      c = next;
    }
    std::vector<exact::Integer> integers(c.size());
    for (std::size_t i = 0; i < c.size(); ++i) SetInteger(integers[i], c[i]);
    const exact::PolynomialSign tester(degree, integers.data());
    const auto check = [&](const exact::Point& point) {
      const int expected = ExactSignOf(c, Mpz(point.numerator), Mpz(point.denominator));
      ASSERT_EQ(tester.SignAt(point), expected)
          << "degree " << degree << " at " << Mpz(point.numerator) << " / "
          << Mpz(point.denominator);
      ++tested;
    };
    for (int j = 0; j < degree; ++j) {
      const mpz_class scale = mpz_class(10) * RandomInteger(random, 20 + round % 50);
      for (const int offset : {-2, -1, 0, 1, 2}) {
        exact::Point point;
        SetInteger(point.numerator, rootN[j] * scale + offset);
        SetInteger(point.denominator, rootM[j] * scale);
        check(point);
      }
      const mpq_class root(rootN[j], rootM[j]);
      if (root == 0)
        continue;
      const exact::Placement placed =
          exact::PlaceApproximation(static_cast<long double>(root.get_d()), 18);
      exact::Cell cell = placed.cell;
      for (int step = 0; step < 3; ++step) {
        for (const bool upper : {false, true}) {
          exact::Point point;
          exact::CellEnd(cell, 18, upper, point);
          check(point);
        }
        cell = exact::NeighbourCell(cell, step == 0 ? 1 : -1, 18);
        if (step == 1)
          cell = exact::NeighbourCell(cell, -1, 18);
      }
    }
  }
  EXPECT_GT(tested, 30000);
}

}  // namespace
}  // namespace zandrix
