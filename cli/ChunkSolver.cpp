#include "ChunkSolver.h"

#include <cstring>

#include "LineFields.h"
#include "LineReports.h"

namespace zandrix::cli {

void ChunkSolver::Solve(const InputChunk& chunk, ChunkResult& result) {
  result.Clear();
  Location where{inputNames_[static_cast<std::size_t>(chunk.source)], chunk.firstLine};
  const char* data = chunk.text.data();
  const char* const end = data + chunk.text.size();
  // The number moves on only when another line follows: the chunk's last line may carry the
  // largest number there is.
  while (data < end) {
    const char* newline = static_cast<const char*>(std::memchr(data, '\n', end - data));
    const char* lineEnd = newline ? newline : end;
    SolveLine(std::string_view(data, static_cast<std::size_t>(lineEnd - data)), where, result);
    data = lineEnd + 1;
    if (data < end)
      ++where.line;
  }
}

void ChunkSolver::SolveLine(std::string_view line, const Location& where, ChunkResult& result) {
  if (line.size() > kMaxLineLength) {
    output_.Refuse(LineTooLongText(output_.Style().language), where, result);
    return;
  }
  // Tolerate files saved with CR LF line ends.
  if (!line.empty() && line.back() == '\r')
    line.remove_suffix(1);

  const LineFields split = SplitFields(line);
  const std::size_t count = split.count;
  if (split.comment)
    return;
  if (count == 0)
    return;
  if (count != 3 && count != 4) {
    output_.Refuse(FieldCountText(count, output_.Style().language), where, result);
    return;
  }
  output_.SolveFields(std::span(split.first.data(), count), where, result);
}

}  // namespace zandrix::cli
