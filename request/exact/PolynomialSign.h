#pragma once

#include <array>

#include "DecimalRounding.h"
#include "Integer.h"

namespace zandrix::exact {

// The exact sign of an integer polynomial of degree 1 to 3 at rational points. A long double
// evaluation with a proven error bound answers almost every question; only when the value
// lies within that bound of zero are the big integers multiplied out.
class PolynomialSign {
 public:
  // c[0..degree], index = power; kept by reference, so they must outlive it.
  PolynomialSign(int degree, const Integer* c);

  // -1, 0 or +1: the sign of the polynomial at point.numerator / point.denominator.
  int SignAt(const Point& point) const;

 private:
  int FilteredSign(const IntegerApproximation& n, const IntegerApproximation& m) const;
  int ExactSign(const Point& point) const;

  int degree_;
  const Integer* c_;
  std::array<long double, 4> approx_{};
  bool coefficientsExact_ = true;
  bool coefficientsFinite_ = true;
  // Scratch for the exact evaluation, kept between calls so that its big integers keep
  // their storage; a tester serves one thread.
  mutable Integer value_;
  mutable Integer mPower_;
};

}  // namespace zandrix::exact
