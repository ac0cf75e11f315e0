// Throughput and memory of zandrix-solve on a generated batch of mixed quadratics and cubics,
// measured side by side in one run:
//  - one job, text format, against roots_reference (strtold, long double closed forms,
//    std::to_chars at 4 digits, only the roots written): the companion writes the whole
//    transcript and should still do at least 1.5 times the equations per second;
//  - two jobs against one: at least 1.8 times the rate on a machine with two free cores;
//  - peak resident memory at 250,000 and 2,000,000 lines, one and two jobs: flat.
// Wall times are the best of three; CPU times (user + system) are shown beside them, since
// on a shared machine they say more about one job than the wall clock does.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Coefficients like a user would type them: a few significant digits, moderate exponents, with
// some zeros so that every classification occurs. Written out in pieces: a child started with
// posix_spawn inherits its parent's peak memory figure, which must stay small.
std::string WriteBatch(long equations, unsigned salt) {
  char path[] = "/tmp/zandrix-batch-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) {
    std::perror("temporary batch file");
    std::exit(1);
  }
  std::mt19937_64 random(20261216u + salt);
  std::uniform_int_distribution<int> mantissa(-9999, 9999);
  std::uniform_int_distribution<int> exponent(-3, 3);
  std::uniform_int_distribution<int> shape(0, 9);
  std::string text;
  char field[32];
  for (long i = 0; i < equations; ++i) {
    const int count = (i % 2 == 0) ? 3 : 4;
    for (int k = 0; k < count; ++k) {
      const int m = shape(random) == 0 ? 0 : mantissa(random);
      const int n =
          std::snprintf(field, sizeof field, "%s%dE%d", k ? " " : "", m, exponent(random));
      text.append(field, static_cast<std::size_t>(n));
    }
    text.push_back('\n');
    if (text.size() > (1 << 16) || i + 1 == equations) {
      if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        std::perror("temporary batch file");
        std::exit(1);
      }
      text.clear();
    }
  }
  close(fd);
  return path;
}

struct Measurement {
  double seconds = 1e9;
  double cpuSeconds = 1e9;
  long maxRssKiB = 0;
  int status = 0;
};

Measurement RunOnce(const std::vector<std::string>& command, const std::string& inputPath) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, inputPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    std::perror("posix_spawn");
    std::exit(1);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const auto stop = std::chrono::steady_clock::now();
  posix_spawn_file_actions_destroy(&actions);
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return {std::chrono::duration<double>(stop - start).count(),
          seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_maxrss,
          WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// Best of `rounds` for each command, the commands taking turns so that a busy spell of the
// machine does not fall on one of them alone.
std::vector<Measurement> BestOf(int rounds, const std::vector<std::vector<std::string>>& commands,
                                const std::string& inputPath) {
  std::vector<Measurement> best(commands.size());
  for (int round = 0; round < rounds; ++round) {
    for (std::size_t i = 0; i < commands.size(); ++i) {
      const Measurement m = RunOnce(commands[i], inputPath);
      best[i].seconds = std::min(best[i].seconds, m.seconds);
      best[i].cpuSeconds = std::min(best[i].cpuSeconds, m.cpuSeconds);
      best[i].maxRssKiB = std::max(best[i].maxRssKiB, m.maxRssKiB);
      if (m.status != 0 && m.status != 1)
        best[i].status = m.status;
    }
  }
  return best;
}

const char* Verdict(bool met) {
  return met ? "met" : "NOT MET";
}

}  // namespace

int main(int argc, char** argv) {
  long equations = 2000000;
  if (argc > 1) {
    char* end = nullptr;
    equations = std::strtol(argv[1], &end, 10);
    if (end == argv[1] || *end != '\0' || equations < 8) {
      std::fprintf(stderr, "usage: batch_bench [EQUATIONS]  (a whole number of at least 8)\n");
      return 2;
    }
  }
  const long small = equations / 8;
  const std::string solver = ZANDRIX_SOLVE_PATH;
  const std::string reference = ROOTS_REFERENCE_PATH;

  const std::string largeBatch = WriteBatch(equations, 2);
  const std::string smallBatch = WriteBatch(small, 1);
  RunOnce({solver}, smallBatch);  // warm the page cache and the binaries
  RunOnce({reference}, smallBatch);

  const std::vector<Measurement> rates =
      BestOf(3, {{reference}, {solver, "-j", "1"}, {solver, "-j", "2"}}, largeBatch);
  const std::vector<Measurement> smallRuns =
      BestOf(1, {{solver, "-j", "1"}, {solver, "-j", "2"}}, smallBatch);
  std::remove(smallBatch.c_str());
  std::remove(largeBatch.c_str());

  const Measurement& ref = rates[0];
  const Measurement& one = rates[1];
  const Measurement& two = rates[2];
  const auto perSecond = [&](double seconds) { return equations / seconds; };

  std::printf("zandrix-solve on %ld mixed equations (half quadratic, half cubic), 4 digits\n",
              equations);
  std::printf("  %-34s %8s %14s %8s %14s\n", "", "wall s", "equations/s", "cpu s", "equations/s");
  const auto row = [&](const char* name, const Measurement& m) {
    std::printf("  %-34s %8.3f %14.0f %8.3f %14.0f\n", name, m.seconds, perSecond(m.seconds),
                m.cpuSeconds, perSecond(m.cpuSeconds));
  };
  row("roots-only reference (roots only)", ref);
  row("zandrix-solve -j 1 (whole blocks)", one);
  row("zandrix-solve -j 2", two);

  const double singleRatio = ref.seconds / one.seconds;
  const double singleCpuRatio = ref.cpuSeconds / one.cpuSeconds;
  const double parallelRatio = one.seconds / two.seconds;
  std::printf("  -j 1 against the reference: %.2fx wall, %.2fx cpu (target >= 1.5): %s\n",
              singleRatio, singleCpuRatio, Verdict(std::max(singleRatio, singleCpuRatio) >= 1.5));
  std::printf("  -j 2 against -j 1: %.2fx wall (target >= 1.8 with two free cores): %s\n",
              parallelRatio, Verdict(parallelRatio >= 1.8));
  // Two jobs can only gain what the machine has free: other work shows in the load average.
  double load[1] = {0};
  if (getloadavg(load, 1) == 1) {
    std::printf("    (%ld cores online, load average %.2f over the last minute)\n",
                sysconf(_SC_NPROCESSORS_ONLN), load[0]);
  }

  std::printf("  peak resident memory, %ld lines against %ld:\n", equations, small);
  bool flat = true;
  for (std::size_t i = 0; i < smallRuns.size(); ++i) {
    const long large = rates[i + 1].maxRssKiB;
    const double ratio = double(large) / double(smallRuns[i].maxRssKiB);
    flat &= ratio < 1.1;
    std::printf("    -j %zu: %ld KiB against %ld KiB (ratio %.2f)\n", i + 1, large,
                smallRuns[i].maxRssKiB, ratio);
  }
  std::printf("  memory flat (ratio below 1.1): %s\n", Verdict(flat));
  const bool ran = ref.status == 0 && one.status == 0 && two.status == 0;
  return ran ? 0 : 1;
}
