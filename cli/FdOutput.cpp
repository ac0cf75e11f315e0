/*
 * Gathers transcript lines in a buffer and writes them out once it reaches 64 KiB, on Flush and on
 * destruction. After a failed write, later text is dropped instead of piling up.
 */
#include "FdOutput.h"

#include <cerrno>
#include <unistd.h>

namespace zandrix::cli {
namespace {
constexpr std::size_t kFlushThreshold = 1 << 16;
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

FdOutput::FdOutput(int fd) : fd_(fd) { buffer_.reserve(kFlushThreshold + 4096); }

// The result is lost here, so a caller that must know of a failure calls Flush first.
FdOutput::~FdOutput() { Flush(); }

void FdOutput::AppendLine(std::string_view line) {
  buffer_.append(line);
  buffer_.push_back('\n');
  if (buffer_.size() >= kFlushThreshold) Flush();
}

bool FdOutput::Flush() {
  if (!buffer_.empty() && !failed_) failed_ = !WriteAll(fd_, buffer_);
  buffer_.clear();
  return !failed_;
}

}  // namespace zandrix::cli
