#include "WordRounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "DecimalPowers.h"

namespace zandrix::exact {
namespace {

using Wide = __int128;

// Every value on this way stays below 2^125 in magnitude, so that the sums and doublings of two
// of them cannot overflow.
constexpr Wide kLimit = Wide{1} << 125;
constexpr int kMaxPower = 37;  // 10^37 < 2^125

constexpr std::array<Wide, kMaxPower + 1> kWidePowers = [] {
  std::array<Wide, kMaxPower + 1> powers{};
  Wide power = 1;
  for (Wide& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

std::optional<Wide> Word(const fmpz_t x) {
  if (!fmpz_fits_si(x))
    return std::nullopt;
  return Wide{fmpz_get_si(x)};
}

std::optional<Wide> Times(Wide x, Wide y) {
  Wide product = 0;
  if (__builtin_mul_overflow(x, y, &product) || product <= -kLimit || product >= kLimit)
    return std::nullopt;
  return product;
}

std::optional<Wide> TimesTenTo(Wide x, std::int64_t k) {
  if (k < 0 || k > kMaxPower)
    return std::nullopt;
  return Times(x, kWidePowers[static_cast<std::size_t>(k)]);
}

Wide Magnitude(Wide x) {
  return x < 0 ? -x : x;
}

std::int64_t Bits(Wide x) {
  const auto m = static_cast<unsigned __int128>(Magnitude(x));
  const auto high = static_cast<std::uint64_t>(m >> 64);
  const auto low = static_cast<std::uint64_t>(m);
  if (high != 0)
    return 128 - __builtin_clzll(high);
  return low == 0 ? 0 : 64 - __builtin_clzll(low);
}

// The count of decimal digits of |x|, 0 for 0.
std::int64_t Digits(Wide x) {
  const Wide m = Magnitude(x);
  std::int64_t digits = 0;
  while (digits <= kMaxPower && kWidePowers[static_cast<std::size_t>(digits)] <= m) ++digits;
  return digits;
}

// floor(sqrt(x)), x >= 0: the long double root is within a unit or two.
Wide SquareRoot(Wide x) {
  auto root = static_cast<Wide>(std::sqrt(static_cast<long double>(x)));
  while (root * root > x) --root;
  while ((root + 1) * (root + 1) <= x) ++root;
  return root;
}

Wide FloorQuotient(Wide num, Wide den) {
  Wide q = num / den;
  if (num % den != 0 && num < 0)
    --q;
  return q;
}

// floor((a + b sqrt(c)) / d) for c no square, d > 0, as FloorSurd with big integers.
std::optional<Wide> FloorSurd(Wide a, Wide b, Wide c, Wide d) {
  const std::optional<Wide> bb = Times(b, b);
  const std::optional<Wide> bbc = bb ? Times(*bb, c) : std::nullopt;
  if (!bbc)
    return std::nullopt;
  Wide r = SquareRoot(*bbc);  // floor(|b| sqrt(c))
  if (b < 0)
    r = -r - 1;  // the root being irrational
  r += a;
  if (r <= -kLimit || r >= kLimit)
    return std::nullopt;
  return FloorQuotient(r, d);
}

std::int64_t SumDigits(Wide a, Wide bSquaredC) {
  return std::max(Digits(a), (Digits(bSquaredC) + 1) / 2);
}

Cell Carried(Cell cell, int precision) {
  if (cell.n == kPowersOfTen[precision]) {
    cell.n = kPowersOfTen[precision - 1];
    ++cell.e;
  }
  return cell;
}

}  // namespace

std::optional<Cell> RoundQuotientInWords(const fmpz_t num, const fmpz_t den, int precision,
                                         bool* exact) {
  const std::optional<Wide> n = Word(num);
  const std::optional<Wide> d = Word(den);
  if (!n || !d || *n == 0 || *d == 0)
    return std::nullopt;
  const bool negative = (*n < 0) != (*d < 0);
  const Wide a = Magnitude(*n);
  const Wide b = Magnitude(*d);
  // As RoundQuotient: E from the bit lengths, then y = a/b x 10^(P-E) as scaled/bound.
  std::int64_t e = (((Bits(a) - Bits(b)) * 1292913986) >> 32) + 1;
  Wide scaled = 0;
  Wide bound = 0;
  for (;;) {
    const std::int64_t shift = precision - e;
    const std::optional<Wide> s = shift >= 0 ? TimesTenTo(a, shift) : a;
    const std::optional<Wide> t = shift >= 0 ? b : TimesTenTo(b, -shift);
    if (!s || !t)
      return std::nullopt;
    scaled = *s;
    bound = *t;
    const std::optional<Wide> low = TimesTenTo(bound, precision - 1);
    if (!low)
      return std::nullopt;
    if (scaled < *low) {
      --e;
      continue;
    }
    if (*low >= kLimit / 10)
      return std::nullopt;
    if (scaled >= *low * 10) {
      ++e;
      continue;
    }
    break;
  }
  if (exact != nullptr)
    *exact = scaled % bound == 0;
  const Wide rounded = (2 * scaled + bound) / (2 * bound);  // ties away from zero
  return Carried(Cell{negative, static_cast<std::uint64_t>(rounded), e}, precision);
}

std::optional<Cell> RoundSurdInWords(const fmpz_t a, const fmpz_t b, const fmpz_t c, const fmpz_t d,
                                     int precision) {
  if (COEFF_IS_MPZ(*a) || COEFF_IS_MPZ(*b) || COEFF_IS_MPZ(*d))
    return std::nullopt;  // beyond 62 bits
  // The same number over the smallest denominator: the working's surds often share factors of
  // ten and of the leading coefficient, and smaller terms keep more of them within range.
  const std::int64_t common = std::gcd(std::gcd(fmpz_get_si(a), fmpz_get_si(b)), fmpz_get_si(d));
  const Wide wa = fmpz_get_si(a) / common;
  const Wide wb = fmpz_get_si(b) / common;
  const Wide wd = fmpz_get_si(d) / common;
  const std::optional<Wide> wc = Word(c);
  if (!wc)
    return std::nullopt;
  const std::optional<Wide> bb = Times(wb, wb);
  const std::optional<Wide> bbc = bb ? Times(*bb, *wc) : std::nullopt;
  const std::optional<Wide> aa = Times(wa, wa);
  if (!bbc || !aa)
    return std::nullopt;
  // The sign of a + b sqrt(c), as SurdSign; b sqrt(c) is irrational, so never zero.
  const int sa = wa > 0 ? 1 : (wa < 0 ? -1 : 0);
  const int sb = wb > 0 ? 1 : -1;
  const int sign = (sa == 0 || sa == sb) ? sb : (*aa > *bbc ? sa : sb);
  // |value| = (A + B sqrt(c)) / d; the first guess at E as RoundSurd makes it.
  const Wide A = wa * sign;
  const Wide B = wb * sign;
  std::int64_t e = 0;
  if (A >= 0 && B >= 0)
    e = SumDigits(A, *bbc) - Digits(wd) + 1;
  else
    e = Digits(*aa - *bbc) - SumDigits(A, *bbc) - Digits(wd) + 1;
  Wide scaledA = 0;
  Wide scaledB = 0;
  Wide scaledD = 0;
  for (;;) {
    const std::int64_t shift = precision - e;
    const std::optional<Wide> sA = shift >= 0 ? TimesTenTo(A, shift) : A;
    const std::optional<Wide> sB = shift >= 0 ? TimesTenTo(B, shift) : B;
    const std::optional<Wide> sD = shift >= 0 ? wd : TimesTenTo(wd, -shift);
    if (!sA || !sB || !sD)
      return std::nullopt;
    scaledA = *sA;
    scaledB = *sB;
    scaledD = *sD;
    const std::optional<Wide> m = FloorSurd(scaledA, scaledB, *wc, scaledD);
    if (!m)
      return std::nullopt;
    const std::int64_t digits = Digits(*m);
    if (*m >= static_cast<Wide>(kPowersOfTen[precision])) {
      e += std::max<std::int64_t>(1, digits - precision);
      continue;
    }
    if (*m < static_cast<Wide>(kPowersOfTen[precision - 1])) {
      e -= digits == 0 ? precision : std::max<std::int64_t>(1, precision - digits);
      continue;
    }
    break;
  }
  // n = floor(y + 1/2); y is irrational, so there is no tie to break.
  const std::optional<Wide> n = FloorSurd(2 * scaledA + scaledD, 2 * scaledB, *wc, 2 * scaledD);
  if (!n)
    return std::nullopt;
  return Carried(Cell{sign < 0, static_cast<std::uint64_t>(*n), e}, precision);
}

}  // namespace zandrix::exact
