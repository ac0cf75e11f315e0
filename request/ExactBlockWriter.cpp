#include "ExactBlockWriter.h"

#include <string_view>

#include "BlockWriter.h"
#include "FormText.h"
#include "NumberLayout.h"
#include "Solution.h"

namespace zandrix {
namespace {

void AppendNumber(std::string& line, const RoundedDecimal& x, bool negative, int precision,
                  char separator) {
  char text[kMaxLayoutText];
  line.append(text, LayoutNumberTo(text, negative, x.digits, x.exponent, precision, separator));
}

// The unknown of a term of this power with its blank: "x ", "x^2 ", "x^3 "; nothing at 0.
void AppendUnknown(std::string& line, int power) {
  if (power < 1)
    return;
  line.push_back('x');
  if (power >= 2) {
    line.push_back('^');
    line.push_back(static_cast<char>('0' + power));
  }
  line.push_back(' ');
}

// " = " and the exact form where the numbers shown are not the exact value; a pair's form is
// written as its numbers are.
void AppendForms(std::string& line, const ExactRoot& root, const FormIntegers& integers) {
  if (root.forms.re.empty() || root.forms.numbersExact)
    return;
  line += " = ";
  AppendFormText(line, root.forms.re, false, integers);
  if (root.IsPair()) {
    line += kPairInfix;
    AppendFormText(line, root.forms.im, false, integers);
  }
}

}  // namespace

std::string ExactEquationText(const ExactSolution& solution, int precision, char separator) {
  std::string line;
  for (int power = solution.degree; power >= 0; --power) {
    const RoundedDecimal& c = solution.coefficients[static_cast<std::size_t>(power)];
    if (c.IsZero())
      continue;
    // The first term carries its own sign; later ones an operator and the magnitude.
    bool negative = c.negative;
    if (!line.empty()) {
      line += c.negative ? "- " : "+ ";
      negative = false;
    }
    // As in the classic line, exactly 1 (the magnitude, after the first term) shows x alone.
    const bool exactlyOne = solution.coefficientIsOne[static_cast<std::size_t>(power)] && !negative;
    if (!(exactlyOne && power >= 1)) {
      AppendNumber(line, c, negative, precision, separator);
      line.push_back(' ');
    }
    AppendUnknown(line, power);
  }
  if (line.empty())
    line = "0 ";
  line += "= 0";
  return line;
}

void WriteExactSolution(const ExactSolution& solution, Transcript& transcript, int precision,
                        const TextStyle& style, LongIntegers longIntegers) {
  const FormIntegers integers{longIntegers, style.language};
  const char separator = style.decimalSeparator;
  transcript.AppendLine(ExactEquationText(solution, precision, separator));
  transcript.AppendLine(ClassificationText(solution.kind, style.language));
  std::string line;
  for (std::size_t i = 0; i < solution.roots.size(); ++i) {
    const ExactRoot& root = solution.roots[i];
    line.assign(RootLinePrefix(solution.kind, static_cast<int>(i)));
    AppendNumber(line, root.re, root.re.negative, precision, separator);
    if (root.IsPair()) {
      line += kPairInfix;
      AppendNumber(line, root.im, false, precision, separator);
    }
    AppendForms(line, root, integers);
    transcript.AppendLine(line);
  }
  transcript.AppendLine("");
}

}  // namespace zandrix
