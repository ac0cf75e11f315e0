#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QEvent;
class QWidget;

// Keeps a top-level window at the outer size and place asked for, frame included. The frame is
// known only once the platform or a window manager has framed the window, which may happen
// well after the first showing: until then the frame counts as none, and when it appears the
// asked-for outer size and place are put back, but only while the user has not moved or sized
// the window and only as often as kMaxRequests: a window manager that refuses a place (one
// partly off the screen, say) keeps its own.
class OuterGeometry : public QObject {
 public:
  OuterGeometry(QWidget* window, QSize minimumOuterSize);

  // Sizes the window by its outer size (the minimum size holds).
  void SetOuterSize(const QSize& outer);
  // Places the window's frame; kept as asked for when a window manager frames the window later.
  void SetOuterPosition(const QPoint& topLeft);

  // Starts looking for the frame; call after the first showing.
  void WatchForFrame();
  // Takes a newly known frame into account once the window has handled `event`; call from the
  // window's event() after its base class. Window managers make the frame known at different
  // moments: by moving the window into it, at the latest when the framed window is first shown,
  // exposed or activated.
  void Follow(const QEvent& event);

 private:
  // Requests of the same place or size after the frame is known: one to make up for the frame,
  // one more in case the window manager carried out an older request after it.
  static constexpr int kMaxRequests = 2;

  void Fit(bool lastLook = false);
  void keepAskedGeometry();
  void StopHolding();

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
  // The client's geometry at the last look, and whether a request of ours awaits its answer.
  std::optional<QRect> lastSeen_;
  bool answerPending_ = false;
  int placeRequests_ = 0;
  int sizeRequests_ = 0;
};

// The whole window with its frame. A minimised window reports the rectangle it goes back to;
// a maximised one its maximised rectangle.
QRect OuterRect(const QWidget* window);

// The largest outer size a stored value may give: the whole desktop with the window's frame, as
// for any resize on a desktop that limits window tracking to its own size. Beyond that the window
// could not even get the memory to paint itself.
QSize MaximumOuterSize(const QWidget* window);
