#pragma once

#include <QWidget>

#include "GraphModel.h"
#include "MessageTexts.h"

class QPushButton;
class OuterGeometry;

namespace zandrix::graph {

class GraphView;

// The graph's own window beside the main one: not modal, a transient of the main window (it
// stays with it and closes with it), closed with Esc or its close box. Ctrl+C copies the
// picture; "Save picture..." writes it as PNG or SVG.
class GraphWindow : public QWidget {
  Q_OBJECT

 public:
  explicit GraphWindow(QWidget* mainWindow);

  GraphView* View() const { return view_; }
  void SetModel(GraphModel model);
  // While the graph waits for a solution: the last picture stays, under the busy cursor.
  void SetWorking(bool working);
  bool Working() const { return working_; }
  // Sets every caption, and the view's words, in `language`.
  void Retranslate(zandrix::Language language);

  // Outer size and place, frame included, as the settings file keeps them.
  void SetOuterSize(const QSize& outer);
  void SetOuterPosition(const QPoint& topLeft);

  void CopyPicture();
  void SavePicture();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  GraphView* view_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* copy_ = nullptr;
  QPushButton* close_ = nullptr;
  OuterGeometry* outerGeometry_ = nullptr;
  bool shownBefore_ = false;
  bool working_ = false;
  zandrix::Language language_ = zandrix::Language::English;
  QString lastFolder_;
};

}  // namespace zandrix::graph
