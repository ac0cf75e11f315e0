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

}  // namespace

IntegerPolynomial FromDecimals(const std::array<ExactDecimal, 4>& decimals, int highestPower) {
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
  for (int i = 0; i <= polynomial.degree; ++i) {
    const ExactDecimal& d = decimals[static_cast<std::size_t>(i)];
    if (d.IsZero())
      continue;
    fmpz* c = polynomial.c[static_cast<std::size_t>(i)].get();
    SetDigits(c, d.digits);
    const std::int64_t shift = d.exponent - static_cast<std::int64_t>(d.digits.size()) - unit;
    if (shift > 0) {
      SetPowerOfTen(power.get(), static_cast<std::uint64_t>(shift));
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
