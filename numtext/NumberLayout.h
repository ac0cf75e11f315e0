#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace zandrix {

// The longest text LayoutNumberTo can produce: sign, 18 digits, separator, "E-", 19 digits.
inline constexpr std::size_t kMaxLayoutText = 41;

namespace detail {

inline char* CopyDigits(char* out, std::string_view digits) {
  std::memcpy(out, digits.data(), digits.size());
  return out + digits.size();
}

}  // namespace detail

// The layout step of the number formatter, for any source of correctly rounded digits:
// |value| = 0.d1 d2 ... dn x 10^exponent, where `digits` holds d1..dn ('0'..'9', d1 != '0',
// n at most the clamped precision). Trailing zeros are not shown. The layout is fixed while
// -3 <= exponent <= precision and scientific otherwise ("E", a "-" only for a negative
// exponent, no "+", as many exponent digits as needed); no grouping. Empty digits write "0".
// |exponent| must stay below 2^62. Writes at most kMaxLayoutText characters.
// Defined here so that the formatter's hot path inlines it.
[[gnu::always_inline]] inline std::size_t LayoutNumberTo(char* out, bool negative,
                                                         std::string_view digits,
                                                         std::int64_t exponent, int precision,
                                                         char decimalSeparator) {
  while (!digits.empty() && digits.back() == '0') digits.remove_suffix(1);
  char* p = out;
  if (digits.empty()) {
    *p++ = '0';
    return 1;
  }
  if (negative)
    *p++ = '-';
  const auto n = static_cast<std::int64_t>(digits.size());
  const int shownPrecision = precision < 2 ? 2 : precision > 18 ? 18 : precision;
  if (exponent > shownPrecision || exponent < -3) {
    *p++ = digits[0];
    if (n > 1) {
      *p++ = decimalSeparator;
      p = detail::CopyDigits(p, digits.substr(1));
    }
    *p++ = 'E';
    std::int64_t shown = exponent - 1;
    if (shown < 0) {
      *p++ = '-';
      shown = -shown;
    }
    char reversed[20];
    int count = 0;
    do {
      reversed[count++] = static_cast<char>('0' + shown % 10);
      shown /= 10;
    } while (shown != 0);
    while (count > 0) *p++ = reversed[--count];
  } else if (exponent >= 1) {
    for (std::int64_t i = 0; i < exponent; ++i)
      *p++ = i < n ? digits[static_cast<std::size_t>(i)] : '0';
    if (n > exponent) {
      *p++ = decimalSeparator;
      p = detail::CopyDigits(p, digits.substr(static_cast<std::size_t>(exponent)));
    }
  } else {
    *p++ = '0';
    *p++ = decimalSeparator;
    for (std::int64_t i = 0; i < -exponent; ++i) *p++ = '0';
    p = detail::CopyDigits(p, digits);
  }
  return static_cast<std::size_t>(p - out);
}

std::string LayoutNumber(bool negative, std::string_view digits, std::int64_t exponent,
                         int precision, char decimalSeparator);

}  // namespace zandrix
