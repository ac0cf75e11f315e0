#include "LibrarySolver.h"

#include <flint/flint.h>

#include <utility>

#include "DecimalRounding.h"
#include "EnclosedRoots.h"
#include "ExactForms.h"
#include "ExactWorking.h"
#include "FilteredRoots.h"
#include "FormatNumber.h"
#include "IntegerPolynomial.h"
#include "RootSet.h"

namespace zandrix {
namespace {

// A coefficient as the equation line shows it, rounded like any other number there.
RoundedDecimal RoundCoefficient(const ExactDecimal& value, const ExactDecimal& denominator,
                                int precision) {
  if (denominator.IsZero() || value.IsZero())
    return exact::RoundDecimal(value, precision);
  exact::Integer num, den;
  exact::QuotientOfDecimals(value, denominator, num.get(), den.get());
  return exact::RoundQuotient(num.get(), den.get(), precision);
}

// Whether |value / denominator| is exactly 1; canonical decimals are equal only as texts.
bool IsOne(const ExactDecimal& value, const ExactDecimal& denominator) {
  if (denominator.IsZero())
    return value.digits == "1" && value.exponent == 1;
  return value.digits == denominator.digits && value.exponent == denominator.exponent;
}

// Nothing only when `cancel` was set.
std::optional<ExactSolution> Solve(int degree, const std::array<ExactDecimal, 4>& coefficients,
                                   const ExactDenominators& denominators, int precision,
                                   const ExactCancel* cancel, WithForms forms,
                                   WithWorking working) {
  const int p = ClampPrecision(precision);
  const int highest = degree == 3 ? 3 : 2;
  ExactSolution out;
  // A degree-3 request without its cube term is answered as a degree-2 one, line and all.
  out.degree = highest == 3 && !coefficients[3].IsZero() ? 3 : 2;
  for (int i = 0; i <= out.degree; ++i) {
    const auto at = static_cast<std::size_t>(i);
    out.coefficients[at] = RoundCoefficient(coefficients[at], denominators[at], p);
    out.coefficientIsOne[at] = IsOne(coefficients[at], denominators[at]);
  }
  if (Cancelled(cancel))
    return std::nullopt;

  const exact::IntegerPolynomial f =
      exact::FromDecimals(coefficients, highest, denominators, cancel);
  if (Cancelled(cancel))
    return std::nullopt;
  if (f.degree < 0) {
    out.kind = RootKind::Identity;
    return out;
  }
  if (f.degree == 0) {
    out.kind = RootKind::FalseEquation;
    return out;
  }
  if (Cancelled(cancel))
    return std::nullopt;
  std::optional<exact::RootSet> roots = exact::SolveFiltered(f, p);
  if (!roots)
    roots = exact::SolveByEnclosures(f, p, cancel);
  if (!roots)
    return std::nullopt;
  exact::Arrange(f.degree, std::move(*roots), out);
  if (forms == WithForms::Yes) {
    if (Cancelled(cancel))
      return std::nullopt;
    exact::AttachForms(f, out, cancel);
    if (Cancelled(cancel))
      return std::nullopt;
  }
  if (working == WithWorking::Yes) {
    exact::AttachWorking(f, coefficients, denominators, p, forms, out, cancel);
    if (Cancelled(cancel))
      return std::nullopt;
  }
  return out;
}

}  // namespace

namespace exact {

ExactSolution SolveInLibrary(int degree, const std::array<ExactDecimal, 4>& coefficients,
                             int precision, WithForms forms, const ExactDenominators& denominators,
                             WithWorking working) {
  return std::move(*Solve(degree, coefficients, denominators, precision, nullptr, forms, working));
}

std::optional<ExactSolution> SolveInLibraryUnlessCancelled(
    int degree, const std::array<ExactDecimal, 4>& coefficients, int precision,
    const ExactCancel& cancel, WithForms forms, const ExactDenominators& denominators,
    WithWorking working) {
  return Solve(degree, coefficients, denominators, precision, &cancel, forms, working);
}

void ReleaseLibraryThreadCaches() {
  flint_cleanup();
}

}  // namespace exact
}  // namespace zandrix
