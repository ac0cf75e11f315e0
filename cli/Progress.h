#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace zandrix::cli {

// A one-line progress report on a terminal's standard error: lines done, the rate and, when
// the input's size is known, the share read. It appears with the first chunk for inputs of
// known size and after a second of work otherwise, is redrawn a few times a second and erased
// at the end.
class Progress {
 public:
  // A disabled progress draws nothing. `totalBytes` is -1 when the size is not known.
  Progress(bool enabled, long long totalBytes);

  void Advance(long long lines, std::size_t bytes);
  // Clears the line, before anything else is written to standard error.
  void Erase();

 private:
  using Clock = std::chrono::steady_clock;

  bool enabled_;
  long long totalBytes_;
  long long lines_ = 0;
  long long bytes_ = 0;
  Clock::time_point start_;
  Clock::time_point nextDraw_;
  bool shown_ = false;
  std::string text_;
};

}  // namespace zandrix::cli
