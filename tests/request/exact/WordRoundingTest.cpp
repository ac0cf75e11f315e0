// The word-sized roundings of quotients and surds against the slow rational reference: ties,
// carries into the next power of ten, values that nearly cancel, the ends of the 62-bit range,
// and random numbers of every size the working meets. Beyond the range they give nothing, never
// a wrong cell.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "DecimalRounding.h"
#include "Integer.h"
#include "SlowReference.h"
#include "WordRounding.h"

namespace zandrix {
namespace {

constexpr std::int64_t kLargestSmall = (std::int64_t{1} << 62) - 1;

std::string Text(const RoundedDecimal& x) {
  return (x.negative ? "-0." : "0.") + x.digits + "e" + std::to_string(x.exponent);
}

struct QuotientCase {
  std::int64_t num;
  std::int64_t den;
  int precision;
};

// Expects the word-sized quotient to be the reference's, and the exactness flag right.
void ExpectQuotient(std::int64_t num, std::int64_t den, int precision) {
  exact::Integer n, d;
  fmpz_set_si(n.get(), num);
  fmpz_set_si(d.get(), den);
  bool exactValue = false;
  const std::optional<exact::Cell> cell =
      exact::RoundQuotientInWords(n.get(), d.get(), precision, &exactValue);
  ASSERT_TRUE(cell.has_value());
  mpq_class value(mpz_class(std::to_string(num)), mpz_class(std::to_string(den)));
  value.canonicalize();
  const RoundedDecimal expected = testing::RoundSlowly(value, precision);
  const RoundedDecimal got = exact::CellValue(*cell, precision);
  EXPECT_EQ(Text(got), Text(expected));
  EXPECT_EQ(exactValue, testing::ValueOf(expected) == value);
}

TEST(WordRounding, QuotientsRoundAsTheReference) {
  const QuotientCase cases[] = {
      {125, 100, 2},                 // a tie goes away from zero
      {-125, 100, 2},                // and so below zero
      {125, -100, 2},                // whichever side carries the sign
      {99995, 10, 4},                // carries into the next power of ten
      {-999999999999999999, 1, 17},  // and so below zero, at many digits
      {1, 3, 18},
      {2, 3, 2},
      {kLargestSmall, 3, 18},
      {1, kLargestSmall, 18},  // the smallest quotient: 36 places to shift
      {kLargestSmall, 1, 18},
      {-kLargestSmall, kLargestSmall - 1, 18},
      {7, 7, 4},
      {1000, 8, 2},  // exact, fewer digits than asked
  };
  for (const QuotientCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.num) + " / " + std::to_string(c.den) + " at " +
                 std::to_string(c.precision));
    ExpectQuotient(c.num, c.den, c.precision);
  }
}

TEST(WordRounding, RandomQuotientsOfEverySizeRoundAsTheReference) {
  std::mt19937_64 random(29);
  for (int k = 0; k < 4000; ++k) {
    const int numBits = std::uniform_int_distribution<int>(1, 62)(random);
    const int denBits = std::uniform_int_distribution<int>(1, 62)(random);
    const auto draw = [&](int bits) {
      const std::int64_t x = std::uniform_int_distribution<std::int64_t>(
          1, static_cast<std::int64_t>((std::uint64_t{1} << bits) - 1))(random);
      return random() % 2 == 0 ? x : -x;
    };
    const std::int64_t num = draw(numBits);
    const std::int64_t den = draw(denBits);
    const int precision = std::uniform_int_distribution<int>(2, 18)(random);
    SCOPED_TRACE(std::to_string(num) + " / " + std::to_string(den) + " at " +
                 std::to_string(precision));
    ExpectQuotient(num, den, precision);
  }
}

struct SurdCase {
  std::int64_t a, b, c, d;
  int precision;
};

// (a + b sqrt(c)) / d as the reference rounds it.
RoundedDecimal SurdReference(const SurdCase& s) {
  const mpq_class d(mpz_class(std::to_string(s.d)));
  return testing::RoundSurdSlowly(mpq_class(mpz_class(std::to_string(s.a))) / d,
                                  mpq_class(mpz_class(std::to_string(s.b))) / d,
                                  mpq_class(mpz_class(std::to_string(s.c))), s.precision);
}

std::optional<RoundedDecimal> SurdInWords(const SurdCase& s) {
  exact::Integer a, b, c, d;
  fmpz_set_si(a.get(), s.a);
  fmpz_set_si(b.get(), s.b);
  fmpz_set_si(c.get(), s.c);
  fmpz_set_si(d.get(), s.d);
  const std::optional<exact::Cell> cell =
      exact::RoundSurdInWords(a.get(), b.get(), c.get(), d.get(), s.precision);
  if (!cell)
    return std::nullopt;
  return exact::CellValue(*cell, s.precision);
}

std::string Trace(const SurdCase& s) {
  return "(" + std::to_string(s.a) + " + " + std::to_string(s.b) + " sqrt(" + std::to_string(s.c) +
         ")) / " + std::to_string(s.d) + " at " + std::to_string(s.precision);
}

TEST(WordRounding, SurdsRoundAsTheReference) {
  const SurdCase cases[] = {
      {0, 1, 2, 1, 18},
      {0, -1, 2, 1, 18},
      {3, 1, 5, 2, 4},                              // (3 + sqrt(5)) / 2
      {3, -1, 5, 2, 4},                             // its conjugate
      {-3, 1, 5, 2, 4},                             // signs apart: which term is larger
      {1414213562, -1, 2000000000000000000, 1, 8},  // nearly cancelling
      {-1414213563, 1, 2000000000000000000, 1, 8},
      {99999, 1, 2, 10, 4},  // carries into the next power of ten
      {6, 4, 3, 10, 2},      // a common factor of all three
      {1, 1, 3, 1000000007, 8},
      {0, 1, 3, 4611686018, 6},  // 15 places to shift
  };
  for (const SurdCase& s : cases) {
    SCOPED_TRACE(Trace(s));
    const std::optional<RoundedDecimal> got = SurdInWords(s);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(Text(*got), Text(SurdReference(s)));
  }
}

TEST(WordRounding, RandomSurdsRoundAsTheReferenceWhereTheyFit) {
  std::mt19937_64 random(30);
  int rounded = 0;
  for (int k = 0; k < 2000; ++k) {
    const auto draw = [&](int maxBits) {
      const int bits = std::uniform_int_distribution<int>(1, maxBits)(random);
      return std::uniform_int_distribution<std::int64_t>(
          1, static_cast<std::int64_t>((std::uint64_t{1} << bits) - 1))(random);
    };
    SurdCase s{draw(40) * (random() % 2 == 0 ? 1 : -1), draw(20) * (random() % 2 == 0 ? 1 : -1),
               draw(40), draw(40), std::uniform_int_distribution<int>(2, 18)(random)};
    if (mpz_perfect_square_p(mpz_class(std::to_string(s.c)).get_mpz_t()))
      continue;
    if (k % 4 == 0) {
      // a next to -b sqrt(c): the value cancels to a few of its digits.
      const mpz_class root =
          sqrt(mpz_class(std::to_string(s.b * s.b)) * mpz_class(std::to_string(s.c)));
      s.a = (s.b < 0 ? 1 : -1) * root.get_si();
    }
    SCOPED_TRACE(Trace(s));
    const std::optional<RoundedDecimal> got = SurdInWords(s);
    if (!got)
      continue;
    ++rounded;
    EXPECT_EQ(Text(*got), Text(SurdReference(s)));
  }
  // Most of these fit: the word-sized way is the one taken.
  EXPECT_GT(rounded, 1000);
}

TEST(WordRounding, NumbersBeyondTheRangeAreLeftToBigIntegers) {
  exact::Integer big, one, two;
  fmpz_set_ui(big.get(), 1);
  fmpz_mul_2exp(big.get(), big.get(), 70);
  fmpz_one(one.get());
  fmpz_set_ui(two.get(), 2);
  EXPECT_FALSE(exact::RoundQuotientInWords(big.get(), one.get(), 4, nullptr).has_value());
  EXPECT_FALSE(exact::RoundQuotientInWords(one.get(), big.get(), 4, nullptr).has_value());
  EXPECT_FALSE(exact::RoundSurdInWords(one.get(), big.get(), two.get(), one.get(), 4));
  // b^2 c beyond 2^125 with every term a word.
  exact::Integer b, c;
  fmpz_set_si(b.get(), kLargestSmall);
  fmpz_set_si(c.get(), 3);
  EXPECT_FALSE(exact::RoundSurdInWords(one.get(), b.get(), c.get(), one.get(), 18));
}

}  // namespace
}  // namespace zandrix
