#include "EquationText.h"

#include <cmath>
#include <cstring>

#include "FormatNumber.h"
#include "NumberLayout.h"

namespace zandrix {
namespace {

// What the line needs to know of a coefficient before its number.
struct TermSign {
  bool zero = false;
  bool negative = false;
  bool magnitudeOne = false;  // exactly 1 or -1
};

char* Put(char* out, const char* text, std::size_t length) {
  std::memcpy(out, text, length);
  return out + length;
}

// The one equation-line writer. `terms` gives each power's TermSign (Sign(power)) and writes
// its number (PutNumber(out, power, first): the signed value for the first term, the
// magnitude after an operator), in place, so a line is built without a string per number.
template <typename Terms>
std::size_t EquationLineTo(char* out, int degree, const Terms& terms) {
  char* p = out;
  for (int power = degree; power >= 0; --power) {
    const TermSign sign = terms.Sign(power);
    if (sign.zero)
      continue;
    const bool first = p == out;
    if (!first)
      p = Put(p, sign.negative ? "- " : "+ ", 2);
    // Exactly 1 (the magnitude, after the first term) shows x alone.
    const bool one = sign.magnitudeOne && !(first && sign.negative);
    if (!(one && power >= 1)) {
      p += terms.PutNumber(p, power, first);
      *p++ = ' ';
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

struct ClassicTerms {
  const Coefficients& set;
  int digits;
  char separator;

  // A not-a-number coefficient compares neither way: it is no zero, and it gets "+ " so the
  // line stays readable.
  TermSign Sign(int power) const {
    const long double c = set[power];
    return {c == 0.0L, c < 0.0L, std::fabs(c) == 1.0L};
  }
  std::size_t PutNumber(char* out, int power, bool first) const {
    const long double c = set[power];
    return FormatNumberTo(out, first ? c : std::fabs(c), digits, separator);
  }
};

struct ExactTerms {
  const ExactSolution& solution;
  int digits;
  char separator;

  TermSign Sign(int power) const {
    const RoundedDecimal& c = solution.coefficients[static_cast<std::size_t>(power)];
    return {c.IsZero(), c.negative, solution.coefficientIsOne[static_cast<std::size_t>(power)]};
  }
  std::size_t PutNumber(char* out, int power, bool first) const {
    const RoundedDecimal& c = solution.coefficients[static_cast<std::size_t>(power)];
    return LayoutNumberTo(out, first && c.negative, c.digits, c.exponent, digits, separator);
  }
};

// The longest exact line: four terms with numbers of any exponent.
constexpr std::size_t kMaxExactEquationText = 4 * (2 + kMaxLayoutText + 1 + 4) + 3;

}  // namespace

std::size_t EquationTextTo(char* out, int degree, const Coefficients& set, int digits,
                           char separator) {
  // The set holds powers 0..3; a larger degree reads no further.
  return EquationLineTo(out, degree < 3 ? degree : 3, ClassicTerms{set, digits, separator});
}

std::string EquationText(int degree, const Coefficients& set, int digits, char decimalSeparator) {
  char line[kMaxEquationText];
  return std::string(line, EquationTextTo(line, degree, set, digits, decimalSeparator));
}

std::string ExactEquationText(const ExactSolution& solution, int digits, char separator) {
  char line[kMaxExactEquationText];
  return std::string(
      line, EquationLineTo(line, solution.degree, ExactTerms{solution, digits, separator}));
}

}  // namespace zandrix
