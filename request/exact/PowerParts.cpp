#include "PowerParts.h"

#include <array>
#include <cstdint>
#include <numeric>
#include <vector>

#include "Integer.h"
#include "WordFactors.h"

namespace zandrix::exact {
namespace {

constexpr unsigned kTrialBound = 1000;
constexpr std::size_t kTrialPrimeCount = 168;  // the primes below 1000

constexpr std::array<unsigned, kTrialPrimeCount> TrialPrimes() {
  std::array<unsigned, kTrialPrimeCount> primes{};
  std::size_t count = 0;
  for (unsigned n = 2; n < kTrialBound; ++n) {
    bool prime = true;
    for (unsigned d = 2; d * d <= n; ++d)
      if (n % d == 0)
        prime = false;
    if (prime)
      primes[count++] = n;
  }
  return primes;
}

constexpr std::array<unsigned, kTrialPrimeCount> kTrialPrimes = TrialPrimes();

// Divisibility by an odd prime without a division: x is a multiple of p exactly when
// x p^-1 mod 2^64 is at most (2^64 - 1) / p.
struct OddDivisor {
  std::uint64_t inverse = 0;
  std::uint64_t limit = 0;
};

constexpr std::array<OddDivisor, kTrialPrimeCount> OddDivisors() {
  std::array<OddDivisor, kTrialPrimeCount> divisors{};
  for (std::size_t i = 1; i < kTrialPrimeCount; ++i) {
    const std::uint64_t p = kTrialPrimes[i];
    std::uint64_t inverse = p;  // Newton's iteration doubles the correct low bits each time
    for (int k = 0; k < 6; ++k) inverse *= 2 - p * inverse;
    divisors[i] = {inverse, UINT64_MAX / p};
  }
  return divisors;
}

constexpr std::array<OddDivisor, kTrialPrimeCount> kOddDivisors = OddDivisors();

bool Divides(std::size_t primeIndex, std::uint64_t x) {
  if (primeIndex == 0)
    return (x & 1) == 0;
  return x * kOddDivisors[primeIndex].inverse <= kOddDivisors[primeIndex].limit;
}

// The product of the trial primes, made once: one gcd with it tells which of them divide a long
// number, where dividing by each group of them would take dozens of long divisions.
const fmpz* TrialPrimorial() {
  struct Primorial {
    Primorial() {
      fmpz_init_set_ui(value, 1);
      for (const unsigned p : kTrialPrimes) fmpz_mul_ui(value, value, p);
    }
    ~Primorial() { fmpz_clear(value); }
    fmpz_t value;
  };
  static const Primorial primorial;
  return primorial.value;
}

// out *= p^e; e may run into the thousands for the powers of 2 and 5 of long decimals.
void MultiplyPower(fmpz_t out, std::uint64_t p, unsigned e) {
  if (e == 0)
    return;
  if (e == 1) {
    fmpz_mul_ui(out, out, p);
    return;
  }
  Integer power;
  fmpz_set_ui(power.get(), p);
  fmpz_pow_ui(power.get(), power.get(), e);
  fmpz_mul(out, out, power.get());
}

// How often p divides `rest`, removed from it. A few times one division each; beyond, by the
// powers p^(2^j) tried from the largest that could divide down: the quotients shrink as fast as
// the powers, where dividing by p, p^2, p^4, ... upwards (the library's way) divides the whole
// number at every step, seconds for a power of 5 of millions of digits. Stops early, the count
// unfinished, once `cancel` is set.
unsigned RemoveFactor(fmpz_t rest, unsigned p, const ExactCancel* cancel) {
  if (p == 2) {
    const flint_bitcnt_t twos = fmpz_val2(rest);
    fmpz_fdiv_q_2exp(rest, rest, twos);
    return static_cast<unsigned>(twos);
  }
  unsigned e = 0;
  do {
    fmpz_divexact_ui(rest, rest, p);
    ++e;
  } while (e < 8 && fmpz_fdiv_ui(rest, p) == 0);
  if (e < 8 || fmpz_fdiv_ui(rest, p) != 0)
    return e;
  std::vector<Integer> powers(1);  // p^(2^j), each at most half as long as `rest`
  fmpz_set_ui(powers[0].get(), p);
  while (2 * fmpz_bits(powers.back().get()) <= fmpz_bits(rest) + 1) {
    if (Cancelled(cancel))
      return e;
    powers.emplace_back();
    fmpz_mul(powers.back().get(), powers[powers.size() - 2].get(), powers[powers.size() - 2].get());
  }
  Integer quotient, remainder;
  for (std::size_t j = powers.size(); j-- > 0;) {
    if (Cancelled(cancel))
      return e;
    if (fmpz_cmpabs(powers[j].get(), rest) > 0)
      continue;
    fmpz_tdiv_qr(quotient.get(), remainder.get(), rest, powers[j].get());
    if (!fmpz_is_zero(remainder.get()))
      continue;
    fmpz_swap(rest, quotient.get());
    e += 1u << j;
  }
  return e;
}

// Whether x > 0 is a k-th power (k = 2 or 3), with its root. Residues reject most numbers
// before any root is taken: squares by the library's own test, cubes by their residues modulo
// 7, 9 and 13, which cubes leave at 3, 3 and 5 values of the 7, 9 and 13 there are.
bool IsPower(const fmpz_t x, unsigned k, fmpz_t root) {
  if (k == 2) {
    if (!fmpz_is_square(x))
      return false;
    fmpz_sqrt(root, x);
    return true;
  }
  const std::uint64_t r = fmpz_fdiv_ui(x, 7 * 9 * 13);
  const std::uint64_t r7 = r % 7, r9 = r % 9, r13 = r % 13;
  if (!(r7 == 0 || r7 == 1 || r7 == 6) || !(r9 == 0 || r9 == 1 || r9 == 8) ||
      !(r13 == 0 || r13 == 1 || r13 == 5 || r13 == 8 || r13 == 12))
    return false;
  fmpz_root(root, x, 3);
  Integer power;
  fmpz_pow_ui(power.get(), root, 3);
  return fmpz_equal(power.get(), x);
}

std::uint64_t Power(std::uint64_t p, unsigned k) {
  std::uint64_t result = 1;
  for (unsigned i = 0; i < k; ++i) result *= p;
  return result;
}

// rest (a word with no prime factor below 1000) = outer^k x inner, exactly.
void SplitWord(std::uint64_t rest, unsigned k, fmpz_t outer, fmpz_t inner) {
  // With every prime factor above 1000, a number below 1000^(k+1) has at most k of them, so a
  // k-th power divides it only when it is one.
  const bool fewFactors = k == 2 ? rest < 1000000000ULL : rest < 1000000000000ULL;
  if (rest == 1)
    return;
  Integer value;
  fmpz_set_ui(value.get(), rest);
  Integer root;
  if (IsPower(value.get(), k, root.get())) {
    fmpz_mul(outer, outer, root.get());
    return;
  }
  if (fewFactors || IsPrimeWord(rest)) {
    fmpz_mul_ui(inner, inner, rest);
    return;
  }
  // Several large prime factors, all odd: factored in full.
  const WordFactors factors = FactorOddWord(rest, true);
  for (std::size_t i = 0; i < factors.count;) {
    std::size_t j = i;
    while (j < factors.count && factors.primes[j] == factors.primes[i]) ++j;
    const unsigned e = static_cast<unsigned>(j - i);
    MultiplyPower(outer, factors.primes[i], e / k);
    MultiplyPower(inner, factors.primes[i], e % k);
    i = j;
  }
}

// m = outer^k x inner for a word m > 0, in word arithmetic: outer^k and inner divide m, so
// both fit a word.
void SplitPowerOfWord(std::uint64_t m, unsigned k, fmpz_t outer, fmpz_t inner) {
  std::uint64_t out = 1, in = 1;
  const auto take = [&](std::uint64_t p, unsigned e) {
    out *= Power(p, e / k);
    in *= Power(p, e % k);
  };
  const unsigned twos = static_cast<unsigned>(__builtin_ctzll(m));
  m >>= twos;
  take(2, twos);
  // The odd trial primes that divide m are those of its gcd with their product: one pass over
  // the product's words, then only as far along the primes as that gcd has factors left.
  std::uint64_t common = std::gcd(m, fmpz_fdiv_ui(TrialPrimorial(), m));
  for (std::size_t i = 1; i < kTrialPrimeCount && common > 1; ++i) {
    if (!Divides(i, common))
      continue;
    common *= kOddDivisors[i].inverse;  // the exact quotient, as common is a multiple
    unsigned e = 0;
    while (Divides(i, m)) {
      m *= kOddDivisors[i].inverse;
      ++e;
    }
    take(kTrialPrimes[i], e);
  }
  fmpz_set_ui(outer, out);
  fmpz_set_ui(inner, in);
  SplitWord(m, k, outer, inner);
}

// m = outer^k x inner, k = 2 or 3, for m > 0.
void SplitPower(const fmpz_t m, unsigned k, fmpz_t outer, fmpz_t inner, const ExactCancel* cancel) {
  if (fmpz_abs_fits_ui(m)) {
    SplitPowerOfWord(fmpz_get_ui(m), k, outer, inner);
    return;
  }
  fmpz_one(outer);
  fmpz_one(inner);
  Integer rest, common;
  fmpz_set(rest.get(), m);
  fmpz_gcd(common.get(), m, TrialPrimorial());
  if (Cancelled(cancel))
    return;
  // The trial primes that divide m are those of the common part, a product of distinct ones,
  // a word unless m has many of them; each is divided out of it as it is found.
  for (std::size_t i = 0; i < kTrialPrimeCount && !fmpz_is_one(common.get()); ++i) {
    const unsigned p = kTrialPrimes[i];
    if (fmpz_abs_fits_ui(common.get()) ? !Divides(i, fmpz_get_ui(common.get()))
                                       : fmpz_fdiv_ui(common.get(), p) != 0)
      continue;
    fmpz_divexact_ui(common.get(), common.get(), p);
    const unsigned e = RemoveFactor(rest.get(), p, cancel);
    if (Cancelled(cancel))
      return;
    MultiplyPower(outer, p, e / k);
    MultiplyPower(inner, p, e % k);
    if (Cancelled(cancel))
      return;
  }
  // What the small primes leave of m is factored in full when it fits a word, as a word-sized m
  // is: so whatever part of it stays under the root has no k-th power factor there either. A
  // longer rest only gets a perfect power test (factoring it could take far longer than a solve).
  if (fmpz_abs_fits_ui(rest.get())) {
    SplitWord(fmpz_get_ui(rest.get()), k, outer, inner);
    return;
  }
  Integer root;
  if (IsPower(rest.get(), k, root.get())) {
    fmpz_mul(outer, outer, root.get());
  } else {
    fmpz_mul(inner, inner, rest.get());
  }
}

}  // namespace

void SplitSquare(const fmpz_t m, fmpz_t outer, fmpz_t inner, const ExactCancel* cancel) {
  SplitPower(m, 2, outer, inner, cancel);
}

void SplitCube(const fmpz_t m, fmpz_t outer, fmpz_t inner, const ExactCancel* cancel) {
  SplitPower(m, 3, outer, inner, cancel);
}

}  // namespace zandrix::exact
