/*
 * Picks the message that belongs to an arithmetic fault and leaves its wording to MessageText.
 */
#include "FaultText.h"

namespace zandrix {

std::string_view FaultText(Fault fault, Language language) {
  switch (fault) {
    case Fault::InvalidOperation:
      return MessageText(Message::InvalidOperation, language);
    case Fault::DivisionByZero:
      return MessageText(Message::DivisionByZero, language);
    case Fault::Overflow:
      return MessageText(Message::Overflow, language);
    case Fault::None:
      break;
  }
  // A value outside the enumeration ends here too.
  return {};
}

}  // namespace zandrix
