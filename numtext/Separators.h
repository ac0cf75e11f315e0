#pragma once

namespace zandrix {

// The process-wide decimal separator used by the reading and formatting calls that take none.
// It starts as "."; the window replaces it with the user's regional one at start-up
// (SetDecimalSeparator) and then follows its "Decimal point" group.
char DecimalSeparator();

// Index 0: "."; index 1: ",". Any other index (-1 for no selected item) changes nothing.
void SetDecimalPoint(int index);

// Sets the separator directly, for the start value taken from the user's locale.
void SetDecimalSeparator(char decimal);

}  // namespace zandrix
