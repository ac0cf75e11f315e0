/*
 * Finds the roots of a cubic with zero discriminant as integer quotients, each rounded once, and
 * appends them with multiplicities that add up to 3.
 */
#include "RepeatedRoots.h"

#include "DecimalRounding.h"

namespace zandrix::exact {

void AddRepeatedCubicRoots(const Integer* k, int precision, RootSet& out) {
  const fmpz* a = k[3].get();
  const fmpz* b = k[2].get();
  const fmpz* c = k[1].get();
  const fmpz* d = k[0].get();
  Integer e, num, den, t;
  fmpz_mul(e.get(), b, b);
  fmpz_mul(t.get(), a, c);
  fmpz_submul_ui(e.get(), t.get(), 3);
  if (e.IsZero()) {
    fmpz_neg(num.get(), b);
    fmpz_mul_ui(den.get(), a, 3);
    out.reals.push_back({RoundQuotient(num.get(), den.get(), precision), 3});
    return;
  }
  // For x^3 - 4x^2 + 5x - 2, e is 1, the double root (-18 + 20) / 2 = 1 and the simple one (-80 +
  // 18 + 64) / 1 = 2.
  fmpz_mul(num.get(), a, d);
  fmpz_mul_ui(num.get(), num.get(), 9);
  fmpz_submul(num.get(), b, c);
  fmpz_mul_2exp(den.get(), e.get(), 1);
  out.reals.push_back({RoundQuotient(num.get(), den.get(), precision), 2});
  // t still holds ac from the computation of e; it is free for reuse only after this product.
  fmpz_mul(num.get(), t.get(), b);
  fmpz_mul_ui(num.get(), num.get(), 4);  // 4abc
  fmpz_mul(t.get(), a, a);
  fmpz_mul(t.get(), t.get(), d);
  fmpz_submul_ui(num.get(), t.get(), 9);  // - 9 a^2 d
  fmpz_mul(t.get(), b, b);
  fmpz_submul(num.get(), t.get(), b);  // - b^3
  fmpz_mul(den.get(), a, e.get());
  out.reals.push_back({RoundQuotient(num.get(), den.get(), precision), 1});
}

}  // namespace zandrix::exact
