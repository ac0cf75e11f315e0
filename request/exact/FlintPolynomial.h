/*
 * Ties the init and clear calls of FLINT's integer polynomial and its factorisation to C++ object
 * lifetime, so leaving a scope early still releases them. FLINT's own functions work on the raw
 * structs that get() lends out, which stay owned by the wrapper.
 */
#pragma once

#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>

#include "IntegerPolynomial.h"

namespace zandrix::exact {

// FLINT's integer polynomial and factorisation with value lifetimes.
class Polynomial {
 public:
  Polynomial() { fmpz_poly_init(value_); }
  // f's coefficients 0..f.degree.
  explicit Polynomial(const IntegerPolynomial& f) {
    fmpz_poly_init(value_);
    // FLINT drops zero leading coefficients, so the stored degree can be lower than f.degree.
    for (int i = 0; i <= f.degree; ++i)
      fmpz_poly_set_coeff_fmpz(value_, i, f.c[static_cast<std::size_t>(i)].get());
  }
  ~Polynomial() { fmpz_poly_clear(value_); }
  // A memberwise copy would share FLINT's storage, which both destructors would then clear.
  Polynomial(const Polynomial&) = delete;
  Polynomial& operator=(const Polynomial&) = delete;
  fmpz_poly_struct* get() { return value_; }
  const fmpz_poly_struct* get() const { return value_; }

 private:
  fmpz_poly_t value_;
};

class Factorization {
 public:
  Factorization() { fmpz_poly_factor_init(value_); }
  ~Factorization() { fmpz_poly_factor_clear(value_); }
  Factorization(const Factorization&) = delete;
  Factorization& operator=(const Factorization&) = delete;
  fmpz_poly_factor_struct* get() { return value_; }
  const fmpz_poly_factor_struct* get() const { return value_; }

 private:
  fmpz_poly_factor_t value_;
};

}  // namespace zandrix::exact
