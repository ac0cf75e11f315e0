#include "CoefficientFields.h"

#include "ReadExactDecimal.h"
#include "ReadNumber.h"

namespace zandrix {

namespace {

// Every empty field shows "0" before any is read, so a field after a failing one is filled
// too. A text of blanks is not empty; it stays and fails to read.
void FillEmptyFields(std::span<CoefficientField* const> fields) {
  for (CoefficientField* field : fields) {
    if (field->Text().empty())
      field->SetText("0");
  }
}

}  // namespace

bool ReadCoefficients(std::span<CoefficientField* const> fieldsHighestPowerFirst,
                      Coefficients& set) {
  FillEmptyFields(fieldsHighestPowerFirst);
  int power = static_cast<int>(fieldsHighestPowerFirst.size()) - 1;
  for (CoefficientField* field : fieldsHighestPowerFirst) {
    if (!ReadNumber(field->Text(), set[power]))
      return false;
    --power;
  }
  return true;
}

bool ReadExactCoefficients(std::span<CoefficientField* const> fieldsHighestPowerFirst,
                           std::array<ExactDecimal, 4>& coefficients) {
  FillEmptyFields(fieldsHighestPowerFirst);
  auto power = fieldsHighestPowerFirst.size();
  for (CoefficientField* field : fieldsHighestPowerFirst) {
    if (!ReadExactDecimal(field->Text(), coefficients[--power]))
      return false;
  }
  return true;
}

}  // namespace zandrix
