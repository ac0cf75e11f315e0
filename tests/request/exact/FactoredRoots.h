#pragma once

#include "IntegerPolynomial.h"
#include "RootSet.h"

namespace zandrix::exact {

// The exact path for a polynomial of degree 1 to 3: factoring over the integers gives every
// multiplicity and every rational root exactly; the irrational roots come from certified
// enclosures (Arb), refined until both ends of each round to the same digits. Only a rational
// number can sit exactly on a rounding tie, and those are known exactly, so this always ends,
// but near a cluster of roots its simultaneous iteration converges slowly and each step costs
// more digits: the solver takes the bounded path (EnclosedRoots.h), and this one stays with
// the tests as their independent second opinion.
RootSet SolveByFactoring(const IntegerPolynomial& f, int precision);

}  // namespace zandrix::exact
