#include "IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <optional>
#include <string_view>
#include <vector>

namespace zandrix::ini {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// One line of the file as byte offsets into the whole text: [begin, end) is its content without
// the line break, `next` is where the following line starts.
struct Line {
  std::size_t begin;
  std::size_t end;
  std::size_t next;
};

enum class Kind { Other, Section, Key };

struct ParsedLine {
  Kind kind = Kind::Other;
  std::string_view name;
  // For a key: the value's bytes, and where a new value starts (after "=" and its blanks).
  std::string_view value;
  std::size_t valueStart = 0;
};

std::vector<Line> SplitLines(const std::string& text) {
  std::vector<Line> lines;
  std::size_t pos = 0;
  // A byte-order mark is kept in the file but is no part of the first line's content.
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
    pos = 3;
  while (pos < text.size()) {
    const std::size_t lf = text.find('\n', pos);
    if (lf == std::string::npos) {
      lines.push_back({pos, text.size(), text.size()});
      break;
    }
    std::size_t end = lf;
    if (end > pos && text[end - 1] == '\r')
      --end;
    lines.push_back({pos, end, lf + 1});
    pos = lf + 1;
  }
  return lines;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

ParsedLine Parse(const std::string& text, const Line& line) {
  ParsedLine parsed;
  const std::string_view content(text.data() + line.begin, line.end - line.begin);
  const std::string_view trimmed = Trim(content);
  if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#')
    return parsed;
  if (trimmed.front() == '[') {
    const std::size_t close = trimmed.find(']');
    if (close == std::string_view::npos)
      return parsed;
    parsed.kind = Kind::Section;
    parsed.name = Trim(trimmed.substr(1, close - 1));
    return parsed;
  }
  const std::size_t eq = content.find('=');
  if (eq == std::string_view::npos)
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

bool SameName(std::string_view a, const std::string& b) {
  return QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size()))
             .compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

// Where a section and a key sit in the file; indexes into the line list.
struct Location {
  std::optional<std::size_t> section;
  std::optional<std::size_t> key;
  std::size_t lastKey = 0;  // the section's last key line, or its header when it has none
};

Location Find(const std::string& text, const std::vector<Line>& lines, const std::string& section,
              const std::string& key, ParsedLine* keyLine) {
  Location where;
  bool inSection = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const ParsedLine parsed = Parse(text, lines[i]);
    if (parsed.kind == Kind::Section) {
      if (where.section)
        break;  // only the first section of the name counts
      inSection = SameName(parsed.name, section);
      if (inSection) {
        where.section = i;
        where.lastKey = i;
      }
    } else if (inSection && parsed.kind == Kind::Key) {
      where.lastKey = i;
      if (SameName(parsed.name, key)) {
        where.key = i;
        if (keyLine)
          *keyLine = parsed;
        break;
      }
    }
  }
  return where;
}

std::string CutToMaxLength(std::string_view value) {
  // Counts characters, not bytes, and never splits a UTF-8 sequence.
  std::size_t characters = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const bool continuation = (static_cast<unsigned char>(value[i]) & 0xC0) == 0x80;
    if (!continuation && characters++ == kMaxValueLength)
      return std::string(value.substr(0, i));
  }
  return std::string(value);
}

std::optional<std::string> ReadWholeFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return std::nullopt;
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError)
    return std::nullopt;
  return bytes.toStdString();
}

std::string LineBreakOf(const std::string& text) {
  const std::size_t lf = text.find('\n');
  if (lf != std::string::npos && lf > 0 && text[lf - 1] == '\r')
    return "\r\n";
  return "\n";
}

}  // namespace

std::string ReadValue(const std::string& path, const std::string& section, const std::string& key,
                      const std::string& defaultValue) {
  const std::optional<std::string> text = ReadWholeFile(QString::fromStdString(path));
  if (!text)
    return CutToMaxLength(defaultValue);
  ParsedLine keyLine;
  const Location where = Find(*text, SplitLines(*text), section, key, &keyLine);
  return CutToMaxLength(where.key ? keyLine.value : std::string_view(defaultValue));
}

bool WriteValue(const std::string& path, const std::string& section, const std::string& key,
                const std::string& value) {
  const QString filePath = QString::fromStdString(path);
  const QFileInfo info(filePath);
  std::string text;
  if (info.exists()) {
    // QSaveFile replaces the file by renaming, which the folder's permissions allow even where
    // the file's own do not; a write-protected file must stay as it is.
    if (!info.isFile() || !info.isWritable())
      return false;
    std::optional<std::string> old = ReadWholeFile(filePath);
    if (!old)
      return false;
    text = std::move(*old);
  }

  // A line break inside the value would split it into lines of its own.
  std::string cleanValue = value;
  for (char& c : cleanValue)
    if (c == '\n' || c == '\r')
      c = ' ';

  const std::string lineBreak = LineBreakOf(text);
  const std::vector<Line> lines = SplitLines(text);
  ParsedLine keyLine;
  const Location where = Find(text, lines, section, key, &keyLine);
  if (where.key) {
    // Keep the key as it is spelled and spaced; only the value changes.
    const Line& line = lines[*where.key];
    text.replace(keyLine.valueStart, line.end - keyLine.valueStart, cleanValue);
  } else if (where.section) {
    const Line& after = lines[where.lastKey];
    std::string insert = key + "=" + cleanValue + lineBreak;
    if (after.next == after.end)
      insert.insert(0, lineBreak);  // the last line had no break
    text.insert(after.next, insert);
  } else {
    const std::size_t contentStart = lines.empty() ? text.size() : lines.front().begin;
    if (text.size() > contentStart && text.back() != '\n')
      text += lineBreak;
    // A blank line before a new section, unless the file already ends with one.
    if (!lines.empty() && !Trim(std::string_view(text).substr(
                                    lines.back().begin, lines.back().end - lines.back().begin))
                               .empty())
      text += lineBreak;
    text += "[" + section + "]" + lineBreak + key + "=" + cleanValue + lineBreak;
  }

  QSaveFile file(filePath);
  if (!file.open(QIODevice::WriteOnly))
    return false;
  const qint64 size = static_cast<qint64>(text.size());
  if (file.write(text.data(), size) != size) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace zandrix::ini
