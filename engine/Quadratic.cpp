#include "Extended.h"
#include "Solution.h"

namespace zandrix {
namespace {

template <typename Real>
void QuadraticSteps(const Coefficients& set, Solution& out) {
  const Real a = set[2];
  const Real b = set[1];
  const Real c = set[0];

  if (!(a == 0)) {
    const Real discriminant = Settle((b * b) - ((a * 4.0L) * c));
    if (discriminant < 0) {
      out.kind = RootKind::TwoComplex;
      const Real re = Settle(((-b) / a) * kHalf);
      // Divided by a signed a: for a below zero the imaginary part prints negative.
      const Real im = Settle((SqrtOfNonNegative(-discriminant) / a) * kHalf);
      out.Add(re.value(), im.value());
    } else if (discriminant == 0) {
      out.kind = RootKind::TwoIdentical;
      const Real x = Settle(((-b) / a) * kHalf);
      out.Add(x.value());
    } else {
      // d takes the sign of b (positive for b = -0 too), so b + d never cancels and x1 is
      // the root of larger magnitude; x2 follows from the product of the roots.
      Real d = SqrtOfNonNegative(discriminant);
      if (b < 0)
        d = -d;
      const Real x1 = Settle((-(b + d) / a) * kHalf);
      // x1 comes before the classification: a fault in it leaves the block unclassified.
      out.kind = RootKind::TwoSeparate;
      out.Add(x1.value());
      const Real x2 = Settle((c / a) / x1);
      out.Add(x2.value());
    }
  } else if (!(b == 0)) {
    out.kind = RootKind::OneRoot;
    const Real x = Settle((-c) / b);
    out.Add(x.value());
  } else if (!(c == 0)) {
    out.kind = RootKind::FalseEquation;
  } else {
    out.kind = RootKind::Identity;
  }
}

}  // namespace

Solution SolveQuadraticChecked(const Coefficients& set) {
  Solution solution;
  solution.degree = 2;
  try {
    QuadraticSteps<Extended>(set, solution);
  } catch (const ArithmeticFault& fault) {
    solution.fault = fault.kind();
  }
  return solution;
}

Solution SolveQuadratic(const Coefficients& set) {
  // Nearly every request is fault-free: run it unchecked, and only when a value that matters
  // is not finite run it again step by step to find the faulting operation.
  Solution solution;
  solution.degree = 2;
  try {
    QuadraticSteps<Unchecked>(set, solution);
  } catch (const RecheckNeeded&) {
    solution = SolveQuadraticChecked(set);
  }
  return solution;
}

}  // namespace zandrix
