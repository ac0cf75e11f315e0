/*
 * Runs a solver executable as a child process and gives tests its output, exit status and peak
 * memory. Start spawns the child on chosen descriptors and Wait reaps it; RunSolverFed joins the
 * two around a poll loop that feeds input and drains both outputs, and RunSolver passes it a
 * single piece. The program path is a global that OtherProgram swaps for its lifetime and Start
 * reads.
 */
#include "SolverProcess.h"

#include <gtest/gtest.h>
#include <filesystem>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace solver_process {
namespace {

// The tests write to children that may have exited; a broken pipe is a result to check, not
// a reason for the test program to die.
const bool kSigpipeIgnored = [] {
  std::signal(SIGPIPE, SIG_IGN);
  return true;
}();

}  // namespace

namespace {
std::string g_program = ZANDRIX_SOLVE_PATH;
}  // namespace

OtherProgram::OtherProgram(std::string program) {
  g_program = std::move(program);
}

// Goes back to the built path, not to one set earlier, so two such objects must not overlap.
OtherProgram::~OtherProgram() {
  g_program = ZANDRIX_SOLVE_PATH;
}

pid_t Start(const std::vector<std::string>& args, const Streams& streams, bool ignoreSigpipe) {
  (void)kSigpipeIgnored;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const int wanted[3] = {streams.in, streams.out, streams.err};
  for (int target = 0; target < 3; ++target) {
    // dup2 leaves close-on-exec off on the new descriptor, so pipe ends opened with O_CLOEXEC
    // reach the child only as 0, 1 or 2.
    if (wanted[target] >= 0)
      posix_spawn_file_actions_adddup2(&actions, wanted[target], target);
  }
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // An ignored signal stays ignored across exec, and this process ignores SIGPIPE, so the default
  // must be asked for.
  if (!ignoreSigpipe) {
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  }
  std::vector<char*> argv{g_program.data()};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, g_program.c_str(), &actions, &attributes, argv.data(), environ) != 0) {
    ADD_FAILURE() << "could not start " << g_program;
    pid = -1;
  }
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// A pid of -1, which Start returns on failure, must not reach wait4, where it would mean any
// child. Status -1 with a nonzero signal tells a killed child from that case.
Exit Wait(pid_t pid) {
  Exit result;
  int status = 0;
  rusage usage{};
  if (pid < 0 || wait4(pid, &status, 0, &usage) != pid)
    return result;
  if (WIFEXITED(status))
    result.status = WEXITSTATUS(status);
  if (WIFSIGNALED(status))
    result.signal = WTERMSIG(status);
  result.maxRssKiB = usage.ru_maxrss;
  return result;
}

Run RunSolverFed(const std::vector<std::string>& args,
                 const std::function<std::string_view()>& next) {
  int in[2], out[2], err[2];
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
    ADD_FAILURE() << "pipe failed";
  const pid_t pid = Start(args, {in[0], out[1], err[1]});
  // A write end of out or err left open here would hold back end of file, and the loop below would
  // never finish.
  close(in[0]);
  close(out[1]);
  close(err[1]);

  Run run;
  // A blocking write of a large piece could stall while the child waits for its own full output
  // pipe to be drained.
  fcntl(in[1], F_SETFL, O_NONBLOCK);
  std::string_view piece = next();
  bool inputOpen = true;
  if (piece.empty()) {
    close(in[1]);
    inputOpen = false;
  }
  bool outOpen = true, errOpen = true;
  while (outOpen || errOpen) {
    std::vector<pollfd> fds;
    if (inputOpen)
      fds.push_back({in[1], POLLOUT, 0});
    if (outOpen)
      fds.push_back({out[0], POLLIN, 0});
    if (errOpen)
      fds.push_back({err[0], POLLIN, 0});
    poll(fds.data(), fds.size(), -1);
    for (const pollfd& p : fds) {
      if (p.revents == 0)
        continue;
      if (p.fd == in[1]) {
        const ssize_t n = write(in[1], piece.data(), piece.size());
        if (n > 0) {
          run.fed += static_cast<std::size_t>(n);
          piece.remove_prefix(static_cast<std::size_t>(n));
          if (piece.empty())
            piece = next();
        }
        // EAGAIN only means a full pipe, and the piece is kept for the next round. Closing after
        // the last piece gives the child its end of file.
        if ((n < 0 && errno != EAGAIN) || piece.empty()) {
          close(in[1]);
          inputOpen = false;
        }
        continue;
      }
      std::array<char, 65536> buffer;
      const ssize_t n = read(p.fd, buffer.data(), buffer.size());
      std::string& target = p.fd == out[0] ? run.out : run.err;
      if (n > 0) {
        target.append(buffer.data(), static_cast<std::size_t>(n));
      } else {
        close(p.fd);
        (p.fd == out[0] ? outOpen : errOpen) = false;
      }
    }
  }
  // A child may close both outputs and still be reading; without this close it would see no end of
  // input and Wait would block.
  if (inputOpen)
    close(in[1]);
  const Exit exit = Wait(pid);
  run.status = exit.status;
  run.maxRssKiB = exit.maxRssKiB;
  return run;
}

Run RunSolver(const std::vector<std::string>& args, const std::string& input) {
  bool given = false;
  // An empty input makes the first piece empty, so the child's standard input is closed at once.
  return RunSolverFed(args, [&]() -> std::string_view {
    if (given)
      return {};
    given = true;
    return input;
  });
}

TempDir::TempDir() {
  char pattern[] = "/tmp/zandrix-cli-test-XXXXXX";
  if (mkdtemp(pattern) == nullptr)
    ADD_FAILURE() << "mkdtemp failed";
  path_ = pattern;
}

TempDir::~TempDir() {
  // Tests leave folders of their own in it too: the whole tree goes.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> TempDir::Entries() const {
  std::vector<std::string> names;
  // A folder that cannot be opened gives an empty list; the names come unsorted, in readdir's
  // order.
  if (DIR* dir = opendir(path_.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..")
        names.push_back(name);
    }
    closedir(dir);
  }
  return names;
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const std::string& path) {
  // A file that cannot be opened reads as an empty string.
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace solver_process
