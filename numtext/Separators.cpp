#include "Separators.h"

namespace zandrix {
namespace {
char g_decimal = '.';
char g_grouping = ',';
}  // namespace

char DecimalSeparator() {
  return g_decimal;
}
char GroupingSeparator() {
  return g_grouping;
}

void SetDecimalPoint(int index) {
  if (index == 0)
    SetSeparators('.', ',');
  if (index == 1)
    SetSeparators(',', '.');
}

void SetSeparators(char decimal, char grouping) {
  g_decimal = decimal;
  g_grouping = grouping;
}

}  // namespace zandrix
