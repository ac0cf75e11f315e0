#include "Extended.h"
#include "NumLib.h"
#include "Solution.h"
#include "Solvers.h"

namespace zandrix {
namespace {

void CubicSteps(const Coefficients& set, Solution& out) {
  const Extended c3 = set[3];
  const Extended c2 = set[2];
  const Extended c1 = set[1];
  const Extended c0 = set[0];

  // x = y - s turns the equation into y^3 + 3 q y + 2 r = 0. A third is always the
  // product with the one-third constant, never a division by 3.
  const Extended s = (c2 / c3) * kOneThird;
  const Extended t = (c1 / c3) * kOneThird;
  const Extended q = t - (s * s);
  const Extended r = (((s * s) - (t * 1.5L)) * s) + ((c0 / c3) * 0.5L);
  const Extended D = ((q * q) * q) + (r * r);

  // Exact comparisons: rounding above decides the case when D is zero or nearly so.
  if (D < 0) {
    // Three real roots by the trigonometric form. D < 0 forces q < 0, so g is nonzero.
    out.kind = RootKind::ThreeSeparate;
    const Extended g = Sqrt(-q) * -2.0L;
    // Rounding can push the argument just beyond -1 or 1: ArcCos then faults.
    const Extended phi = Extended(ArcCos((((r * 2.0L) / q) / g).value())) * kOneThird;
    const Extended x1 = (Cos(phi) * g) - s;
    out.Add("x1 = ", x1.value());
    const Extended x2 = (Cos(kTwoPiOverThree + phi) * g) - s;
    out.Add("x2 = ", x2.value());
    const Extended x3 = (Cos(kTwoPiOverThree - phi) * g) - s;
    out.Add("x3 = ", x3.value());
  } else if (D == 0 && r == 0) {
    out.kind = RootKind::ThreeIdentical;
    out.Add("x1 = x2 = x3 = ", (-s).value());
  } else if (D == 0) {
    out.kind = RootKind::OneSeparateTwoIdentical;
    const Extended f = CubeRoot(r.value());
    const Extended x1 = (f * -2.0L) - s;
    out.Add("x1 = ", x1.value());
    const Extended x23 = f - s;
    out.Add("x2 = x3 = ", x23.value());
  } else {
    out.kind = RootKind::OneRealTwoComplex;
    const Extended w = Sqrt(D);
    const Extended u = CubeRoot((w + (-r)).value());
    const Extended v = CubeRoot(((-r) - w).value());
    const Extended x1 = (u + v) - s;
    out.Add("x1 = ", x1.value());
    const Extended re = ((-(u + v)) * 0.5L) - s;
    const Extended im = Extended(kSqrt3) * ((u - v) * 0.5L);
    out.AddPair("x2,3 = ", re.value(), im.value());
  }
}

}  // namespace

Solution SolveCubic(const Coefficients& set) {
  // A zero cube coefficient makes the whole request the quadratic one, equation line included.
  if (set[3] == 0)
    return SolveQuadratic(set);
  Solution solution;
  solution.degree = 3;
  try {
    CubicSteps(set, solution);
  } catch (const ArithmeticFault& fault) {
    solution.fault = fault.kind();
  }
  return solution;
}

Fault Cubic(const Coefficients& set, Transcript& transcript, const PrecisionSource& precision) {
  const Solution solution = SolveCubic(set);
  WriteSolution(set, solution, transcript, precision);
  return solution.fault;
}

}  // namespace zandrix
