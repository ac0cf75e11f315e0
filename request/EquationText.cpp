#include "EquationText.h"

#include <cmath>
#include <cstring>

#include "FormatNumber.h"

namespace zandrix {
namespace {

// The number part of a term written in place, so a line is built without a string per number.
char* PutTermText(char* out, long double coefficient, int power, int digits, char separator) {
  if (coefficient == 1.0L && power >= 1)
    return out;
  out += FormatNumberTo(out, coefficient, digits, separator);
  *out++ = ' ';
  return out;
}

char* Put(char* out, const char* text, std::size_t length) {
  std::memcpy(out, text, length);
  return out + length;
}

}  // namespace

std::size_t EquationTextTo(char* out, int degree, const Coefficients& set, int digits,
                           char separator) {
  char* p = out;
  // The set holds powers 0..3; a larger degree reads no further.
  const int highest = degree < 3 ? degree : 3;
  for (int power = highest; power >= 0; --power) {
    const long double c = set[power];
    if (c == 0.0L)
      continue;
    if (p == out) {
      p = PutTermText(p, c, power, digits, separator);
    } else {
      // A not-a-number coefficient compares neither way; it still gets an operator so
      // the line stays readable.
      p = Put(p, c < 0.0L ? "- " : "+ ", 2);
      p = PutTermText(p, std::fabs(c), power, digits, separator);
    }
    if (power >= 1) {
      *p++ = 'x';
      if (power >= 2) {
        *p++ = '^';
        *p++ = static_cast<char>('0' + power);
      }
      *p++ = ' ';
    }
  }
  if (p == out)
    p = Put(p, "0 ", 2);
  p = Put(p, "= 0", 3);
  return static_cast<std::size_t>(p - out);
}

std::string EquationText(int degree, const Coefficients& set, int digits, char decimalSeparator) {
  char line[kMaxEquationText];
  return std::string(line, EquationTextTo(line, degree, set, digits, decimalSeparator));
}

}  // namespace zandrix
