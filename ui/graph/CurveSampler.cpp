/*
 * Collects x values first, then drops those out of view, sorts the rest and evaluates p at each,
 * so the points run from left to right.
 */
#include "CurveSampler.h"

#include <algorithm>
#include <cmath>

namespace zandrix::graph {

std::vector<PlotPoint> SampleCurve(const GraphModel& model, const AxisScale& x, double width,
                                   const AxisScale& y, double height, double devicePixelRatio,
                                   int yPowerOfTen) {
  struct Sample {
    long double value;
    bool onAxis;  // a real root: p is zero there, whatever rounding makes of the factors
  };
  std::vector<Sample> samples;
  const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
  // A width of 100.3 at ratio 2 gives 201 columns; the last sample, at 100.5, is held to 100.3.
  const int columns = static_cast<int>(std::ceil(width * ratio));
  for (int i = 0; i <= columns; ++i)
    samples.push_back({x.FromPlace(std::min(i / ratio, width), width), false});
  for (const GraphRoot& root : model.roots) {
    if (!root.IsPair())
      samples.push_back({root.re, true});
  }
  for (long double t : TurningPoints(model)) samples.push_back({t, false});

  const long double low = x.lowValue(), high = x.highValue();
  // Written as a negated test so that a NaN is dropped too: it would break the order the sort
  // relies on.
  std::erase_if(samples, [&](const Sample& s) { return !(s.value >= low && s.value <= high); });
  std::stable_sort(samples.begin(), samples.end(),
                   [](const Sample& a, const Sample& b) { return a.value < b.value; });

  std::vector<PlotPoint> curve;
  curve.reserve(samples.size());
  for (const Sample& s : samples) {
    // The power must be the one the y scale was fitted with, or the curve and its ticks disagree.
    const long double p = s.onAxis ? 0.0L
                          : yPowerOfTen == 0
                              ? EvaluatePolynomial(model, s.value)
                              : EvaluatePolynomialScaled(model, s.value, yPowerOfTen);
    curve.push_back({x.ToPlace(s.value, width), height - y.ToPlace(p, height)});
  }
  return curve;
}

}  // namespace zandrix::graph
