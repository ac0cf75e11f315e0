#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <span>

#include "ExactRequest.h"
#include "ExactRoots.h"
#include "GraphRequest.h"
#include "TextStyle.h"

class BackgroundSolve;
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
//
// The graph needs the request's exact solution at 18 digits (for the places) and at the
// precision in force (for the texts). Each is solved at most once per request, on a thread of
// its own so that the window keeps answering; a block the transcript solved exactly hands its
// solution over instead. Until the solutions are there the window keeps its last picture and
// shows the busy cursor; a newer request, Clear or a closed window drops a solve in progress.
class GraphLink : public QObject {
 public:
  GraphLink(QWidget* mainWindow, QMenu* menu, SpinEdit* precision, RadioGroup* decimalPoint);

  QAction* Action() const { return action_; }
  GraphWindow* Window() const { return window_; }

  // A request solved: its fields as read, highest power first (three or four of them).
  void Solved(std::span<const QLineEdit* const> fieldsHighestPowerFirst);
  // A request solved, its fields as they were read.
  void Solved(const GraphRequest& request);
  // A request solved exactly: the problem as read and its solution at `digits`, which the
  // graph takes as it is; `forms` tells whether that solution carries the exact forms.
  void SolvedExactly(const GraphRequest& request, const zandrix::ExactProblem& problem,
                     const zandrix::ExactSolution& solution, int digits,
                     zandrix::WithForms forms = zandrix::WithForms::No);
  // The transcript was cleared: the graph shows its hint.
  void Cleared();
  // The main window's language and decimal separator, which the graph's words and numbers
  // follow from the next drawing on.
  void SetTextStyle(const zandrix::TextStyle& style) { style_ = style; }
  // The language, decimal point or precision changed: draw again if open.
  void Refresh();
  // Whether the real roots are labelled, and described, with their exact forms. The texts'
  // solution is then solved with them.
  void SetForms(bool on);
  // Whether the graph marks the working's points and describes its lines. Every solution is then
  // solved with the working.
  void ShowWorking(bool on);
  // Shows the window (made on first use) with the graph of the last request, and raises it.
  void Open();

  // Settings. The loaded placement opens the window once the main window is up, if it was open;
  // the main window keeps the focus then, so that typing can start at once.
  void SetPlacement(const GraphPlacement& placement);
  GraphPlacement Placement() const;
  // Whether a save writes the section: once it was in the file, or the graph was used.
  bool ShouldStore() const { return placement_.stored || window_ != nullptr; }

  static QSize DesignedSize();

  // Whether the graph waits for a solution of the current request.
  bool Solving() const;

 private:
  void update();
  // Shows the window (made on first use) with the graph of the last request; raised and given
  // the focus when `takeFocus`, else leaving the focus where it is.
  void show(bool takeFocus);
  // Starts the solve at `digits`, with the forms or without, dropping any other.
  void startSolve(int digits, bool forms);
  void solveEnded(int digits, bool forms, const zandrix::ExactSolution& solution);
  // Whether the solution at `digits` is there, with the forms when `forms`.
  bool hasSolution(int digits, bool forms) const;
  void solveFailed(const QString& message);
  void cancelSolve();

  QWidget* mainWindow_;
  SpinEdit* precision_;
  zandrix::TextStyle style_;
  QAction* action_ = nullptr;
  GraphWindow* window_ = nullptr;
  std::optional<GraphRequest> request_;
  // The current request as read once, its digits and forms aside; none when a field does not
  // read.
  std::optional<zandrix::ExactProblem> problem_;
  // Its solutions so far, by the digits they are rounded to.
  std::map<int, zandrix::ExactSolution> solutions_;
  // The digits of those solutions that carry the forms.
  std::set<int> solvedWithForms_;
  bool forms_ = false;
  bool working_ = false;  // every solution in solutions_ carries the working exactly when set
  BackgroundSolve* solve_ = nullptr;
  int solvingDigits_ = 0;  // of the solve in progress
  bool solvingForms_ = false;
  GraphPlacement placement_;
};

}  // namespace zandrix::graph
