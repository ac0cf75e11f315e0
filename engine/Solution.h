#pragma once

#include "Coefficients.h"
#include "Result.h"

namespace zandrix {

// What the classic engine found: its numbers are long doubles, as the textbook formulas give
// them in 80-bit arithmetic.
using Solution = Result<long double>;
using RootLine = Solution::Root;

// The numerics of Quadratic and Cubic: every arithmetic fault is caught and recorded.
Solution SolveQuadratic(const Coefficients& set);
Solution SolveCubic(const Coefficients& set);

// The same with every operation checked as it happens. SolveQuadratic and SolveCubic give
// exactly these results; they only skip the checks while nothing has faulted.
Solution SolveQuadraticChecked(const Coefficients& set);
Solution SolveCubicChecked(const Coefficients& set);

}  // namespace zandrix
