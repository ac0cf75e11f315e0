#include "DecimalRounding.h"

#include "DecimalPowers.h"
#include "WordRounding.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace zandrix::exact {
namespace {

// 10^k as long double, exact for k <= 27 since 5^27 < 2^64.
long double TenTo(int k) {
  if (k >= 0 && k <= kExactLongDoublePowerMax)
    return kExactLongDoublePowers[k];
  return std::pow(10.0L, static_cast<long double>(k));
}

// A whole number below 2^63 held in a long double, read from its significand: cheaper than a
// conversion, which switches the x87 rounding mode.
std::uint64_t WholeNumber(long double n) {
  const long double shifted = n + 0x1p63L;  // exact: the significand becomes 2^63 + n
  std::uint64_t significand = 0;
  std::memcpy(&significand, &shifted, sizeof significand);
  return significand - (std::uint64_t{1} << 63);
}

RoundedDecimal FromWholeNumber(bool negative, std::uint64_t n, std::int64_t exponent) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, n);
  const char* end = result.ptr;
  while (end > buffer + 1 && end[-1] == '0') --end;
  return RoundedDecimal{negative, std::string(buffer, static_cast<std::size_t>(end - buffer)),
                        exponent};
}

// Sets `out` to +/- m x 10^t / 2 as a fraction with a positive denominator.
void SetHalfDecimal(bool negative, std::uint64_t m, std::int64_t t, Point& out) {
  fmpz* num = out.numerator.get();
  fmpz* den = out.denominator.get();
  if (t >= 0) {
    SetPowerOfTen(num, static_cast<std::uint64_t>(t));
    fmpz_mul_ui(num, num, m);
    fmpz_set_ui(den, 2);
  } else {
    fmpz_set_ui(num, m);
    SetPowerOfTen(den, static_cast<std::uint64_t>(-t));
    fmpz_mul_2exp(den, den, 1);
  }
  if (negative)
    fmpz_neg(num, num);
}

// The magnitude ends of a cell as odd multiples m of half a grid step 10^t.
void LowMagnitude(const Cell& cell, int precision, std::uint64_t& m, std::int64_t& t) {
  if (cell.n == kPowersOfTen[precision - 1]) {
    // Below a power of ten the grid is ten times finer.
    m = 2 * kPowersOfTen[precision] - 1;
    t = cell.e - precision - 1;
  } else {
    m = 2 * cell.n - 1;
    t = cell.e - precision;
  }
}

void HighMagnitude(const Cell& cell, int precision, std::uint64_t& m, std::int64_t& t) {
  m = 2 * cell.n + 1;
  t = cell.e - precision;
}

}  // namespace

RoundedDecimal RoundDecimal(const ExactDecimal& value, int precision) {
  if (value.IsZero())
    return {};
  RoundedDecimal rounded{value.negative, value.digits, value.exponent};
  const auto p = static_cast<std::size_t>(precision);
  if (rounded.digits.size() <= p)
    return rounded;
  // The first dropped digit alone decides: 5 or more is at least half, ties go away from zero.
  const bool up = rounded.digits[p] >= '5';
  rounded.digits.resize(p);
  if (up) {
    std::size_t i = p;
    while (i > 0 && rounded.digits[i - 1] == '9') --i;
    if (i == 0) {
      rounded.digits.assign(1, '1');
      ++rounded.exponent;
      return rounded;
    }
    ++rounded.digits[i - 1];
    rounded.digits.resize(i);
  }
  const std::size_t last = rounded.digits.find_last_not_of('0');
  rounded.digits.resize(last + 1);
  return rounded;
}

RoundedDecimal RoundQuotient(const fmpz_t num, const fmpz_t den, int precision, bool* exact) {
  if (exact != nullptr)
    *exact = true;
  if (fmpz_is_zero(num))
    return {};
  if (const std::optional<Cell> cell = RoundQuotientInWords(num, den, precision, exact))
    return FromWholeNumber(cell->negative, cell->n, cell->e);
  const bool negative = (fmpz_sgn(num) < 0) != (fmpz_sgn(den) < 0);
  Integer a, b, scaled, bound, power;
  fmpz_abs(a.get(), num);
  fmpz_abs(b.get(), den);
  // The decimal exponent E with 10^(E-1) <= a/b < 10^E; the bit lengths estimate it within
  // one or two (log10(2) x 2^32 = 1292913986.1), and far more cheaply than digit counts.
  const std::int64_t bits =
      static_cast<std::int64_t>(fmpz_bits(a.get())) - static_cast<std::int64_t>(fmpz_bits(b.get()));
  std::int64_t e = ((bits * 1292913986) >> 32) + 1;
  // y = a/b x 10^(P-E) as scaled/bound, to lie in [10^(P-1), 10^P).
  for (;;) {
    const std::int64_t shift = precision - e;
    if (shift >= 0) {
      SetPowerOfTen(power.get(), static_cast<std::uint64_t>(shift));
      fmpz_mul(scaled.get(), a.get(), power.get());
      fmpz_set(bound.get(), b.get());
    } else {
      SetPowerOfTen(power.get(), static_cast<std::uint64_t>(-shift));
      fmpz_set(scaled.get(), a.get());
      fmpz_mul(bound.get(), b.get(), power.get());
    }
    // Compare with bound x 10^(P-1) and bound x 10^P.
    fmpz_mul_ui(power.get(), bound.get(), kPowersOfTen[precision - 1]);
    if (fmpz_cmp(scaled.get(), power.get()) < 0) {
      --e;
      continue;
    }
    fmpz_mul_ui(power.get(), power.get(), 10);
    if (fmpz_cmp(scaled.get(), power.get()) >= 0) {
      ++e;
      continue;
    }
    break;
  }
  // y has P digits before the point: the number is exact when y is whole.
  if (exact != nullptr)
    *exact = fmpz_divisible(scaled.get(), bound.get());
  // n = floor(y + 1/2) = floor((2 scaled + bound) / (2 bound)): ties go up, away from zero.
  fmpz_mul_2exp(scaled.get(), scaled.get(), 1);
  fmpz_add(scaled.get(), scaled.get(), bound.get());
  fmpz_mul_2exp(bound.get(), bound.get(), 1);
  fmpz_fdiv_q(scaled.get(), scaled.get(), bound.get());
  std::uint64_t n = fmpz_get_ui(scaled.get());
  if (n == kPowersOfTen[precision]) {
    n = kPowersOfTen[precision - 1];
    ++e;
  }
  return FromWholeNumber(negative, n, e);
}

int CompareValues(const RoundedDecimal& a, const RoundedDecimal& b) {
  const int signA = a.IsZero() ? 0 : (a.negative ? -1 : 1);
  const int signB = b.IsZero() ? 0 : (b.negative ? -1 : 1);
  if (signA != signB)
    return signA < signB ? -1 : 1;
  if (signA == 0)
    return 0;
  int magnitude = 0;
  if (a.exponent != b.exponent) {
    magnitude = a.exponent < b.exponent ? -1 : 1;
  } else {
    // Without trailing zeros, digit strings order like the numbers they write.
    const int c = a.digits.compare(b.digits);
    magnitude = c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  return signA * magnitude;
}

Placement PlaceApproximation(long double x, int precision) {
  Placement placed;
  placed.cell.negative = std::signbit(x);
  const long double magnitude = std::fabs(x);
  // floor(log10 |x|) + 1 from the binary exponent: log10(2) x 2^32 = 1292913986.1; the
  // estimate is the decimal exponent or one less, which the loop below mends.
  const std::int64_t binary = BinaryExponent(magnitude);
  std::int64_t e = ((binary * 1292913986) >> 32) + 1;
  // Adding 2^63 rounds a value below 2^63 to a whole number held in the significand; the
  // rounding direction at a tie does not matter for a first guess.
  constexpr long double kRounder = 0x1p63L;
  for (int attempt = 0; attempt < 4; ++attempt) {
    const int shift = static_cast<int>(precision - e);
    const long double y = shift >= 0 ? magnitude * TenTo(shift) : magnitude / TenTo(-shift);
    const long double n = (y + kRounder) - kRounder;
    if (n >= static_cast<long double>(kPowersOfTen[precision])) {
      ++e;
      continue;
    }
    if (n < static_cast<long double>(kPowersOfTen[precision - 1])) {
      --e;
      continue;
    }
    placed.cell.n = WholeNumber(n);
    placed.cell.e = e;
    placed.offset = y - n;
    return placed;
  }
  // Only a value on the edge of two decades gets here: take the larger one's first cell.
  placed.cell.n = kPowersOfTen[precision - 1];
  placed.cell.e = e;
  return placed;
}

Cell NeighbourCell(const Cell& cell, int direction, int precision) {
  Cell next = cell;
  // Larger values are larger magnitudes for positive cells and smaller ones for negative.
  const bool grow = (direction > 0) != cell.negative;
  if (grow) {
    if (++next.n == kPowersOfTen[precision]) {
      next.n = kPowersOfTen[precision - 1];
      ++next.e;
    }
  } else {
    if (next.n == kPowersOfTen[precision - 1]) {
      next.n = kPowersOfTen[precision] - 1;
      --next.e;
    } else {
      --next.n;
    }
  }
  return next;
}

RoundedDecimal CellValue(const Cell& cell, int /*precision*/) {
  return FromWholeNumber(cell.negative, cell.n, cell.e);
}

void CellEnd(const Cell& cell, int precision, bool upper, Point& out) {
  std::uint64_t m = 0;
  std::int64_t t = 0;
  // A negative cell's upper end is the tie of smaller magnitude.
  if (upper != cell.negative) {
    HighMagnitude(cell, precision, m, t);
  } else {
    LowMagnitude(cell, precision, m, t);
  }
  SetHalfDecimal(cell.negative, m, t, out);
}

}  // namespace zandrix::exact
