#pragma once

#include <vector>

#include "AxisScale.h"
#include "GraphModel.h"

namespace zandrix::graph {

// A point of the drawn curve in pixels of its plot, y growing downwards.
struct PlotPoint {
  double x = 0;
  double y = 0;
};

// The curve y = p(x) across a plot of `width` x `height` pixels: one sample per device pixel
// column, and besides those the real roots, which lie exactly on the axis, and the turning
// points. A curve that dips below the axis between two columns, or only touches it, is drawn
// through the roots where they are, not where the columns happen to fall.
// The y scale is one of p / 10^yPowerOfTen (EvaluatePolynomialScaled).
std::vector<PlotPoint> SampleCurve(const GraphModel& model, const AxisScale& x, double width,
                                   const AxisScale& y, double height, double devicePixelRatio,
                                   int yPowerOfTen = 0);

}  // namespace zandrix::graph
