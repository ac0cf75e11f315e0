#pragma once

#include <QFont>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

#include "AxisScale.h"
#include "GraphModel.h"
#include "MessageTexts.h"

namespace zandrix::graph {

// A tick on an axis: its place in widget pixels along that axis and its label.
struct Tick {
  double place = 0;
  QString text;
};

// A root drawn as a marker: its place in widget pixels, how many times it counts, its label
// and where that label goes.
struct Mark {
  QPointF place;
  int multiplicity = 1;
  QString label;
  QRectF labelRect;
};

// The left (or upper) panel: y = p(x).
struct CurvePanel {
  QRectF plot;
  AxisScale x = AxisScale::Linear(-1, 1);
  AxisScale y = AxisScale::Linear(-1, 1);
  std::vector<Tick> xTicks;  // places are columns
  std::vector<Tick> yTicks;  // places are rows
  double axisRow = 0;        // the row of y = 0
  double zeroColumn = 0;     // the column of x = 0
  QPolygonF curve;
  std::vector<Mark> roots;
  std::vector<QPointF> workingPoints;  // within the plot
  QString note;  // the scale used, "no real roots", or the identity and false-equation texts
  // The y values drawn and labelled are p / 10^yPowerOfTen: 0 unless p passes the extended
  // range within the view, and then the note says so.
  int yPowerOfTen = 0;
};

// The right (or lower) panel: every root in the complex plane, one scale on both axes.
struct ComplexPanel {
  QRectF plot;
  QPointF origin;
  AxisScale radius = AxisScale::Linear(-1, 1);  // symmetric about zero, over the plot's side
  std::vector<Tick> reTicks;                    // places are columns
  std::vector<Mark> points;
  QString title;
};

// Everything the graph draws, in widget pixels, worked out once per size and model so that the
// screen, the saved picture and the tests all see the same places.
struct GraphLayout {
  QSizeF size;
  bool empty = true;
  QString hint;  // shown when there is nothing to draw
  QString equation;
  QString classification;
  CurvePanel curve;
  ComplexPanel complex;
};

// Its words in `language`; its numbers are the model's own texts.
GraphLayout LayOutGraph(const GraphModel& model, const QSizeF& size, double devicePixelRatio,
                        const QFont& font, zandrix::Language language);

// What a screen reader says of the graph: the equation, its classification, every root with
// its exact form when it has one, and the working's lines where it has them, in `language`.
QString DescribeGraph(const GraphModel& model, zandrix::Language language);

}  // namespace zandrix::graph
