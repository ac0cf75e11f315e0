#include "PowerParts.h"

#include <flint/flint.h>
#include <flint/ulong_extras.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "Integer.h"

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

// Consecutive trial primes whose product fits a word: one division of a long number by the
// product finds which of them may divide it.
struct PrimeGroup {
  std::size_t first = 0;
  std::size_t end = 0;
  std::uint64_t product = 1;
};

constexpr std::size_t kGroupCount = 40;  // enough for the 168 primes, ten bits each at most

constexpr std::array<PrimeGroup, kGroupCount> PrimeGroups() {
  std::array<PrimeGroup, kGroupCount> groups{};
  std::size_t g = 0;
  groups[0].first = 0;
  for (std::size_t i = 0; i < kTrialPrimeCount; ++i) {
    const std::uint64_t p = kTrialPrimes[i];
    if (groups[g].product > UINT64_MAX / p) {
      groups[g].end = i;
      ++g;
      groups[g].first = i;
    }
    groups[g].product *= p;
  }
  groups[g].end = kTrialPrimeCount;
  return groups;
}

constexpr std::array<PrimeGroup, kGroupCount> kPrimeGroups = PrimeGroups();

// out *= p^e.
void MultiplyPower(fmpz_t out, std::uint64_t p, unsigned e) {
  for (unsigned i = 0; i < e; ++i) fmpz_mul_ui(out, out, p);
}

// How often p divides `rest`, removed from it.
unsigned RemoveFactor(fmpz_t rest, unsigned p) {
  unsigned e = 0;
  while (fmpz_fdiv_ui(rest, p) == 0) {
    fmpz_divexact_ui(rest, rest, p);
    ++e;
  }
  return e;
}

bool ExactRoot(const fmpz_t x, unsigned k, fmpz_t root) {
  fmpz_root(root, x, static_cast<slong>(k));
  Integer power;
  fmpz_pow_ui(power.get(), root, k);
  return fmpz_equal(power.get(), x);
}

std::uint64_t Power(std::uint64_t p, unsigned k) {
  std::uint64_t result = 1;
  for (unsigned i = 0; i < k; ++i) result *= p;
  return result;
}

// FLINT's random state, for the rho method; seeded alike every time, so a number always
// splits the same way.
struct FlintRandom {
  FlintRandom() { flint_randinit(state); }
  ~FlintRandom() { flint_randclear(state); }
  FlintRandom(const FlintRandom&) = delete;
  FlintRandom& operator=(const FlintRandom&) = delete;
  flint_rand_t state;
};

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
  if (ExactRoot(value.get(), k, root.get())) {
    fmpz_mul(outer, outer, root.get());
    return;
  }
  if (fewFactors || n_is_prime(rest)) {
    fmpz_mul_ui(inner, inner, rest);
    return;
  }
  // Several large prime factors: split by Pollard's rho until each part is prime. Their
  // smallest is rarely far above 1000, so a split takes a few hundred steps.
  std::array<std::uint64_t, 64> pending{rest};
  std::size_t pendingCount = 1;
  std::array<std::uint64_t, 64> primes{};
  std::size_t primeCount = 0;
  FlintRandom random;
  while (pendingCount > 0) {
    const std::uint64_t x = pending[--pendingCount];
    if (n_is_prime(x)) {
      primes[primeCount++] = x;
      continue;
    }
    if (n_is_square(x)) {
      const std::uint64_t r = n_sqrt(x);
      pending[pendingCount++] = r;
      pending[pendingCount++] = r;
      continue;
    }
    ulong factor = 0;
    if (n_factor_pollard_brent(&factor, random.state, x, 8, 1 << 20) && factor > 1 && factor < x) {
      pending[pendingCount++] = factor;
      pending[pendingCount++] = x / factor;
      continue;
    }
    // Rho did not split it: the library's own factoring, slower but certain.
    n_factor_t factors;
    n_factor_init(&factors);
    n_factor(&factors, x, 0);
    for (int i = 0; i < factors.num; ++i)
      for (int j = 0; j < factors.exp[i]; ++j) primes[primeCount++] = factors.p[i];
  }
  std::sort(primes.begin(), primes.begin() + static_cast<std::ptrdiff_t>(primeCount));
  for (std::size_t i = 0; i < primeCount;) {
    std::size_t j = i;
    while (j < primeCount && primes[j] == primes[i]) ++j;
    const unsigned e = static_cast<unsigned>(j - i);
    MultiplyPower(outer, primes[i], e / k);
    MultiplyPower(inner, primes[i], e % k);
    i = j;
  }
}

// m = outer^k x inner, k = 2 or 3, for m > 0.
void SplitPower(const fmpz_t m, unsigned k, fmpz_t outer, fmpz_t inner) {
  fmpz_one(outer);
  fmpz_one(inner);
  Integer rest;
  fmpz_set(rest.get(), m);
  for (const PrimeGroup& group : kPrimeGroups) {
    if (group.end == group.first)
      break;
    // A prime whose k-th power exceeds what is left cannot divide it k times, nor can any larger
    // one: what is left goes under the root as it is.
    if (fmpz_abs_fits_ui(rest.get()) &&
        Power(kTrialPrimes[group.first], k) > fmpz_get_ui(rest.get())) {
      fmpz_mul(inner, inner, rest.get());
      return;
    }
    const std::uint64_t remainder = fmpz_fdiv_ui(rest.get(), group.product);
    for (std::size_t i = group.first; i < group.end; ++i) {
      const unsigned p = kTrialPrimes[i];
      if (remainder % p != 0)
        continue;
      const unsigned e = RemoveFactor(rest.get(), p);
      MultiplyPower(outer, p, e / k);
      MultiplyPower(inner, p, e % k);
    }
  }
  if (fmpz_abs_fits_ui(rest.get())) {
    SplitWord(fmpz_get_ui(rest.get()), k, outer, inner);
    return;
  }
  // Beyond a word: a perfect power test of what is left, no further factoring.
  Integer root;
  if (ExactRoot(rest.get(), k, root.get())) {
    fmpz_mul(outer, outer, root.get());
  } else {
    fmpz_mul(inner, inner, rest.get());
  }
}

}  // namespace

void SplitSquare(const fmpz_t m, fmpz_t outer, fmpz_t inner) {
  SplitPower(m, 2, outer, inner);
}

void SplitCube(const fmpz_t m, fmpz_t outer, fmpz_t inner) {
  SplitPower(m, 3, outer, inner);
}

}  // namespace zandrix::exact
