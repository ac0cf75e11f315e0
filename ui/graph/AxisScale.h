#pragma once

#include <span>
#include <vector>

namespace zandrix::graph {

// One axis of a plot: how a value becomes a place along it. Two transforms:
// - linear, s = v;
// - an inverse hyperbolic sine, s = asinh(v / unit): linear within about one `unit` of zero and
//   logarithmic beyond, odd and monotone, so every sign, order and crossing of zero is kept while
//   1e-6, 1 and 1e6 all get room of their own. Its ticks are 0 and powers of ten, labelled with
//   the values they stand for.
// The view is the interval [low, high] of s; a place runs from 0 at `low` to `length` at `high`.
class AxisScale {
 public:
  enum class Kind { Linear, Asinh };

  static AxisScale Linear(long double low, long double high);
  // `lowValue` and `highValue` are values, not transformed ones.
  static AxisScale Asinh(long double unit, long double lowValue, long double highValue);

  // The scale for an axis that must show every one of `features` (roots and turning points),
  // with a margin, on `length` pixels, and keep the `marks` among them (the roots) apart. Linear
  // when that keeps neighbouring marks at least `minimumGap` pixels apart (or when the asinh
  // scale would not separate them better), the asinh scale otherwise, its unit half the
  // smallest distance between two marks or between a mark and zero.
  static AxisScale Fitting(std::span<const long double> features,
                           std::span<const long double> marks, double length, double minimumGap);

  Kind kind() const { return kind_; }
  long double unit() const { return unit_; }
  long double low() const { return low_; }
  long double high() const { return high_; }
  long double lowValue() const { return Backward(low_); }
  long double highValue() const { return Backward(high_); }

  long double Forward(long double value) const;
  long double Backward(long double transformed) const;

  // The place of a value on an axis of `length` pixels; far-off values are held within a few
  // lengths of the axis, so that a painter never meets an infinite coordinate.
  double ToPlace(long double value, double length) const;
  long double FromPlace(double place, double length) const;

  // Round tick values inside the view, at least `minimumSpacing` pixels apart: multiples of 1,
  // 2 or 5 times a power of ten on a linear scale; 0 and powers of ten on the asinh scale.
  std::vector<long double> Ticks(double length, double minimumSpacing) const;

  // The same view with `fraction` of its width added on each side.
  AxisScale Padded(long double fraction) const;

 private:
  AxisScale(Kind kind, long double unit, long double low, long double high);

  std::vector<long double> LinearTicks(double length, double minimumSpacing) const;
  std::vector<long double> AsinhTicks(double length, double minimumSpacing) const;

  Kind kind_ = Kind::Linear;
  long double unit_ = 1;
  long double low_ = -1;
  long double high_ = 1;
};

}  // namespace zandrix::graph
