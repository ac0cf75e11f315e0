#include "GraphView.h"

#include <QEvent>
#include <QPainter>

#include "GraphPainter.h"
#include "LanguageTable.h"

namespace zandrix::graph {

GraphView::GraphView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("GraphView"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);  // so that a screen reader can land on it
  Retranslate(language_);
}

void GraphView::SetModel(GraphModel model) {
  model_ = std::move(model);
  layout_.reset();
  Retranslate(language_);
  update();
}

const GraphLayout& GraphView::Layout() const {
  // Another screen may have another scale factor: the curve is sampled per device pixel.
  if (!layout_ || layoutRatio_ != devicePixelRatioF()) {
    layoutRatio_ = devicePixelRatioF();
    layout_ = LayOutGraph(model_, QSizeF(size()), layoutRatio_, font(), language_);
  }
  return *layout_;
}

void GraphView::Render(QPainter& painter, const QSizeF& size, double devicePixelRatio) const {
  const GraphLayout layout = size == QSizeF(this->size())
                                 ? Layout()
                                 : LayOutGraph(model_, size, devicePixelRatio, font(), language_);
  PaintGraph(painter, layout, GraphColors::FromPalette(palette()), font());
}

void GraphView::Retranslate(zandrix::Language language) {
  language_ = language;
  setAccessibleName(QString::fromUtf8(GraphCaption("GraphView", language_)));
  setAccessibleDescription(DescribeGraph(model_, language_));
  layout_.reset();  // the drawn words change with the language too
  update();
}

QSize GraphView::sizeHint() const {
  return {640, 340};
}

QSize GraphView::minimumSizeHint() const {
  return {320, 220};
}

void GraphView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintGraph(painter, Layout(), GraphColors::FromPalette(palette()), font());
  // The focus is shown on the screen only, never in a copied or saved picture: a frame in the
  // highlight colour, as the style draws round a focused field.
  if (hasFocus()) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
}

void GraphView::resizeEvent(QResizeEvent* event) {
  layout_.reset();
  QWidget::resizeEvent(event);
}

void GraphView::changeEvent(QEvent* event) {
  // A new palette, font or screen (another scale factor) changes the places or the colours.
  switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
      layout_.reset();
      update();
      break;
    default:
      break;
  }
  QWidget::changeEvent(event);
}

}  // namespace zandrix::graph
