#include "SolveRequest.h"

#include "BlockWriter.h"
#include "Solution.h"

namespace zandrix {
namespace {

using Solver = Fault (*)(const Coefficients&, Transcript&, const PrecisionSource&);

RequestResult Run(std::span<CoefficientField* const> fields, Solver solver, Transcript& transcript,
                  const PrecisionSource& precision) {
  Coefficients set;
  if (!ReadCoefficients(fields, set))
    return {RequestOutcome::InputError, Fault::None};
  const Fault fault = solver(set, transcript, precision);
  return {fault == Fault::None ? RequestOutcome::Solved : RequestOutcome::Fault, fault};
}

}  // namespace

Fault Quadratic(const Coefficients& set, Transcript& transcript, const PrecisionSource& precision) {
  const Solution solution = SolveQuadratic(set);
  WriteSolution(set, solution, transcript, precision);
  return solution.fault;
}

Fault Cubic(const Coefficients& set, Transcript& transcript, const PrecisionSource& precision) {
  const Solution solution = SolveCubic(set);
  WriteSolution(set, solution, transcript, precision);
  return solution.fault;
}

RequestResult Solve2(std::span<CoefficientField* const, 3> fieldsHighestPowerFirst,
                     Transcript& transcript, const PrecisionSource& precision) {
  return Run(fieldsHighestPowerFirst, Quadratic, transcript, precision);
}

RequestResult Solve3(std::span<CoefficientField* const, 4> fieldsHighestPowerFirst,
                     Transcript& transcript, const PrecisionSource& precision) {
  return Run(fieldsHighestPowerFirst, Cubic, transcript, precision);
}

}  // namespace zandrix
