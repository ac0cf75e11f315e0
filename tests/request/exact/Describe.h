/*
 * Turns coefficient texts into a solved equation and a solution back into short lines that a test
 * can compare as plain strings. SolveTexts parses the texts, reverses them into arrays indexed by
 * power and hands them to the library solver. Describe takes the resulting solution and writes the
 * kind's name first, then one line per root in the solver's order, so a wrong kind, order, digit
 * or multiplicity shows up as a differing line.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ExactRoots.h"
#include "Layout.h"
#include "LibrarySolver.h"
#include "ReadFraction.h"

namespace zandrix::testing {

inline const char* KindName(RootKind kind) {
  switch (kind) {
    case RootKind::None:
      return "None";
    case RootKind::Identity:
      return "Identity";
    case RootKind::FalseEquation:
      return "FalseEquation";
    case RootKind::OneRoot:
      return "OneRoot";
    case RootKind::TwoComplex:
      return "TwoComplex";
    case RootKind::TwoIdentical:
      return "TwoIdentical";
    case RootKind::TwoSeparate:
      return "TwoSeparate";
    case RootKind::ThreeIdentical:
      return "ThreeIdentical";
    case RootKind::ThreeSeparate:
      return "ThreeSeparate";
    case RootKind::OneSeparateTwoIdentical:
      return "OneSeparateTwoIdentical";
    case RootKind::OneRealTwoComplex:
      return "OneRealTwoComplex";
  }
  // The switch has no default label, so a compiler that checks enum switches can point out a kind
  // added later; until then such a kind reads "?".
  return "?";
}

// The classification and the printed roots, in order: what a block shows after its equation
// line, with multiplicities spelled out.
inline std::vector<std::string> Describe(const ExactSolution& s, int precision) {
  std::vector<std::string> lines{KindName(s.kind)};
  for (const ExactRoot& r : s.roots) {
    std::string text = Show(r.re, precision);
    if (r.IsPair())
      text += " +/- i * " + Show(r.im, precision);
    if (r.multiplicity > 1)
      text += " (x" + std::to_string(r.multiplicity) + ")";
    lines.push_back(text);
  }
  return lines;
}

// Solves typed coefficients, highest power first (3 texts: degree 2, 4: degree 3); a text may
// be a fraction.
inline ExactSolution SolveTexts(const std::vector<std::string>& texts, int precision,
                                char separator = '.', WithForms forms = WithForms::No,
                                WithWorking working = WithWorking::No) {
  std::array<ExactDecimal, 4> c{};
  ExactDenominators denominators{};
  const int degree = static_cast<int>(texts.size()) - 1;
  for (int i = 0; i <= degree; ++i) {
    ExactFraction value;
    // A refused text throws, so a mistyped case ends its test instead of being solved with a
    // default coefficient.
    if (ReadExactNumberOrFraction(texts[static_cast<std::size_t>(i)], separator, value) !=
        TextRefusal::None)
      throw std::invalid_argument("unreadable test coefficient " +
                                  texts[static_cast<std::size_t>(i)]);
    // Three texts give degree 2, so texts[0] lands in c[2] and texts[2] in c[0]. The arrays have
    // room for four texts at most.
    c[static_cast<std::size_t>(degree - i)] = value.numerator;
    denominators[static_cast<std::size_t>(degree - i)] = value.denominator;
  }
  return exact::SolveInLibrary(degree, c, precision, forms, denominators, working);
}

}  // namespace zandrix::testing
