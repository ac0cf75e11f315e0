// The working against a rational model of its own: the discriminant by its textbook formula,
// the vertex and the inflection point by putting x into the equation, the turning points as the
// roots of the derivative computed to thousands of bits, and the pair's quadratic from the real
// root found by bisection; every number rounded here by plain integer arithmetic. The factored
// form and the forms are checked as texts.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Describe.h"
#include "FormText.h"
#include "WorkingText.h"

namespace zandrix {
namespace {

constexpr mp_bitcnt_t kBits = 1 << 12;

// A coefficient text, or p/q, as an exact rational.
mpq_class ExactValueOf(const std::string& text) {
  if (const auto slash = text.find('/'); slash != std::string::npos)
    return ExactValueOf(text.substr(0, slash)) / ExactValueOf(text.substr(slash + 1));
  std::string digits;
  long scale = 0;
  long exponent = 0;
  bool negative = false;
  bool fraction = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '-') {
      negative = true;
    } else if (c == '.' || c == ',') {
      fraction = true;
    } else if (c == 'E' || c == 'e') {
      exponent = std::stol(text.substr(i + 1));
      break;
    } else {
      digits.push_back(c);
      scale += fraction ? 1 : 0;
    }
  }
  mpq_class value{mpz_class(digits)};
  mpz_class ten;
  const long shift = exponent - scale;
  mpz_ui_pow_ui(ten.get_mpz_t(), 10, static_cast<unsigned long>(shift < 0 ? -shift : shift));
  if (shift < 0) {
    value /= ten;
  } else {
    value *= ten;
  }
  return negative ? -value : value;
}

mpf_class Power10(long k) {
  mpf_class ten(10, kBits), out(1, kBits);
  mpf_pow_ui(out.get_mpf_t(), ten.get_mpf_t(), static_cast<unsigned long>(k < 0 ? -k : k));
  return k < 0 ? 1 / out : out;
}

// |v| rounded to P significant digits, ties away from zero, as "d.ddd...E<e>" with the sign;
// "0" for zero. Rationals are rounded exactly; the irrational values of the cases lie far from
// any tie at kBits.
std::string Rounded(const mpf_class& value, int precision) {
  if (value == 0)
    return "0";
  mpf_class magnitude(abs(value), kBits);
  long e = 0;
  mpf_get_d_2exp(&e, magnitude.get_mpf_t());
  e = static_cast<long>(static_cast<double>(e) * 0.30102999566398) - 2;
  for (;;) {
    mpf_class y(magnitude * Power10(precision - e), kBits);
    if (y < Power10(precision - 1)) {
      --e;
      continue;
    }
    if (y >= Power10(precision)) {
      ++e;
      continue;
    }
    mpf_class n(floor(y + 0.5), kBits);
    if (n >= Power10(precision)) {
      n /= 10;
      ++e;
    }
    std::string digits = mpz_class(n).get_str();
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    return (value < 0 ? "-" : "") + digits + "E" + std::to_string(e);
  }
}

std::string Rounded(const mpq_class& value, int precision) {
  if (value == 0)
    return "0";
  mpq_class magnitude = abs(value);
  long e = 0;
  for (; magnitude >= 1; magnitude /= 10) ++e;
  for (; magnitude < mpq_class(1, 10); magnitude *= 10) --e;
  // magnitude in [0.1, 1): n = floor(magnitude x 10^P + 1/2).
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(precision));
  mpq_class y = magnitude * scale + mpq_class(1, 2);
  mpz_class n = y.get_num() / y.get_den();
  if (n == scale) {
    n /= 10;
    ++e;
  }
  std::string digits = n.get_str();
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return (value < 0 ? "-" : "") + digits + "E" + std::to_string(e);
}

// The solver's rounded number in the same notation.
std::string Shown(const RoundedDecimal& value) {
  if (value.IsZero())
    return "0";
  return (value.negative ? "-" : "") + value.digits + "E" + std::to_string(value.exponent);
}

template <typename Number>
Number Evaluate(const std::vector<mpq_class>& k, const Number& x) {
  Number y = 0;
  for (std::size_t i = k.size(); i-- > 0;) y = y * x + Number(k[i]);
  return y;
}

mpf_class Big(const mpq_class& q) {
  return mpf_class(q, kBits);
}

// What the working should show at P digits, from the model alone.
struct ModelWorking {
  std::string discriminant;
  std::vector<std::pair<std::string, std::string>> turningPoints;  // the vertex for degree 2
  std::vector<std::pair<std::string, std::string>> inflectionPoints;
  std::string pairP, pairQ;  // a cubic's pair as x^2 + p x + q; empty otherwise
};

ModelWorking Model(const std::vector<std::string>& texts, int precision) {
  std::vector<mpq_class> k;  // index = power
  for (auto it = texts.rbegin(); it != texts.rend(); ++it) k.push_back(ExactValueOf(*it));
  while (k.back() == 0) k.pop_back();
  ModelWorking model;
  const int degree = static_cast<int>(k.size()) - 1;
  if (degree == 2) {
    const mpq_class &a = k[2], &b = k[1], &c = k[0];
    model.discriminant = Rounded(mpq_class(b * b - 4 * a * c), precision);
    const mpq_class x = -b / (2 * a);
    model.turningPoints.push_back(
        {Rounded(x, precision), Rounded(Evaluate<mpq_class>(k, x), precision)});
    return model;
  }
  const mpq_class &a = k[3], &b = k[2], &c = k[1], &d = k[0];
  model.discriminant = Rounded(mpq_class(18 * a * b * c * d - 4 * b * b * b * d + b * b * c * c -
                                         4 * a * c * c * c - 27 * a * a * d * d),
                               precision);
  // f' = 3a x^2 + 2b x + c changes sign where its discriminant is positive.
  const mpq_class derivative = 4 * b * b - 12 * a * c;
  if (derivative > 0) {
    const mpf_class root = sqrt(Big(derivative));
    mpf_class x1 = (Big(-2 * b) - root) / Big(6 * a), x2 = (Big(-2 * b) + root) / Big(6 * a);
    if (x1 > x2)
      std::swap(x1, x2);
    for (const mpf_class& x : {x1, x2})
      model.turningPoints.push_back(
          {Rounded(x, precision), Rounded(Evaluate<mpf_class>(k, x), precision)});
  }
  const mpq_class x = -b / (3 * a);
  model.inflectionPoints.push_back(
      {Rounded(x, precision), Rounded(Evaluate<mpq_class>(k, x), precision)});
  if (model.discriminant.starts_with('-')) {
    // The one real root by bisection, then (x - r)(x^2 + p x + q) = f / a.
    mpf_class low(-1, kBits), high(1, kBits);
    while (Evaluate<mpf_class>(k, low) * Big(a) > 0) low *= 2;
    while (Evaluate<mpf_class>(k, high) * Big(a) < 0) high *= 2;
    for (int i = 0; i < static_cast<int>(kBits) - 200; ++i) {
      const mpf_class middle = (low + high) / 2;
      (Evaluate<mpf_class>(k, middle) * Big(a) < 0 ? low : high) = middle;
    }
    const mpf_class p = Big(b / a) + low;
    model.pairP = Rounded(p, precision);
    model.pairQ = Rounded(mpf_class(Big(c / a) + low * p), precision);
  }
  return model;
}

struct Case {
  const char* name;
  std::vector<std::string> coefficients;  // highest power first; a fraction as p/q
  int precision;
  const char* factored;  // at that precision
};

TEST(ExactWorking, AgreesWithTheRationalModel) {
  const Case cases[] = {
      {"(x-2)(x-1)", {"1", "-3", "2"}, 4, "(x - 2)(x - 1)"},
      {"b^2 and 4ac a hair apart",
       {"1", "-2.0000000000000002", "1.0000000000000002"},
       18,
       "(x - 1.0000000000000002)(x - 1)"},
      {"b^2 = 4ac exactly beyond doubles",
       {"1", "-2.0000000000000002", "1.00000000000000020000000000000001"},
       18,
       "(x - 1.0000000000000001)^2"},
      {"(x-1)^3: a stationary inflection", {"1", "-3", "3", "-1"}, 4, "(x - 1)^3"},
      {"(x-2)(x-1)^2", {"1", "-4", "5", "-2"}, 4, "(x - 2)(x - 1)^2"},
      {"complex pair", {"1", "2", "5"}, 4, "(x^2 + 2 x + 5)"},
      {"x^3 - 8", {"1", "0", "0", "-8"}, 4, "(x - 2)(x^2 + 2 x + 4)"},
      {"-x^3 + 1", {"-1", "0", "0", "1"}, 4, "-(x - 1)(x^2 + x + 1)"},
      {"three real roots", {"1", "-6", "11", "-6"}, 6, "(x - 3)(x - 2)(x - 1)"},
      {"an irrational pair's quadratic",
       {"2", "-1", "-1", "1"},
       3,
       "2 (x + 0.829)(x^2 - 1.33 x + 0.603)"},
      {"a zero root first", {"1", "0", "-2", "0"}, 4, "x(x - 1.414)(x + 1.414)"},
      {"falling cubic", {"-1", "2", "3", "4"}, 5, "-(x - 3.2843)(x^2 + 1.2843 x + 1.2179)"},
      {"fractions", {"1/3", "-1", "2/3"}, 4, "0.3333 (x - 2)(x - 1)"},
      {"fraction cubic", {"-2/7", "1/3", "0", "5/11"}, 5, nullptr},
      {"tiny beside huge", {"1E-4900", "1", "1E4900"}, 4, "1E-4900 (x^2 + 1E4900 x + 1E9800)"},
      {"huge turning points",
       {"1E-4900", "0", "-1E4900", "0"},
       4,
       "1E-4900 x(x - 1E4900)(x + 1E4900)"},
      {"degree 3 tab, no cube", {"0", "2", "-3", "1"}, 4, "2 (x - 1)(x - 0.5)"},
  };
  for (const Case& c : cases) {
    for (const int precision : {c.precision, 2, 18}) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(precision));
      const ExactSolution solution =
          testing::SolveTexts(c.coefficients, precision, '.', WithForms::No, WithWorking::Yes);
      ASSERT_TRUE(solution.working.has_value());
      const ExactWorking& working = *solution.working;
      const ModelWorking model = Model(c.coefficients, precision);
      EXPECT_EQ(Shown(working.discriminant.value), model.discriminant);
      ASSERT_EQ(working.turningPoints.size(), model.turningPoints.size());
      for (std::size_t i = 0; i < model.turningPoints.size(); ++i) {
        EXPECT_EQ(Shown(working.turningPoints[i].x.value), model.turningPoints[i].first);
        EXPECT_EQ(Shown(working.turningPoints[i].y.value), model.turningPoints[i].second);
      }
      ASSERT_EQ(working.inflectionPoints.size(), model.inflectionPoints.size());
      for (std::size_t i = 0; i < model.inflectionPoints.size(); ++i) {
        EXPECT_EQ(Shown(working.inflectionPoints[i].x.value), model.inflectionPoints[i].first);
        EXPECT_EQ(Shown(working.inflectionPoints[i].y.value), model.inflectionPoints[i].second);
      }
      if (!model.pairP.empty()) {
        ASSERT_TRUE(working.factors[working.factors.size() - 1].quadratic);
        EXPECT_EQ(Shown(working.factors[working.factors.size() - 1].p.value), model.pairP);
        EXPECT_EQ(Shown(working.factors[working.factors.size() - 1].q.value), model.pairQ);
      }
      if (precision == c.precision && c.factored != nullptr) {
        EXPECT_EQ(FactoredText(working, precision, '.'), c.factored);
      }
    }
  }
}

TEST(ExactWorking, NoneBelowTheSecondDegree) {
  for (const std::vector<std::string>& texts :
       {std::vector<std::string>{"0", "2", "1"}, {"0", "0", "1"}, {"0", "0", "0", "0"}}) {
    const ExactSolution solution =
        testing::SolveTexts(texts, 4, '.', WithForms::No, WithWorking::Yes);
    EXPECT_FALSE(solution.working.has_value()) << texts.size();
  }
  EXPECT_FALSE(testing::SolveTexts({"1", "-3", "2"}, 4).working.has_value());
}

// With forms, each number carries its exact form, and the factored form the roots' forms.
TEST(ExactWorking, Forms) {
  struct FormCase {
    std::vector<std::string> coefficients;
    const char* points;  // the turning points' or the vertex's forms, then the inflection point's
    const char* factored;
  };
  const FormCase cases[] = {
      {{"1", "-3", "1"}, "(3/2, -5/4)", "(x - (3 + sqrt(5))/2)(x - (3 - sqrt(5))/2)"},
      {{"1", "0", "-2", "0"},
       "(-sqrt(6)/3, 4*sqrt(6)/9) (sqrt(6)/3, -4*sqrt(6)/9) (0, 0)",
       "x(x - sqrt(2))(x + sqrt(2))"},
      {{"1/3", "-1", "2/3"}, "(3/2, -1/12)", "1/3 (x - 2)(x - 1)"},
      {{"2", "-1", "-1", "1"},
       "((1 - sqrt(7))/6, (44 + 7*sqrt(7))/54) "
       "((1 + sqrt(7))/6, (44 - 7*sqrt(7))/54) (1/6, 22/27)",
       nullptr},
      {{"1", "0", "-3", "1"}, "(-1, 3) (1, -1) (0, 1)", nullptr},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.coefficients.front() + " " + c.coefficients[1]);
    const ExactSolution solution =
        testing::SolveTexts(c.coefficients, 4, '.', WithForms::Yes, WithWorking::Yes);
    ASSERT_TRUE(solution.working.has_value());
    std::string points;
    for (const auto* list : {&solution.working->turningPoints, &solution.working->inflectionPoints})
      for (const ExactWorking::Point& point : *list)
        points += (points.empty() ? "" : " ") + PointFormText(point, TextStyle{});
    EXPECT_EQ(points, c.points);
    if (c.factored != nullptr) {
      EXPECT_EQ(FactoredFormText(*solution.working), c.factored);
    }
  }
}

}  // namespace
}  // namespace zandrix
