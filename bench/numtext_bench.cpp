// Number text speed: our formatter and reader against the standard library's conversions
// on the same values, measured side by side in one run. Prints ns per number and ratios.
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "EquationText.h"
#include "FormatNumber.h"
#include "ReadNumber.h"

namespace {

using Clock = std::chrono::steady_clock;

// Keeps the optimiser from dropping the work.
volatile std::uint64_t g_sink = 0;

// Returns the fastest round divided by `items`, since interruptions by other work can only
// lengthen a round. `work` must handle exactly `items` items per call, and `items` must not be
// zero. With no rounds the result stays at 1e300.
template <typename Work>
double NanosecondsPerItem(std::size_t items, int rounds, Work work) {
  double best = 1e300;
  for (int round = 0; round < rounds; ++round) {
    const auto start = Clock::now();
    work();
    const std::chrono::duration<double, std::nano> elapsed = Clock::now() - start;
    best = std::min(best, elapsed.count() / static_cast<double>(items));
  }
  return best;
}

struct ValueSet {
  const char* name;
  std::vector<long double> values;
};

// The generator has a fixed seed, so repeated runs of one build measure the same values. Callers
// pick sets by position, so the order of the returned list matters.
std::vector<ValueSet> MakeValueSets() {
  std::mt19937_64 random(1);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  const std::size_t count = 200000;
  ValueSet typical{"roots (|x| in 1e-6..1e6)", {}};
  ValueSet coefficients{"short decimals (1..4 digits)", {}};
  ValueSet wide{"random bit patterns", {}};
  for (std::size_t i = 0; i < count; ++i) {
    // The power of ten runs from -6 to 6. Dividing by 3 gives most values a long fraction: 0.6
    // with power 2 becomes 60 / 3 = 20, but 0.5 gives 16.666...
    typical.values.push_back(unit(random) * std::pow(10.0L, static_cast<int>(random() % 13) - 6) /
                             3.0L);
    // A draw of 1234 with power 2 becomes 12.34; zero can occur, negative values cannot.
    coefficients.values.push_back(static_cast<long double>(random() % 10000) /
                                  std::pow(10.0L, static_cast<int>(random() % 4)));
    unsigned char bytes[sizeof(long double)] = {};
    // Builds an x87 80-bit number by hand. Its leading significand bit is stored explicitly and
    // must be 1 in a normal number. The exponent field stays within 1 to 0x7FFE, because 0 means
    // zero or a denormal and 0x7FFF infinity or NaN.
    const std::uint64_t significand = random() | (std::uint64_t{1} << 63);
    const unsigned exponent = 1 + static_cast<unsigned>(random() % 0x7FFE);
    std::memcpy(bytes, &significand, 8);
    bytes[8] = static_cast<unsigned char>(exponent);
    // The top bit of this byte is the sign; the exponent's limit leaves it clear, so the values
    // are positive.
    bytes[9] = static_cast<unsigned char>(exponent >> 8);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    wide.values.push_back(value);
  }
  return {typical, coefficients, wide};
}

// `digits` applies to our formatter alone; to_chars always writes 17 digits after the point, 18
// significant ones.
void CompareFormatting(const ValueSet& set, int digits) {
  char buffer[64];
  const double ours = NanosecondsPerItem(set.values.size(), 5, [&] {
    std::uint64_t sum = 0;
    for (long double v : set.values) sum += zandrix::FormatNumberTo(buffer, v, digits, '.');
    g_sink = g_sink + sum;
  });
  const double library = NanosecondsPerItem(set.values.size(), 3, [&] {
    std::uint64_t sum = 0;
    for (long double v : set.values) {
      const auto r =
          std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific, 17);
      sum += static_cast<std::uint64_t>(r.ptr - buffer);
    }
    g_sink = g_sink + sum;
  });
  std::printf(
      "format %-30s P=%-2d  FormatNumberTo %7.1f ns   to_chars(17) %7.1f ns   ratio %5.1fx\n",
      set.name, digits, ours, library, library / ours);
}

void CompareReading(const ValueSet& set, int digits) {
  std::vector<std::string> texts;
  texts.reserve(set.values.size());
  char buffer[64];
  for (long double v : set.values) {
    // The formatter fills `buffer` and returns the length before the string is constructed from
    // both.
    texts.emplace_back(buffer, zandrix::FormatNumberTo(buffer, v, digits, '.'));
  }
  const double ours = NanosecondsPerItem(texts.size(), 5, [&] {
    long double sum = 0;
    for (const std::string& t : texts) {
      long double value = 0;
      zandrix::ReadNumber(t, '.', value);
      sum += value;
    }
    // The sum of the random bit patterns can overflow to infinity, which must not be converted to
    // an integer; isfinite reduces it to 0 or 1.
    g_sink = g_sink + static_cast<std::uint64_t>(std::isfinite(sum));
  });
  const double library = NanosecondsPerItem(texts.size(), 3, [&] {
    long double sum = 0;
    for (const std::string& t : texts) {
      long double value = 0;
      std::from_chars(t.data(), t.data() + t.size(), value);
      sum += value;
    }
    g_sink = g_sink + static_cast<std::uint64_t>(std::isfinite(sum));
  });
  std::printf(
      "read   %-30s P=%-2d  ReadNumber     %7.1f ns   from_chars   %7.1f ns   ratio %5.1fx\n",
      set.name, digits, ours, library, library / ours);
}

// Whole equation lines of cubics with typical coefficients: the formatter's share of a
// transcript block.
void MeasureEquationLines(const ValueSet& set) {
  // Four values make one cubic, so 200000 values give 50000 equations, and equation 1 takes values
  // 4 to 7.
  std::vector<zandrix::Coefficients> equations(set.values.size() / 4);
  for (std::size_t i = 0; i < equations.size(); ++i) {
    for (int power = 0; power < 4; ++power) {
      equations[i][power] = set.values[4 * i + static_cast<std::size_t>(power)];
    }
  }
  const double perLine = NanosecondsPerItem(equations.size(), 5, [&] {
    std::uint64_t sum = 0;
    for (const zandrix::Coefficients& e : equations)
      sum += zandrix::EquationText(3, e, 4, '.').size();
    g_sink = g_sink + sum;
  });
  // 1e9 / ns is lines per second, so 1e3 / ns is millions: 500 ns gives 2.00.
  std::printf("EquationText cubic, %-24s P=4   %7.1f ns per line (%.2f million lines/s)\n",
              set.name, perLine, 1e3 / perLine);
}

}  // namespace

int main() {
  const std::vector<ValueSet> sets = MakeValueSets();
  for (const ValueSet& set : sets) {
    CompareFormatting(set, 4);
    CompareFormatting(set, 18);
  }
  // Index 1 holds the short decimals, index 0 the root-like values.
  MeasureEquationLines(sets[1]);
  MeasureEquationLines(sets[0]);
  for (const ValueSet& set : sets) {
    CompareReading(set, 4);
    CompareReading(set, 18);
  }
  return 0;
}
