#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace zandrix::cli {

// The longest line the companion reads, newline not counted. A longer line is reported as too
// long and skipped up to its newline: input without line ends (a device, a binary file) cannot
// make the companion hold more than this.
inline constexpr std::size_t kMaxLineLength = std::size_t{16} << 20;

// The largest line number; an input that goes on past it stops there.
inline constexpr long long kMaxLineNumber = std::numeric_limits<long long>::max();

// A run of whole lines of one input, handed from the reader to a solver.
struct InputChunk {
  int source = 0;           // which input of the run
  long long firstLine = 1;  // number of the first line in its input
  std::string text;         // whole lines; only the last line of an input may lack its newline
  long long lineCount = 0;
  std::size_t inputBytes = 0;  // bytes consumed from the input for this chunk
};

// What solving a chunk produced: the output text, and the error reports for standard error,
// each to be written after a given length of the output, so that a terminal or a merged log
// shows every report next to the block it concerns.
struct ChunkResult {
  std::string out;
  std::string reports;
  std::vector<std::pair<std::size_t, std::size_t>> marks;  // (output length, reports end)
  bool allSolved = true;

  void Clear() {
    out.clear();
    reports.clear();
    marks.clear();
    allSolved = true;
  }
  void Report(std::string_view prefix, std::string_view message) {
    reports.append(prefix).append(message).push_back('\n');
    marks.emplace_back(out.size(), reports.size());
    allSolved = false;
  }
};

}  // namespace zandrix::cli
