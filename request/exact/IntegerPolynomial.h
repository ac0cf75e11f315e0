#pragma once

#include <array>

#include "ExactRoots.h"
#include "Integer.h"
#include "ReadExactDecimal.h"

namespace zandrix::exact {

// An equation with integer coefficients, index = power. Multiplying every decimal
// coefficient by one power of ten, and by a common multiple of the fractions' denominators,
// makes them whole without moving any root.
struct IntegerPolynomial {
  int degree = -1;  // of the highest nonzero coefficient; -1 when all are zero
  std::array<Integer, 4> c;
};

// b^2 - 4ac of a x^2 + b x + c.
void QuadraticDiscriminant(const fmpz_t a, const fmpz_t b, const fmpz_t c, fmpz_t out);

// For a x^3 + b x^2 + c x + d, e = b^2 - 3ac and q = 2b^3 - 9abc + 27a^2 d: with x = (z - b)/3a
// the cubic becomes z^3 - 3e z + q (over 27 a^2), and 4e^3 - q^2 = 27 a^2 times its discriminant.
// Once `cancel` is set it stops between two products, e and q unfinished: the caller looks at
// the flag after.
void CubicInvariants(const fmpz_t a, const fmpz_t b, const fmpz_t c, const fmpz_t d, fmpz_t e,
                     fmpz_t q, const ExactCancel* cancel = nullptr);

// The coefficients 0..highestPower of `decimals`, each divided by its entry of `denominators`
// where that has digits, as integers with the same roots. With `cancel`, a long coefficient is
// read in pieces of a few milliseconds each, and once the flag is set the polynomial is left
// unfinished: the caller looks at the flag after.
IntegerPolynomial FromDecimals(const std::array<ExactDecimal, 4>& decimals, int highestPower,
                               const std::array<ExactDecimal, 4>& denominators = {},
                               const ExactCancel* cancel = nullptr);

// numerator / denominator (nonzero) as a quotient of integers num / den.
void QuotientOfDecimals(const ExactDecimal& numerator, const ExactDecimal& denominator, fmpz_t num,
                        fmpz_t den);

}  // namespace zandrix::exact
