#include "AxisScale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zandrix::graph {
namespace {

constexpr long double kLn2 = 0.693147180559945309417232121458176568L;
constexpr long double kLn10 = 2.302585092994045684017991454684364208L;
constexpr long double kMaxValue = std::numeric_limits<long double>::max();

// asinh(z) for any z: beyond 1e10 it is ln(2z) to far better than the precision needed here, and
// the quotient v / unit that would overflow is never formed.
long double Asinh(long double value, long double unit) {
  const long double magnitude = std::fabs(value);
  if (magnitude <= unit * 1e10L)
    return std::asinh(value / unit);
  const long double s = std::log(magnitude) - std::log(unit) + kLn2;
  return value < 0 ? -s : s;
}

long double Sinh(long double transformed, long double unit) {
  const long double magnitude = std::fabs(transformed);
  if (magnitude <= 23)  // sinh(23) is about 5e9: no cancellation, no overflow
    return unit * std::sinh(transformed);
  const long double v = std::exp(magnitude + std::log(unit) - kLn2);
  const long double held = std::isfinite(v) ? v : kMaxValue;
  return transformed < 0 ? -held : held;
}

// The finite values, -0 taken as 0, sorted and each once.
std::vector<long double> SortedFinite(std::span<const long double> values) {
  std::vector<long double> out;
  for (long double v : values) {
    if (std::isfinite(v))
      out.push_back(v == 0 ? 0.0L : v);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// The smallest distance in pixels between neighbouring features (sorted, distinct).
double SmallestGap(const AxisScale& scale, std::span<const long double> features, double length) {
  double smallest = std::numeric_limits<double>::infinity();
  for (std::size_t i = 1; i < features.size(); ++i) {
    const double gap = scale.ToPlace(features[i], length) - scale.ToPlace(features[i - 1], length);
    smallest = std::min(smallest, gap);
  }
  return smallest;
}

// high - low and how far `transformed` lies from low, both halved where the whole width passes
// the largest value (a view from -1E4932 to 1E4932); `halved` says so.
struct Width {
  long double width;
  long double offset;
  bool halved;
};
Width WidthAndOffset(long double low, long double high, long double transformed) {
  const long double width = high - low;
  if (std::isfinite(width))
    return {width, transformed - low, false};
  return {high / 2 - low / 2, transformed / 2 - low / 2, true};
}

}  // namespace

// The view held inside the finite range: a view padded past the largest value would have places
// and ticks of infinite width.
AxisScale::AxisScale(Kind kind, long double unit, long double low, long double high)
    : kind_(kind),
      unit_(unit),
      low_(std::clamp(low, -kMaxValue, kMaxValue)),
      high_(std::clamp(high, -kMaxValue, kMaxValue)) {}

AxisScale AxisScale::Linear(long double low, long double high) {
  return AxisScale(Kind::Linear, 1, low, high);
}

AxisScale AxisScale::Asinh(long double unit, long double lowValue, long double highValue) {
  const long double u = unit > 0 && std::isfinite(unit) ? unit : 1;
  return AxisScale(Kind::Asinh, u, zandrix::graph::Asinh(lowValue, u),
                   zandrix::graph::Asinh(highValue, u));
}

AxisScale AxisScale::Fitting(std::span<const long double> features,
                             std::span<const long double> marks, double length, double minimumGap) {
  const std::vector<long double> f = SortedFinite(features);
  const std::vector<long double> m = SortedFinite(marks);
  if (f.empty())
    return Linear(-1, 1);
  if (f.size() == 1) {
    // One feature: a view of its own size around it, or -1..1 around a small one.
    const long double half = std::max(std::fabs(f.front()), 1.0L);
    return Linear(f.front() - half, f.front() + half);
  }

  const long double span = f.back() - f.front();
  const bool linearWorks = std::isfinite(span);
  const AxisScale linear = linearWorks ? Linear(f.front(), f.back()).Padded(0.15L) : Linear(-1, 1);
  const double linearGap = linearWorks ? SmallestGap(linear, m, length) : 0;
  if (linearGap >= minimumGap)
    return linear;

  // The asinh unit: half of the smallest distance that must show, whether between two marks or
  // between a mark and zero.
  long double smallest = kMaxValue;
  for (std::size_t i = 0; i < m.size(); ++i) {
    if (m[i] != 0)
      smallest = std::min(smallest, std::fabs(m[i]));
    if (i > 0)
      smallest = std::min(smallest, m[i] - m[i - 1]);
  }
  if (smallest == kMaxValue)
    return linear;
  const AxisScale asinh = Asinh(smallest / 2, f.front(), f.back()).Padded(0.15L);
  return SmallestGap(asinh, m, length) > linearGap ? asinh : linear;
}

long double AxisScale::Forward(long double value) const {
  return kind_ == Kind::Linear ? value : zandrix::graph::Asinh(value, unit_);
}

long double AxisScale::Backward(long double transformed) const {
  return kind_ == Kind::Linear ? transformed : Sinh(transformed, unit_);
}

double AxisScale::ToPlace(long double value, double length) const {
  const Width w = WidthAndOffset(low_, high_, Forward(value));
  long double place = w.offset / w.width * length;
  if (std::isnan(place))
    place = 0;
  return static_cast<double>(std::clamp<long double>(place, -4.0L * length, 5.0L * length));
}

long double AxisScale::FromPlace(double place, double length) const {
  const Width w = WidthAndOffset(low_, high_, low_);
  const long double along = w.width * place / length;
  return Backward(w.halved ? low_ + along + along : low_ + along);
}

AxisScale AxisScale::Padded(long double fraction) const {
  long double width = high_ - low_;
  if (width == 0)
    width = kind_ == Kind::Linear ? std::max(std::fabs(low_), 1.0L) : 1.0L;
  return AxisScale(kind_, unit_, low_ - fraction * width, high_ + fraction * width);
}

std::vector<long double> AxisScale::Ticks(double length, double minimumSpacing) const {
  if (!(length > 0) || !(minimumSpacing > 0) || !(high_ > low_))
    return {};
  return kind_ == Kind::Linear ? LinearTicks(length, minimumSpacing)
                               : AsinhTicks(length, minimumSpacing);
}

std::vector<long double> AxisScale::LinearTicks(double length, double minimumSpacing) const {
  const Width w = WidthAndOffset(low_, high_, low_);
  const long double least = w.width / length * minimumSpacing * (w.halved ? 2 : 1);
  if (!std::isfinite(least) || least <= 0)
    return {};
  const long double decade = std::pow(10.0L, std::floor(std::log10(least)));
  long double step = 10 * decade;
  for (long double m : {1.0L, 2.0L, 5.0L}) {
    if (m * decade >= least) {
      step = m * decade;
      break;
    }
  }
  const long double first = std::ceil(low_ / step);
  const long double last = std::floor(high_ / step);
  std::vector<long double> ticks;
  if (!(last - first < 1000))
    return ticks;
  // Counted in whole steps from the first: far from zero, on a view a few roundings wide, adding
  // 1 to the multiple no longer changes it, and such ticks are one value, taken once.
  const int count = static_cast<int>(last - first) + 1;
  for (int i = 0; i < count; ++i) {
    const long double k = first + i;
    const long double value = k == 0 ? 0.0L : k * step;
    if (ticks.empty() || value > ticks.back())
      ticks.push_back(value);
  }
  return ticks;
}

std::vector<long double> AxisScale::AsinhTicks(double length, double minimumSpacing) const {
  // Far from zero one decade takes ln(10) of the transformed width; take every d-th decade so
  // that neighbours keep their spacing, and multiples of d so the labels run regularly.
  const long double perDecade = kLn10 * length / (high_ - low_);
  long double stride = 1;
  for (long double d :
       {1.0L, 2.0L, 3.0L, 5.0L, 10.0L, 20.0L, 50.0L, 100.0L, 200.0L, 500.0L, 1000.0L}) {
    stride = d;
    if (perDecade * d >= minimumSpacing)
      break;
  }
  const long double lowValue = Backward(low_);
  const long double highValue = Backward(high_);
  const long double largest = std::max(std::fabs(lowValue), std::fabs(highValue));
  const long double firstDecade = std::floor(std::log10(unit_)) - 1;
  const long double lastDecade = std::floor(std::log10(largest));

  std::vector<long double> candidates;
  if (lowValue <= 0 && highValue >= 0)
    candidates.push_back(0);
  for (long double k = std::ceil(firstDecade / stride) * stride; k <= lastDecade; k += stride) {
    const long double power = std::pow(10.0L, k);
    if (power >= lowValue && power <= highValue)
      candidates.push_back(power);
    if (-power >= lowValue && -power <= highValue)
      candidates.push_back(-power);
  }
  // Keep zero first, then walk outwards: a power of ten too close to the last kept tick (near
  // zero, where the scale is linear and decades crowd) is left out.
  std::sort(candidates.begin(), candidates.end(), [](long double a, long double b) {
    return std::fabs(a) < std::fabs(b) || (std::fabs(a) == std::fabs(b) && a < b);
  });
  std::vector<long double> ticks;
  double lastAbove = -std::numeric_limits<double>::infinity();
  double lastBelow = std::numeric_limits<double>::infinity();
  for (long double v : candidates) {
    const double place = ToPlace(v, length);
    if (v == 0) {
      ticks.push_back(v);
      lastAbove = lastBelow = place;
    } else if (v > 0 && place - lastAbove >= minimumSpacing) {
      ticks.push_back(v);
      lastAbove = place;
    } else if (v < 0 && lastBelow - place >= minimumSpacing) {
      ticks.push_back(v);
      lastBelow = place;
    }
  }
  std::sort(ticks.begin(), ticks.end());
  return ticks;
}

}  // namespace zandrix::graph
