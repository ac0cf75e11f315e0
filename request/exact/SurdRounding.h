#pragma once

#include <flint/fmpz.h>

#include "ExactRoots.h"

namespace zandrix::exact {

// (a + b sqrt(c)) / d, d > 0, c >= 0, exactly rounded to P significant digits, ties away from
// zero: the working's turning points, whose coordinates are such numbers.
RoundedDecimal RoundSurd(const fmpz_t a, const fmpz_t b, const fmpz_t c, const fmpz_t d,
                         int precision);

// The sign of a + b sqrt(c), c >= 0: -1, 0 or 1.
int SurdSign(const fmpz_t a, const fmpz_t b, const fmpz_t c);

}  // namespace zandrix::exact
