#include "EnclosedRoots.h"

#include <arb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "Ball.h"
#include "DecimalPowers.h"
#include "DecimalRounding.h"
#include "PolynomialSign.h"
#include "RepeatedRoots.h"
#include "Side.h"

namespace zandrix::exact {
namespace {

// An exact dyadic number m x 2^e as a fraction.
void DyadicFraction(const arf_t x, Integer& num, Integer& den) {
  Integer exponent;
  arf_get_fmpz_2exp(num.get(), exponent.get(), x);
  fmpz_one(den.get());
  if (fmpz_sgn(exponent.get()) >= 0) {
    fmpz_mul_2exp(num.get(), num.get(), fmpz_get_ui(exponent.get()));
  } else {
    fmpz_neg(exponent.get(), exponent.get());
    fmpz_mul_2exp(den.get(), den.get(), fmpz_get_ui(exponent.get()));
  }
}

RoundedDecimal RoundEnd(const arb_t x, bool upper, int precision, slong prec) {
  arf_t end;
  arf_init(end);
  if (upper) {
    arb_get_ubound_arf(end, x, prec);
  } else {
    arb_get_lbound_arf(end, x, prec);
  }
  Integer num, den;
  DyadicFraction(end, num, den);
  arf_clear(end);
  return RoundQuotient(num.get(), den.get(), precision);
}

Cell CellOf(const RoundedDecimal& r, int precision) {
  std::uint64_t n = 0;
  for (const char digit : r.digits) n = n * 10 + static_cast<std::uint64_t>(digit - '0');
  n *= kPowersOfTen[static_cast<std::size_t>(precision) - r.digits.size()];
  return Cell{r.negative, n, r.exponent};
}

// The number enclosed by x rounded to P digits, when the enclosure allows: both ends round
// alike, or they round to neighbours and `side` tells on which side of the tie between them
// the number lies (a number on the tie rounds away from zero, as the tie itself does).
bool RoundBall(const arb_t x, int precision, slong prec, bool mayBeZero, const SideTest& side,
               RoundedDecimal& out) {
  if (!arb_is_finite(x))
    return false;
  if (arb_contains_zero(x)) {
    if (!mayBeZero)
      return false;
    Point zero;
    fmpz_one(zero.denominator.get());
    if (side(zero) != Side::On)
      return false;
    out = RoundedDecimal{};
    return true;
  }
  const RoundedDecimal low = RoundEnd(x, false, precision, prec);
  const RoundedDecimal high = RoundEnd(x, true, precision, prec);
  if (low == high) {
    out = low;
    return true;
  }
  const Cell lowCell = CellOf(low, precision);
  if (!(NeighbourCell(lowCell, 1, precision) == CellOf(high, precision)))
    return false;
  Point tie;
  CellEnd(lowCell, precision, true, tie);
  switch (side(tie)) {
    case Side::Above:
      out = high;
      return true;
    case Side::Below:
      out = low;
      return true;
    case Side::On:
      out = RoundQuotient(tie.numerator.get(), tie.denominator.get(), precision);
      return true;
    case Side::Unknown:
      break;
  }
  return false;
}

// A number still to be rounded: its enclosure at the current precision and how to tell on
// which side of a tie it lies.
struct Target {
  RoundedDecimal* out = nullptr;
  bool mayBeZero = false;
  SideTest side;
  bool done = false;
};

// Working precisions, in bits: enough for P digits at first; after a round that left numbers
// undecided, what their enclosures show is missing (cancellation costs a fixed number of
// bits), at least half as much again (close roots beside a tie need more every time).
class WorkingPrecision {
 public:
  explicit WorkingPrecision(int digits)
      : target_(static_cast<slong>(std::ceil(digits * 3.3219280948873623)) + 8),
        bits_(64 + 4 * digits) {}

  slong Bits() const { return bits_; }

  void Undecided(const arb_t x) {
    const slong accuracy = arb_is_finite(x) ? arb_rel_accuracy_bits(x) : 0;
    if (accuracy > 0 && accuracy < target_)
      next_ = std::max(next_, bits_ + (target_ - accuracy) + 32);
  }

  void Advance() {
    bits_ = std::max(next_, bits_ + bits_ / 2);
    next_ = 0;
  }

 private:
  slong target_;
  slong bits_;
  slong next_ = 0;
};

// Rounds every target whose enclosure decides; true when all are done.
bool RoundTargets(std::vector<Target>& targets, const std::vector<arb_srcptr>& balls, int precision,
                  WorkingPrecision& working) {
  bool all = true;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    Target& t = targets[i];
    if (t.done)
      continue;
    t.done = RoundBall(balls[i], precision, working.Bits(), t.mayBeZero, t.side, *t.out);
    if (!t.done) {
      working.Undecided(balls[i]);
      all = false;
    }
  }
  return all;
}

int Sign(const fmpz* x) {
  return fmpz_sgn(x);
}

// Sets x to the integer's value within the working precision.
void SetRounded(arb_t x, const fmpz* value, slong prec) {
  arb_set_round_fmpz(x, value, prec);
}

// Narrows x to its intersection with y, both enclosing the same number.
void Narrow(arb_t x, const arb_t y, slong prec) {
  Ball both;
  if (arb_intersection(both.get(), x, y, prec))
    arb_swap(x, both.get());
}

// Where a simple real root lies against t, from the sign of the polynomial there and its
// slope at the root; `enclosures` holds every real root's enclosure, which must be apart from
// the others for the slope's sign (and the root beside t) to be known.
Side RealRootSide(const PolynomialSign& f, int leadingSign, const std::vector<Ball>& enclosures,
                  std::size_t index, const Point& t) {
  int below = 0;
  for (std::size_t j = 0; j < enclosures.size(); ++j) {
    if (j == index)
      continue;
    if (arb_lt(enclosures[j].get(), enclosures[index].get())) {
      ++below;
    } else if (!arb_gt(enclosures[j].get(), enclosures[index].get())) {
      return Side::Unknown;
    }
  }
  // The sign of f at t tells the side only while no other root lies between t and this one,
  // which holds when t lies in this root's enclosure. An end of the enclosure rounded outward
  // can put t just beyond it, where a neighbouring root (even one on t itself) may sit.
  const arb_srcptr own = enclosures[index].get();
  Ball point;
  const slong prec = std::max<slong>(arb_bits(own), 64) + 64;
  arb_fmpz_div_fmpz(point.get(), t.numerator.get(), t.denominator.get(), prec);
  if (arb_lt(point.get(), own))
    return Side::Above;
  if (arb_gt(point.get(), own))
    return Side::Below;
  if (!arb_contains(own, point.get()))
    return Side::Unknown;
  // Between simple real roots the slope alternates in sign, and it has the leading
  // coefficient's sign at the largest.
  const int fromTop = static_cast<int>(enclosures.size()) - 1 - below;
  const int slope = fromTop % 2 == 0 ? leadingSign : -leadingSign;
  const int value = f.SignAt(t);
  if (value == 0)
    return Side::On;
  return value == slope ? Side::Below : Side::Above;
}

// RealRootSide for one of the roots enclosed in `enclosures`.
struct SimpleRealRootSide {
  const PolynomialSign* f = nullptr;
  int leadingSign = 0;
  const std::vector<Ball>* enclosures = nullptr;
  std::size_t index = 0;

  Side operator()(const Point& t) const {
    return RealRootSide(*f, leadingSign, *enclosures, index, t);
  }
};

class Solver {
 public:
  Solver(const Integer* c, int degree, int precision, const std::atomic<bool>* cancel, RootSet& out)
      : c_(c),
        degree_(degree),
        precision_(precision),
        cancel_(cancel),
        out_(out),
        f_(degree, c),
        working_(precision) {}

  // False when cancelled.
  bool Solve() {
    if (degree_ == 2)
      return Quadratic();
    return Cubic();
  }

 private:
  bool Cancelled() const { return cancel_ != nullptr && cancel_->load(std::memory_order_relaxed); }

  // Rounds the targets, enclosed afresh by `enclose` at each working precision, until all
  // are decided. A precision far beyond any that the coefficients' sizes call for means a
  // fault in this solver: it stops with an error rather than loop for ever.
  template <typename Enclose>
  bool Run(std::vector<Target>& targets, Enclose enclose) {
    slong largest = 0;
    for (int i = 0; i <= degree_; ++i)
      largest = std::max<slong>(largest, static_cast<slong>(fmpz_bits(c_[i].get())));
    const slong limit = 16 * largest + (slong{1} << 20);
    for (;;) {
      if (Cancelled())
        return false;
      const std::vector<arb_srcptr> balls = enclose(working_.Bits());
      if (RoundTargets(targets, balls, precision_, working_))
        return true;
      working_.Advance();
      if (working_.Bits() > limit)
        throw std::logic_error("Exact roots: the working precision passed its limit of " +
                               std::to_string(limit) + " bits undecided");
    }
  }

  bool Quadratic() {
    const fmpz* a = c_[2].get();
    const fmpz* b = c_[1].get();
    const fmpz* c = c_[0].get();
    Integer discriminant, t;
    QuadraticDiscriminant(a, b, c, discriminant.get());
    Integer num, den;
    fmpz_neg(num.get(), b);
    fmpz_mul_2exp(den.get(), a, 1);
    if (discriminant.IsZero()) {
      out_.reals.push_back({RoundQuotient(num.get(), den.get(), precision_), 2});
      return true;
    }
    if (discriminant.Sign() < 0) {
      // re = -b/2a exactly; im = sqrt(-D)/2|a|, which lies above v exactly when
      // 4 a^2 v^2 + D < 0.
      out_.hasPair = true;
      out_.re = RoundQuotient(num.get(), den.get(), precision_);
      Integer minusD, twiceA, aSquared;
      fmpz_neg(minusD.get(), discriminant.get());
      fmpz_abs(twiceA.get(), den.get());
      fmpz_mul(aSquared.get(), a, a);
      std::vector<Target> targets(1);
      targets[0].out = &out_.im;
      const auto imSide = [&](const Point& v) {
        Integer lhs, rhs;
        fmpz_mul(lhs.get(), v.numerator.get(), v.numerator.get());
        fmpz_mul(lhs.get(), lhs.get(), aSquared.get());
        fmpz_mul_2exp(lhs.get(), lhs.get(), 2);
        fmpz_mul(rhs.get(), v.denominator.get(), v.denominator.get());
        fmpz_mul(rhs.get(), rhs.get(), minusD.get());
        return SideOfSign(fmpz_cmp(rhs.get(), lhs.get()));
      };
      targets[0].side = SideTest(imSide);
      Ball im;
      return Run(targets, [&](slong prec) {
        arb_sqrt_fmpz(im.get(), minusD.get(), prec);
        arb_div_fmpz(im.get(), im.get(), twiceA.get(), prec);
        return std::vector<arb_srcptr>{im.get()};
      });
    }
    // Two real roots without cancellation: q = -(b + sign(b) sqrt(D))/2 gives q/a and c/q.
    out_.reals.resize(2);
    std::vector<Ball> roots(2);
    std::vector<Target> targets(2);
    const int leading = Sign(a);
    std::array<SimpleRealRootSide, 2> sides;
    for (std::size_t i = 0; i < 2; ++i) {
      targets[i].out = &out_.reals[i].value;
      sides[i] = {&f_, leading, &roots, i};
      targets[i].side = SideTest(sides[i]);
    }
    return Run(targets, [&](slong prec) {
      Ball q;
      arb_sqrt_fmpz(q.get(), discriminant.get(), prec);
      if (Sign(b) < 0)
        arb_neg(q.get(), q.get());
      arb_add_fmpz(q.get(), q.get(), b, prec);
      arb_mul_2exp_si(q.get(), q.get(), -1);
      arb_neg(q.get(), q.get());
      arb_div_fmpz(roots[0].get(), q.get(), a, prec);
      SetRounded(roots[1].get(), c, prec);
      arb_div(roots[1].get(), roots[1].get(), q.get(), prec);
      return std::vector<arb_srcptr>{roots[0].get(), roots[1].get()};
    });
  }

  bool Cubic() {
    const fmpz* a = c_[3].get();
    const fmpz* b = c_[2].get();
    const fmpz* c = c_[1].get();
    const fmpz* d = c_[0].get();
    // With x = (z - b)/3a the cubic becomes z^3 - 3E z + Q (over 27 a^2), and
    // S = 4E^3 - Q^2 = 27 a^2 D has the discriminant's sign.
    CubicInvariants(a, b, c, d, e_.get(), q_.get(), cancel_);
    if (Cancelled())
      return false;
    fmpz_mul(s_.get(), e_.get(), e_.get());
    if (Cancelled())
      return false;
    fmpz_mul(s_.get(), s_.get(), e_.get());
    fmpz_mul_2exp(s_.get(), s_.get(), 2);
    if (Cancelled())
      return false;
    fmpz_submul(s_.get(), q_.get(), q_.get());
    if (Cancelled())
      return false;
    fmpz_mul_ui(threeA_.get(), a, 3);
    if (s_.IsZero()) {
      AddRepeatedCubicRoots(c_, precision_, out_);
      return true;
    }
    return s_.Sign() < 0 ? RealAndPair() : ThreeReal();
  }

  // One real root r and the pair re +/- i im, from Cardano's formula for z^3 - 3E z + Q:
  // z = u + v with uv = E, u^3 and v^3 the roots of w^2 + Q w + E^3, u^3 the larger. Each of
  // z, the pair's -z/2 and u - v has a form without cancellation, and x = (z - b)/3a loses
  // only what a root small beside b/3a must; Vieta's relations recover such a root.
  bool RealAndPair() {
    const fmpz* a = c_[3].get();
    const fmpz* b = c_[2].get();
    const fmpz* c = c_[1].get();
    const fmpz* d = c_[0].get();
    Integer minusS, absA, twiceA;
    fmpz_neg(minusS.get(), s_.get());
    fmpz_abs(absA.get(), a);
    fmpz_mul_2exp(twiceA.get(), a, 1);
    const int leading = Sign(a);
    const int sQ = Sign(q_.get()) < 0 ? -1 : 1;
    const int sE = Sign(e_.get());

    out_.reals.resize(1);
    out_.hasPair = true;
    std::vector<Target> targets(3);
    targets[0].out = &out_.reals[0].value;
    // With one real root r, a f(x) < 0 exactly when x < r.
    const auto realSide = [this, leading](const Point& x) {
      return SideOfSign(-leading * f_.SignAt(x));
    };
    targets[0].side = SideTest(realSide);
    // re = (s - r)/2 with s = -b/a, so re lies above v exactly when r < s - 2v.
    targets[1].out = &out_.re;
    targets[1].mayBeZero = true;
    const auto reSide = [this, a, b, leading](const Point& v) {
      Point x;
      fmpz_mul(x.numerator.get(), b, v.denominator.get());
      fmpz_neg(x.numerator.get(), x.numerator.get());
      Integer t;
      fmpz_mul(t.get(), a, v.numerator.get());
      fmpz_submul_ui(x.numerator.get(), t.get(), 2);
      fmpz_mul(x.denominator.get(), a, v.denominator.get());
      if (leading < 0) {
        fmpz_neg(x.numerator.get(), x.numerator.get());
        fmpz_neg(x.denominator.get(), x.denominator.get());
      }
      return SideOfSign(leading * f_.SignAt(x));
    };
    targets[1].side = SideTest(reSide);
    // The squared differences of the roots solve Z^3 - 6E Z^2 + 9E^2 Z - S = 0 in
    // Z = 3a^2 (xi - xj)^2; the pair's gives its one real solution -12 a^2 im^2, so the sign
    // there is positive exactly when im lies above v.
    targets[2].out = &out_.im;
    const auto imSide = [this, a](const Point& v) {
      if (!resolvent_) {
        resolvent_ = std::make_unique<std::array<Integer, 4>>();
        std::array<Integer, 4>& k = *resolvent_;
        fmpz_neg(k[0].get(), s_.get());
        fmpz_mul(k[1].get(), e_.get(), e_.get());
        fmpz_mul_ui(k[1].get(), k[1].get(), 9);
        fmpz_mul_si(k[2].get(), e_.get(), -6);
        fmpz_one(k[3].get());
        fmpz_mul(aSquared_.get(), a, a);
        resolventSign_ = std::make_unique<PolynomialSign>(3, k.data());
      }
      Point z;
      fmpz_mul(z.numerator.get(), v.numerator.get(), v.numerator.get());
      fmpz_mul(z.numerator.get(), z.numerator.get(), aSquared_.get());
      fmpz_mul_si(z.numerator.get(), z.numerator.get(), -12);
      fmpz_mul(z.denominator.get(), v.denominator.get(), v.denominator.get());
      return SideOfSign(resolventSign_->SignAt(z));
    };
    targets[2].side = SideTest(imSide);

    Ball r, re, im;
    return Run(targets, [&](slong prec) {
      Ball e, q, root, m, uu, vv, z, w, x, y;
      SetRounded(e.get(), e_.get(), prec);
      SetRounded(q.get(), q_.get(), prec);
      arb_sqrt_fmpz(root.get(), minusS.get(), prec);  // sqrt(Q^2 - 4E^3)
      // u = -sign(Q) cbrt((|Q| + root)/2), v = E/u.
      arb_abs(m.get(), q.get());
      arb_add(m.get(), m.get(), root.get(), prec);
      arb_mul_2exp_si(m.get(), m.get(), -1);
      arb_root_ui(uu.get(), m.get(), 3, prec);
      if (sQ > 0)
        arb_neg(uu.get(), uu.get());
      arb_div(vv.get(), e.get(), uu.get(), prec);
      arb_sqr(x.get(), uu.get(), prec);
      arb_sqr(y.get(), vv.get(), prec);
      arb_add(x.get(), x.get(), y.get(), prec);  // u^2 + v^2
      if (sE >= 0) {
        arb_add(z.get(), uu.get(), vv.get(), prec);
      } else {
        // z = (u^3 + v^3)/(u^2 - uv + v^2) = -Q/(u^2 + v^2 - E), every term positive.
        arb_sub(y.get(), x.get(), e.get(), prec);
        arb_div(z.get(), q.get(), y.get(), prec);
        arb_neg(z.get(), z.get());
      }
      if (sE > 0) {
        // u - v = (u^3 - v^3)/(u^2 + uv + v^2), u^3 - v^3 = -sign(Q) root.
        arb_add(y.get(), x.get(), e.get(), prec);
        arb_div(w.get(), root.get(), y.get(), prec);
      } else {
        arb_sub(w.get(), uu.get(), vv.get(), prec);
      }
      // im = (sqrt(3)/2) |u - v| / 3|a| = |u - v| / (2 sqrt(3) |a|).
      arb_abs(w.get(), w.get());
      arb_sqrt_ui(y.get(), 3, prec);
      arb_mul_2exp_si(y.get(), y.get(), 1);
      arb_div(im.get(), w.get(), y.get(), prec);
      arb_div_fmpz(im.get(), im.get(), absA.get(), prec);
      // r = (z - b)/3a and re = (-z/2 - b)/3a.
      arb_sub_fmpz(r.get(), z.get(), b, prec);
      arb_div_fmpz(r.get(), r.get(), threeA_.get(), prec);
      arb_mul_2exp_si(re.get(), z.get(), -1);
      arb_neg(re.get(), re.get());
      arb_sub_fmpz(re.get(), re.get(), b, prec);
      arb_div_fmpz(re.get(), re.get(), threeA_.get(), prec);
      // r (re^2 + im^2) = -d/a, for a real root small beside the pair.
      arb_sqr(x.get(), re.get(), prec);
      arb_sqr(y.get(), im.get(), prec);
      arb_add(x.get(), x.get(), y.get(), prec);
      arb_mul_fmpz(x.get(), x.get(), a, prec);
      SetRounded(y.get(), d, prec);
      arb_div(y.get(), y.get(), x.get(), prec);
      arb_neg(y.get(), y.get());
      Narrow(r.get(), y.get(), prec);
      // re = (c r + d)/(2 a r^2) and re = (-b/a - r)/2, for a pair small beside the real root.
      arb_mul_fmpz(x.get(), r.get(), c, prec);
      arb_add_fmpz(x.get(), x.get(), d, prec);
      arb_sqr(y.get(), r.get(), prec);
      arb_mul_fmpz(y.get(), y.get(), twiceA.get(), prec);
      arb_div(x.get(), x.get(), y.get(), prec);
      Narrow(re.get(), x.get(), prec);
      arb_fmpz_div_fmpz(x.get(), b, a, prec);
      arb_add(x.get(), x.get(), r.get(), prec);
      arb_neg(x.get(), x.get());
      arb_mul_2exp_si(x.get(), x.get(), -1);
      Narrow(re.get(), x.get(), prec);
      return std::vector<arb_srcptr>{r.get(), re.get(), im.get()};
    });
  }

  // Three real roots. In z, the root farthest from the centre lies at least three quarters of
  // its distance from the others, so Newton's method converges quadratically to it from the
  // trigonometric form's double approximation. Deflating by it gives the other two; in x, the
  // largest root then deflates the cubic from its constant end, which leaves the smaller two
  // with no cancellation but the one their own closeness costs.
  bool ThreeReal() {
    const fmpz* a = c_[3].get();
    const fmpz* b = c_[2].get();
    const fmpz* c = c_[1].get();
    const fmpz* d = c_[0].get();
    const int leading = Sign(a);
    StartFarthest();

    out_.reals.resize(3);
    std::vector<Ball> roots(3);
    std::vector<Target> targets(3);
    std::array<SimpleRealRootSide, 3> sides;
    for (std::size_t i = 0; i < 3; ++i) {
      targets[i].out = &out_.reals[i].value;
      sides[i] = {&f_, leading, &roots, i};
      targets[i].side = SideTest(sides[i]);
    }
    return Run(targets, [&](slong prec) {
      std::array<Ball, 3> z;
      for (Ball& root : roots) arb_indeterminate(root.get());
      if (!EncloseFarthest(prec, z[0].get()))
        return std::vector<arb_srcptr>{roots[0].get(), roots[1].get(), roots[2].get()};
      Ball e, q, product, delta, x, y;
      SetRounded(e.get(), e_.get(), prec);
      SetRounded(q.get(), q_.get(), prec);
      // The other two: sum -z0, product -Q/z0.
      arb_div(product.get(), q.get(), z[0].get(), prec);
      arb_neg(product.get(), product.get());
      arb_sqr(delta.get(), z[0].get(), prec);
      arb_submul_si(delta.get(), product.get(), 4, prec);
      arb_sqrtpos(delta.get(), delta.get(), prec);
      if (arf_sgn(arb_midref(z[0].get())) < 0)
        arb_neg(delta.get(), delta.get());
      arb_add(z[1].get(), z[0].get(), delta.get(), prec);
      arb_mul_2exp_si(z[1].get(), z[1].get(), -1);
      arb_neg(z[1].get(), z[1].get());
      arb_div(z[2].get(), product.get(), z[1].get(), prec);
      std::size_t largest = 0;
      for (std::size_t i = 0; i < 3; ++i) {
        arb_sub_fmpz(roots[i].get(), z[i].get(), b, prec);
        arb_div_fmpz(roots[i].get(), roots[i].get(), threeA_.get(), prec);
        if (arf_cmpabs(arb_midref(roots[i].get()), arb_midref(roots[largest].get())) > 0)
          largest = i;
      }
      // The others solve x^2 - s x + p with p = -d/(a r) and s = (c + d/r)/(a r).
      Ball r, sum;
      arb_set(r.get(), roots[largest].get());
      SetRounded(x.get(), d, prec);
      arb_div(x.get(), x.get(), r.get(), prec);  // d/r
      arb_mul_fmpz(y.get(), r.get(), a, prec);   // a r
      arb_div_fmpz(product.get(), x.get(), a, prec);
      arb_neg(product.get(), product.get());
      arb_add_fmpz(sum.get(), x.get(), c, prec);
      arb_div(sum.get(), sum.get(), y.get(), prec);
      arb_sqr(delta.get(), sum.get(), prec);
      arb_submul_si(delta.get(), product.get(), 4, prec);
      arb_sqrtpos(delta.get(), delta.get(), prec);
      if (arf_sgn(arb_midref(sum.get())) < 0)
        arb_neg(delta.get(), delta.get());
      std::size_t other = largest == 0 ? 1 : 0;
      std::size_t last = 3 - largest - other;
      arb_add(roots[other].get(), sum.get(), delta.get(), prec);
      arb_mul_2exp_si(roots[other].get(), roots[other].get(), -1);
      arb_div(roots[last].get(), product.get(), roots[other].get(), prec);
      return std::vector<arb_srcptr>{roots[0].get(), roots[1].get(), roots[2].get()};
    });
  }

  // A double approximation of the root of z^3 - 3E z + Q farthest from 0: with z = 2 sqrt(E) t,
  // t = cos(phi), cos(3 phi) = -Q / (2 E^(3/2)), which lies in [-1, 1] when D > 0.
  void StartFarthest() {
    Ball k, root;
    arb_set_round_fmpz(k.get(), q_.get(), 64);
    arb_sqrt_fmpz(root.get(), e_.get(), 64);
    arb_div_fmpz(k.get(), k.get(), e_.get(), 64);
    arb_div(k.get(), k.get(), root.get(), 64);
    const double cosine = std::clamp(-arf_get_d(arb_midref(k.get()), ARF_RND_NEAR) / 2, -1.0, 1.0);
    const double angle = std::acos(cosine) / 3;
    double best = 0;
    for (int j = 0; j < 3; ++j) {
      const double t = std::cos(angle + 2 * std::numbers::pi * j / 3);
      if (std::fabs(t) > std::fabs(best))
        best = t;
    }
    arb_mul_2exp_si(root.get(), root.get(), 1);
    arb_set_d(k.get(), best);
    arb_mul(k.get(), k.get(), root.get(), 64);
    arf_init(farthest_);
    arf_set(farthest_, arb_midref(k.get()));
    started_ = true;
  }

  // Newton's method on the midpoint, doubling the precision with the correct bits, then a
  // proof: the cubic changes sign across a tiny interval around it.
  bool EncloseFarthest(slong prec, arb_t out) {
    Ball e, q, z, value, slope, t;
    for (slong bits = 64;; bits = std::min(2 * bits, prec + 32)) {
      SetRounded(e.get(), e_.get(), bits + 16);
      SetRounded(q.get(), q_.get(), bits + 16);
      arb_set_arf(z.get(), farthest_);
      CubicAt(z.get(), e.get(), q.get(), bits + 16, value.get());
      arb_sqr(slope.get(), z.get(), bits + 16);
      arb_sub(slope.get(), slope.get(), e.get(), bits + 16);
      arb_mul_ui(slope.get(), slope.get(), 3, bits + 16);
      arb_div(t.get(), value.get(), slope.get(), bits + 16);
      arb_sub(z.get(), z.get(), t.get(), bits + 16);
      if (!arb_is_finite(z.get()))
        return false;
      arf_set_round(farthest_, arb_midref(z.get()), bits + 16, ARF_RND_NEAR);
      if (bits >= prec + 32)
        break;
    }
    SetRounded(e.get(), e_.get(), prec + 64);
    SetRounded(q.get(), q_.get(), prec + 64);
    arf_t ends[2], half;
    arf_init(ends[0]);
    arf_init(ends[1]);
    arf_init(half);
    bool change = false;
    for (slong width = prec; !change && width >= prec - 48; width -= 16) {
      // [z - h, z + h] with h = 2^(exponent - width), both ends exact.
      arf_one(half);
      arf_mul_2exp_si(half, half, fmpz_get_si(ARF_EXPREF(farthest_)) - width);
      arf_sub(ends[0], farthest_, half, ARF_PREC_EXACT, ARF_RND_DOWN);
      arf_add(ends[1], farthest_, half, ARF_PREC_EXACT, ARF_RND_DOWN);
      Ball values[2];
      for (int side = 0; side < 2; ++side) {
        arb_set_arf(t.get(), ends[side]);
        CubicAt(t.get(), e.get(), q.get(), prec + 64, values[side].get());
      }
      change = (arb_is_positive(values[0].get()) && arb_is_negative(values[1].get())) ||
               (arb_is_negative(values[0].get()) && arb_is_positive(values[1].get()));
      if (change)
        arb_set_interval_arf(out, ends[0], ends[1], prec + 64);
    }
    arf_clear(ends[0]);
    arf_clear(ends[1]);
    arf_clear(half);
    return change;
  }

  // z^3 - 3E z + Q.
  static void CubicAt(const arb_t z, const arb_t e, const arb_t q, slong prec, arb_t out) {
    Ball t;
    arb_sqr(t.get(), z, prec);
    arb_submul_ui(t.get(), e, 3, prec);
    arb_mul(out, t.get(), z, prec);
    arb_add(out, out, q, prec);
  }

 public:
  ~Solver() {
    if (started_)
      arf_clear(farthest_);
  }
  Solver(const Solver&) = delete;
  Solver& operator=(const Solver&) = delete;

 private:
  const Integer* c_;
  int degree_;
  int precision_;
  const std::atomic<bool>* cancel_;
  RootSet& out_;
  PolynomialSign f_;
  WorkingPrecision working_;
  Integer e_, q_, s_, threeA_, aSquared_;
  std::unique_ptr<std::array<Integer, 4>> resolvent_;
  std::unique_ptr<PolynomialSign> resolventSign_;
  arf_t farthest_;
  bool started_ = false;
};

}  // namespace

std::optional<RootSet> SolveByEnclosures(const IntegerPolynomial& f, int precision,
                                         const std::atomic<bool>* cancel) {
  RootSet roots;
  // Zero roots come off exactly; what remains has a nonzero constant term.
  int zeros = 0;
  while (zeros < f.degree && f.c[static_cast<std::size_t>(zeros)].IsZero()) ++zeros;
  if (zeros > 0)
    roots.reals.push_back({RoundedDecimal{}, zeros});
  const Integer* rest = f.c.data() + zeros;
  const int degree = f.degree - zeros;
  if (degree == 1) {
    Integer num;
    fmpz_neg(num.get(), rest[0].get());
    roots.reals.push_back({RoundQuotient(num.get(), rest[1].get(), precision), 1});
  } else if (degree >= 2) {
    RootSet found;
    Solver solver(rest, degree, precision, cancel, found);
    if (!solver.Solve())
      return std::nullopt;
    for (const RootSet::Real& r : found.reals) roots.reals.push_back(r);
    roots.hasPair = found.hasPair;
    roots.re = found.re;
    roots.im = found.im;
  }
  return roots;
}

}  // namespace zandrix::exact
