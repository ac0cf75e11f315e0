/*
 * Turns a finished Solution into the text fields of an EquationRecord: the equation line, the
 * roots through FillRoots and the fault's kind through ErrorOf, with one precision and separator
 * for both equation and roots.
 */
#include "ClassicRecord.h"

#include "EquationText.h"
#include "RecordRoots.h"

namespace zandrix::cli {
namespace {

RecordError ErrorOf(Fault fault) {
  switch (fault) {
    case Fault::InvalidOperation:
      return RecordError::InvalidOperation;
    case Fault::DivisionByZero:
      return RecordError::DivisionByZero;
    case Fault::Overflow:
      return RecordError::Overflow;
    case Fault::None:
      break;
  }
  return RecordError::None;
}

}  // namespace

// The sign is changed in the text alone: "-2.5" becomes "2.5" and "2.5" becomes "-2.5", so no
// digit is rounded a second time.
void AppendNegated(std::string& out, std::string_view number) {
  if (number.starts_with('-')) {
    out.append(number.substr(1));
  } else if (number == "0" || number == "NAN") {
    out.append(number);  // the formatter prints no sign on these
  } else {
    out.push_back('-');
    out.append(number);
  }
}

void FillFromSolution(const Coefficients& set, const Solution& solution, int precision,
                      char separator, EquationRecord& record) {
  record.exact = false;
  record.equation = EquationText(solution.degree, set, precision, separator);
  FillRoots(solution, precision, separator, false, record);
  record.error = ErrorOf(solution.fault);
  record.message.clear();
}

}  // namespace zandrix::cli
