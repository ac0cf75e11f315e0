#include "FormatNumber.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>

#include "Separators.h"

namespace zandrix {
namespace {

static_assert(std::numeric_limits<long double>::digits == 64,
              "number text expects the x87 80-bit extended format");

// The fields of an 80-bit extended value as stored in memory (little-endian x86).
struct ExtendedBits {
  std::uint64_t significand;
  unsigned biasedExponent;
  bool negative;
};

ExtendedBits Decompose(long double value) {
  unsigned char bytes[sizeof(long double)];
  std::memcpy(bytes, &value, sizeof bytes);
  ExtendedBits bits{};
  std::memcpy(&bits.significand, bytes, 8);
  const unsigned signExponent = unsigned{bytes[8]} | (unsigned{bytes[9]} << 8);
  bits.biasedExponent = signExponent & 0x7FFFu;
  bits.negative = (signExponent & 0x8000u) != 0;
  return bits;
}

long double Compose(std::uint64_t significand, unsigned biasedExponent) {
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &significand, 8);
  bytes[8] = static_cast<unsigned char>(biasedExponent & 0xFFu);
  bytes[9] = static_cast<unsigned char>(biasedExponent >> 8);
  long double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

constexpr std::uint64_t kExplicitOne = std::uint64_t{1} << 63;

// Exact 18-digit expansion through the standard library: "d.ddddddddddddddddde+X".
Decimal18 ToDecimal18Library(long double magnitude) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 17);
  Decimal18 dec{};
  const char* p = buffer;
  dec.digits[0] = *p++;
  ++p;  // the point
  for (int i = 1; i < 18; ++i) dec.digits[i] = *p++;
  ++p;  // 'e'
  const bool negative = *p++ == '-';
  int exponent = 0;
  for (; p < result.ptr; ++p) exponent = exponent * 10 + (*p - '0');
  dec.exponent = (negative ? -exponent : exponent) + 1;
  return dec;
}

Decimal18 Expand(std::uint64_t significand, unsigned biasedExponent) {
  return ToDecimal18Library(Compose(significand, biasedExponent));
}

std::size_t WriteDigits(char* out, const char* digits, std::size_t count) {
  std::memcpy(out, digits, count);
  return count;
}

std::size_t WriteWord(char* out, const char* word) {
  const std::size_t length = std::strlen(word);
  std::memcpy(out, word, length);
  return length;
}

// Lays out digits[0..n) (no trailing zero) with value 0.d1..dn x 10^exponent.
std::size_t Layout(char* out, bool negative, const char* digits, int n, int exponent, int precision,
                   char separator) {
  char* p = out;
  if (negative)
    *p++ = '-';
  if (exponent > precision || exponent < -3) {
    *p++ = digits[0];
    if (n > 1) {
      *p++ = separator;
      p += WriteDigits(p, digits + 1, static_cast<std::size_t>(n - 1));
    }
    *p++ = 'E';
    int shown = exponent - 1;
    if (shown < 0) {
      *p++ = '-';
      shown = -shown;
    }
    char reversed[8];
    int count = 0;
    do {
      reversed[count++] = static_cast<char>('0' + shown % 10);
      shown /= 10;
    } while (shown != 0);
    while (count > 0) *p++ = reversed[--count];
  } else if (exponent >= 1) {
    for (int i = 0; i < exponent; ++i) *p++ = i < n ? digits[i] : '0';
    if (n > exponent) {
      *p++ = separator;
      p += WriteDigits(p, digits + exponent, static_cast<std::size_t>(n - exponent));
    }
  } else {
    *p++ = '0';
    *p++ = separator;
    for (int i = 0; i < -exponent; ++i) *p++ = '0';
    p += WriteDigits(p, digits, static_cast<std::size_t>(n));
  }
  return static_cast<std::size_t>(p - out);
}

}  // namespace

int ClampPrecision(int digits) {
  if (digits < 2)
    return 2;
  if (digits > 18)
    return 18;
  return digits;
}

Decimal18 ToDecimal18(long double value) {
  const ExtendedBits bits = Decompose(value);
  return Expand(bits.significand, bits.biasedExponent);
}

std::size_t FormatNumberTo(char* out, long double value, int digits, char decimalSeparator) {
  const ExtendedBits bits = Decompose(value);
  if (bits.biasedExponent == 0x7FFF) {
    // Infinity has only the explicit integer bit; everything else there is not a number.
    return WriteWord(out, bits.significand == kExplicitOne ? "INF" : "NAN");
  }
  unsigned biasedExponent = bits.biasedExponent;
  if (biasedExponent == 0) {
    // Zero and subnormals print as 0. A pseudo-denormal (integer bit set) carries the
    // value of the smallest binade, as the hardware reads it.
    if ((bits.significand & kExplicitOne) == 0)
      return WriteWord(out, "0");
    biasedExponent = 1;
  } else if ((bits.significand & kExplicitOne) == 0) {
    // An unnormal: the hardware rejects it as an invalid operand.
    return WriteWord(out, "NAN");
  }

  const int precision = ClampPrecision(digits);
  Decimal18 dec = Expand(bits.significand, biasedExponent);
  int n = precision;
  if (precision < 18 && dec.digits[precision] >= '5') {
    int i = precision - 1;
    while (i >= 0 && dec.digits[i] == '9') dec.digits[i--] = '0';
    if (i < 0) {
      dec.digits[0] = '1';
      n = 1;
      ++dec.exponent;
    } else {
      ++dec.digits[i];
    }
  }
  while (n > 1 && dec.digits[n - 1] == '0') --n;
  return Layout(out, bits.negative, dec.digits, n, dec.exponent, precision, decimalSeparator);
}

std::string FormatNumber(long double value, int digits) {
  char buffer[kMaxNumberText];
  const std::size_t length = FormatNumberTo(buffer, value, digits, DecimalSeparator());
  return std::string(buffer, length);
}

}  // namespace zandrix
