#include "ExactWorking.h"

#include <flint/fmpq.h>
#include <flint/fmpz_poly.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "Approximation.h"
#include "DecimalRounding.h"
#include "EnclosedRoots.h"
#include "FilteredRoots.h"
#include "FlintPolynomial.h"
#include "FormBuilder.h"
#include "IntegerPolynomial.h"
#include "PolynomialSign.h"
#include "PowerParts.h"
#include "Rational.h"
#include "SurdRounding.h"

namespace zandrix::exact {
namespace {

struct Context {
  int precision = 4;
  bool forms = false;
  const ExactCancel* cancel = nullptr;
};

// The equation as integers c[0..degree] with the same roots, and the factor u = uNum / uDen
// (uDen > 0) that makes them the coefficients as typed: coefficient i = c[i] x u. Working in
// these integers keeps the everyday numbers within a word and clear of fractions' reductions.
struct Equation {
  int degree = 0;
  const IntegerPolynomial* integers = nullptr;
  Integer uNum;
  Integer uDen;

  const fmpz* c(int power) const { return integers->c[static_cast<std::size_t>(power)].get(); }
  const fmpz* a() const { return c(degree); }
  const fmpz* b() const { return c(degree - 1); }
};

int AddRationalForm(FormBuilder& form, const fmpz_t num, const fmpz_t den) {
  return form.Combination({FormBuilder::Term{num}}, den);
}

// num / den, den nonzero, as a worked number.
ExactWorkedNumber FromQuotient(const fmpz_t num, const fmpz_t den, const Context& context) {
  ExactWorkedNumber number;
  Integer n, d;
  fmpz_set(n.get(), num);
  fmpz_set(d.get(), den);
  if (fmpz_sgn(d.get()) < 0) {
    fmpz_neg(n.get(), n.get());
    fmpz_neg(d.get(), d.get());
  }
  number.value = RoundQuotient(n.get(), d.get(), context.precision, &number.exact);
  if (context.forms) {
    FormBuilder form(context.cancel);
    AddRationalForm(form, n.get(), d.get());
    number.form = form.Take();
  }
  return number;
}

ExactWorkedNumber FromRational(const fmpq_t value, const Context& context) {
  return FromQuotient(fmpq_numref(value), fmpq_denref(value), context);
}

// (a + b sqrt(c)) / d, c >= 0, d > 0.
ExactWorkedNumber FromSurd(const fmpz_t a, const fmpz_t b, const fmpz_t c, const fmpz_t d,
                           const Context& context) {
  if (fmpz_is_zero(b) || fmpz_is_zero(c) || fmpz_is_square(c)) {
    Integer num;
    fmpz_sqrt(num.get(), c);
    fmpz_mul(num.get(), num.get(), b);
    fmpz_add(num.get(), num.get(), a);
    return FromQuotient(num.get(), d, context);
  }
  ExactWorkedNumber number;
  number.value = RoundSurd(a, b, c, d, context.precision);
  if (context.forms) {
    Integer outer, inner;
    SplitSquare(c, outer.get(), inner.get(), context.cancel);
    if (Cancelled(context.cancel))
      return number;
    fmpz_mul(outer.get(), outer.get(), b);
    FormBuilder form(context.cancel);
    const int root = form.Unary(FormOp::Sqrt, form.Int(inner.get()));
    form.Combination({FormBuilder::Term{a}, FormBuilder::Term{outer.get(), root}}, d);
    number.form = form.Take();
  }
  return number;
}

void SetPoint(ExactWorking::PointList& points, ExactWorkedNumber x, ExactWorkedNumber y) {
  auto& point = points.Add();
  point.x = std::move(x);
  point.y = std::move(y);
}

// b^2 - 4ac; the vertex (-b/2a, -D/4a).
void QuadraticWorking(const Equation& f, const Context& context, ExactWorking& working) {
  Integer d, num, den;
  QuadraticDiscriminant(f.a(), f.b(), f.c(0), d.get());
  fmpz_mul(num.get(), d.get(), f.uNum.get());
  fmpz_mul(num.get(), num.get(), f.uNum.get());
  fmpz_mul(den.get(), f.uDen.get(), f.uDen.get());
  working.discriminant = FromQuotient(num.get(), den.get(), context);
  fmpz_neg(num.get(), f.b());
  fmpz_mul_ui(den.get(), f.a(), 2);
  ExactWorkedNumber x = FromQuotient(num.get(), den.get(), context);
  fmpz_mul(num.get(), d.get(), f.uNum.get());
  fmpz_neg(num.get(), num.get());
  fmpz_mul(den.get(), f.a(), f.uDen.get());
  fmpz_mul_ui(den.get(), den.get(), 4);
  SetPoint(working.turningPoints, std::move(x), FromQuotient(num.get(), den.get(), context));
}

// 18abcd - 4b^3 d + b^2 c^2 - 4ac^3 - 27a^2 d^2 = (4e^3 - q^2) / 27a^2 with e = b^2 - 3ac and
// q = 2b^3 - 9abc + 27a^2 d (CubicInvariants). The derivative 3a x^2 + 2b x + c vanishes at
// x = (-b +/- sqrt(e)) / 3a, where the cubic, less the derivative times (x/3 + b/9a), is
// (q -/+ 2e sqrt(e)) / 27a^2; at the inflection point x = -b/3a it is q / 27a^2. The derivative
// changes sign only where e > 0.
void CubicWorking(const Equation& f, const Context& context, ExactWorking& working) {
  const fmpz* a = f.a();
  Integer e, q, t, num, den, a27;
  CubicInvariants(a, f.c(2), f.c(1), f.c(0), e.get(), q.get(), context.cancel);
  if (Cancelled(context.cancel))
    return;
  fmpz_mul(a27.get(), a, a);
  fmpz_mul_ui(a27.get(), a27.get(), 27);
  // D x u^4.
  fmpz_pow_ui(num.get(), e.get(), 3);
  fmpz_mul_2exp(num.get(), num.get(), 2);
  fmpz_submul(num.get(), q.get(), q.get());
  fmpz_pow_ui(t.get(), f.uNum.get(), 4);
  fmpz_mul(num.get(), num.get(), t.get());
  fmpz_pow_ui(den.get(), f.uDen.get(), 4);
  fmpz_mul(den.get(), den.get(), a27.get());
  working.discriminant = FromQuotient(num.get(), den.get(), context);
  if (Cancelled(context.cancel))
    return;

  Integer minusB, threeA, level, levelDen;
  fmpz_neg(minusB.get(), f.b());
  fmpz_mul_ui(threeA.get(), a, 3);
  // The level q u / 27a^2 over a positive denominator.
  fmpz_mul(level.get(), q.get(), f.uNum.get());
  fmpz_mul(levelDen.get(), a27.get(), f.uDen.get());
  if (e.Sign() > 0) {
    Integer xA, xB, xD, yB;
    fmpz_set(xA.get(), minusB.get());
    fmpz_set(xD.get(), threeA.get());
    int toPositive = 1;
    if (fmpz_sgn(a) < 0) {
      fmpz_neg(xA.get(), xA.get());
      fmpz_neg(xD.get(), xD.get());
      toPositive = -1;
    }
    // Ascending x: the smaller root of the derivative first.
    for (const int sign : {-1, 1}) {
      // x = (-b + s sqrt(e)) / 3a with s = sign x the sign of a.
      const int s = sign * toPositive;
      fmpz_set_si(xB.get(), sign);
      ExactWorkedNumber x = FromSurd(xA.get(), xB.get(), e.get(), xD.get(), context);
      fmpz_mul_si(yB.get(), e.get(), -2 * s);
      fmpz_mul(yB.get(), yB.get(), f.uNum.get());
      ExactWorkedNumber y = FromSurd(level.get(), yB.get(), e.get(), levelDen.get(), context);
      SetPoint(working.turningPoints, std::move(x), std::move(y));
      if (Cancelled(context.cancel))
        return;
    }
  }
  SetPoint(working.inflectionPoints, FromQuotient(minusB.get(), threeA.get(), context),
           FromQuotient(level.get(), levelDen.get(), context));
}

// Whether a rounded number is a root of h: then it is the exact value of the root it rounds.
bool IsRootAt(const IntegerPolynomial& h, const RoundedDecimal& value) {
  if (value.IsZero())
    return h.c[0].IsZero();
  Point x;
  fmpz_set_str(x.numerator.get(), value.digits.c_str(), 10);
  if (value.negative)
    fmpz_neg(x.numerator.get(), x.numerator.get());
  const std::int64_t shift = value.exponent - static_cast<std::int64_t>(value.digits.size());
  SetPowerOfTen(x.denominator.get(), static_cast<std::uint64_t>(shift < 0 ? -shift : shift));
  if (shift >= 0) {
    fmpz_mul(x.numerator.get(), x.numerator.get(), x.denominator.get());
    fmpz_one(x.denominator.get());
  }
  return PolynomialSign(h.degree, h.c.data()).SignAt(x) == 0;
}

// The rational root of f when it has one (f of degree 3 with one real root).
std::optional<Rational> RationalRoot(const IntegerPolynomial& f) {
  Polynomial p(f);
  Factorization factors;
  fmpz_poly_factor(factors.get(), p.get());
  for (slong i = 0; i < factors.get()->num; ++i) {
    const fmpz_poly_struct* factor = factors.get()->p + i;
    if (fmpz_poly_degree(factor) != 1)
      continue;
    Rational root;
    Integer minus;
    fmpz_neg(minus.get(), factor->coeffs + 0);
    fmpq_set_fmpz_frac(root.get(), minus.get(), factor->coeffs + 1);
    return root;
  }
  return std::nullopt;
}

// The real root of g, a cubic with one, from its approximation, or solved in full where that
// gives no proof; and whether the rounded number is that root itself.
ExactWorkedNumber OnlyRealRoot(const Polynomial& g, long double approx, const Context& context) {
  IntegerPolynomial h;
  h.degree = static_cast<int>(fmpz_poly_degree(g.get()));
  for (int i = 0; i <= h.degree; ++i)
    fmpz_poly_get_coeff_fmpz(h.c[static_cast<std::size_t>(i)].get(), g.get(), i);
  ExactWorkedNumber number;
  if (std::optional<RoundedDecimal> rounded = RoundOnlyRealRoot(h, approx, context.precision)) {
    number.value = std::move(*rounded);
  } else {
    std::optional<RootSet> roots = SolveFiltered(h, context.precision);
    if (!roots)
      roots = SolveByEnclosures(h, context.precision, context.cancel);
    if (!roots || roots->reals.empty())
      return number;
    number.value = std::move(roots->reals.front().value);
  }
  number.exact = IsRootAt(h, number.value);
  return number;
}

// The real quadratic x^2 + p x + q of the pair of a cubic a x^3 + b x^2 + c x + d with the real
// root r: (x - r)(x^2 + p x + q) times a is the cubic, so p = b/a + r and q = c/a + r p (= -d/ar).
// When r is irrational they are the real roots of cubics of their own with integer coefficients
// (the same for any multiple of f's): p of (a x - b)^3 + b (a x - b)^2 + ac (a x - b) + a^2 d,
// and q of a^2 x^3 - ac x^2 + bd x - d^2; the pair re +/- i im gives them approximately as
// -2 re and re^2 + im^2.
void CubicPairQuadratic(const Equation& f, const ExactRoot& real, const Context& context,
                        ExactWorkedFactor& factor) {
  const fmpz *a = f.c(3), *b = f.c(2), *c = f.c(1), *d = f.c(0);
  std::optional<Rational> r;
  if (fmpz_is_zero(d))
    r.emplace();  // the real root is 0
  else if (context.forms)
    r = RationalRoot(*f.integers);
  if (Cancelled(context.cancel))
    return;
  if (r) {
    Rational p, q, ratio;
    fmpq_set_fmpz_frac(p.get(), b, a);
    fmpq_add(p.get(), p.get(), r->get());
    fmpq_set_fmpz_frac(q.get(), c, a);
    fmpq_addmul(q.get(), p.get(), r->get());
    factor.p = FromRational(p.get(), context);
    factor.q = FromRational(q.get(), context);
    return;
  }
  long double pApprox = 0, qApprox = 0;
  ScaledPolynomial scaled;
  RealAndPair approx;
  if (ScaleCoefficients(3, f.integers->c.data(), scaled) && RealRootAndPair(scaled, approx)) {
    pApprox = -2 * approx.re;
    qApprox = approx.re * approx.re + approx.im * approx.im;
  }
  Polynomial cubic, linear, pOf;
  Integer t;
  fmpz_poly_set_coeff_ui(cubic.get(), 3, 1);
  fmpz_poly_set_coeff_fmpz(cubic.get(), 2, b);
  fmpz_mul(t.get(), a, c);
  fmpz_poly_set_coeff_fmpz(cubic.get(), 1, t.get());
  fmpz_mul(t.get(), a, a);
  fmpz_mul(t.get(), t.get(), d);
  fmpz_poly_set_coeff_fmpz(cubic.get(), 0, t.get());
  fmpz_neg(t.get(), b);
  fmpz_poly_set_coeff_fmpz(linear.get(), 0, t.get());
  fmpz_poly_set_coeff_fmpz(linear.get(), 1, a);
  fmpz_poly_compose(pOf.get(), cubic.get(), linear.get());
  factor.p = OnlyRealRoot(pOf, pApprox, context);
  if (Cancelled(context.cancel))
    return;
  Polynomial qOf;
  fmpz_mul(t.get(), a, a);
  fmpz_poly_set_coeff_fmpz(qOf.get(), 3, t.get());
  fmpz_mul(t.get(), a, c);
  fmpz_neg(t.get(), t.get());
  fmpz_poly_set_coeff_fmpz(qOf.get(), 2, t.get());
  fmpz_mul(t.get(), b, d);
  fmpz_poly_set_coeff_fmpz(qOf.get(), 1, t.get());
  fmpz_mul(t.get(), d, d);
  fmpz_neg(t.get(), t.get());
  fmpz_poly_set_coeff_fmpz(qOf.get(), 0, t.get());
  factor.q = OnlyRealRoot(qOf, qApprox, context);
  if (!context.forms || Cancelled(context.cancel))
    return;
  FormBuilder pForm(context.cancel);
  if (fmpz_is_zero(b)) {
    pForm.Expression(real.forms.re);
  } else {
    const int left = AddRationalForm(pForm, b, a);
    pForm.Binary(FormOp::Add, left, pForm.Expression(real.forms.re));
  }
  factor.p.form = pForm.Take();
  FormBuilder qForm(context.cancel);
  fmpz_neg(t.get(), d);
  const int left = AddRationalForm(qForm, t.get(), a);
  qForm.Binary(FormOp::Divide, left, qForm.Expression(real.forms.re));
  factor.q.form = qForm.Take();
}

// a (x - r1)(x - r2)...: the roots as the solution has them, a pair as its real quadratic; a
// zero root first, as x is written before the other factors.
void Factored(const Equation& f, const ExactSolution& solution, const Context& context,
              ExactWorking& working) {
  Integer num;
  fmpz_mul(num.get(), f.a(), f.uNum.get());
  working.leading = FromQuotient(num.get(), f.uDen.get(), context);
  std::array<const ExactRoot*, kMaxRootLines> lines{};
  std::size_t count = 0;
  for (const ExactRoot& line : solution.roots)
    if (!line.IsPair() && line.re.IsZero())
      lines[count++] = &line;
  for (const ExactRoot& line : solution.roots)
    if (line.IsPair() || !line.re.IsZero())
      lines[count++] = &line;
  for (std::size_t i = 0; i < count; ++i) {
    const ExactRoot& line = *lines[i];
    ExactWorkedFactor& factor = working.factors.Add();
    factor.multiplicity = line.multiplicity;
    if (!line.IsPair()) {
      factor.root.value = line.re;
      factor.root.form = line.forms.re;
      factor.root.exact = line.forms.numbersExact;
      continue;
    }
    factor.quadratic = true;
    if (f.degree == 2) {
      factor.p = FromQuotient(f.b(), f.a(), context);
      factor.q = FromQuotient(f.c(0), f.a(), context);
      continue;
    }
    CubicPairQuadratic(f, solution.roots[0], context, factor);
  }
}

// The function that fills each degree's values, beside its shape (Working.h).
struct DegreeWorking {
  int degree;
  void (*fill)(const Equation&, const Context&, ExactWorking&);
};
constexpr DegreeWorking kDegreeWorkings[] = {
    {2, &QuadraticWorking},
    {3, &CubicWorking},
};

}  // namespace

void AttachWorking(const IntegerPolynomial& integers, const std::array<ExactDecimal, 4>& decimals,
                   const ExactDenominators& denominators, int precision, WithForms forms,
                   ExactSolution& solution, const ExactCancel* cancel) {
  const int degree = integers.degree;
  const WorkingShape* shape = WorkingShapeOf(degree);
  if (shape == nullptr)
    return;
  const Context context{precision, forms == WithForms::Yes, cancel};
  Equation f;
  f.degree = degree;
  f.integers = &integers;
  // u = (the leading coefficient as typed) / (its integer).
  {
    static const ExactDecimal kOne{false, "1", 1};
    const auto at = static_cast<std::size_t>(degree);
    const ExactDecimal& denominator = denominators[at];
    QuotientOfDecimals(decimals[at], denominator.IsZero() ? kOne : denominator, f.uNum.get(),
                       f.uDen.get());
    fmpz_mul(f.uDen.get(), f.uDen.get(), f.a());
    if (fmpz_sgn(f.uDen.get()) < 0) {
      fmpz_neg(f.uNum.get(), f.uNum.get());
      fmpz_neg(f.uDen.get(), f.uDen.get());
    }
  }
  ExactWorking& working = solution.working.emplace();
  working.shape = shape;
  for (const DegreeWorking& row : kDegreeWorkings) {
    if (row.degree == degree)
      row.fill(f, context, working);
  }
  if (Cancelled(cancel))
    return;
  Factored(f, solution, context, working);
}

}  // namespace zandrix::exact
