#pragma once

namespace zandrix {

// The one-third constant, 3FFD AAAAAAAAAAAAAAAB: slightly above 1/3, and three times it
// rounds to exactly 1.
extern const long double kOneThird;

// base ** exponent for base >= 0 (0 for base 0, whatever the exponent). A negative base is
// an invalid operation. Throws ArithmeticFault.
long double Power(long double base, long double exponent);

// The angle in 0..pi whose cosine is x, for -1 <= x <= 1; beyond that an invalid operation.
// Throws ArithmeticFault.
long double ArcCos(long double x);

// The real cube root of any x; CubeRoot(-x) == -CubeRoot(x) bit for bit.
long double CubeRoot(long double x);

}  // namespace zandrix
