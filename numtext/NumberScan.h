#pragma once

#include <cstddef>
#include <string_view>

namespace zandrix::detail {

// Where the pieces of an accepted coefficient text lie. Shared by the readers so that a text
// is accepted or refused by one grammar, whatever value is made of it.
struct NumberPieces {
  bool negative = false;
  std::size_t intBegin = 0;
  std::size_t intEnd = 0;
  std::size_t fracBegin = 0;
  std::size_t fracEnd = 0;
  int exponent = 0;  // as written, |exponent| <= 4999
};

// Blanks (spaces only), an optional sign, digits with an optional decimal separator (at least
// one of the two), an optional exponent ("E"/"e", optional sign, digits taken while the
// exponent is below 500), blanks, end. Says nothing about the range of the value.
bool ScanNumber(std::string_view text, char separator, NumberPieces& out);

}  // namespace zandrix::detail
