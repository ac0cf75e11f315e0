#pragma once

#include <cstddef>
#include <string_view>

namespace zandrix {

// The lines of the output pane: they can only be appended to or cleared.
class Transcript {
 public:
  virtual ~Transcript() = default;
  virtual void AppendLine(std::string_view line) = 0;
  virtual void Clear() = 0;

  // Appends several whole lines: `lines` holds each one followed by a newline. By default
  // they go one by one through AppendLine; a transcript of plain text may take them at once.
  virtual void AppendLines(std::string_view lines) {
    while (!lines.empty()) {
      const std::size_t end = lines.find('\n');
      AppendLine(lines.substr(0, end));
      if (end == std::string_view::npos)
        break;
      lines.remove_prefix(end + 1);
    }
  }
};

}  // namespace zandrix
