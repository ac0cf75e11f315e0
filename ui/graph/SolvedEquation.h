#pragma once

#include <optional>

#include "ExactRequest.h"
#include "ExactRoots.h"
#include "GraphRequest.h"

namespace zandrix::graph {

// What the window gives the graph for each block it wrote: the equation as read and, for a
// block solved exactly, its problem and solution, which the graph takes as they are rather than
// solve again.
struct SolvedEquation {
  struct Exact {
    ExactProblem problem;  // its digits and forms those of the solution
    ExactSolution solution;
  };
  GraphRequest request;
  std::optional<Exact> exact;
};

}  // namespace zandrix::graph
