// The one table of kinds against what reads it: the root-line texts, both solvers' results and
// the print order that places roots (and their forms) in lines.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ExactRoots.h"
#include "MessageTexts.h"
#include "ReadExactDecimal.h"
#include "ResultTexts.h"
#include "RootKinds.h"
#include "Solution.h"

namespace zandrix {
namespace {

// Listed by hand and without None, which is checked apart because its texts are empty. A new kind
// has to be added here too, or the loops over this array pass it by without a failure.
constexpr RootKind kEveryKind[] = {
    RootKind::Identity,         RootKind::FalseEquation, RootKind::OneRoot,
    RootKind::TwoComplex,       RootKind::TwoIdentical,  RootKind::TwoSeparate,
    RootKind::ThreeIdentical,   RootKind::ThreeSeparate, RootKind::OneSeparateTwoIdentical,
    RootKind::OneRealTwoComplex};

// The names a line's unknowns take, counted from x1 through the lines before it: "x = " alone
// for a linear equation, "x2,3 = " for a pair, "x2 = x3 = " for a double root.
std::vector<std::string> PrefixesByCounting(const RootKindShape& shape) {
  std::vector<std::string> prefixes;
  // The number of the first unknown not yet named. With a simple root's line before a double
  // root's, it goes from 1 to 2 to 4 and the prefixes are "x1 = " and "x2 = x3 = ".
  int next = 1;
  for (int i = 0; i < shape.lineCount; ++i) {
    const RootLineShape& line = shape.lines[static_cast<std::size_t>(i)];
    if (shape.degree == 1) {
      prefixes.push_back("x = ");
    } else if (line.pair) {
      prefixes.push_back("x" + std::to_string(next) + "," + std::to_string(next + 1) + " = ");
      next += 2;
    } else {
      std::string prefix;
      for (int m = 0; m < line.multiplicity; ++m) prefix += "x" + std::to_string(next++) + " = ";
      prefixes.push_back(prefix);
    }
  }
  return prefixes;
}

TEST(KindTable, TextsNameEveryRootOfTheDegreeOnce) {
  for (const RootKind kind : kEveryKind) {
    const RootKindShape& shape = ShapeOf(kind);
    SCOPED_TRACE(std::string(KindName(kind)));
    int roots = 0;
    for (int i = 0; i < shape.lineCount; ++i) {
      const RootLineShape& line = shape.lines[static_cast<std::size_t>(i)];
      // A pair is one line but two roots, so one real root and a pair add up to 1 + 2 = 3, the
      // degree of a cubic.
      roots += line.pair ? 2 : line.multiplicity;
    }
    EXPECT_EQ(roots, shape.degree);
    std::vector<std::string> prefixes;
    for (int i = 0; i < shape.lineCount; ++i) prefixes.emplace_back(RootLinePrefix(kind, i));
    EXPECT_EQ(prefixes, PrefixesByCounting(shape));
    // One index past the last line has to give an empty text, not the prefix of another kind.
    EXPECT_EQ(RootLinePrefix(kind, shape.lineCount), "");
    EXPECT_FALSE(KindName(kind).empty());
    EXPECT_FALSE(ClassificationText(kind, Language::English).empty());
    EXPECT_FALSE(ClassificationText(kind, Language::Dutch).empty());
  }
  EXPECT_EQ(KindName(RootKind::None), "");
  EXPECT_EQ(ClassificationText(RootKind::None, Language::English), "");
}

// Equations whose every classification the classic engine reaches exactly, one per kind.
struct KindCase {
  std::vector<std::string> coefficients;  // highest power first
  RootKind kind;
};

// Three texts make a quadratic and four a cubic, so the kinds below the second degree are written
// with leading zeros: 0, 2, -4 is 2 x - 4 = 0. The double root comes from x^3 - 3 x + 2 = (x -
// 1)^2 (x + 2), and the real root with a pair from x^3 + 8 = (x + 2)(x^2 - 2 x + 4).
const KindCase kKindCases[] = {
    {{"0", "0", "0"}, RootKind::Identity},
    {{"0", "0", "5"}, RootKind::FalseEquation},
    {{"0", "2", "-4"}, RootKind::OneRoot},
    {{"1", "0", "1"}, RootKind::TwoComplex},
    {{"1", "-2", "1"}, RootKind::TwoIdentical},
    {{"1", "-3", "2"}, RootKind::TwoSeparate},
    {{"1", "0", "0", "0"}, RootKind::ThreeIdentical},
    {{"1", "-6", "11", "-6"}, RootKind::ThreeSeparate},
    {{"1", "0", "-3", "2"}, RootKind::OneSeparateTwoIdentical},
    {{"1", "0", "0", "8"}, RootKind::OneRealTwoComplex},
};

// A template, so that the classic and the exact result, which need not share a type, meet the same
// check. The size is asserted before the loop because the index also reads the shape's lines; a
// failed assertion leaves only this function, and the caller goes on with its next check.
template <typename R>
void ExpectShapeOfKind(const R& result, RootKind kind) {
  EXPECT_EQ(result.kind, kind);
  const RootKindShape& shape = ShapeOf(kind);
  ASSERT_EQ(result.roots.size(), static_cast<std::size_t>(shape.lineCount));
  for (std::size_t i = 0; i < result.roots.size(); ++i) {
    EXPECT_EQ(result.roots[i].multiplicity, shape.lines[i].multiplicity) << "line " << i;
    EXPECT_EQ(result.roots[i].pair, shape.lines[i].pair) << "line " << i;
  }
}

TEST(KindTable, BothSolversGiveTheShapeOfTheirKind) {
  for (const KindCase& c : kKindCases) {
    SCOPED_TRACE(std::string(KindName(c.kind)));
    const int degree = static_cast<int>(c.coefficients.size()) - 1;
    Coefficients set;
    std::array<ExactDecimal, 4> exact{};
    for (int power = degree; power >= 0; --power) {
      // The texts run from the highest power down while both arrays are indexed by power: in a
      // quadratic, text 0 goes to power 2 and text 2 to power 0.
      const std::string& text = c.coefficients[static_cast<std::size_t>(degree - power)];
      set[power] = std::stold(text);
      ASSERT_TRUE(ReadExactDecimal(text, '.', exact[static_cast<std::size_t>(power)]));
    }
    ExpectShapeOfKind(degree == 2 ? SolveQuadratic(set) : SolveCubic(set), c.kind);
    ExpectShapeOfKind(SolveExactly(degree, exact, 4), c.kind);
    // Asking for forms may add to the roots but must not change the kind, the number of lines or
    // their multiplicities.
    ExpectShapeOfKind(SolveExactly(degree, exact, 4, WithForms::Yes), c.kind);
  }
}

TEST(KindTable, PrintOrderPutsTheLargestRootOfEachMultiplicityFirst) {
  struct Case {
    RootKind kind;
    std::vector<int> multiplicities;
    std::vector<int> values;  // distinct
    // The entry for a line is the index of the root printed there, or -1 where no real root goes.
    // Values 1, 3, 2 give 1, 2, 0, which prints 3, then 2, then 1.
    std::array<int, kMaxRootLines> order;
  };
  const Case cases[] = {
      {RootKind::ThreeSeparate, {1, 1, 1}, {1, 3, 2}, {1, 2, 0}},
      {RootKind::TwoSeparate, {1, 1}, {-5, 7}, {1, 0, -1}},
      // The simple root first, whether it is larger or smaller than the double one.
      {RootKind::OneSeparateTwoIdentical, {2, 1}, {1, 2}, {1, 0, -1}},
      {RootKind::OneSeparateTwoIdentical, {2, 1}, {3, 2}, {1, 0, -1}},
      {RootKind::ThreeIdentical, {3}, {4}, {0, -1, -1}},
      // A pair's line takes no real root.
      {RootKind::OneRealTwoComplex, {1}, {9}, {0, -1, -1}},
      {RootKind::TwoComplex, {}, {}, {-1, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(KindName(c.kind)));
    // The roots are reached only through their indices: one callback gives a multiplicity, the
    // other tells whether the first root is the larger. Distinct values keep that comparison free
    // of ties.
    const auto order = PrintOrder(
        c.kind, static_cast<int>(c.values.size()),
        [&](int j) { return c.multiplicities[static_cast<std::size_t>(j)]; },
        [&](int j, int k) {
          return c.values[static_cast<std::size_t>(j)] > c.values[static_cast<std::size_t>(k)];
        });
    EXPECT_EQ(order, c.order);
  }
}

TEST(KindTable, KindOfRootsReadsTheShapeBack) {
  for (const RootKind kind : kEveryKind) {
    const RootKindShape& shape = ShapeOf(kind);
    // Without a root there is no multiplicity to read a kind from, so these shapes are left out.
    if (shape.degree < 1)
      continue;
    SCOPED_TRACE(std::string(KindName(kind)));
    std::vector<int> multiplicities;
    bool pair = false;
    // Listed in reverse, as a solver may find them in any order.
    for (int i = shape.lineCount - 1; i >= 0; --i) {
      const RootLineShape& line = shape.lines[static_cast<std::size_t>(i)];
      if (line.pair)
        pair = true;
      else
        multiplicities.push_back(line.multiplicity);
    }
    EXPECT_EQ(KindOfRoots(shape.degree, multiplicities.data(),
                          static_cast<int>(multiplicities.size()), pair),
              kind);
  }
  // Two double roots make four, more than a cubic has, so no kind fits and the answer is None.
  const int tooMany[] = {2, 2};
  EXPECT_EQ(KindOfRoots(3, tooMany, 2, false), RootKind::None);
}

}  // namespace
}  // namespace zandrix
