#pragma once

// The 80-bit extended format seen as its two fields, for tests that build or check exact
// bit patterns: the sign and 15-bit exponent, and the 64-bit significand.
#include <cstdint>
#include <cstring>

namespace zandrix::testing {

struct ExtendedBits {
  std::uint16_t signExponent;
  std::uint64_t significand;
};

inline ExtendedBits BitsOf(long double value) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &value, sizeof value);
  ExtendedBits bits{};
  std::memcpy(&bits.significand, bytes, 8);
  std::memcpy(&bits.signExponent, bytes + 8, 2);
  return bits;
}

inline long double FromBits(std::uint64_t significand, std::uint16_t signExponent) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &significand, 8);
  std::memcpy(bytes + 8, &signExponent, 2);
  long double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

inline bool SameBits(long double x, long double y) {
  const ExtendedBits bx = BitsOf(x), by = BitsOf(y);
  return bx.signExponent == by.signExponent && bx.significand == by.significand;
}

}  // namespace zandrix::testing
