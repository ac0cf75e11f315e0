#include "ExactSolveProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <string_view>
#include <utility>

#include "ExactWire.h"

extern char** environ;

namespace zandrix {

namespace {

// How often the parent looks at the cancel flag while the child works: the stop after a
// cancel is this plus the child's end.
constexpr int kCancelPollMs = 5;

constexpr std::size_t kChunk = std::size_t{1} << 16;

class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }
  int Get() const { return fd_; }
  void Close() { Reset(-1); }
  void Reset(int fd) {
    if (fd_ >= 0)
      ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_;
};

// The started child; killed and reaped unless its end was waited for.
class Child {
 public:
  explicit Child(pid_t pid) : pid_(pid) {}
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      Reap();
    }
  }
  // The child's wait status once it has ended.
  int Reap() {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return status;
  }

 private:
  pid_t pid_;
};

[[noreturn]] void Fail(const std::string& what) {
  throw ExactSolveProcessFailed("The exact solver's process " + what + ".");
}

std::string ErrnoText(int error) {
  return "(error " + std::to_string(error) + ")";
}

pid_t Spawn(const std::string& executable, int childEnd) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  // Only the socket and the standard descriptors go to the child.
  posix_spawn_file_actions_adddup2(&actions, childEnd, kExactSolveWorkerDescriptor);
  posix_spawn_file_actions_addclosefrom_np(&actions, kExactSolveWorkerDescriptor + 1);
  // The child starts with no signal blocked and every signal at its default action.
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &all);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  std::string name = executable;
  std::string argument = kExactSolveWorkerArgument;
  char* argv[] = {name.data(), argument.data(), nullptr};
  pid_t pid = -1;
  const int error = ::posix_spawn(&pid, executable.c_str(), &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0)
    Fail("could not be started " + ErrnoText(error));
  return pid;
}

// Sends `bytes` and then the end of the request, looking at `cancel` while the child reads;
// false when cancelled.
bool Send(int fd, std::string_view bytes, const ExactCancel& cancel) {
  while (!bytes.empty()) {
    if (Cancelled(&cancel))
      return false;
    pollfd ready{fd, POLLOUT, 0};
    if (::poll(&ready, 1, kCancelPollMs) <= 0)
      continue;
    const ssize_t sent =
        ::send(fd, bytes.data(), std::min(bytes.size(), kChunk), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0) {
      if (errno == EAGAIN || errno == EINTR)
        continue;
      return true;  // the child has gone: its end tells why
    }
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  ::shutdown(fd, SHUT_WR);
  return true;
}

// Everything the child writes until it closes its end; nothing when cancelled first.
std::optional<std::string> Receive(int fd, const ExactCancel& cancel) {
  std::string bytes;
  char chunk[kChunk];
  for (;;) {
    if (Cancelled(&cancel))
      return std::nullopt;
    pollfd ready{fd, POLLIN, 0};
    if (::poll(&ready, 1, kCancelPollMs) <= 0)
      continue;
    const ssize_t got = ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
    if (got < 0) {
      if (errno == EAGAIN || errno == EINTR)
        continue;
      return bytes;  // reset: the child has gone
    }
    if (got == 0)
      return bytes;
    bytes.append(chunk, static_cast<std::size_t>(got));
  }
}

std::string EndOf(int status) {
  if (WIFSIGNALED(status))
    return "stopped on signal " + std::to_string(WTERMSIG(status));
  return "ended with status " + std::to_string(WEXITSTATUS(status)) + " and no solution";
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::optional<ExactSolution> SolveExactProblemInProcess(const ExactProblem& problem,
                                                        const ExactCancel& cancel) {
  return SolveExactProblemInProcessOf("/proc/self/exe", problem, cancel);
}

std::optional<ExactSolution> SolveExactProblemInProcessOf(const std::string& executable,
                                                          const ExactProblem& problem,
                                                          const ExactCancel& cancel) {
  if (Cancelled(&cancel))
    return std::nullopt;
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
    Fail("could not be started " + ErrnoText(errno));
  Descriptor parentEnd(ends[0]);
  Descriptor childEnd(ends[1]);
  // The child's end is moved to its place by dup2, which keeps close-on-exec when it is there
  // already.
  if (childEnd.Get() == kExactSolveWorkerDescriptor) {
    childEnd.Reset(::fcntl(childEnd.Get(), F_DUPFD_CLOEXEC, kExactSolveWorkerDescriptor + 1));
    if (childEnd.Get() < 0)
      Fail("could not be started " + ErrnoText(errno));
  }
  Child child(Spawn(executable, childEnd.Get()));
  childEnd.Close();

  if (!Send(parentEnd.Get(), ProblemBytes(problem), cancel))
    return std::nullopt;  // ~Child kills and reaps it
  const std::optional<std::string> bytes = Receive(parentEnd.Get(), cancel);
  if (!bytes)
    return std::nullopt;
  const int status = child.Reap();
  std::optional<ExactReply> reply = ReplyOfBytes(*bytes);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    Fail(EndOf(status));
  if (!reply)
    Fail("sent a reply that does not read");
  if (!reply->solution)
    throw std::runtime_error(reply->failure);
  return std::move(reply->solution);
}

bool SolvedInProcess(const ExactProblem& problem) {
  for (const auto* numbers : {&problem.coefficients, &problem.denominators})
    for (const ExactDecimal& number : *numbers)
      if (number.digits.size() > kLongestDigitsSolvedInThread)
        return true;
  return false;
}

std::optional<ExactSolution> SolveExactProblemStoppingAtOnce(const ExactProblem& problem,
                                                             const ExactCancel& cancel) {
  return SolvedInProcess(problem) ? SolveExactProblemInProcess(problem, cancel)
                                  : SolveExactProblem(problem, cancel);
}

bool IsExactSolveWorker(int argc, const char* const* argv) {
  return argc == 2 && std::strcmp(argv[1], kExactSolveWorkerArgument) == 0;
}

int RunExactSolveWorker() {
  // The child goes with the program, however that ends: the signal comes when the thread that
  // started it ends, which waits for the child unless the whole program is ending.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  const int fd = kExactSolveWorkerDescriptor;
  std::string request;
  char chunk[kChunk];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR)
      continue;
    if (got <= 0)
      break;
    request.append(chunk, static_cast<std::size_t>(got));
  }
  // A parent gone before the signal above was asked for has closed its end altogether.
  pollfd peer{fd, 0, 0};
  if (::poll(&peer, 1, 0) > 0 && (peer.revents & POLLHUP) != 0)
    return 1;
  const std::optional<ExactProblem> problem = ProblemOfBytes(request);
  if (!problem)
    return 2;
  std::string reply;
  try {
    const std::optional<ExactSolution> solution = SolveExactProblem(*problem, ExactCancel{false});
    reply = SolutionBytes(*solution);
  } catch (const std::exception& error) {
    reply = FailureBytes(*error.what() != '\0' ? error.what() : "Unknown error");
  } catch (...) {
    reply = FailureBytes("Unknown error");
  }
  return WriteAll(fd, reply) ? 0 : 1;
}

}  // namespace zandrix
