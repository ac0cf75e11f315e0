#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace zandrix::ini {
namespace {

// Closes the descriptor however the read ends.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0)
      close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

FileContents Unusable() {
  return {FileState::Unusable, {}, 0, 0, 0};
}

}  // namespace

FileContents ReadRegularFile(const std::string& path, std::size_t maxSize) {
  // Without O_NONBLOCK, opening a named pipe waits for a writer, for ever if none comes. The
  // flag changes nothing for a regular file.
  const Descriptor fd(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) {
    if (errno == ENOENT || errno == ENOTDIR)
      return {FileState::Missing, {}, 0, 0, 0};
    return Unusable();
  }
  struct stat info {};
  if (fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
      static_cast<unsigned long long>(info.st_size) > maxSize)
    return Unusable();

  FileContents contents{FileState::Read,
                        {},
                        static_cast<unsigned>(info.st_mode & 07777),
                        static_cast<unsigned>(info.st_uid),
                        static_cast<unsigned>(info.st_gid)};
  // The size fstat gave, and one byte more that tells a file that grew since; it may grow up to
  // one byte beyond the bound, which tells a file too large.
  const std::size_t limit = maxSize + 1;
  contents.bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
  std::size_t got = 0;
  for (;;) {
    if (got == contents.bytes.size()) {
      if (got == limit)
        break;
      contents.bytes.resize(std::min(limit, 2 * got));
    }
    const ssize_t n = read(fd.get(), contents.bytes.data() + got, contents.bytes.size() - got);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0)
      return Unusable();
    if (n == 0)
      break;
    got += static_cast<std::size_t>(n);
  }
  if (got > maxSize)
    return Unusable();
  contents.bytes.resize(got);
  return contents;
}

}  // namespace zandrix::ini
