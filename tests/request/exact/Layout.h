#pragma once

#include <string>

#include "ExactRoots.h"
#include "NumberLayout.h"

namespace zandrix::testing {

// A rounded number as the block shows it: the classic layout at this precision.
inline std::string Show(const RoundedDecimal& x, int precision, char separator = '.') {
  return LayoutNumber(x.negative, x.digits, x.exponent, precision, separator);
}

}  // namespace zandrix::testing
