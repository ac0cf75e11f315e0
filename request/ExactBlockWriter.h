#pragma once

#include <string>

#include "ExactRoots.h"
#include "FormText.h"
#include "TextStyle.h"
#include "Transcript.h"

namespace zandrix {

// The equation line of an exact solution in the classic layout: each coefficient its exact
// value rounded to `precision` digits, a coefficient of exactly 1 shown as x alone.
std::string ExactEquationText(const ExactSolution& solution, int precision, char decimalSeparator);

// Appends the whole block of an exact solution, laid out as the classic block: the equation
// line, the classification sentence, the root lines with their prefixes, and the closing empty
// line; its words and numbers written in `style`, the forms' long integers as `longIntegers`
// says (FormIntegers).
void WriteExactSolution(const ExactSolution& solution, Transcript& transcript, int precision,
                        const TextStyle& style, LongIntegers longIntegers = LongIntegers::Whole);

}  // namespace zandrix
