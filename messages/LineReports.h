#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "MessageTexts.h"

namespace zandrix {

// The companion's reports about the lines it reads, in either language. A report starts with
// the line's number after LineWord: "line 10: " or "regel 10: ".
std::string_view LineWord(Language language);

// The field of a line that a report is about, counted from 1: "field 2" or "veld 2".
std::string FieldText(std::size_t number, Language language);

// A line longer than the companion reads: "line too long".
std::string_view LineTooLongText(Language language);

// A line of `found` fields, not 3 or 4: "expected 3 or 4 coefficients, found 5".
std::string FieldCountText(std::size_t found, Language language);

}  // namespace zandrix
