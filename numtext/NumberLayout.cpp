#include "NumberLayout.h"

#include <cstdint>
#include <cstring>

#include "DecimalPowers.h"

namespace zandrix {
namespace {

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

// The general layout, for up to 19 digits and any exponent: `out` holds kLayoutScratch.
std::size_t LayoutInRow(char* out, bool negative, std::uint64_t digits, int count,
                        std::int64_t exponent, int precision, char decimalSeparator) {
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

// Eight digits of a value below 10^8 as characters in one word, the first in the lowest
// byte, with zeros in front: the value is split into halves of four digits in 32-bit lanes,
// those into pairs in 16-bit lanes, and those into single digits in bytes, each time by a
// multiplication that divides every lane at once (5243 / 2^19 is 1/100 and 103 / 2^10 is
// 1/10 for the values that occur).
std::uint64_t EightDigits(std::uint32_t value) {
  std::uint64_t x = (value / 10000) | (std::uint64_t{value % 10000} << 32);
  const std::uint64_t hundreds = ((x * 5243) >> 19) & 0x0000007F0000007Fu;
  x = hundreds | ((x - hundreds * 100) << 16);
  const std::uint64_t tens = ((x * 103) >> 10) & 0x000F000F000F000Fu;
  x = tens | ((x - tens * 10) << 8);
  return x | kZeroChars;
}

// Four digits of a value below 10^4 the same way.
std::uint32_t FourDigits(std::uint32_t value) {
  const std::uint32_t hundreds = (value * 5243) >> 19;
  std::uint32_t x = hundreds | ((value - hundreds * 100) << 16);
  const std::uint32_t tens = ((x * 103) >> 10) & 0x000F000Fu;
  x = tens | ((x - tens * 10) << 8);
  return x | 0x30303030u;
}

void Store8(char* out, std::uint64_t word) {
  std::memcpy(out, &word, 8);
}

// The layout of up to eight digits at a precision of at most eight and an exponent below
// 10^4 in size: every piece is formed in a register and stored once, eight bytes at a time,
// and nothing stored is read back. (A load that spans narrower stores just made waits until
// they reach the cache, which cost more than all of this.) Writes at most kShortLayoutReach
// bytes.
std::size_t LayoutShort(char* out, bool negative, std::uint32_t digits, int count,
                        std::int64_t exponent, int shownPrecision, char decimalSeparator) {
  // The digits in the lowest `count` bytes, then zero characters. Four digits, the default
  // precision, take one split less.
  const std::uint64_t alone = count <= 4 ? FourDigits(digits) >> (8 * (4 - count))
                                         : EightDigits(digits) >> (8 * (8 - count));
  const std::uint64_t row = alone | ((kZeroChars << (8 * count - 1)) << 1);
  const std::uint64_t x = row ^ kZeroChars;
  const std::uint64_t notZero = (((x & kLow7) + kLow7) | x) & ~kLow7;
  const int shownDigits = 8 - (__builtin_clzll(notZero) >> 3);

  const bool scientific = (exponent > shownPrecision) | (exponent < -3);
  const int chooseOne = -static_cast<int>(scientific);
  const int point = (1 & chooseOne) | (static_cast<int>(exponent) & ~chooseOne);
  const bool whole = point >= 1;  // otherwise 0.ddd or 0.000ddd
  const int beyond = shownDigits - point;
  const int fractionLength = beyond & ~(beyond >> 31);

  char* p = out;
  *p = '-';
  p += negative ? 1 : 0;
  Store8(p, whole ? row : kZeroChars);
  p += whole ? point : 1;
  *p = decimalSeparator;
  p += fractionLength > 0 ? 1 : 0;
  const int shift = whole ? 8 * point : 0;  // up to 64: taken in two steps
  const std::uint64_t fraction = (row >> (shift / 2)) >> (shift - shift / 2);
  Store8(p, kZeroChars);
  Store8(p + (whole ? 0 : -point), fraction);
  p += fractionLength;

  const std::int64_t shown = exponent - 1;
  p[0] = 'E';
  p[1] = '-';
  char* const digitsAt = p + 1 + (shown < 0 ? 1 : 0);
  const auto magnitude = static_cast<std::uint32_t>(shown < 0 ? -shown : shown);
  const int length = 1 + (magnitude >= 10) + (magnitude >= 100) + (magnitude >= 1000);
  const std::uint32_t four = FourDigits(magnitude) >> (8 * (4 - length));
  std::memcpy(digitsAt, &four, 4);
  p = scientific ? digitsAt + length : p;
  return static_cast<std::size_t>(p - out);
}

}  // namespace

std::size_t LayoutDigitsTo(char* out, bool negative, std::uint64_t digits, int count,
                           std::int64_t exponent, int precision, char decimalSeparator) {
  if (digits == 0) {
    *out = '0';
    return 1;
  }
  const int shownPrecision = precision < 2 ? 2 : precision > 18 ? 18 : precision;
  if (count <= 8 && shownPrecision <= 8 && exponent > -10000 && exponent < 10000) {
    return LayoutShort(out, negative, static_cast<std::uint32_t>(digits), count, exponent,
                       shownPrecision, decimalSeparator);
  }
  char text[kLayoutScratch];
  const std::size_t length =
      LayoutInRow(text, negative, digits, count, exponent, precision, decimalSeparator);
  std::memcpy(out, text, length);
  return length;
}

static_assert(kMaxLayoutText >= kShortLayoutReach, "room for the layout's whole words");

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
  return LayoutDigitsTo(out, negative, value, static_cast<int>(digits.size()), exponent, precision,
                        decimalSeparator);
}

std::string LayoutNumber(bool negative, std::string_view digits, std::int64_t exponent,
                         int precision, char decimalSeparator) {
  char buffer[kMaxLayoutText];
  const std::size_t length =
      LayoutNumberTo(buffer, negative, digits, exponent, precision, decimalSeparator);
  return std::string(buffer, length);
}

}  // namespace zandrix
