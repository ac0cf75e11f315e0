#pragma once

#include <cmath>

#include "Fault.h"

namespace zandrix {

// Constants of the engine, each the extended value given by its bit pattern (sign and
// exponent field, then significand). Hexadecimal literals keep every bit as written.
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

inline long double Checked(long double result) {
  // Every fault leaves a NaN or an infinity, and both fail this test. The check reads the
  // result itself, so no reordering by the optimizer can move it before the operation.
  if (!(std::fabs(result) <= __LDBL_MAX__)) [[unlikely]]
    RaiseForResult(result);
  return result;
}

}  // namespace detail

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
    if (!(std::fabs(q) <= __LDBL_MAX__)) [[unlikely]]
      detail::RaiseForQuotient(q, y.v_);
    return q;
  }
  // Negation is exact and cannot fault.
  friend constexpr Extended operator-(Extended x) { return -x.v_; }

  // Exact comparisons; -0 equals 0.
  friend constexpr bool operator==(Extended x, Extended y) { return x.v_ == y.v_; }
  friend constexpr bool operator<(Extended x, Extended y) { return x.v_ < y.v_; }
  friend constexpr bool operator>(Extended x, Extended y) { return x.v_ > y.v_; }

 private:
  long double v_ = 0;
};

// Correctly rounded square root; a negative argument is an invalid operation.
inline Extended Sqrt(Extended x) {
  return detail::Checked(std::sqrt(x.value()));
}

// The maths library's extended functions under the same checks.
inline Extended Cos(Extended x) {
  return detail::Checked(std::cos(x.value()));
}
inline Extended ArcTan(Extended x) {
  return detail::Checked(std::atan(x.value()));
}

}  // namespace zandrix
