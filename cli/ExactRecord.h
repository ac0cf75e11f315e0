#pragma once

#include "EquationRecord.h"
#include "ExactRoots.h"

namespace zandrix::cli {

// Fills `record` from an exact solution, with the texts its transcript block shows at
// `precision` digits and with `decimalSeparator`: the equation line, the classification and
// each root with its multiplicity (a conjugate pair as two roots, the second with the negative
// imaginary part). With forms, each root also carries its exact form (the second of a pair
// minus the imaginary part's, a real root "0" for it). The file and line fields are left alone.
void FillFromExact(const ExactSolution& solution, int precision, char decimalSeparator,
                   bool withForms, EquationRecord& record);

}  // namespace zandrix::cli
