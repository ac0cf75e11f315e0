#include "ExactRequest.h"

#include "ExactBlockWriter.h"

namespace zandrix {
namespace {

RequestResult Run(std::span<CoefficientField* const> fields, Transcript& transcript,
                  const PrecisionSource& precision, const TextStyle& style) {
  FieldsReading reading;
  const std::optional<ExactProblem> problem =
      ReadExactProblem(fields, precision, style.decimalSeparator, WithForms::No, &reading);
  if (!problem)
    return {RequestOutcome::InputError, Fault::None, MessageOfRefusal(reading.refusal)};
  WriteExactBlock(*problem,
                  SolveExactly(problem->degree, problem->coefficients, problem->digits,
                               WithForms::No, problem->denominators),
                  transcript, style);
  return {RequestOutcome::Solved, Fault::None};
}

}  // namespace

RequestResult SolveExact2(std::span<CoefficientField* const, 3> fieldsHighestPowerFirst,
                          Transcript& transcript, const PrecisionSource& precision,
                          const TextStyle& style) {
  return Run(fieldsHighestPowerFirst, transcript, precision, style);
}

RequestResult SolveExact3(std::span<CoefficientField* const, 4> fieldsHighestPowerFirst,
                          Transcript& transcript, const PrecisionSource& precision,
                          const TextStyle& style) {
  return Run(fieldsHighestPowerFirst, transcript, precision, style);
}

std::optional<ExactProblem> ReadExactProblem(
    std::span<CoefficientField* const> fieldsHighestPowerFirst, const PrecisionSource& precision,
    char decimalSeparator, WithForms forms, FieldsReading* reading) {
  ExactProblem problem;
  problem.forms = forms;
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

std::optional<ExactSolution> SolveExactProblem(const ExactProblem& problem,
                                               const ExactCancel& cancel) {
  return SolveExactlyUnlessCancelled(problem.degree, problem.coefficients, problem.digits, cancel,
                                     problem.forms, problem.denominators);
}

void WriteExactBlock(const ExactProblem& problem, const ExactSolution& solution,
                     Transcript& transcript, const TextStyle& style) {
  WriteExactSolution(solution, transcript, problem.digits, style);
}

}  // namespace zandrix
