#pragma once

#include "ExactRoots.h"
#include "IntegerPolynomial.h"

namespace zandrix::exact {

// Gives every root line of `solution`, solved from `f` (degree 1 to 3), its exact form: a
// rational root as an integer or reduced fraction, the roots of an irreducible quadratic
// factor with a square root, those of an irreducible cubic by Cardano's formula with real cube
// roots (one real root) or by the cosine formula (three real roots). Once `cancel` is set it
// stops between two steps, the forms unfinished: the caller looks at the flag after.
void AttachForms(const IntegerPolynomial& f, ExactSolution& solution,
                 const ExactCancel* cancel = nullptr);

}  // namespace zandrix::exact
