#include "NumberLayout.h"

namespace zandrix {

std::string LayoutNumber(bool negative, std::string_view digits, std::int64_t exponent,
                         int precision, char decimalSeparator) {
  char buffer[kMaxLayoutText];
  const std::size_t length =
      LayoutNumberTo(buffer, negative, digits, exponent, precision, decimalSeparator);
  return std::string(buffer, length);
}

}  // namespace zandrix
