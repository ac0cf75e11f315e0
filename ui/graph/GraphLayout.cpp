/*
 * Turns a solved model into pixel places, ticks, labels and notes for two panels, the curve and
 * the complex plane, without painting anything. LayOutGraph divides the area and hands each panel
 * to its own function, which writes into its part of the layout. In the curve panel the order is
 * fixed: the plot rectangle, the x scale fitted to it, the power of ten found over that x view,
 * and then the y scale; ticks, curve and marks need all of these. The complex panel tries a linear
 * radius first and keeps an asinh one only if that separates the markers better. DescribeGraph
 * puts the same model into words and needs no layout.
 */
#include "GraphLayout.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "BlockWriter.h"
#include "CurveSampler.h"
#include "FormatNumber.h"
#include "LanguageTable.h"
#include "MessageTexts.h"

namespace zandrix::graph {
namespace {

constexpr double kMargin = 8;
constexpr double kMarkerGap = 10;  // neighbouring roots closer than this get a transformed scale
// The share of the y view's transformed width added above and below the curve.
constexpr long double kPadding = 0.08L;

QString Translated(const char* name, Language language) {
  return QString::fromUtf8(GraphCaption(name, language));
}

QString FromStd(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A tick label: enough digits to tell neighbouring ticks apart, no more.
QString TickText(long double value, long double step, char separator) {
  // The digits follow from how many steps fit into the value: 1000 with step 50 gives log10(20),
  // about 1.3, rounded up to 2, plus 2, so four digits, and 1050 stays distinct from 1000. Zero,
  // or a step of 0, gets two digits.
  int digits = 2;
  if (value != 0 && step > 0)
    digits = static_cast<int>(std::ceil(std::log10(std::fabs(value) / step))) + 2;
  char text[kMaxNumberText];
  const std::size_t n = FormatNumberTo(text, value, std::clamp(digits, 2, 18), separator);
  return QString::fromLatin1(text, static_cast<qsizetype>(n));
}

std::vector<Tick> MakeTicks(const AxisScale& scale, double length, double spacing, double origin,
                            bool downwards, char separator) {
  const std::vector<long double> values = scale.Ticks(length, spacing);
  // Only linear ticks are evenly spaced. On the asinh scale, or with a single tick, the step is 0,
  // and TickText falls back to two digits, enough for a power of ten.
  const long double step =
      scale.kind() == AxisScale::Kind::Linear && values.size() > 1 ? values[1] - values[0] : 0;
  std::vector<Tick> ticks;
  for (long double v : values) {
    const double along = scale.ToPlace(v, length);
    // Pixels grow downwards while values grow upwards, so a vertical axis is measured from its far
    // end: the highest value lands at `origin`.
    ticks.push_back(
        {downwards ? origin + length - along : origin + along, TickText(v, step, separator)});
  }
  return ticks;
}

// Labels above their markers, each moved up a row while it would cover one already placed;
// below the axis instead when it runs along the top of the plot.
void PlaceLabels(std::vector<Mark>& marks, const QRectF& plot, const QFontMetricsF& metrics) {
  std::vector<QRectF> placed;
  for (Mark& mark : marks) {
    const double width = metrics.horizontalAdvance(mark.label) + 4;
    const double height = metrics.height();
    // The side is chosen once for each label, and all its moves go that way, away from the axis.
    const bool above = mark.place.y() - plot.top() > 3 * height;
    // std::clamp needs an upper bound no lower than the lower one. A label wider than the plot
    // would break that, so the bound is raised and the label starts at the left edge.
    const double left = std::clamp(mark.place.x() - width / 2, plot.left(),
                                   std::max(plot.left(), plot.right() - width));
    QRectF rect(left, above ? mark.place.y() - 10 - height : mark.place.y() + 10, width, height);
    // At most six moves: a label still covered then stays where the last one left it, even over
    // another. Earlier marks keep their rows, so the order of `marks` decides who moves.
    for (int row = 0; row < 6; ++row) {
      const bool covers = std::any_of(placed.begin(), placed.end(),
                                      [&](const QRectF& r) { return r.intersects(rect); });
      if (!covers)
        break;
      rect.translate(0, above ? -height : height);
    }
    mark.labelRect = rect;
    placed.push_back(rect);
  }
}

// The power of ten the curve's values are divided by: 0 while |p| stays inside the extended
// range over the view (checked with room to spare), else that of the largest |p|, so that the
// drawn values reach about 1 to 10 and the shape stays whole.
int YPowerOfTen(const GraphModel& model, const AxisScale& x,
                const std::vector<long double>& features, double width) {
  long double largest = -std::numeric_limits<long double>::infinity();
  // 257 evenly spaced places, both ends included; the features are added below because a peak can
  // fall between two of them.
  for (int i = 0; i <= 256; ++i)
    largest = std::max(largest, LogMagnitude(model, x.FromPlace(width * i / 256, width)));
  for (long double t : features) {
    if (t >= x.lowValue() && t <= x.highValue())
      largest = std::max(largest, LogMagnitude(model, t));
  }
  constexpr long double kRoomyLog = 4900;  // 10^4932 is the end of the range
  // The negated comparison also returns 0 for minus infinity, which is what remains when no place
  // gave a larger magnitude.
  if (!(largest > kRoomyLog) || !std::isfinite(largest))
    return 0;
  // A largest logarithm of 5000.3 gives 5000, and the highest drawn value is then 10^0.3, about 2.
  return static_cast<int>(std::floor(largest));
}

// The y scale: linear when x is, from the curve's extremes over the view and zero; on an asinh x
// scale an asinh y scale too, its unit the smallest |p| met half-way between features, so that
// the curve keeps its shape near the small roots as well as the large ones.
AxisScale FitY(const GraphModel& model, const AxisScale& x,
               const std::vector<long double>& features, double width, int yPowerOfTen) {
  const auto evaluate = [&](long double at) {
    return yPowerOfTen == 0 ? EvaluatePolynomial(model, at)
                            : EvaluatePolynomialScaled(model, at, yPowerOfTen);
  };
  // Both ends start at zero, so the row y = 0, where the roots are marked, is inside the view even
  // for a curve wholly above or below it.
  long double low = 0, high = 0;
  for (int i = 0; i <= 256; ++i) {
    const long double p = evaluate(x.FromPlace(width * i / 256, width));
    if (std::isfinite(p)) {
      low = std::min(low, p);
      high = std::max(high, p);
    }
  }
  for (long double t : features) {
    const long double p = evaluate(t);
    if (std::isfinite(p) && t >= x.lowValue() && t <= x.highValue()) {
      low = std::min(low, p);
      high = std::max(high, p);
    }
  }
  // The curve was zero, or not finite, at every place looked at; a view without height could not
  // place anything.
  if (low == high) {
    low = -1;
    high = 1;
  }
  if (x.kind() == AxisScale::Kind::Linear)
    return AxisScale::Linear(low, high).Padded(kPadding);

  // The stops are kept in transformed units, so that half-way between two of them is half-way on
  // the screen, not half-way in value.
  std::vector<long double> stops{x.low()};
  for (long double t : features) stops.push_back(x.Forward(t));
  stops.push_back(x.high());
  std::sort(stops.begin(), stops.end());
  long double unit = std::numeric_limits<long double>::max();
  for (std::size_t i = 1; i < stops.size(); ++i) {
    // Taken between the features because p is zero at the real roots themselves and would give no
    // unit there.
    const long double p = std::fabs(evaluate(x.Backward((stops[i - 1] + stops[i]) / 2)));
    // A quarter of the smallest |p| as the unit puts that value at asinh(4), about 2.1 units of
    // the transformed scale, clear of the zero row.
    if (p > 0 && std::isfinite(p))
      unit = std::min(unit, p / 4);
  }
  // No midpoint gave a usable value, and the largest number as a unit would flatten the whole
  // curve.
  if (unit == std::numeric_limits<long double>::max())
    unit = 1;
  return AxisScale::Asinh(unit, low, high).Padded(kPadding);
}

void LayOutCurve(const GraphModel& model, const QRectF& panel, double ratio,
                 const QFontMetricsF& metrics, Language language, CurvePanel& out) {
  // The room for the y labels is measured on a sample text, because the real ticks cannot be made
  // before the plot has its size.
  const double labelWidth = metrics.horizontalAdvance(QStringLiteral("-8.88E-88")) + 6;
  out.plot =
      QRectF(panel.left() + labelWidth, panel.top() + kMargin, panel.width() - labelWidth - kMargin,
             panel.height() - kMargin - metrics.height() - 6);
  const QRectF& plot = out.plot;

  // Every root's real part and every turning point in view; the real roots kept apart.
  std::vector<long double> features, realRoots;
  for (const GraphRoot& root : model.roots) {
    features.push_back(root.re);
    if (!root.IsPair())
      realRoots.push_back(root.re);
  }
  const std::vector<long double> turning = TurningPoints(model);
  features.insert(features.end(), turning.begin(), turning.end());
  // The working points widen the x view so that their x values are in it, but like turning points
  // and pairs they do not count as marks to be kept apart.
  for (const std::array<long double, 2>& point : model.workingPoints) features.push_back(point[0]);
  out.x = AxisScale::Fitting(features, realRoots, plot.width(), kMarkerGap);
  out.yPowerOfTen = YPowerOfTen(model, out.x, features, plot.width());
  out.y = FitY(model, out.x, features, plot.width(), out.yPowerOfTen);

  const char separator = model.decimalSeparator;
  out.xTicks = MakeTicks(out.x, plot.width(), 64, plot.left(), false, separator);
  out.yTicks = MakeTicks(out.y, plot.height(), 2.5 * metrics.height(), plot.top(), true, separator);
  // The curve, the root markers and this row all use the same y scale, so a root sample of the
  // curve falls exactly on its marker.
  out.axisRow = plot.top() + plot.height() - out.y.ToPlace(0, plot.height());
  // The x view need not contain zero. The column can then lie outside the plot, by at most four
  // plot widths, where ToPlace holds it.
  out.zeroColumn = plot.left() + out.x.ToPlace(0, plot.width());

  for (const PlotPoint& p :
       SampleCurve(model, out.x, plot.width(), out.y, plot.height(), ratio, out.yPowerOfTen))
    out.curve << QPointF(plot.left() + p.x, plot.top() + p.y);

  for (const GraphRoot& root : model.roots) {
    if (root.IsPair())
      continue;
    Mark mark;
    mark.place = QPointF(plot.left() + out.x.ToPlace(root.re, plot.width()), out.axisRow);
    mark.multiplicity = root.multiplicity;
    mark.label = FromStd(root.line);
    // With its form where the line and the form fit across the plot; else the number alone.
    if (!root.form.empty()) {
      const QString withForm = mark.label + QStringLiteral(" = ") + FromStd(root.form);
      // The 4 pixels are the same allowance PlaceLabels adds to a label's width.
      if (metrics.horizontalAdvance(withForm) + 4 <= plot.width())
        mark.label = withForm;
    }
    out.roots.push_back(mark);
  }
  PlaceLabels(out.roots, plot, metrics);
  // The curve's values were divided by this power, so the points must be too; with a power of 0
  // the divisor is 1.
  const long double yUnit = std::pow(10.0L, static_cast<long double>(out.yPowerOfTen));
  for (const std::array<long double, 2>& point : model.workingPoints) {
    const QPointF place(
        plot.left() + out.x.ToPlace(point[0], plot.width()),
        plot.top() + plot.height() - out.y.ToPlace(point[1] / yUnit, plot.height()));
    // The points' own y values take no part in fitting the y scale, so one can fall outside the
    // plot, and is then left out.
    if (plot.contains(place))
      out.workingPoints.push_back(place);
  }

  // The two special kinds are asked first, so that an equation of such a kind with an empty root
  // list gets its own message and not the one about having no real roots.
  if (model.kind == RootKind::Identity) {
    out.note = FromStd(MessageText(Message::Identity, language));
  } else if (model.kind == RootKind::FalseEquation) {
    out.note = FromStd(MessageText(Message::FalseEquation, language));
  } else if (out.roots.empty()) {
    out.note = Translated("GraphNoRealRoots", language);
  }
  const auto addToNote = [&out](const QString& text) {
    out.note = out.note.isEmpty() ? text : out.note + QStringLiteral("; ") + text;
  };
  if (out.x.kind() == AxisScale::Kind::Asinh || out.y.kind() == AxisScale::Kind::Asinh)
    addToNote(Translated("GraphAsinhScale", language));
  if (out.yPowerOfTen != 0)
    addToNote(Translated("GraphYUnit", language).arg(QStringLiteral("1E%1").arg(out.yPowerOfTen)));
}

// A marker before it has a place. A pair of roots gives two of these, both pointing to the one
// entry in the model, which must outlive them.
struct ComplexPoint {
  long double re, im;
  const GraphRoot* root;
  int sign;  // of the imaginary part shown: +1, -1, or 0 for a real root
};

// Only the distance from the origin goes through the scale; the direction is kept. With a linear
// view of -7 to 7 on 140 pixels, 3 + 4i has magnitude 5 and r = 50, and lands 30 pixels right of
// the origin and 40 above it.
QPointF PlaceInPlane(const ComplexPanel& panel, long double re, long double im) {
  const double side = panel.plot.width();
  const long double magnitude = std::hypot(re, im);
  // Zero has no direction, and the divisions below would give NaN.
  if (magnitude == 0)
    return panel.origin;
  const double r = panel.radius.ToPlace(magnitude, side) - panel.radius.ToPlace(0, side);
  return panel.origin +
         QPointF(static_cast<double>(re / magnitude) * r, -static_cast<double>(im / magnitude) * r);
}

void LayOutComplex(const GraphModel& model, const QRectF& panel, const QFontMetricsF& metrics,
                   Language language, ComplexPanel& out) {
  out.title = Translated("GraphComplexPlane", language);
  const double top = panel.top() + metrics.height() + kMargin;
  // The plot is square, so one radius scale serves both directions; the lower limit keeps its side
  // positive in a panel too small for it.
  const double side = std::max(
      10.0, std::min(panel.width() - 2 * kMargin, panel.bottom() - top - metrics.height() - 6));
  out.plot = QRectF(panel.center().x() - side / 2, top, side, side);
  out.origin = out.plot.center();

  std::vector<ComplexPoint> points;
  for (const GraphRoot& root : model.roots) {
    if (root.IsPair()) {
      points.push_back({root.re, root.im, &root, 1});
      points.push_back({root.re, -root.im, &root, -1});
    } else {
      points.push_back({root.re, 0, &root, 0});
    }
  }
  // `smallest` is the least nonzero distance, from the origin or between two points; equal points
  // are passed over because no scale can part them.
  long double largest = 0, smallest = std::numeric_limits<long double>::max();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const long double m = std::hypot(points[i].re, points[i].im);
    if (std::isfinite(m))
      largest = std::max(largest, m);
    if (m > 0)
      smallest = std::min(smallest, m);
    for (std::size_t j = 0; j < i; ++j) {
      const long double d = std::hypot(points[i].re - points[j].re, points[i].im - points[j].im);
      if (d > 0)
        smallest = std::min(smallest, d);
    }
  }
  // With no roots, or all of them at zero, the radius view still needs a width.
  if (largest == 0)
    largest = 1;
  // The same choice as on the real axis, made on the distances from the origin and between roots.
  out.radius = AxisScale::Linear(-largest, largest).Padded(0.2L);
  // The smallest distance in pixels between two markers of different roots.
  auto closest = [&] {
    // The places are computed from the current `out.radius`, so the result changes with the scale
    // set there. With fewer than two distinct points it stays infinite, and the linear scale is
    // kept.
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < points.size(); ++i) {
      for (std::size_t j = 0; j < i; ++j) {
        if (points[i].re == points[j].re && points[i].im == points[j].im)
          continue;
        least = std::min(least, QLineF(PlaceInPlane(out, points[i].re, points[i].im),
                                       PlaceInPlane(out, points[j].re, points[j].im))
                                    .length());
      }
    }
    return least;
  };
  const double linearGap = closest();
  if (linearGap < kMarkerGap && smallest < std::numeric_limits<long double>::max()) {
    const AxisScale linear = out.radius;
    // For roots 0.001, 0.002 and 1000 the unit is 0.0005. On 280 pixels the two small ones move
    // from about 0.0001 to about 4 pixels apart. The new scale has to be in place before closest()
    // can measure it, and the linear one is put back if nothing was gained.
    out.radius = AxisScale::Asinh(smallest / 2, -largest, largest).Padded(0.2L);
    if (closest() <= linearGap)
      out.radius = linear;
  }
  // The radius view is symmetric about zero, so on the real axis its ticks agree with
  // PlaceInPlane, on the negative side too.
  out.reTicks = MakeTicks(out.radius, side, 44, out.plot.left(), false, model.decimalSeparator);

  for (const ComplexPoint& p : points) {
    Mark mark;
    mark.place = PlaceInPlane(out, p.re, p.im);
    mark.multiplicity = p.root->multiplicity;
    QString label = FromStd(p.root->reText);
    // Both points of a pair share one imaginary text; the sign comes from the point, so the lower
    // one reads " - ".
    if (p.sign != 0) {
      label += (p.sign > 0 ? QStringLiteral(" + ") : QStringLiteral(" - ")) +
               FromStd(p.root->imText) + QStringLiteral(" i");
    }
    if (mark.multiplicity > 1)
      label += QStringLiteral(" (\u00d7%1)").arg(mark.multiplicity);
    mark.label = label;
    out.points.push_back(mark);
  }
  PlaceLabels(out.points, out.plot, metrics);
}

}  // namespace

GraphLayout LayOutGraph(const GraphModel& model, const QSizeF& size, double devicePixelRatio,
                        const QFont& font, Language language) {
  GraphLayout layout;
  layout.size = size;
  layout.empty = !model.solved;
  // Without a solution only the size, the flag and the hint are filled in; the panels keep their
  // defaults.
  if (layout.empty) {
    layout.hint = Translated("GraphHint", language);
    return layout;
  }
  const QFontMetricsF metrics(font);
  layout.equation = FromStd(model.equation);
  layout.classification = FromStd(ClassificationText(model.kind, language));

  // Two text rows and a small gap are kept free above the panels.
  const QRectF body(kMargin, kMargin + 2 * metrics.height() + 4, size.width() - 2 * kMargin,
                    size.height() - 3 * kMargin - 2 * metrics.height() - 4);
  QRectF curvePanel, complexPanel;
  // A body of 900 by 500 passes the test, 900 against 650: the curve gets 540 pixels of width and
  // the complex plane the 352 left after the margin. A narrower body is divided by height in the
  // same proportion.
  if (body.width() >= 1.3 * body.height()) {
    const double split = body.width() * 0.6;
    curvePanel = QRectF(body.left(), body.top(), split, body.height());
    complexPanel = QRectF(body.left() + split + kMargin, body.top(), body.width() - split - kMargin,
                          body.height());
  } else {
    const double split = body.height() * 0.6;
    curvePanel = QRectF(body.left(), body.top(), body.width(), split);
    complexPanel = QRectF(body.left(), body.top() + split + kMargin, body.width(),
                          body.height() - split - kMargin);
  }
  LayOutCurve(model, curvePanel, devicePixelRatio, metrics, language, layout.curve);
  LayOutComplex(model, complexPanel, metrics, language, layout.complex);
  return layout;
}

QString DescribeGraph(const GraphModel& model, Language language) {
  if (!model.solved)
    return Translated("GraphHint", language);
  QString text = FromStd(model.equation);
  QString sentence = FromStd(ClassificationText(model.kind, language));
  // A closing colon would announce a list, but here a full stop or the end of the text follows.
  if (sentence.endsWith(QLatin1Char(':')))
    sentence.chop(1);
  if (!sentence.isEmpty())
    text += QStringLiteral(". ") + sentence;
  if (!model.roots.empty()) {
    text += QStringLiteral(". ") + Translated("GraphRoots", language) + QStringLiteral(": ");
    QStringList lines;
    // The form is added whatever its length, since no plot width limits it here.
    for (const GraphRoot& root : model.roots)
      lines << FromStd(root.form.empty() ? root.line : root.line + " = " + root.form);
    text += lines.join(QStringLiteral("; "));
  }
  for (const std::string& line : model.workingLines) text += QStringLiteral(". ") + FromStd(line);
  return text;
}

}  // namespace zandrix::graph
