#include "Integer.h"

#include "DecimalPowers.h"

#include <gmp.h>

#include <cmath>
#include <cstring>
#include <limits>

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

long double ExactLongDouble(bool negative, std::uint64_t significand, std::int64_t exponent) {
  static_assert(std::numeric_limits<long double>::digits == 64 &&
                    std::numeric_limits<long double>::max_exponent == 16384,
                "the x87 extended format: an explicit 64-bit significand, a 15-bit exponent");
  if (significand == 0)
    return negative ? -0.0L : 0.0L;
  const int shift = __builtin_clzll(significand);
  // With the top bit at bit 63 the value is significand x 2^(biased - 16383 - 63).
  const std::int64_t biased = exponent - shift + 63 + 16383;
  if (biased < 1 || biased > 32766) {
    // Subnormal or beyond the range: ldexp rounds or overflows as it always did. Clamping
    // the exponent changes neither outcome.
    const std::int64_t clamped = exponent < -40000 ? -40000 : (exponent > 40000 ? 40000 : exponent);
    const long double magnitude =
        std::ldexp(static_cast<long double>(significand), static_cast<int>(clamped));
    return negative ? -magnitude : magnitude;
  }
  unsigned char bytes[sizeof(long double)] = {};
  const std::uint64_t normalised = significand << shift;
  const auto signAndExponent =
      static_cast<std::uint16_t>((negative ? 0x8000u : 0u) | static_cast<unsigned>(biased));
  std::memcpy(bytes, &normalised, sizeof normalised);
  std::memcpy(bytes + sizeof normalised, &signAndExponent, sizeof signAndExponent);
  long double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

int BinaryExponent(long double x) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &x, sizeof x);
  std::uint64_t significand = 0;
  std::uint16_t signAndExponent = 0;
  std::memcpy(&significand, bytes, sizeof significand);
  std::memcpy(&signAndExponent, bytes + sizeof significand, sizeof signAndExponent);
  const int biased = signAndExponent & 0x7fff;
  // A normal number has its integer bit set and an exponent field neither 0 nor all ones.
  if (biased == 0 || biased == 0x7fff || (significand >> 63) == 0)
    return std::ilogb(x);
  return biased - 16383;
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
  result.value = ExactLongDouble(scaled.negative, scaled.significand, scaled.exponent);
  return result;
}

}  // namespace zandrix::exact
