#pragma once

#include <array>
#include <cstddef>

#include "RootKinds.h"

namespace zandrix {

// The lines of the working that a student checks by hand, in the order a block shows them.
enum class WorkingLine : unsigned char {
  Discriminant,
  Vertex,           // the one turning point of a parabola
  TurningPoints,    // where the derivative changes sign, or none
  InflectionPoint,  // the one of a cubic
  Factored,         // over the reals
};

inline constexpr std::size_t kMaxWorkingLines = 4;

// What the working of one degree shows. A degree is one row here and one function in the exact
// solver that fills its values (ExactWorking.cpp).
struct WorkingShape {
  int degree = 0;
  std::size_t lineCount = 0;
  std::array<WorkingLine, kMaxWorkingLines> lines{};
};

namespace detail {

inline constexpr WorkingShape kWorkingShapes[] = {
    {2, 3, {WorkingLine::Discriminant, WorkingLine::Vertex, WorkingLine::Factored}},
    {3,
     4,
     {WorkingLine::Discriminant, WorkingLine::TurningPoints, WorkingLine::InflectionPoint,
      WorkingLine::Factored}},
};

}  // namespace detail

// The working's shape for a degree; nothing (no working lines) for degrees 0 and 1.
constexpr const WorkingShape* WorkingShapeOf(int degree) {
  for (const WorkingShape& shape : detail::kWorkingShapes)
    if (shape.degree == degree)
      return &shape;
  return nullptr;
}

// A number of the working, and, where the solver writes forms, its exact form; `exact` when the
// number is the exact value itself.
template <typename Number, typename Form>
struct WorkedNumber {
  Number value{};
  Form form{};
  bool exact = false;
};

template <typename Number, typename Form>
struct WorkedPoint {
  WorkedNumber<Number, Form> x;
  WorkedNumber<Number, Form> y;
};

// One factor of the factored form: (x - root)^multiplicity, or for a conjugate pair its real
// quadratic x^2 + p x + q.
template <typename Number, typename Form>
struct WorkedFactor {
  bool quadratic = false;
  int multiplicity = 1;
  WorkedNumber<Number, Form> root;  // a real root
  WorkedNumber<Number, Form> p;     // a pair's quadratic
  WorkedNumber<Number, Form> q;
};

// A short list of fixed capacity, so that the working is made without allocating lists.
template <typename Item, std::size_t Capacity>
class WorkedList {
 public:
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const Item& operator[](std::size_t i) const { return items_[i]; }
  Item& operator[](std::size_t i) { return items_[i]; }
  const Item* begin() const { return items_.data(); }
  const Item* end() const { return items_.data() + count_; }
  Item& Add() { return items_[count_++]; }

 private:
  std::array<Item, Capacity> items_{};
  std::size_t count_ = 0;
};

// The working of a solved equation of degree 2 or more, as exact values rounded like the roots.
template <typename Number, typename Form>
struct Working {
  using Point = WorkedPoint<Number, Form>;
  using PointList = WorkedList<Point, kMaxDegree - 1>;
  using Factor = WorkedFactor<Number, Form>;

  const WorkingShape* shape = nullptr;  // never none
  WorkedNumber<Number, Form> discriminant;
  // In ascending x. A parabola's vertex is its one turning point.
  PointList turningPoints;
  PointList inflectionPoints;
  // leading (x - r1)(x - r2)...: the leading coefficient, then the factors in the root lines'
  // order.
  WorkedNumber<Number, Form> leading;
  WorkedList<Factor, kMaxDegree> factors;
};

}  // namespace zandrix
