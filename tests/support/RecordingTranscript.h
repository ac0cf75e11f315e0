#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Transcript.h"

namespace zandrix::testing {

// A transcript that keeps its lines, for comparing whole blocks.
class RecordingTranscript final : public Transcript {
 public:
  void AppendLine(std::string_view line) override { lines.emplace_back(line); }
  void Clear() override { lines.clear(); }
  std::vector<std::string> lines;
};

}  // namespace zandrix::testing
