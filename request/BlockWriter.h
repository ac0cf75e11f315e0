#pragma once

#include <string>

#include "Coefficients.h"
#include "Precision.h"
#include "Solution.h"
#include "Transcript.h"

namespace zandrix {

// The message text of a classification in the language in force ("" for None).
const std::string& ClassificationText(RootKind kind);

// Appends the block of a solution: the equation line, the classification, the root lines
// (each number at the precision read at that moment) and, only when nothing faulted, the
// closing empty line.
void WriteSolution(const Coefficients& set, const Solution& solution, Transcript& transcript,
                   const PrecisionSource& precision);

}  // namespace zandrix
