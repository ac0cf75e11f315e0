#include "PolynomialSign.h"

#include <cmath>

namespace zandrix::exact {
namespace {

constexpr long double kUnitRoundoff = 0x1p-64L;  // half an ulp of 1 in extended precision
constexpr long double kTruncation = 0x1p-63L;    // relative error of an integer's top 64 bits

}  // namespace

PolynomialSign::PolynomialSign(int degree, const Integer* c) : degree_(degree), c_(c) {
  for (int i = 0; i <= degree_; ++i) {
    const IntegerApproximation a = Approximate(c_[i].get());
    approx_[static_cast<std::size_t>(i)] = a.value;
    coefficientsExact_ = coefficientsExact_ && a.exact;
    coefficientsFinite_ = coefficientsFinite_ && a.finite;
  }
}

int PolynomialSign::SignAt(const Point& point) const {
  if (coefficientsFinite_) {
    const IntegerApproximation n = Approximate(point.numerator.get());
    const IntegerApproximation m = Approximate(point.denominator.get());
    if (n.finite && m.finite) {
      const int filtered = FilteredSign(n, m);
      if (filtered != 0)
        return filtered;
    }
  }
  return ExactSign(point);
}

// H = sum c_i n^i m^(d-i) by homogeneous Horner in long double. Every input is an integer
// (so no underflow) known within a relative eps (0 when exact, 2^-63 when truncated), and a
// term's path holds at most 2d roundings (d - i - 1 in m^(d-i), since 1 x m is exact, one for
// c_i x m^(d-i), and one product and one sum in each of the i later steps, plus the step's
// own sum); so, as for Horner's scheme,
//   |computed - H| <= S x (epsC + d (epsN + epsM) + 2d u) x (1 + tiny),
// S = sum |c_i| |n|^i |m|^(d-i), which the computed size matches within the same 2d u. Every
// eps is below 2^-59, so the second-order terms, the size's own error and the rounding of the
// bound stay far below the factor 1 + 2^-30 that covers them. (A looser bound sends more
// points near a root to the exact evaluation, which at 18 digits is most of them.)
int PolynomialSign::FilteredSign(const IntegerApproximation& n,
                                 const IntegerApproximation& m) const {
  const int d = degree_;
  long double value = approx_[static_cast<std::size_t>(d)];
  long double size = std::fabs(value);
  long double mPower = 1;
  const long double absN = std::fabs(n.value);
  for (int i = d - 1; i >= 0; --i) {
    mPower *= m.value;
    const long double term = approx_[static_cast<std::size_t>(i)] * mPower;
    value = value * n.value + term;
    size = size * absN + std::fabs(term);
  }
  if (!std::isfinite(value) || !std::isfinite(size))
    return 0;
  const long double eps = (coefficientsExact_ ? 0 : kTruncation) +
                          d * ((n.exact ? 0 : kTruncation) + (m.exact ? 0 : kTruncation)) +
                          2 * d * kUnitRoundoff;
  const long double bound = size * eps * (1 + 0x1p-30L);
  if (value > bound)
    return 1;
  if (value < -bound)
    return -1;
  return 0;
}

int PolynomialSign::ExactSign(const Point& point) const {
  fmpz* value = value_.get();
  fmpz* mPower = mPower_.get();
  fmpz_set(value, c_[degree_].get());
  fmpz_one(mPower);
  for (int i = degree_ - 1; i >= 0; --i) {
    fmpz_mul(value, value, point.numerator.get());
    fmpz_mul(mPower, mPower, point.denominator.get());
    fmpz_addmul(value, c_[i].get(), mPower);
  }
  return fmpz_sgn(value);
}

}  // namespace zandrix::exact
