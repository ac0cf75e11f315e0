#pragma once

#include <string>
#include <vector>

#include "BatchRunner.h"

namespace zandrix::cli {

// Opens every input before anything is solved, so that a missing or unreadable file stops
// the run before it writes anything. "-" is standard input; no names at all mean standard
// input alone. On failure returns false with a message that names the file.
bool OpenInputs(const std::vector<std::string>& names, std::vector<InputFile>& inputs,
                std::string& error);

void CloseInputs(std::vector<InputFile>& inputs);

// The message for a file that failed while it was read.
std::string ReadErrorMessage(const InputFile& input, int error);

// The message for an input that went on past the largest line number.
std::string OutOfLineNumbersMessage(const InputFile& input);

}  // namespace zandrix::cli
