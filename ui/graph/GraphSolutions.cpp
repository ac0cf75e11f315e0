/*
 * Caches one request's exact solutions by digit count, with a set marking those that carry forms.
 * After Reset, a caller repeats Missing, ProblemFor, the solve itself and Add until Missing
 * returns none; At is valid from then on.
 */
#include "GraphSolutions.h"

#include <utility>

#include "FormatNumber.h"

namespace zandrix::graph {

void GraphSolutions::Reset(std::optional<ExactProblem> problem) {
  problem_ = std::move(problem);
  solutions_.clear();
  withForms_.clear();
}

void GraphSolutions::Reset(ExactProblem problem, ExactSolution solution) {
  // Read before `problem` is moved from below.
  const NeededSolve solved{ClampPrecision(problem.digits), problem.forms == WithForms::Yes};
  const bool madeWithWorking = problem.working == WithWorking::Yes;
  Reset(std::optional<ExactProblem>(std::move(problem)));
  // On a mismatch the problem is still kept, so Missing asks for the solve again.
  if (madeWithWorking == working_)
    Add(solved, std::move(solution));
}

void GraphSolutions::SetWorking(bool on) {
  if (working_ == on)
    return;
  working_ = on;
  solutions_.clear();
  withForms_.clear();
}

bool GraphSolutions::has(const NeededSolve& needed) const {
  return solutions_.contains(needed.digits) &&
         (!needed.forms || withForms_.contains(needed.digits));
}

std::optional<NeededSolve> GraphSolutions::Missing(int shownDigits, bool forms) const {
  const int shown = ClampPrecision(shownDigits);
  // With 6 shown digits and forms, this asks for 18 without forms, then 6 with them. With 18
  // shown, both passes want 18 with forms, so one solve serves both.
  for (const int digits : {kPlacingDigits, shown}) {
    const NeededSolve needed{digits, forms && digits == shown};
    if (!has(needed))
      return needed;
  }
  return std::nullopt;
}

ExactProblem GraphSolutions::ProblemFor(const NeededSolve& needed) const {
  ExactProblem problem = *problem_;
  problem.digits = needed.digits;
  problem.forms = needed.forms ? WithForms::Yes : WithForms::No;
  problem.working = working_ ? WithWorking::Yes : WithWorking::No;
  return problem;
}

void GraphSolutions::Add(const NeededSolve& solved, ExactSolution solution) {
  solutions_.insert_or_assign(solved.digits, std::move(solution));
  if (solved.forms)
    withForms_.insert(solved.digits);
}

const ExactSolution& GraphSolutions::At(int digits) const {
  // Throws std::out_of_range when no solution is held at these digits.
  return solutions_.at(ClampPrecision(digits));
}

}  // namespace zandrix::graph
