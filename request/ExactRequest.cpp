/*
 * Carries an exact solve through three steps: read the texts into a problem, solve it, write its
 * block. Both readers fill the coefficients and denominators and leave the rest to Completed,
 * which gives no problem when a text was refused. The problem keeps its own number of digits, and
 * solving and writing both use that one.
 */
#include "ExactRequest.h"

#include <utility>

#include "BlockWriter.h"

namespace zandrix {
namespace {

// A problem whose coefficients were read: the rest of it, or nothing when they did not read.
std::optional<ExactProblem> Completed(ExactProblem problem, const FieldsReading& read,
                                      std::size_t fieldCount, int digits, WithForms forms,
                                      WithWorking working, FieldsReading* reading) {
  // Reported before the test below, so the caller also learns the field and reason of a refusal,
  // and a success replaces an older result.
  if (reading != nullptr)
    *reading = read;
  if (!read)
    return std::nullopt;
  // Four fields give degree 3, three give degree 2.
  problem.degree = static_cast<int>(fieldCount) - 1;
  problem.digits = digits;
  problem.forms = forms;
  problem.working = working;
  return problem;
}

}  // namespace

std::optional<ExactProblem> ReadExactProblem(
    std::span<CoefficientField* const> fieldsHighestPowerFirst, const PrecisionSource& precision,
    char decimalSeparator, WithForms forms, FieldsReading* reading, WithWorking working) {
  ExactProblem problem;
  const FieldsReading read = ReadExactCoefficients(fieldsHighestPowerFirst, decimalSeparator,
                                                   problem.coefficients, problem.denominators);
  // The precision is read once, after the fields; a later change of the source does not reach this
  // problem.
  return Completed(std::move(problem), read, fieldsHighestPowerFirst.size(), precision.Precision(),
                   forms, working, reading);
}

std::optional<ExactProblem> ReadExactProblemTexts(
    std::span<const std::string_view> textsHighestPowerFirst, int digits, char decimalSeparator,
    WithForms forms, FieldsReading* reading, WithWorking working) {
  ExactProblem problem;
  const FieldsReading read = ReadExactCoefficientTexts(textsHighestPowerFirst, decimalSeparator,
                                                       problem.coefficients, problem.denominators);
  return Completed(std::move(problem), read, textsHighestPowerFirst.size(), digits, forms, working,
                   reading);
}

std::optional<ExactSolution> SolveExactProblem(const ExactProblem& problem,
                                               const ExactCancel& cancel) {
  return SolveExactlyUnlessCancelled(problem.degree, problem.coefficients, problem.digits, cancel,
                                     problem.forms, problem.denominators, problem.working);
}

void WriteExactBlock(const ExactProblem& problem, const ExactSolution& solution,
                     Transcript& transcript, const TextStyle& style, LongIntegers longIntegers) {
  // The solution must come from this same problem, whose digits set the precision of the printed
  // numbers.
  WriteExactSolution(solution, transcript, problem.digits, style, longIntegers);
}

}  // namespace zandrix
