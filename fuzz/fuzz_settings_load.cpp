// Arbitrary settings-file contents against the loader: the INI reader and the accessor's reads
// of every key, then LoadSettings on a real (offscreen, never shown) main window, then
// SaveSettings. Nothing may crash or raise, the save must succeed, and every line of the file
// must survive it (SettingsFileLines.h). Every value a save stores replaces the file on disk, so
// this target runs slowly; fuzz_settings_value checks the same load and save logic in memory.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "MainWindow.h"
#include "SettingsAccessor.h"
#include "SettingsFileLines.h"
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
  if (const char* lost = zandrix::fuzzing::LostLine(input, saved))
    Fail(lost);
  return 0;
}
