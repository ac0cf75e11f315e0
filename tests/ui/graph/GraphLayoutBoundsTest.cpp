// The graph of every equation the window solves is laid out in bounded time and memory: double
// roots whose turning point rounds a hair away from them, roots closer than the extended
// precision tells apart, and coefficients at both ends of the extended range. Each layout first
// runs in a child process with an alarm and a memory limit, so that a runaway loop fails the case
// instead of the test program; then the ticks and the curve are checked here.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>
#include <QSizeF>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "ChildProcess.h"
#include "GraphLayout.h"
#include "GraphModelFromExact.h"
#include "MessageTexts.h"

namespace zandrix::graph {
namespace {

constexpr double kTickSpacing = 64;  // the layout's least spacing of x ticks, in pixels

struct LayoutCase {
  const char* name;
  int degree;
  std::array<std::string, 4> fields;  // highest power first
  char separator = '.';
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
  *out << c.name;
}

// "1" followed by `zeros` zeros: 10^zeros written out, as a user may paste it.
std::string Power(int zeros) {
  return "1" + std::string(static_cast<std::size_t>(zeros), '0');
}

// "2.00...01" with the 1 at the `place`-th decimal.
std::string TwoPlusTenToMinus(int place) {
  return "2." + std::string(static_cast<std::size_t>(place - 1), '0') + "1";
}

// "1.00...01" with the 1 at the `place`-th decimal.
std::string OnePlusTenToMinus(int place) {
  return "1." + std::string(static_cast<std::size_t>(place - 1), '0') + "1";
}

GraphModel ModelOf(const LayoutCase& c) {
  GraphRequest request;
  request.degree = c.degree;
  request.fields = c.fields;
  request.decimalSeparator = c.separator;
  return ModelForRequest(request, 18, c.separator);
}

GraphLayout LayOut(const GraphModel& model) {
  return LayOutGraph(model, QSizeF(720, 480), 1, QFont(), Language::English);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr std::size_t kChildMemory = 0;  // the sanitizer's shadow memory is address space too
#else
constexpr std::size_t kChildMemory = std::size_t{1} << 30;
#endif

class GraphLayoutBounds : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(GraphLayoutBounds, LaysOutInBoundedTimeAndMemoryWithFewFiniteTicks) {
  const LayoutCase& c = GetParam();
  const GraphModel model = ModelOf(c);
  ASSERT_TRUE(model.solved);
  QFontMetricsF(QFont()).height();  // the font database is ready before the child is forked
  ASSERT_EQ(testing::RunInChild(
                [&model] {
                  LayOut(model);
                  return true;
                },
                {.seconds = 20, .memoryBytes = kChildMemory}),
            "ok");

  const GraphLayout layout = LayOut(model);
  const CurvePanel& curve = layout.curve;
  const QRectF& plot = curve.plot;
  // Round ticks apart from each other: no more than fit, each finite, inside the plot, in order.
  EXPECT_LE(curve.xTicks.size(), static_cast<std::size_t>(plot.width() / kTickSpacing) + 2);
  EXPECT_GE(curve.xTicks.size(), 2u) << "an x axis without two ticks to read it by, on a view of "
                                     << (curve.x.kind() == AxisScale::Kind::Asinh ? "asinh " : "")
                                     << curve.x.low() << " to " << curve.x.high();
  for (std::size_t i = 0; i < curve.xTicks.size(); ++i) {
    const double place = curve.xTicks[i].place;
    EXPECT_TRUE(place >= plot.left() - 0.5 && place <= plot.right() + 0.5) << place;
    if (i > 0) {
      EXPECT_GE(place - curve.xTicks[i - 1].place, kTickSpacing - 0.5)
          << curve.xTicks[i - 1].text.toStdString() << " " << curve.xTicks[i].text.toStdString();
    }
  }
  for (const Tick& t : curve.yTicks)
    EXPECT_TRUE(t.place >= plot.top() - 0.5 && t.place <= plot.bottom() + 0.5) << t.place;
  EXPECT_LE(curve.yTicks.size(), static_cast<std::size_t>(plot.height()));
  EXPECT_LE(layout.complex.reTicks.size(), static_cast<std::size_t>(layout.complex.plot.width()));

  // One point per pixel column besides the roots and turning points, every one finite.
  EXPECT_LE(curve.curve.size(), static_cast<std::size_t>(std::ceil(plot.width())) + 6);
  for (const QPointF& p : curve.curve)
    EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y())) << p.x() << " " << p.y();
  for (const Mark& m : curve.roots)
    EXPECT_TRUE(m.place.x() >= plot.left() && m.place.x() <= plot.right()) << m.place.x();
}

INSTANTIATE_TEST_SUITE_P(
    Table, GraphLayoutBounds,
    ::testing::Values(
        // Double roots at 100, -100 and -1000: 0.01 or 0.001 is not a binary fraction, so the
        // turning point worked out from the coefficients misses the root by a rounding.
        LayoutCase{"double_root_at_100", 2, {"0.01", "-2", "100"}},
        LayoutCase{"double_root_at_minus_100", 2, {"0.01", "2", "100"}},
        LayoutCase{"double_root_at_minus_1000", 2, {"0.001", "2", "1000"}},
        LayoutCase{"double_root_at_100_comma", 2, {"0,01", "-2", "100"}, ','},
        LayoutCase{"double_root_at_minus_1000_comma", 2, {"0,001", "2", "1000"}, ','},
        LayoutCase{"double_root_at_100_beside_zero", 3, {"0.01", "-2", "100", "0"}},
        LayoutCase{"triple_root_at_a_third", 3, {"27", "-27", "9", "-1"}},
        LayoutCase{"double_root_at_1E4000", 2, {"1E-4000", "-2", "1E4000"}},
        LayoutCase{"double_root_at_1E4000_beside_1",
                   3,
                   {"1E-4000", TwoPlusTenToMinus(4000), Power(4000) + "2", "-1E4000"}},
        // Roots 1E-4000 apart, beside zero and beside 1 (where the places cannot tell them apart).
        LayoutCase{"roots_0_and_1E_minus_4000", 2, {"1", "-1E-4000", "0"}},
        LayoutCase{"roots_1E_minus_4000_apart_at_1",
                   2,
                   {"1", "-" + TwoPlusTenToMinus(4000), OnePlusTenToMinus(4000)}},
        LayoutCase{"tiny_lead_huge_middle", 2, {"1E-4950", "1E4932", "1"}},
        LayoutCase{"huge_ends_tiny_middle", 2, {"1E4932", "1E-4950", "1E4932"}},
        LayoutCase{"cubic_tiny_and_huge", 3, {"1E-4950", "1E4932", "1E-4950", "1E4932"}},
        LayoutCase{"cubic_huge_lead_tiny_end", 3, {"1E4932", "1", "1", "1E-4950"}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

}  // namespace
// The working's points lie on the drawn curve: each within a pixel or two of the polyline's
// nearest vertex, and all three of x^3 - 3x in view.
TEST(GraphLayoutWorking, PointsLieOnTheCurve) {
  std::array<ExactDecimal, 4> c{};
  ASSERT_TRUE(ReadExactDecimal("1", '.', c[3]));
  ASSERT_TRUE(ReadExactDecimal("-3", '.', c[1]));
  const auto solve = [&](int digits) {
    return SolveExactly(3, c, digits, WithForms::No, {}, WithWorking::Yes);
  };
  const GraphLayout layout = LayOut(FromExact(solve(18), solve(4), 4, '.'));
  ASSERT_EQ(layout.curve.workingPoints.size(), 3u);
  for (const QPointF& point : layout.curve.workingPoints) {
    double nearest = 1e9;
    for (const QPointF& vertex : layout.curve.curve)
      nearest = std::min(nearest, std::hypot(vertex.x() - point.x(), vertex.y() - point.y()));
    EXPECT_LT(nearest, 3.0) << point.x() << " " << point.y();
  }
}

}  // namespace zandrix::graph
