#include "WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

WaitCursor::WaitCursor() {
  if (qGuiApp == nullptr)
    return;
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  shown_ = true;
}

WaitCursor::~WaitCursor() {
  // Qt keeps a stack of override cursors: the one before comes back, or with none, each
  // window's own cursor at once.
  if (shown_)
    QGuiApplication::restoreOverrideCursor();
}
