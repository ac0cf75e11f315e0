#pragma once

#include <string_view>

namespace zandrix {

// Reads a coefficient text: blanks (spaces only), an optional sign, digits with an optional
// decimal separator, an optional exponent ("E"/"e", optional sign, digits; digits stop being
// taken once the exponent reaches 500), blanks, end. On success stores the value and returns
// true; otherwise returns false and leaves `value` untouched. Values beyond the extended range
// are rejected; values below it give zero or a subnormal number.
// Never depends on the process locale.
bool ReadNumber(std::string_view text, char decimalSeparator, long double& value);

}  // namespace zandrix
