// The entry point of the loadable exact-roots library: everything else in it stays hidden.
#include "ExactEntry.h"
#include "LibrarySolver.h"

namespace {

// Reached through the table's `solve` pointer when a program calls SolveExactly; the loader passes
// every argument, so no default applies here.
zandrix::ExactSolution Solve(int degree, const std::array<zandrix::ExactDecimal, 4>& coefficients,
                             int precision, zandrix::WithForms forms,
                             const zandrix::ExactDenominators& denominators,
                             zandrix::WithWorking working) {
  return zandrix::exact::SolveInLibrary(degree, coefficients, precision, forms, denominators,
                                        working);
}

// An empty optional passes through unchanged and means the solve found `cancel` set, not that it
// failed.
std::optional<zandrix::ExactSolution> SolveUnlessCancelled(
    int degree, const std::array<zandrix::ExactDecimal, 4>& coefficients, int precision,
    const zandrix::ExactCancel& cancel, zandrix::WithForms forms,
    const zandrix::ExactDenominators& denominators, zandrix::WithWorking working) {
  return zandrix::exact::SolveInLibraryUnlessCancelled(degree, coefficients, precision, cancel,
                                                       forms, denominators, working);
}

// The values are given by position, with the cache release before the cancellable solve. The
// loader compares the revision before it calls through any of the pointers.
constexpr zandrix::ExactEntry kEntry{zandrix::kExactEntryRevision, &Solve,
                                     &zandrix::exact::ReleaseLibraryThreadCaches,
                                     &SolveUnlessCancelled};

}  // namespace

// C linkage keeps the name unmangled, so that dlsym can find it by a plain string. The table is
// static: the pointer holds until the library is closed.
extern "C" __attribute__((visibility("default"))) const zandrix::ExactEntry* zandrix_exact_entry() {
  return &kEntry;
}
