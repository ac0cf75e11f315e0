// Arbitrary settings-file contents against the loader: the INI reader and the accessor's reads
// of every key, then LoadSettings on a real (offscreen, never shown) main window, then
// SaveSettings. Nothing may crash or raise, the save must succeed, and every line of the file
// must survive it, either unchanged or, for one of the program's own keys, with a new value,
// in the file's own encoding.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "MainWindow.h"
#include "SettingsAccessor.h"
#include "SettingsKeys.h"
#include "UserFeedback.h"

namespace {

using Key = zandrix::SettingsKey;
constexpr auto& kKeys = zandrix::kSettingsKeys;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_settings_load: %s\n", what);
  std::abort();
}

// A failed save would ask the user; here it is a finding.
class NoQuestions : public UserFeedback::Observer {
 public:
  bool Question(const QString&, const QString& text) override {
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    Fail("the save failed");
  }
  void Error(const QString& text) override {
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    Fail("an error reached the error box");
  }
};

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
void CheckLinesSurvive(std::string_view before, std::string_view after) {
  const FileText old = Decode(before);
  const FileText now = Decode(after);
  if (old.mark != now.mark)
    Fail("the byte-order mark was lost");
  const std::vector<std::u16string_view> oldLines = Lines(old.units);
  const std::vector<std::u16string_view> newLines = Lines(now.units);
  std::size_t j = 0;
  for (std::u16string_view line : oldLines) {
    while (j < newLines.size() && !Survives(line, newLines[j], old.utf16)) ++j;
    if (j == newLines.size()) {
      std::fprintf(stderr, "lost line: \"%s\"\n", NameText(line, old.utf16).toUtf8().constData());
      Fail("a line of the file did not survive the save");
    }
    ++j;
  }
}

MainWindow* g_window = nullptr;
std::string g_file;
zandrix::WindowSettings g_designed;

void ResetWindow() {
  g_window->setGeometry(QRect(100, 100, 308, 380));
  g_window->ApplySettings(g_designed);
}

}  // namespace

// Font look-ups keep caches in fontconfig for the life of the process; they are not ours.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libfreetype.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int qtArgc = 1;
  static char* qtArgv[] = {(*argv)[0], nullptr};
  static QApplication app(qtArgc, qtArgv);
  (void)argc;
  // Files on a memory file system where there is one: every save replaces the file 14 times.
  const QString base =
      QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
  static QTemporaryDir dir(base + QStringLiteral("/zandrix-fuzz-XXXXXX"));
  static NoQuestions observer;
  UserFeedback::SetObserver(&observer);
  g_file = dir.filePath(QStringLiteral("Zandrix.ini")).toStdString();
  g_window = new MainWindow(zandrix::SettingsLocation{g_file, false});
  g_window->setGeometry(QRect(100, 100, 308, 380));
  g_designed = g_window->CurrentSettings();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  {
    QFile file(QString::fromStdString(g_file));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
      Fail("cannot prepare the file");
    file.write(input.data(), static_cast<qint64>(input.size()));
  }

  try {
    const zandrix::SettingsAccessor settings(g_file);
    for (const Key& k : kKeys) {
      const std::string text = settings.ReadString(k.section, k.name, "default");
      std::size_t characters = 0;
      for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
      if (characters > 1023)
        Fail("a value longer than 1023 characters");
      const std::int32_t value = settings.ReadInteger(k.section, k.name, 12345);
      const std::optional<std::int32_t> parsed = zandrix::ParseSettingsInteger(text);
      if (value != parsed.value_or(12345))
        Fail("read integer disagrees with the integer rule");
      settings.ReadBool(k.section, k.name, true);
    }

    ResetWindow();
    g_window->LoadSettings();
    if (!g_window->SaveSettings())
      Fail("the save refused to close");
  } catch (...) {
    Fail("an exception escaped");
  }

  QFile file(QString::fromStdString(g_file));
  if (!file.open(QIODevice::ReadOnly))
    Fail("the saved file cannot be read");
  const std::string saved = file.readAll().toStdString();
  CheckLinesSurvive(input, saved);
  return 0;
}
