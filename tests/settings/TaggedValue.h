#pragma once

#include <string>

#include "SettingsKeys.h"

namespace zandrix::testing {

// A value that tells which copy wrote which key.
inline std::string ValueOf(const std::string& tag, const SettingsKey& key) {
  return tag + "-" + key.name;
}

}  // namespace zandrix::testing
