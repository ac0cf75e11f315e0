#pragma once

#include <array>
#include <string>
#include <string_view>

#include "Coefficients.h"
#include "Fault.h"

namespace zandrix {

// The classification sentence of a block; each names one message text.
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

// The prefix of root line `index` (0-based, in print order) of a classification: the
// unknowns that line stands for.
constexpr std::string_view RootLinePrefix(RootKind kind, int index) {
  switch (kind) {
    case RootKind::OneRoot:
      return "x = ";
    case RootKind::TwoComplex:
      return "x1,2 = ";
    case RootKind::TwoIdentical:
      return "x1 = x2 = ";
    case RootKind::ThreeIdentical:
      return "x1 = x2 = x3 = ";
    case RootKind::OneSeparateTwoIdentical:
      return index == 0 ? "x1 = " : "x2 = x3 = ";
    case RootKind::OneRealTwoComplex:
      return index == 0 ? "x1 = " : "x2,3 = ";
    default:
      return index == 0 ? "x1 = " : index == 1 ? "x2 = " : "x3 = ";
  }
}

// What stands between the real and the imaginary part on the root line of a conjugate pair.
inline constexpr std::string_view kPairInfix = " +/- i * ";

// One root line: a prefix such as "x1 = " and a number, or for a conjugate pair
// prefix, real part, " +/- i * ", imaginary part.
struct RootLine {
  std::string_view prefix;
  long double value = 0;
  long double imaginary = 0;
  bool pair = false;
};

// What a solver found, with no text yet. The parts are those the block shows, in its order:
// a fault keeps exactly the classification and root lines that came before the faulting
// operation, so writing a Solution gives the same block as writing while computing.
struct Solution {
  int degree = 2;  // of the equation line
  RootKind kind = RootKind::None;
  std::array<RootLine, 3> roots{};
  int rootCount = 0;
  Fault fault = Fault::None;

  // The next root line of `kind`, which is set first.
  void Add(long double value) {
    roots[static_cast<std::size_t>(rootCount)] = {RootLinePrefix(kind, rootCount), value, 0, false};
    ++rootCount;
  }
  void AddPair(long double re, long double im) {
    roots[static_cast<std::size_t>(rootCount)] = {RootLinePrefix(kind, rootCount), re, im, true};
    ++rootCount;
  }
};

// The numerics of Quadratic and Cubic: every arithmetic fault is caught and recorded.
Solution SolveQuadratic(const Coefficients& set);
Solution SolveCubic(const Coefficients& set);

// The same with every operation checked as it happens. SolveQuadratic and SolveCubic give
// exactly these results; they only skip the checks while nothing has faulted.
Solution SolveQuadraticChecked(const Coefficients& set);
Solution SolveCubicChecked(const Coefficients& set);

}  // namespace zandrix
