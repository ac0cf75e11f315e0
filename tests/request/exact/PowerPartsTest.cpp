// Square and cube parts of integers: certain where what the small primes leave is below 2^64,
// by a perfect-power test above.
#include "PowerParts.h"

#include <flint/ulong_extras.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "Integer.h"
#include "WordFactors.h"

namespace zandrix::exact {
namespace {

struct Split {
  std::string outer;
  std::string inner;
};

Split SplitOf(const char* m, unsigned k) {
  Integer value, outer, inner;
  fmpz_set_str(value.get(), m, 10);
  if (k == 2) {
    SplitSquare(value.get(), outer.get(), inner.get());
  } else {
    SplitCube(value.get(), outer.get(), inner.get());
  }
  char* o = fmpz_get_str(nullptr, 10, outer.get());
  char* i = fmpz_get_str(nullptr, 10, inner.get());
  Split s{o, i};
  flint_free(o);
  flint_free(i);
  return s;
}

TEST(PowerParts, SquareAndCubeParts) {
  struct Case {
    const char* m;
    unsigned k;
    const char* outer;
    const char* inner;
  };
  const Case cases[] = {
      {"1", 2, "1", "1"},
      {"8", 2, "2", "2"},
      {"5", 2, "1", "5"},
      {"720", 2, "12", "5"},
      {"54", 3, "3", "2"},
      {"1000000", 3, "100", "1"},
      // Large primes squared and times another, all below 2^64: found only by factoring.
      {"18446743927680663841", 2, "4294967279", "1"},          // 4294967279^2
      {"999988999906999847", 2, "1000003", "999983"},          // 1000003^2 * 999983
      {"1000009000027000027", 3, "1000003", "1"},              // 1000003^3
      {"1000006000027000054000081", 2, "1000003000009", "1"},  // above 2^64, a square
      // Above 2^64, what the primes below 1000 leave is factored in full when it is a word.
      {"999988999906999847000000", 2, "1000003000", "999983"},  // 10^6 * 1000003^2 * 999983
      {"36500370154896294308", 2, "4175618", "2093417"},        // 4 * 2087809^2 * 2093417
      {"33660823494039535616", 3, "32288", "1000003"},          // 2^15 * 1009^3 * 1000003
      // A longer rest: a square factor made of large primes is not looked for.
      {"4294920045960366384807004477", 2, "1", "4294920045960366384807004477"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m);
    const Split s = SplitOf(c.m, c.k);
    EXPECT_EQ(s.outer, c.outer);
    EXPECT_EQ(s.inner, c.inner);
  }
}

// Every word: outer^k x inner = m, and no k-th power of a prime divides inner, checked against
// a factorisation by trial division on numbers small enough for it.
TEST(PowerParts, WordsAgreeWithTrialDivision) {
  std::mt19937_64 random(17);
  for (int n = 0; n < 10000; ++n) {
    const std::uint64_t bits = 20 + random() % 17;  // up to 2^36: trial division stays quick
    std::uint64_t m = (random() >> (64 - bits)) | 1;
    if (n % 4 == 0) {
      const std::uint64_t p = 1009 + 2 * (random() % 50000);
      m = p * p * (1 + random() % 1000);
    }
    for (unsigned k : {2u, 3u}) {
      std::uint64_t outer = 1, inner = 1, rest = m;
      for (std::uint64_t d = 2; d * d <= rest; ++d) {
        unsigned e = 0;
        while (rest % d == 0) {
          rest /= d;
          ++e;
        }
        for (unsigned i = 0; i < e / k; ++i) outer *= d;
        for (unsigned i = 0; i < e % k; ++i) inner *= d;
      }
      inner *= rest;
      const Split s = SplitOf(std::to_string(m).c_str(), k);
      ASSERT_EQ(s.outer, std::to_string(outer)) << m << " k=" << k;
      ASSERT_EQ(s.inner, std::to_string(inner)) << m << " k=" << k;
    }
  }
}

// Trial primes to high powers, as the decimals of long fields bring 2 and 5: the count of each
// is found by powers tried from the largest down, so counts on either side of a power of two,
// and two such primes together, with a large prime left over.
TEST(PowerParts, HighPowersOfTrialPrimes) {
  struct Case {
    unsigned p;
    unsigned e;
    unsigned q;  // a second trial prime, or 1
    unsigned f;
  };
  const Case cases[] = {{3, 8, 1, 0},      {3, 9, 1, 0},      {5, 15, 1, 0},     {5, 16, 1, 0},
                        {5, 17, 1, 0},     {997, 255, 1, 0},  {997, 256, 1, 0},  {5, 4097, 1, 0},
                        {5, 100003, 2, 7}, {3, 1000, 5, 777}, {7, 2048, 3, 2047}};
  for (const Case& c : cases) {
    for (const unsigned k : {2u, 3u}) {
      SCOPED_TRACE(::testing::Message()
                   << c.p << "^" << c.e << " " << c.q << "^" << c.f << " k=" << k);
      const auto power = [](unsigned p, unsigned e, fmpz_t out) {
        fmpz_set_ui(out, p);
        fmpz_pow_ui(out, out, e);
      };
      Integer m, a, b, outer, inner, wantOuter, wantInner;
      power(c.p, c.e, a.get());
      power(c.q, c.f, b.get());
      fmpz_mul(m.get(), a.get(), b.get());
      fmpz_mul_ui(m.get(), m.get(), 1000003);
      power(c.p, c.e / k, a.get());
      power(c.q, c.f / k, b.get());
      fmpz_mul(wantOuter.get(), a.get(), b.get());
      power(c.p, c.e % k, a.get());
      power(c.q, c.f % k, b.get());
      fmpz_mul(wantInner.get(), a.get(), b.get());
      fmpz_mul_ui(wantInner.get(), wantInner.get(), 1000003);
      if (k == 2) {
        SplitSquare(m.get(), outer.get(), inner.get());
      } else {
        SplitCube(m.get(), outer.get(), inner.get());
      }
      EXPECT_TRUE(fmpz_equal(outer.get(), wantOuter.get()));
      EXPECT_TRUE(fmpz_equal(inner.get(), wantInner.get()));
    }
  }
}

TEST(WordFactors, ProductsOfLargePrimes) {
  // 4294967291 and 4294967279 are the two largest primes below 2^32; 1000003 and 999983 near 10^6.
  const std::uint64_t cases[][3] = {{4294967279ULL, 4294967291ULL, 1},
                                    {1000003ULL, 1000003ULL, 999983ULL},
                                    {1000003ULL, 999983ULL, 1009ULL}};
  for (const auto& c : cases) {
    const std::uint64_t n = c[0] * c[1] * c[2];
    const WordFactors f = FactorOddWord(n);
    std::uint64_t product = 1;
    for (std::size_t i = 0; i < f.count; ++i) product *= f.primes[i];
    EXPECT_EQ(product, n);
    EXPECT_EQ(f.count, c[2] == 1 ? 2u : 3u);
    for (std::size_t i = 1; i < f.count; ++i) EXPECT_LE(f.primes[i - 1], f.primes[i]);
  }
}

// The word primality test against the library's on the numbers that fool weaker tests: strong
// pseudoprimes to base 2 and to several small bases, Carmichael numbers, squares of primes, the
// edges of 32 bits, then random words.
TEST(WordFactors, PrimalityAgreesWithTheLibrary) {
  // clang-format off
  const std::uint64_t tricky[] = {
      0, 1, 2, 3, 4, 9, 25,                                        // the smallest
      2047, 3277, 4033, 4681, 8321, 25326001ULL, 3215031751ULL,    // strong pseudoprimes
      561, 1105, 1729, 2465, 2821, 6601,                           // Carmichael numbers
      4294967291ULL, 4294967295ULL, 4294967297ULL, 4294967311ULL,  // around 2^32
      4759123141ULL, 1122004669633ULL, 999983ULL * 999983ULL,      // above it
      18446744073709551557ULL, 18446744073709551615ULL,            // the top of a word
  };
  // clang-format on
  for (const std::uint64_t n : tricky) EXPECT_EQ(IsPrimeWord(n), n_is_prime(n) != 0) << n;
  std::mt19937_64 random(7);
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t n = (random() >> (i % 40)) | 1;
    ASSERT_EQ(IsPrimeWord(n), n_is_prime(n) != 0) << n;
  }
}

}  // namespace
}  // namespace zandrix::exact
