/*
 * Maps a fault to a string literal, which callers never free.
 */
#include "Fault.h"

namespace zandrix {

const char* FaultMessage(Fault fault) {
  switch (fault) {
    case Fault::InvalidOperation:
      return "Invalid floating point operation";
    case Fault::DivisionByZero:
      return "Floating point division by zero";
    case Fault::Overflow:
      return "Floating point overflow";
    case Fault::None:
      break;
  }
  // None ends here: an empty text, never null.
  return "";
}

}  // namespace zandrix
