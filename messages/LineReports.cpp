/*
 * Picks or builds short report texts, where every language but Dutch gives English; those with a
 * number return an owned string, the fixed ones a view of a literal.
 */
#include "LineReports.h"

namespace zandrix {

std::string_view LineWord(Language language) {
  return language == Language::Dutch ? "regel" : "line";
}

std::string FieldText(std::size_t number, Language language) {
  // Without the parentheses the number would join only the English word.
  return (language == Language::Dutch ? "veld " : "field ") + std::to_string(number);
}

std::string_view LineTooLongText(Language language) {
  return language == Language::Dutch ? "regel te lang" : "line too long";
}

std::string FieldCountText(std::size_t found, Language language) {
  const std::string count = std::to_string(found);
  if (language == Language::Dutch)
    return "3 of 4 coefficienten verwacht, " + count + " gevonden";
  return "expected 3 or 4 coefficients, found " + count;
}

}  // namespace zandrix
