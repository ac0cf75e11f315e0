#include "ReadNumber.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>

#include "ExactDecimal.h"
#include "Separators.h"

namespace zandrix {
namespace {

// The pieces of an accepted text: the significant digits (leading and trailing zeros
// removed) and the power of ten that multiplies them as a whole number.
struct DecimalText {
  bool negative = false;
  std::string digits;
  std::int64_t exponent = 0;
};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Applies the acceptance rules; on success fills `out`.
bool Scan(std::string_view text, char separator, DecimalText& out) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    out.negative = text[i] == '-';
    ++i;
  }
  const std::size_t intBegin = i;
  while (i < n && IsDigit(text[i])) ++i;
  const std::size_t intEnd = i;
  std::size_t fracBegin = i;
  std::size_t fracEnd = i;
  bool separatorSeen = false;
  if (i < n && text[i] == separator) {
    separatorSeen = true;
    ++i;
    fracBegin = i;
    while (i < n && IsDigit(text[i])) ++i;
    fracEnd = i;
  }
  if (intEnd == intBegin && !separatorSeen)
    return false;

  std::int64_t exponent = 0;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      ++i;
    }
    // Digits stop being taken once the exponent has reached 500; one left over
    // makes the text fail at the end check below.
    while (i < n && IsDigit(text[i]) && exponent < 500) {
      exponent = exponent * 10 + (text[i] - '0');
      ++i;
    }
    if (negativeExponent)
      exponent = -exponent;
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n)
    return false;

  std::string& digits = out.digits;
  digits.clear();
  digits.reserve((intEnd - intBegin) + (fracEnd - fracBegin));
  for (std::size_t k = intBegin; k < intEnd; ++k) {
    if (digits.empty() && text[k] == '0')
      continue;
    digits.push_back(text[k]);
  }
  for (std::size_t k = fracBegin; k < fracEnd; ++k) {
    if (digits.empty() && text[k] == '0') {
      --exponent;
      continue;
    }
    digits.push_back(text[k]);
    --exponent;
  }
  while (!digits.empty() && digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  out.exponent = exponent;
  return true;
}

}  // namespace

bool ReadNumber(std::string_view text, char decimalSeparator, long double& value) {
  DecimalText dec;
  if (!Scan(text, decimalSeparator, dec))
    return false;
  if (dec.digits.empty()) {
    value = dec.negative ? -0.0L : 0.0L;
    return true;
  }
  // The value lies in [10^(point-1), 10^point).
  const std::int64_t point = static_cast<std::int64_t>(dec.digits.size()) + dec.exponent;
  if (point > 4933)
    return false;  // at least 1E4933, beyond the largest extended value
  if (point < -4950) {
    // Below 1E-4951, less than half the smallest subnormal: rounds to zero.
    value = dec.negative ? -0.0L : 0.0L;
    return true;
  }
  std::string canonical = dec.digits;
  canonical.push_back('e');
  canonical += std::to_string(dec.exponent);
  long double magnitude = 0;
  const auto [ptr, ec] =
      std::from_chars(canonical.data(), canonical.data() + canonical.size(), magnitude);
  if (ec == std::errc::result_out_of_range) {
    if (point > 0)
      return false;
    magnitude = detail::DecimalToSubnormal(dec.digits, dec.exponent);
  } else if (ec != std::errc() || ptr != canonical.data() + canonical.size()) {
    return false;
  }
  value = dec.negative ? -magnitude : magnitude;
  return true;
}

bool ReadNumber(std::string_view text, long double& value) {
  return ReadNumber(text, DecimalSeparator(), value);
}

}  // namespace zandrix
