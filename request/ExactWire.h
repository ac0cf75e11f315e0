#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ExactRequest.h"
#include "ExactRoots.h"

namespace zandrix {

// The bytes an exact problem and its solution travel in between the window and the process that
// solves a long request (ExactSolveProcess): each value whole, as it was, in a layout private to
// one build of the program (parent and child are the same executable). Reading checks every
// count and kind, so that bytes cut short or of another kind read as nothing, never as a value.
std::string ProblemBytes(const ExactProblem& problem);
std::optional<ExactProblem> ProblemOfBytes(std::string_view bytes);

// The reply: a solution, or the message of the failure that kept the solve from one.
struct ExactReply {
  std::optional<ExactSolution> solution;
  std::string failure;
};
std::string SolutionBytes(const ExactSolution& solution);
std::string FailureBytes(std::string_view message);
std::optional<ExactReply> ReplyOfBytes(std::string_view bytes);

}  // namespace zandrix
