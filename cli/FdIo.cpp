#include "FdIo.h"

#include <poll.h>
#include <unistd.h>
#include <cerrno>

namespace zandrix::cli {
namespace {

// Blocks until `fd` is ready for `events`; a non-blocking descriptor shared with another
// program (a terminal, a pipe set up by a shell) may report "try again" at any time.
void WaitFor(int fd, short events) {
  pollfd p{fd, events, 0};
  while (::poll(&p, 1, -1) < 0 && errno == EINTR) {
  }
}

bool WouldBlock(int error) {
  return error == EAGAIN || error == EWOULDBLOCK;
}

}  // namespace

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR)
        continue;
      if (WouldBlock(errno)) {
        WaitFor(fd, POLLOUT);
        continue;
      }
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

ssize_t ReadSome(int fd, char* data, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd, data, size);
    if (got >= 0)
      return got;
    if (errno == EINTR)
      continue;
    if (!WouldBlock(errno))
      return -1;
    WaitFor(fd, POLLIN);
  }
}

}  // namespace zandrix::cli
