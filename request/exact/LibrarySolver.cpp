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

// Solves into `out`, which the callers return in place: a solution with its working is large
// to move. False only when `cancel` was set.
bool Solve(int degree, const std::array<ExactDecimal, 4>& coefficients,
           const ExactDenominators& denominators, int precision, const ExactCancel* cancel,
           WithForms forms, WithWorking working, ExactSolution& out) {
  const int p = ClampPrecision(precision);
  const int highest = degree == 3 ? 3 : 2;
  // A degree-3 request without its cube term is answered as a degree-2 one, line and all.
  out.degree = highest == 3 && !coefficients[3].IsZero() ? 3 : 2;
  for (int i = 0; i <= out.degree; ++i) {
    const auto at = static_cast<std::size_t>(i);
    out.coefficients[at] = RoundCoefficient(coefficients[at], denominators[at], p);
    out.coefficientIsOne[at] = IsOne(coefficients[at], denominators[at]);
  }
  if (Cancelled(cancel))
    return false;

  const exact::IntegerPolynomial f =
      exact::FromDecimals(coefficients, highest, denominators, cancel);
  if (Cancelled(cancel))
    return false;
  if (f.degree < 0) {
    out.kind = RootKind::Identity;
    return true;
  }
  if (f.degree == 0) {
    out.kind = RootKind::FalseEquation;
    return true;
  }
  if (Cancelled(cancel))
    return false;
  std::optional<exact::RootSet> roots = exact::SolveFiltered(f, p);
  if (!roots)
    roots = exact::SolveByEnclosures(f, p, cancel);
  if (!roots)
    return false;
  exact::Arrange(f.degree, std::move(*roots), out);
  if (forms == WithForms::Yes) {
    if (Cancelled(cancel))
      return false;
    exact::AttachForms(f, out, cancel);
    if (Cancelled(cancel))
      return false;
  }
  if (working == WithWorking::Yes) {
    exact::AttachWorking(f, coefficients, denominators, p, forms, out, cancel);
    if (Cancelled(cancel))
      return false;
  }
  return true;
}

}  // namespace

namespace exact {

ExactSolution SolveInLibrary(int degree, const std::array<ExactDecimal, 4>& coefficients,
                             int precision, WithForms forms, const ExactDenominators& denominators,
                             WithWorking working) {
  ExactSolution out;
  Solve(degree, coefficients, denominators, precision, nullptr, forms, working, out);
  return out;
}

std::optional<ExactSolution> SolveInLibraryUnlessCancelled(
    int degree, const std::array<ExactDecimal, 4>& coefficients, int precision,
    const ExactCancel& cancel, WithForms forms, const ExactDenominators& denominators,
    WithWorking working) {
  std::optional<ExactSolution> out(std::in_place);
  if (!Solve(degree, coefficients, denominators, precision, &cancel, forms, working, *out))
    return std::nullopt;
  return out;
}

void ReleaseLibraryThreadCaches() {
  flint_cleanup();
}

}  // namespace exact
}  // namespace zandrix
