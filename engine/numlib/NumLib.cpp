/*
 * Runs the shared templates in checked arithmetic for callers using plain long doubles.
 */
#include "NumLib.h"

#include "RealFunctions.h"

namespace zandrix {

const long double kOneThird = 0xA.AAAAAAAAAAAAAABp-5L;  // 3FFD AAAAAAAAAAAAAAAB

long double Power(long double base, long double exponent) {
  return PowerOf<Extended>(base, exponent).value();
}

// For x = 2 the root of 1 - 4 throws InvalidOperation.
long double ArcCos(long double x) {
  return ArcCosOf<Extended>(x).value();
}

long double CubeRoot(long double x) {
  return CubeRootOf<Extended>(x).value();
}

}  // namespace zandrix
