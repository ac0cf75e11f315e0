#include "Extended.h"
#include "RealFunctions.h"
#include "Solution.h"

namespace zandrix {
namespace {

template <typename Real>
void CubicSteps(const Coefficients& set, Solution& out) {
  const Real c3 = set[3];
  const Real c2 = set[2];
  const Real c1 = set[1];
  const Real c0 = set[0];
  const Real third = kOneThird;

  // x = y - s turns the equation into y^3 + 3 q y + 2 r = 0. A third is always the
  // product with the one-third constant, never a division by 3.
  const Real s = (c2 / c3) * third;
  const Real t = (c1 / c3) * third;
  const Real q = t - (s * s);
  const Real r = Settle((((s * s) - (t * 1.5L)) * s) + ((c0 / c3) * kHalf));
  // A NaN or an infinity in s, t or q reaches D, so D settles them too.
  const Real D = Settle(((q * q) * q) + (r * r));

  // Exact comparisons: rounding above decides the case when D is zero or nearly so.
  if (D < 0) {
    // Three real roots by the trigonometric form. D < 0 forces q < 0, so g is nonzero.
    out.kind = RootKind::ThreeSeparate;
    const Real g = SqrtOfNonNegative(-q) * -2.0L;
    // Rounding can push the argument just beyond -1 or 1: ArcCos then faults.
    const Real phi = ArcCosOf(((r * 2.0L) / q) / g) * third;
    const Real x1 = Settle((Cos(phi) * g) - s);
    out.Add(x1.value());
    const Real x2 = Settle((Cos(kTwoPiOverThree + phi) * g) - s);
    out.Add(x2.value());
    const Real x3 = Settle((Cos(kTwoPiOverThree - phi) * g) - s);
    out.Add(x3.value());
  } else if (D == 0 && r == 0) {
    out.kind = RootKind::ThreeIdentical;
    out.Add(Settle(-s).value());
  } else if (D == 0) {
    out.kind = RootKind::OneSeparateTwoIdentical;
    const Real f = CubeRootOf(r);
    const Real x1 = Settle((f * -2.0L) - s);
    out.Add(x1.value());
    const Real x23 = Settle(f - s);
    out.Add(x23.value());
  } else {
    out.kind = RootKind::OneRealTwoComplex;
    const Real w = SqrtOfNonNegative(D);
    const Real u = CubeRootOf(w + (-r));
    const Real v = CubeRootOf((-r) - w);
    const Real x1 = Settle((u + v) - s);
    out.Add(x1.value());
    const Real re = Settle(((-(u + v)) * kHalf) - s);
    const Real im = Settle(Real(kSqrt3) * ((u - v) * kHalf));
    out.Add(re.value(), im.value());
  }
}

}  // namespace

Solution SolveCubicChecked(const Coefficients& set) {
  if (set[3] == 0)
    return SolveQuadraticChecked(set);
  Solution solution;
  solution.degree = 3;
  try {
    CubicSteps<Extended>(set, solution);
  } catch (const ArithmeticFault& fault) {
    solution.fault = fault.kind();
  }
  return solution;
}

Solution SolveCubic(const Coefficients& set) {
  // A zero cube coefficient makes the whole request the quadratic one, equation line included.
  if (set[3] == 0)
    return SolveQuadratic(set);
  Solution solution;
  solution.degree = 3;
  try {
    CubicSteps<Unchecked>(set, solution);
  } catch (const RecheckNeeded&) {
    solution = SolveCubicChecked(set);
  }
  return solution;
}

}  // namespace zandrix
