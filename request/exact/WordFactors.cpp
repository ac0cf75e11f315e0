#include "WordFactors.h"

#include <flint/ulong_extras.h>

#include <algorithm>
#include <initializer_list>
#include <numeric>

namespace zandrix::exact {
namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

// Multiplication modulo an odd n in Montgomery form (x R mod n, R = 2^64).
class Montgomery {
 public:
  explicit Montgomery(u64 n) : n_(n) {
    u64 inverse = n;  // n^-1 mod 2^64 by Newton's iteration; right to 5 bits at the start
    for (int i = 0; i < 6; ++i) inverse *= 2 - n * inverse;
    inverse_ = inverse;
    const u64 r = (0 - n) % n;  // R mod n
    r2_ = static_cast<u64>(static_cast<u128>(r) * r % n);
  }

  u64 Multiply(u64 a, u64 b) const { return Reduce(static_cast<u128>(a) * b); }
  u64 From(u64 a) const { return Multiply(a % n_, r2_); }
  // a + b mod n for a, b < n, without overflow.
  u64 Add(u64 a, u64 b) const { return a >= n_ - b ? a - (n_ - b) : a + b; }

 private:
  // t / R mod n for t < n R: the low words of t and m n agree, so only the high ones subtract.
  u64 Reduce(u128 t) const {
    const u64 m = static_cast<u64>(t) * inverse_;
    const u64 high = static_cast<u64>(t >> 64);
    const u64 mnHigh = static_cast<u64>((static_cast<u128>(m) * n_) >> 64);
    return high >= mnHigh ? high - mnHigh : high - mnHigh + n_;
  }

  u64 n_;
  u64 inverse_ = 0;
  u64 r2_ = 0;
};

// a^e mod n, all in Montgomery form.
u64 PowerMod(const Montgomery& mod, u64 a, u64 e, u64 one) {
  u64 result = one;
  for (; e > 0; e >>= 1) {
    if (e & 1)
      result = mod.Multiply(result, a);
    a = mod.Multiply(a, a);
  }
  return result;
}

// Whether the odd n > 2 is a strong probable prime to every base: n - 1 = d 2^s with d odd,
// and a^d = 1 or a^(d 2^r) = -1 for some r < s.
bool StrongProbablePrime(u64 n, std::initializer_list<u64> bases) {
  const Montgomery mod(n);
  const u64 one = mod.From(1);
  const u64 minusOne = n - one;  // -1 in Montgomery form
  u64 d = n - 1;
  int s = 0;
  while ((d & 1) == 0) {
    d >>= 1;
    ++s;
  }
  for (const u64 base : bases) {
    const u64 a = base % n;
    if (a == 0)
      continue;
    u64 x = PowerMod(mod, mod.From(a), d, one);
    if (x == one || x == minusOne)
      continue;
    bool passed = false;
    for (int r = 1; r < s && !passed; ++r) {
      x = mod.Multiply(x, x);
      passed = x == minusOne;
    }
    if (!passed)
      return false;
  }
  return true;
}

u64 Distance(u64 a, u64 b) {
  return a > b ? a - b : b - a;
}

// Rho's walks taken side by side, each with its own map x^2 + c.
constexpr int kWalks = 2;

// A factor of the odd composite n by Brent's variant of Pollard's rho with the maps x^2 + c and
// x^2 + c + 1, walked side by side: each step of a walk waits on its own last multiplication,
// so the processor overlaps the two, and the first to meet a factor ends both. n itself when
// neither finds one.
u64 RhoFactor(u64 n, u64 c) {
  constexpr u64 kBatch = 128;  // differences multiplied together before one gcd
  const Montgomery mod(n);
  struct Walk {
    u64 shift, x, y, saved, product;
  };
  std::array<Walk, kWalks> walks{};
  for (int w = 0; w < kWalks; ++w) {
    const u64 start = mod.From(2);
    walks[w] = {mod.From(c + static_cast<u64>(w)), start, start, start, mod.From(1)};
  }
  const auto step = [&](u64 y, u64 shift) { return mod.Add(mod.Multiply(y, y), shift); };
  std::array<u64, kWalks> g;
  g.fill(1);
  const auto found = [&] { return std::any_of(g.begin(), g.end(), [](u64 d) { return d != 1; }); };
  for (u64 length = 1; !found() && length < (u64{1} << 26); length *= 2) {
    for (Walk& walk : walks) walk.x = walk.y;
    for (u64 i = 0; i < length; ++i)
      for (Walk& walk : walks) walk.y = step(walk.y, walk.shift);
    for (u64 done = 0; done < length && !found(); done += kBatch) {
      for (Walk& walk : walks) walk.saved = walk.y;
      const u64 count = std::min(kBatch, length - done);
      for (u64 i = 0; i < count; ++i) {
        for (Walk& walk : walks) {
          walk.y = step(walk.y, walk.shift);
          walk.product = mod.Multiply(walk.product, Distance(walk.x, walk.y));
        }
      }
      for (int w = 0; w < kWalks; ++w) g[w] = std::gcd(walks[w].product, n);
    }
  }
  // A proper factor from either walk; else the one whose batch overshot to n walks its steps
  // again one gcd at a time.
  for (int w = 0; w < kWalks; ++w)
    if (g[w] != 1 && g[w] != n)
      return g[w];
  for (int w = 0; w < kWalks; ++w) {
    if (g[w] != n)
      continue;
    Walk& walk = walks[w];
    u64 d = 1;
    do {
      walk.saved = step(walk.saved, walk.shift);
      d = std::gcd(Distance(walk.x, walk.saved), n);
    } while (d == 1);
    if (d != n)
      return d;
  }
  return n;
}

}  // namespace

bool IsPrimeWord(u64 n) {
  if (n < 3 || (n & 1) == 0)
    return n == 2;
  // Below 2^32 no composite is a strong probable prime to the bases 2, 7 and 61 (Jaeschke), so
  // three exponentiations give a certain answer; the library's general test spent most of its
  // time there looking small numbers up in a table of primes. Above, its test is certain too.
  if (n < (u64{1} << 32))
    return StrongProbablePrime(n, {2, 7, 61});
  return n_is_prime(n) != 0;
}

WordFactors FactorOddWord(u64 n, bool knownComposite) {
  WordFactors out;
  std::array<u64, 64> pending{n};
  std::size_t pendingCount = 1;
  while (pendingCount > 0) {
    const u64 x = pending[--pendingCount];
    if (x == 1)
      continue;
    if (!(knownComposite && x == n) && IsPrimeWord(x)) {
      out.primes[out.count++] = x;
      continue;
    }
    u64 factor = x;
    for (u64 c = 1; factor == x || factor == 1; c += kWalks) factor = RhoFactor(x, c);
    pending[pendingCount++] = factor;
    pending[pendingCount++] = x / factor;
  }
  std::sort(out.primes.begin(), out.primes.begin() + static_cast<std::ptrdiff_t>(out.count));
  return out;
}

}  // namespace zandrix::exact
