// The axis transform: which scale a set of roots and turning points gets, whether every one of
// them keeps a place of its own, and whether the ticks are round and apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "AxisScale.h"

namespace zandrix::graph {
namespace {

constexpr double kLength = 480;
constexpr double kGap = 8;

struct FittingCase {
  const char* name;
  std::vector<long double> roots;
  std::vector<long double> turningPoints;
  AxisScale::Kind kind;
  bool separated;  // every feature at least kGap pixels from its neighbours
};

// Test listings and failures name the case rather than dump its bytes.
void PrintTo(const FittingCase& c, std::ostream* out) {
  *out << c.name;
}

class AxisScaleFitting : public ::testing::TestWithParam<FittingCase> {};

TEST_P(AxisScaleFitting, ShowsEveryFeatureOnTheChosenScale) {
  const FittingCase& c = GetParam();
  std::vector<long double> features = c.roots;
  features.insert(features.end(), c.turningPoints.begin(), c.turningPoints.end());
  const AxisScale scale = AxisScale::Fitting(features, c.roots, kLength, kGap);
  EXPECT_EQ(scale.kind(), c.kind);

  std::vector<double> places;
  for (long double v : features) {
    const double place = scale.ToPlace(v, kLength);
    // Inside the view, with a margin at both ends.
    EXPECT_GT(place, 0.05 * kLength) << static_cast<double>(v);
    EXPECT_LT(place, 0.95 * kLength) << static_cast<double>(v);
    // The way back lands on the value again.
    const long double back = scale.FromPlace(place, kLength);
    EXPECT_NEAR(static_cast<double>((back - v) / (std::fabs(v) + scale.unit())), 0, 1e-9)
        << static_cast<double>(v);
  }
  for (long double v : c.roots) places.push_back(scale.ToPlace(v, kLength));
  std::sort(places.begin(), places.end());
  for (std::size_t i = 1; i < places.size(); ++i) {
    if (c.separated) {
      EXPECT_GE(places[i] - places[i - 1], kGap) << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, AxisScaleFitting,
    ::testing::Values(
        FittingCase{"roots_1_2_3", {1, 2, 3}, {1.4226L, 2.5774L}, AxisScale::Kind::Linear, true},
        FittingCase{"around_zero", {-1e6L, 0, 1e6L}, {}, AxisScale::Kind::Linear, true},
        FittingCase{
            "roots_1em6_1_1e6", {1e-6L, 1, 1e6L}, {0.5L, 666667.0L}, AxisScale::Kind::Asinh, true},
        FittingCase{
            "negative_decades", {-1e6L, -1e3L, -1, -1e-3L}, {}, AxisScale::Kind::Asinh, true},
        FittingCase{"zero_beside_a_tiny_root", {0, 1e-9L, 1}, {}, AxisScale::Kind::Asinh, true},
        FittingCase{"far_beyond_double", {1e-4000L, 1, 1e4000L}, {}, AxisScale::Kind::Asinh, true},
        FittingCase{"span_beyond_the_extended_range",
                    {-1e4932L, 1, 1e4932L},
                    {},
                    AxisScale::Kind::Asinh,
                    true},
        // Turning points far out widen the view, yet the roots keep their room.
        FittingCase{"turning_point_far_out", {-1, 1}, {-1e5L}, AxisScale::Kind::Asinh, true},
        // Two roots that agree in seven digits far from zero share their place on any one
        // scale of this kind; the linear one is kept.
        FittingCase{
            "close_pair_far_from_zero", {5, 1000, 1000.0001L}, {}, AxisScale::Kind::Linear, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AxisScale, OneFeatureGetsAViewAroundIt) {
  for (long double v : {5.0L, 0.0L, -1e6L, 1e-300L}) {
    const long double one[] = {v};
    const AxisScale scale = AxisScale::Fitting(one, one, kLength, kGap);
    EXPECT_EQ(scale.kind(), AxisScale::Kind::Linear);
    EXPECT_NEAR(scale.ToPlace(v, kLength), kLength / 2, 1e-6) << static_cast<double>(v);
    EXPECT_GE(static_cast<double>(scale.highValue() - scale.lowValue()), 2.0);
  }
}

TEST(AxisScale, FarValuesStayFinite) {
  const AxisScale scale = AxisScale::Linear(0, 1);
  EXPECT_EQ(scale.ToPlace(1e4000L, 100), 500);
  EXPECT_EQ(scale.ToPlace(-1e4000L, 100), -400);
  EXPECT_TRUE(std::isfinite(AxisScale::Asinh(1e-10L, 0, 1).ToPlace(1e4932L, 100)));
}

bool IsRoundStep(long double step) {
  const long double decade = std::pow(10.0L, std::floor(std::log10(step) + 1e-9L));
  const long double m = step / decade;
  return std::fabs(m - 1) < 1e-9L || std::fabs(m - 2) < 1e-9L || std::fabs(m - 5) < 1e-9L;
}

struct TickCase {
  const char* name;
  long double low, high;
};

TEST(AxisScale, LinearTicksAreRoundAndApart) {
  for (const TickCase& c : {TickCase{"0..10", 0, 10}, TickCase{"-3.7..12.2", -3.7L, 12.2L},
                            TickCase{"tiny", 1e-7L, 3e-7L}, TickCase{"large", -4e9L, 7e9L},
                            TickCase{"offset", 1000000.25L, 1000000.75L}}) {
    SCOPED_TRACE(c.name);
    const AxisScale scale = AxisScale::Linear(c.low, c.high);
    const std::vector<long double> ticks = scale.Ticks(kLength, 50);
    ASSERT_GE(ticks.size(), 2u);
    // The difference of two large ticks carries their rounding: keep its first 12 digits.
    const long double raw = ticks[1] - ticks[0];
    const long double digits = std::pow(10.0L, std::floor(std::log10(raw)) - 11);
    const long double step = std::round(raw / digits) * digits;
    EXPECT_TRUE(IsRoundStep(step)) << static_cast<double>(step);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      EXPECT_GE(ticks[i], c.low);
      EXPECT_LE(ticks[i], c.high);
      const long double k = ticks[i] / step;
      EXPECT_NEAR(static_cast<double>(k - std::round(k)), 0, 1e-9 * std::fabs(k) + 1e-9);
      if (i > 0) {
        EXPECT_GE(scale.ToPlace(ticks[i], kLength) - scale.ToPlace(ticks[i - 1], kLength),
                  50 - 1e-6);
      }
    }
  }
}

TEST(AxisScale, AsinhTicksArePowersOfTenApart) {
  const AxisScale scale = AxisScale::Asinh(5e-7L, -3e-6L, 3e6L);
  const std::vector<long double> ticks = scale.Ticks(kLength, 40);
  ASSERT_GE(ticks.size(), 4u);
  EXPECT_NE(std::find(ticks.begin(), ticks.end(), 0.0L), ticks.end());
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    const long double v = ticks[i];
    if (v != 0) {
      const long double exponent = std::log10(std::fabs(v));
      EXPECT_NEAR(static_cast<double>(exponent - std::round(exponent)), 0, 1e-9);
    }
    if (i > 0) {
      EXPECT_GE(scale.ToPlace(ticks[i], kLength) - scale.ToPlace(ticks[i - 1], kLength), 40);
    }
  }
  EXPECT_GE(ticks.back(), 1e5L);  // the labels reach the large roots
}

}  // namespace
}  // namespace zandrix::graph
