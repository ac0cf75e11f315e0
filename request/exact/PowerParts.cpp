#include "PowerParts.h"

#include <flint/ulong_extras.h>

#include <array>

#include "Integer.h"

namespace zandrix::exact {
namespace {

constexpr std::array<unsigned, 168> PrimesBelow1000() {
  std::array<unsigned, 168> primes{};
  std::size_t count = 0;
  for (unsigned n = 2; n < 1000; ++n) {
    bool prime = true;
    for (unsigned d = 2; d * d <= n; ++d)
      if (n % d == 0)
        prime = false;
    if (prime)
      primes[count++] = n;
  }
  return primes;
}

constexpr std::array<unsigned, 168> kSmallPrimes = PrimesBelow1000();

// m = outer^k x inner, k = 2 or 3, for m > 0.
void SplitPower(const fmpz_t m, unsigned k, fmpz_t outer, fmpz_t inner) {
  fmpz_one(outer);
  fmpz_one(inner);
  Integer rest;
  fmpz_set(rest.get(), m);
  for (unsigned p : kSmallPrimes) {
    if (fmpz_abs_fits_ui(rest.get()))
      break;
    unsigned e = 0;
    while (fmpz_fdiv_ui(rest.get(), p) == 0) {
      fmpz_divexact_ui(rest.get(), rest.get(), p);
      ++e;
    }
    for (unsigned i = 0; i < e / k; ++i) fmpz_mul_ui(outer, outer, p);
    for (unsigned i = 0; i < e % k; ++i) fmpz_mul_ui(inner, inner, p);
  }
  if (fmpz_abs_fits_ui(rest.get())) {
    // One machine word: factored in full, in microseconds.
    n_factor_t factors;
    n_factor_init(&factors);
    n_factor(&factors, fmpz_get_ui(rest.get()), 0);
    for (int i = 0; i < factors.num; ++i) {
      const unsigned e = static_cast<unsigned>(factors.exp[i]);
      for (unsigned j = 0; j < e / k; ++j) fmpz_mul_ui(outer, outer, factors.p[i]);
      for (unsigned j = 0; j < e % k; ++j) fmpz_mul_ui(inner, inner, factors.p[i]);
    }
    return;
  }
  Integer root;
  fmpz_root(root.get(), rest.get(), static_cast<slong>(k));
  Integer power;
  fmpz_pow_ui(power.get(), root.get(), k);
  if (fmpz_equal(power.get(), rest.get())) {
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
