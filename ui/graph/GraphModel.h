#pragma once

#include <array>
#include <string>
#include <vector>

#include "Solution.h"

namespace zandrix::graph {

// One root as the graph shows it: a real root (im zero) or a conjugate pair re +/- i im (im > 0).
// The places are long doubles, good to the last pixel; the texts are those of the transcript,
// at the precision and with the decimal separator in force.
struct GraphRoot {
  long double re = 0;
  long double im = 0;
  int multiplicity = 1;
  std::string reText;
  std::string imText;
  std::string line;  // the root line, e.g. "x2 = x3 = 1" or "x2,3 = 1 +/- i * 1.732"
  // The line's exact form as the transcript adds it after " = ", e.g. "(3 + sqrt(5))/2" or
  // "-1/2 +/- i * sqrt(3)/2"; empty without forms or where the numbers are exact.
  std::string form;

  bool IsPair() const { return im != 0; }
};

// What the graph window shows: the polynomial of the last solved equation and its roots, found
// exactly. `solved` is false before the first solve and after Clear.
struct GraphModel {
  bool solved = false;
  int degree = 0;  // of the polynomial: 0 (identity, false equation) to 3
  std::array<long double, 4> coefficients{};  // index = power; coefficients[degree] leads
  RootKind kind = RootKind::None;
  std::vector<GraphRoot> roots;  // in the order of the transcript's root lines
  std::string equation;          // the block's equation line
  char decimalSeparator = '.';
  // With the working: the vertex, turning points and inflection points to mark, and the working
  // lines as the transcript writes them, for the description.
  std::vector<std::array<long double, 2>> workingPoints;
  std::vector<std::string> workingLines;
};

// p(x) of the model, worked out from its roots: a (x - r1)(x - r2)... with each pair as
// (x - re)^2 + im^2. Near a root the sign is then that of the factors, so a double root touches
// zero without crossing it and two close roots still cross where they are.
long double EvaluatePolynomial(const GraphModel& model, long double x);

// p(x) / 10^scale, where p(x) itself may lie beyond the extended range (the parabola of
// x^2 - 1E4000 x + 1 reaches -2.5E7999): the product is carried as a value and a power of ten,
// so no factor or partial product overflows on the way. Zero where the quotient falls below the
// range.
long double EvaluatePolynomialScaled(const GraphModel& model, long double x, int scale);

// log10 |p(x)|, whatever its size; -infinity where p is zero.
long double LogMagnitude(const GraphModel& model, long double x);

// The real points where p has a turning point (the real roots of p'), in increasing order.
std::vector<long double> TurningPoints(const GraphModel& model);

}  // namespace zandrix::graph
