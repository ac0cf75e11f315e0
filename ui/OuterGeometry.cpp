#include "OuterGeometry.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

OuterGeometry::OuterGeometry(QWidget* window, QSize minimumOuterSize)
    : QObject(window), window_(window), minimumOuterSize_(minimumOuterSize) {}

void OuterGeometry::Follow(const QEvent& event) {
  switch (event.type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Expose:
    case QEvent::UpdateRequest:
    case QEvent::WindowActivate:
      Fit();
      break;
    default:
      break;
  }
}

void OuterGeometry::WatchForFrame() {
  // Qt learns a window manager's frame when the window is reparented into it, and sends no event
  // for that when the window keeps its place. Look for it for a few seconds after the first
  // showing; without a window manager there is none to find.
  constexpr int kIntervalMs = 50;
  constexpr int kLooks = 60;
  auto* timer = new QTimer(this);
  timer->setInterval(kIntervalMs);
  connect(timer, &QTimer::timeout, this, [this, timer, looks = 0]() mutable {
    const bool lastLook = ++looks >= kLooks;
    Fit(lastLook);
    keepAskedGeometry();
    if ((!framePending_ && !placeTarget_ && !sizeWatched_) || lastLook) {
      StopHolding();
      timer->deleteLater();
    }
  });
  timer->start();
}

void OuterGeometry::keepAskedGeometry() {
  // Once framed, the window takes the outer size and place asked for. A window manager may
  // still carry out an older request after a newer one, and Qt may report a place or size that
  // is not confirmed yet, so both must hold on two looks in a row. The place is worked out from
  // the platform's margins (Qt's frame geometry can lag behind them) and set by the client's
  // corner, since not every window manager honours a frame position.
  QWindow* handle = window_->windowHandle();
  if (framePending_ || handle == nullptr || window_->windowState() != Qt::WindowNoState)
    return;
  if (!placeTarget_ && !sizeWatched_)
    return;

  // A change that no request of ours explains is the user's: from then on the window is theirs.
  const QRect now = window_->geometry();
  if (lastSeen_ && now != *lastSeen_ && !answerPending_) {
    StopHolding();
    return;
  }
  // After a request, wait for the window manager's answer to hold still for a look.
  const bool steady = lastSeen_ && now == *lastSeen_;
  lastSeen_ = now;
  if (answerPending_ && !steady)
    return;
  answerPending_ = false;

  bool settled = true;
  if (sizeWatched_ && window_->size() != outerTarget_ - frame_) {
    if (++sizeRequests_ > kMaxRequests) {
      sizeWatched_ = false;  // refused: the window manager's size stands
    } else {
      window_->resize(outerTarget_ - frame_);
      settled = false;
    }
  }
  const QMargins margins = handle->frameMargins();
  const QPoint clientCorner(margins.left(), margins.top());
  if (placeTarget_ && window_->geometry().topLeft() - clientCorner != *placeTarget_) {
    if (++placeRequests_ > kMaxRequests) {
      placeTarget_.reset();  // refused: the window manager's place stands
    } else {
      handle->setPosition(*placeTarget_ + clientCorner);
      settled = false;
    }
  }
  if (!settled) {
    answerPending_ = true;
    geometryConfirmations_ = 0;
  } else if (++geometryConfirmations_ >= 2) {
    StopHolding();
  }
}

void OuterGeometry::StopHolding() {
  placeTarget_.reset();
  sizeWatched_ = false;
}

void OuterGeometry::SetOuterSize(const QSize& outer) {
  // Until a window manager has framed the window its frame counts as none; Fit takes the frame
  // off later, so a stored size does not grow by the frame at every start.
  window_->resize(std::max(outer.width(), 0) - frame_.width(),
                  std::max(outer.height(), 0) - frame_.height());
  outerTarget_ = window_->size() + frame_;
}

void OuterGeometry::SetOuterPosition(const QPoint& topLeft) {
  window_->move(topLeft);
  placeTarget_ = topLeft;
}

void OuterGeometry::Fit(bool lastLook) {
  // The designed and stored sizes and places are those of the frame, which is known only once
  // the platform (or a window manager) has framed the window.
  QWindow* handle = window_->windowHandle();
  const QMargins margins = handle != nullptr ? handle->frameMargins() : QMargins();
  const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
  if (frame == frame_ || frame.width() < 0 || frame.height() < 0)
    return;
  if (framePending_) {
    // While the window manager catches up with a resize, Qt reports the old client size and a
    // frame worked out from it: wait until the client has the size asked for.
    if (window_->size() != outerTarget_ - frame_ && !lastLook)
      return;
    framePending_ = false;
    const bool asAskedFor = window_->size() == outerTarget_ - frame_;
    frame_ = frame;
    window_->setMinimumSize(minimumOuterSize_ - frame);
    // Framed for the first time: nobody can have sized the window yet.
    sizeWatched_ = asAskedFor;
    keepAskedGeometry();
    return;
  }
  frame_ = frame;
  window_->setMinimumSize(minimumOuterSize_ - frame);
}

QRect OuterRect(const QWidget* window) {
  // The frame is the platform's latest word on it: Qt's frameGeometry() can still hold the
  // normal window's frame around a maximised client, whose frame a window manager changes after
  // the client's size.
  const QWindow* handle = window->windowHandle();
  const QRect frame = window->frameGeometry();
  if (!window->isMinimized())
    return handle != nullptr ? window->geometry().marginsAdded(handle->frameMargins()) : frame;
  const QRect inner = window->geometry();
  const QMargins margins(inner.left() - frame.left(), inner.top() - frame.top(),
                         frame.right() - inner.right(), frame.bottom() - inner.bottom());
  return window->normalGeometry().marginsAdded(margins);
}

QSize MaximumOuterSize(const QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen == nullptr)
    screen = QGuiApplication::primaryScreen();
  const QSize desktop = screen != nullptr ? screen->virtualSize() : QSize(8192, 8192);
  return desktop + (window->frameGeometry().size() - window->size());
}
