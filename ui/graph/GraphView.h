#pragma once

#include <QWidget>
#include <optional>

#include "GraphLayout.h"
#include "GraphModel.h"
#include "MessageTexts.h"

namespace zandrix::graph {

// The drawing of the graph window: the curve with its real roots, and the complex plane with
// every root. Drawn with QPainter, laid out anew whenever the model or the size changes; a
// screen reader gets the roots from the accessible description.
class GraphView : public QWidget {
  Q_OBJECT

 public:
  explicit GraphView(QWidget* parent = nullptr);

  void SetModel(GraphModel model);
  const GraphModel& Model() const { return model_; }

  // The layout for the current size, as painted.
  const GraphLayout& Layout() const;

  // The picture as the view shows it, for a paint device of any kind and resolution.
  void Render(QPainter& painter, const QSizeF& size, double devicePixelRatio) const;

  // Sets the texts that depend on the language: accessible name and description, and the drawn
  // words.
  void Retranslate(zandrix::Language language);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  GraphModel model_;
  zandrix::Language language_ = zandrix::Language::English;
  mutable std::optional<GraphLayout> layout_;
  mutable double layoutRatio_ = 1;
};

}  // namespace zandrix::graph
