#include "IntegerPolynomial.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <string_view>

namespace zandrix::exact {
namespace {

bool Cancelled(const ExactCancel* cancel) {
  return cancel != nullptr && cancel->load(std::memory_order_relaxed);
}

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
void SetDigits(fmpz_t out, const std::string& digits, const ExactCancel* cancel) {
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

}  // namespace

IntegerPolynomial FromDecimals(const std::array<ExactDecimal, 4>& decimals, int highestPower,
                               const ExactCancel* cancel) {
  IntegerPolynomial polynomial;
  // Each value is digits x 10^(exponent - digit count); the smallest such power is the unit.
  std::int64_t unit = std::numeric_limits<std::int64_t>::max();
  for (int i = 0; i <= highestPower; ++i) {
    const ExactDecimal& d = decimals[static_cast<std::size_t>(i)];
    if (!d.IsZero()) {
      unit = std::min(unit, d.exponent - static_cast<std::int64_t>(d.digits.size()));
      polynomial.degree = i;
    }
  }
  Integer power;
  std::int64_t powerShift = 0;  // of `power`, kept for the next coefficient shifted as far
  for (int i = 0; i <= polynomial.degree; ++i) {
    const ExactDecimal& d = decimals[static_cast<std::size_t>(i)];
    if (d.IsZero())
      continue;
    fmpz* c = polynomial.c[static_cast<std::size_t>(i)].get();
    SetDigits(c, d.digits, cancel);
    if (Cancelled(cancel))
      return polynomial;
    const std::int64_t shift = d.exponent - static_cast<std::int64_t>(d.digits.size()) - unit;
    if (shift > 0) {
      if (shift != powerShift) {
        SetPowerOfTen(power.get(), static_cast<std::uint64_t>(shift));
        powerShift = shift;
      }
      if (Cancelled(cancel))
        return polynomial;
      fmpz_mul(c, c, power.get());
    }
    if (d.negative)
      fmpz_neg(c, c);
  }
  return polynomial;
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
