#include "Extended.h"
#include "Solution.h"
#include "Solvers.h"

namespace zandrix {
namespace {

void QuadraticSteps(const Coefficients& set, Solution& out) {
  const Extended a = set[2];
  const Extended b = set[1];
  const Extended c = set[0];

  if (!(a == 0)) {
    const Extended discriminant = (b * b) - ((a * 4.0L) * c);
    if (discriminant < 0) {
      out.kind = RootKind::TwoComplex;
      const Extended re = ((-b) / a) * 0.5L;
      // Divided by a signed a: for a below zero the imaginary part prints negative.
      const Extended im = (Sqrt(-discriminant) / a) * 0.5L;
      out.AddPair("x1,2 = ", re.value(), im.value());
    } else if (discriminant == 0) {
      out.kind = RootKind::TwoIdentical;
      const Extended x = ((-b) / a) * 0.5L;
      out.Add("x1 = x2 = ", x.value());
    } else {
      // d takes the sign of b (positive for b = -0 too), so b + d never cancels and x1 is
      // the root of larger magnitude; x2 follows from the product of the roots.
      Extended d = Sqrt(discriminant);
      if (b < 0)
        d = -d;
      const Extended x1 = (-(b + d) / a) * 0.5L;
      // x1 comes before the classification: a fault in it leaves the block unclassified.
      out.kind = RootKind::TwoSeparate;
      out.Add("x1 = ", x1.value());
      const Extended x2 = (c / a) / x1;
      out.Add("x2 = ", x2.value());
    }
  } else if (!(b == 0)) {
    out.kind = RootKind::OneRoot;
    const Extended x = (-c) / b;
    out.Add("x = ", x.value());
  } else if (!(c == 0)) {
    out.kind = RootKind::FalseEquation;
  } else {
    out.kind = RootKind::Identity;
  }
}

}  // namespace

Solution SolveQuadratic(const Coefficients& set) {
  Solution solution;
  solution.degree = 2;
  try {
    QuadraticSteps(set, solution);
  } catch (const ArithmeticFault& fault) {
    solution.fault = fault.kind();
  }
  return solution;
}

Fault Quadratic(const Coefficients& set, Transcript& transcript, const PrecisionSource& precision) {
  const Solution solution = SolveQuadratic(set);
  WriteSolution(set, solution, transcript, precision);
  return solution.fault;
}

}  // namespace zandrix
