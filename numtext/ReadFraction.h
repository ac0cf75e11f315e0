#pragma once

#include <cstdint>
#include <string_view>

#include "ReadExactDecimal.h"

namespace zandrix {

// Why a coefficient text did not read, if it did not.
enum class TextRefusal : std::uint8_t { None, NotANumber, DivisionByZero };

// Reads a coefficient text that may be a fraction "p/q": a text ReadNumber accepts, or two
// such texts joined by one '/' with no blank next to it ("-2/7", "1.5/4", "1E3/-7"; blanks
// may stand before p and after q). The value is the quotient of the two extended values,
// correctly rounded. A q that reads as zero, also one below the extended range, is
// DivisionByZero; a quotient beyond the extended range is NotANumber, as a number beyond it
// is. On refusal `value` is left untouched. Never depends on the process locale.
TextRefusal ReadNumberOrFraction(std::string_view text, char decimalSeparator, long double& value);

// A coefficient's exact value: numerator / denominator, where a denominator without digits
// (the default) stands for a text that is no fraction.
struct ExactFraction {
  ExactDecimal numerator;
  ExactDecimal denominator;

  bool IsFraction() const { return !denominator.IsZero(); }
  friend bool operator==(const ExactFraction&, const ExactFraction&) = default;
};

// The same text read exactly: refused exactly when ReadNumberOrFraction refuses it, and for the
// same reason; p and q as ReadExactDecimal reads them. On refusal `value` is left untouched.
TextRefusal ReadExactNumberOrFraction(std::string_view text, char decimalSeparator,
                                      ExactFraction& value);

}  // namespace zandrix
