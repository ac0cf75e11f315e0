#include "GraphModel.h"

#include <algorithm>
#include <cmath>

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

std::vector<long double> TurningPoints(const GraphModel& model) {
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
  std::erase_if(points, [](long double v) { return !std::isfinite(v); });
  std::sort(points.begin(), points.end());
  return points;
}

}  // namespace zandrix::graph
