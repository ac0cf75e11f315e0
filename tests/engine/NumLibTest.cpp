/*
 * Checks extended-precision arithmetic down to the bit where results must be exact, and within
 * stated bounds elsewhere. The first tests pin the constants, which the later ones then use as
 * expected values. Faults are thrown as ArithmeticFault, and FaultOf turns them into a value that
 * tables and single checks can compare. Operands often pass through volatile variables, so that
 * the operation happens at run time and not in the compiler.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>

#include "Extended.h"
#include "ExtendedBits.h"
#include "RealFunctions.h"

namespace zandrix {
namespace {

using testing::BitsOf;
using testing::ExtendedBits;
using testing::SameBits;

TEST(ExtendedConstants, HoldTheirExactBitPatterns) {
  struct Row {
    const char* name;
    long double value;
    std::uint16_t signExponent;
    std::uint64_t significand;
  };
  // An exponent field of 0x3FFF means 2^0, and the significand's top bit counts as 1. One third is
  // therefore 0x3FFD, or 2^-2, times 1.333..., and pi and pi/2 share a significand while their
  // exponents differ by one.
  const Row rows[] = {
      {"one third", kOneThird, 0x3FFD, 0xAAAAAAAAAAAAAAABull},
      {"2pi/3", kTwoPiOverThree, 0x4000, 0x860A91C16B9B2C23ull},
      {"pi", kPi, 0x4000, 0xC90FDAA22168C235ull},
      {"pi/2", kPiOverTwo, 0x3FFF, 0xC90FDAA22168C235ull},
      {"ln 2", kLn2, 0x3FFE, 0xB17217F7D1CF79ACull},
      {"log2 e", kLog2E, 0x3FFF, 0xB8AA3B295C17F0BCull},
      {"sqrt 3", kSqrt3, 0x3FFF, 0xDDB3D742C265539Eull},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ExtendedBits bits = BitsOf(row.value);
    EXPECT_EQ(bits.signExponent, row.signExponent);
    EXPECT_EQ(bits.significand, row.significand);
  }
}

TEST(ExtendedConstants, AreTheNearestValues) {
  // The literals carry more digits than the type can hold, so the compiler rounds them to the
  // nearest value and equality checks the last bit.
  EXPECT_EQ(kLn2, 0.693147180559945309417232121458176568L);
  EXPECT_EQ(kLog2E, 1.442695040888963407359924681001892137L);
  EXPECT_EQ(kSqrt3, std::sqrt(3.0L));  // the runtime square root is correctly rounded
  // The one-third constant is 1/3 rounded (up), and three of it round to exactly 1.
  volatile long double three = 3;
  EXPECT_EQ(kOneThird, 1.0L / three);
  EXPECT_EQ(three * kOneThird, 1.0L);
}

// The result of the operation is dropped, since only the fault matters. Exceptions of other types
// pass through and fail the test.
Fault FaultOf(const std::function<long double()>& operation) {
  try {
    operation();
  } catch (const ArithmeticFault& fault) {
    return fault.kind();
  }
  return Fault::None;
}

// Operands pass through volatile so that no operation is folded at compile time: the checks
// must catch faults in the optimised code itself.
TEST(ExtendedArithmetic, ReportsEachFaultKindAtTheOperation) {
  const long double kMax = LDBL_MAX;
  const long double kTiny = std::numeric_limits<long double>::denorm_min();
  struct Row {
    const char* name;
    std::function<long double()> operation;
    Fault expected;
  };
  // The volatile copy is made when a row's operation runs, not when the table is built, so a fault
  // is thrown inside FaultOf.
  auto v = [](long double x) {
    volatile long double copy = x;
    return Extended(copy);
  };
  // The range ends near 1.19e4932, so 1e4000 / 1e-4000 = 1e8000 overflows, while 1e-3000 squared
  // is below the smallest subnormal and quietly becomes zero. Zero over zero is an invalid
  // operation, not a division by zero, and the sign of a zero divisor does not change the kind.
  const Row rows[] = {
      {"product beyond range", [&] { return (v(kMax) * v(2)).value(); }, Fault::Overflow},
      {"negative sum beyond range", [&] { return (v(-kMax) + v(-kMax)).value(); }, Fault::Overflow},
      {"difference beyond range", [&] { return (v(kMax) - v(-kMax)).value(); }, Fault::Overflow},
      {"quotient beyond range", [&] { return (v(1e4000L) / v(1e-4000L)).value(); },
       Fault::Overflow},
      {"nonzero over zero", [&] { return (v(1) / v(0)).value(); }, Fault::DivisionByZero},
      {"negative over minus zero", [&] { return (v(-3) / v(-0.0L)).value(); },
       Fault::DivisionByZero},
      {"subnormal over zero", [&] { return (v(kTiny) / v(0)).value(); }, Fault::DivisionByZero},
      {"zero over zero", [&] { return (v(0) / v(-0.0L)).value(); }, Fault::InvalidOperation},
      {"square root of a negative", [&] { return Sqrt(v(-1e-4000L)).value(); },
       Fault::InvalidOperation},
      {"underflow to zero is no fault", [&] { return (v(1e-3000L) * v(1e-3000L)).value(); },
       Fault::None},
      {"subnormal result is no fault", [&] { return (v(LDBL_MIN) / v(1024)).value(); },
       Fault::None},
      {"subnormal operands are no fault", [&] { return (v(kTiny) * v(kTiny) + v(kTiny)).value(); },
       Fault::None},
      {"square root of minus zero", [&] { return Sqrt(v(-0.0L)).value(); }, Fault::None},
      {"largest finite product", [&] { return (v(kMax) * v(1)).value(); }, Fault::None},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FaultOf(row.operation), row.expected);
  }
}

TEST(ExtendedArithmetic, RoundsEveryOperationToExtended) {
  volatile long double one = 1;
  const Extended epsilon = std::ldexp(one, -64);  // half an ulp of 1
  // (1 + 2^-64) ties to even at 1; (1 + 2^-64) + 2^-64 therefore stays 1.
  EXPECT_EQ(((Extended(one) + epsilon) + epsilon).value(), 1.0L);
  // Adding the two halves first gives 2^-63, a whole ulp of 1, so this sum does move. If
  // intermediate results were kept in a wider format, the check above would give this value too.
  EXPECT_EQ((Extended(one) + (epsilon + epsilon)).value(), 1.0L + std::ldexp(1.0L, -63));
}

TEST(Power, FollowsItsSpecialValues) {
  volatile long double e = 7.25L;
  // A zero base gives zero for these exponents, even 0 and -1, unlike std::pow, which returns 1
  // for 0^0 and infinity for 0^-1.
  EXPECT_EQ(PowerOf<Extended>(0, 0).value(), 0.0L);
  EXPECT_EQ(PowerOf<Extended>(0, -1).value(), 0.0L);
  EXPECT_EQ(PowerOf<Extended>(-0.0L, 2).value(), 0.0L);
  for (long double exponent : {-1e30L, -3.5L, 0.0L, 1e-20L, 2.0L, 1e4000L}) {
    SCOPED_TRACE(static_cast<double>(exponent));
    EXPECT_TRUE(SameBits(PowerOf<Extended>(1, exponent).value(), 1.0L));
  }
  // The reference is computed in double, so the bounds are a few double ulps: near 2^7.25, about
  // 152, one ulp is 2.8e-14.
  EXPECT_NEAR(static_cast<double>(PowerOf<Extended>(2, e).value()), std::pow(2.0, 7.25), 1e-13);
  EXPECT_NEAR(static_cast<double>(PowerOf<Extended>(10, -2.5L).value()), std::pow(10.0, -2.5),
              1e-18);
}

TEST(Power, FaultsForNegativeBaseAndHugeResults) {
  volatile long double eight = -8;
  // The exponent is only near one third, and a negative base faults even though -8 has a real cube
  // root; CubeRootOf is the function that accepts negative values.
  EXPECT_EQ(FaultOf([&] { return PowerOf<Extended>(eight, kOneThird).value(); }),
            Fault::InvalidOperation);
  // This base is the smallest subnormal with a minus sign; it must count as negative and not as
  // zero.
  EXPECT_EQ(FaultOf([&] { return PowerOf<Extended>(-0x1p-16445L, 0.5L).value(); }),
            Fault::InvalidOperation);
  EXPECT_EQ(FaultOf([&] { return PowerOf<Extended>(10, 5000).value(); }), Fault::Overflow);
  EXPECT_EQ(FaultOf([&] { return PowerOf<Extended>(10, 1e4900L).value(); }), Fault::Overflow);
  // Far below the range the result underflows to zero without a fault.
  EXPECT_EQ(FaultOf([&] { return PowerOf<Extended>(10, -6000).value(); }), Fault::None);
  EXPECT_EQ(PowerOf<Extended>(10, -6000).value(), 0.0L);
}

TEST(ArcCos, GivesExactEndpointsAndMiddle) {
  // Exact bits matter here because -0.0 equals 0.0 under EXPECT_EQ, so a wrong sign of zero would
  // go unnoticed.
  EXPECT_TRUE(SameBits(ArcCosOf<Extended>(1).value(), 0.0L));
  EXPECT_TRUE(SameBits(ArcCosOf<Extended>(-1).value(), kPi));
  EXPECT_TRUE(SameBits(ArcCosOf<Extended>(0).value(), kPiOverTwo));
  EXPECT_TRUE(SameBits(ArcCosOf<Extended>(-0.0L).value(), kPiOverTwo));
  EXPECT_NEAR(static_cast<double>(ArcCosOf<Extended>(0.5L).value()), std::acos(0.5), 1e-15);
  EXPECT_NEAR(static_cast<double>(ArcCosOf<Extended>(-0.5L).value()), std::acos(-0.5), 1e-15);
  // The neighbours of the endpoints are still inside the domain.
  EXPECT_EQ(FaultOf([] { return ArcCosOf<Extended>(std::nextafter(1.0L, 0.0L)).value(); }),
            Fault::None);
  EXPECT_EQ(FaultOf([] { return ArcCosOf<Extended>(std::nextafter(-1.0L, 0.0L)).value(); }),
            Fault::None);
  // The neighbour below 1 is 1 - 2^-64, whose arc cosine is about sqrt(2 * 2^-64) = 3.3e-10, so
  // the result must not collapse to zero.
  EXPECT_GT(ArcCosOf<Extended>(std::nextafter(1.0L, 0.0L)).value(), 0.0L);
}

TEST(ArcCos, FaultsJustBeyondTheDomain) {
  // The first two values are a single ulp outside [-1, 1]; they must fault, not be clamped to the
  // endpoint.
  const long double beyond[] = {std::nextafter(1.0L, 2.0L), std::nextafter(-1.0L, -2.0L), 2.0L,
                                -1e10L};
  for (long double x : beyond) {
    // As doubles the two neighbours round to 1 and -1, so the trace shows them that way.
    SCOPED_TRACE(static_cast<double>(x));
    EXPECT_EQ(FaultOf([x] { return ArcCosOf<Extended>(x).value(); }), Fault::InvalidOperation);
  }
}

TEST(CubeRoot, IsOddAndExactAtZeroAndOne) {
  EXPECT_TRUE(SameBits(CubeRootOf<Extended>(0).value(), 0.0L));
  // Minus zero gives plus zero, the one place where the sign of the argument is not carried over.
  EXPECT_TRUE(SameBits(CubeRootOf<Extended>(-0.0L).value(), 0.0L));
  EXPECT_TRUE(SameBits(CubeRootOf<Extended>(1).value(), 1.0L));
  EXPECT_TRUE(SameBits(CubeRootOf<Extended>(-1).value(), -1.0L));
  // The samples run from subnormals, 1e-4940 and 1e-4950, to the largest finite value. All are
  // positive, so the loop can negate each one and divide by its cube root.
  const long double samples[] = {27, 8, 2, 1e-30L, 3.5e4000L, 1e-4940L, LDBL_MAX, 1e-4950L};
  for (long double x : samples) {
    SCOPED_TRACE(static_cast<double>(x));
    const long double root = CubeRootOf<Extended>(x).value();
    EXPECT_TRUE(SameBits(CubeRootOf<Extended>(-x).value(), -root));
    // The logarithm's rounding grows with |ln x| through the exponential, so the bound
    // widens with it; near 1 the root is within a few ulps.
    const long double bound = 1e-19L * (2 + std::fabs(std::log(x)));
    // The error is relative. For 27, ln x is about 3.3 and the bound 5.3e-19; for LDBL_MAX, ln x
    // is about 11357 and the bound 1.1e-15.
    EXPECT_LE(std::fabs(root - std::cbrt(x)) / std::cbrt(x), bound);
  }
}

}  // namespace
}  // namespace zandrix
