/*
 * Builds the graph's top-level window, a view above a row of buttons, and routes user actions to
 * it. Buttons, the copy shortcut and Esc lead to saving, copying or closing, while the picture
 * itself comes from the GraphPicture functions. Captions are set in one place, Retranslate, which
 * the constructor also calls once all the widgets exist. Outer size and position are delegated to
 * the OuterGeometry helper, which is passed the window's events.
 */
#include "GraphWindow.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "Accessibility.h"
#include "GraphPicture.h"
#include "GraphView.h"
#include "LanguageTable.h"
#include "OuterGeometry.h"
#include "UserFeedback.h"

namespace zandrix::graph {
namespace {

// Outer sizes, frame included.
constexpr QSize kMinimumSize(340, 260);

QString Translated(const char* name, zandrix::Language language) {
  return QString::fromUtf8(GraphCaption(name, language));
}

}  // namespace

GraphWindow::GraphWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window) {
  setObjectName(QStringLiteral("GraphWindow"));
  setAttribute(Qt::WA_DeleteOnClose,
               false);  // closing hides it; it lives as long as the main window
  view_ = new GraphView(this);

  save_ = new QPushButton(this);
  save_->setObjectName(QStringLiteral("BtnGraphSave"));
  copy_ = new QPushButton(this);
  copy_->setObjectName(QStringLiteral("BtnGraphCopy"));
  close_ = new QPushButton(this);
  close_->setObjectName(QStringLiteral("BtnGraphClose"));
  for (QPushButton* button : {save_, copy_, close_}) button->setAutoDefault(false);

  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(8, 4, 8, 8);
  buttons->setSpacing(6);  // set here, or the column's zero spacing carries over
  buttons->addWidget(save_);
  buttons->addWidget(copy_);
  buttons->addStretch(1);
  buttons->addWidget(close_);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // The stretch of 1 gives the view all the extra height; the button row keeps its own.
  column->addWidget(view_, 1);
  column->addLayout(buttons);

  connect(save_, &QPushButton::clicked, this, &GraphWindow::SavePicture);
  connect(copy_, &QPushButton::clicked, this, &GraphWindow::CopyPicture);
  connect(close_, &QPushButton::clicked, this, &QWidget::close);
  auto* copy = new QAction(this);
  copy->setShortcut(QKeySequence::Copy);
  connect(copy, &QAction::triggered, this, &GraphWindow::CopyPicture);
  // The shortcut works only once the action belongs to a widget; added to the window, it applies
  // whichever child has the focus.
  addAction(copy);

  setMinimumSize(kMinimumSize);
  outerGeometry_ = new OuterGeometry(this, kMinimumSize);
  Retranslate(language_);
}

void GraphWindow::SetModel(GraphModel model) {
  view_->SetModel(std::move(model));
}

void GraphWindow::SetWorking(bool working) {
  working_ = working;
  // Set on the view alone, so the buttons keep their normal cursor and stay usable while a solve
  // runs.
  if (working)
    view_->setCursor(Qt::BusyCursor);
  else
    view_->unsetCursor();
}

void GraphWindow::Retranslate(zandrix::Language language) {
  language_ = language;
  setWindowTitle(Translated("GraphWindow", language_));
  save_->setText(Translated("BtnGraphSave", language_));
  copy_->setText(Translated("BtnGraphCopy", language_));
  close_->setText(Translated("BtnGraphClose", language_));
  view_->Retranslate(language_);
  zandrix::ApplyAccessibleNames(this, language_);
}

void GraphWindow::SetOuterSize(const QSize& outer) {
  outerGeometry_->SetOuterSize(outer);
}

void GraphWindow::SetOuterPosition(const QPoint& topLeft) {
  outerGeometry_->SetOuterPosition(topLeft);
}

void GraphWindow::CopyPicture() {
  CopyGraphPicture(*view_, Translated("GraphWindow", language_));
}

void GraphWindow::SavePicture() {
  const QString png = Translated("GraphPngFilter", language_);
  const QString svg = Translated("GraphSvgFilter", language_);
  // Passed by pointer to the dialog: it preselects a filter and receives the one chosen, which
  // then decides a missing suffix and is preselected again if the dialog reopens.
  QString filter = png;
  const QString folder = lastFolder_.isEmpty() ? QDir::homePath() : lastFolder_;
  QString path = QDir(folder).filePath(QStringLiteral("graph.png"));
  // Repeats until the name has a known suffix or the completed name may be written. Typing "plot"
  // under the SVG filter gives "plot.svg"; if that exists and the user declines to replace it, the
  // dialog reopens with "plot.svg" suggested.
  for (;;) {
    path = QFileDialog::getSaveFileName(this, Translated("GraphSaveTitle", language_), path,
                                        png + QStringLiteral(";;") + svg, &filter);
    if (path.isEmpty())
      return;
    // A known suffix wins over the chosen filter, in either case: "plot.SVG" under the PNG filter
    // is written as SVG, matching the test in SaveGraphPicture.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png") || suffix == QLatin1String("svg"))
      break;
    // The dialog asked, if at all, about the name as typed; the file written is this one.
    path += filter == svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    if (!QFileInfo::exists(path) ||
        UserFeedback::AskYesNo(
            Translated("GraphSaveTitle", language_),
            Translated("GraphReplaceQuestion", language_).arg(QFileInfo(path).fileName()))) {
      break;
    }
  }
  // Remembered before writing, so a failed save also starts the next dialog in this folder.
  // Cancelling leaves it unchanged.
  lastFolder_ = QFileInfo(path).absolutePath();
  if (!SaveGraphPicture(*view_, path, Translated("GraphWindow", language_)))
    UserFeedback::ShowError(
        QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(path)));
}

void GraphWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void GraphWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous shows come from the window system, such as restoring a minimised window. The flag
  // limits the call to the first show made by the program, since closing only hides the window and
  // it can be shown again.
  if (!shownBefore_ && !event->spontaneous()) {
    shownBefore_ = true;
    outerGeometry_->WatchForFrame();
  }
}

bool GraphWindow::event(QEvent* event) {
  // The base class dispatches to handlers such as showEvent first, so on the first show
  // WatchForFrame has run before Follow sees that event. Follow has no say in the result returned.
  const bool handled = QWidget::event(event);
  outerGeometry_->Follow(*event);
  return handled;
}

}  // namespace zandrix::graph
