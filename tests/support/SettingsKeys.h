#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace zandrix::testing {

struct SettingsKey {
  const char* section;
  const char* name;
};

// The fourteen keys a closing window always stores, in the order it stores them.
inline constexpr SettingsKey kSettingsKeys[] = {
    {"Position", "Left"},     {"Position", "Top"},       {"Position", "Width"},
    {"Position", "Height"},   {"Font", "Name"},          {"Font", "Size"},
    {"Font", "Color"},        {"Font", "Bold"},          {"Font", "Italic"},
    {"Options", "Language"},  {"Options", "Toolbar"},    {"Options", "Hints"},
    {"Options", "Precision"}, {"Options", "DecimalSep"},
};

// The keys stored once their feature has been used: the exact mode and the graph window.
inline constexpr SettingsKey kFeatureKeys[] = {
    {"Options", "Exact"}, {"Graph", "Visible"}, {"Graph", "Left"},
    {"Graph", "Top"},     {"Graph", "Width"},   {"Graph", "Height"},
};

// Every key the program reads or writes.
inline constexpr auto kAllSettingsKeys = [] {
  std::array<SettingsKey, std::size(kSettingsKeys) + std::size(kFeatureKeys)> all{};
  std::size_t i = 0;
  for (const SettingsKey& key : kSettingsKeys) all[i++] = key;
  for (const SettingsKey& key : kFeatureKeys) all[i++] = key;
  return all;
}();

// A value that tells which copy wrote which key.
inline std::string ValueOf(const std::string& tag, const SettingsKey& key) {
  return tag + "-" + key.name;
}

}  // namespace zandrix::testing
