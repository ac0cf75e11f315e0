#pragma once

#include <cstddef>
#include <string>

namespace zandrix {

// The counts of significant digits a number may be written with.
inline constexpr int kMinPrecision = 2;
inline constexpr int kMaxPrecision = 18;

// Brings a requested count of significant digits into kMinPrecision..kMaxPrecision.
constexpr int ClampPrecision(long long digits) {
  return digits < kMinPrecision   ? kMinPrecision
         : digits > kMaxPrecision ? kMaxPrecision
                                  : static_cast<int>(digits);
}

// The longest text FormatNumber can produce: sign, 18 digits, separator, "E-", 4 digits.
inline constexpr std::size_t kMaxNumberText = 26;

// General format with `digits` significant digits (clamped into 2..18): "0" for zero and
// subnormal values, "INF" for an infinity of either sign, "NAN", otherwise fixed or
// scientific layout with the given decimal separator and no grouping. Writes at most
// kMaxNumberText characters to `out` and returns the count. Never depends on the process
// locale.
std::size_t FormatNumberTo(char* out, long double value, int digits, char decimalSeparator);

// The same as a string.
std::string FormatNumber(long double value, int digits, char decimalSeparator);

}  // namespace zandrix
