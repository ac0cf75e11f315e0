#pragma once

// Every key the program reads from or writes to its settings file.
namespace zandrix::fuzzing {

struct SettingsKey {
  const char* section;
  const char* name;
};

inline constexpr SettingsKey kSettingsKeys[] = {
    {"Position", "Left"},     {"Position", "Top"},       {"Position", "Width"},
    {"Position", "Height"},   {"Font", "Name"},          {"Font", "Size"},
    {"Font", "Color"},        {"Font", "Bold"},          {"Font", "Italic"},
    {"Options", "Language"},  {"Options", "Toolbar"},    {"Options", "Hints"},
    {"Options", "Precision"}, {"Options", "DecimalSep"}, {"Options", "Exact"},
    {"Graph", "Visible"},     {"Graph", "Left"},         {"Graph", "Top"},
    {"Graph", "Width"},       {"Graph", "Height"},
};

}  // namespace zandrix::fuzzing
