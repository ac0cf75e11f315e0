#pragma once

#include <optional>

namespace zandrix {

// The separator an item of the "Decimal point" group stands for: index 0 ".", index 1 ",".
// Any other index (-1 for no selected item) stands for none, and the separator stays as it was.
std::optional<char> DecimalSeparatorOfItem(int index);

}  // namespace zandrix
