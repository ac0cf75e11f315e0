#pragma once

#include <cmath>

#include "Fault.h"

namespace zandrix {

// Constants of the engine, each the extended value given by its bit pattern (sign and
// exponent field, then significand). Hexadecimal literals keep every bit as written.
// Slightly above 1/3: three times it rounds to exactly 1.
inline constexpr long double kOneThird = 0xA.AAAAAAAAAAAAAABp-5L;        // 3FFD AAAAAAAAAAAAAAAB
inline constexpr long double kPi = 0xC.90FDAA22168C235p-2L;              // 4000 C90FDAA22168C235
inline constexpr long double kPiOverTwo = 0xC.90FDAA22168C235p-3L;       // 3FFF C90FDAA22168C235
inline constexpr long double kTwoPiOverThree = 0x8.60A91C16B9B2C23p-2L;  // 4000 860A91C16B9B2C23
inline constexpr long double kLn2 = 0xB.17217F7D1CF79ACp-4L;             // 3FFE B17217F7D1CF79AC
inline constexpr long double kLog2E = 0xB.8AA3B295C17F0BCp-3L;           // 3FFF B8AA3B295C17F0BC
inline constexpr long double kSqrt3 = 0xD.DB3D742C265539Ep-3L;           // 3FFF DDB3D742C265539E

// Throws ArithmeticFault(kind). Out of line and cold, so a check on the ordinary path is
// one comparison and a branch that is not taken.
[[noreturn]] void RaiseArithmeticFault(Fault kind);

namespace detail {

// A non-finite result of finite operands is the fault: NaN an invalid operation,
// an infinity an overflow. Underflow gives zero or a subnormal number and goes on.
[[noreturn, gnu::cold, gnu::noinline]] void RaiseForResult(long double result);

// The same for a quotient: an infinity from a zero divisor is a division by zero.
[[noreturn, gnu::cold, gnu::noinline]] void RaiseForQuotient(long double result,
                                                             long double divisor);

// Every fault leaves a NaN or an infinity, and for both x - x is NaN, which compares
// unequal to itself; for a finite x it is 0. (Without -ffast-math the compiler may not fold
// it.) Two register operations, no constant to load. The test reads the result itself, so
// no reordering by the optimizer can move it before the operation.
inline bool IsFinite(long double x) {
  const long double zero = x - x;
  return zero == zero;
}

inline long double Checked(long double result) {
  if (!IsFinite(result)) [[unlikely]]
    RaiseForResult(result);
  return result;
}

}  // namespace detail

// Halving a finite value is exact or underflows; it never faults, so it needs no check.
struct ExactHalf {};
inline constexpr ExactHalf kHalf{};

// An 80-bit real whose operations stop the request at the first fault: an invalid operation,
// a division of a nonzero number by zero, or an overflow. Each operation rounds once to
// extended precision, so a formula written with these operators keeps its order and grouping.
class Extended {
 public:
  constexpr Extended() = default;
  constexpr Extended(long double value) : v_(value) {}  // NOLINT: literals mix freely

  constexpr long double value() const { return v_; }

  friend Extended operator+(Extended x, Extended y) { return detail::Checked(x.v_ + y.v_); }
  friend Extended operator-(Extended x, Extended y) { return detail::Checked(x.v_ - y.v_); }
  friend Extended operator*(Extended x, Extended y) { return detail::Checked(x.v_ * y.v_); }
  friend Extended operator/(Extended x, Extended y) {
    const long double q = x.v_ / y.v_;
    if (!detail::IsFinite(q)) [[unlikely]]
      detail::RaiseForQuotient(q, y.v_);
    return q;
  }
  friend Extended operator*(Extended x, ExactHalf) { return x.v_ * 0.5L; }
  // Negation is exact and cannot fault.
  friend constexpr Extended operator-(Extended x) { return -x.v_; }

  // Exact comparisons; -0 equals 0.
  friend constexpr bool operator==(Extended x, Extended y) { return x.v_ == y.v_; }
  friend constexpr bool operator<(Extended x, Extended y) { return x.v_ < y.v_; }
  friend constexpr bool operator>(Extended x, Extended y) { return x.v_ > y.v_; }

 private:
  long double v_ = 0;
};

// The same operations without any check, for the solvers' first pass (see Settle). Only
// finite values pass Settle, and every operation between two Settle points carries a NaN or
// an infinity through to its result, so a pass that settles all its values had no fault.
class Unchecked {
 public:
  constexpr Unchecked() = default;
  constexpr Unchecked(long double value) : v_(value) {}  // NOLINT: literals mix freely

  constexpr long double value() const { return v_; }

  friend Unchecked operator+(Unchecked x, Unchecked y) { return x.v_ + y.v_; }
  friend Unchecked operator-(Unchecked x, Unchecked y) { return x.v_ - y.v_; }
  friend Unchecked operator*(Unchecked x, Unchecked y) { return x.v_ * y.v_; }
  friend Unchecked operator/(Unchecked x, Unchecked y) { return x.v_ / y.v_; }
  friend Unchecked operator*(Unchecked x, ExactHalf) { return x.v_ * 0.5L; }
  friend constexpr Unchecked operator-(Unchecked x) { return -x.v_; }
  friend constexpr bool operator==(Unchecked x, Unchecked y) { return x.v_ == y.v_; }
  friend constexpr bool operator<(Unchecked x, Unchecked y) { return x.v_ < y.v_; }
  friend constexpr bool operator>(Unchecked x, Unchecked y) { return x.v_ > y.v_; }

 private:
  long double v_ = 0;
};

// Thrown by Settle when the unchecked pass met a NaN or an infinity: the request is then
// computed again in checked arithmetic, which stops at the faulting operation itself.
struct RecheckNeeded {};

// A value about to be compared, used as a divisor or shown. Checked values are finite
// already; an unchecked one is tested here.
inline Extended Settle(Extended x) {
  return x;
}
inline Unchecked Settle(Unchecked x) {
  if (!detail::IsFinite(x.value())) [[unlikely]]
    throw RecheckNeeded{};
  return x;
}

// Correctly rounded square root; a negative argument is an invalid operation.
inline Extended Sqrt(Extended x) {
  return detail::Checked(std::sqrt(x.value()));
}
inline Unchecked Sqrt(Unchecked x) {
  return std::sqrt(x.value());
}

// The square root of a value that a comparison has shown to be zero or above: it cannot
// fault, so it needs no check.
template <typename Real>
Real SqrtOfNonNegative(Real x) {
  return std::sqrt(x.value());
}

// The maths library's extended functions, under the checks for Extended.
inline Extended Cos(Extended x) {
  return detail::Checked(std::cos(x.value()));
}
inline Unchecked Cos(Unchecked x) {
  return std::cos(x.value());
}
inline Extended ArcTan(Extended x) {
  return detail::Checked(std::atan(x.value()));
}
inline Unchecked ArcTan(Unchecked x) {
  return std::atan(x.value());
}

inline Extended Log2(Extended x) {
  // log2 of zero is minus infinity: the x87 reports that as a division by zero.
  if (x.value() == 0)
    RaiseArithmeticFault(Fault::DivisionByZero);
  return detail::Checked(std::log2(x.value()));
}
inline Unchecked Log2(Unchecked x) {
  return std::log2(x.value());
}

inline Extended Exp2(Extended x) {
  return detail::Checked(std::exp2(x.value()));
}
inline Unchecked Exp2(Unchecked x) {
  return std::exp2(x.value());
}

namespace detail {
// Beyond this many binary places any result has overflowed or underflowed to zero, so the
// scale is clamped before it reaches scalbln; a NaN (from an unchecked pass) stays a NaN.
inline long ScaleExponent(long double n) {
  constexpr long kLimit = 1L << 17;
  if (n >= -kLimit && n <= kLimit)
    return static_cast<long>(n);
  return n > 0 ? kLimit : -kLimit;
}
}  // namespace detail

// m times 2 ** n for a whole n.
inline Extended ScaleBy(Extended m, long double n) {
  return detail::Checked(std::scalbln(m.value(), detail::ScaleExponent(n)));
}
inline Unchecked ScaleBy(Unchecked m, long double n) {
  return std::scalbln(m.value(), detail::ScaleExponent(n));
}

}  // namespace zandrix
