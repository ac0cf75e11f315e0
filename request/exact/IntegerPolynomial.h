#pragma once

#include <array>

#include "Integer.h"
#include "ReadExactDecimal.h"

namespace zandrix::exact {

// An equation with integer coefficients, index = power. Multiplying every decimal
// coefficient by one power of ten makes them whole without moving any root.
struct IntegerPolynomial {
  int degree = -1;  // of the highest nonzero coefficient; -1 when all are zero
  std::array<Integer, 4> c;
};

// The coefficients 0..highestPower of `decimals` as integers with the same roots.
IntegerPolynomial FromDecimals(const std::array<ExactDecimal, 4>& decimals, int highestPower);

}  // namespace zandrix::exact
