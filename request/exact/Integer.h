#pragma once

#include <flint/fmpz.h>

#include <cstdint>

namespace zandrix::exact {

// A FLINT integer with value semantics. Values below 2^62 live inline, so the small numbers
// of everyday equations cost no allocation.
class Integer {
 public:
  Integer() { fmpz_init(value_); }
  explicit Integer(slong value) { fmpz_init_set_si(value_, value); }
  Integer(const Integer& other) { fmpz_init_set(value_, other.value_); }
  Integer(Integer&& other) noexcept {
    fmpz_init(value_);
    fmpz_swap(value_, other.value_);
  }
  Integer& operator=(const Integer& other) {
    fmpz_set(value_, other.value_);
    return *this;
  }
  Integer& operator=(Integer&& other) noexcept {
    fmpz_swap(value_, other.value_);
    return *this;
  }
  ~Integer() { fmpz_clear(value_); }

  fmpz* get() { return value_; }
  const fmpz* get() const { return value_; }
  int Sign() const { return fmpz_sgn(value_); }
  bool IsZero() const { return fmpz_is_zero(value_); }

 private:
  fmpz_t value_;
};

// 10^k.
void SetPowerOfTen(fmpz_t out, std::uint64_t k);

// An integer as a long double: `value` equals the integer exactly when `exact`, otherwise
// within a relative 2^-63 (the integer's top 64 bits); `finite` is false when it lies beyond
// the extended range.
struct IntegerApproximation {
  long double value = 0;
  bool exact = true;
  bool finite = true;
};
IntegerApproximation Approximate(const fmpz_t x);

// The integer's top 64 bits as significand x 2^exponent, significand in [2^63, 2^64), for
// scaling that must not overflow. Zero gives significand 0.
struct ScaledInteger {
  std::uint64_t significand = 0;
  std::int64_t exponent = 0;
  bool negative = false;
  bool exact = true;
};
ScaledInteger Scale(const fmpz_t x);

// +/- significand x 2^exponent, exactly, for a significand of 64 bits or fewer. Builds the
// extended format's fields where the result is a normal number (far cheaper than ldexp, which
// the filters call for every point they test) and leaves the other cases to ldexp.
long double ExactLongDouble(bool negative, std::uint64_t significand, std::int64_t exponent);

// std::ilogb(x), read from the format's exponent field for a normal x.
int BinaryExponent(long double x);

}  // namespace zandrix::exact
