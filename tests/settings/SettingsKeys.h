#pragma once

#include <string>

// The fourteen keys a closing window stores, in the order it stores them.
namespace zandrix::testing {

struct SettingsKey {
  const char* section;
  const char* name;
};

inline constexpr SettingsKey kSettingsKeys[] = {
    {"Position", "Left"},     {"Position", "Top"},       {"Position", "Width"},
    {"Position", "Height"},   {"Font", "Name"},          {"Font", "Size"},
    {"Font", "Color"},        {"Font", "Bold"},          {"Font", "Italic"},
    {"Options", "Language"},  {"Options", "Toolbar"},    {"Options", "Hints"},
    {"Options", "Precision"}, {"Options", "DecimalSep"},
};

// A value that tells which copy wrote which key.
inline std::string ValueOf(const std::string& tag, const SettingsKey& key) {
  return tag + "-" + key.name;
}

}  // namespace zandrix::testing
