#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <optional>
#include <span>

#include "GraphRequest.h"

class QAction;
class QLineEdit;
class QMenu;
class QWidget;
class RadioGroup;
class SpinEdit;

namespace zandrix::graph {

class GraphWindow;

// Where the graph window was and whether it was open, as the settings file keeps it.
struct GraphPlacement {
  bool visible = false;
  std::optional<QPoint> place;  // outer top-left corner; none: beside the main window
  std::optional<QSize> size;    // outer size; none: the designed size
  bool stored = false;          // the file has the section, so every save writes it back
};

// The main window's side of the graph: the "Graph" menu item (Ctrl+G), the last request that
// solved, and the graph window, made only when first opened, so that the graph costs nothing
// until then. While the window is open it follows every new block, Clear, and changes of
// language, decimal point and precision.
class GraphLink : public QObject {
 public:
  GraphLink(QWidget* mainWindow, QMenu* menu, SpinEdit* precision, RadioGroup* decimalPoint);

  QAction* Action() const { return action_; }
  GraphWindow* Window() const { return window_; }

  // A request solved: its fields as read, highest power first (three or four of them).
  void Solved(std::span<const QLineEdit* const> fieldsHighestPowerFirst);
  // A request solved, its fields as they were read.
  void Solved(const GraphRequest& request);
  // The transcript was cleared: the graph shows its hint.
  void Cleared();
  // The language, decimal point or precision changed: draw again if open.
  void Refresh();
  // Shows the window (made on first use) with the graph of the last request, and raises it.
  void Open();

  // Settings. The loaded placement opens the window once the main window is up, if it was open.
  void SetPlacement(const GraphPlacement& placement);
  GraphPlacement Placement() const;
  // Whether a save writes the section: once it was in the file, or the graph was used.
  bool ShouldStore() const { return placement_.stored || window_ != nullptr; }

  static QSize DesignedSize();

 private:
  void update();

  QWidget* mainWindow_;
  SpinEdit* precision_;
  QAction* action_ = nullptr;
  GraphWindow* window_ = nullptr;
  std::optional<GraphRequest> request_;
  GraphPlacement placement_;
};

}  // namespace zandrix::graph
