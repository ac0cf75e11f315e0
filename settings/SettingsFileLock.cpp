#include "SettingsFileLock.h"

#include <QDeadlineTimer>
#include <QString>
#include <chrono>
#include <thread>

namespace zandrix::ini {

SettingsFileLock::SettingsFileLock(const std::string& settingsPath)
    : lock_(QString::fromStdString(settingsPath + ".lock")) {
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
