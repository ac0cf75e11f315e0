#include "IniFileName.h"

namespace zandrix {

std::string IniFileNameFor(const std::string& executablePath) {
  // A dot counts only inside the last path element: "/home/u/my.tools/solver" has none.
  const std::size_t last = executablePath.find_last_of("./");
  if (last != std::string::npos && executablePath[last] == '.')
    return executablePath.substr(0, last) + ".ini";
  return executablePath + ".ini";
}

}  // namespace zandrix
