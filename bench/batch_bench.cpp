// Throughput and memory of zandrix-solve on a generated batch of mixed quadratics and cubics.
// Prints equations per second and peak resident memory for two batch sizes, so that a memory
// figure that grows with the input shows up as a ratio above 1.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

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
      const int n = std::snprintf(field, sizeof field, "%s%dE%d", k ? " " : "", m, exponent(random));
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
  double seconds;
  long maxRssKiB;
  int status;
};

Measurement RunSolver(const char* solver, const std::string& inputPath) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, inputPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(solver), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, solver, &actions, nullptr, argv, environ) != 0) {
    std::perror("posix_spawn");
    std::exit(1);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const auto stop = std::chrono::steady_clock::now();
  posix_spawn_file_actions_destroy(&actions);
  return {std::chrono::duration<double>(stop - start).count(), usage.ru_maxrss,
          WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PATH-TO-zandrix-solve [EQUATIONS]\n", argv[0]);
    return 2;
  }
  const char* solver = argv[1];
  const long equations = argc > 2 ? std::atol(argv[2]) : 2000000;

  const std::string small = WriteBatch(equations / 8, 1);
  const std::string large = WriteBatch(equations, 2);

  RunSolver(solver, small);  // warm the page cache and the binary
  Measurement best{1e9, 0, 0};
  for (int round = 0; round < 3; ++round) {
    const Measurement m = RunSolver(solver, large);
    if (m.seconds < best.seconds) best = m;
  }
  const Measurement smallRun = RunSolver(solver, small);
  std::remove(small.c_str());
  std::remove(large.c_str());

  std::printf("zandrix-solve batch of %ld mixed equations (half quadratic, half cubic), 4 digits\n",
              equations);
  std::printf("  best of 3: %.3f s  ->  %.0f equations/s (target >= 1000000)\n", best.seconds,
              equations / best.seconds);
  std::printf("  peak resident memory: %ld KiB for %ld equations, %ld KiB for %ld (ratio %.2f)\n",
              best.maxRssKiB, equations, smallRun.maxRssKiB, equations / 8,
              double(best.maxRssKiB) / double(smallRun.maxRssKiB));
  return best.status == 0 || best.status == 1 ? 0 : 1;
}
