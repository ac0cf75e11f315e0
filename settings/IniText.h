#pragma once

#include <optional>
#include <string>
#include <string_view>

// The line and encoding rules of the settings file, on its bytes in memory: no file is touched
// here, so the rules can be tried on any content at the speed of plain code.
//
// Encodings: a file that starts with the UTF-16 byte-order mark (FF FE or FE FF, as Windows
// editors and the Windows profile functions write it) is UTF-16 of that byte order, and stays
// so when changed; a lone last byte of such a file is no character and is not kept. Any other
// file is 8-bit text, with or without the UTF-8 byte-order mark. In 8-bit text a name or value
// that is valid UTF-8 is taken as UTF-8 and any other as Latin-1, the single-byte text of older
// editors and of the profile functions' code pages.
//
// Lines end at LF, CR LF or a lone CR. Section and key names match without regard to letter
// case; blanks (spaces and tabs) around "=" and at the ends of names and values are not part of
// them. A line whose first non-blank character is ";" or "#" is a comment. Only the first
// section of a name and, in it, the first key of a name count.
namespace zandrix::ini {

// The value of `key` in `section`, as UTF-8 and not cut to any length, or nothing when the
// section or the key is missing.
std::optional<std::string> FindValue(std::string_view file, std::string_view section,
                                     std::string_view key);

// The file with `value` (UTF-8) stored under `key` in `section`, which are created as needed:
// a new key after the section's last key, a new section at the end after a blank line, in the
// file's own encoding and line break. Every other line keeps its bytes, and so does the key's
// line when it already holds the value. A line break inside the value becomes a space.
std::string WithValue(std::string_view file, std::string_view section, std::string_view key,
                      std::string_view value);

}  // namespace zandrix::ini
