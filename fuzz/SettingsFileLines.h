#pragma once

#include <string_view>

// What a save must leave of a settings file, for the settings fuzzers: every line of the file
// before it, in order, either unchanged or, for one of the program's own keys, with a new value,
// and in the file's own encoding.
namespace zandrix::fuzzing {

// Nothing when every line of `before` survives in `after`; else what was lost, after printing
// the lost line to the error stream.
const char* LostLine(std::string_view before, std::string_view after);

}  // namespace zandrix::fuzzing
