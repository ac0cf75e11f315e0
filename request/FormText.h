#pragma once

#include <string>

#include "RootForm.h"

namespace zandrix {

// The form as text: ASCII integers, + - * / with blanks around + and -, parentheses only where
// the order of operations needs them, sqrt( ), cbrt( ), cos( ), acos( ) and pi, the same in
// every language and with either decimal separator. `negated` writes minus the form. An empty
// form gives "".
std::string FormText(const FormExpression& form, bool negated = false);

// The same, appended to `out`.
void AppendFormText(std::string& out, const FormExpression& form, bool negated = false);

}  // namespace zandrix
