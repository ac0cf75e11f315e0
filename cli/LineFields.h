#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace zandrix::cli {

// The fields of an input line: runs of characters between blanks (spaces and tabs).
struct LineFields {
  std::array<std::string_view, 4> first;  // the first four fields
  std::size_t count = 0;                  // all of them
  bool comment = false;                   // the first field starts with '#'
};

LineFields SplitFields(std::string_view line);

// Whether a line (newline not included) is solved or reported, and so needs a line number:
// every line but a blank one or a comment, a line too long included. A CR at its end is
// ignored.
bool NeedsLineNumber(std::string_view line);

}  // namespace zandrix::cli
