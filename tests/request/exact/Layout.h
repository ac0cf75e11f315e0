#pragma once

#include <cstdint>
#include <string>

#include "ExactRoots.h"

namespace zandrix::testing {

// The classic number layout applied to exact digits: scientific when the exponent is above
// the precision or below -3, "E", a minus only for negative exponents, no plus sign.
inline std::string Show(const RoundedDecimal& x, int precision, char separator = '.') {
  if (x.IsZero())
    return "0";
  std::string text = x.negative ? "-" : "";
  const std::string& d = x.digits;
  const auto n = static_cast<std::int64_t>(d.size());
  const std::int64_t e = x.exponent;
  if (e > precision || e < -3) {
    text += d[0];
    if (n > 1)
      text += separator + d.substr(1);
    text += "E" + std::to_string(e - 1);
  } else if (e >= 1) {
    for (std::int64_t i = 0; i < e; ++i) text += i < n ? d[static_cast<std::size_t>(i)] : '0';
    if (n > e)
      text += separator + d.substr(static_cast<std::size_t>(e));
  } else {
    text += "0";
    text += separator;
    text += std::string(static_cast<std::size_t>(-e), '0') + d;
  }
  return text;
}

}  // namespace zandrix::testing
