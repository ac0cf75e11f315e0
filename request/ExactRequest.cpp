#include "ExactRequest.h"

#include "BlockWriter.h"

namespace zandrix {

std::optional<ExactProblem> ReadExactProblem(
    std::span<CoefficientField* const> fieldsHighestPowerFirst, const PrecisionSource& precision,
    char decimalSeparator, WithForms forms, FieldsReading* reading, WithWorking working) {
  ExactProblem problem;
  problem.forms = forms;
  problem.working = working;
  const FieldsReading read = ReadExactCoefficients(fieldsHighestPowerFirst, decimalSeparator,
                                                   problem.coefficients, problem.denominators);
  if (reading != nullptr)
    *reading = read;
  if (!read)
    return std::nullopt;
  problem.degree = static_cast<int>(fieldsHighestPowerFirst.size()) - 1;
  problem.digits = precision.Precision();
  return problem;
}

std::optional<ExactProblem> ReadExactProblemTexts(
    std::span<const std::string_view> textsHighestPowerFirst, int digits, char decimalSeparator,
    WithForms forms, FieldsReading* reading, WithWorking working) {
  ExactProblem problem;
  problem.forms = forms;
  problem.working = working;
  const FieldsReading read = ReadExactCoefficientTexts(textsHighestPowerFirst, decimalSeparator,
                                                       problem.coefficients, problem.denominators);
  if (reading != nullptr)
    *reading = read;
  if (!read)
    return std::nullopt;
  problem.degree = static_cast<int>(textsHighestPowerFirst.size()) - 1;
  problem.digits = digits;
  return problem;
}

std::optional<ExactSolution> SolveExactProblem(const ExactProblem& problem,
                                               const ExactCancel& cancel) {
  return SolveExactlyUnlessCancelled(problem.degree, problem.coefficients, problem.digits, cancel,
                                     problem.forms, problem.denominators, problem.working);
}

void WriteExactBlock(const ExactProblem& problem, const ExactSolution& solution,
                     Transcript& transcript, const TextStyle& style, LongIntegers longIntegers) {
  WriteExactSolution(solution, transcript, problem.digits, style, longIntegers);
}

}  // namespace zandrix
