/*
 * Tests a rounded decimal against a fraction by cross-multiplying big integers, so that no
 * division or rounding can blur the answer.
 */
#include "Rational.h"

#include <cstdint>

#include "Integer.h"

namespace zandrix::exact {

bool IsExactly(const RoundedDecimal& rounded, const fmpq_t value) {
  return IsExactly(rounded, fmpq_numref(value), fmpq_denref(value));
}

bool IsExactly(const RoundedDecimal& rounded, const fmpz_t numerator, const fmpz_t denominator) {
  if (rounded.IsZero())
    return fmpz_is_zero(numerator);
  Integer num, scale;
  fmpz_set_str(num.get(), rounded.digits.c_str(), 10);
  if (rounded.negative)
    fmpz_neg(num.get(), num.get());
  // The digits read as an integer stand for 0.digits x 10^exponent, so the shift is exponent less
  // digit count: digits 25, exponent 1 give -1, and 5/2 is tested as 25 x 2 = 5 x 10.
  const std::int64_t shift = rounded.exponent - static_cast<std::int64_t>(rounded.digits.size());
  Integer left, right;
  // num x 10^shift = p / q  <=>  num x q x 10^shift = p.
  fmpz_mul(left.get(), num.get(), denominator);
  fmpz_set(right.get(), numerator);
  SetPowerOfTen(scale.get(), static_cast<std::uint64_t>(shift < 0 ? -shift : shift));
  if (shift >= 0) {
    fmpz_mul(left.get(), left.get(), scale.get());
  } else {
    fmpz_mul(right.get(), right.get(), scale.get());
  }
  return fmpz_equal(left.get(), right.get());
}

}  // namespace zandrix::exact
