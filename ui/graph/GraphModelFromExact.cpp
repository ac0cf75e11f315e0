#include "GraphModelFromExact.h"

#include <cmath>
#include <limits>

#include "CoefficientFields.h"
#include "ExactBlockWriter.h"
#include "FormText.h"
#include "FormatNumber.h"
#include "NumberLayout.h"

namespace zandrix::graph {
namespace {

// |value| = 0.d1 d2 ... x 10^exponent as a long double, held at the largest finite magnitude
// beyond the extended range; good to the last bit or so, which is all a place needs.
long double ToLongDouble(const RoundedDecimal& value) {
  if (value.IsZero())
    return 0;
  long double mantissa = 0;
  for (char d : value.digits) mantissa = mantissa * 10 + (d - '0');
  const std::int64_t shift = value.exponent - static_cast<std::int64_t>(value.digits.size());
  long double magnitude;
  if (shift > 5000) {
    magnitude = std::numeric_limits<long double>::infinity();
  } else if (shift < -5000) {
    magnitude = 0;
  } else {
    // In two steps, so that 10^shift alone neither overflows nor underflows early.
    const long double half = std::pow(10.0L, static_cast<long double>(shift / 2));
    magnitude = mantissa * half * std::pow(10.0L, static_cast<long double>(shift - shift / 2));
  }
  if (std::isinf(magnitude))
    magnitude = std::numeric_limits<long double>::max();
  return value.negative ? -magnitude : magnitude;
}

std::string Text(const RoundedDecimal& value, int precision, char separator) {
  return LayoutNumber(value.negative, value.digits, value.exponent, precision, separator);
}

// The root lines' prefixes, as the transcript numbers them: "x = " for the one root of a linear
// equation; otherwise x1, x2, x3 in order, a repeated root naming each of its places
// ("x2 = x3 = ") and a pair both of its own ("x2,3 = ").
std::string Prefix(const ExactRoot& root, int& next, bool linear) {
  if (linear)
    return "x = ";
  std::string prefix;
  if (root.IsPair()) {
    prefix = "x" + std::to_string(next) + "," + std::to_string(next + 1) + " = ";
    next += 2;
    return prefix;
  }
  for (int i = 0; i < root.multiplicity; ++i) prefix += "x" + std::to_string(next++) + " = ";
  return prefix;
}

// The form the transcript writes after a root line's numbers, by the same rule: none where the
// numbers are the exact value.
std::string FormOf(const ExactRoot& root) {
  if (root.forms.re.empty() || root.forms.numbersExact)
    return {};
  std::string form = FormText(root.forms.re);
  if (root.IsPair()) {
    form += kPairInfix;
    form += FormText(root.forms.im);
  }
  return form;
}

}  // namespace

GraphModel FromExact(const ExactSolution& placing, const ExactSolution& shown, int precision,
                     char decimalSeparator, bool withForms) {
  GraphModel model;
  model.solved = true;
  model.kind = shown.kind;
  model.decimalSeparator = decimalSeparator;
  for (std::size_t i = 0; i < 4; ++i) model.coefficients[i] = ToLongDouble(placing.coefficients[i]);

  int degree = 0;
  for (const ExactRoot& root : placing.roots) degree += root.IsPair() ? 2 : root.multiplicity;
  model.degree = degree;  // 0 for the identity and the false equation: p is the constant term

  const bool linear = shown.kind == RootKind::OneRoot;
  int next = 1;
  for (std::size_t i = 0; i < shown.roots.size() && i < placing.roots.size(); ++i) {
    const ExactRoot& text = shown.roots[i];
    GraphRoot root;
    root.re = ToLongDouble(placing.roots[i].re);
    root.im = ToLongDouble(placing.roots[i].im);
    root.multiplicity = text.multiplicity;
    root.reText = Text(text.re, precision, decimalSeparator);
    root.line = Prefix(text, next, linear) + root.reText;
    if (text.IsPair()) {
      root.imText = Text(text.im, precision, decimalSeparator);
      root.line += kPairInfix;
      root.line += root.imText;
    }
    if (withForms)
      root.form = FormOf(text);
    model.roots.push_back(std::move(root));
  }

  model.equation = ExactEquationText(shown, precision, decimalSeparator);
  return model;
}

std::optional<ExactProblem> ReadRequest(const GraphRequest& request) {
  ExactProblem problem;
  problem.degree = request.degree;
  std::array<std::string_view, 4> texts;
  for (int i = 0; i <= request.degree; ++i)
    texts[static_cast<std::size_t>(i)] = request.fields[static_cast<std::size_t>(i)];
  if (!ReadExactCoefficientTexts(
          std::span(texts.data(), static_cast<std::size_t>(request.degree) + 1),
          request.decimalSeparator, problem.coefficients, problem.denominators))
    return std::nullopt;
  return problem;
}

GraphModel ModelForRequest(const GraphRequest& request, int precision, char decimalSeparator) {
  const std::optional<ExactProblem> problem = ReadRequest(request);
  if (!problem)
    return {};
  const int shownDigits = ClampPrecision(precision);
  return FromExact(SolveExactly(problem->degree, problem->coefficients, 18, WithForms::No,
                                problem->denominators),
                   SolveExactly(problem->degree, problem->coefficients, shownDigits, WithForms::No,
                                problem->denominators),
                   shownDigits, decimalSeparator);
}

}  // namespace zandrix::graph
