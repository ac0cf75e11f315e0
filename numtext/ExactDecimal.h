#pragma once

#include <cstdint>
#include <string_view>

namespace zandrix::detail {

// The magnitude digits x 10^exponent rounded to nearest (ties to even) at the fixed
// spacing of the subnormal range, 2^-16445. `digits` is a nonzero whole number without
// leading zeros whose value lies below the smallest normal extended value (or rounds up
// to it). Exact big-integer arithmetic: used only where the library conversion reports
// an underflow, which is rare and need not be fast.
long double DecimalToSubnormal(std::string_view digits, std::int64_t exponent);

}  // namespace zandrix::detail
