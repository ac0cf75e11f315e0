#include "SurdRounding.h"

#include <algorithm>
#include <cstdint>

#include "DecimalPowers.h"
#include "DecimalRounding.h"
#include "Integer.h"
#include "WordRounding.h"

namespace zandrix::exact {
namespace {

// floor((a + b sqrt(c)) / d) for c no square, d > 0. b sqrt(c) lies strictly between the
// integers r and r + 1, and no multiple of d lies strictly between two integers, so the floor
// is that of (a + r) / d.
void FloorSurd(const fmpz_t a, const fmpz_t b, const fmpz_t c, const fmpz_t d, fmpz_t out) {
  Integer r;
  fmpz_mul(r.get(), b, b);
  fmpz_mul(r.get(), r.get(), c);
  fmpz_sqrt(r.get(), r.get());  // floor(|b| sqrt(c))
  if (fmpz_sgn(b) < 0) {
    // floor(-|b| sqrt(c)) = -floor(|b| sqrt(c)) - 1, the root being irrational.
    fmpz_neg(r.get(), r.get());
    fmpz_sub_ui(r.get(), r.get(), 1);
  }
  fmpz_add(r.get(), r.get(), a);
  fmpz_fdiv_q(out, r.get(), d);
}

std::int64_t Digits(const fmpz_t x) {
  return fmpz_is_zero(x) ? 0 : static_cast<std::int64_t>(fmpz_sizeinbase(x, 10));
}

// About the count of digits of |a| + |b| sqrt(c) (within one).
std::int64_t SumDigits(const fmpz_t a, const fmpz_t bSquaredC) {
  return std::max(Digits(a), (Digits(bSquaredC) + 1) / 2);
}

}  // namespace

int SurdSign(const fmpz_t a, const fmpz_t b, const fmpz_t c) {
  const int sa = fmpz_sgn(a);
  const int sb = fmpz_is_zero(c) ? 0 : fmpz_sgn(b);
  if (sb == 0 || sa == sb)
    return sa != 0 ? sa : sb;
  if (sa == 0)
    return sb;
  Integer aa, bbc;
  fmpz_mul(aa.get(), a, a);
  fmpz_mul(bbc.get(), b, b);
  fmpz_mul(bbc.get(), bbc.get(), c);
  const int order = fmpz_cmp(aa.get(), bbc.get());
  return order > 0 ? sa : (order < 0 ? sb : 0);
}

RoundedDecimal RoundSurd(const fmpz_t a, const fmpz_t b, const fmpz_t c, const fmpz_t d,
                         int precision) {
  if (fmpz_is_zero(b) || fmpz_is_zero(c) || fmpz_is_square(c)) {
    Integer num;
    fmpz_sqrt(num.get(), c);
    fmpz_mul(num.get(), num.get(), b);
    fmpz_add(num.get(), num.get(), a);
    return RoundQuotient(num.get(), d, precision);
  }
  if (const std::optional<Cell> cell = RoundSurdInWords(a, b, c, d, precision))
    return CellValue(*cell, precision);
  const int sign = SurdSign(a, b, c);
  // |value| = (A + B sqrt(c)) / d.
  Integer A, B, bbc;
  fmpz_mul_si(A.get(), a, sign);
  fmpz_mul_si(B.get(), b, sign);
  fmpz_mul(bbc.get(), b, b);
  fmpz_mul(bbc.get(), bbc.get(), c);
  // A first guess at E, 10^(E-1) <= |value| < 10^E. Where A and B sqrt(c) nearly cancel, the
  // value is (A^2 - B^2 c) / (d (A - B sqrt(c))) without cancellation.
  std::int64_t e = 0;
  if (fmpz_sgn(A.get()) >= 0 && fmpz_sgn(B.get()) >= 0) {
    e = SumDigits(A.get(), bbc.get()) - Digits(d) + 1;
  } else {
    Integer n;
    fmpz_mul(n.get(), A.get(), A.get());
    fmpz_sub(n.get(), n.get(), bbc.get());
    e = Digits(n.get()) - SumDigits(A.get(), bbc.get()) - Digits(d) + 1;
  }
  Integer scaledA, scaledB, scaledD, power, m, twoA, twoB, twoD;
  for (;;) {
    // y = |value| x 10^(P - E), to lie in [10^(P-1), 10^P).
    const std::int64_t shift = precision - e;
    SetPowerOfTen(power.get(), static_cast<std::uint64_t>(shift < 0 ? -shift : shift));
    if (shift >= 0) {
      fmpz_mul(scaledA.get(), A.get(), power.get());
      fmpz_mul(scaledB.get(), B.get(), power.get());
      fmpz_set(scaledD.get(), d);
    } else {
      fmpz_set(scaledA.get(), A.get());
      fmpz_set(scaledB.get(), B.get());
      fmpz_mul(scaledD.get(), d, power.get());
    }
    FloorSurd(scaledA.get(), scaledB.get(), c, scaledD.get(), m.get());
    const std::int64_t digits = Digits(m.get());
    if (fmpz_cmp_ui(m.get(), kPowersOfTen[precision]) >= 0) {
      e += std::max<std::int64_t>(1, digits - precision);
      continue;
    }
    if (fmpz_cmp_ui(m.get(), kPowersOfTen[precision - 1]) < 0) {
      e -= digits == 0 ? precision : std::max<std::int64_t>(1, precision - digits);
      continue;
    }
    break;
  }
  // n = floor(y + 1/2); y is irrational, so there is no tie to break.
  fmpz_mul_2exp(twoA.get(), scaledA.get(), 1);
  fmpz_add(twoA.get(), twoA.get(), scaledD.get());
  fmpz_mul_2exp(twoB.get(), scaledB.get(), 1);
  fmpz_mul_2exp(twoD.get(), scaledD.get(), 1);
  FloorSurd(twoA.get(), twoB.get(), c, twoD.get(), m.get());
  Cell cell{sign < 0, fmpz_get_ui(m.get()), e};
  if (cell.n == kPowersOfTen[precision]) {
    cell.n = kPowersOfTen[precision - 1];
    ++cell.e;
  }
  return CellValue(cell, precision);
}

}  // namespace zandrix::exact
