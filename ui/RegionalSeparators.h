#pragma once

#include <QLocale>

// The separators' start values from the user's region: its decimal and grouping symbols where
// each is one printable ASCII character; otherwise "." for the decimal separator and, for the
// grouping separator, whichever of "," and "." the decimal separator is not.
struct SeparatorPair {
  char decimal;
  char grouping;
};
SeparatorPair RegionalSeparators(const QLocale& region);
