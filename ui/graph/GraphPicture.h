#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace zandrix::graph {

class GraphView;

// The view's picture at a given device pixel ratio: a PNG or the clipboard get it at the ratio
// of the screen the view is on, so it looks as sharp as on screen.
QImage GraphImage(const GraphView& view, double devicePixelRatio);

// The picture as an SVG document (Qt's SVG generator): vectors and text, any size.
QByteArray GraphSvg(const GraphView& view, const QString& title);

// Writes the picture to `path`: SVG for a name ending in ".svg", PNG otherwise. False when the
// file could not be written.
bool SaveGraphPicture(const GraphView& view, const QString& path, const QString& title);

// Puts the picture on the clipboard as an image and as SVG.
void CopyGraphPicture(const GraphView& view, const QString& title);

}  // namespace zandrix::graph
