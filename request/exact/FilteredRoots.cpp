#include "FilteredRoots.h"

#include <array>
#include <cmath>

#include "Approximation.h"
#include "DecimalRounding.h"
#include "PolynomialSign.h"
#include "RepeatedRoots.h"
#include "Side.h"

namespace zandrix::exact {
namespace {

// The cell of a number that `side` places against the cell ends. A number on an end is left
// to the exact path, which rounds ties.
template <typename Test>
std::optional<Cell> LocateMonotone(Cell cell, int precision, const Test& side) {
  Point point;
  CellEnd(cell, precision, false, point);
  Side low = side(point);
  CellEnd(cell, precision, true, point);
  Side high = side(point);
  // Up to two steps to a neighbouring cell mend an approximation that missed by a hair.
  for (int move = 0;; ++move) {
    const bool decided =
        (low == Side::Above || low == Side::Below) && (high == Side::Above || high == Side::Below);
    if (!decided)
      return std::nullopt;
    if (low == Side::Above && high == Side::Below)
      return cell;
    if ((low == Side::Below && high == Side::Above) || move == 2)
      return std::nullopt;  // the former contradicts monotonicity: never guess
    if (low == Side::Above) {
      // Above the upper end, which is the next cell's lower end.
      cell = NeighbourCell(cell, 1, precision);
      low = Side::Above;
      CellEnd(cell, precision, true, point);
      high = side(point);
    } else {
      cell = NeighbourCell(cell, -1, precision);
      high = Side::Below;
      CellEnd(cell, precision, false, point);
      low = side(point);
    }
  }
}

// A cell whose ends the polynomial takes with opposite, nonzero signs holds an odd number of
// roots. Tries the approximation's cell and then the neighbour on the side it leans to.
std::optional<Cell> LocateSignChange(const Placement& placed, int precision,
                                     const PolynomialSign& f) {
  Point point;
  Cell cell = placed.cell;
  CellEnd(cell, precision, false, point);
  int low = f.SignAt(point);
  CellEnd(cell, precision, true, point);
  int high = f.SignAt(point);
  if (low != 0 && high != 0 && low != high)
    return cell;
  if (low == 0 || high == 0)
    return std::nullopt;
  const int magnitudeDirection = placed.offset < 0 ? -1 : 1;
  const int direction = cell.negative ? -magnitudeDirection : magnitudeDirection;
  cell = NeighbourCell(cell, direction, precision);
  if (direction > 0) {
    low = high;
    CellEnd(cell, precision, true, point);
    high = f.SignAt(point);
  } else {
    high = low;
    CellEnd(cell, precision, false, point);
    low = f.SignAt(point);
  }
  if (low != 0 && high != 0 && low != high)
    return cell;
  return std::nullopt;
}

// Real roots from approximations: proven when every cell changes sign and the cells are
// distinct, for then each of the `count` roots has a cell of its own.
template <std::size_t Count>
bool ProveRealRoots(const std::array<long double, Count>& approximations, int precision,
                    const PolynomialSign& f, RootSet& out) {
  std::array<Cell, Count> cells;
  for (std::size_t i = 0; i < Count; ++i) {
    if (approximations[i] == 0)
      return false;
    const std::optional<Cell> cell =
        LocateSignChange(PlaceApproximation(approximations[i], precision), precision, f);
    if (!cell)
      return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (cells[j] == *cell)
        return false;
    }
    cells[i] = *cell;
  }
  for (const Cell& cell : cells) out.reals.push_back({CellValue(cell, precision), 1});
  return true;
}

void AddRational(const fmpz_t num, const fmpz_t den, int multiplicity, int precision,
                 RootSet& out) {
  out.reals.push_back({RoundQuotient(num, den, precision), multiplicity});
}

bool SolveQuadratic(const Integer* c, int precision, RootSet& out) {
  const fmpz* a = c[2].get();
  const fmpz* b = c[1].get();
  ScaledPolynomial scaled;
  if (!ScaleCoefficients(2, c, scaled))
    return false;
  Integer discriminant, t, u;
  QuadraticDiscriminant(a, b, c[0].get(), discriminant.get());
  const int sign = discriminant.Sign();

  // -b / 2a: the double root, or the real part of the pair.
  fmpz_neg(t.get(), b);
  fmpz_mul_2exp(u.get(), a, 1);
  if (sign == 0) {
    AddRational(t.get(), u.get(), 2, precision, out);
    return true;
  }

  const ScaledInteger d = Scale(discriminant.get());
  const long double dScaled =
      ExactLongDouble(false, d.significand, d.exponent + 2 * BinaryExponent(scaled.scale));

  if (sign < 0) {
    out.hasPair = true;
    out.re = RoundQuotient(t.get(), u.get(), precision);
    // im = sqrt(-D) / 2|a|; im lies above b exactly when 4 a^2 b^2 + D < 0.
    const long double im = std::sqrt(dScaled) / (2 * std::fabs(scaled.c[2]));
    if (!(im > 0) || !std::isfinite(im))
      return false;
    // With b = n / m, m > 0: the sign of 4 a^2 n^2 + D m^2, a quadratic form in the cell
    // end's own integers, which the sign test takes as they are.
    Integer form[3] = {discriminant, Integer(0), Integer()};
    fmpz_mul(form[2].get(), a, a);
    fmpz_mul_2exp(form[2].get(), form[2].get(), 2);
    const PolynomialSign imTest(2, form);
    const auto above = [&](const Point& bound) { return SideOfSign(-imTest.SignAt(bound)); };
    const std::optional<Cell> cell =
        LocateMonotone(PlaceApproximation(im, precision).cell, precision, above);
    if (!cell)
      return false;
    out.im = CellValue(*cell, precision);
    return true;
  }

  std::array<long double, 2> roots{};
  if (!QuadraticRoots(scaled, dScaled, roots))
    return false;
  const PolynomialSign f(2, c);
  return ProveRealRoots(roots, precision, f, out);
}

// The cubic's discriminant 18abcd - 4b^3 d + b^2 c^2 - 4ac^3 - 27a^2 d^2.
void CubicDiscriminant(const Integer* k, Integer& out) {
  const fmpz* a = k[3].get();
  const fmpz* b = k[2].get();
  const fmpz* c = k[1].get();
  const fmpz* d = k[0].get();
  Integer t, u;
  fmpz_mul(t.get(), a, d);
  fmpz_mul(u.get(), b, c);
  fmpz_mul(out.get(), t.get(), u.get());
  fmpz_mul_ui(out.get(), out.get(), 18);  // 18 abcd
  fmpz_mul(t.get(), t.get(), t.get());
  fmpz_submul_ui(out.get(), t.get(), 27);  // - 27 a^2 d^2
  fmpz_mul(t.get(), u.get(), u.get());
  fmpz_add(out.get(), out.get(), t.get());  // + b^2 c^2
  fmpz_mul(t.get(), b, b);
  fmpz_mul(t.get(), t.get(), b);
  fmpz_mul(t.get(), t.get(), d);
  fmpz_submul_ui(out.get(), t.get(), 4);  // - 4 b^3 d
  fmpz_mul(t.get(), c, c);
  fmpz_mul(t.get(), t.get(), c);
  fmpz_mul(t.get(), t.get(), a);
  fmpz_submul_ui(out.get(), t.get(), 4);  // - 4 a c^3
}

// The discriminant's sign from long doubles when their proven error bound allows: each of the
// five terms is a product of four coefficients (inputs exact below 2^62, else within 2^-63),
// formed with at most four roundings, and the sum adds four more.
int FilteredDiscriminantSign(const Integer* k) {
  std::array<long double, 4> x{};
  bool exact = true;
  for (int i = 0; i < 4; ++i) {
    const IntegerApproximation a = Approximate(k[i].get());
    if (!a.finite)
      return 0;
    exact = exact && a.exact;
    x[static_cast<std::size_t>(i)] = a.value;
  }
  const long double a = x[3], b = x[2], c = x[1], d = x[0];
  const long double terms[] = {18 * a * b * c * d, -4 * b * b * b * d, b * b * c * c,
                               -4 * a * c * c * c, -27 * a * a * d * d};
  long double value = 0;
  long double size = 0;
  for (const long double term : terms) {
    value += term;
    size += std::fabs(term);
  }
  if (!std::isfinite(value) || !std::isfinite(size))
    return 0;
  const long double eps = (exact ? 0 : 4 * 0x1p-63L) + 10 * 0x1p-64L;
  const long double bound = 2 * size * eps;
  return value > bound ? 1 : (value < -bound ? -1 : 0);
}

bool SolveCubic(const Integer* k, int precision, RootSet& out) {
  const fmpz* a = k[3].get();
  const fmpz* b = k[2].get();
  const fmpz* c = k[1].get();
  // Coefficients beyond the approximations' range go to the exact path at once, before any
  // of their long products is formed.
  ScaledPolynomial scaled;
  if (!ScaleCoefficients(3, k, scaled))
    return false;
  Integer discriminant;
  bool discriminantKnown = false;
  int sign = FilteredDiscriminantSign(k);
  if (sign == 0) {
    CubicDiscriminant(k, discriminant);
    discriminantKnown = true;
    sign = discriminant.Sign();
  }

  if (sign == 0) {
    AddRepeatedCubicRoots(k, precision, out);
    return true;
  }

  const PolynomialSign f(3, k);

  if (sign > 0) {
    std::array<long double, 3> roots{};
    return ThreeRealRoots(scaled, roots) && ProveRealRoots(roots, precision, f, out);
  }

  RealAndPair approx;
  if (!RealRootAndPair(scaled, approx) || approx.re == 0)
    return false;
  const int leading = fmpz_sgn(a);
  // With one real root r, a f(x) < 0 exactly when x < r.
  const auto realAbove = [&](const Point& x) { return SideOfSign(-leading * f.SignAt(x)); };
  const std::optional<Cell> real =
      LocateMonotone(PlaceApproximation(approx.real, precision).cell, precision, realAbove);
  if (!real)
    return false;

  // re = (s - r)/2 with s = -b/a, so re lies above a bound v exactly when r < s - 2v.
  Point x;  // scratch kept across calls, so that its big integers keep their storage
  Integer t;
  const auto reAbove = [&](const Point& v) {
    fmpz_mul(x.numerator.get(), b, v.denominator.get());
    fmpz_neg(x.numerator.get(), x.numerator.get());
    fmpz_mul(t.get(), a, v.numerator.get());
    fmpz_submul_ui(x.numerator.get(), t.get(), 2);
    fmpz_mul(x.denominator.get(), a, v.denominator.get());
    if (leading < 0) {
      fmpz_neg(x.numerator.get(), x.numerator.get());
      fmpz_neg(x.denominator.get(), x.denominator.get());
    }
    return SideOfSign(leading * f.SignAt(x));
  };
  const std::optional<Cell> re =
      LocateMonotone(PlaceApproximation(approx.re, precision).cell, precision, reAbove);
  if (!re)
    return false;

  // The squared differences of the roots solve Z^3 + 6P Z^2 + 9P^2 Z - 27 a^2 D = 0 in
  // Z = 3a^2 (xi - xj)^2, P = 3ac - b^2, D the discriminant. The pair's difference gives the
  // one real solution -12 a^2 im^2, the others being complex (or both larger), so this
  // polynomial's sign at Z = -12 a^2 v^2 is positive exactly when im lies above v.
  if (!discriminantKnown)
    CubicDiscriminant(k, discriminant);
  Integer resolvent[4];
  Integer pp, aSquared;
  fmpz_mul(aSquared.get(), a, a);
  fmpz_mul(pp.get(), a, c);
  fmpz_mul_ui(pp.get(), pp.get(), 3);
  fmpz_submul(pp.get(), b, b);
  fmpz_mul(resolvent[0].get(), aSquared.get(), discriminant.get());
  fmpz_mul_si(resolvent[0].get(), resolvent[0].get(), -27);
  fmpz_mul(resolvent[1].get(), pp.get(), pp.get());
  fmpz_mul_ui(resolvent[1].get(), resolvent[1].get(), 9);
  fmpz_mul_ui(resolvent[2].get(), pp.get(), 6);
  fmpz_set_ui(resolvent[3].get(), 1);
  const PolynomialSign squaredDifferences(3, resolvent);
  Point z;
  const auto imAbove = [&](const Point& v) {
    fmpz_mul(z.numerator.get(), v.numerator.get(), v.numerator.get());
    fmpz_mul(z.numerator.get(), z.numerator.get(), aSquared.get());
    fmpz_mul_si(z.numerator.get(), z.numerator.get(), -12);
    fmpz_mul(z.denominator.get(), v.denominator.get(), v.denominator.get());
    return SideOfSign(squaredDifferences.SignAt(z));
  };
  const std::optional<Cell> im =
      LocateMonotone(PlaceApproximation(approx.im, precision).cell, precision, imAbove);
  if (!im)
    return false;

  out.reals.push_back({CellValue(*real, precision), 1});
  out.hasPair = true;
  out.re = CellValue(*re, precision);
  out.im = CellValue(*im, precision);
  return true;
}

}  // namespace

std::optional<RoundedDecimal> RoundOnlyRealRoot(const IntegerPolynomial& f, long double approx,
                                                int precision) {
  if (approx == 0 || !std::isfinite(approx))
    return std::nullopt;
  const PolynomialSign sign(f.degree, f.c.data());
  const std::optional<Cell> cell =
      LocateSignChange(PlaceApproximation(approx, precision), precision, sign);
  if (!cell)
    return std::nullopt;
  return CellValue(*cell, precision);
}

std::optional<RootSet> SolveFiltered(const IntegerPolynomial& f, int precision) {
  RootSet roots;
  // Zero roots come off exactly; what remains has a nonzero constant term.
  int zeros = 0;
  while (zeros < f.degree && f.c[static_cast<std::size_t>(zeros)].IsZero()) ++zeros;
  if (zeros > 0)
    roots.reals.push_back({RoundedDecimal{}, zeros});
  const Integer* rest = f.c.data() + zeros;
  bool solved = true;
  switch (f.degree - zeros) {
    case 0:
      break;
    case 1: {
      Integer num;
      fmpz_neg(num.get(), rest[0].get());
      AddRational(num.get(), rest[1].get(), 1, precision, roots);
      break;
    }
    case 2:
      solved = SolveQuadratic(rest, precision, roots);
      break;
    default:
      solved = SolveCubic(rest, precision, roots);
      break;
  }
  if (!solved)
    return std::nullopt;
  return roots;
}

}  // namespace zandrix::exact
