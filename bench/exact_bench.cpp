// The exact-roots mode against the classic mode on the same batch of typed equations, measured
// side by side in one run at 4 and at 18 digits: the companion as a whole (reading, solving,
// writing the blocks) classic, with --exact and with --forms, the same requests in process, the
// loading of the solver's library, and the cost of the very first exact request in a process once
// it is loaded, as the window's first OK pays it. Then the worst-case table: a corpus of
// pathological lines, each timed alone at every precision, with and without the forms, and a
// field of megabytes as a decimal beside the same as a fraction. `exact_bench --worst-cases` and
// `exact_bench --long-fractions` run those tables alone; `exact_bench N` sets the batch's size.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "ExactLoader.h"
#include "ExactRequest.h"
#include "SolveRequest.h"
#include "WorstCaseCorpus.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The ways a batch is solved: classic, exact digits, exact digits with exact forms, and exact
// digits with the working, without and with forms.
enum class Mode { Classic, Exact, Forms, Working, WorkingForms };

bool WithForms(Mode mode) {
  return mode == Mode::Forms || mode == Mode::WorkingForms;
}
bool WithWorking(Mode mode) {
  return mode == Mode::Working || mode == Mode::WorkingForms;
}

// The batch of the companion's throughput bench: a few significant digits, moderate
// exponents, some zeros, half quadratics and half cubics.
std::vector<std::vector<std::string>> MakeBatch(long equations) {
  std::mt19937_64 random(20261216u);
  std::uniform_int_distribution<int> mantissa(-9999, 9999);
  std::uniform_int_distribution<int> exponent(-3, 3);
  std::uniform_int_distribution<int> shape(0, 9);
  std::vector<std::vector<std::string>> batch;
  for (long i = 0; i < equations; ++i) {
    const int count = (i % 2 == 0) ? 3 : 4;
    std::vector<std::string> fields;
    for (int k = 0; k < count; ++k) {
      const int m = shape(random) == 0 ? 0 : mantissa(random);
      fields.push_back(std::to_string(m) + "E" + std::to_string(exponent(random)));
    }
    batch.push_back(fields);
  }
  return batch;
}

std::string WriteBatchFile(const std::vector<std::vector<std::string>>& batch) {
  char path[] = "/tmp/zandrix-exact-batch-XXXXXX";
  const int fd = mkstemp(path);
  std::string text;
  for (const auto& fields : batch) {
    for (std::size_t i = 0; i < fields.size(); ++i) text += (i ? " " : "") + fields[i];
    text.push_back('\n');
  }
  if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    std::perror("temporary batch file");
    std::exit(1);
  }
  close(fd);
  return path;
}

// Wall seconds; the child's CPU seconds (user and system) in `cpuSeconds` when given, which
// other processes on the machine disturb less.
double RunCompanion(const std::string& input, int precision, Mode mode,
                    double* cpuSeconds = nullptr) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::string digits = std::to_string(precision);
  std::vector<char*> argv{const_cast<char*>(ZANDRIX_SOLVE_PATH), const_cast<char*>("-p"),
                          digits.data()};
  if (mode == Mode::Exact)
    argv.push_back(const_cast<char*>("--exact"));
  if (WithForms(mode))
    argv.push_back(const_cast<char*>("--forms"));
  if (WithWorking(mode))
    argv.push_back(const_cast<char*>("--working"));
  argv.push_back(nullptr);
  const auto start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, ZANDRIX_SOLVE_PATH, &actions, nullptr, argv.data(), environ) != 0) {
    std::perror("posix_spawn");
    std::exit(1);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  posix_spawn_file_actions_destroy(&actions);
  if (cpuSeconds != nullptr) {
    *cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                  static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

class CountingTranscript final : public zandrix::Transcript {
 public:
  void AppendLine(std::string_view line) override { chars += line.size() + 1; }
  void Clear() override {}
  std::size_t chars = 0;
};

// One request as the window's OK runs it, in either mode.
zandrix::RequestResult Request(const std::vector<std::string>& texts, Mode mode,
                               zandrix::Transcript& transcript,
                               const zandrix::PrecisionSource& precision) {
  std::array<zandrix::TextField, 4> fields;
  std::array<zandrix::CoefficientField*, 4> pointers{};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    fields[i].SetText(texts[i]);
    pointers[i] = &fields[i];
  }
  if (mode != Mode::Classic) {
    const std::optional<zandrix::ExactProblem> problem = zandrix::ReadExactProblem(
        std::span(pointers.data(), texts.size()), precision, '.',
        WithForms(mode) ? zandrix::WithForms::Yes : zandrix::WithForms::No, nullptr,
        WithWorking(mode) ? zandrix::WithWorking::Yes : zandrix::WithWorking::No);
    if (!problem)
      return {zandrix::RequestOutcome::InputError, zandrix::Fault::None};
    const zandrix::ExactCancel never{false};
    zandrix::WriteExactBlock(*problem, *zandrix::SolveExactProblem(*problem, never), transcript,
                             zandrix::TextStyle{});
    return {zandrix::RequestOutcome::Solved, zandrix::Fault::None};
  }
  if (texts.size() == 3) {
    const std::span<zandrix::CoefficientField* const, 3> three(pointers.data(), 3);
    return zandrix::Solve2(three, transcript, precision, zandrix::TextStyle{});
  }
  const std::span<zandrix::CoefficientField* const, 4> four(pointers.data(), 4);
  return zandrix::Solve3(four, transcript, precision, zandrix::TextStyle{});
}

double NsPerRequest(const std::vector<std::vector<std::string>>& batch, Mode mode, int precision,
                    std::size_t& sink) {
  CountingTranscript transcript;
  const zandrix::FixedPrecision digits(precision);
  const auto start = Clock::now();
  for (const auto& texts : batch) Request(texts, mode, transcript, digits);
  sink += transcript.chars;
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
         static_cast<double>(batch.size());
}

double FirstRequestMicroseconds(const std::vector<std::string>& texts) {
  CountingTranscript transcript;
  const zandrix::FixedPrecision digits(4);
  const auto start = Clock::now();
  Request(texts, Mode::Exact, transcript, digits);
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// One pathological line at one precision, timed alone: the best of three requests, as others
// share the machine. False when the line did not read.
bool WorstCaseMilliseconds(const zandrix::bench::Line& texts, int precision, Mode mode,
                           double& ms) {
  CountingTranscript transcript;
  const zandrix::FixedPrecision digits(precision);
  ms = 1e30;
  for (int round = 0; round < 3; ++round) {
    const auto start = Clock::now();
    const zandrix::RequestResult result = Request(texts, mode, transcript, digits);
    ms = std::min(ms, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (result.outcome != zandrix::RequestOutcome::Solved)
      return false;
  }
  return true;
}

std::string Shown(const zandrix::bench::Line& line) {
  std::string text;
  for (const std::string& field : line) {
    text += text.empty() ? "" : " ";
    text += field.size() <= 24
                ? field
                : field.substr(0, 10) + "...(" + std::to_string(field.size()) + " chars)";
  }
  return text;
}

// The worst-case table: every line of the corpus at every precision from 2 to 18, each timed
// alone; per family its slowest, then the slowest line of all in a companion of its own, less
// the companion's time for an ordinary line (its start-up). False when a line is longer than
// the bound covers or does not read.
bool WorstCaseTable(Mode mode, double boundMilliseconds) {
  const std::vector<zandrix::bench::Family> families = zandrix::bench::WorstCaseCorpus();
  std::printf(
      "\nworst cases%s: each line alone, every precision 2..18, best of 3 (target: every "
      "line <= %.0f ms)\n",
      mode == Mode::Forms          ? " with forms"
      : mode == Mode::Working      ? " with the working"
      : mode == Mode::WorkingForms ? " with the working and forms"
                                   : "",
      boundMilliseconds);
  std::printf("%-62s %5s %9s %4s\n", "family", "lines", "slowest", "at P");
  zandrix::bench::Line slowestLine;
  double slowest = 0;
  int slowestPrecision = 2;
  bool sound = true;
  for (const zandrix::bench::Family& family : families) {
    double worst = 0;
    int worstPrecision = 2;
    for (const zandrix::bench::Line& line : family.lines) {
      if (zandrix::bench::LineLength(line) > zandrix::bench::kLongestLine) {
        std::printf("  line of %zu characters in \"%s\"\n", zandrix::bench::LineLength(line),
                    family.name.c_str());
        sound = false;
      }
      for (int precision = 2; precision <= 18; ++precision) {
        double ms = 0;
        if (!WorstCaseMilliseconds(line, precision, mode, ms)) {
          std::printf("  does not read: %s\n", Shown(line).c_str());
          sound = false;
          break;
        }
        if (ms > worst) {
          worst = ms;
          worstPrecision = precision;
        }
        if (ms > slowest) {
          slowest = ms;
          slowestPrecision = precision;
          slowestLine = line;
        }
      }
    }
    std::printf("%-62s %5zu %6.2f ms %4d\n", family.name.c_str(), family.lines.size(), worst,
                worstPrecision);
  }
  std::printf("slowest line (%.2f ms at -p %d): %s\n", slowest, slowestPrecision,
              Shown(slowestLine).c_str());

  // The same line in a fresh companion, against an ordinary line: the difference is what the
  // line costs beyond the process's start-up, library loading included in both.
  const std::string hard = WriteBatchFile({slowestLine});
  const std::string easy = WriteBatchFile({{"1", "-3", "2"}});
  double hardSeconds = 1e30, easySeconds = 1e30, hardCpu = 1e30, easyCpu = 1e30;
  for (int round = 0; round < 5; ++round) {
    double cpu = 0;
    hardSeconds = std::min(hardSeconds, RunCompanion(hard, slowestPrecision, mode, &cpu));
    hardCpu = std::min(hardCpu, cpu);
    easySeconds = std::min(easySeconds, RunCompanion(easy, slowestPrecision, mode, &cpu));
    easyCpu = std::min(easyCpu, cpu);
  }
  std::remove(hard.c_str());
  std::remove(easy.c_str());
  std::printf(
      "  in a companion of its own, CPU (wall): %.1f ms (%.1f), an ordinary line %.1f ms "
      "(%.1f):\n  %.1f ms of CPU beyond start-up (target <= %.0f)\n",
      hardCpu * 1000, hardSeconds * 1000, easyCpu * 1000, easySeconds * 1000,
      (hardCpu - easyCpu) * 1000, boundMilliseconds);
  return sound;
}

// A field of megabytes as one decimal, as today's reader takes it, beside the same digits over
// as many again as a fraction: what a fraction of two long decimals adds to one answer.
void LongFractionTable() {
  std::printf(
      "\nlong fields at 18 digits, one exact request each: a decimal of N digits against a "
      "fraction of two\n");
  std::printf("%10s %14s %14s %8s\n", "N", "decimal ms", "fraction ms", "ratio");
  std::mt19937_64 random(20261218u);
  for (const std::size_t n : {std::size_t{1} << 20, std::size_t{1} << 24}) {
    std::string numerator = "1.";
    std::string denominator = "3.";
    for (std::size_t i = 2; i < n; ++i) {
      numerator.push_back(static_cast<char>('0' + random() % 10));
      denominator.push_back(static_cast<char>('0' + random() % 10));
    }
    CountingTranscript transcript;
    const zandrix::FixedPrecision digits(18);
    const auto time = [&](const std::vector<std::string>& line) {
      const auto start = Clock::now();
      const zandrix::RequestResult result = Request(line, Mode::Exact, transcript, digits);
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      return result.outcome == zandrix::RequestOutcome::Solved ? ms : -1.0;
    };
    const double decimal = time({numerator, "-3", "2"});
    const double fraction = time({numerator + "/" + denominator, "-3", "2"});
    std::printf("%10zu %14.1f %14.1f %8.2f\n", n, decimal, fraction, fraction / decimal);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool worstCasesOnly = argc > 1 && std::string_view(argv[1]) == "--worst-cases";
  const bool longFractionsOnly = argc > 1 && std::string_view(argv[1]) == "--long-fractions";
  long equations = 400000;
  if (argc > 1 && !worstCasesOnly && !longFractionsOnly) {
    // A count that does not read would measure nothing and print figures that mean nothing.
    char* end = nullptr;
    equations = std::strtol(argv[1], &end, 10);
    if (end == argv[1] || *end != '\0' || equations < 2) {
      std::fprintf(
          stderr,
          "usage: exact_bench [EQUATIONS | --worst-cases | --long-fractions]  (a whole number "
          "of at least 2)\n");
      return 2;
    }
  }
  // Loading the solver's library, which the window does in the background once the exact mode
  // is on, and the companion at the start of an --exact run.
  const auto loadStart = Clock::now();
  std::string why;
  if (!zandrix::LoadExactRoots(&why)) {
    std::fprintf(stderr, "exact_bench: %s\n", why.c_str());
    return 1;
  }
  const double loadMicroseconds =
      std::chrono::duration<double, std::micro>(Clock::now() - loadStart).count();

  // First requests before anything has warmed the libraries: an ordinary cubic (the window's
  // usual first OK), then a root on a rounding tie (an exact test at the tie), then a cluster of
  // irrational roots too close for the filter (certified enclosures).
  const double firstOrdinary = FirstRequestMicroseconds({"2", "-3", "5", "7"});
  const double firstTie = FirstRequestMicroseconds({"1", "-2.2345", "1.2345"});
  const double firstEnclosures = FirstRequestMicroseconds({"1", "0", "-3", "-1.99999999999999"});
  const double nextEnclosures = FirstRequestMicroseconds({"1", "0", "-3", "-1.99999999999998"});

  if (worstCasesOnly)
    return WorstCaseTable(Mode::Exact, 50) & WorstCaseTable(Mode::Forms, 100) &
                   WorstCaseTable(Mode::Working, 50) & WorstCaseTable(Mode::WorkingForms, 100)
               ? 0
               : 1;
  if (longFractionsOnly) {
    LongFractionTable();
    return 0;
  }
  const auto batch = MakeBatch(equations);
  const std::string file = WriteBatchFile(batch);
  std::printf("exact_bench: %ld equations as the companion's batch (half quadratic, half cubic)\n",
              equations);
  std::printf("%-34s %10s %10s %6s %6s %10s %6s %6s %10s %8s %6s\n", "", "classic", "--exact",
              "ratio", "target", "--forms", "ratio", "target", "--working", "/exact", "target");
  std::size_t sink = 0;
  for (const int precision : {4, 18}) {
    constexpr Mode kModes[] = {Mode::Classic, Mode::Exact, Mode::Forms, Mode::Working};
    constexpr int kModeCount = 4;
    double seconds[kModeCount], cpuSeconds[kModeCount], ns[kModeCount];
    for (int m = 0; m < kModeCount; ++m) seconds[m] = cpuSeconds[m] = ns[m] = 1e30;
    RunCompanion(file, precision, Mode::Classic);  // warm the page cache and the binary
    for (int round = 0; round < 3; ++round) {
      // Interleaved, best of three, so that load from other processes hits all alike.
      for (int m = 0; m < kModeCount; ++m) {
        double cpu = 0;
        seconds[m] = std::min(seconds[m], RunCompanion(file, precision, kModes[m], &cpu));
        cpuSeconds[m] = std::min(cpuSeconds[m], cpu);
        ns[m] = std::min(ns[m], NsPerRequest(batch, kModes[m], precision, sink));
      }
    }
    const char* target = precision == 4 ? "<= 3" : "<= 3.5";
    const char* formsTarget = precision == 4 ? "<= 10" : "";
    // The working is measured against the exact mode it adds to.
    std::printf(
        "companion, %2d digits, seconds       %10.3f %10.3f %6.2f %6s %10.3f %6.2f %6s %10.3f "
        "%8.2f "
        "%6s\n",
        precision, seconds[0], seconds[1], seconds[1] / seconds[0], target, seconds[2],
        seconds[2] / seconds[0], formsTarget, seconds[3], seconds[3] / seconds[1], "<= 1.5");
    std::printf(
        "companion, %2d digits, CPU seconds   %10.3f %10.3f %6.2f %6s %10.3f %6.2f %6s %10.3f "
        "%8.2f "
        "%6s\n",
        precision, cpuSeconds[0], cpuSeconds[1], cpuSeconds[1] / cpuSeconds[0], target,
        cpuSeconds[2], cpuSeconds[2] / cpuSeconds[0], formsTarget, cpuSeconds[3],
        cpuSeconds[3] / cpuSeconds[1], "<= 1.5");
    std::printf(
        "in process, %2d digits, ns/request   %10.1f %10.1f %6.2f %6s %10.1f %6.2f %6s %10.1f "
        "%8.2f\n",
        precision, ns[0], ns[1], ns[1] / ns[0], "", ns[2], ns[2] / ns[0], "", ns[3], ns[3] / ns[1]);
  }
  std::remove(file.c_str());
  std::printf(
      "loading libzandrix-exact.so: %.0f us (in the background once the mode is on)\n"
      "first exact request in a process: ordinary cubic %.0f us (target < 2000); first\n"
      "  root on a tie (exact tie test) %.0f us; first close cluster (enclosures) %.0f us,\n"
      "  the next one %.0f us\n",
      loadMicroseconds, firstOrdinary, firstTie, firstEnclosures, nextEnclosures);
  const bool exactSound = WorstCaseTable(Mode::Exact, 50);
  const bool formsSound = WorstCaseTable(Mode::Forms, 100);
  const bool workingSound = WorstCaseTable(Mode::Working, 50);
  const bool sound =
      WorstCaseTable(Mode::WorkingForms, 100) && workingSound && formsSound && exactSound;
  LongFractionTable();
  return sink == 0 || !sound ? 1 : 0;
}
