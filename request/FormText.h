#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "MessageTexts.h"
#include "RootForm.h"

namespace zandrix {

// How a form's integers are written: whole, as the companion writes them, or, for the window,
// an integer of more than kLongestWholeInteger digits shortened to its first and last
// kDigitsAtEachEnd digits around the count of digits left out, in the block's language
// ("12...(99960 digits left out)...34"). A form of such integers runs to megabytes, which a
// text pane takes seconds to lay out.
enum class LongIntegers { Whole, Shortened };

struct FormIntegers {
  static constexpr std::size_t kLongestWholeInteger = 1000;
  static constexpr std::size_t kDigitsAtEachEnd = 20;

  LongIntegers length = LongIntegers::Whole;
  Language language = Language::English;
};

// Appends an integer's text (an optional '-' and its digits) as `integers` has it written.
void AppendFormInteger(std::string& out, std::string_view integer, const FormIntegers& integers);

// The form as text: ASCII integers, + - * / with blanks around + and -, parentheses only where
// the order of operations needs them, sqrt( ), cbrt( ), cos( ), acos( ) and pi, the same in
// every language and with either decimal separator. `negated` writes minus the form. An empty
// form gives "".
std::string FormText(const FormExpression& form, bool negated = false);

// The same, appended to `out`, its integers written as `integers` says.
void AppendFormText(std::string& out, const FormExpression& form, bool negated = false,
                    const FormIntegers& integers = {});

}  // namespace zandrix
