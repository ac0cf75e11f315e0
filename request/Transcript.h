#pragma once

#include <string_view>

namespace zandrix {

// The lines of the output pane: they can only be appended to or cleared.
class Transcript {
 public:
  virtual ~Transcript() = default;
  virtual void AppendLine(std::string_view line) = 0;
  virtual void Clear() = 0;
};

}  // namespace zandrix
