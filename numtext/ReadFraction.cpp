#include "ReadFraction.h"

#include <cmath>
#include <utility>

#include "ReadNumber.h"

namespace zandrix {
namespace {

struct FractionParts {
  std::string_view numerator;
  std::string_view denominator;
};

// Splits "p/q" at its one slash; false when a blank touches the slash, since a blank inside a
// fraction is as wrong as one inside a number. A second slash stays in q, which then fails.
bool SplitFraction(std::string_view text, std::string_view::size_type slash, FractionParts& out) {
  out.numerator = text.substr(0, slash);
  out.denominator = text.substr(slash + 1);
  return !out.numerator.empty() && !out.denominator.empty() && out.numerator.back() != ' ' &&
         out.denominator.front() != ' ';
}

TextRefusal DivideReadings(const FractionParts& parts, char decimalSeparator, long double& value) {
  long double numerator = 0;
  long double denominator = 0;
  if (!ReadNumber(parts.numerator, decimalSeparator, numerator) ||
      !ReadNumber(parts.denominator, decimalSeparator, denominator))
    return TextRefusal::NotANumber;
  if (denominator == 0)
    return TextRefusal::DivisionByZero;
  const long double quotient = numerator / denominator;
  if (std::isinf(quotient))
    return TextRefusal::NotANumber;
  value = quotient;
  return TextRefusal::None;
}

}  // namespace

TextRefusal ReadNumberOrFraction(std::string_view text, char decimalSeparator, long double& value) {
  const auto slash = text.find('/');
  if (slash == std::string_view::npos)
    return ReadNumber(text, decimalSeparator, value) ? TextRefusal::None : TextRefusal::NotANumber;
  FractionParts parts;
  if (!SplitFraction(text, slash, parts))
    return TextRefusal::NotANumber;
  return DivideReadings(parts, decimalSeparator, value);
}

TextRefusal ReadExactNumberOrFraction(std::string_view text, char decimalSeparator,
                                      ExactFraction& value) {
  const auto slash = text.find('/');
  if (slash == std::string_view::npos) {
    ExactDecimal number;
    if (!ReadExactDecimal(text, decimalSeparator, number))
      return TextRefusal::NotANumber;
    value = ExactFraction{std::move(number), {}};
    return TextRefusal::None;
  }
  FractionParts parts;
  if (!SplitFraction(text, slash, parts))
    return TextRefusal::NotANumber;
  // The classic reading decides what is refused and why, so that both modes agree.
  long double ignored = 0;
  const TextRefusal refusal = DivideReadings(parts, decimalSeparator, ignored);
  if (refusal != TextRefusal::None)
    return refusal;
  ExactFraction read;
  if (!ReadExactDecimal(parts.numerator, decimalSeparator, read.numerator) ||
      !ReadExactDecimal(parts.denominator, decimalSeparator, read.denominator))
    return TextRefusal::NotANumber;
  value = std::move(read);
  return TextRefusal::None;
}

}  // namespace zandrix
