#pragma once

#include "IntegerPolynomial.h"
#include "RootSet.h"

namespace zandrix::exact {

// The exact path for a polynomial of degree 1 to 3: factoring over the integers gives every
// multiplicity and every rational root exactly; the irrational roots come from certified
// enclosures (Arb), refined until both ends of each round to the same digits. Only a rational
// number can sit exactly on a rounding tie, and those are known exactly, so this always ends.
RootSet SolveByFactoring(const IntegerPolynomial& f, int precision);

}  // namespace zandrix::exact
