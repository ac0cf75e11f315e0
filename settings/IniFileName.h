#pragma once

#include <string>

namespace zandrix {

// The settings file for an executable: the part of the file name from its last "." on is
// replaced by ".ini"; a name without one gets ".ini" appended. "/opt/zandrix/Zandrix" gives
// "/opt/zandrix/Zandrix.ini", "/home/u/my.tools/solver" gives "/home/u/my.tools/solver.ini".
std::string IniFileNameFor(const std::string& executablePath);

}  // namespace zandrix
