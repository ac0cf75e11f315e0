#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zandrix {

// A decimal number exactly as a text writes it: |value| = 0.d1 d2 ... dn x 10^exponent.
// Canonical: no leading or trailing zero digit; zero has no digits, exponent 0 and no sign.
struct ExactDecimal {
  bool negative = false;
  std::string digits;
  std::int64_t exponent = 0;

  bool IsZero() const { return digits.empty(); }
  friend bool operator==(const ExactDecimal&, const ExactDecimal&) = default;
};

// Reads a coefficient text exactly: accepted exactly when ReadNumber accepts it (the same
// grammar, separator and range), and then the value is the decimal number the text writes,
// "0.1" being one tenth and "1E-4950" not zero. On failure `value` is left untouched.
// Never depends on the process locale.
bool ReadExactDecimal(std::string_view text, char decimalSeparator, ExactDecimal& value);

}  // namespace zandrix
