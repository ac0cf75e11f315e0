#pragma once

#include <QObject>
#include <optional>

#include "FormatNumber.h"
#include "GraphSolutions.h"
#include "GraphWindowPlacement.h"
#include "SolvedEquation.h"
#include "TextStyle.h"

class BackgroundSolve;
class QWidget;

namespace zandrix::graph {

class GraphWindow;

// The main window's side of the graph: the last block's equation, its exact solutions, and the
// graph window, made only when first opened, so that the graph costs nothing until then. While
// the window is open it follows every new block, Clear, and changes of language, decimal point
// and precision.
//
// The graph needs the request's exact solution at 18 digits (for the places) and at the
// precision in force (for the texts). Each is solved at most once per request (GraphSolutions),
// on a thread of its own so that the window keeps answering; a block the transcript solved
// exactly hands its solution over instead. Until the solutions are there the window keeps its
// last picture and shows the busy cursor; a newer request, Clear or a closed window drops a
// solve in progress.
class GraphLink : public QObject {
 public:
  explicit GraphLink(QWidget* mainWindow);

  GraphWindow* Window() const { return window_; }

  // A block was written: the graph shows its equation from now on.
  void Solved(SolvedEquation equation);
  // The transcript was cleared: the graph shows its hint.
  void Cleared();
  // The main window's language and decimal separator, which the graph's words and numbers
  // follow from the next drawing on.
  void SetTextStyle(const zandrix::TextStyle& style) { style_ = style; }
  // The precision in force as the window reads it, unclamped, which the graph's texts follow
  // from the next drawing on.
  void SetPrecision(int digits) { precision_ = digits; }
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
  GraphPlacement Placement() const { return placement_.Current(window_); }
  bool ShouldStore() const { return placement_.ShouldStore(window_); }

  // Whether the graph waits for a solution of the current request.
  bool Solving() const;

 private:
  void update();
  // Shows the window (made on first use) with the graph of the last request; raised and given
  // the focus when `takeFocus`, else leaving the focus where it is.
  void show(bool takeFocus);
  // Starts the solve `needed`, dropping any other.
  void startSolve(const NeededSolve& needed);
  void solveEnded(const NeededSolve& solved, const zandrix::ExactSolution& solution);
  void solveFailed(const QString& message);
  void cancelSolve();

  QWidget* mainWindow_;
  zandrix::TextStyle style_;
  int precision_ = zandrix::kMinPrecision;
  GraphWindow* window_ = nullptr;
  GraphSolutions solutions_;
  bool forms_ = false;
  BackgroundSolve* solve_ = nullptr;
  std::optional<NeededSolve> solving_;  // the solve in progress
  GraphWindowPlacement placement_;
};

}  // namespace zandrix::graph
