// The load and save of the window's settings value on arbitrary settings-file contents, through
// the accessor on the file's bytes in memory: the rules of the file without its file operations,
// lock and durable writes, so at the speed of plain code (fuzz_settings_load does the same
// through the files and a real window, many times slower). What must hold:
//   - Nothing raises, and the save succeeds.
//   - A read gives at most 1023 characters, and the integer and flag readers follow the
//     integer rule (for one key of the table, which the input's length picks).
//   - Every line of the file survives the save (SettingsFileLines.h), in its encoding.
//   - A load of the saved file gives the value that was saved.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "SettingsAccessor.h"
#include "SettingsFileLines.h"
#include "SettingsKeys.h"
#include "WindowSettings.h"

namespace {

using zandrix::WindowSettings;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "fuzz_settings_value: %s\n", what);
  std::abort();
}

// The value a window of the designed size and font holds before its first load.
WindowSettings Designed() {
  WindowSettings value;
  value.width = 308;
  value.height = 380;
  value.fontName = "Sans Serif";
  value.fontPoints = 9;
  return value;
}

void CheckReaders(const zandrix::SettingsAccessor& file, const zandrix::SettingsKey& key) {
  const std::string text = file.ReadString(key.section, key.name, "default");
  std::size_t characters = 0;
  for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  if (characters > 1023)
    Fail("a value longer than 1023 characters");
  const std::optional<std::int32_t> parsed = zandrix::ParseSettingsInteger(text);
  if (file.ReadInteger(key.section, key.name, 12345) != parsed.value_or(12345))
    Fail("the integer reader disagrees with the integer rule");
  if (file.ReadBool(key.section, key.name, true) != (parsed.value_or(1) != 0))
    Fail("the flag reader disagrees with the integer rule");
}

// `settings` as a load reads it back once saved: a window with no place is saved at 0, 0, and
// a read drops the blanks at a value's ends, which the cut of a long font name may leave.
WindowSettings AsSaved(WindowSettings settings) {
  settings.left = settings.left.value_or(0);
  settings.top = settings.top.value_or(0);
  std::string& name = settings.fontName;
  while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
  name.erase(0, name.find_first_not_of(" \t") == std::string::npos ? name.size()
                                                                   : name.find_first_not_of(" \t"));
  return settings;
}

const char* FirstDifference(const WindowSettings& a, const WindowSettings& b) {
  if (a.left != b.left || a.top != b.top)
    return "the place";
  if (a.width != b.width || a.height != b.height)
    return "the size";
  if (a.fontName != b.fontName || a.fontPoints != b.fontPoints || a.fontColor != b.fontColor ||
      a.bold != b.bold || a.italic != b.italic)
    return "the font";
  if (a.language != b.language || a.toolbar != b.toolbar || a.hints != b.hints)
    return "the language, toolbar or hints";
  if (a.precision != b.precision || a.decimalSeparator != b.decimalSeparator || a.exact != b.exact)
    return "the precision, separator or exact mode";
  const zandrix::StoredGraphPlacement& g = a.graph;
  const zandrix::StoredGraphPlacement& h = b.graph;
  if (g.stored != h.stored || g.visible != h.visible || g.left != h.left || g.top != h.top ||
      g.width != h.width || g.height != h.height)
    return "the graph's placement";
  return nullptr;
}

}  // namespace

// The quarantine holds freed blocks back to catch a later use of them. Its default of 256 MiB
// is kept full by the few MB each run frees, at the cost of fresh pages for every run, and grew
// the process towards 1 GB; 32 MiB still holds every block freed in the last several runs. The
// stack kept for each allocation, for reports only, is cut to a few frames: unwinding and
// storing it took a tenth of the time. To read a finding in full, run it again with
// ASAN_OPTIONS=malloc_context_size=30.
extern "C" const char* __asan_default_options() {
  return "quarantine_size_mb=32:malloc_context_size=4";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::string text = input;
  const auto file = zandrix::SettingsAccessor::InMemory(text, "Zandrix.ini");
  WindowSettings loaded;
  try {
    CheckReaders(file, zandrix::kSettingsKeys[size % std::size(zandrix::kSettingsKeys)]);
    loaded = zandrix::ReadWindowSettings(file, Designed());
    zandrix::WriteWindowSettings(file, loaded);
  } catch (...) {
    Fail("an exception escaped the load or the save");
  }
  if (const char* lost = zandrix::fuzzing::LostLine(input, text))
    Fail(lost);

  std::string saved = text;
  const WindowSettings reloaded =
      zandrix::ReadWindowSettings(zandrix::SettingsAccessor::InMemory(saved, "saved"), Designed());
  if (const char* difference = FirstDifference(reloaded, AsSaved(loaded))) {
    std::fprintf(stderr, "differs in %s after the save:\n%s\n", difference, text.c_str());
    Fail("a load of the saved file does not give the value saved");
  }
  return 0;
}
