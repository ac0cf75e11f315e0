#include "GraphLink.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <exception>

#include "BackgroundSolve.h"
#include "ExactRequest.h"
#include "ExactSolveProcess.h"
#include "FormatNumber.h"
#include "GraphModelFromExact.h"
#include "GraphWindow.h"
#include "RadioGroup.h"
#include "SpinEdit.h"
#include "UserFeedback.h"

namespace zandrix::graph {
namespace {

// The digits of the solution that places the curve and the markers.
constexpr int kPlacingDigits = 18;

// Runs `body` from the event loop: anything it throws ends in the error box.
template <typename Body>
void Guarded(Body&& body) {
  try {
    body();
  } catch (const std::exception& error) {
    UserFeedback::ShowError(QString::fromUtf8(error.what()));
  } catch (...) {
    UserFeedback::ShowError(QStringLiteral("Unknown error"));
  }
}

}  // namespace

GraphLink::GraphLink(QWidget* mainWindow, QMenu* menu, SpinEdit* precision,
                     RadioGroup* decimalPoint)
    : QObject(mainWindow), mainWindow_(mainWindow), precision_(precision) {
  action_ = new QAction(QStringLiteral("&Graph"), this);
  action_->setObjectName(QStringLiteral("MnuGraph"));
  action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  menu->addAction(action_);
  // The graph solves the window's long requests again at other precisions: in a process of
  // their own, as the window does, so that a new block or a close stops them at once.
  solve_ = new BackgroundSolve(this, zandrix::SolveExactProblemStoppingAtOnce);
  connect(action_, &QAction::triggered, this, &GraphLink::Open);
  // Connected after the window's own handlers: the separator and the value are new by then.
  connect(decimalPoint, &RadioGroup::Click, this, &GraphLink::Refresh);
  if (auto* field = precision->findChild<QLineEdit*>())
    connect(field, &QLineEdit::textChanged, this, &GraphLink::Refresh);
}

QSize GraphLink::DesignedSize() {
  return {660, 420};
}

void GraphLink::Solved(std::span<const QLineEdit* const> fieldsHighestPowerFirst) {
  GraphRequest request;
  request.degree = static_cast<int>(fieldsHighestPowerFirst.size()) - 1;
  request.decimalSeparator = style_.decimalSeparator;
  for (std::size_t i = 0; i < fieldsHighestPowerFirst.size() && i < request.fields.size(); ++i)
    request.fields[i] = fieldsHighestPowerFirst[i]->text().toStdString();
  Solved(request);
}

void GraphLink::Solved(const GraphRequest& request) {
  cancelSolve();
  request_ = request;
  problem_ = ReadRequest(request);
  solutions_.clear();
  solvedWithForms_.clear();
  update();
}

void GraphLink::SolvedExactly(const GraphRequest& request, const zandrix::ExactProblem& problem,
                              const zandrix::ExactSolution& solution, int digits,
                              zandrix::WithForms forms) {
  cancelSolve();
  request_ = request;
  problem_ = problem;
  solutions_.clear();
  solvedWithForms_.clear();
  solutions_.emplace(zandrix::ClampPrecision(digits), solution);
  if (forms == zandrix::WithForms::Yes)
    solvedWithForms_.insert(zandrix::ClampPrecision(digits));
  update();
}

void GraphLink::Cleared() {
  cancelSolve();
  request_.reset();
  problem_.reset();
  solutions_.clear();
  solvedWithForms_.clear();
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

bool GraphLink::hasSolution(int digits, bool forms) const {
  return solutions_.contains(digits) && (!forms || solvedWithForms_.contains(digits));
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
  if (!request_ || !problem_) {
    cancelSolve();
    window_->SetModel(GraphModel{});
    return;
  }
  const int shownDigits = zandrix::ClampPrecision(precision_->Value());
  for (const int digits : {kPlacingDigits, shownDigits}) {
    // Only the texts take the forms.
    const bool forms = forms_ && digits == shownDigits;
    if (!hasSolution(digits, forms)) {
      // A solve of these digits in progress goes on; any other is of no use now.
      if (!solve_->Busy() || solvingDigits_ != digits || solvingForms_ != forms)
        startSolve(digits, forms);
      return;
    }
  }
  cancelSolve();
  window_->SetModel(FromExact(solutions_.at(kPlacingDigits), solutions_.at(shownDigits),
                              shownDigits, style_.decimalSeparator, forms_, style_.language));
}

void GraphLink::startSolve(int digits, bool forms) {
  cancelSolve();
  zandrix::ExactProblem problem = *problem_;
  problem.digits = digits;
  problem.forms = forms ? zandrix::WithForms::Yes : zandrix::WithForms::No;
  solvingDigits_ = digits;
  solvingForms_ = forms;
  // The last picture stays until the new one is ready.
  window_->SetWorking(true);
  solve_->Start(
      problem,
      [this, digits, forms](const zandrix::ExactSolution& solution) {
        solveEnded(digits, forms, solution);
      },
      [this](const QString& message) { solveFailed(message); });
}

void GraphLink::solveEnded(int digits, bool forms, const zandrix::ExactSolution& solution) {
  Guarded([&] {
    solvingDigits_ = 0;
    // A solution with the forms takes the place of one without.
    solutions_.insert_or_assign(digits, solution);
    if (forms)
      solvedWithForms_.insert(digits);
    if (window_ != nullptr)
      window_->SetWorking(false);
    update();
  });
}

void GraphLink::solveFailed(const QString& message) {
  solvingDigits_ = 0;
  if (window_ != nullptr)
    window_->SetWorking(false);
  UserFeedback::ShowError(message);
}

void GraphLink::cancelSolve() {
  if (!solve_->Busy())
    return;
  solve_->Cancel();
  solvingDigits_ = 0;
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
    window_->SetOuterSize(placement_.size.value_or(DesignedSize()));
    if (placement_.place) {
      window_->SetOuterPosition(*placement_.place);
    } else {
      // Beside the main window, when the screen has room for it there.
      const QRect main = mainWindow_->frameGeometry();
      const QScreen* screen = mainWindow_->screen();
      const QPoint beside(main.right() + 9, main.top());
      if (screen != nullptr && screen->availableGeometry().contains(QRect(beside, DesignedSize())))
        window_->SetOuterPosition(beside);
    }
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
  placement_ = placement;
  if (placement_.visible && window_ == nullptr)
    QTimer::singleShot(0, this, [this] {
      if (window_ != nullptr)
        return;
      // The graph as it was left, the keyboard with the main window, where typing goes.
      show(false);
      mainWindow_->activateWindow();
    });
}

GraphPlacement GraphLink::Placement() const {
  if (window_ == nullptr)
    return placement_;
  GraphPlacement now = placement_;
  now.visible = window_->isVisible();
  const QRect outer = window_->frameGeometry();
  now.place = outer.topLeft();
  now.size = outer.size();
  return now;
}

}  // namespace zandrix::graph
