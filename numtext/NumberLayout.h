#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zandrix {

// The longest text LayoutNumberTo can produce: sign, 18 digits, separator, "E-", 19 digits.
inline constexpr std::size_t kMaxLayoutText = 41;

// The layout step of the number formatter, for any source of correctly rounded digits:
// |value| = 0.d1 d2 ... dn x 10^exponent, where `digits` holds d1..dn ('0'..'9', d1 != '0',
// n at most the clamped precision). Trailing zeros are not shown. The layout is fixed while
// -3 <= exponent <= precision and scientific otherwise ("E", a "-" only for a negative
// exponent, no "+", as many exponent digits as needed); no grouping. Empty digits write "0".
// |exponent| must stay below 2^62. Writes at most kMaxLayoutText characters.
std::size_t LayoutNumberTo(char* out, bool negative, std::string_view digits, std::int64_t exponent,
                           int precision, char decimalSeparator);

// The same layout for digits held as a whole number: `digits` has exactly `count` decimal
// digits (1..kMaxLayoutDigits), or is 0 for zero. The number formatter hands its rounded
// digits over this way, without writing them out first. Up to eight digits at a precision
// of at most eight are laid out in whole words, which may also write a few bytes after the
// text, up to kShortLayoutReach in all; `out` must hold that many, or the text if longer.
inline constexpr int kMaxLayoutDigits = 19;
inline constexpr std::size_t kShortLayoutReach = 24;
inline constexpr std::size_t kLayoutScratch = 64;  // the general layout's working room
std::size_t LayoutDigitsTo(char* out, bool negative, std::uint64_t digits, int count,
                           std::int64_t exponent, int precision, char decimalSeparator);

std::string LayoutNumber(bool negative, std::string_view digits, std::int64_t exponent,
                         int precision, char decimalSeparator);

}  // namespace zandrix
