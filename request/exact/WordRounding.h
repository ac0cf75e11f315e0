#pragma once

#include <flint/fmpz.h>

#include <optional>

#include "DecimalRounding.h"

namespace zandrix::exact {

// RoundQuotient and RoundSurd taken step for step in 128-bit integers, for the everyday numbers
// that fit: most of the working's numbers are quotients and surds of a few digits, and the big
// integers' calls and allocations would cost more than the arithmetic. Nothing when an input or
// a step leaves the range; the caller then rounds with big integers, to the same cell.

// num / den rounded to P digits; `exact` as RoundQuotient gives it.
std::optional<Cell> RoundQuotientInWords(const fmpz_t num, const fmpz_t den, int precision,
                                         bool* exact);

// (a + b sqrt(c)) / d rounded to P digits, for b nonzero, c positive and no square, d > 0.
std::optional<Cell> RoundSurdInWords(const fmpz_t a, const fmpz_t b, const fmpz_t c, const fmpz_t d,
                                     int precision);

}  // namespace zandrix::exact
