#pragma once

#include <flint/fmpz.h>

#include <string>

#include "ExactRoots.h"

namespace zandrix::exact {

// Appends the decimal text of `value` to `out`, as fmpz_get_str writes it. A number of millions
// of digits is written in pieces of at most 131072 digits, split off by divisions by powers of
// ten, with a look at `cancel` between the steps: once the flag is set the text is left
// unfinished and the caller looks at the flag after.
void AppendDecimalText(std::string& out, const fmpz_t value, const ExactCancel* cancel = nullptr);

}  // namespace zandrix::exact
