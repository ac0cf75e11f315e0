#pragma once

// A slow exact reference for the exact solver, written apart from it: polynomials built from
// chosen factors, expanded and rounded with plain GMP rational arithmetic. A square root is
// narrowed between rationals until both ends round alike; nothing here approximates.

#include <gmpxx.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ExactRoots.h"

namespace zandrix::testing {

inline mpq_class PowerOfTen(long k) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(k < 0 ? -k : k));
  return k < 0 ? mpq_class(mpz_class(1), p) : mpq_class(p);
}

// x rounded to `precision` significant digits, ties away from zero.
inline RoundedDecimal RoundSlowly(const mpq_class& x, int precision) {
  if (x == 0)
    return {};
  const mpq_class a = abs(x);
  // 10^(e-1) <= a < 10^e, found by stepping from an estimate.
  long e = static_cast<long>(mpz_sizeinbase(a.get_num_mpz_t(), 10)) -
           static_cast<long>(mpz_sizeinbase(a.get_den_mpz_t(), 10));
  while (a >= PowerOfTen(e)) ++e;
  while (a < PowerOfTen(e - 1)) --e;
  const mpq_class scaled = a * PowerOfTen(precision - e) + mpq_class(1, 2);
  mpz_class n;
  mpz_fdiv_q(n.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
  if (n == PowerOfTen(precision).get_num()) {
    n /= 10;
    ++e;
  }
  std::string digits = n.get_str();
  digits.erase(digits.find_last_not_of('0') + 1);
  return RoundedDecimal{x < 0, digits, e};
}

inline bool IsRationalSquare(const mpq_class& x) {
  return x >= 0 && mpz_perfect_square_p(x.get_num_mpz_t()) &&
         mpz_perfect_square_p(x.get_den_mpz_t());
}

inline mpq_class RationalRoot(const mpq_class& x) {
  mpz_class n, d;
  mpz_sqrt(n.get_mpz_t(), x.get_num_mpz_t());
  mpz_sqrt(d.get_mpz_t(), x.get_den_mpz_t());
  return mpq_class(n, d);
}

// u + v sqrt(w), w > 0 not a rational square, rounded.
inline RoundedDecimal RoundSurdSlowly(const mpq_class& u, const mpq_class& v, const mpq_class& w,
                                      int precision) {
  for (long k = 8;; k *= 2) {
    // floor(sqrt(w 10^2k)) / 10^k <= sqrt(w) < that + 10^-k.
    const mpq_class scaled = w * PowerOfTen(2 * k);
    mpz_class whole, root;
    mpz_fdiv_q(whole.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    mpz_sqrt(root.get_mpz_t(), whole.get_mpz_t());
    const mpq_class low = mpq_class(root) / PowerOfTen(k);
    const mpq_class high = mpq_class(root + 1) / PowerOfTen(k);
    const RoundedDecimal a = RoundSlowly(u + v * low, precision);
    const RoundedDecimal b = RoundSlowly(u + v * high, precision);
    if (a == b)
      return a;
  }
}

// The value a rounded number writes.
inline mpq_class ValueOf(const RoundedDecimal& x) {
  if (x.IsZero())
    return 0;
  const mpq_class digits{mpz_class(x.digits)};
  const mpq_class value =
      digits * PowerOfTen(static_cast<long>(x.exponent) - static_cast<long>(x.digits.size()));
  return x.negative ? mpq_class(-value) : value;
}

// A polynomial as a product of chosen factors: lead x (x - r) ... x (x^2 + b x + c) ...
struct FactoredPolynomial {
  mpq_class lead = 1;
  std::vector<mpq_class> roots;
  struct Quadratic {
    mpq_class b, c;
  };
  std::vector<Quadratic> quadratics;

  int Degree() const { return static_cast<int>(roots.size() + 2 * quadratics.size()); }

  std::vector<mpq_class> Coefficients() const {
    std::vector<mpq_class> p{lead};
    auto multiply = [&p](const std::vector<mpq_class>& factor) {
      std::vector<mpq_class> q(p.size() + factor.size() - 1, mpq_class(0));
      for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = 0; j < factor.size(); ++j) q[i + j] += p[i] * factor[j];
      p = q;
    };
    for (const mpq_class& r : roots) multiply({-r, 1});
    for (const Quadratic& f : quadratics) multiply({f.c, f.b, 1});
    return p;  // index = power
  }
};

// The expected classification and print-order roots, from the factors alone.
inline ExactSolution ExpectedSolution(const FactoredPolynomial& f, int precision) {
  struct Real {
    mpq_class rational;
    bool isRational = true;
    RoundedDecimal rounded;
    int multiplicity = 1;
  };
  std::vector<Real> reals;
  auto addRational = [&](const mpq_class& r) {
    for (Real& x : reals) {
      if (x.isRational && x.rational == r) {
        ++x.multiplicity;
        return;
      }
    }
    reals.push_back({r, true, RoundSlowly(r, precision), 1});
  };
  bool pair = false;
  RoundedDecimal re, im;
  for (const mpq_class& r : f.roots) addRational(r);
  for (const auto& q : f.quadratics) {
    const mpq_class disc = q.b * q.b - 4 * q.c;
    const mpq_class half(1, 2);
    if (IsRationalSquare(disc)) {
      const mpq_class s = RationalRoot(disc);
      addRational((-q.b + s) * half);
      addRational((-q.b - s) * half);
    } else if (disc > 0) {
      reals.push_back({0, false, RoundSurdSlowly(-q.b * half, half, disc, precision), 1});
      reals.push_back({0, false, RoundSurdSlowly(-q.b * half, -half, disc, precision), 1});
    } else {
      pair = true;
      re = RoundSlowly(-q.b * half, precision);
      const mpq_class minus = -disc;
      im = IsRationalSquare(minus) ? RoundSlowly(RationalRoot(minus) * half, precision)
                                   : RoundSurdSlowly(0, half, minus, precision);
    }
  }

  ExactSolution s;
  const int degree = f.Degree();
  auto line = [](const RoundedDecimal& x, int m) {
    return ExactRoot{x, RoundedDecimal{}, m, false, {}};
  };
  if (degree == 1) {
    s.kind = RootKind::OneRoot;
    s.roots.push_back(line(reals[0].rounded, 1));
  } else if (pair) {
    s.kind = degree == 2 ? RootKind::TwoComplex : RootKind::OneRealTwoComplex;
    if (degree == 3)
      s.roots.push_back(line(reals[0].rounded, 1));
    s.roots.push_back(ExactRoot{re, im, 1, true, {}});
  } else if (reals.size() == 1) {
    s.kind = degree == 2 ? RootKind::TwoIdentical : RootKind::ThreeIdentical;
    s.roots.push_back(line(reals[0].rounded, degree));
  } else if (degree == 3 && reals.size() == 2) {
    s.kind = RootKind::OneSeparateTwoIdentical;
    const Real& simple = reals[0].multiplicity == 1 ? reals[0] : reals[1];
    const Real& twice = reals[0].multiplicity == 1 ? reals[1] : reals[0];
    s.roots.push_back(line(simple.rounded, 1));
    s.roots.push_back(line(twice.rounded, 2));
  } else {
    s.kind = degree == 2 ? RootKind::TwoSeparate : RootKind::ThreeSeparate;
    // Rounding keeps order, so ordering the rounded values orders the roots' lines.
    for (const Real& x : reals) s.roots.push_back(line(x.rounded, 1));
    std::sort(s.roots.begin(), s.roots.end(),
              [](const ExactRoot& a, const ExactRoot& b) { return ValueOf(a.re) > ValueOf(b.re); });
  }
  return s;
}

// A rational whose denominator divides a power of ten, as the exact decimal it is.
inline ExactDecimal ToDecimal(const mpq_class& x) {
  if (x == 0)
    return {};
  mpz_class scaled = abs(x.get_num());
  mpz_class den = x.get_den();
  std::int64_t exponent = 0;
  while (den != 1) {
    // Only 2 and 5 divide the denominator: multiply by ten until it clears.
    scaled *= 10;
    --exponent;
    const mpz_class g = gcd(scaled, den);
    scaled /= g;
    den /= g;
  }
  std::string digits = scaled.get_str();
  exponent += static_cast<std::int64_t>(digits.size());
  digits.erase(digits.find_last_not_of('0') + 1);
  return ExactDecimal{x < 0, digits, exponent};
}

}  // namespace zandrix::testing
