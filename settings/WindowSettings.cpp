/*
 * Moves window settings between a WindowSettings value and the keys of the settings file. Small
 * helpers look up a key's section and name and convert its text, so reading and writing share one
 * key table. Reading falls back to the current settings key by key, except for the window position
 * and the graph placement, which do not take over current values. Writing runs inside one Change,
 * so the keys are stored together or not at all, and some keys are added only once their feature
 * has been used.
 */
#include "WindowSettings.h"

#include "SettingsKeys.h"

namespace zandrix {

namespace {

std::string ReadText(const SettingsAccessor& file, SettingKey key, const std::string& otherwise) {
  const SettingsKey& k = KeyOf(key);
  return file.ReadString(k.section, k.name, otherwise);
}

std::optional<std::int32_t> ReadNumber(const SettingsAccessor& file, SettingKey key) {
  // Missing and malformed values both give nothing, which lets a caller tell them from a stored 0;
  // the overload with `otherwise` hides that difference.
  return ParseSettingsInteger(ReadText(file, key, std::string()));
}

std::int32_t ReadNumber(const SettingsAccessor& file, SettingKey key, std::int32_t otherwise) {
  return ReadNumber(file, key).value_or(otherwise);
}

bool ReadFlag(const SettingsAccessor& file, SettingKey key, bool otherwise) {
  return ReadNumber(file, key, otherwise ? 1 : 0) != 0;
}

void WriteText(const SettingsAccessor& file, SettingKey key, const std::string& value) {
  const SettingsKey& k = KeyOf(key);
  file.WriteString(k.section, k.name, value);
}

void WriteNumber(const SettingsAccessor& file, SettingKey key, std::int32_t value) {
  const SettingsKey& k = KeyOf(key);
  file.WriteInteger(k.section, k.name, value);
}

void WriteFlag(const SettingsAccessor& file, SettingKey key, bool value) {
  const SettingsKey& k = KeyOf(key);
  file.WriteBool(k.section, k.name, value);
}

StoredGraphPlacement ReadGraphPlacement(const SettingsAccessor& file) {
  StoredGraphPlacement graph;
  // Text that is no integer still counts as stored here. The flag matters at the next save, where
  // WriteEveryKey leaves out the graph keys when it is false.
  for (const SettingKey key :
       {SettingKey::GraphVisible, SettingKey::GraphLeft, SettingKey::GraphTop,
        SettingKey::GraphWidth, SettingKey::GraphHeight})
    graph.stored = graph.stored || !ReadText(file, key, std::string()).empty();
  graph.visible = ReadNumber(file, SettingKey::GraphVisible, 0) != 0;
  graph.left = ReadNumber(file, SettingKey::GraphLeft);
  graph.top = ReadNumber(file, SettingKey::GraphTop);
  // A position is kept only as a pair: Left=40 without a readable Top gives neither, so nobody
  // places the graph by half a position.
  if (!graph.left || !graph.top)
    graph.left = graph.top = std::nullopt;
  graph.width = ReadNumber(file, SettingKey::GraphWidth);
  graph.height = ReadNumber(file, SettingKey::GraphHeight);
  // Judged apart from the position, so a good size survives a broken position and the other way
  // round.
  if (!graph.width || !graph.height)
    graph.width = graph.height = std::nullopt;
  return graph;
}

}  // namespace

WindowSettings ReadWindowSettings(const SettingsAccessor& file, const WindowSettings& current) {
  // Any member not assigned below keeps its current value.
  WindowSettings read = current;
  // `current` is not consulted for the position: a missing or malformed coordinate comes back
  // empty. Each is read alone, so one may be set without the other, unlike the graph's pair.
  read.left = ReadNumber(file, SettingKey::Left);
  read.top = ReadNumber(file, SettingKey::Top);
  read.width = ReadNumber(file, SettingKey::Width, current.width);
  read.height = ReadNumber(file, SettingKey::Height, current.height);

  read.fontName = ReadText(file, SettingKey::FontName, current.fontName);
  read.fontPoints = ReadNumber(file, SettingKey::FontSize, current.fontPoints);
  read.fontColor = ReadNumber(file, SettingKey::FontColor, current.fontColor);
  read.bold = ReadFlag(file, SettingKey::FontBold, current.bold);
  read.italic = ReadFlag(file, SettingKey::FontItalic, current.italic);

  // Keeps the low eight bits of whatever number is stored: 258 becomes 2 and -1 becomes 255. The
  // result is not checked against the languages that exist.
  read.language = static_cast<std::uint8_t>(
      static_cast<std::uint32_t>(ReadNumber(file, SettingKey::Language, current.language)) & 0xFFu);
  read.toolbar = ReadFlag(file, SettingKey::Toolbar, current.toolbar);
  read.hints = ReadFlag(file, SettingKey::Hints, current.hints);
  read.precision = ReadNumber(file, SettingKey::Precision, current.precision);
  read.decimalSeparator = ReadNumber(file, SettingKey::DecimalSeparator, current.decimalSeparator);
  read.exact = ReadFlag(file, SettingKey::Exact, current.exact);
  read.forms = ReadFlag(file, SettingKey::Forms, current.forms);
  read.working = ReadFlag(file, SettingKey::Working, current.working);

  read.graph = ReadGraphPlacement(file);
  return read;
}

namespace {

// Meant for the accessor that Change supplies, so the ReadText tests below look at the same bytes
// the writes go to. They also let a flag that was switched off replace its stored "1" with "0";
// skipping it would bring the old setting back at the next load.
void WriteEveryKey(const SettingsAccessor& file, const WindowSettings& settings) {
  // An empty coordinate is stored as 0, so the next read returns 0 and no longer an empty value.
  WriteNumber(file, SettingKey::Left, settings.left.value_or(0));
  WriteNumber(file, SettingKey::Top, settings.top.value_or(0));
  WriteNumber(file, SettingKey::Width, settings.width);
  WriteNumber(file, SettingKey::Height, settings.height);

  WriteText(file, SettingKey::FontName, settings.fontName);
  WriteNumber(file, SettingKey::FontSize, settings.fontPoints);
  WriteNumber(file, SettingKey::FontColor, settings.fontColor);
  WriteFlag(file, SettingKey::FontBold, settings.bold);
  WriteFlag(file, SettingKey::FontItalic, settings.italic);

  WriteNumber(file, SettingKey::Language, settings.language);
  WriteFlag(file, SettingKey::Toolbar, settings.toolbar);
  WriteFlag(file, SettingKey::Hints, settings.hints);
  WriteNumber(file, SettingKey::Precision, settings.precision);
  WriteNumber(file, SettingKey::DecimalSeparator, settings.decimalSeparator);
  // A file that never knew the exact mode stays as it was.
  if (settings.exact || !ReadText(file, SettingKey::Exact, std::string()).empty())
    WriteFlag(file, SettingKey::Exact, settings.exact);
  // Nor one that never knew the exact forms.
  if (settings.forms || !ReadText(file, SettingKey::Forms, std::string()).empty())
    WriteFlag(file, SettingKey::Forms, settings.forms);
  // Nor one that never showed the working.
  if (settings.working || !ReadText(file, SettingKey::Working, std::string()).empty())
    WriteFlag(file, SettingKey::Working, settings.working);

  // A file of a program whose graph never opened keeps its three sections.
  const StoredGraphPlacement& graph = settings.graph;
  if (!graph.stored)
    return;
  WriteFlag(file, SettingKey::GraphVisible, graph.visible);
  // An incomplete pair is skipped, not written as 0, so whatever the file holds under those two
  // keys stays. Visible has been written by then, even when both pairs are empty.
  if (graph.left && graph.top) {
    WriteNumber(file, SettingKey::GraphLeft, *graph.left);
    WriteNumber(file, SettingKey::GraphTop, *graph.top);
  }
  if (graph.width && graph.height) {
    WriteNumber(file, SettingKey::GraphWidth, *graph.width);
    WriteNumber(file, SettingKey::GraphHeight, *graph.height);
  }
}

}  // namespace

void WriteWindowSettings(const SettingsAccessor& file, const WindowSettings& settings) {
  // Writing straight to `file` would make each key a store of its own, and a failure half way
  // would leave new and old values mixed. A SettingsWriteError from Change passes on to the
  // caller.
  file.Change([&](const SettingsAccessor& inMemory) { WriteEveryKey(inMemory, settings); });
}

}  // namespace zandrix
