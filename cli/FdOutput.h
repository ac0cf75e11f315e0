#pragma once

#include <string>
#include <string_view>

#include "Transcript.h"

namespace zandrix::cli {

// Standard output as a transcript: each line ends with a newline; writes go out in large
// blocks so that a long batch costs few system calls.
class FdOutput final : public Transcript {
 public:
  explicit FdOutput(int fd);
  ~FdOutput() override;

  void AppendLine(std::string_view line) override;
  // A stream cannot take back what it wrote; nothing in the companion clears.
  void Clear() override {}

  // Writes out what is buffered; false once any write has failed.
  bool Flush();
  bool Failed() const { return failed_; }

 private:
  int fd_;
  std::string buffer_;
  bool failed_ = false;
};

// Writes all of `text` to a file descriptor, retrying on interruption; false on error.
bool WriteAll(int fd, std::string_view text);

}  // namespace zandrix::cli
