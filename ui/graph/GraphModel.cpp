#include "GraphModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zandrix::graph {

long double EvaluatePolynomial(const GraphModel& model, long double x) {
  if (model.degree == 0)
    return model.coefficients[0];
  long double value = model.coefficients[static_cast<std::size_t>(model.degree)];
  for (const GraphRoot& root : model.roots) {
    const long double d = x - root.re;
    const long double factor = root.IsPair() ? d * d + root.im * root.im : d;
    for (int i = 0; i < root.multiplicity; ++i) value *= factor;
  }
  return value;
}

namespace {

// A product as value x 10^tens, |value| kept between 10^-1000 and 10^1000 after each step.
struct ScaledProduct {
  long double value = 1;
  long long tens = 0;

  // Each step moves the magnitude by 10^1000 and a finite one lies within 10^+-4951, so the
  // loops end after a few steps; an infinite factor is kept as it is.
  void Normalise() {
    while (std::isfinite(value) && std::fabs(value) > 1e1000L) {
      value *= 1e-1000L;
      tens += 1000;
    }
    while (value != 0 && std::fabs(value) < 1e-1000L) {
      value *= 1e1000L;
      tens -= 1000;
    }
  }
  // A factor of any finite size, brought near 1 first so that the product cannot overflow.
  void Multiply(long double factor, long long factorTens = 0) {
    while (std::isfinite(factor) && std::fabs(factor) > 1e1000L) {
      factor *= 1e-1000L;
      factorTens += 1000;
    }
    while (factor != 0 && std::fabs(factor) < 1e-1000L) {
      factor *= 1e1000L;
      factorTens -= 1000;
    }
    value *= factor;
    tens += factorTens;
    Normalise();
  }
};

// (x - re)^2 + im^2 (or x - re) into the product: the difference of two large places and the
// square of a large distance are taken in units of 10^2500, where they stay finite.
void MultiplyFactor(ScaledProduct& product, long double x, const GraphRoot& root) {
  constexpr long double kShrink = 1e-2500L;
  long double d = x - root.re;
  long double im = root.im;
  long long tens = 0;
  if (!std::isfinite(d) || std::fabs(d) > 1e2000L || std::fabs(im) > 1e2000L) {
    d = x * kShrink - root.re * kShrink;
    im *= kShrink;
    tens = 2500;
  }
  if (root.IsPair())
    product.Multiply(d * d + im * im, 2 * tens);
  else
    product.Multiply(d, tens);
}

ScaledProduct ScaledValue(const GraphModel& model, long double x) {
  ScaledProduct product;
  product.Multiply(model.coefficients[static_cast<std::size_t>(model.degree)]);
  if (model.degree == 0)
    return product;
  for (const GraphRoot& root : model.roots) {
    for (int i = 0; i < root.multiplicity; ++i) MultiplyFactor(product, x, root);
  }
  return product;
}

}  // namespace

long double EvaluatePolynomialScaled(const GraphModel& model, long double x, int scale) {
  const ScaledProduct product = ScaledValue(model, x);
  long long tens = product.tens - scale;
  long double value = product.value;
  // 10^tens in steps that each stay inside the range.
  while (tens > 1000 && std::isfinite(value) && value != 0) {
    value *= 1e1000L;
    tens -= 1000;
  }
  while (tens < -1000 && value != 0) {
    value *= 1e-1000L;
    tens += 1000;
  }
  return value * std::pow(10.0L, static_cast<long double>(tens));
}

long double LogMagnitude(const GraphModel& model, long double x) {
  const ScaledProduct product = ScaledValue(model, x);
  if (product.value == 0)
    return -std::numeric_limits<long double>::infinity();
  return std::log10(std::fabs(product.value)) + static_cast<long double>(product.tens);
}

namespace {

// Where p has a repeated root the turning points follow from the roots, which are exact: worked
// out from coefficients such as 0.01, which no binary fraction holds, the turning point of
// 0.01 (x - 100)^2 misses 100 by a rounding, and the view fitted to both would be that rounding
// wide. p = a (x - r)^2 has its turning point at r; p = a (x - r)^2 (x - s) at r and
// (r + 2s)/3; p = a (x - r)^3 at r. Empty without a repeated root.
std::vector<long double> TurningPointsOfARepeatedRoot(const GraphModel& model) {
  const GraphRoot* repeated = nullptr;
  const GraphRoot* simple = nullptr;
  for (const GraphRoot& root : model.roots) {
    if (root.multiplicity > 1)
      repeated = &root;
    else if (!root.IsPair())
      simple = &root;
  }
  if (repeated == nullptr)
    return {};
  if (simple == nullptr)
    return {repeated->re};
  // In thirds first, so that the sum stays finite for roots near the end of the range.
  return {repeated->re, repeated->re / 3 + simple->re / 3 * 2};
}

// The real roots of p' from the coefficients.
std::vector<long double> TurningPointsOfTheCoefficients(const GraphModel& model) {
  const auto& c = model.coefficients;
  std::vector<long double> points;
  if (model.degree == 2) {
    points.push_back(-c[1] / (2 * c[2]));
  } else if (model.degree == 3) {
    // p'(x) = 3a x^2 + 2b x + c; the root of larger magnitude first, the other from the product
    // of the roots, so that neither loses its digits to cancellation.
    const long double a = 3 * c[3], b = 2 * c[2], cc = c[1];
    const long double discriminant = b * b - 4 * a * cc;
    if (discriminant >= 0) {
      const long double q = -(b + std::copysign(std::sqrt(discriminant), b)) / 2;
      if (q != 0) {
        points.push_back(q / a);
        points.push_back(cc / q);
      } else {
        points.push_back(0);  // b and c both zero: p' = 3a x^2
      }
    }
  }
  return points;
}

}  // namespace

std::vector<long double> TurningPoints(const GraphModel& model) {
  std::vector<long double> points = TurningPointsOfARepeatedRoot(model);
  if (points.empty())
    points = TurningPointsOfTheCoefficients(model);
  std::erase_if(points, [](long double v) { return !std::isfinite(v); });
  std::sort(points.begin(), points.end());
  return points;
}

}  // namespace zandrix::graph
