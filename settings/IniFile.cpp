#include "IniFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <optional>

#include "IniText.h"
#include "RegularFile.h"
#include "SettingsFileLock.h"

namespace zandrix::ini {
namespace {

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

// Writes `text` as the whole file at `path`; `old` describes the file it replaces, if any.
bool Replace(const QString& path, const std::string& text, const FileContents& old) {
  QSaveFile file(path);
  // A folder the user may not write, holding a file the user may: written in place, as any
  // editor would, rather than refused.
  file.setDirectWriteFallback(true);
  if (!file.open(QIODevice::WriteOnly))
    return false;
  if (old.state == FileState::Read) {
    // The new file is made with the default mode; it takes the old one's, which QSaveFile alone
    // does not always give (a read-only file written by the superuser came back writable).
    // Ownership can change only for the superuser; elsewhere the file is the user's already.
    if (fchmod(file.handle(), old.mode) != 0) {
      file.cancelWriting();
      return false;
    }
    if (geteuid() == 0) [[maybe_unused]]
      const int ignored = fchown(file.handle(), old.owner, old.group);
  }
  const qint64 size = static_cast<qint64>(text.size());
  if (file.write(text.data(), size) != size) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace

std::string ReadValueIn(std::string_view file, const std::string& section, const std::string& key,
                        const std::string& defaultValue) {
  std::optional<std::string> value;
  if (file.size() <= kMaxFileSize)
    value = FindValue(file, section, key);
  return CutToMaxLength(value ? *value : defaultValue);
}

std::optional<std::string> WriteValueIn(std::string_view file, const std::string& section,
                                        const std::string& key, const std::string& value) {
  if (file.size() > kMaxFileSize)
    return std::nullopt;
  return WithValue(file, section, key, value);
}

std::string ReadValue(const std::string& path, const std::string& section, const std::string& key,
                      const std::string& defaultValue) {
  const FileContents file = ReadRegularFile(path, kMaxFileSize);
  if (file.state != FileState::Read)
    return CutToMaxLength(defaultValue);
  return ReadValueIn(file.bytes, section, key, defaultValue);
}

bool ChangeFile(const std::string& path,
                const std::function<std::optional<std::string>(std::string_view)>& change,
                std::string* why) {
  const SettingsFileLock lock(path);
  if (!lock.MayWrite()) {
    if (why != nullptr)
      *why = lock.Unusable();
    return false;
  }
  const FileContents old = ReadRegularFile(path, kMaxFileSize);
  if (old.state == FileState::Unusable)
    return false;
  // QSaveFile replaces the file by renaming, which the folder's permissions allow even where
  // the file's own do not; a write-protected file must stay as it is.
  if (old.state == FileState::Read && access(path.c_str(), W_OK) != 0)
    return false;
  // A missing file is edited as an empty one.
  const std::optional<std::string> text = change(old.bytes);
  return text && Replace(QString::fromStdString(path), *text, old);
}

bool WriteValue(const std::string& path, const std::string& section, const std::string& key,
                const std::string& value, std::string* why) {
  return ChangeFile(
      path, [&](std::string_view file) { return WriteValueIn(file, section, key, value); }, why);
}

}  // namespace zandrix::ini
