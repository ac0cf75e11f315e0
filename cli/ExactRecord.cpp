/*
 * Marks the record as exact and fills its equation line and roots with the same precision and
 * separator, so both show numbers alike.
 */
#include "ExactRecord.h"

#include "EquationText.h"
#include "RecordRoots.h"

namespace zandrix::cli {

void FillFromExact(const ExactSolution& solution, int precision, char separator, bool withForms,
                   EquationRecord& record) {
  record.exact = true;
  record.forms = withForms;
  record.equation = ExactEquationText(solution, precision, separator);
  FillRoots(solution, precision, separator, withForms, record);
}

}  // namespace zandrix::cli
