#pragma once

#include <cstddef>

// Every key of the settings file the program reads or writes, in the order a save writes them.
// The load, the save, the tests and the fuzzers all name keys through this one table.
namespace zandrix {

struct SettingsKey {
  const char* section;
  const char* name;
};

enum class SettingKey : std::size_t {
  Left,
  Top,
  Width,
  Height,
  FontName,
  FontSize,
  FontColor,
  FontBold,
  FontItalic,
  Language,
  Toolbar,
  Hints,
  Precision,
  DecimalSeparator,
  // Stored once their feature has been used.
  Exact,
  Forms,
  Working,
  GraphVisible,
  GraphLeft,
  GraphTop,
  GraphWidth,
  GraphHeight,
};

inline constexpr SettingsKey kSettingsKeys[] = {
    {"Position", "Left"},     {"Position", "Top"},       {"Position", "Width"},
    {"Position", "Height"},   {"Font", "Name"},          {"Font", "Size"},
    {"Font", "Color"},        {"Font", "Bold"},          {"Font", "Italic"},
    {"Options", "Language"},  {"Options", "Toolbar"},    {"Options", "Hints"},
    {"Options", "Precision"}, {"Options", "DecimalSep"}, {"Options", "Exact"},
    {"Options", "Forms"},     {"Options", "Working"},    {"Graph", "Visible"},
    {"Graph", "Left"},        {"Graph", "Top"},          {"Graph", "Width"},
    {"Graph", "Height"},
};

// The keys before Exact are written at every save.
inline constexpr std::size_t kAlwaysStoredKeyCount = static_cast<std::size_t>(SettingKey::Exact);

constexpr const SettingsKey& KeyOf(SettingKey key) {
  return kSettingsKeys[static_cast<std::size_t>(key)];
}

}  // namespace zandrix
