#include "FactoredRoots.h"

#include <acb.h>
#include <acb_poly.h>
#include <arb.h>
#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Ball.h"
#include "DecimalRounding.h"
#include "FlintPolynomial.h"

namespace zandrix::exact {
namespace {

// An exact dyadic number m x 2^e as a fraction.
void DyadicFraction(const arf_t x, Integer& num, Integer& den) {
  Integer exponent;
  arf_get_fmpz_2exp(num.get(), exponent.get(), x);
  const slong e = fmpz_get_si(exponent.get());
  fmpz_one(den.get());
  if (e >= 0) {
    fmpz_mul_2exp(num.get(), num.get(), static_cast<ulong>(e));
  } else {
    fmpz_mul_2exp(den.get(), den.get(), static_cast<ulong>(-e));
  }
}

// The rounding of every number in the enclosure, when they all round alike.
bool RoundEnclosure(const arb_t x, int precision, slong workingPrecision, RoundedDecimal& out) {
  if (arb_contains_zero(x))
    return false;
  arf_t end;
  arf_init(end);
  Integer num, den;
  arb_get_lbound_arf(end, x, workingPrecision);
  DyadicFraction(end, num, den);
  const RoundedDecimal low = RoundQuotient(num.get(), den.get(), precision);
  arb_get_ubound_arf(end, x, workingPrecision);
  DyadicFraction(end, num, den);
  const RoundedDecimal high = RoundQuotient(num.get(), den.get(), precision);
  arf_clear(end);
  // Rounding is monotone: equal ends leave nothing in between to round otherwise.
  if (!(low == high))
    return false;
  out = low;
  return true;
}

// An irrational number still to be rounded, and how to enclose it at a working precision.
enum class Source {
  QuadraticLarger,
  QuadraticSmaller,
  QuadraticImaginary,
  CubicRoot,
  CubicRe,
  CubicIm
};

struct Pending {
  Source source;
  const fmpz_poly_struct* factor;
  int index;      // the cubic's root: real roots ascending, then the pair's upper member
  int realCount;  // the cubic's count of real roots
  RoundedDecimal* target;
};

// (-b -/+ sqrt(D)) / 2a in the form without cancellation: q = -(b + sign(b) sqrt(D)) / 2 gives
// q / a and c / q.
void EncloseQuadraticRoot(const fmpz_poly_struct* g, bool larger, slong prec, arb_t out) {
  const fmpz* c = g->coeffs;
  Integer discriminant;
  QuadraticDiscriminant(c + 2, c + 1, c + 0, discriminant.get());
  Ball q;
  arb_sqrt_fmpz(q.get(), discriminant.get(), prec);
  if (fmpz_sgn(c + 1) < 0)
    arb_neg(q.get(), q.get());
  arb_add_fmpz(q.get(), q.get(), c + 1, prec);
  arb_mul_2exp_si(q.get(), q.get(), -1);
  arb_neg(q.get(), q.get());
  if (larger) {
    arb_div_fmpz(out, q.get(), c + 2, prec);
  } else {
    arb_set_fmpz(out, c + 0);
    arb_div(out, out, q.get(), prec);
  }
}

// sqrt(4ac - b^2) / 2|a|.
void EncloseQuadraticImaginary(const fmpz_poly_struct* g, slong prec, arb_t out) {
  const fmpz* c = g->coeffs;
  Integer value, t;
  fmpz_mul(value.get(), c + 2, c + 0);
  fmpz_mul_2exp(value.get(), value.get(), 2);
  fmpz_submul(value.get(), c + 1, c + 1);
  arb_sqrt_fmpz(out, value.get(), prec);
  fmpz_mul_2exp(t.get(), c + 2, 1);
  fmpz_abs(t.get(), t.get());
  arb_div_fmpz(out, out, t.get(), prec);
}

// The three roots of an irreducible cubic as certified, isolated complex balls: real roots
// first in ascending order with exactly zero imaginary parts, then the pair's member in the
// upper half plane. Durand-Kerner iterations start from the magnitudes that the Newton
// polygon of the coefficients predicts, so that roots lying hundreds of orders of magnitude
// apart are found in a few steps; each finer precision starts from the previous roots.
class CubicEnclosure {
 public:
  CubicEnclosure(const fmpz_poly_struct* g, int realCount)
      : g_(g), realCount_(realCount), roots_(_acb_vec_init(3)), scratch_(_acb_vec_init(3)) {
    acb_poly_init(complexPoly_);
    InitialGuesses();
  }
  ~CubicEnclosure() {
    acb_poly_clear(complexPoly_);
    _acb_vec_clear(roots_, 3);
    _acb_vec_clear(scratch_, 3);
  }
  CubicEnclosure(const CubicEnclosure&) = delete;
  CubicEnclosure& operator=(const CubicEnclosure&) = delete;

  // Refines the roots to at least `prec` bits of relative accuracy.
  void Refine(slong prec) {
    for (slong working = prec;; working *= 2) {
      acb_poly_set_fmpz_poly(complexPoly_, g_, working);
      const slong maxIterations = std::max<slong>(76, working);
      const slong isolated =
          acb_poly_find_roots(scratch_, complexPoly_, roots_, maxIterations, working);
      if (isolated == 3 && Accurate(scratch_, prec) &&
          acb_poly_validate_real_roots(scratch_, complexPoly_, working) && Arrange()) {
        return;
      }
      // Go on from where the iteration got to, isolated or not: starting again from the
      // first guesses would only repeat the same steps at a higher precision.
      for (int i = 0; i < 3; ++i) acb_get_mid(roots_ + i, scratch_ + i);
    }
  }

  acb_srcptr Root(int index) const { return roots_ + index; }

 private:
  static bool Accurate(acb_srcptr roots, slong prec) {
    for (int i = 0; i < 3; ++i) {
      if (acb_rel_accuracy_bits(roots + i) < prec)
        return false;
    }
    return true;
  }

  // Real roots (those whose imaginary part holds zero, now proven real) first and sorted,
  // then the upper member of the pair. False when the count disagrees with the exact
  // discriminant, which only a coarse enclosure can cause.
  bool Arrange() {
    int real = 0;
    for (int i = 0; i < 3; ++i) {
      if (arb_contains_zero(acb_imagref(scratch_ + i))) {
        arb_zero(acb_imagref(scratch_ + i));
        acb_swap(scratch_ + i, scratch_ + real);
        ++real;
      }
    }
    if (real != realCount_)
      return false;
    std::sort(scratch_, scratch_ + real, [](const acb_struct& x, const acb_struct& y) {
      return arf_cmp(arb_midref(acb_realref(&x)), arb_midref(acb_realref(&y))) < 0;
    });
    if (real == 1 && !arb_is_positive(acb_imagref(scratch_ + 1)))
      acb_swap(scratch_ + 1, scratch_ + 2);
    _acb_vec_set(roots_, scratch_, 3);
    return true;
  }

  // Upper convex hull of (i, log2 |c_i|): an edge from i to j carries j - i roots of
  // magnitude about 2^((L_i - L_j) / (j - i)). The guesses lie off the real axis, where
  // the iteration for a real polynomial can reach complex roots.
  void InitialGuesses() {
    double logMagnitude[4];
    bool present[4];
    for (int i = 0; i < 4; ++i) {
      present[i] = !fmpz_is_zero(g_->coeffs + i);
      if (present[i]) {
        slong exponent = 0;
        const double mantissa = fmpz_get_d_2exp(&exponent, g_->coeffs + i);
        logMagnitude[i] = std::log2(std::fabs(mantissa)) + static_cast<double>(exponent);
      }
    }
    int hull[4];
    int size = 0;
    for (int i = 0; i < 4; ++i) {
      if (!present[i])
        continue;
      while (size >= 2) {
        const int a = hull[size - 2];
        const int b = hull[size - 1];
        // Drop b when it lies on or below the segment from a to i.
        const double cross = (logMagnitude[b] - logMagnitude[a]) * (i - a) -
                             (logMagnitude[i] - logMagnitude[a]) * (b - a);
        if (cross > 0)
          break;
        --size;
      }
      hull[size++] = i;
    }
    int next = 0;
    for (int k = 0; k + 1 < size; ++k) {
      const int from = hull[k];
      const int to = hull[k + 1];
      const double magnitude = (logMagnitude[from] - logMagnitude[to]) / (to - from);
      const auto scale = static_cast<slong>(std::floor(magnitude));
      const double fraction = std::exp2(magnitude - static_cast<double>(scale));
      for (int j = 0; j < to - from; ++j) {
        const double angle = 0.4 + 0.9 * k + 2 * 3.141592653589793 * j / (to - from);
        acb_set_d_d(roots_ + next, fraction * std::cos(angle), fraction * std::sin(angle));
        acb_mul_2exp_si(roots_ + next, roots_ + next, scale);
        ++next;
      }
    }
  }

  const fmpz_poly_struct* g_;
  int realCount_;
  acb_ptr roots_;
  acb_ptr scratch_;
  acb_poly_t complexPoly_;
};

// The pair re +/- i im of a cubic a x^3 + b x^2 + c x + d with the real root r. Besides the
// pair's own enclosure, Vieta gives re = (s - r)/2 with s = -b/a, re = (c r + d)/(2 a r^2) and
// re^2 + im^2 = -d/(a r). Each is an enclosure; their intersection is as narrow as the best
// conditioned one, so a real part lying thousands of orders below the pair's modulus needs
// no working precision of thousands of digits.
void EnclosePairPart(const fmpz_poly_struct* g, const CubicEnclosure& cubic, bool imaginary,
                     slong prec, arb_t out) {
  const fmpz* k = g->coeffs;
  acb_srcptr pair = cubic.Root(1);
  arb_srcptr r = acb_realref(cubic.Root(0));
  Ball re, t, u;
  // (s - r)/2
  arb_fmpz_div_fmpz(t.get(), k + 2, k + 3, prec);
  arb_add(t.get(), t.get(), r, prec);
  arb_neg(t.get(), t.get());
  arb_mul_2exp_si(t.get(), t.get(), -1);
  if (!arb_intersection(re.get(), acb_realref(pair), t.get(), prec))
    arb_set(re.get(), acb_realref(pair));
  // (c r + d) / (2 a r^2)
  arb_mul_fmpz(t.get(), r, k + 1, prec);
  arb_add_fmpz(t.get(), t.get(), k + 0, prec);
  arb_sqr(u.get(), r, prec);
  arb_mul_fmpz(u.get(), u.get(), k + 3, prec);
  arb_mul_2exp_si(u.get(), u.get(), 1);
  arb_div(t.get(), t.get(), u.get(), prec);
  if (arb_intersection(u.get(), re.get(), t.get(), prec))
    arb_swap(re.get(), u.get());
  if (!imaginary) {
    arb_swap(out, re.get());
    return;
  }
  // sqrt(-d/(a r) - re^2)
  arb_fmpz_div_fmpz(u.get(), k + 0, k + 3, prec);
  arb_div(t.get(), u.get(), r, prec);
  arb_neg(t.get(), t.get());
  arb_sqr(u.get(), re.get(), prec);
  arb_sub(t.get(), t.get(), u.get(), prec);
  arb_sqrtpos(t.get(), t.get(), prec);
  arb_abs(u.get(), acb_imagref(pair));
  if (!arb_intersection(out, u.get(), t.get(), prec))
    arb_swap(out, u.get());
}

// Rounds every pending number, doubling the working precision until each enclosure decides.
void RoundPending(std::vector<Pending>& pending, int precision) {
  if (pending.empty())
    return;
  std::vector<bool> done(pending.size(), false);
  std::unique_ptr<CubicEnclosure> cubic;
  for (const Pending& p : pending) {
    if (p.factor->length == 4 && !cubic)
      cubic = std::make_unique<CubicEnclosure>(p.factor, p.realCount);
  }
  // An enclosure a little wider than the digits asked for decides almost always at once.
  constexpr slong kLargestWorkingPrecision = slong{1} << 22;
  for (slong prec = 32 + 4 * precision;; prec *= 2) {
    // The cubic factor's roots at this precision, once for all its pending numbers.
    if (cubic)
      cubic->Refine(prec);
    bool all = true;
    Ball x;
    for (std::size_t i = 0; i < pending.size(); ++i) {
      if (done[i])
        continue;
      const Pending& p = pending[i];
      switch (p.source) {
        case Source::QuadraticLarger:
        case Source::QuadraticSmaller:
          EncloseQuadraticRoot(p.factor, p.source == Source::QuadraticLarger, prec, x.get());
          break;
        case Source::QuadraticImaginary:
          EncloseQuadraticImaginary(p.factor, prec, x.get());
          break;
        case Source::CubicRoot:
          arb_set(x.get(), acb_realref(cubic->Root(p.index)));
          break;
        case Source::CubicRe:
        case Source::CubicIm:
          EnclosePairPart(p.factor, *cubic, p.source == Source::CubicIm, prec, x.get());
          break;
      }
      done[i] = RoundEnclosure(x.get(), precision, prec, *p.target);
      if (!done[i] && prec >= kLargestWorkingPrecision) {
        // Unreachable for irrational numbers; never loop for ever all the same.
        arb_get_mid_arb(x.get(), x.get());
        done[i] = RoundEnclosure(x.get(), precision, prec, *p.target);
      }
      all = all && done[i];
    }
    if (all)
      return;
  }
}

}  // namespace

RootSet SolveByFactoring(const IntegerPolynomial& f, int precision) {
  Polynomial poly(f);
  Factorization factors;
  fmpz_poly_factor(factors.get(), poly.get());

  RootSet roots;
  // The targets must not move while pending numbers point at them.
  roots.reals.reserve(3);
  std::vector<Pending> pending;
  Integer num, den, t;
  for (slong k = 0; k < factors.get()->num; ++k) {
    const fmpz_poly_struct* g = factors.get()->p + k;
    const int multiplicity = static_cast<int>(factors.get()->exp[k]);
    const fmpz* c = g->coeffs;
    switch (fmpz_poly_degree(g)) {
      case 1:
        fmpz_neg(num.get(), c + 0);
        roots.reals.push_back({RoundQuotient(num.get(), c + 1, precision), multiplicity});
        break;
      case 2: {
        // Irreducible, so the discriminant b^2 - 4ac is no square and not zero.
        fmpz_mul(t.get(), c + 2, c + 0);
        fmpz_mul_2exp(t.get(), t.get(), 2);
        fmpz_mul(num.get(), c + 1, c + 1);
        if (fmpz_cmp(num.get(), t.get()) > 0) {
          roots.reals.push_back({RoundedDecimal{}, 1});
          pending.push_back({Source::QuadraticLarger, g, 0, 0, &roots.reals.back().value});
          roots.reals.push_back({RoundedDecimal{}, 1});
          pending.push_back({Source::QuadraticSmaller, g, 0, 0, &roots.reals.back().value});
          break;
        }
        // The real part -b/2a is rational; the imaginary part sqrt(4ac - b^2)/2|a| may be.
        fmpz_sub(t.get(), t.get(), num.get());
        roots.hasPair = true;
        fmpz_neg(num.get(), c + 1);
        fmpz_mul_2exp(den.get(), c + 2, 1);
        roots.re = RoundQuotient(num.get(), den.get(), precision);
        if (fmpz_is_square(t.get())) {
          fmpz_sqrt(num.get(), t.get());
          fmpz_abs(den.get(), den.get());
          roots.im = RoundQuotient(num.get(), den.get(), precision);
        } else {
          pending.push_back({Source::QuadraticImaginary, g, 0, 0, &roots.im});
        }
        break;
      }
      default: {
        // An irreducible cubic has three irrational roots; with one real root, the pair's
        // real and imaginary parts are irrational too.
        fmpz_poly_discriminant(t.get(), g);
        const int realCount = fmpz_sgn(t.get()) > 0 ? 3 : 1;
        for (int i = 0; i < realCount; ++i) {
          roots.reals.push_back({RoundedDecimal{}, 1});
          pending.push_back({Source::CubicRoot, g, i, realCount, &roots.reals.back().value});
        }
        if (realCount == 1) {
          roots.hasPair = true;
          pending.push_back({Source::CubicRe, g, 1, realCount, &roots.re});
          pending.push_back({Source::CubicIm, g, 1, realCount, &roots.im});
        }
        break;
      }
    }
  }
  RoundPending(pending, precision);
  return roots;
}

}  // namespace zandrix::exact
