#pragma once

#include <array>
#include <optional>

#include "ExactRoots.h"

namespace zandrix::exact {

// The solver inside the exact-roots library, which the programs reach through the loader
// (SolveExactly and its kin in ExactRoots.h, defined by ExactLoader.cpp) and the library's own
// tests call directly. Same contracts as those.
ExactSolution SolveInLibrary(int degree, const std::array<ExactDecimal, 4>& coefficients,
                             int precision, WithForms forms = WithForms::No,
                             const ExactDenominators& denominators = {},
                             WithWorking working = WithWorking::No);
std::optional<ExactSolution> SolveInLibraryUnlessCancelled(
    int degree, const std::array<ExactDecimal, 4>& coefficients, int precision,
    const ExactCancel& cancel, WithForms forms = WithForms::No,
    const ExactDenominators& denominators = {}, WithWorking working = WithWorking::No);
void ReleaseLibraryThreadCaches();

}  // namespace zandrix::exact
