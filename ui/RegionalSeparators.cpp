#include "RegionalSeparators.h"

#include <QString>

namespace {

// Number text is plain ASCII: a regional symbol outside it (such as a narrow no-break space for
// grouping) cannot be a separator of the reader and formatter.
char AsciiSymbol(const QString& symbol, char fallback) {
  if (symbol.size() == 1 && symbol.front().unicode() > 32 && symbol.front().unicode() < 127) {
    return static_cast<char>(symbol.front().unicode());
  }
  return fallback;
}

}  // namespace

SeparatorPair RegionalSeparators(const QLocale& region) {
  const char decimal = AsciiSymbol(region.decimalPoint(), '.');
  const char grouping = AsciiSymbol(region.groupSeparator(), decimal == ',' ? '.' : ',');
  return {decimal, grouping};
}
