#pragma once

#include <flint/fmpz.h>

#include <cstdint>

#include "ExactRoots.h"
#include "Integer.h"

namespace zandrix::exact {

// A decimal number's digits rounded to P significant digits, ties away from zero.
RoundedDecimal RoundDecimal(const ExactDecimal& value, int precision);

// num / den exactly rounded to P significant digits, ties away from zero; den != 0. `exact`,
// when given, tells whether the rounded number is num / den itself.
RoundedDecimal RoundQuotient(const fmpz_t num, const fmpz_t den, int precision,
                             bool* exact = nullptr);

// Compares the values of two rounded numbers: negative, zero or positive.
int CompareValues(const RoundedDecimal& a, const RoundedDecimal& b);

// The numbers that round to +/- n x 10^(e - P) at P digits, 10^(P-1) <= n < 10^P: a half-open
// interval of magnitudes [low, high) between two midpoints of the P-digit grid.
struct Cell {
  bool negative = false;
  std::uint64_t n = 0;
  std::int64_t e = 0;

  friend bool operator==(const Cell&, const Cell&) = default;
};

// The cell of an approximation x (finite, nonzero) and where x lies in it: `offset` is
// (|x| - n x 10^(e-P)) / 10^(e-P), in [-1/2, 1/2] up to the approximation's own rounding.
struct Placement {
  Cell cell;
  long double offset = 0;
};
Placement PlaceApproximation(long double x, int precision);

// The next cell towards larger (+1) or smaller (-1) values.
Cell NeighbourCell(const Cell& cell, int direction, int precision);

RoundedDecimal CellValue(const Cell& cell, int precision);

// An exact rational point numerator / denominator, denominator > 0.
struct Point {
  Integer numerator;
  Integer denominator;
};

// The lower or upper end of a cell on the real line (a midpoint of the grid).
void CellEnd(const Cell& cell, int precision, bool upper, Point& out);

}  // namespace zandrix::exact
