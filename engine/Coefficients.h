#pragma once

#include <array>

namespace zandrix {

// The coefficients of one equation, indexed by the power of x they multiply:
// index 0 is the constant term. A set lives for one request.
struct Coefficients {
  std::array<long double, 4> c{};

  long double& operator[](int power) { return c[static_cast<std::size_t>(power)]; }
  long double operator[](int power) const { return c[static_cast<std::size_t>(power)]; }
};

}  // namespace zandrix
