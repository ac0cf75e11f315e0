#pragma once

#include <cstddef>
#include <string>

#include "Coefficients.h"
#include "ExactRoots.h"
#include "FormatNumber.h"
#include "NumberLayout.h"

namespace zandrix {

// The line that restates an equation of the given degree (2 or 3), e.g. "x^2 - 3 x + 2 = 0",
// formatted with `digits` significant digits and `decimalSeparator`. A term's number is left out
// for a coefficient of exactly 1 at power 1 or more.
std::string EquationText(int degree, const Coefficients& set, int digits, char decimalSeparator);

// The longest equation line: four terms of operator, number, blank and "x^3 ", then "= 0".
inline constexpr std::size_t kMaxEquationText = 4 * (2 + kMaxNumberText + 1 + 4) + 3;

// The same line written to `out`, which holds kMaxEquationText characters; returns its length.
std::size_t EquationTextTo(char* out, int degree, const Coefficients& set, int digits,
                           char decimalSeparator);

// The equation line of an exact solution, by the same rule: each coefficient its exact value
// rounded to `digits`, a coefficient of exactly 1 (not merely printed as 1) shown as x alone.
std::string ExactEquationText(const ExactSolution& solution, int digits, char decimalSeparator);

}  // namespace zandrix
