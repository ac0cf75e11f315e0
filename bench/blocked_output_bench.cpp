// Peak memory of zandrix-solve on lines of 16 MiB (blanks ending in "1 -3 2") at 1, 2, 8 and
// 16 jobs, in two runs each: the whole input solved while the output is read, and the output
// blocked (3,000 short lines first, then long lines piped in while nobody reads the output).
// Each figure is the resident peak a user sees, allocator included, printed beside the bound
// the README gives, (jobs + 2) times the longest line plus a few MiB, with their ratio; for
// the blocked output the input the companion took before it stopped reading is shown too.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr std::size_t kLongLine = std::size_t{16} << 20;
constexpr int kBlockedLongLines = 40;
constexpr int kReadLongLines = 24;

long PeakKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0)
      return std::stol(line.substr(6));
  }
  return -1;
}

struct Figures {
  long peakKiB = -1;
  double takenMiB = 0;
};

// The companion at `jobs` jobs, its standard input and output pipes to this process.
pid_t Start(int jobs, int in[2], int out[2]) {
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
    return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::string program = ZANDRIX_SOLVE_PATH, option = "-j", count = std::to_string(jobs);
  char* argv[] = {program.data(), option.data(), count.data(), nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0)
    pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(out[1]);
  return pid;
}

// Every line solved, the output read as it comes; the peak from the kernel's account at exit.
// The lines are written from a block of 1 MiB: the peak a child starts with counts what this
// process held when it started the child, which is to stay small beside the figure.
Figures MeasureRead(int jobs) {
  const std::string blanks(std::size_t{1} << 20, ' ');
  constexpr std::string_view kEnd = "1 -3 2\n";
  int in[2], out[2];
  const pid_t pid = Start(jobs, in, out);
  if (pid < 0)
    return {};
  std::thread drain([fd = out[0]] {
    char buffer[65536];
    while (read(fd, buffer, sizeof buffer) > 0) {
    }
  });
  std::size_t taken = 0;
  const auto feed = [&](std::string_view piece) {
    while (!piece.empty()) {
      const ssize_t wrote = write(in[1], piece.data(), piece.size());
      if (wrote <= 0)
        return;
      piece.remove_prefix(static_cast<std::size_t>(wrote));
      taken += static_cast<std::size_t>(wrote);
    }
  };
  for (int i = 0; i < kReadLongLines; ++i) {
    for (std::size_t left = kLongLine - (kEnd.size() - 1); left > 0;) {
      const std::size_t piece = std::min(left, blanks.size());
      feed(std::string_view(blanks).substr(0, piece));
      left -= piece;
    }
    feed(kEnd);
  }
  close(in[1]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  drain.join();
  close(out[0]);
  return {usage.ru_maxrss, static_cast<double>(taken) / (1 << 20)};
}

// Fed until the companion has taken nothing for three seconds, or all is taken.
Figures MeasureBlocked(int jobs, const std::string& shortLines, const std::string& longLine) {
  int in[2], out[2];
  const pid_t pid = Start(jobs, in, out);
  if (pid < 0)
    return {};
  fcntl(in[1], F_SETFL, O_NONBLOCK);
  std::vector<std::string_view> pieces{shortLines};
  for (int i = 0; i < kBlockedLongLines; ++i) pieces.emplace_back(longLine);
  std::size_t taken = 0;
  bool stalled = false;
  for (std::string_view piece : pieces) {
    while (!piece.empty() && !stalled) {
      const ssize_t wrote = write(in[1], piece.data(), piece.size());
      if (wrote > 0) {
        piece.remove_prefix(static_cast<std::size_t>(wrote));
        taken += static_cast<std::size_t>(wrote);
        continue;
      }
      pollfd p{in[1], POLLOUT, 0};
      stalled = poll(&p, 1, 3000) == 0;
    }
    if (stalled)
      break;
  }
  Figures figures{PeakKiB(pid), static_cast<double>(taken) / (1 << 20)};
  close(in[1]);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  close(out[0]);
  return figures;
}

void Print(int jobs, const Figures& f, bool withTaken) {
  const double bound = (jobs + 2) * 16.0 + 8;
  const double peak = static_cast<double>(f.peakKiB) / 1024;
  std::printf("%6d %12.1f %12.1f %8.2f", jobs, peak, bound, peak / bound);
  if (withTaken)
    std::printf(" %12.1f", f.takenMiB);
  std::printf("\n");
}

}  // namespace

int main() {
  std::signal(SIGPIPE, SIG_IGN);
  const int jobCounts[] = {1, 2, 8, 16};
  std::printf("output read; input %d lines of 16 MiB\n", kReadLongLines);
  std::printf("%6s %12s %12s %8s\n", "jobs", "peak MiB", "bound MiB", "ratio");
  for (const int jobs : jobCounts) Print(jobs, MeasureRead(jobs), false);

  // The blocked companion's peak is read from its own account, whatever this process holds.
  std::string shortLines;
  for (int i = 0; i < 3000; ++i) shortLines += "1 -3 2\n";
  const std::string longLine = std::string(kLongLine - 6, ' ') + "1 -3 2\n";

  std::printf("\noutput blocked; input 3,000 short lines and %d lines of 16 MiB\n",
              kBlockedLongLines);
  std::printf("%6s %12s %12s %8s %12s\n", "jobs", "peak MiB", "bound MiB", "ratio", "taken MiB");
  for (const int jobs : jobCounts) Print(jobs, MeasureBlocked(jobs, shortLines, longLine), true);
  return 0;
}
