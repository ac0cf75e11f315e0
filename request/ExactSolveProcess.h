#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

#include "ExactRequest.h"

namespace zandrix {

// A single product or division of GMP on numbers of millions of digits takes longer than a
// tenth of a second and cannot be interrupted, so a solve on a thread cannot stop at once when
// cancelled. A long request is therefore solved in a child process, which a cancel ends at once
// (SIGKILL): the running executable itself, started with kExactSolveWorkerArgument alone (no
// shell, no search of PATH), which its main() hands to RunExactSolveWorker before anything else.
// The problem goes to the child and the solution comes back over a socket pair (ExactWire). The
// child loads the exact library through the same loader, with the same checks, as the program.
inline constexpr const char* kExactSolveWorkerArgument = "--exact-solve-worker";

// The child's end of the socket pair, at this descriptor number in the child.
inline constexpr int kExactSolveWorkerDescriptor = 3;

// The child ended without a solution: killed, crashed, or its reply did not read.
class ExactSolveProcessFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Solves `problem` in a child process of the running executable; nothing when `cancel` is set
// before the solution is in (the child is then killed and reaped, within a few milliseconds of
// the flag). When the solve fails in the child (its library cannot be loaded, say), its message
// is thrown as std::runtime_error; a child that ends otherwise throws ExactSolveProcessFailed.
// Either way no child is left behind.
std::optional<ExactSolution> SolveExactProblemInProcess(const ExactProblem& problem,
                                                        const ExactCancel& cancel);
// The same with another executable, which is started with the same single argument.
std::optional<ExactSolution> SolveExactProblemInProcessOf(const std::string& executable,
                                                          const ExactProblem& problem,
                                                          const ExactCancel& cancel);

// Numbers of more digits than this make single big-number steps of a solve last longer than a
// prompt stop allows (a product of 65,536 digits takes well under a millisecond).
inline constexpr std::size_t kLongestDigitsSolvedInThread = 65536;

// Whether `problem` has a coefficient or a denominator of more than kLongestDigitsSolvedInThread
// digits, and so is solved in a child process by SolveExactProblemStoppingAtOnce.
bool SolvedInProcess(const ExactProblem& problem);

// SolveExactProblemInProcess for a problem SolvedInProcess, SolveExactProblem (on the calling
// thread, cheaper to start) for any other: either way a cancel stops it within milliseconds.
std::optional<ExactSolution> SolveExactProblemStoppingAtOnce(const ExactProblem& problem,
                                                             const ExactCancel& cancel);

// Whether this process was started as the solving child: its arguments are exactly the
// program's name and kExactSolveWorkerArgument.
bool IsExactSolveWorker(int argc, const char* const* argv);

// The child's whole work: reads the problem from kExactSolveWorkerDescriptor, solves it and
// writes the reply there. Returns the process's exit status.
int RunExactSolveWorker();

}  // namespace zandrix
