#pragma once

#include <span>
#include <string>

#include "Coefficients.h"

namespace zandrix::cli {

// Reads coefficients given on the command line as the window reads its fields, the first
// into the highest power: an empty argument counts as "0". False when one is no number.
bool ReadArgumentFields(std::span<const std::string> arguments, Coefficients& set);

}  // namespace zandrix::cli
