#include "ExactDecimal.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace zandrix::detail {
namespace {

// Unsigned big integer, 32-bit limbs, least significant first, no leading zero limbs.
class BigUInt {
 public:
  void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
      const std::uint64_t t = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(t);
      carry = t >> 32;
    }
    if (carry != 0)
      limbs_.push_back(static_cast<std::uint32_t>(carry));
    Trim();
  }

  void MultiplyByPowerOfTen(std::uint64_t power) {
    for (; power >= 9; power -= 9) MultiplyAdd(1000000000u, 0);
    static constexpr std::uint32_t kSmall[9] = {1,      10,      100,      1000,     10000,
                                                100000, 1000000, 10000000, 100000000};
    if (power > 0)
      MultiplyAdd(kSmall[power], 0);
  }

  void ShiftLeft(std::size_t bits) {
    if (limbs_.empty())
      return;
    const std::size_t whole = bits / 32;
    const unsigned part = static_cast<unsigned>(bits % 32);
    if (part != 0) {
      std::uint32_t carry = 0;
      for (std::uint32_t& limb : limbs_) {
        const std::uint32_t next = limb >> (32 - part);
        limb = (limb << part) | carry;
        carry = next;
      }
      if (carry != 0)
        limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), whole, 0u);
  }

  void ShiftRightOne() {
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] : 0u;
      limbs_[i] = (limbs_[i] >> 1) | (high << 31);
    }
    Trim();
  }

  // Requires *this >= other.
  void Subtract(const BigUInt& other) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      std::int64_t t = std::int64_t{limbs_[i]} - borrow -
                       (i < other.limbs_.size() ? std::int64_t{other.limbs_[i]} : 0);
      borrow = t < 0 ? 1 : 0;
      if (t < 0)
        t += std::int64_t{1} << 32;
      limbs_[i] = static_cast<std::uint32_t>(t);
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
  std::vector<std::uint32_t> limbs_;
};

// The significant digits of a midpoint between two neighbouring subnormals number at most
// about 11520, so digits beyond this count only ever matter as "some nonzero digit
// follows", which one appended 1 represents exactly.
constexpr std::size_t kDigitLimit = 12000;

// 2^16445 scales the subnormal spacing 2^-16445 to one unit.
constexpr int kSubnormalScale = 16445;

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
  std::size_t pos = 0;
  const std::size_t head = kept.size() % 9 == 0 ? 9 : kept.size() % 9;
  for (std::size_t len = head; pos < kept.size(); pos += len, len = 9) {
    std::uint32_t chunk = 0;
    std::uint32_t scale = 1;
    for (std::size_t k = pos; k < pos + len; ++k) {
      chunk = chunk * 10 + static_cast<std::uint32_t>(kept[k] - '0');
      scale *= 10;
    }
    numerator.MultiplyAdd(scale, chunk);
  }
  BigUInt denominator;
  denominator.MultiplyAdd(1, 1);
  if (exponent >= 0) {
    // Not reachable for a value below the normal range; kept for completeness.
    numerator.MultiplyByPowerOfTen(static_cast<std::uint64_t>(exponent));
  } else {
    denominator.MultiplyByPowerOfTen(static_cast<std::uint64_t>(-exponent));
  }
  numerator.ShiftLeft(kSubnormalScale);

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
  return std::ldexp(static_cast<long double>(quotient), -kSubnormalScale);
}

}  // namespace zandrix::detail
