#include "ReadNumber.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>

#include "ComposeExtended.h"
#include "DecimalPowers.h"
#include "ExactDecimal.h"
#include "NumberScan.h"
#include "PowersOfTen.h"

namespace zandrix {
namespace {

using Pieces = detail::NumberPieces;

// The digits of the integer and fraction pieces as head x 10^exponent, head holding the first 19
// significant digits; `truncated` tells that a nonzero digit follows them.
struct Significand {
  std::uint64_t head = 0;
  int headDigits = 0;
  bool truncated = false;
  std::int64_t exponent = 0;
};

constexpr int kHeadLimit = 19;  // 10^19 - 1 < 2^64

void TakeDigits(std::string_view digits, bool fraction, Significand& s) {
  for (char c : digits) {
    if (fraction)
      --s.exponent;
    if (s.headDigits == 0 && c == '0')
      continue;  // leading zero
    if (s.headDigits < kHeadLimit) {
      s.head = s.head * 10 + static_cast<unsigned>(c - '0');
      ++s.headDigits;
    } else {
      ++s.exponent;
      if (c != '0')
        s.truncated = true;
    }
  }
}

enum class Outcome { kValue, kOverflow, kUndecided };

// head x 10^exponent for a head of at most 19 digits, correctly rounded to the normal
// range. The head, shifted to fill 64 bits, times a 128-bit power of ten gives the value
// within 2^-126 relative, i.e. a few units of 2^-128 of the 192-bit product; unless the
// bits below the 64 kept ones lie that close to one half, rounding them is certain.
Outcome ScaleByPowerOfTen(std::uint64_t head, std::int64_t exponent, long double& magnitude) {
  if (exponent < detail::kMinPowerOfTen || exponent > detail::kMaxPowerOfTen) {
    return Outcome::kUndecided;
  }
  const detail::Power128 power = detail::PowerOfTen(static_cast<int>(exponent));
  const int leadingZeros = __builtin_clzll(head);
  const detail::Product192 product =
      detail::Multiply64x128(head << leadingZeros, power.significand);
  std::uint64_t significand = product.high;
  std::uint64_t rest = product.middle;
  // The value is product x 2^(power.exponent - leadingZeros); bring bit 191 to the top.
  int binaryExponent = power.exponent - leadingZeros + 128;
  if ((significand >> 63) == 0) {
    significand = (significand << 1) | (rest >> 63);
    rest = (rest << 1) | (product.low >> 63);
    --binaryExponent;
  }
  constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
  constexpr std::uint64_t kMargin = 16;
  if (rest > kHalf - kMargin && rest < kHalf + kMargin)
    return Outcome::kUndecided;
  if (rest > kHalf && ++significand == 0) {
    significand = kHalf;
    ++binaryExponent;
  }
  const int biased = binaryExponent + 63 + 16383;
  if (biased >= 0x7FFF)
    return Outcome::kOverflow;
  if (biased <= 0)
    return Outcome::kUndecided;  // subnormal: the exact path rounds it
  magnitude = ComposeExtended(significand, static_cast<unsigned>(biased));
  return Outcome::kValue;
}

// The exact path: the standard library for the normal range, big integers below it.
bool ReadExactly(std::string_view text, const Pieces& pieces, std::int64_t point,
                 long double& magnitude) {
  std::string digits;
  digits.reserve((pieces.intEnd - pieces.intBegin) + (pieces.fracEnd - pieces.fracBegin) + 8);
  std::int64_t exponent = pieces.exponent;
  digits.append(text.substr(pieces.intBegin, pieces.intEnd - pieces.intBegin));
  digits.append(text.substr(pieces.fracBegin, pieces.fracEnd - pieces.fracBegin));
  exponent -= static_cast<std::int64_t>(pieces.fracEnd - pieces.fracBegin);
  const std::size_t first = digits.find_first_not_of('0');
  digits.erase(0, first);
  const std::size_t last = digits.find_last_not_of('0');
  exponent += static_cast<std::int64_t>(digits.size() - (last + 1));
  digits.resize(last + 1);
  const std::size_t significantCount = digits.size();
  digits.push_back('e');
  digits += std::to_string(exponent);
  const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  if (ec == std::errc::result_out_of_range) {
    if (point > 0)
      return false;  // overflow; otherwise below the normal range
    magnitude =
        detail::DecimalToSubnormal(std::string_view(digits).substr(0, significantCount), exponent);
    return true;
  }
  return ec == std::errc() && ptr == digits.data() + digits.size();
}

// The usual field, read in one pass: an optional sign, 1 to 19 digits with at most one
// separator among them, and an optional exponent of 1 to 3 digits; no blanks. Such a text
// is accepted by ScanNumber, and head x 10^exponent is what ScanNumber and TakeDigits make of it,
// so the value comes out the same. Any other text returns false and goes the full way.
bool ScanShort(std::string_view text, char separator, bool& negative, std::uint64_t& head,
               int& exponent) {
  const char* p = text.data();
  const char* const end = p + text.size();
  if (p == end)
    return false;
  // Signs are taken without a branch: whether a field has one is as good as random.
  negative = *p == '-';
  p += (*p == '-') | (*p == '+');
  std::uint64_t digits = 0;
  int count = 0;
  int fractionDigits = 0;
  bool separatorSeen = false;
  for (; p != end; ++p) {
    const auto digit = static_cast<unsigned>(*p - '0');
    if (digit < 10) {
      digits = digits * 10 + digit;
      ++count;
      fractionDigits += separatorSeen ? 1 : 0;
    } else if (*p == separator && !separatorSeen) {
      separatorSeen = true;
    } else {
      break;
    }
  }
  if (count == 0 || count > kHeadLimit)
    return false;
  int written = 0;
  if (p != end) {
    if (*p != 'E' && *p != 'e')
      return false;
    ++p;
    if (p == end)
      return false;
    const bool negativeExponent = *p == '-';
    p += (*p == '-') | (*p == '+');
    const char* const first = p;
    // At most three exponent digits here; longer exponents take the general path, and
    // stopping at the fourth keeps the sum from overflowing on endless digit strings.
    for (; p != end && static_cast<unsigned>(*p - '0') < 10; ++p) {
      if (p - first == 3)
        return false;
      written = written * 10 + (*p - '0');
    }
    if (p == first || p != end)
      return false;
    written = negativeExponent ? -written : written;
  }
  head = digits;
  exponent = written - fractionDigits;
  return true;
}

}  // namespace

bool ReadNumber(std::string_view text, char decimalSeparator, long double& value) {
  bool shortNegative = false;
  std::uint64_t shortHead = 0;
  int shortExponent = 0;
  if (ScanShort(text, decimalSeparator, shortNegative, shortHead, shortExponent)) {
    // A head below 10^19 and |exponent| below 1100 lie far inside the normal range: the
    // exact products and quotients below, or the scaled product, unless it is undecided.
    // The value stays in a register until it is stored once.
    long double magnitude;
    if (shortExponent >= 0 && shortExponent <= kExactLongDoublePowerMax) {
      magnitude = static_cast<long double>(shortHead) * kExactLongDoublePowers[shortExponent];
    } else if (shortExponent < 0 && shortExponent >= -kExactLongDoublePowerMax) {
      magnitude = static_cast<long double>(shortHead) / kExactLongDoublePowers[-shortExponent];
    } else if (shortHead == 0) {
      magnitude = 0;
    } else if (ScaleByPowerOfTen(shortHead, shortExponent, magnitude) != Outcome::kValue) {
      magnitude = -1;  // undecided: the full reading below settles it
    }
    if (magnitude >= 0) {
      // Multiplying by -1 is exact and gives -0 for 0, like a negation, without a branch.
      static constexpr long double kSigns[] = {1.0L, -1.0L};
      value = magnitude * kSigns[shortNegative ? 1 : 0];
      return true;
    }
  }

  Pieces pieces;
  if (!detail::ScanNumber(text, decimalSeparator, pieces))
    return false;
  Significand s;
  s.exponent = pieces.exponent;
  TakeDigits(text.substr(pieces.intBegin, pieces.intEnd - pieces.intBegin), false, s);
  TakeDigits(text.substr(pieces.fracBegin, pieces.fracEnd - pieces.fracBegin), true, s);
  if (s.head == 0) {
    value = pieces.negative ? -0.0L : 0.0L;
    return true;
  }
  // The value lies in [10^(point-1), 10^point].
  const std::int64_t point = s.headDigits + s.exponent;
  if (point > 4933)
    return false;  // at least 1E4933, beyond the largest extended value
  if (point < -4950) {
    // Below 1E-4951, less than half the smallest subnormal: rounds to zero.
    value = pieces.negative ? -0.0L : 0.0L;
    return true;
  }

  long double magnitude = 0;
  Outcome outcome = Outcome::kUndecided;
  if (!s.truncated) {
    // Both factors exact, so one correctly rounded operation gives the value.
    if (s.exponent >= 0 && s.exponent <= kExactLongDoublePowerMax) {
      magnitude = static_cast<long double>(s.head) * kExactLongDoublePowers[s.exponent];
      outcome = Outcome::kValue;
    } else if (s.exponent < 0 && s.exponent >= -kExactLongDoublePowerMax) {
      magnitude = static_cast<long double>(s.head) / kExactLongDoublePowers[-s.exponent];
      outcome = Outcome::kValue;
    } else {
      outcome = ScaleByPowerOfTen(s.head, s.exponent, magnitude);
    }
  }
  if (outcome == Outcome::kOverflow)
    return false;
  if (outcome == Outcome::kUndecided && !ReadExactly(text, pieces, point, magnitude)) {
    return false;
  }
  value = pieces.negative ? -magnitude : magnitude;
  return true;
}

}  // namespace zandrix
