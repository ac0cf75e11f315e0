#include "ExactRequest.h"

#include <array>

#include "ExactBlockWriter.h"
#include "ExactRoots.h"

namespace zandrix {
namespace {

RequestResult Run(std::span<CoefficientField* const> fields, Transcript& transcript,
                  const PrecisionSource& precision) {
  std::array<ExactDecimal, 4> coefficients{};
  if (!ReadExactCoefficients(fields, coefficients))
    return {RequestOutcome::InputError, Fault::None};
  // One precision for the whole block: the digits are rounded while solving.
  const int digits = precision.Precision();
  const int degree = static_cast<int>(fields.size()) - 1;
  WriteExactSolution(SolveExactly(degree, coefficients, digits), transcript, digits);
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

}  // namespace zandrix
