// Peak memory of zandrix-solve while its output blocks: 3,000 short lines, then lines of 16 MiB
// (blanks ending in "1 -3 2"), piped in while nobody reads the output, at 1, 2, 4 and 16 jobs.
// Each figure is printed beside the bound the README gives, (jobs + 2) times the longest line
// plus a few MiB, with their ratio; the input the companion took before it stopped reading is
// shown too.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

constexpr std::size_t kLongLine = std::size_t{16} << 20;
constexpr int kLongLines = 40;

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

Figures Measure(int jobs, const std::string& shortLines, const std::string& longLine) {
  int in[2], out[2];
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
    return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::string program = ZANDRIX_SOLVE_PATH, option = "-j", count = std::to_string(jobs);
  char* argv[] = {program.data(), option.data(), count.data(), nullptr};
  pid_t pid = -1;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0)
    return {};
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  close(out[1]);
  fcntl(in[1], F_SETFL, O_NONBLOCK);

  // Fed until the companion has taken nothing for three seconds, or all is taken.
  std::vector<std::string_view> pieces{shortLines};
  for (int i = 0; i < kLongLines; ++i) pieces.emplace_back(longLine);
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

}  // namespace

int main() {
  std::signal(SIGPIPE, SIG_IGN);
  std::string shortLines;
  for (int i = 0; i < 3000; ++i) shortLines += "1 -3 2\n";
  const std::string longLine = std::string(kLongLine - 6, ' ') + "1 -3 2\n";
  std::printf("output blocked; input 3,000 short lines and %d lines of 16 MiB\n", kLongLines);
  std::printf("%6s %12s %12s %8s %12s\n", "jobs", "peak MiB", "bound MiB", "ratio", "taken MiB");
  for (const int jobs : {1, 2, 4, 16}) {
    const Figures f = Measure(jobs, shortLines, longLine);
    const double bound = (jobs + 2) * 16.0 + 8;
    const double peak = static_cast<double>(f.peakKiB) / 1024;
    std::printf("%6d %12.1f %12.1f %8.2f %12.1f\n", jobs, peak, bound, peak / bound, f.takenMiB);
  }
  return 0;
}
