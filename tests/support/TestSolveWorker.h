#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string_view>

#include "ExactSolveProcess.h"

namespace zandrix::testing {

// The environment variable that makes a test program's solving child misbehave, as a child
// that crashes, ends early or answers nonsense would: "crash", "exit" or "garbage".
inline constexpr const char* kWorkerFaultVariable = "ZANDRIX_TEST_SOLVE_WORKER_FAULT";

// A test program solves long requests in a child of itself, as the window does: its main()
// calls this first. Returns whether this process is that child, and then its exit status.
// Whether this process has a child, running or ended and not yet waited for: waitid fails only
// when there is none.
inline bool HasChildProcess() {
  siginfo_t info{};
  return ::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == 0;
}

inline bool RunTestSolveWorker(int argc, char** argv, int& status) {
  if (!IsExactSolveWorker(argc, argv))
    return false;
  const char* fault = std::getenv(kWorkerFaultVariable);
  const std::string_view kind = fault != nullptr ? fault : "";
  if (kind == "crash") {
    // The default action, not a sanitizer's handler, which would turn the crash into an exit.
    std::signal(SIGSEGV, SIG_DFL);
    std::raise(SIGSEGV);
  }
  if (kind == "exit") {
    status = 3;
    return true;
  }
  if (kind == "garbage") {
    constexpr std::string_view nonsense = "ZXS1 not a solution";
    status = ::write(kExactSolveWorkerDescriptor, nonsense.data(), nonsense.size()) < 0 ? 1 : 0;
    return true;
  }
  status = RunExactSolveWorker();
  return true;
}

}  // namespace zandrix::testing
