#pragma once

#include <string>

// The INI service behind the settings file: one request per value, nothing cached and no file
// kept open between requests, so each call sees the file as it is on disk at that moment.
//
// Text is UTF-8 throughout. Section and key names match without regard to letter case; blanks
// (spaces and tabs) around "=" and at the ends of names and values are not part of them.
// A line whose first non-blank character is ";" or "#" is a comment. Only the first section of
// a name and, in it, the first key of a name count.
namespace zandrix::ini {

// The longest value a read gives back, in characters; a longer one is cut to its beginning.
constexpr std::size_t kMaxValueLength = 1023;

// The value of `key` in `section` of the file at `path`, or `defaultValue` when the file, the
// section or the key is missing or the file cannot be read.
std::string ReadValue(const std::string& path, const std::string& section, const std::string& key,
                      const std::string& defaultValue);

// Stores `value` under `key` in `section`, creating the file, the section and the key as needed.
// Every other byte of the file stays as it was. The new file is written beside the old one and
// takes its place in one step, so an interrupted write leaves the old file whole. Returns false,
// with the file unchanged, when the file cannot be read or replaced, including an existing file
// that is not writable.
bool WriteValue(const std::string& path, const std::string& section, const std::string& key,
                const std::string& value);

}  // namespace zandrix::ini
