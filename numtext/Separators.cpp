#include "Separators.h"

namespace zandrix {
namespace {
char g_decimal = '.';
}  // namespace

char DecimalSeparator() {
  return g_decimal;
}

void SetDecimalPoint(int index) {
  if (index == 0)
    SetDecimalSeparator('.');
  if (index == 1)
    SetDecimalSeparator(',');
}

void SetDecimalSeparator(char decimal) {
  g_decimal = decimal;
}

}  // namespace zandrix
