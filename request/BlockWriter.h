#pragma once

#include "Coefficients.h"
#include "ExactRoots.h"
#include "FormText.h"
#include "Precision.h"
#include "ResultTexts.h"
#include "Solution.h"
#include "TextStyle.h"
#include "Transcript.h"

namespace zandrix {

// Appends the block of a classic solution: the equation line, the classification, the root
// lines (each number at the precision read at that moment) and, only when nothing faulted, the
// closing empty line; its words and numbers written in `style`.
void WriteSolution(const Coefficients& set, const Solution& solution, Transcript& transcript,
                   const PrecisionSource& precision, const TextStyle& style);

// Appends the whole block of an exact solution, laid out as the classic block, every number
// at `precision` digits; a root line whose numbers are not the exact value also gets " = " and
// its exact form, where the solution has forms, the forms' long integers as `longIntegers`
// says (FormIntegers).
void WriteExactSolution(const ExactSolution& solution, Transcript& transcript, int precision,
                        const TextStyle& style, LongIntegers longIntegers = LongIntegers::Whole);

}  // namespace zandrix
