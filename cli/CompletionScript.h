#pragma once

#include <string>

namespace zandrix::cli {

// The bash completion of zandrix-solve, made from the option table: the long options after a
// "-" that starts no number, and each option's values after it.
std::string BashCompletionScript();

}  // namespace zandrix::cli
