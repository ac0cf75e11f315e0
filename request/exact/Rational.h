#pragma once

#include <flint/fmpq.h>

#include "ExactRoots.h"

namespace zandrix::exact {

// A FLINT rational with value semantics.
class Rational {
 public:
  Rational() { fmpq_init(value_); }
  ~Rational() { fmpq_clear(value_); }
  Rational(const Rational& other) {
    fmpq_init(value_);
    fmpq_set(value_, other.value_);
  }
  Rational& operator=(const Rational& other) {
    fmpq_set(value_, other.value_);
    return *this;
  }
  fmpq* get() { return value_; }
  const fmpq* get() const { return value_; }

 private:
  fmpq_t value_;
};

// Whether a rounded number is the rational value itself.
bool IsExactly(const RoundedDecimal& rounded, const fmpq_t value);
// The same for num / den, den > 0, in lowest terms or not.
bool IsExactly(const RoundedDecimal& rounded, const fmpz_t num, const fmpz_t den);

}  // namespace zandrix::exact
