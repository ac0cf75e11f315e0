// The graph's model from an exact solution: places from the 18-digit solution, texts from the
// one at the precision in force, the transcript's prefixes, and places far beyond the extended
// range held finite.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include <string>
#include <vector>

#include "BlockWriter.h"
#include "EquationText.h"
#include "GraphLayout.h"
#include "GraphModelFromExact.h"
#include "RecordingTranscript.h"
#include "TextStyle.h"

namespace zandrix::graph {
namespace {

// Hands exact solutions to FromExact and compares the resulting GraphModel with expected texts,
// places and forms. The first four tests build their solutions by hand from decimal digits, so
// they pin down the conversion alone. The later ones start from typed coefficients, run
// SolveExactly, and mostly hold the model against the lines that WriteExactSolution puts in a
// RecordingTranscript, so graph and transcript cannot drift apart unnoticed. FromExact takes two
// solutions, the placing one before the shown one; tests that give them different digits or values
// reveal which of the two a result came from.
RoundedDecimal Dec(bool negative, const char* digits, std::int64_t exponent) {
  return RoundedDecimal{negative, digits, exponent};
}

// The imaginary part and the form stay empty and the pair flag is false; a complex pair has to be
// spelled out as an ExactRoot with that flag true.
ExactRoot RealRoot(RoundedDecimal re, int multiplicity = 1) {
  return ExactRoot{re, RoundedDecimal{}, multiplicity, false, {}};
}

// Holds no state, so the tests are independent of each other and can run in any order.
class FromExactTest : public ::testing::Test {};

TEST_F(FromExactTest, PairAndRealRootOfXCubedPlusEight) {
  ExactSolution placing, shown;
  placing.degree = shown.degree = 3;
  placing.kind = shown.kind = RootKind::OneRealTwoComplex;
  // Coefficients are indexed by power, lowest first: the 8 is the constant term and the 1 belongs
  // to x^3. A decimal is read as 0.digits times ten to the exponent, so "8" with exponent 1 is 8
  // and "25" with exponent 0 is 0.25.
  placing.coefficients = {Dec(false, "8", 1), {}, {}, Dec(false, "1", 1)};
  shown.coefficients = placing.coefficients;
  // The solution is filled in by hand, so this flag has to be set along with the coefficient; the
  // expected equation writes x^3 without a factor 1.
  placing.coefficientIsOne[3] = shown.coefficientIsOne[3] = true;
  placing.roots = {RealRoot(Dec(true, "2", 1)),
                   ExactRoot{Dec(false, "1", 1), Dec(false, "173205080756887729", 1), 1, true, {}}};
  shown.roots = {RealRoot(Dec(true, "2", 1)),
                 ExactRoot{Dec(false, "1", 1), Dec(false, "1732", 1), 1, true, {}}};
  const GraphModel model = FromExact(placing, shown, 4, '.');
  EXPECT_TRUE(model.solved);
  EXPECT_EQ(model.degree, 3);
  EXPECT_EQ(model.equation, "x^3 + 8 = 0");
  // Two entries stand for three roots: the conjugate pair is one entry, and its line carries both
  // numbers, "x2,3".
  ASSERT_EQ(model.roots.size(), 2u);
  EXPECT_EQ(model.roots[0].line, "x1 = -2");
  EXPECT_EQ(model.roots[1].line, "x2,3 = 1 +/- i * 1.732");
  EXPECT_EQ(model.roots[1].imText, "1.732");
  // Placed by the 18 digits, not by the 4 shown.
  EXPECT_NEAR(static_cast<double>(model.roots[1].im), std::sqrt(3.0), 1e-15);
  // Exact equality is fair here, since -2 and the coefficients are small integers without
  // rounding: -8 + 8 = 0.
  EXPECT_EQ(EvaluatePolynomial(model, -2), 0);
}

TEST_F(FromExactTest, PrefixesFollowTheTranscript) {
  struct Case {
    RootKind kind;
    std::vector<ExactRoot> roots;
    std::vector<std::string> lines;
    int degree;
  };
  // The numbers in a prefix count multiplicity: after the simple root x1, a double root takes x2
  // and x3, and a pair on its own takes 1 and 2. An identity has no roots, hence no lines and
  // degree 0.
  const Case cases[] = {
      {RootKind::OneRoot, {RealRoot(Dec(false, "25", 0))}, {"x = 0.25"}, 1},
      {RootKind::TwoIdentical, {RealRoot(Dec(false, "3", 1), 2)}, {"x1 = x2 = 3"}, 2},
      {RootKind::OneSeparateTwoIdentical,
       {RealRoot(Dec(false, "2", 1)), RealRoot(Dec(false, "1", 1), 2)},
       {"x1 = 2", "x2 = x3 = 1"},
       3},
      {RootKind::ThreeIdentical, {RealRoot(Dec(true, "1", 1), 3)}, {"x1 = x2 = x3 = -1"}, 3},
      {RootKind::TwoComplex,
       {ExactRoot{Dec(true, "5", 0), Dec(false, "5", 0), 1, true, {}}},
       {"x1,2 = -0.5 +/- i * 0.5"},
       2},
      {RootKind::Identity, {}, {}, 0},
  };
  for (const Case& c : cases) {
    // The degree is left unset, so the differing expected degrees, from 0 to 3, have to come from
    // the kind or the roots.
    ExactSolution s;
    s.kind = c.kind;
    for (const ExactRoot& root : c.roots) s.roots.push_back(root);
    const GraphModel model = FromExact(s, s, 4, '.');
    std::vector<std::string> lines;
    for (const GraphRoot& r : model.roots) lines.push_back(r.line);
    EXPECT_EQ(lines, c.lines) << static_cast<int>(c.kind);
    EXPECT_EQ(model.degree, c.degree) << static_cast<int>(c.kind);
  }
}

TEST_F(FromExactTest, CommaAndPrecisionReachEveryText) {
  ExactSolution placing, shown;
  placing.kind = shown.kind = RootKind::TwoSeparate;
  placing.coefficients = {Dec(false, "2", 1), Dec(true, "3", 1), Dec(false, "1", 1), {}};
  shown.coefficients = placing.coefficients;
  placing.roots = {RealRoot(Dec(false, "2", 1)), RealRoot(Dec(false, "1", 1))};
  shown.roots = {RealRoot(Dec(false, "2", 1)), RealRoot(Dec(false, "1", 1))};
  // Only the shown root becomes 1.2345 while the placing one stays 2, so the line can read
  // "1,2345" only if its text is taken from the shown solution.
  shown.roots[0].re = Dec(false, "12345", 1);
  const GraphModel model = FromExact(placing, shown, 5, ',');
  EXPECT_EQ(model.roots[0].line, "x1 = 1,2345");
  EXPECT_EQ(model.decimalSeparator, ',');
}

TEST_F(FromExactTest, PlacesBeyondTheExtendedRangeStayFinite) {
  ExactSolution s;
  s.kind = RootKind::TwoSeparate;
  // These are 1E5999 and -1E-6001. The extended range ends near 1.19E4932, so the first place is
  // held at LDBL_MAX and the second becomes zero, while the text still gives the true power of
  // ten.
  s.roots = {RealRoot(Dec(false, "1", 6000)), RealRoot(Dec(true, "1", -6000))};
  const GraphModel model = FromExact(s, s, 4, '.');
  EXPECT_EQ(model.roots[0].re, LDBL_MAX);
  EXPECT_EQ(model.roots[1].re, 0.0L);
  EXPECT_EQ(model.roots[0].line, "x1 = 1E5999");
  // Both values, 1.23E3999 and 5E-4001, fit the extended range but not a double. That is why the
  // checks below divide first and convert only the ratio, which is close to 1.
  s.roots = {RealRoot(Dec(false, "123", 4000)), RealRoot(Dec(false, "5", -4000))};
  const GraphModel near = FromExact(s, s, 4, '.');
  EXPECT_NEAR(static_cast<double>(near.roots[0].re / 1.23e3999L), 1, 1e-15);
  EXPECT_NEAR(static_cast<double>(near.roots[1].re / 5e-4001L), 1, 1e-15);
}

// The graph's texts are those of the exact transcript, for every kind of block, at both ends of
// the precision and with either separator.
TEST_F(FromExactTest, TextsAgreeWithTheExactTranscript) {
  struct Case {
    int degree;
    std::array<std::string, 4> fields;  // highest power first, as read with a point
  };
  // Leading zeros lower the true degree: 0, 2, 1 is linear, 0, 0, 5 has no solution and 0, 0, 0
  // holds for every x. The cubic with 1000001.000001 has the roots 1000000, 1 and 0.000001, whose
  // sum is that number and whose product is 1.
  const Case cases[] = {
      {2, {"1", "-3", "2"}},       {2, {"1", "-2", "1"}},
      {2, {"1", "1", "1"}},        {2, {"0", "2", "1"}},
      {2, {"0", "0", "5"}},        {2, {"0", "0", "0"}},
      {3, {"1", "-4", "5", "-2"}}, {3, {"1", "0", "0", "8"}},
      {3, {"1", "-3", "3", "-1"}}, {3, {"1", "-1000001.000001", "1000001.000001", "-1"}},
      {3, {"0", "1", "-3", "2"}},  {3, {"2.5", "0.1", "-7", "1E-30"}},
  };
  for (const char sep : {'.', ','}) {
    for (int precision : {4, 18}) {
      for (const Case& c : cases) {
        GraphRequest request;
        request.degree = c.degree;
        request.fields = c.fields;
        // The fields are always read with a point; sep governs only the written texts, so one
        // table serves both separators.
        request.decimalSeparator = '.';
        SCOPED_TRACE(c.fields[0] + " " + c.fields[1] + " " + c.fields[2] + " " + c.fields[3] +
                     " P=" + std::to_string(precision) + " sep=" + sep);
        const GraphModel model = ModelForRequest(request, precision, sep);
        ASSERT_TRUE(model.solved);

        std::array<ExactDecimal, 4> coefficients{};
        // Turns the order round: for degree 2, field 0 goes to coefficient 2 and field 2 to
        // coefficient 0, while coefficient 3 keeps its empty value.
        for (int i = 0, power = c.degree; i <= c.degree; ++i, --power)
          ASSERT_TRUE(ReadExactDecimal(c.fields[static_cast<std::size_t>(i)], '.',
                                       coefficients[static_cast<std::size_t>(power)]));
        zandrix::testing::RecordingTranscript block;
        WriteExactSolution(SolveExactly(c.degree, coefficients, precision), block, precision,
                           zandrix::TextStyle{zandrix::Language::English, sep});
        // Root lines are taken from the third line up to, but not including, the last. With fewer
        // than three lines that range would end before it begins; with exactly three it is empty,
        // which suits an equation without roots.
        ASSERT_GE(block.lines.size(), 3u);
        EXPECT_EQ(model.equation, block.lines[0]);
        std::vector<std::string> rootLines;
        for (const GraphRoot& root : model.roots) rootLines.push_back(root.line);
        EXPECT_EQ(rootLines,
                  std::vector<std::string>(block.lines.begin() + 2, block.lines.end() - 1));
      }
    }
  }
}

// With forms, each root line and its form read as the exact transcript's line with forms; without
// them, no root has a form even where the solution carries one.
TEST_F(FromExactTest, FormsAgreeWithTheExactTranscript) {
  const std::array<std::string, 4> cases[] = {
      {"1", "-3", "1"},      {"1", "1", "1"},       {"1", "-3", "2"},
      {"1", "0", "-3", "1"}, {"1", "0", "0", "-2"}, {"2", "0", "-1"},
  };
  for (const std::array<std::string, 4>& fields : cases) {
    // A row with only three texts leaves the fourth string empty, which marks it as a quadratic.
    const int degree = fields[3].empty() ? 2 : 3;
    SCOPED_TRACE(fields[0] + " " + fields[1] + " " + fields[2] + " " + fields[3]);
    std::array<ExactDecimal, 4> coefficients{};
    for (int i = 0, power = degree; i <= degree; ++i, --power)
      ASSERT_TRUE(ReadExactDecimal(fields[static_cast<std::size_t>(i)], '.',
                                   coefficients[static_cast<std::size_t>(power)]));
    const ExactSolution placing = SolveExactly(degree, coefficients, 18);
    // Only the shown solution is solved with forms, so any form in the model must come from it and
    // not from the placing one.
    const ExactSolution shown = SolveExactly(degree, coefficients, 4, WithForms::Yes);
    zandrix::testing::RecordingTranscript block;
    WriteExactSolution(shown, block, 4, zandrix::TextStyle{});
    ASSERT_GE(block.lines.size(), 3u);

    const GraphModel model = FromExact(placing, shown, 4, '.', true);
    std::vector<std::string> rootLines;
    for (const GraphRoot& root : model.roots)
      rootLines.push_back(root.form.empty() ? root.line : root.line + " = " + root.form);
    EXPECT_EQ(rootLines, std::vector<std::string>(block.lines.begin() + 2, block.lines.end() - 1));

    // The same shown solution, but without the fifth argument. The temporary model outlives the
    // loop because the range is its member directly; a getter returning a reference would not
    // guarantee that.
    for (const GraphRoot& root : FromExact(placing, shown, 4, '.').roots)
      EXPECT_EQ(root.form, "") << root.line;
  }
  // One case spelled out, so that the comparison above cannot pass on two empty forms.
  std::array<ExactDecimal, 4> coefficients{};
  ASSERT_TRUE(ReadExactDecimal("1", '.', coefficients[2]));
  ASSERT_TRUE(ReadExactDecimal("-3", '.', coefficients[1]));
  ASSERT_TRUE(ReadExactDecimal("1", '.', coefficients[0]));
  const GraphModel model =
      FromExact(SolveExactly(2, coefficients, 18), SolveExactly(2, coefficients, 4, WithForms::Yes),
                4, '.', true);
  ASSERT_EQ(model.roots.size(), 2u);
  EXPECT_EQ(model.roots[0].form, "(3 + sqrt(5))/2");
  EXPECT_EQ(model.roots[1].form, "(3 - sqrt(5))/2");
}

// A form's integers of thousands of digits reach the graph's labels and description shortened, as
// the output pane shows them, in the graph's language.
TEST_F(FromExactTest, LongFormIntegersAreShortenedInTheLanguage) {
  std::array<ExactDecimal, 4> coefficients{};
  // The constant is 1 + 10^-3001, so whole-number coefficients need a factor of 10^3001 and run to
  // more than 3000 digits. An unshortened integer of that size would break the limit of 2000
  // characters below.
  ASSERT_TRUE(ReadExactDecimal("1." + std::string(3000, '0') + "1", '.', coefficients[0]));
  ASSERT_TRUE(ReadExactDecimal("-1", '.', coefficients[1]));
  ASSERT_TRUE(ReadExactDecimal("-1", '.', coefficients[2]));
  ASSERT_TRUE(ReadExactDecimal("1", '.', coefficients[3]));
  const ExactSolution placing = SolveExactly(3, coefficients, 18);
  const ExactSolution shown = SolveExactly(3, coefficients, 4, WithForms::Yes);
  const struct {
    Language language;
    const char* leftOut;
  } rows[] = {{Language::English, "digits left out"}, {Language::Dutch, "cijfers weggelaten"}};
  for (const auto& row : rows) {
    const GraphModel model = FromExact(placing, shown, 4, '.', true, row.language);
    bool anyShortened = false;
    for (const GraphRoot& root : model.roots) {
      EXPECT_LT(root.form.size(), 2000u);
      anyShortened = anyShortened || root.form.find(row.leftOut) != std::string::npos;
    }
    // The length limit alone would also pass on empty forms; this demands the language's own
    // phrase in at least one root.
    EXPECT_TRUE(anyShortened);
  }
}

}  // namespace
// With the working, the graph marks the turning points and the inflection point where the
// curve passes them, and its description reads the working's lines; without, it has neither.
TEST_F(FromExactTest, WorkingPointsMarkedAndDescribed) {
  std::array<ExactDecimal, 4> coefficients{};  // x^3 - 3x: turning points (-1, 2), (1, -2)
  ASSERT_TRUE(ReadExactDecimal("1", '.', coefficients[3]));
  ASSERT_TRUE(ReadExactDecimal("-3", '.', coefficients[1]));
  const auto solve = [&](int digits, WithWorking working) {
    return SolveExactly(3, coefficients, digits, WithForms::No, {}, working);
  };
  // Both solutions are solved with the working, and the comma and Dutch are passed on for the
  // texts.
  const GraphModel model = FromExact(solve(18, WithWorking::Yes), solve(4, WithWorking::Yes), 4,
                                     ',', false, Language::Dutch);
  ASSERT_EQ(model.workingPoints.size(), 3u);
  // The turning points come first, from left to right, then the inflection point. The derivative
  // 3x^2 - 3 is zero at -1 and 1, and the second derivative 6x at 0. These integers are exact in
  // binary, so the coordinates are compared for equality.
  const std::array<long double, 2> expected[] = {{-1, 2}, {1, -2}, {0, 0}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(model.workingPoints[i][0], expected[i][0]);
    EXPECT_EQ(model.workingPoints[i][1], expected[i][1]);
    // On the curve: p(x) at the point's x is its y.
    EXPECT_NEAR(static_cast<double>(EvaluatePolynomial(model, model.workingPoints[i][0])),
                static_cast<double>(model.workingPoints[i][1]), 1e-12);
  }
  const QString description = DescribeGraph(model, Language::Dutch);
  EXPECT_TRUE(description.contains(QStringLiteral("Toppen: (-1; 2), (1; -2)")))
      << description.toStdString();
  EXPECT_TRUE(description.contains(QStringLiteral("Buigpunt: (0; 0)")))
      << description.toStdString();

  // The same equation solved without the working: the points must be gone, and the heading for
  // turning points with them.
  const GraphModel without =
      FromExact(solve(18, WithWorking::No), solve(4, WithWorking::No), 4, ',');
  EXPECT_TRUE(without.workingPoints.empty());
  EXPECT_FALSE(DescribeGraph(without, Language::Dutch).contains(QStringLiteral("Toppen")));
}

}  // namespace zandrix::graph
