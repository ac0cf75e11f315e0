#include "ChunkSolver.h"

#include <array>
#include <cstring>

#include "LineFields.h"
#include "MessageTexts.h"
#include "ReadExactDecimal.h"
#include "ReadNumber.h"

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
    output_.Refuse("line too long", where, result);
    return;
  }
  // Tolerate files saved with CR LF line ends.
  if (!line.empty() && line.back() == '\r')
    line.remove_suffix(1);

  const LineFields split = SplitFields(line);
  const std::size_t count = split.count;
  if (split.comment)
    return;
  const auto& fields = split.first;
  if (count == 0)
    return;
  if (count != 3 && count != 4) {
    output_.Refuse("expected 3 or 4 coefficients, found " + std::to_string(count), where, result);
    return;
  }
  // The first field multiplies the highest power. A field taken from a line is never empty,
  // so each one is read as it stands, stopping at the first that is no number.
  if (output_.Exact()) {
    std::array<ExactDecimal, 4> exactSet{};
    for (std::size_t k = 0; k < count; ++k) {
      if (!ReadExactDecimal(fields[k], exactSet[count - 1 - k])) {
        output_.Refuse(SInputError, where, result);
        return;
      }
    }
    output_.SolveExact(exactSet, static_cast<int>(count), where, result);
    return;
  }
  Coefficients set;
  for (std::size_t k = 0; k < count; ++k) {
    if (!ReadNumber(fields[k], set[static_cast<int>(count - 1 - k)])) {
      output_.Refuse(SInputError, where, result);
      return;
    }
  }
  output_.Solve(set, static_cast<int>(count), where, result);
}

}  // namespace zandrix::cli
