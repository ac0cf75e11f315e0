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
// two at a time, and returns the digits above them. Digits land where they are shown, so no
// text is copied twice. Values that fit take 32-bit arithmetic, which divides faster.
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

char* PutExponent(char* out, std::uint64_t shown) {
  const int length = DecimalLength(shown);
  if (shown <= UINT32_MAX) {
    PutLowDigits(out + length, static_cast<std::uint32_t>(shown), length);
  } else {
    PutLowDigits(out + length, shown, length);
  }
  return out + length;
}

char* PutZeros(char* out, std::int64_t count) {
  for (; count > 0; --count) *out++ = '0';
  return out;
}

template <typename UInt>
std::size_t LayoutTo(char* out, bool negative, UInt digits, int count, std::int64_t exponent,
                     int precision, char decimalSeparator) {
  while (digits % 10u == 0) {  // trailing zeros are not shown
    digits /= 10u;
    --count;
  }
  char* p = out;
  if (negative)
    *p++ = '-';
  const int shownPrecision = precision < 2 ? 2 : precision > 18 ? 18 : precision;
  if (exponent > shownPrecision || exponent < -3) {
    if (count == 1) {
      *p++ = static_cast<char>('0' + digits);
    } else {
      const UInt first = PutLowDigits(p + count + 1, digits, count - 1);
      p[0] = static_cast<char>('0' + first);
      p[1] = decimalSeparator;
      p += count + 1;
    }
    *p++ = 'E';
    std::int64_t shown = exponent - 1;
    if (shown < 0) {
      *p++ = '-';
      shown = -shown;
    }
    p = PutExponent(p, static_cast<std::uint64_t>(shown));
  } else if (exponent >= count) {
    PutLowDigits(p + count, digits, count);
    p = PutZeros(p + count, exponent - count);
  } else if (exponent >= 1) {
    const auto whole = static_cast<int>(exponent);
    const UInt head = PutLowDigits(p + count + 1, digits, count - whole);
    p[whole] = decimalSeparator;
    PutLowDigits(p + whole, head, whole);
    p += count + 1;
  } else {
    *p++ = '0';
    *p++ = decimalSeparator;
    p = PutZeros(p, -exponent);
    PutLowDigits(p + count, digits, count);
    p += count;
  }
  return static_cast<std::size_t>(p - out);
}

}  // namespace

std::size_t LayoutDigitsTo(char* out, bool negative, std::uint64_t digits, int count,
                           std::int64_t exponent, int precision, char decimalSeparator) {
  if (digits == 0) {
    *out = '0';
    return 1;
  }
  if (digits <= UINT32_MAX) {
    return LayoutTo(out, negative, static_cast<std::uint32_t>(digits), count, exponent, precision,
                    decimalSeparator);
  }
  return LayoutTo(out, negative, digits, count, exponent, precision, decimalSeparator);
}

std::size_t LayoutNumberTo(char* out, bool negative, std::string_view digits, std::int64_t exponent,
                           int precision, char decimalSeparator) {
  // At most the clamped precision of digits arrive; more than 19 would not fit the whole
  // number below, and those are not shown.
  while (!digits.empty() && digits.front() == '0') {  // 0.0d.. x 10^e is 0.d.. x 10^(e-1)
    digits.remove_prefix(1);
    --exponent;
  }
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
