// The exact forms: their text by kind of root, whether a line's numbers are already exact, and
// the value of every form evaluated back and compared with the certified digits and the
// equation.
#include <acb.h>
#include <acb_poly.h>
#include <arb.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Describe.h"
#include "ExactRoots.h"
#include "FormEvaluation.h"
#include "FormText.h"
#include "LibrarySolver.h"
#include "RandomCases.h"

namespace zandrix {
namespace {

// Takes plain decimals, highest power first, and stores them by power. A text that cannot be read
// is reported with EXPECT_TRUE because the fatal ASSERT macros need a function returning void.
ExactSolution SolveWithForms(const std::vector<std::string>& texts, int precision) {
  std::array<ExactDecimal, 4> c{};
  const int degree = static_cast<int>(texts.size()) - 1;
  for (int i = 0; i <= degree; ++i)
    EXPECT_TRUE(ReadExactDecimal(texts[static_cast<std::size_t>(i)], '.',
                                 c[static_cast<std::size_t>(degree - i)]));
  return exact::SolveInLibrary(degree, c, precision, WithForms::Yes);
}

// A root line as "re form | im form", with " (exact)" when its numbers are the exact value.
std::vector<std::string> FormLines(const ExactSolution& s) {
  std::vector<std::string> lines;
  for (const ExactRoot& r : s.roots) {
    std::string line = FormText(r.forms.re);
    if (r.IsPair())
      line += " | " + FormText(r.forms.im);
    // The mark concerns the rounded digits, not the form: at 4 digits 1/2 is shown as 0.5 and gets
    // it, while 1/3 is shown as 0.3333 and does not.
    if (r.forms.numbersExact)
      line += " (exact)";
    lines.push_back(line);
  }
  return lines;
}

struct Case {
  const char* name;
  std::vector<std::string> coefficients;  // highest power first
  std::vector<std::string> expected;
};

// The expected texts are fully reduced. For x^2 - 2x - 1 the discriminant is 8, its root
// 2*sqrt(2), and (2 + 2*sqrt(2))/2 becomes 1 + sqrt(2). For x^3 + x + 1 the cube roots of -1/2 +/-
// sqrt(93)/18 are brought over 6: multiplied by 6^3 = 216, the radicands become -108 +/-
// 12*sqrt(93).
TEST(ExactForms, EveryKindOfRoot) {
  const Case cases[] = {
      {"rational", {"3", "-5", "-28"}, {"4 (exact)", "-7/3"}},
      {"linear", {"0", "3", "-1"}, {"1/3"}},
      {"a root of zero", {"1", "-1", "0"}, {"1 (exact)", "0 (exact)"}},
      {"surd pair", {"1", "-3", "1"}, {"(3 + sqrt(5))/2", "(3 - sqrt(5))/2"}},
      {"surd pair, common factor", {"1", "-2", "-1"}, {"1 + sqrt(2)", "1 - sqrt(2)"}},
      {"square factor out of the root", {"1", "0", "-8"}, {"2*sqrt(2)", "-2*sqrt(2)"}},
      {"surd over a denominator", {"4", "0", "-5"}, {"sqrt(5)/2", "-sqrt(5)/2"}},
      {"complex surd pair", {"1", "1", "1"}, {"-1/2 | sqrt(3)/2"}},
      {"complex rational pair", {"1", "2", "5"}, {"-1 | 2 (exact)"}},
      {"complex, real part zero", {"1", "0", "1"}, {"0 | 1 (exact)"}},
      {"complex, shown rounded", {"3", "0", "1"}, {"0 | sqrt(3)/3"}},
      {"decimal leading coefficient", {"0.5", "-1", "-1"}, {"1 + sqrt(3)", "1 - sqrt(3)"}},
      {"double rational root", {"9", "-6", "1"}, {"1/3"}},
      {"double root, exact", {"4", "-4", "1"}, {"1/2 (exact)"}},
      {"shifted cube root",
       {"1", "-3", "3", "-3"},
       {"1 + cbrt(2)", "(2 - cbrt(2))/2 | sqrt(3)*cbrt(2)/2"}},
      {"cube root", {"1", "0", "0", "-2"}, {"cbrt(2)", "-cbrt(2)/2 | sqrt(3)*cbrt(2)/2"}},
      {"cube root of a fraction",
       {"4", "0", "0", "-1"},
       {"cbrt(2)/2", "-cbrt(2)/4 | sqrt(3)*cbrt(2)/4"}},
      {"Cardano with a square root",
       {"1", "0", "1", "1"},
       {"(cbrt(-108 + 12*sqrt(93)) + cbrt(-108 - 12*sqrt(93)))/6",
        "(-cbrt(-108 + 12*sqrt(93)) - cbrt(-108 - 12*sqrt(93)))/12 | "
        "sqrt(3)*(cbrt(-108 + 12*sqrt(93)) - cbrt(-108 - 12*sqrt(93)))/12"}},
      {"three real, cosine form",
       {"1", "0", "-3", "1"},
       {"2*cos(acos(-1/2)/3)", "2*cos(acos(-1/2)/3 - 2*pi/3)", "2*cos(acos(-1/2)/3 - 4*pi/3)"}},
      {"three real with a shift and a surd",
       {"1", "-1", "-2", "1"},
       {"(1 + 2*sqrt(7)*cos(acos(-sqrt(7)/14)/3))/3",
        "(1 + 2*sqrt(7)*cos(acos(-sqrt(7)/14)/3 - 2*pi/3))/3",
        "(1 + 2*sqrt(7)*cos(acos(-sqrt(7)/14)/3 - 4*pi/3))/3"}},
      {"one separate, two identical", {"1", "0", "-3", "2"}, {"-2 (exact)", "1 (exact)"}},
      {"three identical", {"27", "-27", "9", "-1"}, {"1/3"}},
      {"rational and complex pair", {"1", "0", "0", "-1"}, {"1 (exact)", "-1/2 | sqrt(3)/2"}},
      {"rational above a surd pair", {"1", "-3", "-2", "6"}, {"3 (exact)", "sqrt(2)", "-sqrt(2)"}},
      {"rational between a surd pair",
       {"1", "-1", "-2", "2"},
       {"sqrt(2)", "1 (exact)", "-sqrt(2)"}},
      {"three rationals", {"1", "0", "-7", "6"}, {"2 (exact)", "1 (exact)", "-3 (exact)"}},
      {"no roots to write", {"0", "0", "5"}, {}},
  };
  for (const Case& c : cases) {
    // Names the case in a failure message, since all cases share one assertion.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormLines(SolveWithForms(c.coefficients, 4)), c.expected);
  }
}

// An integer under sqrt or cbrt below 2^64 has no square or cube factor left, however large
// the number it was taken from: here 2087809^2 or 1009^2 (or 1009^3) hides in a discriminant
// above 2^64 that the primes below 1000 bring below it.
TEST(ExactForms, NoPowerFactorLeftUnderARootBelowAWord) {
  // In "b even" half of b is 23, and 23^2 + 9125092538724073048 = 9125092538724073577 = 2087809^2
  // * 2093417. "b odd" reaches the same number as 1 + 4 * 2281273134681018394, so there the
  // denominator 2 remains. The common factors 2 and 12 divide out to these two equations and must
  // give the same texts. In the cube case 32288 is 32 * 1009.
  const Case cases[] = {
      {"b even",
       {"1", "-46", "-9125092538724073048"},
       {"23 + 2087809*sqrt(2093417)", "23 - 2087809*sqrt(2093417)"}},
      {"b odd",
       {"1", "1", "-2281273134681018394"},
       {"(-1 + 2087809*sqrt(2093417))/2", "(-1 - 2087809*sqrt(2093417))/2"}},
      {"common factor 2",
       {"2", "2", "-4562546269362036788"},
       {"(-1 + 2087809*sqrt(2093417))/2", "(-1 - 2087809*sqrt(2093417))/2"}},
      {"common factor 12",
       {"12", "-552", "-109501110464688876576"},
       {"23 + 2087809*sqrt(2093417)", "23 - 2087809*sqrt(2093417)"}},
      {"two large primes stay under the root",
       {"4", "288", "-4072470604067154892"},
       {"-36 + 1009*sqrt(1000036000099)", "-36 - 1009*sqrt(1000036000099)"}},
      {"cube factor",
       {"1", "0", "0", "-33660823494039535616"},
       {"32288*cbrt(1000003)", "-16144*cbrt(1000003) | 16144*sqrt(3)*cbrt(1000003)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormLines(SolveWithForms(c.coefficients, 4)), c.expected);
  }
}

TEST(ExactForms, ExactNumbersDependOnThePrecision) {
  // 1/8 = 0.125 needs three digits; 1/3 is never exact.
  EXPECT_EQ(FormLines(SolveWithForms({"0", "8", "-1"}, 2)), std::vector<std::string>{"1/8"});
  // One more digit than above is enough: 0.125 now fits without rounding, so the same form gains
  // the mark.
  EXPECT_EQ(FormLines(SolveWithForms({"0", "8", "-1"}, 3)),
            std::vector<std::string>{"1/8 (exact)"});
  // The root is 1E-40 / 1E-30 = 1E-10, a single digit and therefore exact at 4, while the form
  // still writes the denominator out in full.
  EXPECT_EQ(FormLines(SolveWithForms({"0", "1E-30", "-1E-40"}, 4)),
            std::vector<std::string>{"1/10000000000 (exact)"});
}

// Leaves the forms argument at its default. The equation is x^2 - 3x + 1, whose roots do get surd
// forms when these are asked for, so empty forms here come from the setting and not from the
// roots.
TEST(ExactForms, WithoutFormsNothingIsAdded) {
  std::array<ExactDecimal, 4> c{};
  ASSERT_TRUE(ReadExactDecimal("1", '.', c[2]));
  ASSERT_TRUE(ReadExactDecimal("-3", '.', c[1]));
  ASSERT_TRUE(ReadExactDecimal("1", '.', c[0]));
  for (const ExactRoot& r : exact::SolveInLibrary(2, c, 4).roots) {
    EXPECT_TRUE(r.forms.re.empty());
    EXPECT_TRUE(r.forms.im.empty());
  }
}

TEST(ExactForms, NegatedText) {
  // The second entry of a pair carries minus the imaginary part's form.
  const ExactSolution s = SolveWithForms({"1", "0", "1", "1"}, 4);
  // Fatal, because the next check indexes the second root.
  ASSERT_EQ(s.roots.size(), 2u);
  EXPECT_EQ(FormText(s.roots[1].forms.im, true),
            "-sqrt(3)*(cbrt(-108 + 12*sqrt(93)) - cbrt(-108 - 12*sqrt(93)))/12");
  // Negating a negative rational removes its sign: the real part -1/2 becomes 1/2, without a
  // double minus.
  EXPECT_EQ(FormText(SolveWithForms({"1", "1", "1"}, 4).roots[0].forms.re, true), "1/2");
  // A sum over a denominator gets one minus in front of the whole quotient; the signs inside the
  // brackets stay as they are.
  EXPECT_EQ(FormText(SolveWithForms({"1", "-3", "1"}, 4).roots[0].forms.re, true),
            "-(3 + sqrt(5))/2");
}

// --- Every form, evaluated back -------------------------------------------------------------

class Balls {
 public:
  // An arb_t must be initialised before use and cleared afterwards. Tying both to the object's
  // lifetime releases the pair even when a fatal assertion leaves the test in the middle of a
  // root.
  Balls() {
    arb_init(re);
    arb_init(im);
  }
  ~Balls() {
    arb_clear(re);
    arb_clear(im);
  }
  arb_t re, im;
};

// The form's value lies within one unit of the 18th digit of the rounded number.
void ExpectNear(const FormExpression& form, const RoundedDecimal& rounded, arb_t value) {
  // Fills the caller's ball, which is used again afterwards when the root is put into the
  // equation.
  exact::EvaluateForm(form, 512, value);
  // An infinite ball contains zero, so without this check a failed evaluation could pass the
  // comparison for a number rounded to zero.
  ASSERT_TRUE(arb_is_finite(value)) << FormText(form);
  arb_t shown, unit;
  arb_init(shown);
  arb_init(unit);
  // The digits stand after the point: a root of 4, with digits "4" and exponent 1, becomes
  // "0.4e1". Zero is spelled out as a digit of its own so that the text can still be parsed.
  const std::string text = (rounded.negative ? "-0." : "0.") +
                           (rounded.IsZero() ? std::string("0") : rounded.digits) + "e" +
                           std::to_string(rounded.exponent);
  // arb_set_str returns 0 on success.
  ASSERT_EQ(arb_set_str(shown, text.c_str(), 512), 0) << text;
  // With the point before the first digit, the 18th digit is worth 10^(exponent - 18), which is
  // 1e-17 for a number such as 0.4e1. Rounding to nearest is off by half of that at most; the
  // other half is slack.
  arb_set_str(unit, ("1e" + std::to_string(rounded.exponent - 18)).c_str(), 512);
  arb_sub(shown, shown, value, 512);
  arb_abs(shown, shown);
  // arb_le holds only if it is certain for the whole of both balls, so a wide, imprecise value
  // fails instead of passing by chance. A number rounded to zero has no leading digit to measure a
  // unit from, hence the separate test.
  EXPECT_TRUE(rounded.IsZero() ? arb_contains_zero(value) : arb_le(shown, unit))
      << FormText(form) << " against " << text;
  arb_clear(shown);
  arb_clear(unit);
}

// Substituted into the equation, the form gives a ball around zero far smaller than the
// coefficients: it is a root to hundreds of digits, not merely to the 18 shown.
void ExpectRoot(const std::array<long, 4>& c, int degree, const arb_t re, const arb_t im) {
  acb_poly_t p;
  acb_poly_init(p);
  // The coefficients are indexed by power, as acb_poly expects, and small integers enter the
  // polynomial without rounding.
  for (int i = 0; i <= degree; ++i) acb_poly_set_coeff_si(p, i, c[static_cast<std::size_t>(i)]);
  acb_t x, y;
  acb_init(x);
  acb_init(y);
  acb_set_arb_arb(x, re, im);
  acb_poly_evaluate(y, p, x, 512);
  // Containing zero is not enough by itself, since a very wide ball would contain it too; the
  // bound below rules that out.
  EXPECT_TRUE(acb_contains_zero(y));
  mag_t bound;
  mag_init(bound);
  acb_get_mag(bound, y);
  // The bound is an upper limit on |y|, centre and radius together, and must stay under 2^-400.
  // Working at 512 bits leaves 112 bits for the size of the coefficients and for cancellation.
  EXPECT_LT(mag_cmp_2exp_si(bound, -400), 0);
  mag_clear(bound);
  acb_clear(x);
  acb_clear(y);
  acb_poly_clear(p);
}

// Two independent checks per root: ExpectNear ties the form to the printed digits, and ExpectRoot
// ties it to the equation, so a form and digits that agree on a wrong value still fail.
TEST(ExactForms, EveryFormEvaluatesToItsRoot) {
  // The fixed seed repeats the same sequence of engine values on each run.
  std::mt19937_64 random(20261217);
  std::uniform_int_distribution<long> coefficient(-30, 30);
  const long cases = testing::RandomCaseCount(3000);
  for (long n = 0; n < cases; ++n) {
    // Every third case is a quadratic, the others are cubics.
    const int degree = n % 3 == 0 ? 2 : 3;
    std::array<long, 4> c{};
    for (int i = 0; i <= degree; ++i) c[static_cast<std::size_t>(i)] = coefficient(random);
    // A zero leading coefficient would lower the degree, so it is replaced by 1; zeros elsewhere
    // are kept, as they lead to special shapes such as pure cube roots.
    if (c[static_cast<std::size_t>(degree)] == 0)
      c[static_cast<std::size_t>(degree)] = 1;
    std::vector<std::string> texts;
    // Counts down because SolveWithForms takes the highest power first and reverses the order
    // again.
    for (int i = degree; i >= 0; --i)
      texts.push_back(std::to_string(c[static_cast<std::size_t>(i)]));
    // The precision must stay at 18, because ExpectNear has that digit count built into its unit.
    const ExactSolution s = SolveWithForms(texts, 18);
    SCOPED_TRACE(::testing::PrintToString(texts));
    for (const ExactRoot& r : s.roots) {
      Balls v;
      ASSERT_FALSE(r.forms.re.empty());
      ExpectNear(r.forms.re, r.re, v.re);
      if (r.IsPair()) {
        ASSERT_FALSE(r.forms.im.empty());
        ExpectNear(r.forms.im, r.im, v.im);
      } else {
        EXPECT_TRUE(r.forms.im.empty());
        // A real root has no imaginary form to evaluate, so an exact zero takes its place and the
        // same complex substitution serves both kinds.
        arb_zero(v.im);
      }
      ExpectRoot(c, degree, v.re, v.im);
    }
  }
}

}  // namespace
}  // namespace zandrix
