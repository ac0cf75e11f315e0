#include "ExactRequest.h"

#include "ExactBlockWriter.h"

namespace zandrix {
namespace {

RequestResult Run(std::span<CoefficientField* const> fields, Transcript& transcript,
                  const PrecisionSource& precision) {
  const std::optional<ExactProblem> problem = ReadExactProblem(fields, precision);
  if (!problem)
    return {RequestOutcome::InputError, Fault::None};
  WriteExactBlock(*problem, SolveExactly(problem->degree, problem->coefficients, problem->digits),
                  transcript);
  return {RequestOutcome::Solved, Fault::None};
}

}  // namespace

RequestResult SolveExact2(std::span<CoefficientField* const, 3> fieldsHighestPowerFirst,
                          Transcript& transcript, const PrecisionSource& precision) {
  return Run(fieldsHighestPowerFirst, transcript, precision);
}

RequestResult SolveExact3(std::span<CoefficientField* const, 4> fieldsHighestPowerFirst,
                          Transcript& transcript, const PrecisionSource& precision) {
  return Run(fieldsHighestPowerFirst, transcript, precision);
}

std::optional<ExactProblem> ReadExactProblem(
    std::span<CoefficientField* const> fieldsHighestPowerFirst, const PrecisionSource& precision,
    WithForms forms) {
  ExactProblem problem;
  problem.forms = forms;
  if (!ReadExactCoefficients(fieldsHighestPowerFirst, problem.coefficients))
    return std::nullopt;
  problem.degree = static_cast<int>(fieldsHighestPowerFirst.size()) - 1;
  problem.digits = precision.Precision();
  return problem;
}

std::optional<ExactSolution> SolveExactProblem(const ExactProblem& problem,
                                               const ExactCancel& cancel) {
  return SolveExactlyUnlessCancelled(problem.degree, problem.coefficients, problem.digits, cancel,
                                     problem.forms);
}

void WriteExactBlock(const ExactProblem& problem, const ExactSolution& solution,
                     Transcript& transcript) {
  WriteExactSolution(solution, transcript, problem.digits);
}

}  // namespace zandrix
