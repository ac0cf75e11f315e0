/*
 * Splits what read() delivers into lines: Next searches the unread bytes between begin_ and end_
 * for a newline and calls Fill for more until one turns up or the input ends. Fill moves and may
 * reallocate the buffer, so a returned view cannot outlive the next call.
 */
#include "LineReader.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace zandrix::cli {

LineReader::LineReader(int fd) : fd_(fd), buffer_(1 << 20) {}

bool LineReader::Fill() {
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
  for (;;) {
    const ssize_t got = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
    if (got > 0) {
      end_ += static_cast<std::size_t>(got);
      return true;
    }
    if (got == 0) {
      eof_ = true;
      return false;
    }
    // A read interrupted by a signal is retried; another error also sets eof_, so Next hands out
    // the bytes left and then returns false.
    if (errno != EINTR) {
      failed_ = eof_ = true;
      return false;
    }
  }
}

bool LineReader::Next(std::string_view& line) {
  std::size_t searchFrom = begin_;
  for (;;) {
    const char* data = buffer_.data();
    if (const void* nl = std::memchr(data + searchFrom, '\n', end_ - searchFrom)) {
      const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(nl) - data);
      line = std::string_view(data + begin_, at - begin_);
      begin_ = at + 1;
      return true;
    }
    if (eof_) {
      if (begin_ == end_) return false;
      line = std::string_view(data + begin_, end_ - begin_);  // last line without a newline
      begin_ = end_;
      return true;
    }
    // Fill shifts the unread bytes to the front, so the resume point is kept relative to begin_.
    const std::size_t scanned = end_ - begin_;
    Fill();
    searchFrom = begin_ + scanned;
  }
}

}  // namespace zandrix::cli
