/*
 * Writes an equation from the highest power down, skipping zero coefficients. Each piece ends in a
 * blank, so pieces join without further spacing: 1, 0, -4 at degree 2 give "x^2 - 4 = 0".
 */
#include "EquationText.h"

#include <cmath>

#include "FormatNumber.h"

namespace zandrix {

std::string TermText(long double coefficient, int power, int digits) {
  // A constant term of 1 must keep its digit, hence the test on the power.
  if (coefficient == 1.0L && power >= 1)
    return {};
  std::string text = FormatNumber(coefficient, digits);
  text.push_back(' ');
  return text;
}

std::string EquationText(int degree, const Coefficients& set, int digits) {
  std::string line;
  for (int power = degree; power >= 0; --power) {
    const long double c = set[power];
    if (c == 0.0L)
      continue;
    if (line.empty()) {
      line += TermText(c, power, digits);
    } else {
      // A not-a-number coefficient compares neither way; it still gets an operator so
      // the line stays readable.
      line += c < 0.0L ? "- " : "+ ";
      // The operator already carries the sign; passing the magnitude also turns -1 into a bare "-
      // x".
      line += TermText(std::fabs(c), power, digits);
    }
    if (power >= 1) {
      line.push_back('x');
      if (power >= 2) {
        line.push_back('^');
        line += std::to_string(power);
      }
      line.push_back(' ');
    }
  }
  if (line.empty())
    line = "0 ";
  line += "= 0";
  return line;
}

}  // namespace zandrix
