#include "ExactWorking.h"

#include <flint/fmpq.h>
#include <flint/fmpz_poly.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "DecimalRounding.h"
#include "EnclosedRoots.h"
#include "FilteredRoots.h"
#include "FlintPolynomial.h"
#include "FormBuilder.h"
#include "IntegerPolynomial.h"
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

// The equation's coefficients as exact rationals, index = power, and its integer form.
struct Equation {
  int degree = 0;
  std::array<Rational, 4> k;
  const IntegerPolynomial* integers = nullptr;

  const fmpq* a() const { return k[static_cast<std::size_t>(degree)].get(); }
  const fmpq* b() const { return k[static_cast<std::size_t>(degree - 1)].get(); }
  const fmpq* c() const { return k[static_cast<std::size_t>(degree - 2)].get(); }
  const fmpq* d() const { return k[static_cast<std::size_t>(degree - 3)].get(); }
};

void ExactValue(const ExactDecimal& value, const ExactDecimal& denominator, fmpq_t out) {
  if (value.IsZero()) {
    fmpq_zero(out);
    return;
  }
  static const ExactDecimal kOne{false, "1", 1};
  Integer num, den;
  QuotientOfDecimals(value, denominator.IsZero() ? kOne : denominator, num.get(), den.get());
  fmpq_set_fmpz_frac(out, num.get(), den.get());
}

void DivideBy(fmpq_t value, slong divisor) {
  const Integer whole(divisor);
  fmpq_div_fmpz(value, value, whole.get());
}

int AddRationalForm(FormBuilder& form, const fmpq_t value) {
  return form.Combination({FormBuilder::Term{fmpq_numref(value)}}, fmpq_denref(value));
}

ExactWorkedNumber FromRational(const fmpq_t value, const Context& context) {
  ExactWorkedNumber number;
  number.value = RoundQuotient(fmpq_numref(value), fmpq_denref(value), context.precision);
  number.exact = IsExactly(number.value, value);
  if (context.forms) {
    FormBuilder form(context.cancel);
    AddRationalForm(form, value);
    number.form = form.Take();
  }
  return number;
}

// p + q sqrt(c), p and q rational, c >= 0 an integer.
ExactWorkedNumber FromSurd(const fmpq_t p, const fmpq_t q, const fmpz_t c, const Context& context) {
  Integer a, b, d, t;
  fmpz_lcm(d.get(), fmpq_denref(p), fmpq_denref(q));
  fmpz_divexact(t.get(), d.get(), fmpq_denref(p));
  fmpz_mul(a.get(), fmpq_numref(p), t.get());
  fmpz_divexact(t.get(), d.get(), fmpq_denref(q));
  fmpz_mul(b.get(), fmpq_numref(q), t.get());
  ExactWorkedNumber number;
  number.value = RoundSurd(a.get(), b.get(), c, d.get(), context.precision);
  if (fmpz_is_zero(c) || fmpz_is_square(c)) {
    Rational value;
    fmpz_sqrt(t.get(), c);
    fmpz_mul(t.get(), t.get(), b.get());
    fmpz_add(t.get(), t.get(), a.get());
    fmpq_set_fmpz_frac(value.get(), t.get(), d.get());
    number.exact = IsExactly(number.value, value.get());
    if (context.forms) {
      FormBuilder form(context.cancel);
      AddRationalForm(form, value.get());
      number.form = form.Take();
    }
    return number;
  }
  if (context.forms) {
    Integer outer, inner;
    SplitSquare(c, outer.get(), inner.get(), context.cancel);
    if (Cancelled(context.cancel))
      return number;
    fmpz_mul(outer.get(), outer.get(), b.get());
    FormBuilder form(context.cancel);
    const int root = form.Unary(FormOp::Sqrt, form.Int(inner.get()));
    form.Combination({FormBuilder::Term{a.get()}, FormBuilder::Term{outer.get(), root}}, d.get());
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
  Rational d, t, x, y;
  fmpq_mul(d.get(), f.b(), f.b());
  fmpq_mul(t.get(), f.a(), f.c());
  fmpq_mul_si(t.get(), t.get(), 4);
  fmpq_sub(d.get(), d.get(), t.get());
  working.discriminant = FromRational(d.get(), context);
  fmpq_div(x.get(), f.b(), f.a());
  DivideBy(x.get(), -2);
  fmpq_div(y.get(), d.get(), f.a());
  DivideBy(y.get(), -4);
  SetPoint(working.turningPoints, FromRational(x.get(), context), FromRational(y.get(), context));
}

// 18abcd - 4b^3 d + b^2 c^2 - 4ac^3 - 27a^2 d^2. With e = b^2 - 3ac and q = 2b^3 - 9abc + 27a^2 d
// the derivative 3a x^2 + 2b x + c vanishes at x = (-b +/- sqrt(e)) / 3a, where the cubic, less
// the derivative times (x/3 + b/9a), is (q -/+ 2e sqrt(e)) / 27a^2; at the inflection point
// x = -b/3a it is q / 27a^2. The derivative changes sign only where e > 0.
void CubicWorking(const Equation& f, const Context& context, ExactWorking& working) {
  const fmpq *a = f.a(), *b = f.b(), *c = f.c(), *d = f.d();
  Rational D, t;
  fmpq_mul(t.get(), a, b);
  fmpq_mul(t.get(), t.get(), c);
  fmpq_mul(t.get(), t.get(), d);
  fmpq_mul_si(D.get(), t.get(), 18);
  fmpq_mul(t.get(), b, b);
  fmpq_mul(t.get(), t.get(), b);
  fmpq_mul(t.get(), t.get(), d);
  fmpq_mul_si(t.get(), t.get(), 4);
  fmpq_sub(D.get(), D.get(), t.get());
  fmpq_mul(t.get(), b, c);
  fmpq_mul(t.get(), t.get(), t.get());
  fmpq_add(D.get(), D.get(), t.get());
  fmpq_mul(t.get(), c, c);
  fmpq_mul(t.get(), t.get(), c);
  fmpq_mul(t.get(), t.get(), a);
  fmpq_mul_si(t.get(), t.get(), 4);
  fmpq_sub(D.get(), D.get(), t.get());
  fmpq_mul(t.get(), a, d);
  fmpq_mul(t.get(), t.get(), t.get());
  fmpq_mul_si(t.get(), t.get(), 27);
  fmpq_sub(D.get(), D.get(), t.get());
  working.discriminant = FromRational(D.get(), context);
  if (Cancelled(context.cancel))
    return;

  Rational e, q, centre, level, a27;
  fmpq_mul(e.get(), b, b);
  fmpq_mul(t.get(), a, c);
  fmpq_mul_si(t.get(), t.get(), 3);
  fmpq_sub(e.get(), e.get(), t.get());
  fmpq_mul(q.get(), b, b);
  fmpq_mul(q.get(), q.get(), b);
  fmpq_mul_si(q.get(), q.get(), 2);
  fmpq_mul(t.get(), a, b);
  fmpq_mul(t.get(), t.get(), c);
  fmpq_mul_si(t.get(), t.get(), 9);
  fmpq_sub(q.get(), q.get(), t.get());
  fmpq_mul(t.get(), a, a);
  fmpq_mul(t.get(), t.get(), d);
  fmpq_mul_si(t.get(), t.get(), 27);
  fmpq_add(q.get(), q.get(), t.get());
  fmpq_div(centre.get(), b, a);
  DivideBy(centre.get(), -3);
  fmpq_mul(a27.get(), a, a);
  fmpq_mul_si(a27.get(), a27.get(), 27);
  fmpq_div(level.get(), q.get(), a27.get());

  if (fmpq_sgn(e.get()) > 0) {
    // sqrt(e) = sqrt(num x den) / den.
    Integer radicand;
    fmpz_mul(radicand.get(), fmpq_numref(e.get()), fmpq_denref(e.get()));
    // Ascending x: the smaller root of the derivative first.
    const int first = fmpq_sgn(a) > 0 ? -1 : 1;
    for (const int sign : {first, -first}) {
      Rational xRoot, yRoot;
      fmpz_set_si(fmpq_numref(xRoot.get()), sign);
      fmpz_mul_ui(fmpq_denref(xRoot.get()), fmpq_denref(e.get()), 3);
      fmpq_canonicalise(xRoot.get());
      fmpq_div(xRoot.get(), xRoot.get(), a);
      fmpq_mul_si(yRoot.get(), e.get(), -2 * sign);
      fmpq_div_fmpz(yRoot.get(), yRoot.get(), fmpq_denref(e.get()));
      fmpq_div(yRoot.get(), yRoot.get(), a27.get());
      ExactWorkedNumber x = FromSurd(centre.get(), xRoot.get(), radicand.get(), context);
      ExactWorkedNumber y = FromSurd(level.get(), yRoot.get(), radicand.get(), context);
      SetPoint(working.turningPoints, std::move(x), std::move(y));
      if (Cancelled(context.cancel))
        return;
    }
  }
  SetPoint(working.inflectionPoints, FromRational(centre.get(), context),
           FromRational(level.get(), context));
}

// The real root of a cubic with one, rounded.
RoundedDecimal OnlyRealRoot(Polynomial& p, int precision, const ExactCancel* cancel) {
  IntegerPolynomial g;
  g.degree = static_cast<int>(fmpz_poly_degree(p.get()));
  for (int i = 0; i <= g.degree; ++i)
    fmpz_poly_get_coeff_fmpz(g.c[static_cast<std::size_t>(i)].get(), p.get(), i);
  std::optional<RootSet> roots = SolveFiltered(g, precision);
  if (!roots)
    roots = SolveByEnclosures(g, precision, cancel);
  if (!roots || roots->reals.empty())
    return {};
  return std::move(roots->reals.front().value);
}

// Whether a rounded number is a root of p: then it is the exact value of the root it rounds.
bool IsRootAt(const Polynomial& p, const RoundedDecimal& value) {
  Rational x, y;
  if (!value.IsZero()) {
    Integer digits, scale;
    fmpz_set_str(digits.get(), value.digits.c_str(), 10);
    if (value.negative)
      fmpz_neg(digits.get(), digits.get());
    const std::int64_t shift = value.exponent - static_cast<std::int64_t>(value.digits.size());
    SetPowerOfTen(scale.get(), static_cast<std::uint64_t>(shift < 0 ? -shift : shift));
    if (shift >= 0) {
      fmpz_mul(digits.get(), digits.get(), scale.get());
      fmpz_one(scale.get());
    }
    fmpq_set_fmpz_frac(x.get(), digits.get(), scale.get());
  }
  fmpz_poly_evaluate_fmpq(y.get(), p.get(), x.get());
  return fmpq_is_zero(y.get());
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

// The real quadratic x^2 + p x + q of the pair of a cubic whose real root r: with
// (x - r)(x^2 + p x + q) = x^3 + (b/a) x^2 + (c/a) x + d/a, p = b/a + r and q = -d/(a r). When r
// is irrational they are the real roots of polynomials of their own with integer coefficients
// (the same for any multiple of f's): a p, less b, is a root of x^3 + b x^2 + ac x + a^2 d, and
// q of a^2 x^3 - ac x^2 + bd x - d^2.
void CubicPairQuadratic(const Equation& f, const ExactRoot& real, const Context& context,
                        ExactWorkedFactor& factor) {
  std::optional<Rational> r;
  if (context.forms)
    r = RationalRoot(*f.integers);
  if (Cancelled(context.cancel))
    return;
  if (r) {
    Rational p, q;
    fmpq_div(p.get(), f.b(), f.a());
    fmpq_add(p.get(), p.get(), r->get());
    fmpq_div(q.get(), f.c(), f.a());
    fmpq_addmul(q.get(), p.get(), r->get());
    factor.p = FromRational(p.get(), context);
    factor.q = FromRational(q.get(), context);
    return;
  }
  const IntegerPolynomial& g = *f.integers;
  const fmpz *a = g.c[3].get(), *b = g.c[2].get(), *c = g.c[1].get(), *d = g.c[0].get();
  Polynomial shifted, linear, pOf;
  fmpz_poly_set_coeff_ui(shifted.get(), 3, 1);
  fmpz_poly_set_coeff_fmpz(shifted.get(), 2, b);
  Integer t;
  fmpz_mul(t.get(), a, c);
  fmpz_poly_set_coeff_fmpz(shifted.get(), 1, t.get());
  fmpz_mul(t.get(), a, a);
  fmpz_mul(t.get(), t.get(), d);
  fmpz_poly_set_coeff_fmpz(shifted.get(), 0, t.get());
  fmpz_neg(t.get(), b);
  fmpz_poly_set_coeff_fmpz(linear.get(), 0, t.get());
  fmpz_poly_set_coeff_fmpz(linear.get(), 1, a);
  fmpz_poly_compose(pOf.get(), shifted.get(), linear.get());
  factor.p.value = OnlyRealRoot(pOf, context.precision, context.cancel);
  if (Cancelled(context.cancel))
    return;
  factor.p.exact = IsRootAt(pOf, factor.p.value);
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
  factor.q.value = OnlyRealRoot(qOf, context.precision, context.cancel);
  if (Cancelled(context.cancel))
    return;
  factor.q.exact = IsRootAt(qOf, factor.q.value);
  if (!context.forms || Cancelled(context.cancel))
    return;
  Rational ratio;
  FormBuilder pForm(context.cancel);
  fmpq_div(ratio.get(), f.b(), f.a());
  if (fmpq_is_zero(ratio.get())) {
    pForm.Expression(real.forms.re);
  } else {
    const int left = AddRationalForm(pForm, ratio.get());
    pForm.Binary(FormOp::Add, left, pForm.Expression(real.forms.re));
  }
  factor.p.form = pForm.Take();
  FormBuilder qForm(context.cancel);
  fmpq_div(ratio.get(), f.d(), f.a());
  fmpq_neg(ratio.get(), ratio.get());
  const int left = AddRationalForm(qForm, ratio.get());
  qForm.Binary(FormOp::Divide, left, qForm.Expression(real.forms.re));
  factor.q.form = qForm.Take();
}

// a (x - r1)(x - r2)...: the roots as the solution has them, a pair as its real quadratic; a
// zero root first, as x is written before the other factors.
void Factored(const Equation& f, const ExactSolution& solution, const Context& context,
              ExactWorking& working) {
  working.leading = FromRational(f.a(), context);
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
      Rational ratio;
      fmpq_div(ratio.get(), f.b(), f.a());
      factor.p = FromRational(ratio.get(), context);
      fmpq_div(ratio.get(), f.c(), f.a());
      factor.q = FromRational(ratio.get(), context);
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
  for (int i = 0; i <= degree; ++i) {
    const auto at = static_cast<std::size_t>(i);
    ExactValue(decimals[at], denominators[at], f.k[at].get());
  }
  f.integers = &integers;
  ExactWorking& working = solution.working;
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
