#pragma once

#include "Coefficients.h"
#include "EquationRecord.h"
#include "Solution.h"

namespace zandrix::cli {

// Fills `record` from what the classic engine found, with the texts its transcript block
// shows at `precision` digits and with `decimalSeparator`: the equation line, the
// classification, each root (a conjugate pair as two roots, the second with the opposite
// imaginary part) and the fault's kind, if any. The file and line fields are left alone; the
// message is cleared, as its words, in the run's language, are the caller's.
void FillFromSolution(const Coefficients& set, const Solution& solution, int precision,
                      char decimalSeparator, EquationRecord& record);

// The text of the number with the opposite sign, as the formatter would print it.
void AppendNegated(std::string& out, std::string_view number);

}  // namespace zandrix::cli
