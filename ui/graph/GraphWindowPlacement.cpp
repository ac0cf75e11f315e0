/*
 * Turns a loaded placement into the window's outer size and position, and reads the live frame
 * back for saving.
 */
#include "GraphWindowPlacement.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

#include "GraphWindow.h"

namespace zandrix::graph {

QSize GraphWindowPlacement::DesignedSize() {
  return {660, 420};
}

void GraphWindowPlacement::Apply(GraphWindow& window, const QWidget& mainWindow) const {
  window.SetOuterSize(loaded_.size.value_or(DesignedSize()));
  if (loaded_.place) {
    window.SetOuterPosition(*loaded_.place);
    return;
  }
  const QRect main = mainWindow.frameGeometry();
  const QScreen* screen = mainWindow.screen();
  // right() is the last pixel column inside the frame, so adding 9 leaves a gap of 8: a frame at
  // 0, 800 wide, ends at 799 and the graph starts at 808.
  const QPoint beside(main.right() + 9, main.top());
  if (screen != nullptr && screen->availableGeometry().contains(QRect(beside, DesignedSize())))
    window.SetOuterPosition(beside);
}

GraphPlacement GraphWindowPlacement::Current(const GraphWindow* window) const {
  if (window == nullptr)
    return loaded_;
  // Starting from the loaded placement carries `stored` over; the other fields are overwritten.
  GraphPlacement now = loaded_;
  now.visible = window->isVisible();
  const QRect outer = window->frameGeometry();
  now.place = outer.topLeft();
  now.size = outer.size();
  return now;
}

}  // namespace zandrix::graph
