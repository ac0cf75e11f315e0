#pragma once

#include <cmath>

#include "Extended.h"

namespace zandrix {

// Power, ArcCos and CubeRoot for either kind of real: Extended gives the checked functions
// (faults thrown as ArithmeticFault), Unchecked the solvers' first pass. Both perform the same
// operations in the same order, so they give the same bits whenever nothing faults.

template <typename Real>
Real PowerOf(Real base, Real exponent) {
  if (base == 0)
    return 0;  // for every exponent, 0 and negative ones included
  // ln(base) as ln 2 times log2(base); a negative base fails here as an invalid operation.
  const Real logBase = Real(kLn2) * Log2(base);
  const Real p = logBase * exponent;
  // e ** p = 2 ** y, split into a whole power n (ties to even) and a fraction |f| <= 0.5.
  // The library's exp2 is the x87 split itself: (2 ** f - 1) + 1, then scaled.
  const Real y = p * kLog2E;
  const long double n = std::rint(y.value());
  const Real f = y - n;
  return ScaleBy(Exp2(f), n);
}

template <typename Real>
Real ArcCosOf(Real x) {
  // The endpoints would divide by zero below.
  if (x == 1)
    return 0;
  if (x == -1)
    return kPi;
  // Beyond -1 or 1 the square root meets a negative number: an invalid operation.
  Real w = 1.0L - (x * x);
  w = Sqrt(w);
  w = x / w;
  return kPiOverTwo - ArcTan(w);
}

template <typename Real>
Real CubeRootOf(Real x) {
  if (x == 0)
    return 0;
  if (x > 0)
    return PowerOf(x, Real(kOneThird));
  // Through the magnitude, so that CubeRoot(-x) == -CubeRoot(x) and Power never sees a
  // negative base.
  return -PowerOf(-x, Real(kOneThird));
}

}  // namespace zandrix
