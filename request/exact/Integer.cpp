#include "Integer.h"

#include "DecimalPowers.h"

#include <gmp.h>

#include <cmath>

namespace zandrix::exact {
namespace {

// The extended range ends just below 2^16384.
constexpr std::int64_t kLargestExponent = 16383;

}  // namespace

void SetPowerOfTen(fmpz_t out, std::uint64_t k) {
  if (k < kPowersOfTenCount) {
    fmpz_set_ui(out, kPowersOfTen[k]);
    return;
  }
  fmpz_set_ui(out, 10);
  fmpz_pow_ui(out, out, k);
}

ScaledInteger Scale(const fmpz_t x) {
  ScaledInteger scaled;
  if (!COEFF_IS_MPZ(*x)) {
    const slong small = *x;
    if (small == 0)
      return scaled;
    scaled.negative = small < 0;
    std::uint64_t magnitude = scaled.negative ? std::uint64_t{0} - static_cast<std::uint64_t>(small)
                                              : static_cast<std::uint64_t>(small);
    const int shift = __builtin_clzll(magnitude);
    scaled.significand = magnitude << shift;
    scaled.exponent = -shift;
    return scaled;
  }
  const mpz_srcptr z = COEFF_TO_PTR(*x);
  scaled.negative = mpz_sgn(z) < 0;
  const std::size_t limbs = mpz_size(z);
  const std::uint64_t top = mpz_getlimbn(z, static_cast<mp_size_t>(limbs - 1));
  const std::uint64_t next = limbs >= 2 ? mpz_getlimbn(z, static_cast<mp_size_t>(limbs - 2)) : 0;
  const int shift = __builtin_clzll(top);
  scaled.significand = shift == 0 ? top : (top << shift) | (next >> (64 - shift));
  // The value is significand x 2^exponent with the significand's top bit at bit 63.
  scaled.exponent = static_cast<std::int64_t>(64 * (limbs - 1)) - shift;
  // Anything below the 64 kept bits makes the approximation inexact.
  if ((shift == 0 ? next : next << shift) != 0)
    scaled.exact = false;
  for (std::size_t i = 0; scaled.exact && i + 2 < limbs; ++i) {
    if (mpz_getlimbn(z, static_cast<mp_size_t>(i)) != 0)
      scaled.exact = false;
  }
  return scaled;
}

IntegerApproximation Approximate(const fmpz_t x) {
  IntegerApproximation result;
  if (!COEFF_IS_MPZ(*x)) {
    result.value = static_cast<long double>(*x);  // below 2^62: exact
    return result;
  }
  const ScaledInteger scaled = Scale(x);
  result.exact = scaled.exact;
  if (scaled.exponent + 63 > kLargestExponent - 1) {
    result.finite = false;
    return result;
  }
  const long double magnitude =
      std::ldexp(static_cast<long double>(scaled.significand), static_cast<int>(scaled.exponent));
  result.value = scaled.negative ? -magnitude : magnitude;
  return result;
}

}  // namespace zandrix::exact
