#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "ReadExactDecimal.h"
#include "Result.h"
#include "RootForm.h"

namespace zandrix {

// A number correctly rounded to P significant digits, ties away from zero:
// |value| = 0.d1 d2 ... dn x 10^exponent with d1 != '0' and no trailing zero digit.
// No digits means exactly zero. The exponent is not limited to the extended range.
struct RoundedDecimal {
  bool negative = false;
  std::string digits;
  std::int64_t exponent = 0;

  bool IsZero() const { return digits.empty(); }
  friend bool operator==(const RoundedDecimal&, const RoundedDecimal&) = default;
};

// One root line: a real root (im zero), or a conjugate pair re +/- i im, im > 0; its exact
// forms only when forms were asked for.
using ExactRoot = ResultRoot<RoundedDecimal, RootForms>;

// The exact solution of one request, every number rounded to the precision asked for, and
// the coefficients as rounded for the equation line. This value crosses from the loaded
// library to the programs: a change of its layout changes kExactEntryRevision (ExactEntry.h).
struct ExactSolution : Result<RoundedDecimal, RootForms, FormExpression> {
  std::array<RoundedDecimal, 4> coefficients{};  // index = power, for the equation line
  std::array<bool, 4> coefficientIsOne{};        // |coefficient| is exactly 1, not merely
                                                 // printed as 1
};

// The denominators of coefficients written as fractions, index = power: an entry without
// digits (the default) stands for a coefficient that is no fraction.
using ExactDenominators = std::array<ExactDecimal, 4>;

// Whether a solve also writes each root's exact form (RootForms).
enum class WithForms : bool { No, Yes };

// Whether a solve also gives the working (Working.h): the discriminant, the vertex or the
// turning and inflection points, and the factored form, each number rounded as the roots are
// and, with forms, with its exact form.
enum class WithWorking : bool { No, Yes };

// The solved equation's working, exactly, as ExactSolution carries it.
using ExactWorking = Working<RoundedDecimal, FormExpression>;
using ExactWorkedNumber = WorkedNumber<RoundedDecimal, FormExpression>;
using ExactWorkedFactor = ExactWorking::Factor;

// Frees what the exact solver keeps for the calling thread (the big-integer libraries cache
// memory per thread). A thread that solved exactly calls it before it ends; calling it in a
// thread that never did, or twice, is harmless.
void ReleaseExactThreadCaches();

// Solves a x^2 + b x + c = 0 (degree 2, coefficients[2..0]) or a x^3 + b x^2 + c x + d = 0
// (degree 3, coefficients[3..0]) exactly; coefficients are indexed by power. The
// classification is decided exactly (a double root is double, distinct roots are distinct,
// however close), real roots print in descending order, and every number is the exact value
// correctly rounded to `precision` significant digits (brought into 2..18). Defined by the
// loader (ExactLoader.cpp), which opens the exact-roots library at the first call; a library
// that cannot be loaded throws ExactRootsUnavailable, and the solver in it fails only on a fault
// of its own (std::logic_error: its working precision passed a bound it never reaches). With
// forms, every root line also carries its exact form (ExactForms.h tells which shapes they take).
// A coefficient with a denominator is the exact quotient of the two; the equation line shows it
// rounded like any other.
ExactSolution SolveExactly(int degree, const std::array<ExactDecimal, 4>& coefficients,
                           int precision, WithForms forms = WithForms::No,
                           const ExactDenominators& denominators = {},
                           WithWorking working = WithWorking::No);

// Asks an exact solve in progress to stop. Any thread may set it (cancel.store(true)); the
// solve looks at it before it starts, between the pieces its long fields are read in and its
// forms' long texts are written in, and between its steps of big-number arithmetic, the exact
// forms' included, so it stops within one such step: a millisecond or less for a line of up to
// 10,000 characters, a tenth of a second or so for a field of a million digits, longer for the
// single products and divisions of longer numbers, which cannot be split at a reasonable cost.
// Reading the flag costs nothing measurable.
using ExactCancel = std::atomic<bool>;

// Whether a solve given `cancel` (none: it cannot be stopped) is to stop now.
inline bool Cancelled(const ExactCancel* cancel) {
  return cancel != nullptr && cancel->load(std::memory_order_relaxed);
}

// SolveExactly that can be stopped: nothing (std::nullopt) when the solve found `cancel` set,
// else the same solution SolveExactly gives (a flag set during its last step may come too late
// to stop it). A cancelled solve leaves nothing behind; the flag is only read, so the caller
// resets it before the next solve.
std::optional<ExactSolution> SolveExactlyUnlessCancelled(
    int degree, const std::array<ExactDecimal, 4>& coefficients, int precision,
    const ExactCancel& cancel, WithForms forms = WithForms::No,
    const ExactDenominators& denominators = {}, WithWorking working = WithWorking::No);

}  // namespace zandrix
