#include "SettingsFileLines.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <cstdio>
#include <string>
#include <vector>

#include "SettingsKeys.h"

namespace zandrix::fuzzing {
namespace {

using Key = SettingsKey;
constexpr auto& kKeys = kSettingsKeys;

// The file as text units (bytes, or UTF-16 code units after a UTF-16 byte-order mark) and its
// mark, which a save must keep.
struct FileText {
  std::string mark;
  std::u16string units;
  bool utf16 = false;
};

FileText Decode(std::string_view file) {
  FileText text;
  const bool little = file.substr(0, 2) == "\xFF\xFE";
  const bool big = file.substr(0, 2) == "\xFE\xFF";
  if (little || big) {
    text.utf16 = true;
    text.mark = std::string(file.substr(0, 2));
    for (std::size_t i = 2; i + 1 < file.size(); i += 2) {
      const auto a = static_cast<unsigned char>(file[i]);
      const auto b = static_cast<unsigned char>(file[i + 1]);
      text.units += static_cast<char16_t>(big ? (a << 8) | b : (b << 8) | a);
    }
    return text;
  }
  if (file.substr(0, 3) == "\xEF\xBB\xBF")
    text.mark = std::string(file.substr(0, 3));
  for (std::size_t i = text.mark.size(); i < file.size(); ++i)
    text.units += static_cast<char16_t>(static_cast<unsigned char>(file[i]));
  return text;
}

// LF, CR LF and a lone CR end a line; the break is no part of it.
std::vector<std::u16string_view> Lines(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of(u"\r\n");
    lines.push_back(text.substr(0, end));
    if (end == std::u16string_view::npos)
      break;
    const std::size_t next =
        text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? end + 2 : end + 1;
    text.remove_prefix(next);
  }
  return lines;
}

// A name as the program reads it: UTF-16 as it is; bytes as UTF-8 when they are valid UTF-8,
// else as Latin-1.
QString NameText(std::u16string_view units, bool utf16) {
  if (utf16)
    return QString(reinterpret_cast<const QChar*>(units.data()), qsizetype(units.size()));
  QByteArray bytes;
  for (const char16_t u : units) bytes += static_cast<char>(u);
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
  const QString text = decoder(bytes);
  return decoder.hasError() ? QString::fromLatin1(bytes) : text;
}

bool IsOwnKeyName(std::u16string_view name, bool utf16) {
  while (!name.empty() && (name.front() == u' ' || name.front() == u'\t')) name.remove_prefix(1);
  while (!name.empty() && (name.back() == u' ' || name.back() == u'\t')) name.remove_suffix(1);
  const QString key = NameText(name, utf16);
  for (const Key& k : kKeys)
    if (key.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

// `after` may be the same line, or, for a line holding one of the program's keys, the same
// line up to and including its "=" with any value after it.
bool Survives(std::u16string_view before, std::u16string_view after, bool utf16) {
  if (before == after)
    return true;
  const std::size_t eq = before.find(u'=');
  if (eq == std::u16string_view::npos || !IsOwnKeyName(before.substr(0, eq), utf16))
    return false;
  return after.substr(0, eq + 1) == before.substr(0, eq + 1);
}

// Every line of `before`, in order, in `after`, in the same encoding. Taking the earliest
// fitting line each time finds such an order whenever one exists.
}  // namespace

const char* LostLine(std::string_view before, std::string_view after) {
  const FileText old = Decode(before);
  const FileText now = Decode(after);
  if (old.mark != now.mark)
    return "the byte-order mark was lost";
  const std::vector<std::u16string_view> oldLines = Lines(old.units);
  const std::vector<std::u16string_view> newLines = Lines(now.units);
  std::size_t j = 0;
  for (std::u16string_view line : oldLines) {
    while (j < newLines.size() && !Survives(line, newLines[j], old.utf16)) ++j;
    if (j == newLines.size()) {
      std::fprintf(stderr, "lost line: \"%s\"\n", NameText(line, old.utf16).toUtf8().constData());
      return "a line of the file did not survive the save";
    }
    ++j;
  }
  return nullptr;
}

}  // namespace zandrix::fuzzing
