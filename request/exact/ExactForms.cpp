#include "ExactForms.h"

#include <flint/fmpq.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Ball.h"
#include "FlintPolynomial.h"
#include "FormBuilder.h"
#include "FormEvaluation.h"
#include "PowerParts.h"
#include "Rational.h"

namespace zandrix::exact {
namespace {

using Term = FormBuilder::Term;

Term Constant(const fmpz_t value) {
  return Term{value};
}

Term Times(const fmpz_t coefficient, int factor) {
  return Term{coefficient, factor};
}

struct RealRoot {
  FormExpression form;
  int multiplicity = 1;
  std::optional<Rational> value;  // when rational
  int factor = 0;                 // which irreducible factor it is a root of
};

struct PairRoot {
  FormExpression re;
  FormExpression im;
  std::optional<Rational> reValue;  // when both parts are rational
  std::optional<Rational> imValue;
};

struct Roots {
  std::vector<RealRoot> reals;
  std::optional<PairRoot> pair;
};

// The coefficient of x^power.
const fmpz* Coefficient(const fmpz_poly_t p, slong power) {
  return p->coeffs + power;
}

// An irrational real root, its form written in `form`.
void AddIrrational(FormBuilder& form, int factor, Roots& roots) {
  RealRoot root;
  root.form = form.Take();
  root.factor = factor;
  roots.reals.push_back(std::move(root));
}

// The rational root num / den (den != 0).
void RationalRoot(const fmpz_t num, const fmpz_t den, int multiplicity, int factor, Roots& roots,
                  const ExactCancel* cancel) {
  RealRoot root;
  root.multiplicity = multiplicity;
  root.factor = factor;
  Rational value;
  fmpq_set_fmpz_frac(value.get(), num, den);
  FormBuilder form(cancel);
  form.Combination({Constant(fmpq_numref(value.get()))}, fmpq_denref(value.get()));
  root.form = form.Take();
  root.value = value;
  roots.reals.push_back(std::move(root));
}

void LinearRoot(const fmpz_poly_t p, int multiplicity, int factor, Roots& roots,
                const ExactCancel* cancel) {
  Integer num;
  fmpz_neg(num.get(), Coefficient(p, 0));
  RationalRoot(num.get(), Coefficient(p, 1), multiplicity, factor, roots, cancel);
}

// a x^2 + b x + c, a > 0, with D = b^2 - 4ac: rational roots (-b +/- s) / (2a) when D is a
// square s^2 (never so for an irreducible factor), else (-b +/- s sqrt(n)) / (2a) with
// D = +/- s^2 n.
void QuadraticRoots(const fmpz_poly_t p, int factor, Roots& roots, const ExactCancel* cancel) {
  const fmpz* c = Coefficient(p, 0);
  const fmpz* b = Coefficient(p, 1);
  const fmpz* a = Coefficient(p, 2);
  Integer d, t, s, n, minusB, twoA;
  QuadraticDiscriminant(a, b, c, d.get());
  fmpz_mul_ui(twoA.get(), a, 2);
  if (Cancelled(cancel))
    return;
  if (d.Sign() >= 0 && fmpz_is_square(d.get())) {
    fmpz_sqrt(s.get(), d.get());
    fmpz_sub(t.get(), s.get(), b);
    RationalRoot(t.get(), twoA.get(), s.IsZero() ? 2 : 1, factor, roots, cancel);
    if (!s.IsZero()) {
      fmpz_neg(t.get(), b);
      fmpz_sub(t.get(), t.get(), s.get());
      RationalRoot(t.get(), twoA.get(), 1, factor, roots, cancel);
    }
    return;
  }
  fmpz_abs(t.get(), d.get());
  SplitSquare(t.get(), s.get(), n.get(), cancel);
  if (Cancelled(cancel))
    return;
  fmpz_neg(minusB.get(), b);
  if (d.Sign() > 0) {
    for (int sign : {1, -1}) {
      FormBuilder form(cancel);
      const int root = form.Unary(FormOp::Sqrt, form.Int(n.get()));
      Integer coefficient;
      fmpz_mul_si(coefficient.get(), s.get(), sign);
      form.Combination({Constant(minusB.get()), Times(coefficient.get(), root)}, twoA.get());
      AddIrrational(form, factor, roots);
    }
    return;
  }
  PairRoot pair;
  FormBuilder re(cancel);
  re.Combination({Constant(minusB.get())}, twoA.get());
  pair.re = re.Take();
  FormBuilder im(cancel);
  im.RationalSurd(s.get(), twoA.get(), n.get());
  pair.im = im.Take();
  if (fmpz_is_one(n.get())) {
    Rational value;
    fmpq_set_fmpz_frac(value.get(), minusB.get(), twoA.get());
    pair.reValue = value;
    fmpq_set_fmpz_frac(value.get(), s.get(), twoA.get());
    pair.imValue = value;
  }
  roots.pair = std::move(pair);
}

// The cube roots of a one-real-root cubic, A and B = (-d1 +/- sqrt(e)) / 2, written into a
// form as coefficient x factor: cbrt(A) = kA x fA, and the same for B.
struct CubeRootTerms {
  Integer kA, kB;
  int fA = -1, fB = -1;
};

class OneRealCubic {
 public:
  // Unfinished once `cancel` is set: the caller looks at the flag after.
  OneRealCubic(const fmpz* d1, const fmpz* e, const ExactCancel* cancel) {
    Integer s, n, minusD1;
    SplitSquare(e, s.get(), n.get(), cancel);
    if (Cancelled(cancel))
      return;
    fmpz_neg(minusD1.get(), d1);
    if (fmpz_is_one(n.get())) {
      // sqrt(e) is the integer s, of the parity of d1: A and B are integers.
      Integer x;
      fmpz_add(x.get(), minusD1.get(), s.get());
      fmpz_tdiv_q_2exp(x.get(), x.get(), 1);
      whole_[0] = WholeCubeRoot(x.get(), cancel);
      if (Cancelled(cancel))
        return;
      fmpz_sub(x.get(), minusD1.get(), s.get());
      fmpz_tdiv_q_2exp(x.get(), x.get(), 1);
      whole_[1] = WholeCubeRoot(x.get(), cancel);
      half_ = false;
      return;
    }
    // cbrt((u + v sqrt(n)) / 2) = cbrt(4u + 4v sqrt(n)) / 2 = k cbrt(U + V sqrt(n)) / 2.
    Integer u, v, g, rest, cube;
    fmpz_mul_ui(u.get(), minusD1.get(), 4);
    fmpz_mul_ui(v.get(), s.get(), 4);
    fmpz_gcd(g.get(), u.get(), v.get());
    if (Cancelled(cancel))
      return;
    SplitCube(g.get(), k_.get(), rest.get(), cancel);
    if (Cancelled(cancel))
      return;
    fmpz_pow_ui(cube.get(), k_.get(), 3);
    fmpz_divexact(u.get(), u.get(), cube.get());
    if (Cancelled(cancel))
      return;
    fmpz_divexact(v.get(), v.get(), cube.get());
    uZero_ = u.IsZero();
    vOne_ = fmpz_is_one(v.get());
    if (Cancelled(cancel))
      return;
    uText_ = Text(u.get(), cancel);
    if (Cancelled(cancel))
      return;
    vText_ = Text(v.get(), cancel);
    if (Cancelled(cancel))
      return;
    nText_ = Text(n.get(), cancel);
    half_ = true;
  }

  // Whether the cube roots carry a factor 1/2 (then the numerators are taken twice).
  bool Half() const { return half_; }

  // The two cube roots written into `form`; their texts are made once for the three forms.
  CubeRootTerms Terms(FormBuilder& form) const {
    CubeRootTerms t;
    if (!half_) {
      for (int i = 0; i < 2; ++i) {
        Integer& k = i == 0 ? t.kA : t.kB;
        int& factor = i == 0 ? t.fA : t.fB;
        fmpz_set(k.get(), whole_[i].k.get());
        factor =
            whole_[i].mText.empty() ? -1 : form.Unary(FormOp::Cbrt, form.IntText(whole_[i].mText));
      }
      return t;
    }
    t.fA = form.Unary(FormOp::Cbrt, Radicand(form, false));
    t.fB = form.Unary(FormOp::Cbrt, Radicand(form, true));
    fmpz_set(t.kA.get(), k_.get());
    fmpz_set(t.kB.get(), k_.get());
    return t;
  }

 private:
  // cbrt(x) for an integer x as k x cbrt(m); no text for m when m is 1 (or x is 0).
  struct WholeRoot {
    Integer k;
    std::string mText;
  };

  static WholeRoot WholeCubeRoot(const fmpz_t x, const ExactCancel* cancel) {
    WholeRoot root;
    if (fmpz_is_zero(x))
      return root;
    Integer magnitude, m;
    fmpz_abs(magnitude.get(), x);
    SplitCube(magnitude.get(), root.k.get(), m.get(), cancel);
    if (Cancelled(cancel))
      return root;
    if (fmpz_sgn(x) < 0)
      fmpz_neg(root.k.get(), root.k.get());
    if (!fmpz_is_one(m.get()))
      root.mText = Text(m.get(), cancel);
    return root;
  }

  // U + V sqrt(n), or U - V sqrt(n), with V > 0.
  int Radicand(FormBuilder& form, bool minus) const {
    int surd = form.Unary(FormOp::Sqrt, form.IntText(nText_));
    if (!vOne_)
      surd = form.Binary(FormOp::Multiply, form.IntText(vText_), surd);
    if (uZero_)
      return minus ? form.Unary(FormOp::Negate, surd) : surd;
    return form.Binary(minus ? FormOp::Subtract : FormOp::Add, form.IntText(uText_), surd);
  }

  static std::string Text(const fmpz_t x, const ExactCancel* cancel) {
    return FormBuilder::IntegerText(x, cancel);
  }

  std::array<WholeRoot, 2> whole_;
  Integer k_;
  std::string uText_, vText_, nText_;
  bool uZero_ = false;
  bool vOne_ = false;
  bool half_ = false;
};

// a x^3 + b x^2 + c x + d, irreducible, a > 0, with d0 = b^2 - 3ac, d1 = 2b^3 - 9abc + 27a^2 d.
void CubicRoots(const fmpz_poly_t p, int factor, Roots& roots, const ExactCancel* cancel) {
  const fmpz* d = Coefficient(p, 0);
  const fmpz* c = Coefficient(p, 1);
  const fmpz* b = Coefficient(p, 2);
  const fmpz* a = Coefficient(p, 3);
  Integer d0, d1, t, e;
  CubicInvariants(a, b, c, d, d0.get(), d1.get(), cancel);
  if (Cancelled(cancel))
    return;
  fmpz_mul(e.get(), d1.get(), d1.get());
  if (Cancelled(cancel))
    return;
  fmpz_pow_ui(t.get(), d0.get(), 3);
  if (Cancelled(cancel))
    return;
  fmpz_submul_ui(e.get(), t.get(), 4);

  Integer minusB, threeA;
  fmpz_neg(minusB.get(), b);
  fmpz_mul_ui(threeA.get(), a, 3);

  if (e.Sign() < 0) {
    // Three real roots: (-b + 2 s sqrt(n) cos(acos(w)/3 - 2 pi k/3)) / (3a), d0 = s^2 n,
    // w = -d1 / (2 d0^(3/2)) = -d1 sqrt(n) / (2 d0 s n).
    Integer s, n, twoS;
    SplitSquare(d0.get(), s.get(), n.get(), cancel);
    if (Cancelled(cancel))
      return;
    fmpz_mul_ui(twoS.get(), s.get(), 2);
    Rational w;
    Integer wDen;
    fmpz_mul(wDen.get(), d0.get(), twoS.get());
    fmpz_mul(wDen.get(), wDen.get(), n.get());
    Integer minusD1;
    fmpz_neg(minusD1.get(), d1.get());
    fmpq_set_fmpz_frac(w.get(), minusD1.get(), wDen.get());
    for (int k = 0; k < 3; ++k) {
      if (Cancelled(cancel))
        return;
      FormBuilder form(cancel);
      const int cosine = form.RationalSurd(fmpq_numref(w.get()), fmpq_denref(w.get()), n.get());
      int angle = form.Binary(FormOp::Divide, form.Unary(FormOp::Acos, cosine), form.Int(3));
      if (k > 0) {
        const int turn = form.Binary(FormOp::Multiply, form.Int(2 * k), form.Pi());
        angle =
            form.Binary(FormOp::Subtract, angle, form.Binary(FormOp::Divide, turn, form.Int(3)));
      }
      int wave = form.Unary(FormOp::Cos, angle);
      if (!fmpz_is_one(n.get()))
        wave = form.Binary(FormOp::Multiply, form.Unary(FormOp::Sqrt, form.Int(n.get())), wave);
      form.Combination({Constant(minusB.get()), Times(twoS.get(), wave)}, threeA.get());
      AddIrrational(form, factor, roots);
    }
    return;
  }

  // One real root and a pair, by Cardano's formula with real cube roots.
  const OneRealCubic cubic(d1.get(), e.get(), cancel);
  if (Cancelled(cancel))
    return;
  const slong scale = cubic.Half() ? 2 : 1;
  Integer den, constant;
  {
    FormBuilder form(cancel);
    const CubeRootTerms t = cubic.Terms(form);
    fmpz_mul_si(den.get(), threeA.get(), scale);
    fmpz_mul_si(constant.get(), minusB.get(), scale);
    form.Combination({Constant(constant.get()), Times(t.kA.get(), t.fA), Times(t.kB.get(), t.fB)},
                     den.get());
    AddIrrational(form, factor, roots);
  }
  if (Cancelled(cancel))
    return;
  // The pair: (-b - (cbrt(A) + cbrt(B))/2) / (3a) +/- i sqrt(3) (cbrt(A) - cbrt(B)) / (6a).
  PairRoot pair;
  {
    FormBuilder form(cancel);
    const CubeRootTerms t = cubic.Terms(form);
    Integer kA, kB;
    fmpz_neg(kA.get(), t.kA.get());
    fmpz_neg(kB.get(), t.kB.get());
    fmpz_mul_si(den.get(), threeA.get(), 2 * scale);
    fmpz_mul_si(constant.get(), minusB.get(), 2 * scale);
    form.Combination({Constant(constant.get()), Times(kA.get(), t.fA), Times(kB.get(), t.fB)},
                     den.get());
    pair.re = form.Take();
  }
  if (Cancelled(cancel))
    return;
  {
    FormBuilder form(cancel);
    const CubeRootTerms t = cubic.Terms(form);
    Integer kB;
    fmpz_neg(kB.get(), t.kB.get());
    const int sqrt3 = form.Unary(FormOp::Sqrt, form.Int(3));
    form.Combination({Times(t.kA.get(), t.fA), Times(kB.get(), t.fB)}, den.get(), sqrt3);
    pair.im = form.Take();
  }
  roots.pair = std::move(pair);
}

// Real roots from largest to smallest. The roots of one factor come in that order already;
// across factors rationals compare exactly and the rest by enclosures, refined until they part
// (distinct irreducible factors share no root).
void SortReals(std::vector<RealRoot>& reals) {
  if (reals.size() < 2)
    return;
  const bool allRational = std::all_of(reals.begin(), reals.end(),
                                       [](const RealRoot& r) { return r.value.has_value(); });
  if (allRational) {
    std::sort(reals.begin(), reals.end(), [](const RealRoot& x, const RealRoot& y) {
      return fmpq_cmp(x.value->get(), y.value->get()) > 0;
    });
    return;
  }
  const bool oneFactor = std::all_of(reals.begin(), reals.end(), [&](const RealRoot& r) {
    return r.factor == reals.front().factor;
  });
  if (oneFactor)
    return;
  const std::size_t count = reals.size();
  std::vector<Ball> balls(count);
  for (slong bits = 64; bits <= (slong{1} << 24); bits *= 2) {
    for (std::size_t i = 0; i < count; ++i) EvaluateForm(reals[i].form, bits, balls[i].get());
    bool parted = true;
    for (std::size_t i = 0; i < count && parted; ++i) {
      parted = arb_is_finite(balls[i].get());
      for (std::size_t j = i + 1; j < count && parted; ++j)
        parted = !arb_overlaps(balls[i].get(), balls[j].get());
    }
    if (!parted)
      continue;
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t x, std::size_t y) { return arb_gt(balls[x].get(), balls[y].get()); });
    std::vector<RealRoot> sorted;
    sorted.reserve(count);
    for (std::size_t i : order) sorted.push_back(std::move(reals[i]));
    reals = std::move(sorted);
    return;
  }
}

// A cubic with no root modulo a prime that does not divide its leading coefficient has no
// rational root, so no factor over the rationals. Most cubics are told irreducible this way in
// a few dozen word operations, without factoring.
bool IrreducibleCubicBySmallPrimes(const fmpz_poly_t f) {
  for (const ulong p : {7UL, 11UL, 13UL, 17UL, 19UL, 23UL, 29UL, 31UL}) {
    ulong c[4];
    for (slong i = 0; i < 4; ++i) c[i] = fmpz_fdiv_ui(f->coeffs + i, p);
    if (c[3] == 0)
      continue;
    bool root = false;
    for (ulong x = 0; x < p && !root; ++x)
      root = ((c[3] * x + c[2]) * x + c[1]) * x % p == (p - c[0]) % p;
    if (!root)
      return true;
  }
  return false;
}

// The irreducible factors of f over the integers, each with a positive leading coefficient.
class PolynomialFactors {
 public:
  explicit PolynomialFactors(const IntegerPolynomial& f) : poly_(f) {
    if (f.degree == 3 && IrreducibleCubicBySmallPrimes(poly_.get())) {
      fmpz_poly_primitive_part(poly_.get(), poly_.get());
      fmpz_poly_factor_insert(factors_.get(), poly_.get(), 1);
      return;
    }
    fmpz_poly_factor(factors_.get(), poly_.get());
    for (slong i = 0; i < factors_.get()->num; ++i) {
      fmpz_poly_struct* p = factors_.get()->p + i;
      if (fmpz_sgn(fmpz_poly_lead(p)) < 0)
        fmpz_poly_neg(p, p);
    }
  }

  slong Count() const { return factors_.get()->num; }
  const fmpz_poly_struct* Factor(slong i) const { return factors_.get()->p + i; }
  int Multiplicity(slong i) const { return static_cast<int>(factors_.get()->exp[i]); }

 private:
  Polynomial poly_;
  Factorization factors_;
};

Roots FindRoots(const IntegerPolynomial& f, const ExactCancel* cancel) {
  Roots roots;
  roots.reals.reserve(3);
  if (f.degree == 2) {
    // A quadratic needs no factoring: its discriminant tells rational roots from a surd pair.
    Polynomial p(f);
    if (fmpz_sgn(fmpz_poly_lead(p.get())) < 0)
      fmpz_poly_neg(p.get(), p.get());
    QuadraticRoots(p.get(), 0, roots, cancel);
    return roots;
  }
  const PolynomialFactors factors(f);
  for (slong i = 0; i < factors.Count(); ++i) {
    if (Cancelled(cancel))
      return roots;
    const fmpz_poly_struct* p = factors.Factor(i);
    const int factor = static_cast<int>(i);
    switch (fmpz_poly_degree(p)) {
      case 1:
        LinearRoot(p, factors.Multiplicity(i), factor, roots, cancel);
        break;
      case 2:
        QuadraticRoots(p, factor, roots, cancel);
        break;
      case 3:
        CubicRoots(p, factor, roots, cancel);
        break;
      default:
        break;
    }
  }
  if (!Cancelled(cancel))
    SortReals(roots.reals);
  return roots;
}

RootForms RealForms(RealRoot& root, const RoundedDecimal& rounded) {
  RootForms forms;
  forms.numbersExact = root.value && IsExactly(rounded, root.value->get());
  forms.re = std::move(root.form);
  return forms;
}

}  // namespace

void AttachForms(const IntegerPolynomial& f, ExactSolution& solution, const ExactCancel* cancel) {
  Roots roots = FindRoots(f, cancel);
  if (Cancelled(cancel))
    return;
  // The forms' real roots are in descending order already; they take their lines by the
  // rule the rounded roots took theirs.
  const std::array<int, kMaxRootLines> order = PrintOrder(
      solution.kind, static_cast<int>(roots.reals.size()),
      [&](int j) { return roots.reals[static_cast<std::size_t>(j)].multiplicity; },
      [](int j, int k) { return j < k; });
  for (std::size_t i = 0; i < solution.roots.size(); ++i) {
    ExactRoot& line = solution.roots[i];
    if (line.IsPair()) {
      if (!roots.pair)
        return;
      line.forms.re = std::move(roots.pair->re);
      line.forms.im = std::move(roots.pair->im);
      line.forms.numbersExact = roots.pair->reValue && roots.pair->imValue &&
                                IsExactly(line.re, roots.pair->reValue->get()) &&
                                IsExactly(line.im, roots.pair->imValue->get());
      continue;
    }
    if (order[i] < 0)
      return;
    line.forms = RealForms(roots.reals[static_cast<std::size_t>(order[i])], line.re);
  }
}

}  // namespace zandrix::exact
