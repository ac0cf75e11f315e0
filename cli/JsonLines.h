#pragma once

#include <string>
#include <string_view>

#include "EquationRecord.h"

namespace zandrix::cli {

// Appends one record as a JSON object on one line, newline included. Every key is always
// present, null where the line has no such value; numbers are strings exactly as the
// transcript prints them, so no digit is lost to a JSON double.
void AppendJsonLine(std::string& out, const EquationRecord& record);

// Appends `text` as a JSON string with its quotes. Bytes that are not valid UTF-8 become
// U+FFFD, so the output stays valid JSON whatever a file name holds.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace zandrix::cli
