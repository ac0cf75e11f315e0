#pragma once

#include <QLockFile>
#include <string>

namespace zandrix::ini {

// Holds the lock file beside the settings file ("Zandrix.ini.lock" beside "Zandrix.ini") for
// one read-change-replace, so that two copies of the program saving at the same moment take
// turns instead of each replacing the file with its own reading of it and losing the other's
// keys. A lock left by a copy that died is taken over once it is older than kStaleAfterMs,
// far longer than any save holds it.
class SettingsFileLock {
 public:
  static constexpr int kStaleAfterMs = 5000;
  static constexpr int kWaitMs = 10000;

  // Waits up to kWaitMs for the lock; QLockFile releases it when the object goes.
  explicit SettingsFileLock(const std::string& settingsPath);
  SettingsFileLock(const SettingsFileLock&) = delete;
  SettingsFileLock& operator=(const SettingsFileLock&) = delete;

  // Whether the save may go on: the lock is held, or the folder allows no lock file, where the
  // file can only be written in place and a second copy could not lock either. False when
  // another copy kept the lock for longer than kWaitMs, or the lock file cannot be made.
  bool MayWrite() const { return mayWrite_; }

  // When something other than a file stands at the lock file's name (a folder, a link, a
  // pipe), which no copy of the program could ever take or release: which lock file, and what
  // it is. The constructor then gives up at once instead of waiting. Empty otherwise.
  const std::string& Unusable() const { return unusable_; }

 private:
  QLockFile lock_;
  bool mayWrite_ = false;
  std::string unusable_;
};

}  // namespace zandrix::ini
