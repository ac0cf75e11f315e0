/*
 * Turns typed settings requests into text reads and writes on an INI file, or on a caller's string
 * when the accessor comes from InMemory. Integers and booleans go through ReadString and
 * WriteString, so only those two and Change choose between disk and memory. Change hands its
 * callback a second accessor over a copy of the bytes and passes the copy on for storing after the
 * callback returns. A failed store surfaces as SettingsWriteError, while a value that does not
 * parse gives the caller's default.
 */
#include "SettingsAccessor.h"

#include "IniFile.h"

#include <charconv>
#include <iterator>
#include <utility>

namespace zandrix {

SettingsWriteError::SettingsWriteError(const std::string& path, const std::string& cause)
    : std::runtime_error("Unable to write to " + path + (cause.empty() ? "" : ": " + cause)) {}

std::optional<std::int32_t> ParseSettingsInteger(std::string_view text) {
  // Declared out here because `text` may point into it until the function returns.
  std::string hexFromPrefix;
  // Looked for before spaces are skipped: "0x1F" becomes "$1F" and gives 31, while " 0x1F" stops
  // at the x in the decimal loop and gives nothing.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    hexFromPrefix = "$";
    hexFromPrefix.append(text.substr(2));
    text = hexFromPrefix;
  }

  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  if (pos == text.size())
    return std::nullopt;

  if (text[pos] == '$') {
    ++pos;
    if (pos == text.size())
      return std::nullopt;
    std::uint64_t bits = 0;
    for (; pos < text.size(); ++pos) {
      const char c = text[pos];
      unsigned digit;
      if (c >= '0' && c <= '9')
        digit = static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f')
        digit = static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        digit = static_cast<unsigned>(c - 'A' + 10);
      else
        return std::nullopt;
      bits = bits * 16 + digit;
      // Leading zeros are free, so only the value, not the digit count, must fit.
      if (bits > 0xFFFFFFFFu)
        return std::nullopt;
    }
    // The 32 bits keep their pattern, so "$FFFFFFFF" gives -1 and "$80000000" gives -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
  }

  bool negative = false;
  if (text[pos] == '+' || text[pos] == '-') {
    negative = text[pos] == '-';
    ++pos;
  }
  if (pos == text.size())
    return std::nullopt;
  // The magnitude may reach 2^31 only for a negative value.
  const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
  std::uint64_t magnitude = 0;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c < '0' || c > '9')
      return std::nullopt;
    // Tested after each digit, so the sum is at most ten times the limit plus 9 and cannot
    // overflow 64 bits, however long the text.
    magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
    if (magnitude > limit)
      return std::nullopt;
  }
  // Negated in 64 bits, because the magnitude of "-2147483648" does not fit a signed 32-bit
  // integer.
  return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                            : static_cast<std::int64_t>(magnitude));
}

SettingsAccessor SettingsAccessor::InMemory(std::string& file, std::string name) {
  SettingsAccessor accessor(std::move(name));
  // A non-null pointer is what marks the accessor as in memory; the name sits in path_, where
  // error messages find it.
  accessor.inMemory_ = &file;
  return accessor;
}

std::string SettingsAccessor::ReadString(const std::string& section, const std::string& key,
                                         const std::string& defaultValue) const {
  if (inMemory_ != nullptr)
    return ini::ReadValueIn(*inMemory_, section, key, defaultValue);
  return ini::ReadValue(path_, section, key, defaultValue);
}

void SettingsAccessor::WriteString(const std::string& section, const std::string& key,
                                   const std::string& value) const {
  if (inMemory_ != nullptr) {
    std::optional<std::string> changed = ini::WriteValueIn(*inMemory_, section, key, value);
    if (!changed)
      throw SettingsWriteError(path_);
    *inMemory_ = std::move(*changed);
    return;
  }
  std::string cause;
  if (!ini::WriteValue(path_, section, key, value, &cause))
    throw SettingsWriteError(path_, cause);
}

void SettingsAccessor::Change(
    const std::function<void(const SettingsAccessor& inMemory)>& edit) const {
  if (inMemory_ != nullptr) {
    // On a copy, so that a failure part way leaves the bytes as they were, as it leaves a file.
    std::string changed = *inMemory_;
    edit(InMemory(changed, path_));
    *inMemory_ = std::move(changed);
    return;
  }
  std::string cause;
  const bool stored = ini::ChangeFile(
      path_,
      [&](std::string_view file) -> std::optional<std::string> {
        std::string changed(file);
        // The inner accessor points at this local string, so `edit` must not keep a copy of it
        // past the call.
        edit(InMemory(changed, path_));
        return changed;
      },
      &cause);
  if (!stored)
    throw SettingsWriteError(path_, cause);
}

std::int32_t SettingsAccessor::ReadInteger(const std::string& section, const std::string& key,
                                           std::int32_t defaultValue) const {
  // The empty default makes a missing key parse to nothing, the same as a malformed value, so both
  // end at `defaultValue`.
  return ParseSettingsInteger(ReadString(section, key, std::string())).value_or(defaultValue);
}

void SettingsAccessor::WriteInteger(const std::string& section, const std::string& key,
                                    std::int32_t value) const {
  // to_chars never depends on the locale.
  char digits[16];
  // The longest result, "-2147483648", has 11 characters, so the buffer is large enough without an
  // error check. No terminating null is written, hence the length taken from result.ptr.
  const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
  WriteString(section, key, std::string(digits, result.ptr));
}

bool SettingsAccessor::ReadBool(const std::string& section, const std::string& key,
                                bool defaultValue) const {
  // "-1" and "$10" count as true just as "1" does; the word "true" is no integer and gives the
  // default.
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void SettingsAccessor::WriteBool(const std::string& section, const std::string& key,
                                 bool value) const {
  WriteString(section, key, value ? "1" : "0");
}

}  // namespace zandrix
