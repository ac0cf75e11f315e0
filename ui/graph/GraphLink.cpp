#include "GraphLink.h"

#include <QTimer>
#include <utility>

#include "BackgroundSolve.h"
#include "ExactRequest.h"
#include "ExactSolveProcess.h"
#include "FormatNumber.h"
#include "GraphModelFromExact.h"
#include "GraphWindow.h"
#include "GuardedApplication.h"
#include "UserFeedback.h"

namespace zandrix::graph {

GraphLink::GraphLink(QWidget* mainWindow) : QObject(mainWindow), mainWindow_(mainWindow) {
  // The graph solves the window's long requests again at other precisions: in a process of
  // their own, as the window does, so that a new block or a close stops them at once.
  solve_ = new BackgroundSolve(this, zandrix::SolveExactProblemStoppingAtOnce);
}

void GraphLink::Solved(SolvedEquation equation) {
  cancelSolve();
  if (equation.exact)
    solutions_.Reset(std::move(equation.exact->problem), std::move(equation.exact->solution));
  else
    solutions_.Reset(ReadRequest(equation.request));
  update();
}

void GraphLink::Cleared() {
  cancelSolve();
  solutions_.Reset(std::nullopt);
  update();
}

void GraphLink::Refresh() {
  update();
}

void GraphLink::SetForms(bool on) {
  if (forms_ == on)
    return;
  forms_ = on;
  update();
}

void GraphLink::ShowWorking(bool on) {
  if (solutions_.Working() == on)
    return;
  cancelSolve();
  solutions_.SetWorking(on);
  update();
}

bool GraphLink::Solving() const {
  return solve_->Busy();
}

void GraphLink::update() {
  // Nothing is solved or drawn for a window that is not shown; Open catches up.
  if (window_ == nullptr || window_->isHidden()) {
    cancelSolve();
    return;
  }
  window_->Retranslate(style_.language);
  if (!solutions_.HasProblem()) {
    cancelSolve();
    window_->SetModel(GraphModel{});
    return;
  }
  if (const std::optional<NeededSolve> needed = solutions_.Missing(precision_, forms_)) {
    // A solve of these digits in progress goes on; any other is of no use now.
    if (!solve_->Busy() || solving_ != needed)
      startSolve(*needed);
    return;
  }
  cancelSolve();
  const int shownDigits = zandrix::ClampPrecision(precision_);
  window_->SetModel(FromExact(solutions_.At(GraphSolutions::kPlacingDigits),
                              solutions_.At(shownDigits), shownDigits, style_.decimalSeparator,
                              forms_, style_.language));
}

void GraphLink::startSolve(const NeededSolve& needed) {
  cancelSolve();
  solving_ = needed;
  // The last picture stays until the new one is ready.
  window_->SetWorking(true);
  solve_->Start(
      solutions_.ProblemFor(needed),
      [this, needed](const zandrix::ExactSolution& solution) { solveEnded(needed, solution); },
      [this](const QString& message) { solveFailed(message); });
}

void GraphLink::solveEnded(const NeededSolve& solved, const zandrix::ExactSolution& solution) {
  GuardedApplication::Guard([&] {
    solving_.reset();
    solutions_.Add(solved, solution);
    if (window_ != nullptr)
      window_->SetWorking(false);
    update();
  });
}

void GraphLink::solveFailed(const QString& message) {
  solving_.reset();
  if (window_ != nullptr)
    window_->SetWorking(false);
  UserFeedback::ShowError(message);
}

void GraphLink::cancelSolve() {
  if (!solve_->Busy())
    return;
  solve_->Cancel();
  solving_.reset();
  if (window_ != nullptr)
    window_->SetWorking(false);
}

void GraphLink::Open() {
  show(true);
}

void GraphLink::show(bool takeFocus) {
  if (window_ == nullptr) {
    window_ = new GraphWindow(mainWindow_);
    window_->Retranslate(style_.language);  // its captions right from its first showing
    placement_.Apply(*window_, *mainWindow_);
  }
  window_->setAttribute(Qt::WA_ShowWithoutActivating, !takeFocus);
  window_->show();
  update();
  if (takeFocus) {
    window_->raise();
    window_->activateWindow();
  }
}

void GraphLink::SetPlacement(const GraphPlacement& placement) {
  placement_.Load(placement);
  if (placement_.WasOpen() && window_ == nullptr)
    QTimer::singleShot(0, this, [this] {
      if (window_ != nullptr)
        return;
      // The graph as it was left, the keyboard with the main window, where typing goes.
      show(false);
      mainWindow_->activateWindow();
    });
}

}  // namespace zandrix::graph
