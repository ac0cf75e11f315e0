#pragma once

#include "Integer.h"
#include "RootSet.h"

namespace zandrix::exact {

// The roots of a x^3 + b x^2 + c x + d (k[0..3], index = power, a and d nonzero) whose exact
// discriminant is zero. A repeated root is rational: with e = b^2 - 3ac, a triple root -b/3a
// when e = 0, else the double root (9ad - bc) / 2e and the simple one
// (4abc - 9a^2 d - b^3) / ae; each is rounded exactly.
void AddRepeatedCubicRoots(const Integer* k, int precision, RootSet& out);

}  // namespace zandrix::exact
