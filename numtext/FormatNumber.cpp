#include "FormatNumber.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <utility>

#include "ComposeExtended.h"
#include "DecimalPowers.h"
#include "NumberLayout.h"
#include "PowersOfTen.h"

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

constexpr std::uint64_t kExplicitOne = std::uint64_t{1} << 63;

constexpr std::uint64_t kTenTo17 = kPowersOfTen[17];
constexpr std::uint64_t kTenTo18 = kPowersOfTen[18];

// A magnitude as 0.d1...d18 x 10^exponent, the 18 digits held as one whole number in
// [10^17, 10^18).
struct Expansion {
  std::uint64_t digits;
  int exponent;
};

// Exact expansion through the standard library, from "d.ddddddddddddddddde+X".
Expansion ExpandLibrary(long double magnitude) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 17);
  Expansion x{0, 0};
  const char* p = buffer;
  x.digits = static_cast<std::uint64_t>(*p++ - '0');
  ++p;  // the point
  for (int i = 1; i < 18; ++i) x.digits = x.digits * 10 + static_cast<std::uint64_t>(*p++ - '0');
  ++p;  // 'e'
  const bool negative = *p++ == '-';
  int exponent = 0;
  for (; p < result.ptr; ++p) exponent = exponent * 10 + (*p - '0');
  x.exponent = (negative ? -exponent : exponent) + 1;
  return x;
}

// The 18-digit expansion of significand x 2^binaryExponent. The scaled value
// significand x 10^k x 2^binaryExponent, which lies in [10^17, 10^19), is formed from a
// 128-bit power of ten; its relative error below 2^-126 is a few units of 2^-64 at most at
// this size, so rounding to 18 digits is certain unless the part dropped lies within a few
// such units of one half. Those cases, and a scale outside the expected range, go to the
// exact library conversion.
bool ExpandFast(std::uint64_t significand, int binaryExponent, Expansion& x) {
  // floor(log10(2) x (binaryExponent + 63)) via log10(2) x 2^32 = 1292913986.1: the
  // decimal exponent of the value is this or one more, so the scaled value has 18 or 19
  // digits. A 19th is dropped below rather than the product formed again: a second product
  // and the branch that chose it cost more than a division by ten.
  const std::int64_t log2Floor = binaryExponent + 63;
  const int estimate = static_cast<int>((log2Floor * 1292913986) >> 32);
  const int k = 17 - estimate;
  // Values from about 10^-38 to 10^17 take the exact power straight from its table.
  const detail::Power128 power =
      k >= 0 && k < detail::kCoarseStep ? detail::kFinePowers.power[k] : detail::PowerOfTen(k);
  const detail::Product192 product = detail::Multiply64x128(significand, power.significand);
  // The product's bit 0 has weight 2^(binaryExponent + power.exponent); the whole part
  // starts `shift` bits up, inside the high word for values near 10^17..10^19.
  const int shift = -(binaryExponent + power.exponent);
  if (shift <= 128 || shift >= 192)
    return false;
  const int inHigh = shift - 128;
  const std::uint64_t whole = product.high >> inHigh;
  const std::uint64_t fraction = (product.high << (64 - inHigh)) | (product.middle >> inHigh);
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  constexpr std::uint64_t kMargin = 16;
  constexpr std::uint64_t kTenTo19 = kPowersOfTen[19];
  if (whole < kTenTo17 || whole >= kTenTo19)
    return false;
  // With 19 digits, the last is dropped and rounds with the fraction after it: a 5 with a
  // fraction near zero, or a 4 with one near one, is too close to the tie to tell. Both
  // ways are worked out and one is chosen without a branch, since which one applies is as
  // good as random.
  const bool nineteen = whole >= kTenTo18;
  const std::uint64_t tenth = whole / 10;
  const auto dropped = static_cast<unsigned>(whole - tenth * 10);
  const bool nearTie = nineteen ? (dropped == 5 && fraction < kMargin) ||
                                      (dropped == 4 && fraction > ~std::uint64_t{0} - kMargin)
                                : fraction > kHalf - kMargin && fraction < kHalf + kMargin;
  if (nearTie)
    return false;
  const std::uint64_t roundUp = nineteen ? dropped >= 5 : fraction > kHalf;
  std::uint64_t digits = (nineteen ? tenth : whole) + roundUp;
  int exponent = 18 - k + (nineteen ? 1 : 0);
  if (digits == kTenTo18) {
    digits = kTenTo17;
    ++exponent;
  }
  x.digits = digits;
  x.exponent = exponent;
  return true;
}

// `significand` has its integer bit set and 1 <= biasedExponent <= 0x7FFE.
Expansion Expand(std::uint64_t significand, unsigned biasedExponent) {
  Expansion x;
  const int binaryExponent = static_cast<int>(biasedExponent) - 16383 - 63;
  if (ExpandFast(significand, binaryExponent, x))
    return x;
  return ExpandLibrary(ComposeExtended(significand, biasedExponent));
}

// The first `precision` of the 18 digits, increased by one unit when the next digit is 5
// or more. Constant divisors let the compiler divide by multiplying.
template <int Precision>
std::uint64_t CutDigits(std::uint64_t digits) {
  constexpr std::uint64_t kDivisor = kPowersOfTen[18 - Precision];
  const std::uint64_t head = digits / kDivisor;
  return head + (digits - head * kDivisor >= kDivisor / 2 ? 1 : 0);
}

// One cutter a precision, so each divides by a constant; indexed by the precision (2..17).
using Cutter = std::uint64_t (*)(std::uint64_t);
template <std::size_t... P>
constexpr std::array<Cutter, sizeof...(P)> MakeCutters(std::index_sequence<P...>) {
  return {&CutDigits<static_cast<int>(P)>...};
}
constexpr auto kCutters = MakeCutters(std::make_index_sequence<18>{});

std::size_t WriteWord(char* out, const char* word) {
  const std::size_t length = std::strlen(word);
  std::memcpy(out, word, length);
  return length;
}

}  // namespace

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
  Expansion x = Expand(bits.significand, biasedExponent);
  std::uint64_t kept = x.digits;
  if (precision < 18) {
    kept = kCutters[static_cast<std::size_t>(precision)](x.digits);
    if (kept == kPowersOfTen[precision]) {  // all nines carried over
      kept = kPowersOfTen[precision - 1];
      ++x.exponent;
    }
  }
  static_assert(kMaxNumberText >= kShortLayoutReach, "room for the layout's whole words");
  return LayoutDigitsTo(out, bits.negative, kept, precision, x.exponent, precision,
                        decimalSeparator);
}

std::string FormatNumber(long double value, int digits, char decimalSeparator) {
  char buffer[kMaxNumberText];
  const std::size_t length = FormatNumberTo(buffer, value, digits, decimalSeparator);
  return std::string(buffer, length);
}

}  // namespace zandrix
