// The sampled curve: it passes through every real root on the axis, a double root touches the
// axis without crossing it, and roots closer than a pixel column still show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "CurveSampler.h"

namespace zandrix::graph {
namespace {

constexpr double kWidth = 480;
constexpr double kHeight = 320;

GraphRoot Real(long double value, int multiplicity = 1) {
  GraphRoot root;
  root.re = value;
  root.multiplicity = multiplicity;
  return root;
}

// a (x - r1)(x - r2)(x - r3) with its expanded coefficients.
GraphModel Cubic(long double a, std::vector<GraphRoot> roots) {
  GraphModel model;
  model.solved = true;
  model.degree = 3;
  std::vector<long double> r;
  for (const GraphRoot& root : roots)
    for (int i = 0; i < root.multiplicity; ++i) r.push_back(root.re);
  model.coefficients = {-a * r[0] * r[1] * r[2], a * (r[0] * r[1] + r[0] * r[2] + r[1] * r[2]),
                        -a * (r[0] + r[1] + r[2]), a};
  model.roots = std::move(roots);
  return model;
}

struct Plot {
  AxisScale x = AxisScale::Linear(-1, 1);
  AxisScale y = AxisScale::Linear(-1, 1);
  std::vector<PlotPoint> curve;
  double axis = 0;  // the row of y = 0
};

Plot Sample(const GraphModel& model, double ratio) {
  std::vector<long double> roots;
  for (const GraphRoot& root : model.roots) roots.push_back(root.re);
  std::vector<long double> features = roots;
  for (long double t : TurningPoints(model)) features.push_back(t);
  Plot plot;
  plot.x = AxisScale::Fitting(features, roots, kWidth, 8);
  long double extreme = 0;
  for (int i = 0; i <= 100; ++i) {
    const long double v = plot.x.FromPlace(kWidth * i / 100, kWidth);
    extreme = std::max(extreme, std::fabs(EvaluatePolynomial(model, v)));
  }
  plot.y = AxisScale::Linear(-extreme, extreme);
  plot.curve = SampleCurve(model, plot.x, kWidth, plot.y, kHeight, ratio);
  plot.axis = kHeight - plot.y.ToPlace(0, kHeight);
  return plot;
}

bool OnAxisAt(const Plot& plot, double x) {
  return std::any_of(plot.curve.begin(), plot.curve.end(),
                     [&](const PlotPoint& p) { return p.x == x && p.y == plot.axis; });
}

TEST(CurveSampler, PassesThroughEveryRealRootAtBothScaleFactors) {
  const GraphModel model = Cubic(1, {Real(3), Real(2), Real(1)});
  for (double ratio : {1.0, 2.0}) {
    SCOPED_TRACE(ratio);
    const Plot plot = Sample(model, ratio);
    for (const GraphRoot& root : model.roots)
      EXPECT_TRUE(OnAxisAt(plot, plot.x.ToPlace(root.re, kWidth))) << static_cast<double>(root.re);
    // One point per device pixel column at least, in order from left to right.
    EXPECT_GE(plot.curve.size(), static_cast<std::size_t>(kWidth * ratio));
    EXPECT_TRUE(std::is_sorted(plot.curve.begin(), plot.curve.end(),
                               [](const PlotPoint& a, const PlotPoint& b) { return a.x < b.x; }));
  }
}

TEST(CurveSampler, DoubleRootTouchesTheAxisWithoutCrossing) {
  // (x - 1/3)^2 (x - 2): the double root is not a binary fraction, and the expanded form
  // would wobble around zero next to it.
  const GraphModel model = Cubic(1, {Real(2), Real(1.0L / 3, 2)});
  const Plot plot = Sample(model, 1);
  const double at = plot.x.ToPlace(1.0L / 3, kWidth);
  ASSERT_TRUE(OnAxisAt(plot, at));
  int above = 0, below = 0;
  for (const PlotPoint& p : plot.curve) {
    if (std::fabs(p.x - at) > 60)
      continue;
    above += p.y < plot.axis;
    below += p.y > plot.axis;
  }
  // Negative on both sides: (x - 2) < 0 near 1/3. Drawn below the axis (rows grow downwards).
  EXPECT_EQ(above, 0);
  EXPECT_GT(below, 50);
}

TEST(CurveSampler, RootsBetweenTwoColumnsStillReachTheAxis) {
  // (x + 3)(x - 1)(x - 1.0001): both close roots fall between two pixel columns, where p is
  // positive on both sides; only the roots themselves bring the curve down to the axis.
  const GraphModel model = Cubic(1, {Real(1.0001L), Real(1), Real(-3)});
  const Plot plot = Sample(model, 1);
  const double left = plot.x.ToPlace(1, kWidth), right = plot.x.ToPlace(1.0001L, kWidth);
  ASSERT_LT(right - left, 1.0);
  std::vector<double> columnRows;
  for (const PlotPoint& p : plot.curve) {
    if (std::fabs(p.x - left) < 3 && (p.x < left || p.x > right))
      columnRows.push_back(p.y);
  }
  ASSERT_GE(columnRows.size(), 4u);
  // The fixture does what it should: every column near the pair lies on the same side.
  for (double row : columnRows) EXPECT_LT(row, plot.axis);
  EXPECT_TRUE(OnAxisAt(plot, left));
  EXPECT_TRUE(OnAxisAt(plot, right));
  EXPECT_TRUE(OnAxisAt(plot, plot.x.ToPlace(-3, kWidth)));
}

TEST(CurveSampler, SignsFollowTheFactors) {
  // Near each simple root of 2 (x - 1)(x - 2)(x - 3) the sign changes; far out it is that of
  // the leading term.
  const GraphModel model = Cubic(2, {Real(3), Real(2), Real(1)});
  EXPECT_GT(EvaluatePolynomial(model, 10), 0);
  EXPECT_LT(EvaluatePolynomial(model, -10), 0);
  EXPECT_GT(EvaluatePolynomial(model, 1.5L), 0);
  EXPECT_LT(EvaluatePolynomial(model, 2.5L), 0);
  EXPECT_DOUBLE_EQ(static_cast<double>(EvaluatePolynomial(model, 4)), 2 * 3 * 2 * 1);
  const std::vector<long double> turning = TurningPoints(model);
  ASSERT_EQ(turning.size(), 2u);
  EXPECT_NEAR(static_cast<double>(turning[0]), 2 - 1 / std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(static_cast<double>(turning[1]), 2 + 1 / std::sqrt(3.0), 1e-12);
}

}  // namespace
}  // namespace zandrix::graph
