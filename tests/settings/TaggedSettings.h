#pragma once

#include <string>

#include "WindowSettings.h"

namespace zandrix::testing {

// Settings that tell which copy saved them: every key stored differs between "first" and any
// other tag, the exact mode and the graph included.
inline WindowSettings SettingsOf(const std::string& tag) {
  const bool first = tag == "first";
  const std::int32_t n = first ? 1 : 2;
  WindowSettings settings;
  settings.left = 100 + n;
  settings.top = 200 + n;
  settings.width = 300 + n;
  settings.height = 400 + n;
  settings.fontName = tag;
  settings.fontPoints = 10 + n;
  settings.fontColor = 0x100 * n;
  settings.bold = first;
  settings.italic = !first;
  settings.language = static_cast<std::uint8_t>(n - 1);
  settings.toolbar = first;
  settings.hints = !first;
  settings.precision = 4 + n;
  settings.decimalSeparator = n - 1;
  settings.exact = first;
  settings.forms = first;
  settings.graph = {true, first, 500 + n, 600 + n, 700 + n, 800 + n};
  return settings;
}

}  // namespace zandrix::testing
