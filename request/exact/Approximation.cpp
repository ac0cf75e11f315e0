#include "Approximation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zandrix::exact {
namespace {

// Coefficients may span this many binary orders: roots, their powers and the depressed
// cubic's terms then stay well inside the extended range.
constexpr std::int64_t kLargestSpread = 3000;
// Integers of up to this many bits keep their squares' scaled values (a discriminant) normal.
constexpr std::int64_t kLargestInteger = 4000;

struct Sum {
  long double hi;
  long double lo;
};

Sum TwoSum(long double a, long double b) {
  const long double s = a + b;
  const long double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// Dekker's product: a 64-bit significand splits into two 32-bit halves.
Sum TwoProduct(long double a, long double b) {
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

// Horner's scheme with every rounding error carried along (compensated Horner): as accurate
// as evaluating in twice the precision.
long double CompensatedValue(const ScaledPolynomial& f, long double x) {
  long double s = f.c[static_cast<std::size_t>(f.degree)];
  long double carried = 0;
  for (int i = f.degree - 1; i >= 0; --i) {
    const Sum product = TwoProduct(s, x);
    const Sum sum = TwoSum(product.hi, f.c[static_cast<std::size_t>(i)]);
    s = sum.hi;
    carried = carried * x + (product.lo + sum.lo);
  }
  return s + carried;
}

long double DerivativeValue(const ScaledPolynomial& f, long double x) {
  long double s = f.degree * f.c[static_cast<std::size_t>(f.degree)];
  for (int i = f.degree - 1; i >= 1; --i) s = s * x + i * f.c[static_cast<std::size_t>(i)];
  return s;
}

}  // namespace

bool ScaleCoefficients(int degree, const Integer* c, ScaledPolynomial& out) {
  out.degree = degree;
  std::array<ScaledInteger, 4> scaled{};
  std::int64_t top = 0;
  std::int64_t bottom = 0;
  bool first = true;
  for (int i = 0; i <= degree; ++i) {
    scaled[static_cast<std::size_t>(i)] = Scale(c[i].get());
    if (c[i].IsZero())
      continue;
    const std::int64_t e = scaled[static_cast<std::size_t>(i)].exponent;
    top = first ? e : std::max(top, e);
    bottom = first ? e : std::min(bottom, e);
    first = false;
  }
  if (first || top - bottom > kLargestSpread || top > kLargestInteger)
    return false;
  // The largest coefficient becomes significand x 2^-63, in [1, 2).
  for (int i = 0; i <= degree; ++i) {
    const ScaledInteger& s = scaled[static_cast<std::size_t>(i)];
    out.c[static_cast<std::size_t>(i)] =
        ExactLongDouble(s.negative, s.significand, s.exponent - top - 63);
  }
  out.scale = ExactLongDouble(false, 1, -(top + 63));
  return true;
}

Refined Polish(const ScaledPolynomial& f, long double x) {
  Refined r{x, 0};
  for (int iteration = 0; iteration < 8; ++iteration) {
    const long double derivative = DerivativeValue(f, r.value);
    if (derivative == 0 || !std::isfinite(derivative))
      break;
    const long double step = CompensatedValue(f, r.value) / derivative;
    if (!std::isfinite(step))
      break;
    const long double next = r.value - step;
    r.correction = -step;
    // Once the step no longer moves the value it is the value's missing part.
    if (next == r.value || std::fabs(step) <= std::fabs(r.value) * 0x1p-66L)
      break;
    r.value = next;
    r.correction = 0;
  }
  if (!std::isfinite(r.correction))
    r.correction = 0;
  return r;
}

bool QuadraticRoots(const ScaledPolynomial& f, long double discriminant,
                    std::array<long double, 2>& roots) {
  const long double a = f.c[2];
  const long double b = f.c[1];
  const long double c = f.c[0];
  // The stable form: no cancellation between b and the square root.
  const long double root = std::sqrt(discriminant);
  const long double larger = -(b + std::copysign(root, b)) / (2 * a);
  if (larger == 0 || !std::isfinite(larger))
    return false;
  roots[0] = Polish(f, larger).value;
  roots[1] = Polish(f, c / (a * larger)).value;
  return std::isfinite(roots[0]) && std::isfinite(roots[1]);
}

namespace {

// x^3 + b x^2 + c x + d with x = y - b/3 becomes y^3 + p y + q.
struct Depressed {
  long double b, p, q;
};

Depressed Depress(const ScaledPolynomial& f) {
  const long double b = f.c[2] / f.c[3];
  const long double c = f.c[1] / f.c[3];
  const long double d = f.c[0] / f.c[3];
  const long double third = 1.0L / 3.0L;
  return {b, c - b * b * third, (2.0L / 27.0L) * b * b * b - b * c * third + d};
}

}  // namespace

// With r a root of a x^3 + b x^2 + c x + d, the other two solve a x^2 + B x + C with
// C = -d/r and B = (C - c)/r: dividing from the constant end is stable when r is the root of
// largest magnitude, however far the others lie below it.
struct Deflated {
  long double b, c;
};

Deflated DeflateLargest(const ScaledPolynomial& f, long double r) {
  const long double c = -f.c[0] / r;
  return {(c - f.c[1]) / r, c};
}

bool ThreeRealRoots(const ScaledPolynomial& f, std::array<long double, 3>& roots) {
  const Depressed t = Depress(f);
  if (!(t.p < 0))
    return false;
  const long double m = 2 * std::sqrt(-t.p / 3);
  const long double cosine = std::clamp(3 * t.q / (t.p * m), -1.0L, 1.0L);
  const long double angle = std::acos(cosine) / 3;
  const long double third = 2 * std::numbers::pi_v<long double> / 3;
  std::size_t largest = 0;
  for (std::size_t k = 0; k < 3; ++k) {
    roots[k] = m * std::cos(angle - third * static_cast<long double>(k)) - t.b / 3;
    if (std::fabs(roots[k]) > std::fabs(roots[largest]))
      largest = k;
  }
  // The trigonometric form is accurate only relative to the largest root; the others come
  // from the deflated quadratic when it has real roots.
  const long double r = Polish(f, roots[largest]).value;
  if (r == 0 || !std::isfinite(r))
    return false;
  const Deflated q = DeflateLargest(f, r);
  const long double a = f.c[3];
  const long double discriminant = q.b * q.b - 4 * a * q.c;
  std::array<long double, 3> start = roots;
  if (discriminant > 0 && std::isfinite(discriminant)) {
    const long double first = -(q.b + std::copysign(std::sqrt(discriminant), q.b)) / (2 * a);
    if (first != 0 && std::isfinite(first)) {
      start = {r, first, q.c / (a * first)};
      largest = 0;
    }
  }
  for (std::size_t k = 0; k < 3; ++k) {
    roots[k] = k == largest ? r : Polish(f, start[k]).value;
    if (!std::isfinite(roots[k]))
      return false;
  }
  return true;
}

bool RealRootAndPair(const ScaledPolynomial& f, RealAndPair& out) {
  const Depressed t = Depress(f);
  const long double h = std::max(0.0L, t.q * t.q / 4 + t.p * t.p * t.p / 27);
  // Cardano's formula with the cube root taken where nothing cancels.
  const long double u = -std::copysign(std::cbrt(std::fabs(t.q) / 2 + std::sqrt(h)), t.q);
  if (u == 0 || !std::isfinite(u))
    return false;
  const Refined r = Polish(f, (u - t.p / (3 * u)) - t.b / 3);
  if (!std::isfinite(r.value) || r.value == 0)
    return false;
  out.real = r.value;
  const long double a = f.c[3];
  // The pair's squared modulus: -c0/c3 = r (re^2 + im^2).
  const long double modulus = -f.c[0] / (a * r.value);
  if (r.value * r.value >= std::fabs(modulus)) {
    // The real root is the largest: the pair from the deflated quadratic.
    const Deflated q = DeflateLargest(f, r.value);
    out.re = -q.b / (2 * a);
  } else {
    // The pair is larger: from the sum of the roots, s = -c2/c3 = r + 2 re, kept to twice the
    // precision since re may still be much smaller than r.
    const long double sHi = -f.c[2] / a;
    const Sum product = TwoProduct(a, sHi);
    const long double sLo = -((f.c[2] + product.hi) + product.lo) / a;
    const Sum difference = TwoSum(sHi, -r.value);
    out.re = (difference.hi + ((difference.lo + sLo) - r.correction)) / 2;
  }
  const long double im2 = modulus - out.re * out.re;
  if (!(im2 > 0) || !std::isfinite(im2))
    return false;
  out.im = std::sqrt(im2);
  return true;
}

}  // namespace zandrix::exact
