/*
 * Maps each error to the fixed word that structured output carries; None gives an empty name,
 * which AppendJsonLine writes as null.
 */
#include "EquationRecord.h"

namespace zandrix::cli {

std::string_view ErrorName(RecordError error) {
  switch (error) {
    case RecordError::Input:
      return "input";
    case RecordError::InvalidOperation:
      return "invalid-operation";
    case RecordError::DivisionByZero:
      return "division-by-zero";
    case RecordError::Overflow:
      return "overflow";
    case RecordError::None:
      break;
  }
  return "";
}

}  // namespace zandrix::cli
