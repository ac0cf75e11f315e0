#include "NumLib.h"

#include <cmath>

#include "Extended.h"

namespace zandrix {

const long double kOneThird = 0xA.AAAAAAAAAAAAAABp-5L;  // 3FFD AAAAAAAAAAAAAAAB

namespace {

// Beyond this many binary places any result has overflowed or underflowed to zero, so
// the scale can be clamped before it is handed to scalbn.
constexpr long kScaleLimit = 1L << 17;

Extended Log2(Extended x) {
  // log2 of zero is minus infinity: the x87 reports that as a division by zero.
  if (x.value() == 0)
    RaiseArithmeticFault(Fault::DivisionByZero);
  return detail::Checked(std::log2(x.value()));
}

// 2 ** f for |f| <= 0.5. The library's exp2 is the x87 split itself, (2 ** f - 1) + 1.
Extended Exp2(Extended f) {
  return detail::Checked(std::exp2(f.value()));
}

Extended Scale(Extended m, long double n) {
  const long clamped = n > kScaleLimit    ? kScaleLimit
                       : n < -kScaleLimit ? -kScaleLimit
                                          : static_cast<long>(n);
  return detail::Checked(std::scalbln(m.value(), clamped));
}

}  // namespace

long double Power(long double base, long double exponent) {
  if (base == 0)
    return 0;  // for every exponent, 0 and negative ones included
  // ln(base) as ln 2 times log2(base); a negative base fails here as an invalid operation.
  const Extended logBase = kLn2 * Log2(base);
  const Extended p = logBase * exponent;
  // e ** p = 2 ** y, split into a whole power n (ties to even) and a fraction |f| <= 0.5.
  const Extended y = p * kLog2E;
  const long double n = std::rint(y.value());
  const Extended f = y - n;
  return Scale(Exp2(f), n).value();
}

long double ArcCos(long double x) {
  // The endpoints would divide by zero below.
  if (x == 1)
    return 0;
  if (x == -1)
    return kPi;
  // Beyond -1 or 1 the square root meets a negative number: an invalid operation.
  const Extended ex = x;
  Extended w = 1.0L - (ex * ex);
  w = Sqrt(w);
  w = ex / w;
  return (kPiOverTwo - ArcTan(w)).value();
}

long double CubeRoot(long double x) {
  if (x == 0)
    return 0;
  if (x > 0)
    return Power(x, kOneThird);
  // Through the magnitude, so that CubeRoot(-x) == -CubeRoot(x) and Power never sees a
  // negative base.
  return -Power(-x, kOneThird);
}

}  // namespace zandrix
