#pragma once

#include <QFont>
#include <QString>
#include <cstdint>

#include "GraphWindowPlacement.h"
#include "WindowSettings.h"

class QWidget;

// Between the window's own units and those of the settings file.
namespace zandrix {

// Font sizes are kept in pixels and stored in points, converted at the screen's resolution.
int PixelsPerInch(const QWidget* window);
std::int32_t PointsFromPixels(const QFont& font, int pixelsPerInch);
// None when the size does not convert or is no pixel at all: such a size cannot be shown.
std::optional<int> PixelsFromPoints(std::int32_t points, int pixelsPerInch);

// Face names are stored with at most 31 characters: characters, not UTF-16 units, so a cut
// never splits one.
QString CutFaceName(const QString& name);

// A stored graph size outside the sizes a graph window may have is taken for a damaged value.
graph::GraphPlacement GraphPlacementFrom(const StoredGraphPlacement& stored);
StoredGraphPlacement StoredGraphPlacementOf(const graph::GraphPlacement& placement, bool store);

}  // namespace zandrix
