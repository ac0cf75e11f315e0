#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zandrix {

// A value could not be stored in the settings file. The message is "Unable to write to " and the
// file's path, followed, when the cause is known and no plain failure to write (the lock file
// is a folder), by ": " and the cause.
class SettingsWriteError : public std::runtime_error {
 public:
  explicit SettingsWriteError(const std::string& path, const std::string& cause = {});
};

// The settings file's integer rule: any number of spaces, then "$" and 1 or more hexadecimal
// digits (32 bits, taken as two's complement), or an optional sign and decimal digits in the
// signed 32-bit range, and nothing after. A leading "0x" or "0X" stands for "$" when more
// follows it. Anything else gives no value.
std::optional<std::int32_t> ParseSettingsInteger(std::string_view text);

// One pass over the settings file. Holds only the file's path (or where its bytes are kept in
// memory): every read, every write and every Change is a request of its own to the INI
// service, so nothing is cached and no file stays open.
class SettingsAccessor {
 public:
  explicit SettingsAccessor(std::string path) : path_(std::move(path)) {}

  // Reads and writes `file`, a settings file's bytes held in memory, by the same rules and with
  // no file operation, lock or durable write: a pass over settings without a disk, as a fuzzer
  // needs. `file` must outlive the accessor; `name` stands for the path in error messages.
  static SettingsAccessor InMemory(std::string& file, std::string name);

  const std::string& Path() const { return path_; }

  // At most 1023 characters of the value, or `defaultValue` when the key is missing.
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const;
  // Throws SettingsWriteError when the value cannot be stored.
  void WriteString(const std::string& section, const std::string& key,
                   const std::string& value) const;

  // `defaultValue` when the key is missing or its value breaks the integer rule.
  std::int32_t ReadInteger(const std::string& section, const std::string& key,
                           std::int32_t defaultValue) const;
  void WriteInteger(const std::string& section, const std::string& key, std::int32_t value) const;

  // Runs `edit` on an accessor over the file's bytes in memory and stores what it leaves in one
  // replacement of the file (ini::ChangeFile), so that many values are written all or none.
  // Throws SettingsWriteError, with the file unchanged, when the file cannot be read or replaced
  // or a write inside `edit` fails; any other exception from `edit` leaves it unchanged too.
  void Change(const std::function<void(const SettingsAccessor& inMemory)>& edit) const;

  // True exactly when the value reads as a nonzero integer; `defaultValue` when it does not read.
  bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;
  // Stored as "1" or "0".
  void WriteBool(const std::string& section, const std::string& key, bool value) const;

 private:
  std::string path_;
  std::string* inMemory_ = nullptr;
};

}  // namespace zandrix
