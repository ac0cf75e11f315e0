#pragma once

#include <cstdint>
#include <cstring>

namespace zandrix {

// The 80-bit extended value with this 64-bit significand (explicit leading bit included) and
// this biased exponent, sign positive, assembled bit by bit.
inline long double ComposeExtended(std::uint64_t significand, unsigned biasedExponent) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &significand, 8);
  bytes[8] = static_cast<unsigned char>(biasedExponent & 0xFFu);
  bytes[9] = static_cast<unsigned char>(biasedExponent >> 8);
  long double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

}  // namespace zandrix
