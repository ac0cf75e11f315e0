/*
 * Walks a number text once from left to right and records where its digits lie, its sign and its
 * exponent, leaving the value to ReadNumber and ReadExactDecimal.
 */
#include "NumberScan.h"

namespace zandrix::detail {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

bool ScanNumber(std::string_view text, char separator, NumberPieces& out) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    // Written only when a sign is present, as the exponent is only after an "E", so the caller
    // must pass freshly made pieces.
    out.negative = text[i] == '-';
    ++i;
  }
  out.intBegin = i;
  while (i < n && IsDigit(text[i])) ++i;
  out.intEnd = i;
  out.fracBegin = out.fracEnd = i;
  bool separatorSeen = false;
  if (i < n && text[i] == separator) {
    separatorSeen = true;
    out.fracBegin = ++i;
    while (i < n && IsDigit(text[i])) ++i;
    out.fracEnd = i;
  }
  if (out.intEnd == out.intBegin && !separatorSeen)
    return false;

  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      ++i;
    }
    // Digits stop being taken once the exponent has reached 500; one left over
    // makes the text fail at the end check below.
    int exponent = 0;
    // "1E4999" passes 499 and takes its last 9; "1E5000" stops at 500 with a 0 left over. "1E"
    // reads as exponent 0.
    while (i < n && IsDigit(text[i]) && exponent < 500) {
      exponent = exponent * 10 + (text[i] - '0');
      ++i;
    }
    out.exponent = negativeExponent ? -exponent : exponent;
  }
  while (i < n && text[i] == ' ') ++i;
  return i == n;
}

}  // namespace zandrix::detail
