#pragma once

#include <cstddef>
#include <string_view>

#include <sys/types.h>

namespace zandrix::cli {

// Writes all of `text` to a file descriptor. Interrupted writes are retried and a
// non-blocking descriptor that is full is waited on until it drains, so only a real error
// stops it: then it returns false with errno set.
bool WriteAll(int fd, std::string_view text);

// Reads at most `size` bytes, waiting when a non-blocking descriptor has nothing yet and
// retrying interrupted reads. Returns the count, 0 at the end of the input, -1 with errno set
// on error.
ssize_t ReadSome(int fd, char* data, std::size_t size);

}  // namespace zandrix::cli
