#pragma once

#include <array>

#include "ExactRoots.h"
#include "IntegerPolynomial.h"

namespace zandrix::exact {

// Gives `solution`, whose roots are solved from `integers` and (with forms) carry their forms,
// the working of that equation (of the degree solved, after zero leading coefficients): every
// number the exact value from the coefficients (decimals, each divided by its denominator where
// that has digits) correctly rounded to `precision` digits, and with forms its exact form. Degrees
// without working (WorkingShapeOf) get none. Once `cancel` is set it stops between two steps,
// the working unfinished: the caller looks at the flag after.
void AttachWorking(const IntegerPolynomial& integers, const std::array<ExactDecimal, 4>& decimals,
                   const ExactDenominators& denominators, int precision, WithForms forms,
                   ExactSolution& solution, const ExactCancel* cancel = nullptr);

}  // namespace zandrix::exact
