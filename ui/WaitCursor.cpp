#include "WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace zandrix {
namespace {

std::int16_t g_screenCursor = kDefaultCursor;
std::int16_t g_savedCursor = kDefaultCursor;
// Whether the application's override-cursor stack holds our one entry.
bool g_overrideSet = false;

Qt::CursorShape ShapeOf(std::int16_t cursor) {
  switch (cursor) {
    case -3:
      return Qt::CrossCursor;
    case -4:
      return Qt::IBeamCursor;
    case -6:
      return Qt::SizeBDiagCursor;
    case -7:
      return Qt::SizeVerCursor;
    case -8:
      return Qt::SizeFDiagCursor;
    case -9:
      return Qt::SizeHorCursor;
    case -10:
      return Qt::UpArrowCursor;
    case -11:
      return Qt::WaitCursor;
    case -13:
    case -18:
      return Qt::ForbiddenCursor;
    case -14:
      return Qt::SplitHCursor;
    case -15:
      return Qt::SplitVCursor;
    case -19:
      return Qt::BusyCursor;
    case -20:
      return Qt::WhatsThisCursor;
    case -21:
      return Qt::PointingHandCursor;
    case -22:
      return Qt::SizeAllCursor;
    default:
      return Qt::ArrowCursor;
  }
}

}  // namespace

std::int16_t ScreenCursor() {
  return g_screenCursor;
}

void SetScreenCursor(std::int16_t cursor) {
  if (cursor == g_screenCursor)
    return;
  g_screenCursor = cursor;
  // Without a GUI application there is nothing to show; the slot logic still holds.
  if (qGuiApp == nullptr)
    return;
  if (cursor == kDefaultCursor) {
    // Removing the override lets the window under the mouse show its own cursor at once.
    if (g_overrideSet)
      QGuiApplication::restoreOverrideCursor();
    g_overrideSet = false;
  } else if (g_overrideSet) {
    QGuiApplication::changeOverrideCursor(QCursor(ShapeOf(cursor)));
  } else {
    QGuiApplication::setOverrideCursor(QCursor(ShapeOf(cursor)));
    g_overrideSet = true;
  }
}

void BeginWait(std::int16_t cursor) {
  g_savedCursor = g_screenCursor;
  SetScreenCursor(cursor);
}

void EndWait() {
  SetScreenCursor(g_savedCursor);
}

}  // namespace zandrix
