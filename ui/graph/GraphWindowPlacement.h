#pragma once

#include <QPoint>
#include <QSize>
#include <optional>

class QWidget;

namespace zandrix::graph {

class GraphWindow;

// Where the graph window was and whether it was open, as the settings file keeps it.
struct GraphPlacement {
  bool visible = false;
  std::optional<QPoint> place;  // outer top-left corner; none: beside the main window
  std::optional<QSize> size;    // outer size; none: the designed size
  bool stored = false;          // the file has the section, so every save writes it back
};

// The graph window's place from one run to the next: the loaded placement until the window is
// made, then the window's own frame.
class GraphWindowPlacement {
 public:
  static QSize DesignedSize();

  void Load(const GraphPlacement& placement) { loaded_ = placement; }
  // Whether the window was open when the placement was saved.
  bool WasOpen() const { return loaded_.visible; }

  // Sizes and places a window just made: as loaded; without a loaded place, beside `mainWindow`
  // when the screen has room for it there.
  void Apply(GraphWindow& window, const QWidget& mainWindow) const;

  // The placement to save, for the window if it was made (else none).
  GraphPlacement Current(const GraphWindow* window) const;
  // Whether a save writes the section: once it was in the file, or the graph was used.
  bool ShouldStore(const GraphWindow* window) const { return loaded_.stored || window != nullptr; }

 private:
  GraphPlacement loaded_;
};

}  // namespace zandrix::graph
