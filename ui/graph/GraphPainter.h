#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include "GraphLayout.h"

class QPainter;

namespace zandrix::graph {

// The graph's colours, taken from a palette so that a dark theme stays readable: the paper and
// ink are the palette's base and text, the curve its highlight, and the root markers a red that
// is darker on light paper and lighter on dark paper.
struct GraphColors {
  QColor paper;
  QColor ink;
  QColor grid;
  QColor axis;
  QColor curve;
  QColor marker;

  static GraphColors FromPalette(const QPalette& palette);
};

// Draws a laid-out graph. Everything is drawn as vectors in widget pixels, so the picture is as
// sharp as the device it goes to, at any scale factor, in a PNG or an SVG file.
void PaintGraph(QPainter& painter, const GraphLayout& layout, const GraphColors& colors,
                const QFont& font);

}  // namespace zandrix::graph
