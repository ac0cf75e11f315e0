#pragma once

#include <map>
#include <optional>
#include <set>

#include "ExactRequest.h"
#include "ExactRoots.h"

namespace zandrix::graph {

// One exact solve the graph still needs: its digits, and whether with the forms.
struct NeededSolve {
  int digits = 0;
  bool forms = false;
  bool operator==(const NeededSolve&) const = default;
};

// The solutions of the graph's current request, so that each is solved at most once per
// request: the graph needs one at 18 digits, for the places of the curve and the markers, and
// one at the precision in force, for the texts; only the texts take the forms. A solution with
// the forms serves where one without is asked for.
class GraphSolutions {
 public:
  // The digits of the solution that places the curve and the markers.
  static constexpr int kPlacingDigits = 18;

  // A new request as read once, its digits and forms aside; none when a field does not read.
  // Drops every solution of the one before.
  void Reset(std::optional<ExactProblem> problem);
  // A new request together with its solution at the problem's own digits and forms, as an exact
  // block has it; the solution is kept only when made with the working as set here.
  void Reset(ExactProblem problem, ExactSolution solution);

  bool HasProblem() const { return problem_.has_value(); }

  // Whether every solve carries the working; a change drops the solutions made the other way.
  void SetWorking(bool on);
  bool Working() const { return working_; }

  // The first solve still missing for a picture at `shownDigits` (clamped into 2..18), with the
  // texts' forms when `forms`; none when both solutions are there. Only with a problem.
  std::optional<NeededSolve> Missing(int shownDigits, bool forms) const;
  // The problem to solve for `needed`.
  ExactProblem ProblemFor(const NeededSolve& needed) const;
  // Keeps the solution of `solved`; one with the forms replaces one without.
  void Add(const NeededSolve& solved, ExactSolution solution);
  // The solution at `digits` (clamped into 2..18); only once Missing found none missing.
  const ExactSolution& At(int digits) const;

 private:
  bool has(const NeededSolve& needed) const;

  std::optional<ExactProblem> problem_;
  // Solutions so far, by the digits they are rounded to.
  std::map<int, ExactSolution> solutions_;
  // The digits of those solutions that carry the forms.
  std::set<int> withForms_;
  bool working_ = false;
};

}  // namespace zandrix::graph
