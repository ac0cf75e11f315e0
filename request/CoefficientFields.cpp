#include "CoefficientFields.h"

#include "ReadNumber.h"

namespace zandrix {

bool ReadCoefficients(std::span<CoefficientField* const> fieldsHighestPowerFirst,
                      Coefficients& set) {
  // Every empty field shows "0" before any is read, so a field after a failing one is
  // filled too. A text of blanks is not empty; it stays and fails to read.
  for (CoefficientField* field : fieldsHighestPowerFirst) {
    if (field->Text().empty())
      field->SetText("0");
  }
  int power = static_cast<int>(fieldsHighestPowerFirst.size()) - 1;
  for (CoefficientField* field : fieldsHighestPowerFirst) {
    if (!ReadNumber(field->Text(), set[power]))
      return false;
    --power;
  }
  return true;
}

}  // namespace zandrix
