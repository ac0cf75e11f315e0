#include "GraphLink.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTimer>

#include "GraphModelFromExact.h"
#include "GraphWindow.h"
#include "RadioGroup.h"
#include "Separators.h"
#include "SpinEdit.h"

namespace zandrix::graph {

GraphLink::GraphLink(QWidget* mainWindow, QMenu* menu, SpinEdit* precision,
                     RadioGroup* decimalPoint)
    : QObject(mainWindow), mainWindow_(mainWindow), precision_(precision) {
  action_ = new QAction(QStringLiteral("&Graph"), this);
  action_->setObjectName(QStringLiteral("MnuGraph"));
  action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  menu->addAction(action_);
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
  request.decimalSeparator = zandrix::DecimalSeparator();
  for (std::size_t i = 0; i < fieldsHighestPowerFirst.size() && i < request.fields.size(); ++i)
    request.fields[i] = fieldsHighestPowerFirst[i]->text().toStdString();
  Solved(request);
}

void GraphLink::Solved(const GraphRequest& request) {
  request_ = request;
  update();
}

void GraphLink::Cleared() {
  request_.reset();
  update();
}

void GraphLink::Refresh() {
  update();
}

void GraphLink::update() {
  // Nothing is solved or drawn for a window that is not shown; Open catches up.
  if (window_ == nullptr || window_->isHidden())
    return;
  window_->Retranslate();
  window_->SetModel(
      request_ ? ModelForRequest(*request_, precision_->Value(), zandrix::DecimalSeparator())
               : GraphModel{});
}

void GraphLink::Open() {
  if (window_ == nullptr) {
    window_ = new GraphWindow(mainWindow_);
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
  window_->show();
  update();
  window_->raise();
  window_->activateWindow();
}

void GraphLink::SetPlacement(const GraphPlacement& placement) {
  placement_ = placement;
  if (placement_.visible && window_ == nullptr)
    QTimer::singleShot(0, this, [this] {
      if (window_ == nullptr)
        Open();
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
