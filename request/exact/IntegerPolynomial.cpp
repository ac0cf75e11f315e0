#include "IntegerPolynomial.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <string_view>

namespace zandrix::exact {
namespace {

// A cancellable read takes digits in pieces of at most this many: a few milliseconds each.
constexpr std::size_t kPieceDigits = std::size_t{1} << 17;

// The powers of ten that join the pieces of one read, each worked out once.
using JoiningPowers = std::map<std::size_t, Integer>;

// `digits` as a whole number: the high and the low half each read alike, then joined as
// high * 10^(low's length) + low, with a look at `cancel` between the steps.
void SetDigitsInPieces(fmpz_t out, std::string_view digits, JoiningPowers& powers,
                       const ExactCancel* cancel) {
  if (digits.size() <= kPieceDigits) {
    const std::string piece(digits);
    fmpz_set_str(out, piece.c_str(), 10);
    return;
  }
  const std::size_t low = digits.size() / 2;
  Integer high;
  SetDigitsInPieces(high.get(), digits.substr(0, digits.size() - low), powers, cancel);
  if (Cancelled(cancel))
    return;
  SetDigitsInPieces(out, digits.substr(digits.size() - low), powers, cancel);
  if (Cancelled(cancel))
    return;
  auto [power, added] = powers.try_emplace(low);
  if (added)
    SetPowerOfTen(power->second.get(), low);
  if (Cancelled(cancel))
    return;
  fmpz_addmul(out, high.get(), power->second.get());
}

// The digits as a whole number; short strings avoid the general parser, and long ones are read
// in pieces when the read may be cancelled.
void SetDigits(fmpz_t out, const std::string& digits, const ExactCancel* cancel = nullptr) {
  if (digits.size() <= 19) {
    std::uint64_t n = 0;
    for (const char c : digits) n = n * 10 + static_cast<std::uint64_t>(c - '0');
    fmpz_set_ui(out, n);
    return;
  }
  if (cancel == nullptr || digits.size() <= kPieceDigits) {
    fmpz_set_str(out, digits.c_str(), 10);
    return;
  }
  JoiningPowers powers;
  SetDigitsInPieces(out, digits, powers, cancel);
}

// The power of ten by which a decimal's digits, read as a whole number, are scaled.
std::int64_t Scale(const ExactDecimal& d) {
  return d.exponent - static_cast<std::int64_t>(d.digits.size());
}

// Below this size a least common multiple is cheap; above it, a gcd of numbers of millions of
// digits would cost seconds, and a product is as good a common multiple.
constexpr flint_bitcnt_t kLcmBits = 1 << 16;

void TakeIntoCommonMultiple(fmpz_t common, const fmpz_t denominator) {
  if (fmpz_bits(common) <= kLcmBits && fmpz_bits(denominator) <= kLcmBits)
    fmpz_lcm(common, common, denominator);
  else if (!fmpz_equal(common, denominator))
    fmpz_mul(common, common, denominator);
}

}  // namespace

IntegerPolynomial FromDecimals(const std::array<ExactDecimal, 4>& decimals, int highestPower,
                               const std::array<ExactDecimal, 4>& denominators,
                               const ExactCancel* cancel) {
  IntegerPolynomial polynomial;
  // Each value is (digits / denominator digits) x 10^scale; the smallest scale is the unit,
  // and `common` a multiple of every denominator.
  std::array<std::int64_t, 4> scales{};
  std::int64_t unit = std::numeric_limits<std::int64_t>::max();
  // Each denominator is parsed once: a field of megabytes takes a second to parse.
  std::array<Integer, 4> wholeDenominators;
  Integer common;
  fmpz_one(common.get());
  for (int i = 0; i <= highestPower; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const ExactDecimal& d = decimals[at];
    if (d.IsZero())
      continue;
    scales[at] = Scale(d);
    const ExactDecimal& q = denominators[at];
    if (!q.IsZero()) {
      scales[at] -= Scale(q);
      SetDigits(wholeDenominators[at].get(), q.digits, cancel);
      TakeIntoCommonMultiple(common.get(), wholeDenominators[at].get());
    }
    unit = std::min(unit, scales[at]);
    polynomial.degree = i;
  }
  Integer power;
  std::int64_t powerShift = 0;  // of `power`, kept for the next coefficient shifted as far
  for (int i = 0; i <= polynomial.degree; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const ExactDecimal& d = decimals[at];
    if (d.IsZero())
      continue;
    fmpz* c = polynomial.c[at].get();
    SetDigits(c, d.digits, cancel);
    if (Cancelled(cancel))
      return polynomial;
    bool negative = d.negative;
    const ExactDecimal& q = denominators[at];
    if (!q.IsZero()) {
      fmpz* cofactor = wholeDenominators[at].get();
      fmpz_divexact(cofactor, common.get(), cofactor);
      fmpz_mul(c, c, cofactor);
      negative = negative != q.negative;
    } else if (!fmpz_is_one(common.get())) {
      fmpz_mul(c, c, common.get());
    }
    const std::int64_t shift = scales[at] - unit;
    if (shift > 0) {
      if (shift != powerShift) {
        SetPowerOfTen(power.get(), static_cast<std::uint64_t>(shift));
        powerShift = shift;
      }
      if (Cancelled(cancel))
        return polynomial;
      fmpz_mul(c, c, power.get());
    }
    if (negative)
      fmpz_neg(c, c);
  }
  return polynomial;
}

void QuotientOfDecimals(const ExactDecimal& numerator, const ExactDecimal& denominator, fmpz_t num,
                        fmpz_t den) {
  SetDigits(num, numerator.digits);
  SetDigits(den, denominator.digits);
  const std::int64_t shift = Scale(numerator) - Scale(denominator);
  Integer power;
  SetPowerOfTen(power.get(), static_cast<std::uint64_t>(shift < 0 ? -shift : shift));
  fmpz_mul(shift < 0 ? den : num, shift < 0 ? den : num, power.get());
  if (numerator.negative != denominator.negative)
    fmpz_neg(num, num);
}

void QuadraticDiscriminant(const fmpz_t a, const fmpz_t b, const fmpz_t c, fmpz_t out) {
  Integer ac;
  fmpz_mul(ac.get(), a, c);
  fmpz_mul(out, b, b);
  fmpz_submul_ui(out, ac.get(), 4);
}

void CubicInvariants(const fmpz_t a, const fmpz_t b, const fmpz_t c, const fmpz_t d, fmpz_t e,
                     fmpz_t q, const ExactCancel* cancel) {
  Integer t;
  fmpz_mul(t.get(), a, c);
  fmpz_mul(e, b, b);
  fmpz_submul_ui(e, t.get(), 3);
  if (Cancelled(cancel))
    return;
  fmpz_mul(q, b, b);
  if (Cancelled(cancel))
    return;
  fmpz_mul(q, q, b);
  fmpz_mul_2exp(q, q, 1);
  if (Cancelled(cancel))
    return;
  fmpz_mul(t.get(), t.get(), b);
  fmpz_submul_ui(q, t.get(), 9);
  if (Cancelled(cancel))
    return;
  fmpz_mul(t.get(), a, a);
  if (Cancelled(cancel))
    return;
  fmpz_mul(t.get(), t.get(), d);
  fmpz_addmul_ui(q, t.get(), 27);
}

}  // namespace zandrix::exact
