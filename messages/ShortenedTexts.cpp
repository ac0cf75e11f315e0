/*
 * Joins a plain decimal count to bracketed wording chosen by language; whatever is not Dutch gets
 * English.
 */
#include "ShortenedTexts.h"

#include <charconv>

namespace zandrix {
namespace {

std::string Count(std::size_t count) {
  // A 64-bit count has at most 20 digits, so to_chars cannot run out of room here.
  char digits[24];
  return {digits, std::to_chars(digits, digits + sizeof digits, count).ptr};
}

}  // namespace

std::string FieldLengthText(std::size_t characters, Language language) {
  return "(" + Count(characters) + (language == Language::Dutch ? " tekens)" : " characters)");
}

std::string DigitsLeftOutText(std::size_t digits, Language language) {
  return "...(" + Count(digits) +
         (language == Language::Dutch ? " cijfers weggelaten)..." : " digits left out)...");
}

}  // namespace zandrix
