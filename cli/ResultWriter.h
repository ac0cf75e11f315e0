#pragma once

#include <string_view>

#include "InputChunk.h"
#include "Progress.h"

namespace zandrix::cli {

// Writes solved chunks to the output and their error reports to standard error, each report
// right after the output it follows. The first failed write of the output ends the writing;
// failures on standard error are ignored, as there is nowhere left to report them.
class ResultWriter {
 public:
  ResultWriter(int outFd, Progress& progress) : fd_(outFd), progress_(progress) {}

  // False once a write of the output has failed; error() then holds its errno.
  bool Write(const ChunkResult& result);
  bool Write(std::string_view text);
  int error() const { return error_; }

 private:
  int fd_;
  Progress& progress_;
  int error_ = 0;
};

}  // namespace zandrix::cli
