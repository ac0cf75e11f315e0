#pragma once

#include "Coefficients.h"
#include "Fault.h"
#include "Precision.h"
#include "Transcript.h"

namespace zandrix {

// Solve a x^2 + b x + c = 0 (indices 2, 1, 0) and append its block to the transcript: the
// equation line, one classification line, the root lines and an empty line. On an arithmetic
// fault the block stops at the faulting operation, without its empty line, and the fault is
// returned; the caller reports it. Message texts and the precision are read while writing.
Fault Quadratic(const Coefficients& set, Transcript& transcript, const PrecisionSource& precision);

// Solve a x^3 + b x^2 + c x + d = 0 (indices 3..0) the same way; a zero cube coefficient hands
// the whole request to Quadratic.
Fault Cubic(const Coefficients& set, Transcript& transcript, const PrecisionSource& precision);

}  // namespace zandrix
