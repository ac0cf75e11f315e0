/*
 * Picks words from a constant two-language table by enum value, and discriminant formulas by
 * degree. The views returned point at static text, so they stay valid for the whole run.
 */
#include "WorkingTexts.h"

#include <array>
#include <cstddef>

namespace zandrix {
namespace {

struct WordRow {
  std::string_view english;
  std::string_view dutch;
};

// One row per word, in the order of WorkingWord.
constexpr std::array<WordRow, 5> kWorkingWords{{
    {"Vertex: ", "Top: "},
    {"Turning points: ", "Toppen: "},
    {"Inflection point: ", "Buigpunt: "},
    {"Factored: ", "Ontbonden: "},
    {"none", "geen"},
}};

// Ties the table's size to the enum, which works only while None is the last enumerator; the order
// of the rows is not checked.
static_assert(kWorkingWords.size() == static_cast<std::size_t>(WorkingWord::None) + 1,
              "one row per word");

}  // namespace

std::string_view WorkingWordText(WorkingWord word, Language language) {
  const WordRow& row = kWorkingWords[static_cast<std::size_t>(word)];
  return language == Language::Dutch ? row.dutch : row.english;
}

std::string_view DiscriminantFormula(int degree) {
  switch (degree) {
    case 2:
      return "b^2 - 4 a c";
    case 3:
      return "18 a b c d - 4 b^3 d + b^2 c^2 - 4 a c^3 - 27 a^2 d^2";
    default:
      return "";
  }
}

}  // namespace zandrix
