/*
 * Turns an equation's working into text: discriminant, turning and inflection points and the
 * factored form, in the order its shape lists them. AppendWorkingLines drives the rest; a line
 * gets its rounded numbers first, then " = " and the exact forms when at least one of its numbers
 * is not exact. FactoredWriter builds both versions of the factored form, so signs and left-out
 * ones follow the same rules in each.
 */
#include "WorkingText.h"

#include <string_view>

#include "RootLineText.h"
#include "WorkingTexts.h"

namespace zandrix {
namespace {

std::string_view CoordinateSeparator(const TextStyle& style) {
  // Dutch writes a point (x; y); so does English with the decimal comma, where a comma between
  // the coordinates would read as part of a number.
  return style.language == Language::Dutch || style.decimalSeparator == ',' ? "; " : ", ";
}

// Looks at the magnitude only, so -1 passes too and the callers handle the sign. Exponent 1 puts
// the decimal point after the first digit. A value that merely rounds to 1 fails on `exact` and is
// written out.
bool IsUnit(const ExactWorkedNumber& number) {
  return number.exact && number.value.digits == "1" && number.value.exponent == 1;
}

// A form whose last step adds or subtracts is written in parentheses, whole, beside x: its sign
// is not one to take out.
bool IsSum(const FormExpression& form) {
  if (form.empty())
    return false;
  // The last step is the operation applied last: (1 + sqrt(5))/2 ends in a division and is no sum,
  // while 1 + sqrt(5) is one.
  const FormOp op = form.steps.back().op;
  return op == FormOp::Add || op == FormOp::Subtract;
}

// Writes the numbers of the factored form, rounded or as forms.
class FactoredWriter {
 public:
  FactoredWriter(int digits, char separator) : digits_(digits), separator_(separator) {}
  // The digits and separator keep their defaults, which Term does not read while forms_ is set.
  explicit FactoredWriter(const FormIntegers& integers) : forms_(true), integers_(integers) {}

  void Write(std::string& out, const ExactWorking& working) const {
    const ExactWorkedNumber& leading = working.leading;
    // A leading 2 gives "2 ", -2 gives "-2 ", an exact 1 nothing and an exact -1 a bare "-".
    if (!IsUnit(leading)) {
      Term(out, leading, false, true);
      out += ' ';
    } else if (leading.value.negative) {
      out += '-';
    }
    for (const ExactWorking::Factor& factor : working.factors) {
      if (factor.quadratic) {
        out += "(x^2";
        if (!factor.p.value.IsZero()) {
          // For p = -1 this gives "x^2 - x" instead of "x^2 - 1 x".
          if (IsUnit(factor.p)) {
            out += factor.p.value.negative ? " - " : " + ";
          } else {
            Term(out, factor.p, false, false);
            out += ' ';
          }
          out += 'x';
        }
        if (!factor.q.value.IsZero())
          Term(out, factor.q, false, false);
        out += ')';
      } else if (factor.root.value.IsZero()) {
        out += 'x';
      } else {
        out += "(x";
        // The factor is x minus the root, hence `negated`: root 3 gives "(x - 3)" and root -3
        // gives "(x + 3)".
        Term(out, factor.root, true, false);
        out += ')';
      }
      if (factor.multiplicity > 1) {
        out += '^';
        // Works for a single digit only, which a multiplicity of at most 9 satisfies.
        out += static_cast<char>('0' + factor.multiplicity);
      }
    }
  }

 private:
  // The number, or minus it when `negated`, as a term of a sum: " + t" or " - t" with t its
  // magnitude; `first` writes "-t" or "t". A form that is a sum itself stays whole in
  // parentheses, and a form whose magnitude still starts with a minus gives it to the operator.
  void Term(std::string& out, const ExactWorkedNumber& number, bool negated, bool first) const {
    // Two minuses cancel: a negative number that is also negated gets a plus.
    bool minus = number.value.negative != negated;
    std::string text;
    if (!forms_) {
      char digits[kMaxLayoutText];
      // Laid out as positive, since `minus` already holds the sign.
      text.assign(digits, LayoutNumberTo(digits, false, number.value.digits, number.value.exponent,
                                         digits_, separator_));
    } else if (IsSum(number.form)) {
      // Inside the parentheses the sum keeps its own signs, so only `negated` counts: root 1 -
      // sqrt(2) gives " - (1 - sqrt(2))" although its value is negative.
      minus = negated;
      text += '(';
      AppendFormText(text, number.form, false, integers_);
      text += ')';
    } else {
      // A negative value has its form negated to reach the magnitude. If that text still starts
      // with '-', the sign is cut off and the operator flipped, so " - " before "-t" becomes " +
      // t".
      AppendFormText(text, number.form, number.value.negative, integers_);
      if (text.starts_with('-')) {
        text.erase(0, 1);
        minus = !minus;
      }
    }
    if (first) {
      if (minus)
        out += '-';
    } else {
      out += minus ? " - " : " + ";
    }
    out += text;
  }

  bool forms_ = false;
  int digits_ = 4;
  char separator_ = '.';
  FormIntegers integers_{};
};

// Writes the numbers of all points, then a single " = " and the forms of all points. One inexact
// coordinate brings in the forms of exact points as well, so the two lists match place by place.
void AppendPoints(std::string& out, const ExactWorking::PointList& points, int digits,
                  const TextStyle& style, const FormIntegers& integers) {
  if (points.empty()) {
    out += WorkingWordText(WorkingWord::None, style.language);
    return;
  }
  bool forms = false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0)
      out += ", ";
    out += PointText(points[i], digits, style);
    forms = forms || ShowsForm(points[i]);
  }
  if (!forms)
    return;
  out += " = ";
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0)
      out += ", ";
    out += PointFormText(points[i], style, integers);
  }
}

}  // namespace

std::string WorkedNumberText(const ExactWorkedNumber& number, int digits, char separator) {
  char text[kMaxLayoutText];
  return std::string(text, NumberTextTo(text, number.value, digits, separator));
}

std::string PointText(const ExactWorking::Point& point, int digits, const TextStyle& style) {
  std::string text = "(";
  text += WorkedNumberText(point.x, digits, style.decimalSeparator);
  text += CoordinateSeparator(style);
  text += WorkedNumberText(point.y, digits, style.decimalSeparator);
  text += ')';
  return text;
}

bool ShowsForm(const ExactWorkedNumber& number) {
  return !number.form.empty() && !number.exact;
}

bool ShowsForm(const ExactWorking::Point& point) {
  return ShowsForm(point.x) || ShowsForm(point.y);
}

std::string PointFormText(const ExactWorking::Point& point, const TextStyle& style,
                          const FormIntegers& integers) {
  std::string text = "(";
  AppendFormText(text, point.x.form, false, integers);
  text += CoordinateSeparator(style);
  AppendFormText(text, point.y.form, false, integers);
  text += ')';
  return text;
}

std::string FactoredText(const ExactWorking& working, int digits, char separator) {
  std::string text;
  FactoredWriter(digits, separator).Write(text, working);
  return text;
}

std::string FactoredFormText(const ExactWorking& working, const FormIntegers& integers) {
  std::string text;
  FactoredWriter(integers).Write(text, working);
  return text;
}

bool FactoredShowsForms(const ExactWorking& working) {
  if (ShowsForm(working.leading))
    return true;
  for (const ExactWorking::Factor& factor : working.factors) {
    // Tests only the numbers that Write uses for this sort of factor: p and q for a quadratic,
    // otherwise the root.
    if (factor.quadratic ? ShowsForm(factor.p) || ShowsForm(factor.q) : ShowsForm(factor.root))
      return true;
  }
  return false;
}

void AppendWorkingLines(std::string& block, const ExactWorking& working, int digits,
                        const TextStyle& style, const FormIntegers& integers) {
  // The working must point to a shape, which fixes both the choice and the order of the lines.
  const WorkingShape& shape = *working.shape;
  for (std::size_t i = 0; i < shape.lineCount; ++i) {
    switch (shape.lines[i]) {
      case WorkingLine::Discriminant: {
        block += "D = ";
        // An empty formula drops its " = " too, leaving "D = " and the value.
        if (const std::string_view formula = DiscriminantFormula(shape.degree); !formula.empty())
          block.append(formula).append(" = ");
        block += WorkedNumberText(working.discriminant, digits, style.decimalSeparator);
        if (ShowsForm(working.discriminant)) {
          block += " = ";
          AppendFormText(block, working.discriminant.form, false, integers);
        }
        break;
      }
      // The vertex comes from the same list as the turning points; only the word before it
      // differs.
      case WorkingLine::Vertex:
        block += WorkingWordText(WorkingWord::Vertex, style.language);
        AppendPoints(block, working.turningPoints, digits, style, integers);
        break;
      case WorkingLine::TurningPoints:
        block += WorkingWordText(WorkingWord::TurningPoints, style.language);
        AppendPoints(block, working.turningPoints, digits, style, integers);
        break;
      case WorkingLine::InflectionPoint:
        block += WorkingWordText(WorkingWord::InflectionPoint, style.language);
        AppendPoints(block, working.inflectionPoints, digits, style, integers);
        break;
      case WorkingLine::Factored:
        block += WorkingWordText(WorkingWord::Factored, style.language);
        block += FactoredText(working, digits, style.decimalSeparator);
        if (FactoredShowsForms(working)) {
          block += " = ";
          block += FactoredFormText(working, integers);
        }
        break;
    }
    block += '\n';
  }
}

}  // namespace zandrix
