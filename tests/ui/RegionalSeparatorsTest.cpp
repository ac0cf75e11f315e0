/*
 * Checks that RegionalSeparators picks one ASCII decimal and one different ASCII grouping
 * character for a locale.
 */
#include "RegionalSeparators.h"

#include <gtest/gtest.h>

namespace {

TEST(RegionalSeparatorsTest, TakeTheRegionsAsciiSymbolsAndNeverTheSameCharacterTwice) {
  struct Case {
    const char* locale;
    char decimal;
    char grouping;
  };
  // Where a region's grouping symbol is not ASCII, the one of dot and comma that is not the
  // decimal is expected: fr_FR pairs ',' with '.'.
  const Case cases[] = {
      {"C", '.', ','},     {"en_US", '.', ','},
      {"de_DE", ',', '.'}, {"fr_FR", ',', '.'},  // grouping is a narrow no-break space
      {"de_CH", '.', ','},                       // grouping is a typographic apostrophe
      {"it_CH", '.', ','},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    const QLocale region(QString::fromLatin1(c.locale));
    const SeparatorPair separators = RegionalSeparators(region);
    EXPECT_EQ(separators.decimal, c.decimal);
    EXPECT_EQ(separators.grouping, c.grouping);
  }
}

}  // namespace
