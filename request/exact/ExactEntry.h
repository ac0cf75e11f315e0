#pragma once

#include <array>

#include "ExactRoots.h"

namespace zandrix {

// What the exact-roots library hands the program that loads it. The layout changes with
// kExactEntryRevision, so a library left over from another build is refused, not called.
struct ExactEntry {
  int revision;
  ExactSolution (*solve)(int degree, const std::array<ExactDecimal, 4>& coefficients, int precision,
                         WithForms forms, const ExactDenominators& denominators,
                         WithWorking working);
  void (*releaseThreadCaches)();
  std::optional<ExactSolution> (*solveUnlessCancelled)(
      int degree, const std::array<ExactDecimal, 4>& coefficients, int precision,
      const ExactCancel& cancel, WithForms forms, const ExactDenominators& denominators,
      WithWorking working);
};

inline constexpr int kExactEntryRevision = 6;

// The library's one exported symbol, a function returning its ExactEntry.
inline constexpr const char* kExactEntrySymbol = "zandrix_exact_entry";
using ExactEntryFunction = const ExactEntry* (*)();

}  // namespace zandrix
