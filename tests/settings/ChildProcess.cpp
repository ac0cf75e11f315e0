/*
 * Forks, runs the body in the child under the requested limits, and turns the way the child ended
 * into a short text. Outcomes travel as exit codes and an exception's message through a pipe,
 * which the parent empties before it waits for the child.
 */
#include "ChildProcess.h"

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>

namespace zandrix::testing {
namespace {

constexpr unsigned kNobody = 65534;

// Exit codes of the child; a signal is reported by the system itself.
constexpr int kReturnedTrue = 0;
constexpr int kReturnedFalse = 1;
constexpr int kThrew = 2;
constexpr int kSetupFailed = 3;

}  // namespace

unsigned UnprivilegedUid() {
  return geteuid() == 0 ? kNobody : geteuid();
}

unsigned UnprivilegedGid() {
  return geteuid() == 0 ? kNobody : getegid();
}

std::string RunInChild(const std::function<bool()>& body, const ChildLimits& limits) {
  // Output still buffered would be copied into the child and could appear twice if the body
  // flushes it.
  std::fflush(nullptr);
  int pipeFds[2];
  if (pipe(pipeFds) != 0)
    return "pipe failed";
  const pid_t pid = fork();
  if (pid < 0)
    return "fork failed";
  if (pid == 0) {
    close(pipeFds[0]);
    if (limits.memoryBytes > 0) {
      const rlimit limit{limits.memoryBytes, limits.memoryBytes};
      if (setrlimit(RLIMIT_AS, &limit) != 0)
        _exit(kSetupFailed);
    }
    // Groups and gid go first: after setuid the process no longer has the right to change them.
    if (limits.asUnprivileged && geteuid() == 0 &&
        (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
      _exit(kSetupFailed);
    alarm(limits.seconds);
    int code = kReturnedFalse;
    try {
      code = body() ? kReturnedTrue : kReturnedFalse;
    } catch (const std::exception& e) {
      const std::size_t length = std::strlen(e.what());
      [[maybe_unused]] const ssize_t written = write(pipeFds[1], e.what(), length);
      code = kThrew;
    } catch (...) {
      code = kThrew;
    }
    // _exit skips the exit handlers and static destructors inherited from the test program.
    _exit(code);
  }
  // With this copy of the write end open, the read loop would never see the end of the pipe.
  close(pipeFds[1]);
  std::string message;
  char buffer[256];
  ssize_t got;
  // Reading comes before waitpid, so a message longer than the pipe holds cannot block the child
  // while the parent waits for it.
  while ((got = read(pipeFds[0], buffer, sizeof buffer)) > 0)
    message.append(buffer, static_cast<std::size_t>(got));
  close(pipeFds[0]);

  int status = 0;
  if (waitpid(pid, &status, 0) != pid)
    return "waitpid failed";
  if (WIFSIGNALED(status)) {
    if (WTERMSIG(status) == SIGALRM)
      return "timed out";
    return "killed by signal " + std::to_string(WTERMSIG(status));
  }
  switch (WEXITSTATUS(status)) {
    case kReturnedTrue:
      return "ok";
    case kReturnedFalse:
      return "returned false";
    case kThrew:
      return "threw " + message;
    case kSetupFailed:
      return "could not set up the child";
    default:
      return "exit code " + std::to_string(WEXITSTATUS(status));
  }
}

}  // namespace zandrix::testing
