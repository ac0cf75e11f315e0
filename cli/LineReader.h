#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace zandrix::cli {

// Reads a file descriptor line by line through one reusable buffer, so memory follows the
// longest line, not the length of the input.
class LineReader {
 public:
  explicit LineReader(int fd);

  // The next line without its newline; false at the end of the input or on a read error.
  // The view stays valid until the next call.
  bool Next(std::string_view& line);
  bool Failed() const { return failed_; }

 private:
  bool Fill();

  int fd_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool eof_ = false;
  bool failed_ = false;
};

}  // namespace zandrix::cli
