/*
 * Paints a finished layout with a QPainter, in widget pixels, and derives its colours from a
 * palette. All places come from the layout; only small offsets for text, rings and frames are
 * added here. Painting runs from back to front: paper, heading lines, then the curve panel and the
 * complex panel, each with its grid below its markers and its labels above them. The painter's
 * state is saved at the start and restored on both ways out, so the caller gets it back unchanged.
 */
#include "GraphPainter.h"

#include <QPainter>
#include <QPainterPath>

namespace zandrix::graph {
namespace {

// Rings lie at 4.5 + 3.5 per further count: a double root has one at 8, a triple root a second at
// 11.5. With a pen of 1.5 that leaves 2 pixels clear between rings.
constexpr double kMarkerRadius = 4.5;
constexpr double kRingStep = 3.5;

// Mixes channel by channel: share 0 gives a, share 1 gives b, and the share must stay between
// them. Alpha is not carried over, so the result is opaque.
QColor Blend(const QColor& a, const QColor& b, double share) {
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * share,
                          a.greenF() + (b.greenF() - a.greenF()) * share,
                          a.blueF() + (b.blueF() - a.blueF()) * share);
}

bool IsDark(const QColor& color) {
  return color.lightnessF() < 0.5;
}

// A point of the working: a small square in paper colour edged in the curve's, apart from the
// roots' discs.
void DrawWorkingPoint(QPainter& painter, const QPointF& place, const GraphColors& colors) {
  constexpr double kHalf = 3.5;
  painter.setPen(QPen(colors.curve, 1.5));
  painter.setBrush(colors.paper);
  painter.drawRect(QRectF(place.x() - kHalf, place.y() - kHalf, 2 * kHalf, 2 * kHalf));
}

void DrawMarker(QPainter& painter, const Mark& mark, const GraphColors& colors) {
  // The disc in the marker colour, edged in paper colour so that it stands out from the curve;
  // one ring around it for every further time the root counts.
  painter.setPen(QPen(colors.paper, 1.5));
  painter.setBrush(colors.marker);
  painter.drawEllipse(mark.place, kMarkerRadius, kMarkerRadius);
  // Without this the rings would be filled and cover the disc.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colors.marker, 1.5));
  for (int ring = 1; ring < mark.multiplicity; ++ring) {
    const double r = kMarkerRadius + ring * kRingStep;
    painter.drawEllipse(mark.place, r, r);
  }
}

void DrawLabel(QPainter& painter, const Mark& mark, const GraphColors& colors) {
  // On a patch of paper, so that a label stays readable where the curve or the grid runs.
  QColor patch = colors.paper;
  // Mostly opaque: the lines below show through faintly, so a label does not cut a hole in the
  // curve.
  patch.setAlphaF(0.8);
  painter.fillRect(mark.labelRect, patch);
  painter.setPen(colors.ink);
  painter.drawText(mark.labelRect, Qt::AlignCenter, mark.label);
}

// The layers depend on their order: grid and tick texts first, then axes, curve and markers
// clipped to the plot, then labels, frame and note on top.
void DrawCurvePanel(QPainter& painter, const CurvePanel& panel, const GraphColors& colors) {
  const QRectF& plot = panel.plot;
  painter.setPen(QPen(colors.grid, 1));
  for (const Tick& t : panel.xTicks)
    painter.drawLine(QPointF(t.place, plot.top()), QPointF(t.place, plot.bottom()));
  for (const Tick& t : panel.yTicks)
    painter.drawLine(QPointF(plot.left(), t.place), QPointF(plot.right(), t.place));

  painter.setPen(colors.ink);
  const double textHeight = painter.fontMetrics().height();
  for (const Tick& t : panel.xTicks)
    painter.drawText(QRectF(t.place - 40, plot.bottom() + 3, 80, textHeight),
                     Qt::AlignHCenter | Qt::AlignTop, t.text);
  // The box ends 4 pixels left of the plot and is centred on the tick's row, so texts of different
  // length line up at their right edge.
  for (const Tick& t : panel.yTicks)
    painter.drawText(QRectF(plot.left() - 84, t.place - textHeight / 2, 80, textHeight),
                     Qt::AlignRight | Qt::AlignVCenter, t.text);

  // The clip holds only until the matching restore. Labels come after it, since a label's
  // rectangle may reach past the plot's edge and would be cut off.
  painter.save();
  painter.setClipRect(plot);
  painter.setPen(QPen(colors.axis, 1.2));
  // Zero can lie outside the view, for instance when the plot shows only positive y; its line is
  // then left out.
  if (panel.axisRow >= plot.top() && panel.axisRow <= plot.bottom())
    painter.drawLine(QPointF(plot.left(), panel.axisRow), QPointF(plot.right(), panel.axisRow));
  if (panel.zeroColumn >= plot.left() && panel.zeroColumn <= plot.right())
    painter.drawLine(QPointF(panel.zeroColumn, plot.top()),
                     QPointF(panel.zeroColumn, plot.bottom()));
  painter.setPen(QPen(colors.curve, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(panel.curve);
  // Working points go below the roots: for (x - 1)^2 the vertex and the double root share a place,
  // and the root's disc must stay visible.
  for (const QPointF& place : panel.workingPoints) DrawWorkingPoint(painter, place, colors);
  for (const Mark& mark : panel.roots) DrawMarker(painter, mark, colors);
  painter.restore();
  for (const Mark& mark : panel.roots) DrawLabel(painter, mark, colors);

  painter.setPen(QPen(colors.axis, 1));
  // The frame is an outline only; a brush would paint over the finished plot.
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(plot);
  if (!panel.note.isEmpty()) {
    painter.setPen(colors.ink);
    painter.drawText(plot.adjusted(6, 4, -6, -4), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     panel.note);
  }
}

// Draws in the same order as the curve panel, but one list of ticks serves both axes, and only the
// real axis gets tick texts.
void DrawComplexPanel(QPainter& painter, const ComplexPanel& panel, const GraphColors& colors) {
  const QRectF& plot = panel.plot;
  const double textHeight = painter.fontMetrics().height();
  painter.setPen(colors.ink);
  painter.drawText(
      QRectF(plot.left() - 40, plot.top() - textHeight - 4, plot.width() + 80, textHeight),
      Qt::AlignHCenter | Qt::AlignBottom, panel.title);

  painter.setPen(QPen(colors.grid, 1));
  for (const Tick& t : panel.reTicks) {
    painter.drawLine(QPointF(t.place, plot.top()), QPointF(t.place, plot.bottom()));
    // The same scale on the imaginary axis: the grid is square.
    const double row = panel.origin.y() - (t.place - panel.origin.x());
    // Rows grow downwards, so the offset from the origin changes sign: with the origin at (200,
    // 150), a tick at column 230 gives row 120, the same distance above the real axis.
    painter.drawLine(QPointF(plot.left(), row), QPointF(plot.right(), row));
  }
  painter.setPen(colors.ink);
  for (const Tick& t : panel.reTicks)
    painter.drawText(QRectF(t.place - 40, plot.bottom() + 3, 80, textHeight),
                     Qt::AlignHCenter | Qt::AlignTop, t.text);

  painter.save();
  painter.setClipRect(plot);
  painter.setPen(QPen(colors.axis, 1.2));
  // No range test is needed here: the clip cuts off an axis outside the plot.
  painter.drawLine(QPointF(plot.left(), panel.origin.y()), QPointF(plot.right(), panel.origin.y()));
  painter.drawLine(QPointF(panel.origin.x(), plot.top()), QPointF(panel.origin.x(), plot.bottom()));
  painter.setPen(colors.ink);
  painter.drawText(QRectF(plot.right() - 30, panel.origin.y() + 2, 26, textHeight),
                   Qt::AlignRight | Qt::AlignTop, QStringLiteral("Re"));
  painter.drawText(QRectF(panel.origin.x() + 4, plot.top() + 2, 30, textHeight),
                   Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Im"));
  for (const Mark& mark : panel.points) DrawMarker(painter, mark, colors);
  painter.restore();
  for (const Mark& mark : panel.points) DrawLabel(painter, mark, colors);

  painter.setPen(QPen(colors.axis, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(plot);
}

}  // namespace

GraphColors GraphColors::FromPalette(const QPalette& palette) {
  GraphColors colors;
  colors.paper = palette.color(QPalette::Base);
  colors.ink = palette.color(QPalette::Text);
  // The shares set the contrast: on white paper with black ink the grid is a light grey at 0.88
  // and the axes a darker one at 0.45. On dark paper the same shares lighten instead.
  colors.grid = Blend(colors.paper, colors.ink, 0.12);
  colors.axis = Blend(colors.paper, colors.ink, 0.55);
  // Only lightness is compared below, not hue. On white paper a highlight of lightness 0.85
  // differs by 0.15 and is replaced; with black ink the curve is then a grey at 0.25.
  colors.curve = palette.color(QPalette::Highlight);
  // A highlight too close to the paper (some themes) gives way to the ink's mid tone.
  if (std::abs(colors.curve.lightnessF() - colors.paper.lightnessF()) < 0.2)
    colors.curve = Blend(colors.paper, colors.ink, 0.75);
  // The marker does not come from the palette: a lighter red on dark paper and a deeper one on
  // light paper keep it distinct from both.
  colors.marker = IsDark(colors.paper) ? QColor(255, 122, 92) : QColor(204, 32, 32);
  return colors;
}

void PaintGraph(QPainter& painter, const GraphLayout& layout, const GraphColors& colors,
                const QFont& font) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setFont(font);
  // The whole picture is filled first, so nothing painted earlier shows through.
  painter.fillRect(QRectF(QPointF(0, 0), layout.size), colors.paper);
  // An empty layout has only its hint to show, wrapped and centred within a margin of 16 pixels.
  if (layout.empty) {
    painter.setPen(colors.ink);
    painter.drawText(QRectF(QPointF(0, 0), layout.size).adjusted(16, 16, -16, -16),
                     Qt::AlignCenter | Qt::TextWordWrap, layout.hint);
    painter.restore();
    return;
  }
  // Measured in the plain font, before bold is set. Both heading lines use it: at a height of 16
  // the first starts at row 8 and the second at row 26.
  const double textHeight = painter.fontMetrics().height();
  QFont bold = font;
  bold.setBold(true);
  painter.setFont(bold);
  painter.setPen(colors.ink);
  painter.drawText(QRectF(8, 8, layout.size.width() - 16, textHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, layout.equation);
  // The plain font must be back before the panels are drawn, as they measure their text height
  // from the painter's current font.
  painter.setFont(font);
  painter.drawText(QRectF(8, 8 + textHeight + 2, layout.size.width() - 16, textHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, layout.classification);
  DrawCurvePanel(painter, layout.curve, colors);
  DrawComplexPanel(painter, layout.complex, colors);
  painter.restore();
}

}  // namespace zandrix::graph
