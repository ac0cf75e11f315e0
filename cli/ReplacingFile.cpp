#include "ReplacingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace zandrix::cli {
namespace {

// The temporary name a signal must not leave behind; empty when there is none. Written before
// the name exists and cleared after it is gone, so the handler never removes a stranger's file.
char pendingName[PATH_MAX + 32];

extern "C" void RemovePendingAndDie(int signal) {
  if (pendingName[0] != '\0')
    ::unlink(pendingName);
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

void WatchPendingName(const std::string& name) {
  static bool installed = false;
  if (!installed) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
      struct sigaction action {};
      action.sa_handler = RemovePendingAndDie;
      sigemptyset(&action.sa_mask);
      // A signal ignored by whoever started us stays ignored.
      struct sigaction old {};
      if (::sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
        continue;
      ::sigaction(signal, &action, nullptr);
    }
    installed = true;
  }
  const std::size_t length = std::min(name.size(), sizeof pendingName - 1);
  std::memcpy(pendingName, name.data(), length);
  pendingName[length] = '\0';
}

void ForgetPendingName() {
  pendingName[0] = '\0';
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos)
    return ".";
  if (slash == 0)
    return "/";
  return path.substr(0, slash);
}

// "dir/.name." followed by what makes it unique.
std::string TemporaryStem(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  return DirectoryOf(path) + "/." + base + ".";
}

int CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<int>(mask);
}

std::string Failure(const std::string& path, int error) {
  return "cannot write '" + path + "': " + std::strerror(error);
}

}  // namespace

ReplacingFile::~ReplacingFile() {
  Discard();
}

void ReplacingFile::Discard() {
  if (fd_ >= 0)
    ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) {
    ::unlink(temporary_.c_str());
    ForgetPendingName();
    temporary_.clear();
  }
}

bool ReplacingFile::OpenUnnamed(const std::string& directory, int mode) {
  // Naming an unnamed file later goes through /proc; without it, use a temporary name.
  if (::access("/proc/self/fd", X_OK) != 0)
    return false;
  fd_ = ::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd_ < 0)
    return false;
  if (mode >= 0)
    ::fchmod(fd_, static_cast<mode_t>(mode));
  unnamed_ = true;
  return true;
}

bool ReplacingFile::OpenTemporary(const std::string& path, int mode) {
  std::string name = TemporaryStem(path) + "XXXXXX";
  fd_ = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd_ < 0)
    return false;
  temporary_ = name;
  WatchPendingName(temporary_);
  ::fchmod(fd_, static_cast<mode_t>(mode >= 0 ? mode : 0666 & ~CurrentUmask()));
  return true;
}

bool ReplacingFile::Open(const std::string& path, std::string& error) {
  path_ = path;
  // Replace the file a symbolic link points to, not the link.
  struct stat status {};
  if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
    if (char* resolved = ::realpath(path.c_str(), nullptr)) {
      path_ = resolved;
      std::free(resolved);
    }
  }
  int mode = -1;  // a new file: as the umask allows
  if (::stat(path_.c_str(), &status) == 0) {
    if (!S_ISREG(status.st_mode)) {
      direct_ = true;
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
      if (fd_ < 0) {
        error = Failure(path, errno);
        return false;
      }
      return true;
    }
    mode = static_cast<int>(status.st_mode & 07777);
  }
  if (OpenUnnamed(DirectoryOf(path_), mode))
    return true;
  if (OpenTemporary(path_, mode))
    return true;
  error = Failure(path, errno);
  return false;
}

bool ReplacingFile::Commit(std::string& error) {
  if (fd_ < 0) {
    error = Failure(path_, EBADF);
    return false;
  }
  if (unnamed_) {
    const std::string source = "/proc/self/fd/" + std::to_string(fd_);
    const std::string stem = TemporaryStem(path_) + std::to_string(::getpid()) + ".";
    for (int attempt = 0; temporary_.empty(); ++attempt) {
      const std::string name = stem + std::to_string(attempt);
      WatchPendingName(name);
      if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        temporary_ = name;
      } else if (errno != EEXIST || attempt > 100) {
        ForgetPendingName();
        error = Failure(path_, errno);
        Discard();
        return false;
      }
    }
  }
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) {
    error = Failure(path_, errno);
    Discard();
    return false;
  }
  if (direct_)
    return true;
  if (::rename(temporary_.c_str(), path_.c_str()) != 0) {
    error = Failure(path_, errno);
    Discard();
    return false;
  }
  ForgetPendingName();
  temporary_.clear();
  return true;
}

}  // namespace zandrix::cli
