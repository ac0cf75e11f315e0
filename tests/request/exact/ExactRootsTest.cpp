/*
 * Pins down the solver's visible answers: the kind of solution, the order and multiplicity of the
 * roots, and the rounded digits. Most tests are tables of cases passed to Check, which solves the
 * texts and compares the lines Describe makes of the result; others build their coefficients in
 * loops or inspect the rounded coefficients of the equation line. The inputs lean towards places
 * where floating point would go wrong: double roots, rounding ties, close clusters and huge or
 * tiny magnitudes.
 */
#include "ExactRoots.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Describe.h"

namespace zandrix {
namespace {

using testing::Describe;
using testing::SolveTexts;
using Lines = std::vector<std::string>;

// The first expected line is the kind's name and the rest are the roots in printed order, so a
// kind without roots has one line.
struct Case {
  const char* name;
  std::vector<std::string> coefficients;  // highest power first
  int precision;
  Lines expected;
};

// The precision is used twice, for solving and for printing, and must be the same in both.
// EXPECT_EQ lets the remaining cases of a table run after a failure.
void Check(const Case& c) {
  SCOPED_TRACE(c.name);
  EXPECT_EQ(Describe(SolveTexts(c.coefficients, c.precision), c.precision), c.expected);
}

// Two real roots come larger first. For -x^2 - 2x - 5 the discriminant is -16, and dividing its
// root's size 4 by 2a = -2 would give -2 as the imaginary part; the expected line still has 2.
TEST(ExactRoots, EveryClassificationOfTheQuadraticTab) {
  const Case cases[] = {
      {"0 = 0", {"0", "0", "0"}, 4, {"Identity"}},
      {"5 = 0", {"0", "0", "5"}, 4, {"FalseEquation"}},
      {"2x - 4", {"0", "2", "-4"}, 4, {"OneRoot", "2"}},
      {"2x", {"0", "2", "0"}, 4, {"OneRoot", "0"}},
      {"(x-1)(x-2)", {"1", "-3", "2"}, 4, {"TwoSeparate", "2", "1"}},
      {"(x+1)(x+2)", {"1", "3", "2"}, 4, {"TwoSeparate", "-1", "-2"}},
      {"x^2 - 4, larger first", {"1", "0", "-4"}, 4, {"TwoSeparate", "2", "-2"}},
      {"(x-1)^2", {"1", "-2", "1"}, 4, {"TwoIdentical", "1 (x2)"}},
      {"x^2", {"1", "0", "0"}, 4, {"TwoIdentical", "0 (x2)"}},
      {"x^2 + 2x + 5", {"1", "2", "5"}, 4, {"TwoComplex", "-1 +/- i * 2"}},
      {"negative a keeps im > 0", {"-1", "-2", "-5"}, 4, {"TwoComplex", "-1 +/- i * 2"}},
      {"x^2 + 1", {"1", "0", "1"}, 4, {"TwoComplex", "0 +/- i * 1"}},
      {"x^2 - 2 at 18 digits",
       {"1", "0", "-2"},
       18,
       {"TwoSeparate", "1.41421356237309505", "-1.41421356237309505"}},
  };
  for (const Case& c : cases) Check(c);
}

// Three separate roots descend, but a simple root precedes a double one even when it is smaller,
// as in -2 before 1 (x2), and the real root precedes a complex pair. With a zero cube term the
// answer is the quadratic's, kind included.
TEST(ExactRoots, EveryClassificationOfTheCubicTab) {
  const Case cases[] = {
      {"no cube term: the quadratic's answer", {"0", "1", "-3", "2"}, 4, {"TwoSeparate", "2", "1"}},
      {"0 = 0", {"0", "0", "0", "0"}, 4, {"Identity"}},
      {"x^3", {"1", "0", "0", "0"}, 4, {"ThreeIdentical", "0 (x3)"}},
      {"(x+1)^3", {"1", "3", "3", "1"}, 4, {"ThreeIdentical", "-1 (x3)"}},
      {"(x+2)(x-1)^2", {"1", "0", "-3", "2"}, 4, {"OneSeparateTwoIdentical", "-2", "1 (x2)"}},
      {"(x-1)^2(x-2)", {"1", "-4", "5", "-2"}, 4, {"OneSeparateTwoIdentical", "2", "1 (x2)"}},
      {"x (x-1)^2", {"1", "-2", "1", "0"}, 4, {"OneSeparateTwoIdentical", "0", "1 (x2)"}},
      {"x^2 (x-3)", {"1", "-3", "0", "0"}, 4, {"OneSeparateTwoIdentical", "3", "0 (x2)"}},
      {"x^3 - 1", {"1", "0", "0", "-1"}, 4, {"OneRealTwoComplex", "1", "-0.5 +/- i * 0.866"}},
      {"x^3 + 8", {"1", "0", "0", "8"}, 4, {"OneRealTwoComplex", "-2", "1 +/- i * 1.732"}},
      {"(x-1)(x^2+1)", {"1", "-1", "1", "-1"}, 4, {"OneRealTwoComplex", "1", "0 +/- i * 1"}},
      {"x (x^2+1)", {"1", "0", "1", "0"}, 4, {"OneRealTwoComplex", "0", "0 +/- i * 1"}},
      {"(x-1)(x-2)(x-3), descending", {"1", "-6", "11", "-6"}, 4, {"ThreeSeparate", "3", "2", "1"}},
      {"x (x-1)(x+1)", {"1", "0", "-1", "0"}, 4, {"ThreeSeparate", "1", "0", "-1"}},
      {"x^3 - 3x + 1, three irrational",
       {"1", "0", "-3", "1"},
       18,
       {"ThreeSeparate", "1.53208888623795607", "0.347296355333860698", "-1.87938524157181677"}},
      {"x^3 - 2, irreducible with a pair",
       {"1", "0", "0", "-2"},
       18,
       {"OneRealTwoComplex", "1.25992104989487316",
        "-0.629960524947436582 +/- i * 1.0911236359717214"}},
  };
  for (const Case& c : cases) Check(c);
}

// The double root 1 of (x-1)^2 (x-2) is double, and x^3 - 2x^2 + x has the double root 1 and 0.
TEST(ExactRoots, RepeatedRootsThatTheClassicFormulasMiss) {
  // The cubic discriminant is 720 - 512 + 400 - 500 - 108 = 0. The classification hangs on that
  // exact zero: the slightest rounding error in a term would turn the double root into two
  // separate roots or a complex pair.
  Check({"1, -4, 5, -2", {"1", "-4", "5", "-2"}, 4, {"OneSeparateTwoIdentical", "2", "1 (x2)"}});
  Check({"1, -4, 5, -2 at 18",
         {"1", "-4", "5", "-2"},
         18,
         {"OneSeparateTwoIdentical", "2", "1 (x2)"}});
  // The simple root 0 is listed first although the double root 1 is larger.
  Check({"x^3 - 2x^2 + x", {"1", "-2", "1", "0"}, 18, {"OneSeparateTwoIdentical", "0", "1 (x2)"}});
}

// Every (x-a)^2 (x-b) with a != b in -12..12: the simple root b first, then the double a.
TEST(ExactRoots, AllSixHundredIntegerCubicsWithADoubleRootAreClassifiedRight) {
  int checked = 0;
  for (int a = -12; a <= 12; ++a) {
    for (int b = -12; b <= 12; ++b) {
      // Equal values would make a triple root, which is another kind. For a = 2, b = -1 the
      // coefficients below are 1, -3, 0 and 4, that is x^3 - 3x^2 + 4 = (x-2)^2 (x+1). As they are
      // built from ints, a zero is written "0" and never "-0".
      if (a == b)
        continue;
      // (x-a)^2 (x-b) = x^3 - (2a+b) x^2 + (a^2+2ab) x - a^2 b
      const std::vector<std::string> c = {"1", std::to_string(-(2 * a + b)),
                                          std::to_string(a * a + 2 * a * b),
                                          std::to_string(-a * a * b)};
      SCOPED_TRACE("a = " + std::to_string(a) + ", b = " + std::to_string(b));
      const Lines expected = {"OneSeparateTwoIdentical", std::to_string(b),
                              std::to_string(a) + " (x2)"};
      // The roots have two digits at most, so the same text is expected at both precisions.
      for (const int precision : {4, 18})
        EXPECT_EQ(Describe(SolveTexts(c, precision), precision), expected);
      ++checked;
    }
  }
  // 25 * 25 pairs less the 25 with a = b. The count guards against an edit to the loops that
  // silently skips cases.
  EXPECT_EQ(checked, 600);
}

// A root exactly on a rounding tie rounds away from zero, at every precision.
TEST(ExactRoots, TiesRoundAwayFromZero) {
  // Rounding half to even would turn 1.2345 into 1.234, so that case tells the two rules apart,
  // and its negative twin shows that the rule goes by magnitude. A carry can lengthen the number:
  // 9.995 at 3 digits becomes 10. The real and imaginary parts of a pair are rounded separately,
  // so there is a tie for each: 1.2345^2 = 1.52399025 puts the imaginary part on one.
  const Case cases[] = {
      {"x - 1.2345 at 4", {"0", "1", "-1.2345"}, 4, {"OneRoot", "1.235"}},
      {"x + 1.2345 at 4", {"0", "1", "1.2345"}, 4, {"OneRoot", "-1.235"}},
      {"0.125 at 2", {"0", "8", "-1"}, 2, {"OneRoot", "0.13"}},
      {"-1234.5 at 4", {"0", "2", "2469"}, 4, {"OneRoot", "-1235"}},
      {"9.995 at 3 carries", {"0", "1", "-9.995"}, 3, {"OneRoot", "10"}},
      {"99995 at 4 carries into E5", {"0", "1", "-99995"}, 4, {"OneRoot", "1E5"}},
      {"18 digits and a 5",
       {"0", "1", "-1.000000000000000005"},
       18,
       {"OneRoot", "1.00000000000000001"}},
      {"(x-1.2345)(x-2)", {"1", "-3.2345", "2.469"}, 4, {"TwoSeparate", "2", "1.235"}},
      {"(x+1.2345)(x+2)", {"1", "3.2345", "2.469"}, 4, {"TwoSeparate", "-1.235", "-2"}},
      {"(x-1.2345)^2 + 1: re on a tie",
       {"1", "-2.469", "2.52399025"},
       4,
       {"TwoComplex", "1.235 +/- i * 1"}},
      {"x^2 + 1.2345^2: im on a tie",
       {"1", "0", "1.52399025"},
       4,
       {"TwoComplex", "0 +/- i * 1.235"}},
      {"(x-1.2345)(x^2+1)",
       {"1", "-1.2345", "1", "-1.2345"},
       4,
       {"OneRealTwoComplex", "1.235", "0 +/- i * 1"}},
      {"(x-0.45)(x-0.55)(x-2.5) at 2? no: at 1 digit the tie",
       {"1", "-3.5", "2.7475", "-0.61875"},
       2,
       {"ThreeSeparate", "2.5", "0.55", "0.45"}},
      {"(x-2.45)^2(x-1.35) at 2",
       {"1", "-6.25", "12.6175", "-8.103375"},
       2,
       {"OneSeparateTwoIdentical", "1.4", "2.5 (x2)"}},
  };
  for (const Case& c : cases) Check(c);
}

// The coefficients are the decimal numbers typed, not their binary neighbours.
TEST(ExactRoots, DecimalCoefficientsAreExact) {
  // 1.15 is a tie at 2 digits; its 80-bit neighbour lies below it.
  Check({"x - 1.15 at 2", {"0", "1", "-1.15"}, 2, {"OneRoot", "1.2"}});
  // (x - 0.1)^2: one tenth twice, exactly.
  Check({"(x - 0.1)^2", {"1", "-0.2", "0.01"}, 18, {"TwoIdentical", "0.1 (x2)"}});
  // The coefficients are 3 * 0.1, 3 * 0.01 and 0.001. None of these decimals has a finite binary
  // expansion, so binary rounding could split the triple root.
  Check({"(x - 0.1)^3", {"1", "-0.3", "0.03", "-0.001"}, 18, {"ThreeIdentical", "0.1 (x3)"}});
  // The sum is 0.6, the pairwise products 0.02 + 0.03 + 0.06 make 0.11, and the product is 0.006;
  // exact roots print as short decimals even at 18 digits.
  Check({"(x-0.1)(x-0.2)(x-0.3)",
         {"1", "-0.6", "0.11", "-0.006"},
         18,
         {"ThreeSeparate", "0.3", "0.2", "0.1"}});
}

// A fraction is its exact quotient, not a rounded decimal of it: 1/3 x^2 - x + 2/3 has the
// roots 2 and 1 exactly, and a double root of fractions stays double.
TEST(ExactRoots, FractionCoefficientsAreExactQuotients) {
  // Numerator and denominator may each be a decimal, have an exponent or be negative. In the case
  // with decimals inside, the square term is 2/7 - 2/3 = -8/21, written as -0.8/2.1. The last two
  // cases have quotients or roots of extreme size, such as 1E4000 / (1E4000/3) = 3.
  const Case cases[] = {
      {"(x-2)(x-1)/3", {"1/3", "-1", "2/3"}, 18, {"TwoSeparate", "2", "1"}},
      {"(x-1/3)(x-2/7)",
       {"1", "-13/21", "2/21"},
       18,
       {"TwoSeparate", "0.333333333333333333", "0.285714285714285714"}},
      {"(x-1/3)^2, scaled",
       {"3/-1", "2", "-1/3"},
       18,
       {"TwoIdentical", "0.333333333333333333 (x2)"}},
      {"(x-1/3)^3",
       {"1", "-1", "1/3", "-1/27"},
       18,
       {"ThreeIdentical", "0.333333333333333333 (x3)"}},
      {"(x+2/7)(x-1/3)^2, decimals inside",
       {"2.1/2.1", "-0.8/2.1", "-0.5/6.3", "2E-2/0.63"},
       6,
       {"OneSeparateTwoIdentical", "-0.285714", "0.333333 (x2)"}},
      {"1E4000/3 x - 1E4000", {"0", "1E4000/3", "-1E4000"}, 4, {"OneRoot", "3"}},
      {"1E-4950/1E4900 x - 1", {"0", "1E-4950/1E4900", "-1"}, 4, {"OneRoot", "1E9850"}},
  };
  for (const Case& c : cases) Check(c);

  // The result's coefficients are indexed by power, so the first text is found at index 3. They
  // are the rounded numbers of the equation line.
  const ExactSolution s = SolveTexts({"1/3", "-3/-3", "-2/7", "0/5"}, 4);
  EXPECT_EQ(testing::Show(s.coefficients[3], 4), "0.3333");
  EXPECT_FALSE(s.coefficientIsOne[3]);
  EXPECT_EQ(testing::Show(s.coefficients[2], 4), "1");
  // The flag follows the value of the quotient and not its spelling: -3/-3 counts as one.
  EXPECT_TRUE(s.coefficientIsOne[2]);
  EXPECT_EQ(testing::Show(s.coefficients[1], 4), "-0.2857");
  // A zero numerator over a nonzero denominator is a plain zero.
  EXPECT_TRUE(s.coefficients[0].IsZero());
}

// Coefficients and roots far outside the 80-bit range keep every digit.
TEST(ExactRoots, MagnitudesBeyondTheExtendedRange) {
  Check(
      {"leading 1E-4950 is not zero", {"1E-4950", "1", "1"}, 4, {"TwoSeparate", "-1", "-1E4950"}});
  // The product of the roots is 1E4000 and their sum -1E8000, so the smaller root is 1E8000 times
  // closer to zero than the larger. Subtracting nearly equal terms of the quadratic formula at
  // fixed precision would lose it altogether.
  Check({"roots 1E8000 apart",
         {"1E-4000", "1E4000", "1"},
         4,
         {"TwoSeparate", "-1E-4000", "-1E8000"}});
  // 1E4900 / 1E-4950 = 1E9850, while the largest 80-bit extended number is about 1E4932.
  Check({"a linear root at 1E9850", {"0", "1E-4950", "-1E4900"}, 4, {"OneRoot", "1E9850"}});
  // The discriminant is 4E-4000 - 4E-4000, an exact zero between two tiny terms.
  Check({"a tiny double root", {"1", "-2E-2000", "1E-4000"}, 4, {"TwoIdentical", "1E-2000 (x2)"}});
  // x^3 = 1E4500 / 1E-4500 = 1E9000, so the real root is 1E3000 and the pair is that times -1/2
  // and sqrt(3)/2.
  Check({"cube root of 1E9000",
         {"1E-4500", "0", "0", "-1E4500"},
         18,
         {"OneRealTwoComplex", "1E3000", "-5E2999 +/- i * 8.66025403784438647E2999"}});
}

// Distinct roots stay distinct however close; at few digits they print alike.
TEST(ExactRoots, ClustersOfDistinctRoots) {
  // The gap shrinks from 1E-6 to 1E-15. At the small end 1 + 1E-15 has 16 digits, so it can still
  // be told from 1 when 18 are printed.
  for (int k = 6; k <= 15; ++k) {
    const std::string delta = "1E-" + std::to_string(k);
    // (x-1)(x-1-d)(x-2) = x^3 - (4+d) x^2 + (5+3d) x - (2+2d)
    const std::string d = "0." + std::string(static_cast<std::size_t>(k - 1), '0') + "1";
    // The decimals are assembled as text so that no double rounds them. For k = 6 the gap is
    // 0.000001 and the coefficients are -4.000001, 5.000003 and -2.000002.
    const std::vector<std::string> c = {
        "1", "-4." + d.substr(2), "5." + std::string(static_cast<std::size_t>(k - 1), '0') + "3",
        "-2." + std::string(static_cast<std::size_t>(k - 1), '0') + "2"};
    SCOPED_TRACE("gap " + delta);
    // At 4 digits both close roots print as 1, yet the kind must remain ThreeSeparate: it is
    // decided from the exact equation, not from the printed digits.
    EXPECT_EQ(Describe(SolveTexts(c, 4), 4), (Lines{"ThreeSeparate", "2", "1", "1"}));
    EXPECT_EQ(Describe(SolveTexts(c, 18), 18),
              (Lines{"ThreeSeparate", "2",
                     "1." + std::string(static_cast<std::size_t>(k - 1), '0') + "1", "1"}));
  }
  // sqrt(2) and a decimal 5E-17 below it.
  Check({"(x^2-2)(x-1.41421356237309500)",
         {"1", "-1.414213562373095", "-2", "2.82842712474619"},
         18,
         {"ThreeSeparate", "1.41421356237309505", "1.414213562373095", "-1.41421356237309505"}});
  // A pair 1E-15 off the real axis is still a pair.
  Check({"(x-1)((x-2)^2 + 1E-30)",
         {"1", "-5", "8.000000000000000000000000000001", "-4.000000000000000000000000000001"},
         4,
         {"OneRealTwoComplex", "1", "2 +/- i * 1E-15"}});
}

// The equation line follows the same rounding rule as the roots, so -1.2345 is a tie that goes to
// -1.235, and 1E-4950 is printed and not dropped as zero.
TEST(ExactRoots, EquationLineCoefficientsAreRoundedExactly) {
  const ExactSolution s = SolveTexts({"1.00001", "-1.2345", "1E-4950", "1"}, 4);
  EXPECT_EQ(s.degree, 3);
  EXPECT_EQ(testing::Show(s.coefficients[3], 4), "1");
  // 1.00001 prints as 1 at 4 digits but is not one. The flag comes from the exact value, so a
  // coefficient that merely looks like one can be told from a true one.
  EXPECT_FALSE(s.coefficientIsOne[3]);
  EXPECT_EQ(testing::Show(s.coefficients[2], 4), "-1.235");
  EXPECT_EQ(testing::Show(s.coefficients[1], 4), "1E-4950");
  EXPECT_EQ(testing::Show(s.coefficients[0], 4), "1");
  EXPECT_TRUE(s.coefficientIsOne[0]);

  // Four texts with a leading zero: the degree reported is that of the equation that remains, not
  // the number of texts less one.
  const ExactSolution q = SolveTexts({"0", "1", "-3", "2"}, 4);
  EXPECT_EQ(q.degree, 2) << "without a cube term the line is the degree-2 one";
  EXPECT_TRUE(q.coefficientIsOne[2]);
}

// A precision of 1 is raised to 2 and one of 40 lowered to 18. The solver gets the raw number
// while Describe gets the corrected one, so the digits can match only if the solver made the
// correction itself.
TEST(ExactRoots, PrecisionIsBroughtIntoRange) {
  EXPECT_EQ(Describe(SolveTexts({"0", "3", "-1"}, 1), 2), (Lines{"OneRoot", "0.33"}));
  EXPECT_EQ(Describe(SolveTexts({"0", "3", "-1"}, 40), 18),
            (Lines{"OneRoot", "0.333333333333333333"}));
}

}  // namespace
}  // namespace zandrix
