#include "NumberLayout.h"

#include <cstring>

#include "FormatNumber.h"

namespace zandrix {
namespace {

char* Copy(char* out, std::string_view digits) {
  std::memcpy(out, digits.data(), digits.size());
  return out + digits.size();
}

}  // namespace

std::size_t LayoutNumberTo(char* out, bool negative, std::string_view digits, std::int64_t exponent,
                           int precision, char decimalSeparator) {
  while (!digits.empty() && digits.back() == '0') digits.remove_suffix(1);
  char* p = out;
  if (digits.empty()) {
    *p++ = '0';
    return 1;
  }
  if (negative)
    *p++ = '-';
  const auto n = static_cast<std::int64_t>(digits.size());
  if (exponent > ClampPrecision(precision) || exponent < -3) {
    *p++ = digits[0];
    if (n > 1) {
      *p++ = decimalSeparator;
      p = Copy(p, digits.substr(1));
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
      p = Copy(p, digits.substr(static_cast<std::size_t>(exponent)));
    }
  } else {
    *p++ = '0';
    *p++ = decimalSeparator;
    for (std::int64_t i = 0; i < -exponent; ++i) *p++ = '0';
    p = Copy(p, digits);
  }
  return static_cast<std::size_t>(p - out);
}

std::string LayoutNumber(bool negative, std::string_view digits, std::int64_t exponent,
                         int precision, char decimalSeparator) {
  char buffer[kMaxLayoutText];
  const std::size_t length =
      LayoutNumberTo(buffer, negative, digits, exponent, precision, decimalSeparator);
  return std::string(buffer, length);
}

}  // namespace zandrix
