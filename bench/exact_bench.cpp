// Cost of the exact-roots mode against the classic solvers on the same batch of typed
// equations: reading the fields, solving and writing every number, at 4 and at 18 digits,
// measured side by side in one run; and the cost of the very first exact solve in a process.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "Coefficients.h"
#include "ExactRoots.h"
#include "ReadExactDecimal.h"
#include "ReadNumber.h"
#include "Solvers.h"
#include "Transcript.h"

namespace {

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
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

class CountingTranscript final : public zandrix::Transcript {
 public:
  void AppendLine(std::string_view line) override { chars += line.size() + 1; }
  void Clear() override {}
  std::size_t chars = 0;
};

std::size_t ClassicRun(const std::vector<std::vector<std::string>>& batch, int precision) {
  CountingTranscript transcript;
  const zandrix::FixedPrecision digits(precision);
  for (const auto& fields : batch) {
    zandrix::Coefficients set;
    const int degree = static_cast<int>(fields.size()) - 1;
    for (int i = 0; i <= degree; ++i)
      zandrix::ReadNumber(fields[static_cast<std::size_t>(i)], '.', set[degree - i]);
    if (degree == 2)
      zandrix::Quadratic(set, transcript, digits);
    else
      zandrix::Cubic(set, transcript, digits);
  }
  return transcript.chars;
}

// The size of a number's text, laid out as the classic formatter does.
std::size_t TextSize(const zandrix::RoundedDecimal& x, int precision) {
  if (x.IsZero())
    return 1;
  const auto n = static_cast<std::int64_t>(x.digits.size());
  std::size_t size = (x.negative ? 1 : 0) + x.digits.size() + (n > 1 ? 1 : 0);
  if (x.exponent > precision || x.exponent < -3)
    size += 1 + std::to_string(x.exponent - 1).size();
  else if (x.exponent <= 0)
    size += 1 - x.exponent;
  return size;
}

std::size_t ExactRun(const std::vector<std::vector<std::string>>& batch, int precision) {
  std::size_t chars = 0;
  for (const auto& fields : batch) {
    std::array<zandrix::ExactDecimal, 4> c{};
    const int degree = static_cast<int>(fields.size()) - 1;
    for (int i = 0; i <= degree; ++i)
      zandrix::ReadExactDecimal(fields[static_cast<std::size_t>(i)], '.',
                                c[static_cast<std::size_t>(degree - i)]);
    const zandrix::ExactSolution s = zandrix::SolveExactly(degree, c, precision);
    for (int i = 0; i <= s.degree; ++i)
      chars += TextSize(s.coefficients[static_cast<std::size_t>(i)], precision);
    for (const zandrix::ExactRoot& r : s.roots)
      chars += TextSize(r.re, precision) + (r.IsPair() ? TextSize(r.im, precision) : 0);
  }
  return chars;
}

template <typename F>
double NsPerEquation(std::size_t count, F&& run) {
  const auto start = Clock::now();
  run();
  return std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
         static_cast<double>(count);
}

double FirstSolve(int degree, std::array<const char*, 4> texts) {
  std::array<zandrix::ExactDecimal, 4> c{};
  for (int i = 0; i <= degree; ++i)
    zandrix::ReadExactDecimal(texts[static_cast<std::size_t>(i)], '.',
                              c[static_cast<std::size_t>(degree - i)]);
  const auto start = Clock::now();
  const zandrix::ExactSolution s = zandrix::SolveExactly(degree, c, 4);
  const double us = Microseconds(Clock::now() - start);
  return s.roots.empty() ? -us : us;
}

}  // namespace

int main(int argc, char** argv) {
  // First calls before anything else has warmed the libraries: an ordinary cubic, then one
  // whose double root sends it through factoring and certified enclosures.
  const double firstOrdinary = FirstSolve(3, {"2", "-3", "5", "7"});
  const double firstExactPath = FirstSolve(3, {"1", "-4", "5", "-2"});
  const double secondExactPath = FirstSolve(3, {"1", "-2.2", "1.21", "-1.5"});

  const long equations = argc > 1 ? std::atol(argv[1]) : 200000;
  const int rounds = 5;
  const auto batch = MakeBatch(equations);
  const auto n = static_cast<std::size_t>(equations);

  std::printf(
      "exact_bench: %ld equations (half quadratic, half cubic) as the companion's batch,"
      " best of %d interleaved rounds\n",
      equations, rounds);
  std::printf("%-6s %16s %16s %10s %10s\n", "digits", "classic ns/eq", "exact ns/eq", "ratio",
              "target");
  std::size_t sink = 0;
  for (const int precision : {4, 18}) {
    double classic = 1e30;
    double exact = 1e30;
    for (int round = 0; round < rounds; ++round) {
      classic = std::min(classic, NsPerEquation(n, [&] { sink += ClassicRun(batch, precision); }));
      exact = std::min(exact, NsPerEquation(n, [&] { sink += ExactRun(batch, precision); }));
    }
    std::printf("%-6d %16.1f %16.1f %10.2f %10s\n", precision, classic, exact, exact / classic,
                precision == 4 ? "<= 4" : "<= 10");
  }
  std::printf(
      "first exact solve in a process: %.0f us ordinary cubic (target < 2000), then %.0f"
      " us for the first factoring path, %.0f us for the next\n",
      firstOrdinary, firstExactPath, secondExactPath);
  return sink == 0 ? 1 : 0;
}
