#pragma once

#include <array>

#include "Integer.h"

namespace zandrix::exact {

// A polynomial's coefficients as long doubles, all scaled by one power of two so that the
// largest lies in [1, 2): the roots are those of the integer polynomial, to rounding.
struct ScaledPolynomial {
  int degree = 0;
  std::array<long double, 4> c{};
  long double scale = 1;  // the power of two applied, 2^-shift
};

// c[0..degree], index = power. False when the coefficients are too long or span more than the
// approximations can hold without overflow or underflow: the caller then takes the exact path.
bool ScaleCoefficients(int degree, const Integer* c, ScaledPolynomial& out);

// A root as an unevaluated sum of a long double and a much smaller correction.
struct Refined {
  long double value = 0;
  long double correction = 0;
};

// Newton's method from x with residuals computed in twice the working precision, so that a
// simple root comes out within about one unit in the last place.
Refined Polish(const ScaledPolynomial& f, long double x);

// Approximations of both real roots of a quadratic with a positive exact discriminant,
// `discriminant` being that discriminant scaled like the coefficients squared.
bool QuadraticRoots(const ScaledPolynomial& f, long double discriminant,
                    std::array<long double, 2>& roots);

// The three real roots of a cubic whose exact discriminant is positive.
bool ThreeRealRoots(const ScaledPolynomial& f, std::array<long double, 3>& roots);

// The real root and the conjugate pair re +/- i im (im > 0) of a cubic whose exact
// discriminant is negative.
struct RealAndPair {
  long double real = 0;
  long double re = 0;
  long double im = 0;
};
bool RealRootAndPair(const ScaledPolynomial& f, RealAndPair& out);

}  // namespace zandrix::exact
