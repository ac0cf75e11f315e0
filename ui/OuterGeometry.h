#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <optional>

class QWidget;

// Keeps a top-level window at the outer size and place asked for, frame included. The frame is
// known only once the platform or a window manager has framed the window, which may happen
// well after the first showing: until then the frame counts as none, and when it appears the
// asked-for outer size and place are put back.
class OuterGeometry : public QObject {
 public:
  OuterGeometry(QWidget* window, QSize minimumOuterSize);

  // Sizes the window by its outer size (the minimum size holds).
  void SetOuterSize(const QSize& outer);
  // Places the window's frame; kept as asked for when a window manager frames the window later.
  void SetOuterPosition(const QPoint& topLeft);

  // Starts looking for the frame; call after the first showing.
  void WatchForFrame();
  // Takes a newly known frame into account; call whenever the window is moved, resized,
  // exposed or activated, after the window has handled the event.
  void Fit(bool lastLook = false);

 private:
  void keepAskedGeometry();

  QWidget* window_;
  QSize minimumOuterSize_;
  // The window frame last seen; the designed and minimum sizes are outer sizes, frame included.
  QSize frame_{0, 0};
  // The outer size last asked for, kept until the frame is known.
  QSize outerTarget_;
  std::optional<QPoint> placeTarget_;
  bool framePending_ = true;
  bool sizeWatched_ = false;
  int geometryConfirmations_ = 0;
};
