/*
 * Turns exact solutions of one request into the model that the graph draws. Two solutions of the
 * same problem are read side by side: coefficients, root places and working points come from the
 * placing one, while texts, multiplicities and the kind come from the shown one. The caller either
 * hands over both, or gives a request whose fields are read and solved twice here first. Nothing
 * is kept between calls.
 */
#include "GraphModelFromExact.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "CoefficientFields.h"
#include "EquationText.h"
#include "FormatNumber.h"
#include "NumberLayout.h"
#include "RootLineText.h"
#include "WorkingText.h"

namespace zandrix::graph {
namespace {

// |value| = 0.d1 d2 ... x 10^exponent as a long double, held at the largest finite magnitude
// beyond the extended range; good to the last bit or so, which is all a place needs.
long double ToLongDouble(const RoundedDecimal& value) {
  // Zero leaves early as plain +0, whatever its sign flag says.
  if (value.IsZero())
    return 0;
  long double mantissa = 0;
  for (char d : value.digits) mantissa = mantissa * 10 + (d - '0');
  // The digits were read as a whole number, so the exponent drops by their count: digits 25 with
  // exponent 1 give mantissa 25 and shift -1, which is 2.5.
  const std::int64_t shift = value.exponent - static_cast<std::int64_t>(value.digits.size());
  long double magnitude;
  // At 18 digits a shift this far out is beyond the extended range whatever the mantissa, so the
  // result is settled without calling pow.
  if (shift > 5000) {
    magnitude = std::numeric_limits<long double>::infinity();
  } else if (shift < -5000) {
    magnitude = 0;
  } else {
    // In two steps, so that 10^shift alone neither overflows nor underflows early.
    const long double half = std::pow(10.0L, static_cast<long double>(shift / 2));
    magnitude = mantissa * half * std::pow(10.0L, static_cast<long double>(shift - shift / 2));
  }
  // An infinite place would turn differences such as x - re into infinity or NaN, so the magnitude
  // is clamped before it takes its sign.
  if (std::isinf(magnitude))
    magnitude = std::numeric_limits<long double>::max();
  return value.negative ? -magnitude : magnitude;
}

std::string Text(const RoundedDecimal& value, int precision, char separator) {
  return LayoutNumber(value.negative, value.digits, value.exponent, precision, separator);
}

}  // namespace

GraphModel FromExact(const ExactSolution& placing, const ExactSolution& shown, int precision,
                     char decimalSeparator, bool withForms, Language language) {
  GraphModel model;
  model.solved = true;
  model.kind = shown.kind;
  model.decimalSeparator = decimalSeparator;
  for (std::size_t i = 0; i < 4; ++i) model.coefficients[i] = ToLongDouble(placing.coefficients[i]);

  // 0 for the identity and the false equation: p is the constant term.
  model.degree = std::max(0, ShapeOf(placing.kind).degree);

  char line[kMaxRootLineText];
  // Roots are paired by index, so both solutions must list them in the same order; if one list is
  // shorter, the surplus of the other is left out.
  for (std::size_t i = 0; i < shown.roots.size() && i < placing.roots.size(); ++i) {
    const ExactRoot& text = shown.roots[i];
    GraphRoot root;
    root.re = ToLongDouble(placing.roots[i].re);
    root.im = ToLongDouble(placing.roots[i].im);
    root.multiplicity = text.multiplicity;
    root.reText = Text(text.re, precision, decimalSeparator);
    if (text.IsPair())
      root.imText = Text(text.im, precision, decimalSeparator);
    // The buffer is reused for every root, so the line is copied out before the next round
    // overwrites it.
    root.line.assign(line, RootLineTo(line, shown.kind, i, text, precision, decimalSeparator));
    if (withForms)
      AppendShownForms(root.form, text, FormIntegers{LongIntegers::Shortened, language});
    model.roots.push_back(std::move(root));
  }

  model.equation = ExactEquationText(shown, precision, decimalSeparator);
  if (placing.working && shown.working) {
    // Turning points come first, then inflection points, both from the placing solution; the
    // working lines below come from the shown one.
    for (const auto* points : {&placing.working->turningPoints, &placing.working->inflectionPoints})
      for (const ExactWorking::Point& point : *points)
        model.workingPoints.push_back({ToLongDouble(point.x.value), ToLongDouble(point.y.value)});
    std::string lines;
    AppendWorkingLines(lines, *shown.working, precision, TextStyle{language, decimalSeparator},
                       FormIntegers{LongIntegers::Shortened, language});
    // Each line ends at its newline, which is dropped: "a\nb\n" gives "a" and "b". Text after the
    // last newline would not be taken.
    for (std::size_t start = 0, end; (end = lines.find('\n', start)) != std::string::npos;
         start = end + 1)
      model.workingLines.push_back(lines.substr(start, end - start));
  }
  return model;
}

std::optional<ExactProblem> ReadRequest(const GraphRequest& request) {
  ExactProblem problem;
  problem.degree = request.degree;
  // These are views into the request's fields, valid only while the request lives.
  std::array<std::string_view, 4> texts;
  for (int i = 0; i <= request.degree; ++i)
    texts[static_cast<std::size_t>(i)] = request.fields[static_cast<std::size_t>(i)];
  // A polynomial of degree n has n + 1 fields, so degree 2 passes three texts and the unused view
  // stays out of the span.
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
  // Clamped once, so that the texts are solved and laid out with the same number of digits.
  const int shownDigits = ClampPrecision(precision);
  return FromExact(SolveExactly(problem->degree, problem->coefficients, 18, WithForms::No,
                                problem->denominators),
                   SolveExactly(problem->degree, problem->coefficients, shownDigits, WithForms::No,
                                problem->denominators),
                   shownDigits, decimalSeparator);
}

}  // namespace zandrix::graph
