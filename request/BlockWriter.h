#pragma once

#include <string_view>

#include "Coefficients.h"
#include "Precision.h"
#include "Solution.h"
#include "TextStyle.h"
#include "Transcript.h"

namespace zandrix {

// The message text of a classification in `language` ("" for None).
std::string_view ClassificationText(RootKind kind, Language language);

// Appends the block of a solution: the equation line, the classification, the root lines
// (each number at the precision read at that moment) and, only when nothing faulted, the
// closing empty line; its words and numbers written in `style`.
void WriteSolution(const Coefficients& set, const Solution& solution, Transcript& transcript,
                   const PrecisionSource& precision, const TextStyle& style);

}  // namespace zandrix
