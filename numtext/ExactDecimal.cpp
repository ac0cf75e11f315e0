#include "ExactDecimal.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace zandrix::detail {
namespace {

using UInt128 = unsigned __int128;

// Unsigned big integer, 64-bit limbs, least significant first, no leading zero limbs.
class BigUInt {
 public:
  void MultiplyAdd(std::uint64_t factor, std::uint64_t addend) {
    UInt128 carry = addend;
    for (std::uint64_t& limb : limbs_) {
      const UInt128 t = static_cast<UInt128>(limb) * factor + carry;
      limb = static_cast<std::uint64_t>(t);
      carry = t >> 64;
    }
    if (carry != 0)
      limbs_.push_back(static_cast<std::uint64_t>(carry));
    Trim();
  }

  void MultiplyByPowerOfFive(std::uint64_t power) {
    constexpr std::uint64_t kFiveTo27 = 7450580596923828125u;  // the largest below 2^64
    for (; power >= 27; power -= 27) MultiplyAdd(kFiveTo27, 0);
    std::uint64_t rest = 1;
    for (; power > 0; --power) rest *= 5;
    MultiplyAdd(rest, 0);
  }

  void ShiftLeft(std::size_t bits) {
    if (limbs_.empty())
      return;
    const unsigned part = static_cast<unsigned>(bits % 64);
    if (part != 0) {
      std::uint64_t carry = 0;
      for (std::uint64_t& limb : limbs_) {
        const std::uint64_t next = limb >> (64 - part);
        limb = (limb << part) | carry;
        carry = next;
      }
      if (carry != 0)
        limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), bits / 64, std::uint64_t{0});
  }

  void ShiftRightOne() {
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      const std::uint64_t high = i + 1 < limbs_.size() ? limbs_[i + 1] : 0u;
      limbs_[i] = (limbs_[i] >> 1) | (high << 63);
    }
    Trim();
  }

  // Requires *this >= other.
  void Subtract(const BigUInt& other) {
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      const std::uint64_t subtrahend = i < other.limbs_.size() ? other.limbs_[i] : 0u;
      const std::uint64_t limb = limbs_[i];
      limbs_[i] = limb - subtrahend - borrow;
      borrow = (limb < subtrahend || (limb == subtrahend && borrow != 0)) ? 1u : 0u;
    }
    Trim();
  }

  friend int Compare(const BigUInt& a, const BigUInt& b) {
    if (a.limbs_.size() != b.limbs_.size())
      return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i])
        return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    }
    return 0;
  }

 private:
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }
  std::vector<std::uint64_t> limbs_;
};

// The significant digits of a midpoint between two neighbouring subnormals number at most
// about 11520, so digits beyond this count only ever matter as "some nonzero digit
// follows", which one appended 1 represents exactly.
constexpr std::size_t kDigitLimit = 12000;

// 2^16445 scales the subnormal spacing 2^-16445 to one unit.
constexpr std::int64_t kSubnormalScale = 16445;

}  // namespace

long double DecimalToSubnormal(std::string_view digits, std::int64_t exponent) {
  std::string kept(digits.substr(0, std::min(digits.size(), kDigitLimit)));
  if (kept.size() < digits.size()) {
    exponent += static_cast<std::int64_t>(digits.size() - kept.size());
    if (digits.find_first_not_of('0', kept.size()) != std::string_view::npos) {
      kept.push_back('1');
      --exponent;
    }
  }

  BigUInt numerator;
  constexpr std::size_t kChunk = 19;  // 10^19 < 2^64
  std::size_t pos = 0;
  const std::size_t head = kept.size() % kChunk == 0 ? kChunk : kept.size() % kChunk;
  for (std::size_t len = head; pos < kept.size(); pos += len, len = kChunk) {
    std::uint64_t chunk = 0;
    std::uint64_t scale = 1;
    for (std::size_t k = pos; k < pos + len; ++k) {
      chunk = chunk * 10 + static_cast<std::uint64_t>(kept[k] - '0');
      scale *= 10;
    }
    numerator.MultiplyAdd(scale, chunk);
  }

  // value x 2^16445 = digits x 2^(16445 + exponent) / 5^(-exponent) for a negative
  // exponent (a value this small always has one); the power of two goes to whichever
  // side keeps it whole.
  BigUInt denominator;
  denominator.MultiplyAdd(1, 1);
  const std::int64_t twos = kSubnormalScale + exponent;
  if (exponent < 0) {
    denominator.MultiplyByPowerOfFive(static_cast<std::uint64_t>(-exponent));
  } else {
    for (std::int64_t i = 0; i < exponent; ++i) numerator.MultiplyAdd(5, 0);
  }
  if (twos >= 0) {
    numerator.ShiftLeft(static_cast<std::size_t>(twos));
  } else {
    denominator.ShiftLeft(static_cast<std::size_t>(-twos));
  }

  // The quotient is below 2^64 because the value is below the smallest normal number
  // (2^-16382) up to rounding, so 64 steps of binary long division suffice.
  BigUInt shifted = denominator;
  shifted.ShiftLeft(63);
  std::uint64_t quotient = 0;
  for (int bit = 63; bit >= 0; --bit) {
    if (Compare(numerator, shifted) >= 0) {
      numerator.Subtract(shifted);
      quotient |= std::uint64_t{1} << bit;
    }
    shifted.ShiftRightOne();
  }
  numerator.ShiftLeft(1);  // twice the remainder, against the divisor
  const int half = Compare(numerator, denominator);
  if (half > 0 || (half == 0 && (quotient & 1) != 0))
    ++quotient;
  return std::ldexp(static_cast<long double>(quotient), -static_cast<int>(kSubnormalScale));
}

}  // namespace zandrix::detail
