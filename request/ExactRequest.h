#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "CoefficientFields.h"
#include "ExactRoots.h"
#include "FormText.h"
#include "Precision.h"
#include "TextStyle.h"
#include "Transcript.h"

namespace zandrix {

// One request of a tab in the exact mode, in three steps, so that the solve may run elsewhere
// than where the fields are read and the block written (a window that keeps answering while a
// solve runs on another thread). The fields are filled and read as in Solve2 and Solve3, so a
// request fails to read in both modes or in neither.
struct ExactProblem {
  int degree = 2;                              // of the tab: the number of fields less one
  std::array<ExactDecimal, 4> coefficients{};  // index = power
  ExactDenominators denominators{};            // of the coefficients written as fractions
  int digits = 4;                              // read once: the whole block is rounded to it
  WithForms forms = WithForms::No;             // each root line also with its exact form
  WithWorking working = WithWorking::No;       // the working after the root lines

  friend bool operator==(const ExactProblem&, const ExactProblem&) = default;
};

// Fills and reads the fields under `decimalSeparator`; nothing when they do not read, and then
// `reading`, when given, tells which field and why.
std::optional<ExactProblem> ReadExactProblem(
    std::span<CoefficientField* const> fieldsHighestPowerFirst, const PrecisionSource& precision,
    char decimalSeparator, WithForms forms = WithForms::No, FieldsReading* reading = nullptr,
    WithWorking working = WithWorking::No);

// The same for texts already taken from their fields (an empty text counts as "0"), at
// `digits`: the reading half alone, which any thread may run.
std::optional<ExactProblem> ReadExactProblemTexts(
    std::span<const std::string_view> textsHighestPowerFirst, int digits, char decimalSeparator,
    WithForms forms = WithForms::No, FieldsReading* reading = nullptr,
    WithWorking working = WithWorking::No);

// SolveExactlyUnlessCancelled on the problem: the slow step, which any thread may run; nothing
// when `cancel` was set in time.
std::optional<ExactSolution> SolveExactProblem(const ExactProblem& problem,
                                               const ExactCancel& cancel);

// Appends the block of the problem's solution, written in `style`, the forms' long integers as
// `longIntegers` says.
void WriteExactBlock(const ExactProblem& problem, const ExactSolution& solution,
                     Transcript& transcript, const TextStyle& style,
                     LongIntegers longIntegers = LongIntegers::Whole);

}  // namespace zandrix
