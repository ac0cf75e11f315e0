// Cost of the engine's fault checks: the solvers' numerics against the same formulas in plain
// long double arithmetic, and the full path that writes a block at 4 digits.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "Extended.h"
#include "Solution.h"
#include "SolveRequest.h"

namespace {

using zandrix::Coefficients;
using zandrix::Solution;

// The same formulas, operation for operation, without any check.
long double PlainPower(long double base, long double exponent) {
  // Without this, log2 would give minus infinity and y - n below would be NaN.
  if (base == 0)
    return 0;
  // The result is 2^y, with y reached by way of the natural logarithm. The two conversions must
  // not be folded into one: each product rounds, and CountMismatches compares the roots bit for
  // bit.
  const long double p = (zandrix::kLn2 * std::log2(base)) * exponent;
  const long double y = p * zandrix::kLog2E;
  // Splits y into a whole n and a remainder of at most one half, so exp2 works near 1 and scalbln
  // supplies the power of two. For 8 to the power 1/3, y is about 1 and 2^0 is scaled by 2^1.
  const long double n = std::rint(y);
  // Keeps the conversion to long within range; the limits lie well beyond long double's exponents,
  // so a clamped result still overflows or underflows as it would have.
  const long double clamped = std::clamp(n, -131072.0L, 131072.0L);
  return std::scalbln(std::exp2(y - n), static_cast<long>(clamped));
}

long double PlainCubeRoot(long double x) {
  if (x == 0)
    return 0;
  // PlainPower takes a logarithm and so needs a positive base; the sign is carried outside, and -8
  // gives about -2.
  if (x > 0)
    return PlainPower(x, zandrix::kOneThird);
  return -PlainPower(-x, zandrix::kOneThird);
}

long double PlainArcCos(long double x) {
  // At 1 and -1 the square root below is 0 and would be divided by, so both ends return their
  // values directly.
  if (x == 1)
    return 0;
  if (x == -1)
    return zandrix::kPi;
  long double w = 1.0L - (x * x);
  w = std::sqrt(w);
  w = x / w;
  // Uses arccos x = pi/2 - arctan(x / sqrt(1 - x^2)): for 0.5 the quotient is about 0.577, its
  // arctangent pi/6 and the result pi/3.
  return zandrix::kPiOverTwo - std::atan(w);
}

// Coefficients are indexed by power, so set[2] belongs to x^2. Staying out of line keeps this a
// real call inside the timed loops.
[[gnu::noinline]] Solution PlainQuadratic(const Coefficients& set) {
  Solution out;
  const long double a = set[2], b = set[1], c = set[0];
  if (a != 0) {
    const long double disc = (b * b) - ((a * 4.0L) * c);
    if (disc < 0) {
      out.kind = zandrix::RootKind::TwoComplex;
      // One entry stands for the conjugate pair, as real and imaginary part: 1 2 5 has
      // discriminant -16 and gives -1 and 2.
      out.Add(((-b) / a) * 0.5L, (std::sqrt(-disc) / a) * 0.5L);
    } else if (disc == 0) {
      out.kind = zandrix::RootKind::TwoIdentical;
      out.Add(((-b) / a) * 0.5L);
    } else {
      long double d = std::sqrt(disc);
      // Giving d the sign of b makes b + d a sum of like signs, which avoids cancellation; the
      // other root follows from the product c / a. For 1 -3 2, d is -1, x1 is 2 and the second
      // root is 2 / 2 = 1.
      if (b < 0)
        d = -d;
      const long double x1 = (-(b + d) / a) * 0.5L;
      out.kind = zandrix::RootKind::TwoSeparate;
      out.Add(x1);
      out.Add((c / a) / x1);
    }
  } else if (b != 0) {
    out.kind = zandrix::RootKind::OneRoot;
    out.Add((-c) / b);
  } else {
    // No unknown is left, so the constant alone decides: 5 = 0 is false, 0 = 0 holds for every x.
    out.kind = c != 0 ? zandrix::RootKind::FalseEquation : zandrix::RootKind::Identity;
  }
  return out;
}

[[gnu::noinline]] Solution PlainCubic(const Coefficients& set) {
  if (set[3] == 0)
    return PlainQuadratic(set);
  Solution out;
  out.degree = 3;
  const long double third = zandrix::kOneThird;
  const long double c3 = set[3], c2 = set[2], c1 = set[1], c0 = set[0];
  // Substituting x = y - s removes the square term and leaves y^3 + 3q y + 2r = 0, where the sign
  // of D = q^3 + r^2 tells the cases apart. For 1 -6 11 -6, s = -2, q = -1/3, r = 0 and D = -1/27.
  const long double s = (c2 / c3) * third;
  const long double t = (c1 / c3) * third;
  const long double q = t - (s * s);
  const long double r = (((s * s) - (t * 1.5L)) * s) + ((c0 / c3) * 0.5L);
  const long double D = ((q * q) * q) + (r * r);
  if (D < 0) {
    out.kind = zandrix::RootKind::ThreeSeparate;
    // D < 0 forces q below 0, so the root is real. In the example above phi is pi/6 and g about
    // -1.155, and the three cosines give the roots 1, 3 and 2 in that order.
    const long double g = std::sqrt(-q) * -2.0L;
    const long double phi = PlainArcCos(((r * 2.0L) / q) / g) * third;
    out.Add((std::cos(phi) * g) - s);
    out.Add((std::cos(zandrix::kTwoPiOverThree + phi) * g) - s);
    out.Add((std::cos(zandrix::kTwoPiOverThree - phi) * g) - s);
  } else if (D == 0 && r == 0) {
    out.kind = zandrix::RootKind::ThreeIdentical;
    out.Add(-s);
  } else if (D == 0) {
    out.kind = zandrix::RootKind::OneSeparateTwoIdentical;
    // x^3 - 3x + 2 has r = 1 and f = 1: the single root is -2 and the double root 1, which is
    // added once.
    const long double f = PlainCubeRoot(r);
    out.Add((f * -2.0L) - s);
    out.Add(f - s);
  } else {
    out.kind = zandrix::RootKind::OneRealTwoComplex;
    // Cardano's formula: u and v are the cube roots of -r + w and -r - w. For x^3 - 1 they are 1
    // and 0, giving the root 1 and the pair -0.5 +/- 0.866i.
    const long double w = std::sqrt(D);
    const long double u = PlainCubeRoot(w + (-r));
    const long double v = PlainCubeRoot((-r) - w);
    out.Add((u + v) - s);
    out.Add(((-(u + v)) * 0.5L) - s, zandrix::kSqrt3 * ((u - v) * 0.5L));
  }
  return out;
}

// Takes the written lines but keeps only their total length, so the full path is timed without the
// cost of storing text.
class DiscardingTranscript final : public zandrix::Transcript {
 public:
  void AppendLine(std::string_view line) override { chars += line.size(); }
  void Clear() override {}
  std::size_t chars = 0;
};

// A xorshift generator: the state must start nonzero, because zero would map to itself forever.
struct Rng {
  std::uint64_t state;
  std::uint64_t Next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  }
  // Both ends are included, so hi - lo + 1 values are possible; hi must not be below lo.
  int Int(int lo, int hi) {
    return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
  }
  long double Real() {
    // A few significant digits at a modest decimal scale, like typed coefficients.
    const long double mantissa = static_cast<long double>(Int(-99999, 99999)) / 10000;
    return mantissa * std::pow(10.0L, Int(-3, 3));
  }
};

// Small integers (which make zero discriminants and degenerate cases) mixed with reals.
Coefficients MakeSet(Rng& rng, int degree) {
  Coefficients set;
  for (int i = 0; i <= degree; ++i) set[i] = rng.Int(0, 3) == 0 ? rng.Int(-9, 9) : rng.Real();
  // A zero leading coefficient is replaced by 1 about three times in four; the rest stay, so that
  // the fall to a lower degree is measured too.
  if (set[degree] == 0 && rng.Int(0, 3) != 0)
    set[degree] = 1;
  return set;
}

// Collects something from each result and is printed at the end, so the compiler cannot drop the
// timed work as unused.
double checksum = 0;

void Absorb(const Solution& s) {
  checksum += static_cast<double>(s.roots.size()) + static_cast<int>(s.kind);
  for (const auto& root : s.roots) checksum += static_cast<double>(root.re);
}

using Clock = std::chrono::steady_clock;

template <typename F>
double NsPerSet(const std::vector<Coefficients>& sets, F&& solve) {
  const auto start = Clock::now();
  for (const Coefficients& set : sets) solve(set);
  const auto stop = Clock::now();
  return std::chrono::duration<double, std::nano>(stop - start).count() /
         static_cast<double>(sets.size());
}

bool SameBits(long double x, long double y) {
  // Ten bytes hold the whole 80-bit x87 value; the padding after them is unspecified and could
  // differ between equal numbers. Unlike ==, this also tells 0 from -0.
  return std::memcmp(&x, &y, 10) == 0;
}

int CountMismatches(const std::vector<Coefficients>& sets, int degree) {
  int mismatches = 0;
  for (const Coefficients& set : sets) {
    const Solution checked = degree == 2 ? zandrix::SolveQuadratic(set) : zandrix::SolveCubic(set);
    const Solution plain = degree == 2 ? PlainQuadratic(set) : PlainCubic(set);
    // A fault counts as a mismatch. The root counts must agree before the loop indexes both lists
    // with one counter.
    bool same = checked.fault == zandrix::Fault::None && checked.kind == plain.kind &&
                checked.roots.size() == plain.roots.size();
    for (std::size_t i = 0; same && i < checked.roots.size(); ++i) {
      const auto& x = checked.roots[i];
      const auto& y = plain.roots[i];
      same = SameBits(x.re, y.re) && SameBits(x.im, y.im);
    }
    mismatches += same ? 0 : 1;
  }
  return mismatches;
}

struct Figures {
  // Starting far above any real time lets the first round replace each figure.
  double engine = 1e30, plain = 1e30, full = 1e30;
};

Figures Measure(const std::vector<Coefficients>& sets, int degree, int rounds) {
  Figures best;
  const zandrix::FixedPrecision digits(4);
  DiscardingTranscript transcript;
  for (int round = 0; round < rounds; ++round) {
    // Interleaved and best of all rounds, so that load from other processes hits all three.
    best.plain = std::min(best.plain, NsPerSet(sets, [&](const Coefficients& set) {
                            Absorb(degree == 2 ? PlainQuadratic(set) : PlainCubic(set));
                          }));
    best.engine =
        std::min(best.engine, NsPerSet(sets, [&](const Coefficients& set) {
                   Absorb(degree == 2 ? zandrix::SolveQuadratic(set) : zandrix::SolveCubic(set));
                 }));
    // Nothing is absorbed here: the transcript's running character count, added to the checksum
    // after the rounds, serves instead.
    best.full = std::min(best.full, NsPerSet(sets, [&](const Coefficients& set) {
                           if (degree == 2)
                             zandrix::Quadratic(set, transcript, digits, zandrix::TextStyle{});
                           else
                             zandrix::Cubic(set, transcript, digits, zandrix::TextStyle{});
                         }));
  }
  checksum += static_cast<double>(transcript.chars);
  return best;
}

}  // namespace

int main() {
  constexpr int kSets = 20000;
  constexpr int kRounds = 40;
  Rng rng{0x9E3779B97F4A7C15ull};
  std::vector<Coefficients> quadratics, cubics;
  for (int i = 0; i < kSets; ++i) quadratics.push_back(MakeSet(rng, 2));
  for (int i = 0; i < kSets; ++i) cubics.push_back(MakeSet(rng, 3));

  std::printf("engine_bench: %d quadratics, %d cubics, best of %d interleaved rounds\n", kSets,
              kSets, kRounds);
  std::printf("results differing from the plain loop (must be 0): quadratic %d, cubic %d\n",
              CountMismatches(quadratics, 2), CountMismatches(cubics, 3));

  const Figures q = Measure(quadratics, 2, kRounds);
  const Figures c = Measure(cubics, 3, kRounds);
  std::printf("%-10s %14s %14s %14s %10s\n", "ns/eq", "(a) checked", "(b) plain", "(c) full",
              "(a)/(b)");
  std::printf("%-10s %14.1f %14.1f %14.1f %10.3f\n", "quadratic", q.engine, q.plain, q.full,
              q.engine / q.plain);
  std::printf("%-10s %14.1f %14.1f %14.1f %10.3f\n", "cubic", c.engine, c.plain, c.full,
              c.engine / c.plain);
  // The last column divides the averaged times and is not the average of the two ratios, so the
  // slower degree weighs more.
  const double mixEngine = (q.engine + c.engine) / 2, mixPlain = (q.plain + c.plain) / 2;
  std::printf("%-10s %14.1f %14.1f %14.1f %10.3f\n", "mix 50/50", mixEngine, mixPlain,
              (q.full + c.full) / 2, mixEngine / mixPlain);
  std::printf("target (a)/(b) <= 1.2\n");

  // A faulting request pays for the exception and the checked second pass.
  std::vector<Coefficients> faulting;
  for (int i = 0; i < 1000; ++i) {
    Coefficients set;
    set[3] = (i % 2) ? 1.0L : 0.0L;
    set[2] = 1;
    // A quadratic whose b * b overflows, a cubic whose q * q * q does.
    set[1] = (i % 2) ? 3e1700L : 1e4000L;
    // Even entries have no cubic term, and b * b would be 1e8000; in odd ones q is about 1e1700,
    // whose square still fits but whose cube, 1e5100, passes the long double limit near 1.19e4932.
    faulting.push_back(set);
  }
  double faultNs = 1e30;
  for (int round = 0; round < kRounds; ++round)
    faultNs = std::min(faultNs, NsPerSet(faulting, [](const Coefficients& set) {
                         Absorb(zandrix::SolveCubic(set));
                       }));
  std::printf("faulting request (overflow, half quadratic, half cubic): %.0f ns (checksum %.6g)\n",
              faultNs, checksum);
  return 0;
}
