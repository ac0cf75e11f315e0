#include "SettingsFileLock.h"

#include <sys/stat.h>
#include <QDeadlineTimer>
#include <QString>
#include <chrono>
#include <thread>

namespace zandrix::ini {

namespace {

// What stands at `path` when it is something other than a regular file; empty otherwise.
std::string NotAFile(const std::string& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode))
    return {};
  if (S_ISDIR(status.st_mode))
    return "a folder";
  if (S_ISLNK(status.st_mode))
    return "a symbolic link";
  return "not a regular file";
}

}  // namespace

SettingsFileLock::SettingsFileLock(const std::string& settingsPath)
    : lock_(QString::fromStdString(settingsPath + ".lock")) {
  const std::string lockPath = settingsPath + ".lock";
  if (const std::string what = NotAFile(lockPath); !what.empty()) {
    unusable_ = "its lock file " + lockPath + " is " + what;
    return;
  }
  lock_.setStaleLockTime(kStaleAfterMs);
  // QLockFile's own waiting doubles its pauses from 100 ms; a save holds the lock for about a
  // millisecond, so short pauses let the second copy follow at once.
  const QDeadlineTimer deadline(kWaitMs);
  for (;;) {
    if (lock_.tryLock(0)) {
      mayWrite_ = true;
      return;
    }
    if (lock_.error() != QLockFile::LockFailedError || deadline.hasExpired())
      break;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  mayWrite_ = lock_.error() == QLockFile::PermissionError;
}

}  // namespace zandrix::ini
