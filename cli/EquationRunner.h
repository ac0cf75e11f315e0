#pragma once

#include <span>
#include <string_view>

#include "Precision.h"
#include "SolveRequest.h"
#include "Transcript.h"

namespace zandrix::cli {

using Outcome = RequestOutcome;
using RunResult = RequestResult;

// One request, as the window's OK would run it: 3 fields solve a degree-2 equation, 4 a
// degree-3 one; an empty field counts as "0". The block goes to `transcript`. In the exact
// mode nothing faults.
RunResult SolveFields(std::span<const std::string_view> fields, Transcript& transcript,
                      const PrecisionSource& precision, bool exact = false);

}  // namespace zandrix::cli
