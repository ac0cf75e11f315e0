#pragma once

#include <optional>

#include "IntegerPolynomial.h"
#include "RootSet.h"

namespace zandrix::exact {

// The fast path for a polynomial of degree 1 to 3. Repeated roots come from exact integer
// formulas; every other printed number comes from a long double approximation whose rounding
// is then proven by exact signs at the two ends of its rounding cell. Gives up (nothing) when
// a proof fails: a root on a cell end, roots too close to tell apart at this precision, or
// coefficients beyond the approximations' range.
std::optional<RootSet> SolveFiltered(const IntegerPolynomial& f, int precision);

// The real root of a cubic with one real root, from an approximation of it (finite, nonzero):
// proven by opposite exact signs at the ends of its rounding cell or the neighbouring one.
// Nothing when the proof fails.
std::optional<RoundedDecimal> RoundOnlyRealRoot(const IntegerPolynomial& f, long double approx,
                                                int precision);

}  // namespace zandrix::exact
