#pragma once

#include <array>
#include <cstddef>

namespace zandrix {

// The classification of a block; its texts (the sentence, the root-line prefixes and the name
// scripts see) are in messages/ResultTexts.
enum class RootKind : unsigned char {
  None,  // the request faulted before it was classified
  Identity,
  FalseEquation,
  OneRoot,
  TwoComplex,
  TwoIdentical,
  TwoSeparate,
  ThreeIdentical,
  ThreeSeparate,
  OneSeparateTwoIdentical,
  OneRealTwoComplex,
};

// The highest degree solved, and so the most roots and root lines a block has.
inline constexpr int kMaxDegree = 3;
inline constexpr int kMaxRootLines = kMaxDegree;

// One root line: how many roots it stands for, and whether it is a conjugate pair (two roots,
// re +/- i im).
struct RootLineShape {
  int multiplicity = 1;
  bool pair = false;
};

// What a classification says about the roots, in print order: real roots first, each from the
// largest down within its multiplicity, a simple root before a repeated one, a pair last.
struct RootKindShape {
  int degree = -1;  // of the equation it classifies: 0 for the identity and the false
                    // equation; -1 for None
  int lineCount = 0;
  std::array<RootLineShape, kMaxRootLines> lines{};
};

namespace detail {

inline constexpr RootLineShape kSimple{1, false};
inline constexpr RootLineShape kPair{1, true};

// In the order of RootKind.
inline constexpr RootKindShape kRootKindShapes[] = {
    {-1, 0, {}},                                 // None
    {0, 0, {}},                                  // Identity
    {0, 0, {}},                                  // FalseEquation
    {1, 1, {kSimple}},                           // OneRoot
    {2, 1, {kPair}},                             // TwoComplex
    {2, 1, {RootLineShape{2, false}}},           // TwoIdentical
    {2, 2, {kSimple, kSimple}},                  // TwoSeparate
    {3, 1, {RootLineShape{3, false}}},           // ThreeIdentical
    {3, 3, {kSimple, kSimple, kSimple}},         // ThreeSeparate
    {3, 2, {kSimple, RootLineShape{2, false}}},  // OneSeparateTwoIdentical
    {3, 2, {kSimple, kPair}},                    // OneRealTwoComplex
};
static_assert(std::size(kRootKindShapes) ==
                  static_cast<std::size_t>(RootKind::OneRealTwoComplex) + 1,
              "one row per kind");

}  // namespace detail

// The one table of classifications: every writer and every solver reads a kind's shape here.
constexpr const RootKindShape& ShapeOf(RootKind kind) {
  return detail::kRootKindShapes[static_cast<std::size_t>(kind)];
}

// The kind of the roots of a degree 1 or more given their shape: `reals` the multiplicities of the
// distinct real roots (in any order), `pair` whether a conjugate pair is among them. None when no
// kind has that shape.
constexpr RootKind KindOfRoots(int degree, const int* multiplicities, int reals, bool pair) {
  for (std::size_t k = 1; k < std::size(detail::kRootKindShapes); ++k) {
    const RootKindShape& shape = detail::kRootKindShapes[k];
    if (shape.degree != degree || shape.lineCount != reals + (pair ? 1 : 0))
      continue;
    // Lines and roots agree as multisets of multiplicities.
    std::array<int, kMaxDegree + 1> lineCounts{}, rootCounts{};
    bool pairLine = false;
    for (int i = 0; i < shape.lineCount; ++i) {
      const RootLineShape& line = shape.lines[static_cast<std::size_t>(i)];
      if (line.pair)
        pairLine = true;
      else
        ++lineCounts[static_cast<std::size_t>(line.multiplicity)];
    }
    for (int i = 0; i < reals; ++i) ++rootCounts[static_cast<std::size_t>(multiplicities[i])];
    if (pairLine == pair && lineCounts == rootCounts)
      return static_cast<RootKind>(k);
  }
  return RootKind::None;
}

// Which of a kind's distinct real roots each root line shows: for line i, order[i] is the index
// of the largest root not yet placed that has the line's multiplicity, or -1 for a pair line or
// a line without such a root. `multiplicityOf(j)` gives root j's multiplicity and
// `greater(j, k)` whether root j is larger than root k; every solver puts its roots in print
// order through this one rule.
template <typename MultiplicityOf, typename Greater>
std::array<int, kMaxRootLines> PrintOrder(RootKind kind, int reals, MultiplicityOf multiplicityOf,
                                          Greater greater) {
  std::array<int, kMaxRootLines> order{};
  order.fill(-1);
  std::array<bool, kMaxDegree> placed{};
  const RootKindShape& shape = ShapeOf(kind);
  for (int line = 0; line < shape.lineCount; ++line) {
    const RootLineShape& wanted = shape.lines[static_cast<std::size_t>(line)];
    if (wanted.pair)
      continue;
    int best = -1;
    for (int j = 0; j < reals; ++j) {
      if (placed[static_cast<std::size_t>(j)] || multiplicityOf(j) != wanted.multiplicity)
        continue;
      if (best < 0 || greater(j, best))
        best = j;
    }
    if (best >= 0)
      placed[static_cast<std::size_t>(best)] = true;
    order[static_cast<std::size_t>(line)] = best;
  }
  return order;
}

}  // namespace zandrix
