#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zandrix {

// Coefficients from the whole extended range: zeros of both signs, the largest and smallest
// normal numbers, subnormals and random significands at random exponents.
inline long double ExtremeValue(std::uint64_t& state) {
  state = state * 6364136223846793005ull + 1442695040888963407ull;
  const std::uint64_t bits = state >> 16;
  const long double sign = (bits & 1) ? -1.0L : 1.0L;
  switch ((bits >> 1) % 10) {
    case 0:
      return sign * 0.0L;
    case 1:
      return sign * LDBL_MAX;
    case 2:
      return sign * LDBL_MIN;
    case 3:
      return sign * std::numeric_limits<long double>::denorm_min() * ((bits >> 5) % 1000 + 1);
    case 4:
      return sign * ((bits >> 5) % 19 + 1);  // small integers make exact cases likely
    default: {
      const long double significand =
          1 + static_cast<long double>((bits >> 5) & 0xFFFFFF) * 0x1p-24L;
      const int exponent = static_cast<int>((bits >> 29) % 32828) - 16444;
      return sign * std::ldexp(significand, exponent);
    }
  }
}

}  // namespace zandrix
