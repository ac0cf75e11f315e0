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

// What an output name stands for: a descriptor of this process (/dev/stdout, /dev/fd/N and
// links to them), or the file at the end of its chain of symbolic links, which need not exist
// yet: a dangling link is kept and its target created.
struct OutputTarget {
  int inheritedFd = -1;
  std::string path;
  int error = 0;
};

std::string BaseOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// N when `folder` is this process's descriptor folder and `name` a descriptor number.
int DescriptorNumber(const std::string& folder, const std::string& name) {
  if (name.empty() || name.size() > 9 ||
      !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return -1;
  }
  char* resolved = ::realpath(folder.c_str(), nullptr);
  if (resolved == nullptr)
    return -1;
  const std::string real = resolved;
  std::free(resolved);
  if (real != "/proc/" + std::to_string(::getpid()) + "/fd")
    return -1;
  return std::stoi(name);
}

OutputTarget ResolveOutputName(const std::string& path) {
  constexpr int kMaxLinks = 40;  // as the kernel allows
  OutputTarget target;
  std::string name = path;
  for (int links = 0;; ++links) {
    const std::string folder = DirectoryOf(name);
    const int fd = DescriptorNumber(folder, BaseOf(name));
    if (fd >= 0) {
      target.inheritedFd = fd;
      return target;
    }
    struct stat status {};
    if (::lstat(name.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
      target.path = name;
      return target;
    }
    if (links == kMaxLinks) {
      target.error = ELOOP;
      return target;
    }
    std::string link(PATH_MAX, '\0');
    const ssize_t length = ::readlink(name.c_str(), link.data(), link.size());
    if (length < 0) {
      target.error = errno;
      return target;
    }
    link.resize(static_cast<std::size_t>(length));
    name =
        link.starts_with('/') || name.find('/') == std::string::npos ? link : folder + "/" + link;
  }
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
  const OutputTarget target = ResolveOutputName(path);
  if (target.error != 0) {
    error = Failure(path, target.error);
    return false;
  }
  if (target.inheritedFd >= 0) {
    // One of our own descriptors (/dev/stdout, /dev/fd/N): written through it, so that what
    // stands in the stream before and after stays and an appending stream keeps appending.
    const int flags = ::fcntl(target.inheritedFd, F_GETFL);
    if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY) {
      error = Failure(path, EBADF);
      return false;
    }
    fd_ = ::fcntl(target.inheritedFd, F_DUPFD_CLOEXEC, 3);
    if (fd_ < 0) {
      error = Failure(path, errno);
      return false;
    }
    direct_ = true;
    return true;
  }
  path_ = target.path;
  int mode = -1;  // a new file: as the umask allows
  struct stat status {};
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
    // Replacing needs only the folder's permission; a file its owner protected from writing
    // is refused as writing it in place would be.
    if (::faccessat(AT_FDCWD, path_.c_str(), W_OK, AT_EACCESS) != 0) {
      error = Failure(path, errno);
      return false;
    }
    mode = static_cast<int>(status.st_mode & 07777);
  }
  if (OpenUnnamed(DirectoryOf(path_), mode))
    return true;
  if (OpenTemporary(path_, mode))
    return true;
  // The file itself may allow writing: what it lacks is a folder to make its replacement in.
  if (errno == EACCES) {
    error = "cannot write '" + path + "': its folder '" + DirectoryOf(path_) +
            "' must be writable: " + std::strerror(errno);
    return false;
  }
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
