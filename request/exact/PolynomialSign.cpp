#include "PolynomialSign.h"

#include <cmath>

namespace zandrix::exact {
namespace {

constexpr long double kUnitRoundoff = 0x1p-64L;  // half an ulp of 1 in extended precision
constexpr long double kTruncation = 0x1p-63L;    // relative error of an integer's top 64 bits

}  // namespace

SignTester::SignTester(int degree, const Integer* c) : degree_(degree), c_(c) {
  for (int i = 0; i <= degree_; ++i) {
    const IntegerApproximation a = Approximate(c_[i].get());
    approx_[static_cast<std::size_t>(i)] = a.value;
    coefficientsExact_ = coefficientsExact_ && a.exact;
    coefficientsFinite_ = coefficientsFinite_ && a.finite;
  }
}

int SignTester::SignAt(const Point& point) const {
  const int filtered = FilteredSign(point);
  return filtered != 0 ? filtered : ExactSign(point);
}

// H = sum c_i n^i m^(d-i) by homogeneous Horner in long double. Every input is an integer
// (so no underflow) known within a relative eps (0 when exact, 2^-63 when truncated), and each
// of the at most 2d operations on a term's path rounds once; so
//   |computed - H| <= S x (epsC + d (epsN + epsM) + 3d u) x (1 + tiny),
// S = sum |c_i| |n|^i |m|^(d-i). Doubling the bound covers every second-order term and the
// rounding of S itself.
int SignTester::FilteredSign(const Point& point) const {
  if (!coefficientsFinite_)
    return 0;
  const IntegerApproximation n = Approximate(point.numerator.get());
  const IntegerApproximation m = Approximate(point.denominator.get());
  if (!n.finite || !m.finite)
    return 0;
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
                          3 * d * kUnitRoundoff;
  const long double bound = 2 * size * eps;
  if (value > bound)
    return 1;
  if (value < -bound)
    return -1;
  return 0;
}

int SignTester::ExactSign(const Point& point) const {
  Integer value(c_[degree_]);
  Integer mPower(1);
  for (int i = degree_ - 1; i >= 0; --i) {
    fmpz_mul(value.get(), value.get(), point.numerator.get());
    fmpz_mul(mPower.get(), mPower.get(), point.denominator.get());
    fmpz_addmul(value.get(), c_[i].get(), mPower.get());
  }
  return value.Sign();
}

}  // namespace zandrix::exact
