/*
 * Sorts a result already found non-finite into its fault and throws it.
 */
#include "Extended.h"

namespace zandrix {

void RaiseArithmeticFault(Fault kind) {
  throw ArithmeticFault(kind);
}

namespace detail {

void RaiseForResult(long double result) {
  RaiseArithmeticFault(std::isnan(result) ? Fault::InvalidOperation : Fault::Overflow);
}

void RaiseForQuotient(long double result, long double divisor) {
  // Tested first: 0/0 also has a zero divisor, yet is no division by zero.
  if (std::isnan(result))
    RaiseArithmeticFault(Fault::InvalidOperation);  // 0/0
  RaiseArithmeticFault(divisor == 0 ? Fault::DivisionByZero : Fault::Overflow);
}

}  // namespace detail
}  // namespace zandrix
