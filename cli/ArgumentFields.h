#pragma once

#include <array>
#include <span>
#include <string>

#include "Coefficients.h"
#include "ReadExactDecimal.h"

namespace zandrix::cli {

// Reads coefficients given on the command line as the window reads its fields, the first
// into the highest power: an empty argument counts as "0". False when one is no number.
bool ReadArgumentFields(std::span<const std::string> arguments, Coefficients& set);

// The same for the exact mode: each argument as the exact decimal number it writes, accepted
// exactly when the classic reading accepts it; indexed by power.
bool ReadExactArgumentFields(std::span<const std::string> arguments,
                             std::array<ExactDecimal, 4>& set);

}  // namespace zandrix::cli
