/*
 * Takes a request from its coefficient fields to its block in the transcript. Solve2 and Solve3
 * differ only in the number of fields and the solver they pass to Run, which reads the fields and
 * calls that solver. Quadratic and Cubic first compute a Solution, then have it written, and hand
 * back its fault.
 */
#include "SolveRequest.h"

#include "BlockWriter.h"
#include "Solution.h"

namespace zandrix {
namespace {

using Solver = Fault (*)(const Coefficients&, Transcript&, const PrecisionSource&,
                         const TextStyle&);

RequestResult Run(std::span<CoefficientField* const> fields, Solver solver, Transcript& transcript,
                  const PrecisionSource& precision, const TextStyle& style) {
  Coefficients set;
  // A refusal returns before the solver is called, which is what keeps the transcript untouched.
  if (const FieldsReading reading = ReadCoefficients(fields, style.decimalSeparator, set); !reading)
    return {RequestOutcome::InputError, Fault::None, MessageOfRefusal(reading.refusal)};
  const Fault fault = solver(set, transcript, precision, style);
  // The message keeps its default here and means nothing for these two outcomes.
  return {fault == Fault::None ? RequestOutcome::Solved : RequestOutcome::Fault, fault};
}

}  // namespace

Fault Quadratic(const Coefficients& set, Transcript& transcript, const PrecisionSource& precision,
                const TextStyle& style) {
  const Solution solution = SolveQuadratic(set);
  // Written whatever the fault, so the lines before a faulting operation still reach the
  // transcript.
  WriteSolution(set, solution, transcript, precision, style);
  return solution.fault;
}

Fault Cubic(const Coefficients& set, Transcript& transcript, const PrecisionSource& precision,
            const TextStyle& style) {
  const Solution solution = SolveCubic(set);
  WriteSolution(set, solution, transcript, precision, style);
  return solution.fault;
}

RequestResult Solve2(std::span<CoefficientField* const, 3> fieldsHighestPowerFirst,
                     Transcript& transcript, const PrecisionSource& precision,
                     const TextStyle& style) {
  return Run(fieldsHighestPowerFirst, Quadratic, transcript, precision, style);
}

RequestResult Solve3(std::span<CoefficientField* const, 4> fieldsHighestPowerFirst,
                     Transcript& transcript, const PrecisionSource& precision,
                     const TextStyle& style) {
  return Run(fieldsHighestPowerFirst, Cubic, transcript, precision, style);
}

}  // namespace zandrix
