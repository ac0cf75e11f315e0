#include "EquationText.h"

#include <cmath>

#include "FormatNumber.h"
#include "Separators.h"

namespace zandrix {
namespace {

// TermText appended in place, so a line is built without a string per number.
void AppendTermText(std::string& line, long double coefficient, int power, int digits,
                    char separator) {
  if (coefficient == 1.0L && power >= 1)
    return;
  char number[kMaxNumberText];
  line.append(number, FormatNumberTo(number, coefficient, digits, separator));
  line.push_back(' ');
}

}  // namespace

std::string TermText(long double coefficient, int power, int digits) {
  std::string text;
  AppendTermText(text, coefficient, power, digits, DecimalSeparator());
  return text;
}

std::string EquationText(int degree, const Coefficients& set, int digits) {
  const char separator = DecimalSeparator();
  std::string line;
  line.reserve(4 * (kMaxNumberText + 8) + 8);
  // The set holds powers 0..3; a larger degree reads no further.
  const int highest = degree < 3 ? degree : 3;
  for (int power = highest; power >= 0; --power) {
    const long double c = set[power];
    if (c == 0.0L)
      continue;
    if (line.empty()) {
      AppendTermText(line, c, power, digits, separator);
    } else {
      // A not-a-number coefficient compares neither way; it still gets an operator so
      // the line stays readable.
      line += c < 0.0L ? "- " : "+ ";
      AppendTermText(line, std::fabs(c), power, digits, separator);
    }
    if (power >= 1) {
      line.push_back('x');
      if (power >= 2) {
        line.push_back('^');
        line.push_back(static_cast<char>('0' + power));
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
