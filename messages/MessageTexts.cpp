/*
 * Turns a message's enumerator into its text by using its value as an index into a constant table
 * of English and Dutch rows, so a lookup needs no search. The views it returns point at string
 * literals and never dangle. A separate function turns a stored byte into a Language.
 */
#include "MessageTexts.h"

#include <array>
#include <cstddef>

namespace zandrix {
namespace {

struct MessageRow {
  std::string_view english;
  std::string_view dutch;
};

// One row per text, in the order of Message; the Dutch sentences without a colon are the
// program's own wording.
constexpr std::array<MessageRow, 18> kMessageTable{{
    {"About", "Info"},
    {"March 11, 2000", "11 maart 2000"},
    {"Solve 2nd or 3rd degree equation", "Oplossing 2e of 3e graads vergelijking"},
    {"Incorrect: input must be numeric", "Fout: invoer moet een getal zijn"},
    {"Identity : holds for any x", "Identiteit : geldig voor elke x"},
    {"False equation : no solution", "Valse vergelijking : geen oplossing"},
    {"One single root:", "Een losse wortel"},
    {"Two conjungate complex roots:", "Twee toegevoegd complexe wortels:"},
    {"Two identical real roots:", "Twee identieke reele wortels:"},
    {"Three identical real roots:", "Drie identieke reele wortels:"},
    {"Two separate real roots:", "Twee verschillende reele wortels"},
    {"Three separate real roots:", "Drie verschillende reele wortels"},
    {"One separate and two identical real roots:", "Een aparte en twee identieke reele wortels:"},
    {"One real and two conjungate complex roots:",
     "Een reele en twee toegevoegd complexe wortels:"},
    {"Invalid floating point operation", "Ongeldige bewerking met drijvende komma"},
    {"Floating point division by zero", "Deling door nul met drijvende komma"},
    {"Floating point overflow", "Overloop met drijvende komma"},
    {"Incorrect: division by zero", "Fout: deling door nul"},
}};

// Fails the build when the last enumerator moves but the table's size doesn't: 18 rows need
// ZeroDenominator to be 17. Two swapped rows would still compile.
static_assert(kMessageTable.size() == static_cast<std::size_t>(Message::ZeroDenominator) + 1,
              "one row per message");

}  // namespace

// Bytes 2 to 255 give no value, so the caller decides what an unknown language falls back to.
std::optional<Language> LanguageOfByte(std::uint8_t stored) {
  if (stored == 0)
    return Language::English;
  if (stored == 1)
    return Language::Dutch;
  return std::nullopt;
}

std::string_view MessageText(Message id, Language language) {
  // The index isn't range-checked, so id must be one of the enumerators.
  const MessageRow& row = kMessageTable[static_cast<std::size_t>(id)];
  return language == Language::Dutch ? row.dutch : row.english;
}

}  // namespace zandrix
