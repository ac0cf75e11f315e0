/*
 * Converts font sizes, face names and graph window placements between the window's form and the
 * stored one. Font sizes go through MulDiv in both directions, at a resolution the caller passes
 * in. Values that cannot be used are dropped without a report: a font size becomes 0 or an empty
 * optional, a graph window's size stays unset.
 */
#include "SettingsConversions.h"

#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QWidget>
#include <limits>

namespace zandrix {

namespace {

constexpr qsizetype kMaxFaceNameLength = 31;

// The outer sizes a stored graph window may have.
constexpr QSize kGraphMinimum(340, 260);
constexpr QSize kGraphMaximum(16384, 16384);

// a * b / c rounded to the nearest integer, halves away from zero; nothing when c is zero or the
// result leaves the int range.
std::optional<int> MulDiv(int a, int b, int c) {
  if (c == 0)
    return std::nullopt;
  // Two ints multiply to at most 2^62 in magnitude, so neither the 64-bit product nor its negation
  // can overflow.
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  const bool negative = (product < 0) != (c < 0);
  const std::int64_t magnitude = product < 0 ? -product : product;
  const std::int64_t divisor = c < 0 ? -static_cast<std::int64_t>(c) : c;
  // Adding half the divisor makes the truncating division round: 9 points at 100 pixels per inch
  // are 12.5 pixels, and (900 + 36) / 72 gives 13.
  std::int64_t quotient = (magnitude + divisor / 2) / divisor;
  if (negative)
    quotient = -quotient;
  if (quotient < std::numeric_limits<int>::min() || quotient > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(quotient);
}

}  // namespace

int PixelsPerInch(const QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen == nullptr)
    screen = QGuiApplication::primaryScreen();
  const int dpi = screen != nullptr ? qRound(screen->logicalDotsPerInch()) : 0;
  // The fallback also covers a missing screen, so the result is never zero and can serve as a
  // divisor.
  return dpi > 0 ? dpi : 96;
}

std::int32_t PointsFromPixels(const QFont& font, int pixelsPerInch) {
  // A font given in points has no pixel size; it is converted the other way round first.
  const int pixels = font.pixelSize() > 0 ? font.pixelSize()
                                          : MulDiv(font.pointSize(), pixelsPerInch, 72).value_or(0);
  // At 96 per inch 13 pixels give (936 + 48) / 96 = 10 points, and 10 points convert back to 13
  // pixels.
  return MulDiv(pixels, 72, pixelsPerInch).value_or(0);
}

std::optional<int> PixelsFromPoints(std::int32_t points, int pixelsPerInch) {
  const std::optional<int> pixels = MulDiv(points, pixelsPerInch, 72);
  if (!pixels || *pixels <= 0)
    return std::nullopt;
  return pixels;
}

QString CutFaceName(const QString& name) {
  const QList<uint> characters = name.toUcs4();
  if (characters.size() <= kMaxFaceNameLength)
    return name;
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()),
                           kMaxFaceNameLength);
}

graph::GraphPlacement GraphPlacementFrom(const StoredGraphPlacement& stored) {
  graph::GraphPlacement placement;
  placement.stored = stored.stored;
  placement.visible = stored.visible;
  if (stored.left && stored.top)
    placement.place = QPoint(*stored.left, *stored.top);
  // Both bounds are inclusive and both sides must fit: 339 by 260 leaves the size unset, while
  // place and visibility still stand.
  if (stored.width && stored.height) {
    const QSize size(*stored.width, *stored.height);
    if (size.width() >= kGraphMinimum.width() && size.width() <= kGraphMaximum.width() &&
        size.height() >= kGraphMinimum.height() && size.height() <= kGraphMaximum.height())
      placement.size = size;
  }
  return placement;
}

// The stored flag comes from `store`; the one inside `placement` is not read.
StoredGraphPlacement StoredGraphPlacementOf(const graph::GraphPlacement& placement, bool store) {
  StoredGraphPlacement stored;
  stored.stored = store;
  stored.visible = placement.visible;
  if (placement.place) {
    stored.left = placement.place->x();
    stored.top = placement.place->y();
  }
  if (placement.size) {
    stored.width = placement.size->width();
    stored.height = placement.size->height();
  }
  return stored;
}

}  // namespace zandrix
