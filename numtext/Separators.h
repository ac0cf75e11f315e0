#pragma once

namespace zandrix {

// The process-wide decimal and grouping separators used by every reading and formatting
// call. They start as "." and ","; the window replaces them with the user's regional
// symbols at start-up (SetSeparators) and then follows its "Decimal point" group.
char DecimalSeparator();
char GroupingSeparator();

// Index 0: decimal ".", grouping ","; index 1: decimal ",", grouping ".".
// Any other index (-1 for no selected item) changes nothing.
void SetDecimalPoint(int index);

// Sets both separators directly, for start values taken from the user's locale.
void SetSeparators(char decimal, char grouping);

}  // namespace zandrix
