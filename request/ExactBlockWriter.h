#pragma once

#include <string>

#include "ExactRoots.h"
#include "Transcript.h"

namespace zandrix {

// The equation line of an exact solution in the classic layout: each coefficient its exact
// value rounded to `precision` digits, a coefficient of exactly 1 shown as x alone.
std::string ExactEquationText(const ExactSolution& solution, int precision);

// Appends the whole block of an exact solution, laid out as the classic block: the equation
// line, the classification sentence in the language in force, the root lines with their
// prefixes, and the closing empty line. Numbers use the process-wide decimal separator.
void WriteExactSolution(const ExactSolution& solution, Transcript& transcript, int precision);

}  // namespace zandrix
