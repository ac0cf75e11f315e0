#pragma once

#include <span>

#include "CoefficientFields.h"
#include "Precision.h"
#include "SolveRequest.h"
#include "Transcript.h"

namespace zandrix {

// One request of a tab in the exact mode. The fields are filled and read as in Solve2 and
// Solve3, so a request fails to read in both modes or in neither; then the equation is
// solved exactly (SolveExactly) and its block appended. Never faults: the outcome is Solved
// or InputError.
RequestResult SolveExact2(std::span<CoefficientField* const, 3> fieldsHighestPowerFirst,
                          Transcript& transcript, const PrecisionSource& precision);
RequestResult SolveExact3(std::span<CoefficientField* const, 4> fieldsHighestPowerFirst,
                          Transcript& transcript, const PrecisionSource& precision);

}  // namespace zandrix
