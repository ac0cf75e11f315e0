#pragma once

#include <atomic>
#include <optional>

#include "IntegerPolynomial.h"
#include "RootSet.h"

namespace zandrix::exact {

// The exact path for what the filter cannot prove, for a polynomial of degree 1 to 3, at a
// cost bounded by the size of its coefficients rather than by how close its roots lie.
//
// The exact integer discriminant gives the kind of root set, and repeated roots are rational
// (RepeatedRoots.h). Every other number comes from a closed form evaluated in ball arithmetic
// (Arb) on the exact integers, in a form without cancellation where one exists: the cubic's
// single real root and its pair from Cardano's formula shifted to the roots' centre, three
// real roots from the root farthest from that centre (Newton's method, quadratic convergence)
// and the stable quadratic formula after deflating by the largest root. A ball that rounds
// to one value at P digits is that value; one that straddles a single rounding tie is
// decided by an exact sign test at the tie, which also finds a root lying on the tie. So the
// working precision needs only about P digits beyond what cancellation and the separation of
// the roots beside a tie cost, never a search for digits that cannot be decided.
//
// Nothing only when `cancel` is set while it works.
std::optional<RootSet> SolveByEnclosures(const IntegerPolynomial& f, int precision,
                                         const std::atomic<bool>* cancel = nullptr);

}  // namespace zandrix::exact
