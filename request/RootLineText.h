#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "ExactRoots.h"
#include "FormText.h"
#include "FormatNumber.h"
#include "NumberLayout.h"
#include "Precision.h"
#include "ResultTexts.h"

namespace zandrix {

// A number of a result as the transcript writes it: the classic engine's long double, or the
// exact solver's rounded decimal laid out the same way.
inline std::size_t NumberTextTo(char* out, long double value, int digits, char separator) {
  return FormatNumberTo(out, value, digits, separator);
}
inline std::size_t NumberTextTo(char* out, const RoundedDecimal& value, int digits,
                                char separator) {
  return LayoutNumberTo(out, value.negative, value.digits, value.exponent, digits, separator);
}

// Digits read where each number is written: the window's spin edit may change between them.
inline int DigitsOf(const PrecisionSource& precision) {
  return precision.Precision();
}
inline int DigitsOf(int digits) {
  return digits;
}

// The longest root line without its forms: "x1 = x2 = x3 = " or a pair with two numbers.
inline constexpr std::size_t kMaxRootLineText =
    16 + 2 * (kMaxLayoutText > kMaxNumberText ? kMaxLayoutText : kMaxNumberText) +
    kPairInfix.size();

// Root line `line` of a result of `kind` written to `out`, which holds kMaxRootLineText
// characters: its prefix and numbers, a pair's as re +/- i * im. Returns its length.
template <typename Root, typename Digits>
std::size_t RootLineTo(char* out, RootKind kind, std::size_t line, const Root& root,
                       const Digits& digits, char separator) {
  const std::string_view prefix = RootLinePrefix(kind, static_cast<int>(line));
  char* p = out;
  std::memcpy(p, prefix.data(), prefix.size());
  p += prefix.size();
  p += NumberTextTo(p, root.re, DigitsOf(digits), separator);
  if (root.IsPair()) {
    std::memcpy(p, kPairInfix.data(), kPairInfix.size());
    p += kPairInfix.size();
    p += NumberTextTo(p, root.im, DigitsOf(digits), separator);
  }
  return static_cast<std::size_t>(p - out);
}

// Whether a root line shows its exact forms: where there are forms and its numbers are not
// the exact value.
bool ShowsForms(const ExactRoot& root);

// A root's forms as its line shows them after " = ": the real part's, and for a pair the
// imaginary part's after " +/- i * ", their long integers as `integers` says. Nothing where the
// line shows none.
void AppendShownForms(std::string& out, const ExactRoot& root,
                      const FormIntegers& integers = FormIntegers{});

}  // namespace zandrix
