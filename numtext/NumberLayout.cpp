#include "NumberLayout.h"

#include <cstdint>
#include <cstring>

namespace zandrix {
namespace {

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the `count` lowest decimal digits of `value` so that they end just before `end`,
// two at a time, and returns the digits above them. Values that fit take 32-bit arithmetic,
// which divides faster.
template <typename UInt>
UInt PutLowDigits(char* end, UInt value, int count) {
  for (; count >= 2; count -= 2) {
    const auto pair = static_cast<unsigned>(value % 100u);
    value /= 100u;
    end -= 2;
    std::memcpy(end, kDigitPairs + 2 * pair, 2);
  }
  if (count == 1) {
    *--end = static_cast<char>('0' + value % 10u);
    value /= 10u;
  }
  return value;
}

int DecimalLength(std::uint64_t value) {
  int length = 1;
  for (; value >= 10000; value /= 10000) length += 4;
  return length + (value >= 10) + (value >= 100) + (value >= 1000);
}

// The text is assembled from windows of one row of characters: eight zeros, the digits, zeros
// after them. Which window, and how much of it shows, is worked out with arithmetic rather
// than branches: the layout of one number tells nothing about the next, so a branch on it
// would be mispredicted about half of the time, and that costs more than all the rest.
constexpr int kLead = 8;
constexpr int kRowSize = 64;
constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
constexpr std::uint64_t kZeroChars = 0x3030303030303030u;

// The zeros that end the digits written before `end`; some digit before them is not zero.
// Eight characters at a time: a byte of word ^ "00000000" is nonzero exactly where the
// character is not '0', and the last character is the highest byte.
int TrailingZeroDigits(const char* end) {
  for (int zeros = 0;; zeros += 8, end -= 8) {
    std::uint64_t word;
    std::memcpy(&word, end - 8, 8);
    const std::uint64_t x = word ^ kZeroChars;
    const std::uint64_t notZero = (((x & kLow7) + kLow7) | x) & ~kLow7;
    if (notZero != 0)
      return zeros + (__builtin_clzll(notZero) >> 3);
  }
}

// "E", a "-" for a negative exponent, and its digits, written at `p`; returns the end.
char* PutExponentPart(char* p, std::int64_t shown) {
  *p = 'E';
  p[1] = '-';
  p += 1 + (shown < 0 ? 1 : 0);
  const auto magnitude =
      shown < 0 ? 0 - static_cast<std::uint64_t>(shown) : static_cast<std::uint64_t>(shown);
  if (magnitude >= 10000) {  // only exact roots go this far
    const int length = DecimalLength(magnitude);
    PutLowDigits(p + length, magnitude, length);
    return p + length;
  }
  char four[8] = {};  // four digits in the first half; the copy below reads four bytes
  PutLowDigits(four + 4, static_cast<std::uint32_t>(magnitude), 4);
  const int length = 1 + (magnitude >= 10) + (magnitude >= 100) + (magnitude >= 1000);
  std::memcpy(p, four + 4 - length, 4);
  return p + length;
}

}  // namespace

std::size_t LayoutDigitsTo(char* out, bool negative, std::uint64_t digits, int count,
                           std::int64_t exponent, int precision, char decimalSeparator) {
  if (digits == 0) {
    *out = '0';
    return 1;
  }
  char row[kRowSize];
  std::memset(row, '0', sizeof row);
  if (digits <= UINT32_MAX) {
    PutLowDigits(row + kLead + count, static_cast<std::uint32_t>(digits), count);
  } else {
    PutLowDigits(row + kLead + count, digits, count);
  }
  const int shownPrecision = precision < 2 ? 2 : precision > 18 ? 18 : precision;
  const bool scientific = (exponent > shownPrecision) | (exponent < -3);
  // Digits before the separator: one in scientific layout, otherwise the exponent, which is
  // at most 0 for 0.ddd and 0.000ddd, whose whole part is a zero of the lead.
  const int chooseOne = -static_cast<int>(scientific);  // all ones in scientific layout
  const int point = (1 & chooseOne) | (static_cast<int>(exponent) & ~chooseOne);
  const int wholeStart = point >= 1 ? kLead : 0;
  const int wholeLength = point >= 1 ? point : 1;
  const int fractionStart = kLead + point;
  const int shownEnd = kLead + count - TrailingZeroDigits(row + kLead + count);
  const int beyond = shownEnd - fractionStart;
  const int fractionLength = beyond & ~(beyond >> 31);  // negative means none

  char* p = out;
  *p = '-';
  p += negative ? 1 : 0;
  std::memcpy(p, row + wholeStart, 24);
  p += wholeLength;
  *p = decimalSeparator;
  p += fractionLength > 0 ? 1 : 0;
  std::memcpy(p, row + fractionStart, 24);
  p += fractionLength;
  char* const withExponent = PutExponentPart(p, exponent - 1);
  p = scientific ? withExponent : p;
  return static_cast<std::size_t>(p - out);
}

std::size_t LayoutNumberTo(char* out, bool negative, std::string_view digits, std::int64_t exponent,
                           int precision, char decimalSeparator) {
  while (!digits.empty() && digits.front() == '0') {  // 0.0d.. x 10^e is 0.d.. x 10^(e-1)
    digits.remove_prefix(1);
    --exponent;
  }
  // At most the clamped precision of digits arrive; more than kMaxLayoutDigits would not fit
  // the whole number below, and those are not shown.
  if (digits.size() > kMaxLayoutDigits)
    digits = digits.substr(0, kMaxLayoutDigits);
  std::uint64_t value = 0;
  for (const char digit : digits) value = value * 10 + static_cast<unsigned>(digit - '0');
  char text[kLayoutScratch];
  const std::size_t length = LayoutDigitsTo(text, negative, value, static_cast<int>(digits.size()),
                                            exponent, precision, decimalSeparator);
  std::memcpy(out, text, length);
  return length;
}

std::string LayoutNumber(bool negative, std::string_view digits, std::int64_t exponent,
                         int precision, char decimalSeparator) {
  char buffer[kMaxLayoutText];
  const std::size_t length =
      LayoutNumberTo(buffer, negative, digits, exponent, precision, decimalSeparator);
  return std::string(buffer, length);
}

}  // namespace zandrix
