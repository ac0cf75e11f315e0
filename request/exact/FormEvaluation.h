#pragma once

#include <arb.h>

#include "ExactRoots.h"

namespace zandrix::exact {

// Encloses the value of a real form at `bits` of working precision. The ball is indeterminate
// (not finite) where the precision does not tell the sign of a cube root's radicand or keep an
// acos argument inside [-1, 1]; more bits then help.
void EvaluateForm(const FormExpression& form, slong bits, arb_t out);

}  // namespace zandrix::exact
