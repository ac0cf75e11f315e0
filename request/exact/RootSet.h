#pragma once

#include <vector>

#include "ExactRoots.h"

namespace zandrix::exact {

// Every root of a polynomial of degree 1 to 3, rounded, with multiplicities: what the exact
// and the filtered paths both find, before it is put in print order.
struct RootSet {
  struct Real {
    RoundedDecimal value;
    int multiplicity = 1;
  };
  std::vector<Real> reals;
  bool hasPair = false;
  RoundedDecimal re;
  RoundedDecimal im;  // > 0
};

// The classification and the roots in print order for a polynomial of the given degree, as
// the table of kinds has them (RootKinds.h). Takes the set by value so that its digits move
// into `out` instead of being copied.
void Arrange(int degree, RootSet roots, ExactSolution& out);

}  // namespace zandrix::exact
