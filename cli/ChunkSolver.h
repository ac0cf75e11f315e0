#pragma once

#include <span>
#include <string>

#include "EquationOutput.h"
#include "InputChunk.h"

namespace zandrix::cli {

// Solves every line of a chunk: fields separated by blanks or tabs, a CR before the newline
// ignored, empty lines and '#' comments skipped; three fields make a quadratic, four a cubic.
class ChunkSolver {
 public:
  // `inputNames`: the name of each input as given, "-" for standard input.
  ChunkSolver(EquationOutput& output, std::span<const std::string> inputNames)
      : output_(output), inputNames_(inputNames) {}

  void Solve(const InputChunk& chunk, ChunkResult& result);

 private:
  void SolveLine(std::string_view line, const Location& where, ChunkResult& result);

  EquationOutput& output_;
  std::span<const std::string> inputNames_;
};

}  // namespace zandrix::cli
