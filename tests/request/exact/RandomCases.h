#pragma once

#include <cstdlib>

namespace zandrix::testing {

// The count of random cases: ZANDRIX_EXACT_RANDOM_CASES when set, else the given default (kept
// modest so that the suite runs in seconds).
inline long RandomCaseCount(long fallback) {
  if (const char* text = std::getenv("ZANDRIX_EXACT_RANDOM_CASES"))
    return std::atol(text);
  return fallback;
}

}  // namespace zandrix::testing
