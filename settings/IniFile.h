#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The INI service behind the settings file: one request per value or per change of the whole
// file, nothing cached and no file kept open between requests, so each call sees the file as it is
// on disk at that moment. The line and encoding rules are those of IniText.h; values come and go as
// UTF-8.
namespace zandrix::ini {

// The longest value a read gives back, in characters; a longer one is cut to its beginning.
constexpr std::size_t kMaxValueLength = 1023;

// The largest file taken for a settings file: 1 MiB. The program's keys take a few hundred
// bytes, so this leaves room for any comments and foreign sections a person adds, while each
// read of a load still takes only milliseconds. A larger file, or anything
// that is not a regular file, reads as having no keys and is never replaced by a save.
constexpr std::size_t kMaxFileSize = std::size_t{1} << 20;

// The value of `key` in `section` of the file at `path`, or `defaultValue` when the file, the
// section or the key is missing or the file cannot be read or is no settings file (above).
std::string ReadValue(const std::string& path, const std::string& section, const std::string& key,
                      const std::string& defaultValue);

// Stores `value` under `key` in `section`, creating the file, the section and the key as needed.
// Every other byte of the file stays as it was. Returns false, with the file unchanged, when the
// file cannot be read or replaced, including an existing file that is not writable and one that
// is no settings file (above).
//
// The change is made under the lock file of SettingsFileLock.h. The new file is written beside
// the old one and takes its place in one step, with the old one's permission bits (and owner,
// where the process may set it), so an interrupted write leaves the old file whole; where the
// folder may not be written but the file may, the file is written in place.
// When the lock file is unusable (SettingsFileLock::Unusable), `why`, if given, says so.
bool WriteValue(const std::string& path, const std::string& section, const std::string& key,
                const std::string& value, std::string* why = nullptr);

// Changes the whole file in one step: `change` gets the file's bytes (none for a missing file)
// and gives the bytes to store, or nothing to leave the file as it is. The file is read once
// and replaced at most once, under one hold of the lock, so that a save of many values either
// stores them all or none, and two copies saving at once each store a complete file in turn.
// Returns false, with the file unchanged, where WriteValue would, and when `change` gives
// nothing; an exception from `change` leaves the file unchanged too.
bool ChangeFile(const std::string& path,
                const std::function<std::optional<std::string>(std::string_view)>& change,
                std::string* why = nullptr);

// The two requests above on the bytes of a file held in memory, with no file operation: what
// ReadValue gives for a file of these bytes, and the bytes WriteValue leaves in it, or nothing
// where it refuses them (a file larger than kMaxFileSize). The file requests are made of these.
std::string ReadValueIn(std::string_view file, const std::string& section, const std::string& key,
                        const std::string& defaultValue);
std::optional<std::string> WriteValueIn(std::string_view file, const std::string& section,
                                        const std::string& key, const std::string& value);

}  // namespace zandrix::ini
