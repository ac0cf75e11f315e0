#include "IniText.h"

#include <QString>
#include <QStringDecoder>
#include <optional>
#include <type_traits>

namespace zandrix::ini {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

// The text of a file in the units of its encoding: bytes, or UTF-16 code units.
template <typename Unit>
using Text = std::basic_string<Unit>;
template <typename Unit>
using TextView = std::basic_string_view<Unit>;

template <typename Unit>
bool IsBlank(Unit c) {
  return c == Unit(' ') || c == Unit('\t');
}

template <typename Unit>
bool IsLineBreak(Unit c) {
  return c == Unit('\n') || c == Unit('\r');
}

template <typename Unit>
TextView<Unit> Trim(TextView<Unit> s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool IsValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t length;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0)
        low = 0xA0;
      if (lead == 0xED)
        high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0)
        low = 0x90;
      if (lead == 0xF4)
        high = 0x8F;
    } else {
      return false;
    }
    if (s.size() - i < length)
      return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF))
        return false;
    }
    i += length;
  }
  return true;
}

std::string Utf8FromLatin1(std::string_view s) {
  std::string utf8;
  utf8.reserve(s.size() * 2);
  for (const char c : s) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

std::string ToUtf8(std::string_view s) {
  return IsValidUtf8(s) ? std::string(s) : Utf8FromLatin1(s);
}

// UTF-8 to Qt's text, keeping a leading U+FEFF as the character it is: inside a value or name
// it is no byte-order mark.
QString FromUtf8Text(std::string_view s) {
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  return decoder(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));
}

std::string ToUtf8(std::u16string_view s) {
  // Not QString::fromUtf16, which would take a leading U+FEFF for a byte-order mark.
  return QString(reinterpret_cast<const QChar*>(s.data()), static_cast<qsizetype>(s.size()))
      .toStdString();
}

// Text of the file's units from UTF-8: bytes stay bytes.
template <typename Unit>
Text<Unit> FromUtf8(std::string_view s);

template <>
std::string FromUtf8<char>(std::string_view s) {
  return std::string(s);
}

template <>
std::u16string FromUtf8<char16_t>(std::string_view s) {
  return FromUtf8Text(s).toStdU16String();
}

char16_t AsciiLower(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool IsAscii(const QString& s) {
  for (const QChar c : s)
    if (c.unicode() >= 0x80)
      return false;
  return true;
}

template <typename Unit>
bool IsAscii(TextView<Unit> s) {
  for (const Unit c : s)
    if (static_cast<std::make_unsigned_t<Unit>>(c) >= 0x80)
      return false;
  return true;
}

template <typename Unit>
bool SameName(TextView<Unit> name, const QString& wanted) {
  // Plain ASCII names, the usual case, are compared without building a QString.
  if (IsAscii(name) && IsAscii(wanted)) {
    if (static_cast<qsizetype>(name.size()) != wanted.size())
      return false;
    for (std::size_t i = 0; i < name.size(); ++i)
      if (AsciiLower(static_cast<char16_t>(name[i])) !=
          AsciiLower(wanted.at(static_cast<qsizetype>(i)).unicode()))
        return false;
    return true;
  }
  return FromUtf8Text(ToUtf8(name)).compare(wanted, Qt::CaseInsensitive) == 0;
}

// One line as offsets into the text: [begin, end) is its content without the line break,
// `next` is where the following line starts.
struct Line {
  std::size_t begin;
  std::size_t end;
  std::size_t next;
};

// The line that starts at `pos`, which is inside the text; LF, CR LF and a lone CR each end a
// line. Lines are taken one at a time and never kept in a table: a table of the lines of a file
// of line breaks took 24 bytes a byte, and building it was most of a read's time.
template <typename Unit>
Line LineAt(TextView<Unit> text, std::size_t pos) {
  std::size_t end = pos;
  while (end < text.size() && !IsLineBreak(text[end])) ++end;
  std::size_t next = end;
  if (next < text.size())
    next +=
        text[next] == Unit('\r') && next + 1 < text.size() && text[next + 1] == Unit('\n') ? 2 : 1;
  return {pos, end, next};
}

// The file's own line break: its first one, or LF for a file of one line or none.
template <typename Unit>
Text<Unit> LineBreakOf(TextView<Unit> text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == Unit('\n'))
      return Text<Unit>(1, Unit('\n'));
    if (text[i] == Unit('\r'))
      return i + 1 < text.size() && text[i + 1] == Unit('\n') ? Text<Unit>{Unit('\r'), Unit('\n')}
                                                              : Text<Unit>(1, Unit('\r'));
  }
  return Text<Unit>(1, Unit('\n'));
}

enum class Kind { Other, Section, Key };

template <typename Unit>
struct ParsedLine {
  Kind kind = Kind::Other;
  TextView<Unit> name;
  // For a key: the value, and where a new value starts (after "=" and its blanks).
  TextView<Unit> value;
  std::size_t valueStart = 0;
};

template <typename Unit>
ParsedLine<Unit> Parse(TextView<Unit> text, const Line& line) {
  ParsedLine<Unit> parsed;
  const TextView<Unit> content = text.substr(line.begin, line.end - line.begin);
  const TextView<Unit> trimmed = Trim(content);
  if (trimmed.empty() || trimmed.front() == Unit(';') || trimmed.front() == Unit('#'))
    return parsed;
  if (trimmed.front() == Unit('[')) {
    const std::size_t close = trimmed.find(Unit(']'));
    if (close == TextView<Unit>::npos)
      return parsed;
    parsed.kind = Kind::Section;
    parsed.name = Trim(trimmed.substr(1, close - 1));
    return parsed;
  }
  const std::size_t eq = content.find(Unit('='));
  if (eq == TextView<Unit>::npos)
    return parsed;
  parsed.name = Trim(content.substr(0, eq));
  if (parsed.name.empty())
    return parsed;
  parsed.kind = Kind::Key;
  std::size_t start = eq + 1;
  while (start < content.size() && IsBlank(content[start])) ++start;
  parsed.valueStart = line.begin + start;
  parsed.value = Trim(content.substr(start));
  return parsed;
}

// Where a section and a key sit in the text.
template <typename Unit>
struct Location {
  std::optional<Line> section;
  std::optional<Line> key;
  Line lastKey{};  // the section's last key line, or its header when it has none
  ParsedLine<Unit> keyLine;
  // The last line looked at: the file's last line whenever the section is missing, since the
  // whole file is then read.
  std::optional<Line> last;
};

template <typename Unit>
Location<Unit> Find(TextView<Unit> text, std::string_view section, std::string_view key) {
  const QString wantedSection = FromUtf8Text(section);
  const QString wantedKey = FromUtf8Text(key);
  Location<Unit> where;
  bool inSection = false;
  for (std::size_t pos = 0; pos < text.size();) {
    const Line line = LineAt(text, pos);
    pos = line.next;
    where.last = line;
    const ParsedLine<Unit> parsed = Parse(text, line);
    if (parsed.kind == Kind::Section) {
      if (where.section)
        break;  // only the first section of the name counts
      inSection = SameName(parsed.name, wantedSection);
      if (inSection) {
        where.section = line;
        where.lastKey = line;
      }
    } else if (inSection && parsed.kind == Kind::Key) {
      where.lastKey = line;
      if (SameName(parsed.name, wantedKey)) {
        where.key = line;
        where.keyLine = parsed;
        break;
      }
    }
  }
  return where;
}

template <typename Unit>
std::optional<std::string> FindIn(TextView<Unit> text, std::string_view section,
                                  std::string_view key) {
  const Location<Unit> where = Find(text, section, key);
  if (!where.key)
    return std::nullopt;
  return ToUtf8(where.keyLine.value);
}

template <typename Unit>
Text<Unit> EditIn(TextView<Unit> original, std::string_view section, std::string_view key,
                  std::string_view value) {
  // A line break inside the value would split it into lines of its own.
  std::string oneLine(value);
  for (char& c : oneLine)
    if (c == '\n' || c == '\r')
      c = ' ';

  Text<Unit> text(original);
  const Text<Unit> lineBreak = LineBreakOf(original);
  const Location<Unit> where = Find(original, section, key);
  if (where.key) {
    // A line that already reads as the value keeps its bytes, whatever their encoding.
    if (ToUtf8(where.keyLine.value) == Trim(std::string_view(oneLine)))
      return text;
    // Keep the key as it is spelled and spaced; only the value changes.
    const Line& line = *where.key;
    text.replace(where.keyLine.valueStart, line.end - where.keyLine.valueStart,
                 FromUtf8<Unit>(oneLine));
  } else if (where.section) {
    const Line& after = where.lastKey;
    // The new line ends as the line it follows does. The file's first break may be a lone CR,
    // which a blank LF line after it would join into one CR LF, and that blank line be lost.
    const Text<Unit> ownBreak = after.next > after.end
                                    ? Text<Unit>(original.substr(after.end, after.next - after.end))
                                    : lineBreak;
    Text<Unit> insert = FromUtf8<Unit>(key) + Unit('=') + FromUtf8<Unit>(oneLine) + ownBreak;
    if (after.next == after.end)
      insert.insert(0, lineBreak);  // the last line had no break
    text.insert(after.next, insert);
  } else {
    if (!text.empty() && !IsLineBreak(text.back()))
      text += lineBreak;
    // A blank line before a new section, unless the file already ends with one.
    if (where.last &&
        !Trim(original.substr(where.last->begin, where.last->end - where.last->begin)).empty())
      text += lineBreak;
    text += Unit('[');
    text += FromUtf8<Unit>(section);
    text += Unit(']');
    text += lineBreak;
    text += FromUtf8<Unit>(key) + Unit('=') + FromUtf8<Unit>(oneLine) + lineBreak;
  }
  return text;
}

enum class Encoding { EightBit, Utf16LittleEndian, Utf16BigEndian };

Encoding EncodingOf(std::string_view file) {
  if (file.substr(0, 2) == kUtf16LittleEndianMark)
    return Encoding::Utf16LittleEndian;
  if (file.substr(0, 2) == kUtf16BigEndianMark)
    return Encoding::Utf16BigEndian;
  return Encoding::EightBit;
}

// The 8-bit text after a UTF-8 byte-order mark; the mark is kept in the file but is no part of
// the first line.
std::string_view MarkOf8Bit(std::string_view file) {
  return file.substr(0, 3) == kUtf8Mark ? kUtf8Mark : std::string_view();
}

std::u16string DecodeUtf16(std::string_view file, bool bigEndian) {
  std::u16string units;
  units.reserve(file.size() / 2);
  for (std::size_t i = 2; i + 1 < file.size(); i += 2) {
    const auto first = static_cast<unsigned char>(file[i]);
    const auto second = static_cast<unsigned char>(file[i + 1]);
    units += static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
  }
  return units;
}

std::string EncodeUtf16(std::u16string_view units, bool bigEndian) {
  std::string file(bigEndian ? kUtf16BigEndianMark : kUtf16LittleEndianMark);
  file.reserve(2 + units.size() * 2);
  for (const char16_t unit : units) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    file += bigEndian ? high : low;
    file += bigEndian ? low : high;
  }
  return file;
}

}  // namespace

std::optional<std::string> FindValue(std::string_view file, std::string_view section,
                                     std::string_view key) {
  const Encoding encoding = EncodingOf(file);
  if (encoding == Encoding::EightBit)
    return FindIn(file.substr(MarkOf8Bit(file).size()), section, key);
  const std::u16string units = DecodeUtf16(file, encoding == Encoding::Utf16BigEndian);
  return FindIn(std::u16string_view(units), section, key);
}

std::string WithValue(std::string_view file, std::string_view section, std::string_view key,
                      std::string_view value) {
  const Encoding encoding = EncodingOf(file);
  if (encoding == Encoding::EightBit) {
    const std::string_view mark = MarkOf8Bit(file);
    return std::string(mark) + EditIn(file.substr(mark.size()), section, key, value);
  }
  const bool bigEndian = encoding == Encoding::Utf16BigEndian;
  const std::u16string units = DecodeUtf16(file, bigEndian);
  return EncodeUtf16(EditIn(std::u16string_view(units), section, key, value), bigEndian);
}

}  // namespace zandrix::ini
