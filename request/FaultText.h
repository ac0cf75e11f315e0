#pragma once

#include <string_view>

#include "Fault.h"
#include "MessageTexts.h"

namespace zandrix {

// The text of an arithmetic fault in `language`, without a full stop: "Floating point
// overflow"; "" for Fault::None.
std::string_view FaultText(Fault fault, Language language);

}  // namespace zandrix
