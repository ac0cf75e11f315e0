#pragma once

#include <span>

#include "CoefficientFields.h"
#include "Coefficients.h"
#include "Fault.h"
#include "Precision.h"
#include "TextStyle.h"
#include "Transcript.h"

namespace zandrix {

// Solve a x^2 + b x + c = 0 (indices 2, 1, 0) and append its block to the transcript: the
// equation line, one classification line, the root lines and an empty line. On an arithmetic
// fault the block stops at the faulting operation, without its empty line, and the fault is
// returned; the caller reports it. The precision is read while writing; words and numbers are
// written in `style`.
Fault Quadratic(const Coefficients& set, Transcript& transcript, const PrecisionSource& precision,
                const TextStyle& style);

// Solve a x^3 + b x^2 + c x + d = 0 (indices 3..0) the same way; a zero cube coefficient hands
// the whole request to Quadratic.
Fault Cubic(const Coefficients& set, Transcript& transcript, const PrecisionSource& precision,
            const TextStyle& style);

enum class RequestOutcome { Solved, InputError, Fault };

struct RequestResult {
  RequestOutcome outcome;
  Fault fault;                                 // set when outcome is Fault
  Message inputMessage = Message::InputError;  // why the input did not read, for InputError
};

// One whole request of a tab: reads its fields (ReadCoefficients) under the style's separator,
// and when they read, solves the equation and appends its block. Three fields make a degree-2
// request (Solve2), four a degree-3 one (Solve3). Input that does not read leaves the transcript
// alone; reporting it, and a fault, is the caller's part.
RequestResult Solve2(std::span<CoefficientField* const, 3> fieldsHighestPowerFirst,
                     Transcript& transcript, const PrecisionSource& precision,
                     const TextStyle& style);
RequestResult Solve3(std::span<CoefficientField* const, 4> fieldsHighestPowerFirst,
                     Transcript& transcript, const PrecisionSource& precision,
                     const TextStyle& style);

}  // namespace zandrix
