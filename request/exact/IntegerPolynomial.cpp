#include "IntegerPolynomial.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace zandrix::exact {
namespace {

// The digits as a whole number; short strings avoid the general parser.
void SetDigits(fmpz_t out, const std::string& digits) {
  if (digits.size() <= 19) {
    std::uint64_t n = 0;
    for (const char c : digits) n = n * 10 + static_cast<std::uint64_t>(c - '0');
    fmpz_set_ui(out, n);
    return;
  }
  fmpz_set_str(out, digits.c_str(), 10);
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
                               const std::array<ExactDecimal, 4>& denominators) {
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
      SetDigits(wholeDenominators[at].get(), q.digits);
      TakeIntoCommonMultiple(common.get(), wholeDenominators[at].get());
    }
    unit = std::min(unit, scales[at]);
    polynomial.degree = i;
  }
  Integer power;
  for (int i = 0; i <= polynomial.degree; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const ExactDecimal& d = decimals[at];
    if (d.IsZero())
      continue;
    fmpz* c = polynomial.c[at].get();
    SetDigits(c, d.digits);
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
      SetPowerOfTen(power.get(), static_cast<std::uint64_t>(shift));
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
                     fmpz_t q) {
  Integer t;
  fmpz_mul(t.get(), a, c);
  fmpz_mul(e, b, b);
  fmpz_submul_ui(e, t.get(), 3);
  fmpz_mul(q, b, b);
  fmpz_mul(q, q, b);
  fmpz_mul_2exp(q, q, 1);
  fmpz_mul(t.get(), t.get(), b);
  fmpz_submul_ui(q, t.get(), 9);
  fmpz_mul(t.get(), a, a);
  fmpz_mul(t.get(), t.get(), d);
  fmpz_addmul_ui(q, t.get(), 27);
}

}  // namespace zandrix::exact
