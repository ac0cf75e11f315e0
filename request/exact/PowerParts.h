#pragma once

#include <flint/fmpz.h>

#include "ExactRoots.h"

namespace zandrix::exact {

// m = outer^2 x inner for m > 0, so that sqrt(m) = outer x sqrt(inner). `inner` has no square
// factor when it is below 2^64: m is divided by the primes below 1000, and what they leave is
// factored in full when it fits a word; a longer rest gets only a perfect-square test (a full
// factorisation of large numbers takes far longer than a solve). Once `cancel` is set it stops
// between two steps, outer and inner unfinished: the caller looks at the flag after.
void SplitSquare(const fmpz_t m, fmpz_t outer, fmpz_t inner, const ExactCancel* cancel = nullptr);

// m = outer^3 x inner for m > 0, so that cbrt(m) = outer x cbrt(inner), with the same reach.
void SplitCube(const fmpz_t m, fmpz_t outer, fmpz_t inner, const ExactCancel* cancel = nullptr);

}  // namespace zandrix::exact
