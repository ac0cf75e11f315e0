#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "MessageTexts.h"

namespace zandrix {

// The words the window adds where it shows a very long text shortened: a long coefficient field
// with its length, a long integer of an exact form with the count of digits left out.

// "(20000003 characters)": the length of a field shown shortened.
std::string FieldLengthText(std::size_t characters, Language language);

// "...(99960 digits left out)...": what stands for the middle of a long integer.
std::string DigitsLeftOutText(std::size_t digits, Language language);

}  // namespace zandrix
