// Arbitrary settings-file contents against the loader: the INI reader and the accessor's reads
// of all fourteen keys, then LoadSettings on a real (offscreen, never shown) main window, then
// SaveSettings. Nothing may crash or raise, the save must succeed, and every line of the file
// must survive it, either unchanged or, for one of the program's own keys, with a new value.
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
#include <string_view>
#include <vector>

#include "FontDialog.h"
#include "IniFileName.h"
#include "MainWindow.h"
#include "MessageTexts.h"
#include "RadioGroup.h"
#include "SettingsAccessor.h"
#include "SpinEdit.h"
#include "UserFeedback.h"

namespace {

struct Key {
  const char* section;
  const char* name;
};
constexpr Key kKeys[] = {
    {"Position", "Left"},     {"Position", "Top"},       {"Position", "Width"},
    {"Position", "Height"},   {"Font", "Name"},          {"Font", "Size"},
    {"Font", "Color"},        {"Font", "Bold"},          {"Font", "Italic"},
    {"Options", "Language"},  {"Options", "Toolbar"},    {"Options", "Hints"},
    {"Options", "Precision"}, {"Options", "DecimalSep"},
};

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

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t lf = text.find('\n');
    if (lf == std::string_view::npos) {
      while (!text.empty() && text.back() == '\r') text.remove_suffix(1);
      lines.push_back(text);
      break;
    }
    // The break is no part of the line: a last line without one gets the file's usual break,
    // which may be CR LF after a stray CR of its own.
    std::string_view line = text.substr(0, lf);
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    text.remove_prefix(lf + 1);
  }
  return lines;
}

bool IsOwnKeyName(std::string_view name) {
  while (!name.empty() && (name.front() == ' ' || name.front() == '\t' || name.front() == '\r'))
    name.remove_prefix(1);
  while (!name.empty() && (name.back() == ' ' || name.back() == '\t' || name.back() == '\r'))
    name.remove_suffix(1);
  const QString key = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  for (const Key& k : kKeys)
    if (key.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

// `after` may be the same line, or, for a line holding one of the program's keys, the same
// line up to and including its "=" with any value after it.
bool Survives(std::string_view before, std::string_view after) {
  if (before == after)
    return true;
  const std::size_t eq = before.find('=');
  if (eq == std::string_view::npos || !IsOwnKeyName(before.substr(0, eq)))
    return false;
  return after.substr(0, eq + 1) == before.substr(0, eq + 1);
}

// Every line of `before`, in order, in `after`. Taking the earliest fitting line each time finds
// such an order whenever one exists.
void CheckLinesSurvive(std::string_view before, std::string_view after) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (before.substr(0, 3) == kBom) {
    if (after.substr(0, 3) != kBom)
      Fail("the byte-order mark was lost");
    before.remove_prefix(3);
    after.remove_prefix(3);
  }
  const std::vector<std::string_view> old = Lines(before);
  const std::vector<std::string_view> now = Lines(after);
  std::size_t j = 0;
  for (std::string_view line : old) {
    while (j < now.size() && !Survives(line, now[j])) ++j;
    if (j == now.size()) {
      std::fprintf(stderr, "lost line: \"%.*s\"\n", static_cast<int>(line.size()), line.data());
      Fail("a line of the file did not survive the save");
    }
    ++j;
  }
}

TMainWindow* g_window = nullptr;
QFont g_designedFont;

void ResetWindow() {
  zandrix::Language = 0;
  g_window->setGeometry(QRect(100, 100, 308, 380));
  g_window->FontDialog->SetTextFont(g_designedFont);
  g_window->FontDialog->SetTextColor(INT32_MIN + 8);
  g_window->ToolBar->show();
  g_window->SetShowHint(true);
  g_window->TxtPrecision->SetValue(4);
  g_window->GrpDecimal->SetItemIndex(0);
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
  g_window = new TMainWindow;
  g_designedFont = g_window->FontDialog->TextFont();
  zandrix::IniFileName = dir.filePath(QStringLiteral("Zandrix.ini")).toStdString();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  {
    QFile file(QString::fromStdString(zandrix::IniFileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
      Fail("cannot prepare the file");
    file.write(input.data(), static_cast<qint64>(input.size()));
  }

  try {
    const zandrix::SettingsAccessor settings(zandrix::IniFileName);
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

  QFile file(QString::fromStdString(zandrix::IniFileName));
  if (!file.open(QIODevice::ReadOnly))
    Fail("the saved file cannot be read");
  const std::string saved = file.readAll().toStdString();
  CheckLinesSurvive(input, saved);
  return 0;
}
