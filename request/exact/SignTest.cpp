#include "SignTest.h"

#include <cmath>

namespace zandrix::exact {
namespace {

constexpr long double kUnitRoundoff = 0x1p-64L;  // half an ulp of 1 in extended precision
constexpr long double kTruncation = 0x1p-63L;    // relative error of an integer's top 64 bits

struct Pair {
  long double hi;
  long double lo;
};

// hi + lo = a + b exactly (Knuth).
Pair TwoSum(long double a, long double b) {
  const long double s = a + b;
  const long double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// hi + lo = a x b exactly (Dekker; the 64-bit significand splits into two 32-bit halves).
Pair TwoProduct(long double a, long double b) {
  constexpr long double kSplitter = 4294967297.0L;  // 2^32 + 1
  const long double ca = kSplitter * a;
  const long double ah = ca - (ca - a);
  const long double al = a - ah;
  const long double cb = kSplitter * b;
  const long double bh = cb - (cb - b);
  const long double bl = b - bh;
  const long double p = a * b;
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

// An integer carried as hi + lo, within `error` of the exact value it stands for.
struct Carried {
  long double hi;
  long double lo;
  long double error;
};

// x y for an exactly known y. The product of the high parts is exact; the two other
// operations round once each, by at most u times their results.
Carried Times(const Carried& x, long double y) {
  const Pair p = TwoProduct(x.hi, y);
  const long double t = x.lo * y;
  const long double s = p.lo + t;
  const Pair r = TwoSum(p.hi, s);
  return {r.hi, r.lo, x.error * std::fabs(y) + kUnitRoundoff * (std::fabs(t) + std::fabs(s))};
}

Carried Plus(const Carried& x, const Carried& y) {
  const Pair s = TwoSum(x.hi, y.hi);
  const long double t = x.lo + y.lo;
  const long double w = s.lo + t;
  const Pair r = TwoSum(s.hi, w);
  return {r.hi, r.lo, x.error + y.error + kUnitRoundoff * (std::fabs(t) + std::fabs(w))};
}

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
  if (coefficientsFinite_) {
    const IntegerApproximation n = Approximate(point.numerator.get());
    const IntegerApproximation m = Approximate(point.denominator.get());
    if (n.finite && m.finite) {
      const int filtered = FilteredSign(n, m);
      if (filtered != 0)
        return filtered;
      // Near a root the value can lie within the bound above; when every input is exact,
      // twice the working precision usually still decides before the big integers must.
      if (coefficientsExact_ && n.exact && m.exact) {
        const int carried = CarriedSign(n.value, m.value);
        if (carried != 0)
          return carried;
      }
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
// bound stay far below the factor 1 + 2^-30 that covers them. A looser bound only sends more
// points to the slower stages below.
int SignTester::FilteredSign(const IntegerApproximation& n, const IntegerApproximation& m) const {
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

// The same H with every product and sum carried in twice the precision, from exact inputs.
// Every input and every intermediate is an integer, so nothing underflows; an overflow ends
// in a value or bound that is not finite, which decides nothing. The computed bound exceeds
// the true one by a few units in its last place at most, and the margin of 4 covers that
// and the final low part (|lo| <= u |hi|).
int SignTester::CarriedSign(long double n, long double m) const {
  const int d = degree_;
  Carried value{approx_[static_cast<std::size_t>(d)], 0, 0};
  Carried mPower{1, 0, 0};
  for (int i = d - 1; i >= 0; --i) {
    mPower = Times(mPower, m);
    value = Plus(Times(value, n), Times(mPower, approx_[static_cast<std::size_t>(i)]));
  }
  if (!std::isfinite(value.hi) || !std::isfinite(value.lo) || !std::isfinite(value.error))
    return 0;
  if (value.hi == 0 || !(std::fabs(value.hi) > 4 * value.error))
    return 0;
  return value.hi > 0 ? 1 : -1;
}

int SignTester::ExactSign(const Point& point) const {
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
