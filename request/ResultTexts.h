#pragma once

#include <string_view>

#include "MessageTexts.h"
#include "RootKinds.h"

namespace zandrix {

// The name scripts see for a kind, "two-separate", ..., never translated; "" for None.
std::string_view KindName(RootKind kind);

// The classification sentence of a kind in `language` ("" for None).
std::string_view ClassificationText(RootKind kind, Language language);

// The prefix of root line `line` (0-based, in print order) of a kind: the unknowns that line
// stands for, "x1 = ", "x2 = x3 = ", "x2,3 = "; the same in every language.
std::string_view RootLinePrefix(RootKind kind, int line);

// What stands between the real and the imaginary part of a conjugate pair, on its root line
// and in its exact form.
inline constexpr std::string_view kPairInfix = " +/- i * ";

}  // namespace zandrix
