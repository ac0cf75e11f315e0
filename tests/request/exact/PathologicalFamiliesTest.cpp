// The equations that once made the exact mode slow, in families: roots split by tiny terms,
// clusters beside tiny leading coefficients, magnitudes far apart, roots on rounding ties
// beside close partners, 18-digit mantissas. Their classification and digits against the
// slow rational reference, the bounded path against the factoring path where the polynomial
// does not factor, and the solve that can be cancelled.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <initializer_list>
#include <random>
#include <string>

#include "Describe.h"
#include "EnclosedRoots.h"
#include "FactoredRoots.h"
#include "IntegerPolynomial.h"
#include "LibrarySolver.h"
#include "RandomCases.h"
#include "SlowReference.h"

namespace zandrix {
namespace {

using testing::FactoredPolynomial;
using testing::PowerOfTen;

// Draws the random parts the families are built from, out of one generator. Each draw moves that
// generator on, so adding, dropping or reordering a draw changes the cases that come after it.
class Draw {
 public:
  explicit Draw(unsigned salt) : random_(salt) {}

  // Both ends can be drawn, and lo must not exceed hi, as the distribution requires.
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

  // Up to 18 significant digits at a modest scale.
  mpq_class Decimal(int maxDigits = 18) {
    std::string digits(static_cast<std::size_t>(Int(1, maxDigits)), '0');
    for (char& d : digits) d = static_cast<char>('0' + Int(0, 9));
    // A leading digit from 1 to 9 keeps the number from being zero and makes the drawn length its
    // true count of significant digits.
    digits[0] = static_cast<char>('1' + Int(0, 8));
    // The leading digit lands between 10^-3 and 10^3 whatever the length: digits 472 with a drawn
    // 2 are scaled by 10^(2 - 3 + 1) = 1 and give 472. The size is thus at least 0.001 and below
    // 10000.
    const mpq_class x = mpq_class(mpz_class(digits)) *
                        PowerOfTen(Int(-3, 3) - static_cast<long>(digits.size()) + 1);
    // The negation is a gmpxx expression, not a number; the explicit mpq_class gives both branches
    // one type.
    return Int(0, 1) == 0 ? x : mpq_class(-x);
  }

  // A tiny positive step, 10^-k times a digit or two.
  mpq_class Hair(int minK, int maxK) { return Int(1, 99) * PowerOfTen(-Int(minK, maxK)); }

  // A rounding tie at P digits: (n + 1/2) x 10^(e - P).
  mpq_class Tie(int precision) {
    mpz_class n = PowerOfTen(precision - 1).get_num();
    n += Int(0, 8) * n + Int(0, 1000);
    // With an n of P digits, the half is the first digit rounding has to drop. At precision 4, n =
    // 1234 and a drawn 2 give 1234.5 x 10^-2 = 12.345, midway between 12.34 and 12.35.
    const mpq_class x = (mpq_class(n) + mpq_class(1, 2)) * PowerOfTen(Int(-4, 4) - precision);
    return Int(0, 1) == 0 ? x : mpq_class(-x);
  }

 private:
  std::mt19937_64 random_;
};

// One kind of hard equation. The maker gets the precision because a tie exists relative to a digit
// count; families without ties ignore it.
struct Family {
  const char* name;
  std::function<FactoredPolynomial(Draw&, int precision)> make;
};

// Builds a polynomial from its leading coefficient, rational roots and quadratic factors. In spite
// of the name, two roots and no quadratic give a degree 2 equation, which several families use.
FactoredPolynomial Cubic(mpq_class lead, std::vector<mpq_class> roots,
                         std::vector<FactoredPolynomial::Quadratic> quadratics = {}) {
  FactoredPolynomial f;
  f.lead = lead;
  f.roots = std::move(roots);
  f.quadratics = std::move(quadratics);
  return f;
}

// (x - re)^2 + im^2.
FactoredPolynomial::Quadratic Pair(const mpq_class& re, const mpq_class& im) {
  // The linear and the constant coefficient of the monic quadratic: re = 3 and im = 2 give {-6,
  // 13}. Since im is squared, its sign makes no difference.
  return {-2 * re, re * re + im * im};
}

// Each family chooses the roots first and leaves the coefficients to follow from them, so the
// right answer is known exactly however close or far apart the roots lie.
const Family kFamilies[] = {
    {"real pair split by 1E-k beside a third root",
     [](Draw& d, int) {
       const mpq_class r = d.Decimal();
       return Cubic(d.Decimal(4), {r, r + d.Hair(18, 400), d.Decimal()});
     }},
    {"real pair split by 1E-k (quadratic)",
     [](Draw& d, int) {
       const mpq_class r = d.Decimal();
       return Cubic(d.Decimal(4), {r, r - d.Hair(18, 400)});
     }},
    {"complex pair 1E-k off the axis beside a real root",
     [](Draw& d, int) {
       return Cubic(d.Decimal(4), {d.Decimal()}, {Pair(d.Decimal(), d.Hair(10, 400))});
     }},
    {"tiny leading coefficient beside a near-double root",
     [](Draw& d, int) {
       const mpq_class r = d.Decimal(3);
       // A far root at -1/lead turns its factor into lead x + 1, so the other coefficients stay
       // close to those of (x - r)^2 while the leading one is as small as 1E-400.
       const mpq_class lead = PowerOfTen(-d.Int(100, 400));
       // lead (x - s)(x - r)^2 + ... as factors: the far root -1/lead, a close pair at r.
       if (d.Int(0, 1) == 0)
         return Cubic(lead, {-1 / lead, r, r + d.Hair(50, 300)});
       // Here the far factor is lead x - 1: the far root is on the positive side and the
       // near-double root is a complex pair.
       return Cubic(lead, {1 / lead}, {Pair(r, d.Hair(50, 300))});
     }},
    {"near-triple root: a pair and a root within 1E-k",
     [](Draw& d, int) {
       const mpq_class r = d.Decimal();
       const mpq_class h = d.Hair(10, 300);
       // With three real roots, the last misses r + 2h by at most 99E-400, so the spacing is
       // nearly but not exactly even.
       if (d.Int(0, 1) == 0)
         return Cubic(d.Decimal(3), {r, r + h, r + 2 * h + d.Hair(400, 500)});
       // The pair's centre is h from the real root and its imaginary part is 1 to 9 times h, so
       // all three distances are of the order of h.
       return Cubic(d.Decimal(3), {r}, {Pair(r + h, h * d.Int(1, 9))});
     }},
    {"magnitudes far apart",
     [](Draw& d, int) {
       // In absolute value big is at least 1E97 and small is below 1E-96, so more than 190 orders
       // of magnitude lie between them.
       const mpq_class big = d.Decimal() * PowerOfTen(d.Int(100, 400));
       const mpq_class small = d.Decimal() * PowerOfTen(-d.Int(100, 400));
       if (d.Int(0, 1) == 0)
         return Cubic(d.Decimal(), {big, small, d.Decimal()});
       // The imaginary part gets a scale of its own, so either part of the pair may dwarf the
       // other.
       return Cubic(d.Decimal(), {small}, {Pair(big, d.Decimal() * PowerOfTen(d.Int(0, 300)))});
     }},
    {"a root on a tie beside a root 1E-k away",
     [](Draw& d, int precision) {
       const mpq_class t = d.Tie(precision);
       // The partner may fall on either side of the tie, and its correct rounding depends on that
       // side alone, however thin the hair.
       const mpq_class partner = t + (d.Int(0, 1) == 0 ? 1 : -1) * d.Hair(18, 300);
       if (d.Int(0, 1) == 0)
         return Cubic(d.Decimal(4), {t, partner});
       // The third root is either unrelated or t again, which makes the tie itself a double root.
       return Cubic(d.Decimal(4), {t, partner, d.Int(0, 1) == 0 ? d.Decimal() : t});
     }},
    {"a pair on a tie: real or imaginary part",
     [](Draw& d, int precision) {
       const mpq_class t = d.Tie(precision);
       if (d.Int(0, 1) == 0)
         return Cubic(d.Decimal(4), {d.Decimal()}, {Pair(t, d.Decimal())});
       // Taking abs leaves the polynomial as it is, because Pair squares the imaginary part; it
       // states the part as the positive number of the upper root.
       return Cubic(d.Decimal(4), {d.Decimal()}, {Pair(d.Decimal(), abs(t))});
     }},
    {"a hair beside a tie, closer than the first enclosures resolve",
     [](Draw& d, int precision) {
       const mpq_class t = d.Tie(precision);
       // The offset is relative to t: at precision 4 with a drawn 3 it is one part in 10^7, so
       // 12.345 moves by 0.0000012345. That is far below the last printed digit, yet it decides
       // the rounding.
       const mpq_class h = t * PowerOfTen(-precision - d.Int(3, 30)) * (d.Int(0, 1) == 0 ? 1 : -1);
       // The near-tie value appears in turn as a root of a quadratic, a real root of a cubic, and
       // the real and the imaginary part of a pair.
       switch (d.Int(0, 3)) {
         case 0:
           return Cubic(d.Decimal(4), {t + h, d.Decimal()});
         case 1:
           return Cubic(d.Decimal(4), {t + h, d.Decimal(), d.Decimal()});
         case 2:
           return Cubic(d.Decimal(4), {d.Decimal()}, {Pair(t + h, d.Decimal())});
         default:
           return Cubic(d.Decimal(4), {d.Decimal()}, {Pair(d.Decimal(), abs(t + h))});
       }
     }},
    {"a pair whose real part is tiny beside its imaginary part",
     [](Draw& d, int) {
       // The pair's real part is at most 99E-20 and its imaginary part at least 0.001 in size,
       // while the real root may be up to 30 orders larger still.
       return Cubic(d.Decimal(4), {d.Decimal() * PowerOfTen(d.Int(0, 30))},
                    {Pair(d.Hair(20, 300), d.Decimal())});
     }},
};

// The single paths return a RootSet, while the library solve returns an ExactSolution. Passing the
// former through Arrange lets Describe print both in the same form for comparison.
ExactSolution Arranged(const exact::IntegerPolynomial& f, const exact::RootSet& roots) {
  ExactSolution s;
  exact::Arrange(f.degree, roots, s);
  return s;
}

// Entry k holds the coefficient of x^k, and entries above the degree keep their default. The roots
// and leads used here are finite decimals, so the coefficients are too and nothing is rounded on
// the way.
std::array<ExactDecimal, 4> Decimals(const FactoredPolynomial& f, std::string& typed) {
  const std::vector<mpq_class> c = f.Coefficients();
  std::array<ExactDecimal, 4> decimals{};
  typed.clear();
  for (int k = 0; k <= f.Degree(); ++k) {
    ExactDecimal& d = decimals[static_cast<std::size_t>(k)];
    d = testing::ToDecimal(c[static_cast<std::size_t>(k)]);
    // Each term is put in front of the text so far, so the trace reads from the highest power
    // down, as an equation is typed. The digits stand after the point: 472 is 0.472E3.
    typed = (d.negative ? "-0." : "0.") + d.digits + "E" + std::to_string(d.exponent) + " " + typed;
  }
  return decimals;
}

TEST(ExactPathologicalFamilies, MatchTheSlowReference) {
  // One generator serves all the families in turn, so a change to one family's draws, or to the
  // table's order, alters the cases of those after it.
  Draw draw(17);
  const long cases = testing::RandomCaseCount(150);
  for (const Family& family : kFamilies) {
    for (long i = 0; i < cases; ++i) {
      const int precision = draw.Int(2, 18);
      const FactoredPolynomial f = family.make(draw, precision);
      std::string typed;
      const std::array<ExactDecimal, 4> decimals = Decimals(f, typed);
      SCOPED_TRACE(std::string(family.name) + ": " + typed + "at " + std::to_string(precision));
      // The reference is handed the factored form, whereas the solvers below get just the expanded
      // coefficients.
      const std::vector<std::string> expected =
          testing::Describe(testing::ExpectedSolution(f, precision), precision);
      ASSERT_EQ(
          testing::Describe(exact::SolveInLibrary(f.Degree(), decimals, precision), precision),
          expected);
      // The bounded path on its own, also where the filter answers first.
      const exact::IntegerPolynomial integers = exact::FromDecimals(decimals, f.Degree());
      const std::optional<exact::RootSet> enclosed = exact::SolveByEnclosures(integers, precision);
      // This must be an ASSERT, since the next check dereferences the result.
      ASSERT_TRUE(enclosed.has_value());
      ASSERT_EQ(testing::Describe(Arranged(integers, *enclosed), precision), expected)
          << "bounded path";
    }
  }
}

// A root exactly on a rounding tie with a partner a hair above it: once the enclosures part,
// the partner's enclosure, its ends rounded outward, can still reach the tie, where the
// polynomial vanishes because of the other root.
TEST(ExactPathologicalFamilies, APartnerBesideARootOnATieRoundsToItsOwnSide) {
  // -1188.5 is a tie at 4 digits, between -1188 and -1189. With the hair added the partner belongs
  // to -1188, with it subtracted to -1189.
  const mpq_class tie(-2377, 2);
  const mpq_class hair = 59 * PowerOfTen(-181);
  struct Row {
    const char* name;
    FactoredPolynomial f;
  };
  const Row rows[] = {
      {"0.24 (x + 1188.5)(x + 1188.5 - 5.9E-180)", Cubic(mpq_class(6, 25), {tie, tie + hair})},
      {"0.24 (x + 1188.5)(x + 1188.5 - 5.9E-180)(x - 7)",
       Cubic(mpq_class(6, 25), {tie, tie + hair, mpq_class(7)})},
      {"(x + 1188.5)(x + 1188.5 + 5.9E-180)", Cubic(mpq_class(1), {tie, tie - hair})},
  };
  for (const Row& row : rows) {
    // The root is a tie at 4 digits only; 5 and 18 digits hold -1188.5 exactly, so there the hair
    // must not disturb the printed digits.
    for (const int precision : {4, 5, 18}) {
      std::string typed;
      const std::array<ExactDecimal, 4> decimals = Decimals(row.f, typed);
      SCOPED_TRACE(std::string(row.name) + " at " + std::to_string(precision));
      const std::vector<std::string> expected =
          testing::Describe(testing::ExpectedSolution(row.f, precision), precision);
      EXPECT_EQ(
          testing::Describe(exact::SolveInLibrary(row.f.Degree(), decimals, precision), precision),
          expected);
      const exact::IntegerPolynomial integers = exact::FromDecimals(decimals, row.f.Degree());
      const std::optional<exact::RootSet> enclosed = exact::SolveByEnclosures(integers, precision);
      ASSERT_TRUE(enclosed.has_value());
      EXPECT_EQ(testing::Describe(Arranged(integers, *enclosed), precision), expected)
          << "bounded path";
    }
  }
}

// Cubics that do not factor, so that the factoring path finds every root by certified
// enclosures of its own: the two paths must print the same. Splits are kept moderate here, as
// the factoring path's time grows quickly with them.
TEST(ExactPathologicalFamilies, BoundedPathAgreesWithFactoringWhereNothingFactors) {
  struct Shape {
    const char* name;
    std::function<std::vector<std::string>(int k)> fields;  // highest power first
  };
  const auto tiny = [](int k) { return "1E-" + std::to_string(k); };
  const Shape shapes[] = {
      {"x (x-1)^2 + 1E-k",
       [&](int k) {
         // Near 1 the equation is about (x - 1)^2 = -1E-k, a complex pair some 10^(-k/2) off the
         // axis: about 1E-20 for k = 40.
         return std::vector<std::string>{"1", "-2", "1", tiny(k)};
       }},
      {"x (x-1)^2 - 1E-k",
       [&](int k) {
         // The opposite sign makes the pair real, at about 1 - 10^(-k/2) and 1 + 10^(-k/2).
         return std::vector<std::string>{"1", "-2", "1", "-" + tiny(k)};
       }},
      {"(x-1)^3 + 1E-k",
       [&](int k) {
         // A constant of k nines is -(1 - 1E-k), which leaves the wanted 1E-k over from the -1 of
         // (x - 1)^3: for k = 5, -0.99999 = -1 + 0.00001.
         return std::vector<std::string>{"1", "-3", "3",
                                         "-0." + std::string(static_cast<std::size_t>(k), '9')};
       }},
      {"18 digits, near-double",
       [&](int k) {
         // The middle coefficient is exactly twice the outer ones, so this is 123456789012345678 x
         // (x - 1)^2 + 1E-k.
         return std::vector<std::string>{"123456789012345678", "-246913578024691356",
                                         "123456789012345678", tiny(k)};
       }},
      {"tiny leading coefficient",
       [&](int k) {
         // This is 1E-k x^3 + (x - 1)^2: one root near -10^k and a complex pair close to 1.
         return std::vector<std::string>{tiny(k), "1", "-2", "1"};
       }},
      {"magnitudes far apart",
       [&](int k) {
         // This is x (x - 10^k)^2 - 1E-k. For k = 5 it has a root near 1E-15 and two real roots
         // about 1E-5 either side of 1E5.
         return std::vector<std::string>{"1", "-2E" + std::to_string(k),
                                         "1E" + std::to_string(2 * k), "-" + tiny(k)};
       }},
      {"1 3 3 1.000...0001 with k zeros",
       [&](int k) {
         // The equation is (x + 1)^3 = -10^-(k + 1), because the final 1 comes after the k zeros:
         // k = 19 gives 1E-20.
         return std::vector<std::string>{
             "1", "3", "3", "1." + std::string(static_cast<std::size_t>(k), '0') + "1"};
       }},
  };
  const long rounds = testing::RandomCaseCount(150) / 50 + 1;
  for (const Shape& shape : shapes) {
    // No k here is a multiple of 3. If one were, 1E-k would be the cube of a rational number and
    // (x - 1)^3 + 1E-k would have a rational root.
    for (const int k : {5, 19, 40, 80}) {
      for (long round = 0; round < rounds; ++round) {
        // Nothing is random here; a round just changes the step, to cover other precisions: round
        // 0 takes 2, 6, 10, 14, 18 and round 1 takes 2, 7, 12, 17.
        for (int precision = 2; precision <= 18; precision += 4 + static_cast<int>(round)) {
          const std::vector<std::string> fields = shape.fields(k);
          std::array<ExactDecimal, 4> c{};
          for (int i = 0; i <= 3; ++i)
            ASSERT_TRUE(ReadExactDecimal(fields[static_cast<std::size_t>(i)], '.',
                                         c[static_cast<std::size_t>(3 - i)]));
          const exact::IntegerPolynomial f = exact::FromDecimals(c, 3);
          SCOPED_TRACE(std::string(shape.name) + ", k = " + std::to_string(k) + " at " +
                       std::to_string(precision));
          const std::optional<exact::RootSet> enclosed = exact::SolveByEnclosures(f, precision);
          ASSERT_TRUE(enclosed.has_value());
          ASSERT_EQ(
              testing::Describe(Arranged(f, *enclosed), precision),
              testing::Describe(Arranged(f, exact::SolveByFactoring(f, precision)), precision));
        }
      }
    }
  }
}

TEST(ExactCancellation, ASetFlagStopsTheSolveAndAClearOneChangesNothing) {
  const std::vector<std::vector<std::string>> lines = {
      {"1", "-3", "2"},             // the filter's
      {"1", "-2.2345", "1.2345"},   // a root on a tie: the bounded path's
      {"1", "-2", "1", "1E-4950"},  // a pair 1E-2475 off the axis
  };
  for (const auto& line : lines) {
    const int degree = static_cast<int>(line.size()) - 1;
    std::array<ExactDecimal, 4> c{};
    for (int i = 0; i <= degree; ++i)
      ASSERT_TRUE(ReadExactDecimal(line[static_cast<std::size_t>(i)], '.',
                                   c[static_cast<std::size_t>(degree - i)]));
    ExactCancel cancel{false};
    const std::optional<ExactSolution> solved =
        exact::SolveInLibraryUnlessCancelled(degree, c, 18, cancel);
    ASSERT_TRUE(solved.has_value());
    EXPECT_EQ(testing::Describe(*solved, 18),
              testing::Describe(exact::SolveInLibrary(degree, c, 18), 18));
    // The flag is set before the call, so this checks that a solve asked to stop at the outset
    // returns no answer, not how soon a running one stops.
    cancel.store(true);
    EXPECT_FALSE(exact::SolveInLibraryUnlessCancelled(degree, c, 18, cancel).has_value());
  }
  // The bounded path itself gives up when asked.
  std::array<ExactDecimal, 4> c{};
  // The equation is (x - 1)(x - 1.2345), and at the 4 digits asked for below the larger root is a
  // tie between 1.234 and 1.235.
  ASSERT_TRUE(ReadExactDecimal("1", '.', c[2]));
  ASSERT_TRUE(ReadExactDecimal("-2.2345", '.', c[1]));
  ASSERT_TRUE(ReadExactDecimal("1.2345", '.', c[0]));
  const std::atomic<bool> stop{true};
  EXPECT_FALSE(exact::SolveByEnclosures(exact::FromDecimals(c, 2), 4, &stop).has_value());
}

// A cancellable read takes long fields in pieces: the same integers as the plain read, for
// lengths on either side of a piece and of two, with zeros where pieces meet.
TEST(ExactCancellation, ACancellableReadOfLongFieldsGivesTheSameIntegers) {
  std::mt19937 random(7);
  const ExactCancel never{false};
  // The lengths are 2^17 and one more, 2^18 less one and plus one, and one that spans many pieces.
  for (const std::size_t length : {131072u, 131073u, 262143u, 262145u, 1000003u}) {
    SCOPED_TRACE(length);
    std::string digits(length, '0');
    for (std::size_t i = 0; i < length; ++i)
      if (i % 65536 > 16)  // a run of zeros every 65536 digits
        digits[i] = static_cast<char>('0' + random() % 10);
    // Position 0 falls in a run of zeros; a nonzero first digit keeps the number at its full
    // length.
    digits.front() = '7';
    std::array<ExactDecimal, 4> c{};
    ASSERT_TRUE(ReadExactDecimal("-1", '.', c[2]));
    ASSERT_TRUE(ReadExactDecimal("0." + digits, '.', c[1]));
    // Half as many decimals as the linear coefficient, so the two reads must also agree on
    // bringing unequal lengths to a common scale.
    ASSERT_TRUE(ReadExactDecimal("-5." + digits.substr(0, length / 2), '.', c[0]));
    const exact::IntegerPolynomial plain = exact::FromDecimals(c, 2);
    // The flag stays false, so the read runs to its end and can be compared with the plain one.
    const exact::IntegerPolynomial inPieces = exact::FromDecimals(c, 2, {}, &never);
    ASSERT_EQ(plain.degree, inPieces.degree);
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_TRUE(fmpz_equal(plain.c[i].get(), inPieces.c[i].get())) << i;
  }
}

}  // namespace
}  // namespace zandrix
