// The entry point of the loadable exact-roots library: everything else in it stays hidden.
#include "ExactEntry.h"

namespace {

zandrix::ExactSolution Solve(int degree, const std::array<zandrix::ExactDecimal, 4>& coefficients,
                             int precision) {
  return zandrix::SolveExactly(degree, coefficients, precision);
}

std::optional<zandrix::ExactSolution> SolveUnlessCancelled(
    int degree, const std::array<zandrix::ExactDecimal, 4>& coefficients, int precision,
    const zandrix::ExactCancel& cancel) {
  return zandrix::SolveExactlyUnlessCancelled(degree, coefficients, precision, cancel);
}

constexpr zandrix::ExactEntry kEntry{zandrix::kExactEntryRevision, &Solve,
                                     &zandrix::ReleaseExactThreadCaches, &SolveUnlessCancelled};

}  // namespace

extern "C" __attribute__((visibility("default"))) const zandrix::ExactEntry* zandrix_exact_entry() {
  return &kEntry;
}
