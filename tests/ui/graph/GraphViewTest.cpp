// The drawn graph: markers where the roots are at scale factors 1 and 2, distinct markers for
// roots orders of magnitude apart, a double root that touches, the complex plane, the hint,
// Dutch words and a comma, a dark palette, and the saved pictures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <vector>

#include "GraphLayout.h"
#include "GraphPainter.h"
#include "GraphPicture.h"
#include "GraphView.h"
#include "MessageTexts.h"

namespace zandrix::graph {
namespace {

// The number places the root and the strings label it, so the caller must keep the two in
// agreement: 1e6L goes with "1000000".
GraphRoot Real(long double value, const char* text, const char* line, int multiplicity = 1) {
  GraphRoot root;
  root.re = value;
  root.multiplicity = multiplicity;
  root.reText = text;
  root.line = line;
  return root;
}

// One GraphRoot stands for both conjugates: the complex plane makes two points of it, such as "1 +
// 1.732 i" and "1 - 1.732 i". The callers pass `im` and `imText` without a sign.
GraphRoot Pair(long double re, long double im, const char* reText, const char* imText,
               const char* line) {
  GraphRoot root;
  root.re = re;
  root.im = im;
  root.reText = reText;
  root.imText = imText;
  root.line = line;
  return root;
}

// a times the product of (x - r) over the roots, with its coefficients.
GraphModel Model(RootKind kind, long double a, std::vector<GraphRoot> roots, const char* equation,
                 char separator = '.') {
  GraphModel model;
  model.solved = true;
  model.kind = kind;
  model.equation = equation;
  model.decimalSeparator = separator;
  // The product starts as the constant `a` and is multiplied by one factor at a time, so `a` ends
  // up as the leading coefficient.
  std::vector<long double> poly{a};  // highest power first
  for (const GraphRoot& root : roots) {
    std::vector<std::vector<long double>> factors;
    if (root.IsPair()) {
      // (x - re - im i)(x - re + im i) multiplied out, which keeps the coefficients real. For 1
      // +/- 1.732 i this is {1, -2, 4}, and times (x + 2) it gives x^3 + 8.
      factors.push_back({1, -2 * root.re, root.re * root.re + root.im * root.im});
    } else {
      // A root of multiplicity m adds m equal factors, so the degree counts it m times: a = 2 with
      // -1 three times gives 2, 6, 6, 2.
      for (int i = 0; i < root.multiplicity; ++i) factors.push_back({1, -root.re});
    }
    for (const auto& f : factors) {
      // Lengths m and n give a product of m + n - 1 coefficients, and places i and j meet at i +
      // j: {1, -3} times {1, -2} gives {1, -5, 6}.
      std::vector<long double> next(poly.size() + f.size() - 1, 0);
      for (std::size_t i = 0; i < poly.size(); ++i)
        for (std::size_t j = 0; j < f.size(); ++j) next[i + j] += poly[i] * f[j];
      poly = next;
    }
  }
  model.degree = static_cast<int>(poly.size()) - 1;
  // The model indexes coefficients by power while `poly` runs from the highest power down, so the
  // order is turned round: x^2 - 3 x + 2 is stored as 2, -3, 1.
  for (int p = 0; p <= model.degree; ++p)
    model.coefficients[static_cast<std::size_t>(p)] =
        poly[poly.size() - 1 - static_cast<std::size_t>(p)];
  // Moved only here, because the loop above still reads the roots to build the factors.
  model.roots = std::move(roots);
  return model;
}

// Fixed colours, so that the pixel comparisons do not depend on the theme of the machine. The hint
// test counts ink as whatever differs from this white Base.
QPalette LightPalette() {
  QPalette palette;
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::Highlight, QColor(48, 140, 198));
  return palette;
}

QPalette DarkPalette() {
  QPalette palette;
  palette.setColor(QPalette::Base, QColor(30, 30, 30));
  palette.setColor(QPalette::Text, QColor(230, 230, 230));
  palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
  return palette;
}

// During the search `x` and `y` hold sums of pixel centres; they become the mean position once the
// whole group is known.
struct Blob {
  double x = 0, y = 0;
  int count = 0;
};

// Groups of touching pixels of exactly one colour inside `area` (device pixels): the opaque
// cores of the markers, whatever antialiasing does to their edges.
std::vector<Blob> FindBlobs(const QImage& image, const QRect& area, QRgb colour) {
  // Indexed by y * width + x over the whole image, although only `area` is searched. `area` must
  // therefore lie inside the image.
  std::vector<int> seen(static_cast<std::size_t>(image.width() * image.height()), 0);
  std::vector<Blob> blobs;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      // A pixel that passes this test belongs to no earlier blob, so each one starts a new blob.
      if (seen[static_cast<std::size_t>(y * image.width() + x)] || image.pixel(x, y) != colour)
        continue;
      Blob blob;
      std::vector<QPoint> stack{{x, y}};
      // Pixels are marked when pushed, not when popped. Otherwise a pixel reached from two
      // neighbours would be stacked twice and counted twice in the mean.
      seen[static_cast<std::size_t>(y * image.width() + x)] = 1;
      while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        // The half makes it the pixel's centre: columns 10 to 13 average to 12.0, the true middle
        // of the span from 10 to 14, where bare indices would give 11.5.
        blob.x += p.x() + 0.5;
        blob.y += p.y() + 0.5;
        ++blob.count;
        // Only pixels sharing an edge join; two that meet at a corner count as separate blobs.
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
          const QPoint q = p + d;
          // `contains` comes first because it keeps the index and the pixel read after it within
          // the image.
          if (!area.contains(q) || seen[static_cast<std::size_t>(q.y() * image.width() + q.x())] ||
              image.pixel(q) != colour)
            continue;
          seen[static_cast<std::size_t>(q.y() * image.width() + q.x())] = 1;
          stack.push_back(q);
        }
      }
      // `count` is at least 1 here, as the starting pixel itself is popped and counted.
      blob.x /= blob.count;
      blob.y /= blob.count;
      blobs.push_back(blob);
    }
  }
  return blobs;
}

class GraphViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view_.setPalette(LightPalette());
    // The size is fixed because the tests compare distances in pixels, and whether a long label
    // fits depends on the width.
    view_.resize(640, 340);
  }

  QImage Picture(double ratio) const {
    // RGB32 makes every pixel read back as opaque, so it can be compared for equality with
    // QColor::rgb(), which is opaque too.
    return GraphImage(view_, ratio).convertToFormat(QImage::Format_RGB32);
  }

  QRgb MarkerColour() const { return GraphColors::FromPalette(view_.palette()).marker.rgb(); }

  // Scales a layout rectangle to device pixels. The rectangle is rounded outwards to whole pixels,
  // then loses its last column and row: 10 to 110 at ratio 2 covers columns 20 to 219, of which 20
  // to 218 are kept.
  QRect DeviceRect(const QRectF& r, double ratio) const {
    return QRectF(r.topLeft() * ratio, r.size() * ratio).toAlignedRect().adjusted(0, 0, -1, -1);
  }

  // GoogleTest builds a new fixture for each test, so a palette or size set in one does not reach
  // the next.
  GraphView view_;
};

TEST_F(GraphViewTest, EachMarkerLiesOnItsRootAtScaleFactorsOneAndTwo) {
  view_.SetModel(Model(RootKind::ThreeSeparate, 1,
                       {Real(3, "3", "x1 = 3"), Real(2, "2", "x2 = 2"), Real(1, "1", "x3 = 1")},
                       "x^3 - 6 x^2 + 11 x - 6 = 0"));
  const CurvePanel& curve = view_.Layout().curve;
  ASSERT_EQ(curve.roots.size(), 3u);
  // Independently of the marker code: the tick labelled with a root's value is its column.
  for (const Mark& mark : curve.roots) {
    // The last word of the label is the value: "x1 = 3" gives "3".
    const QString value = mark.label.section(QLatin1Char(' '), -1);
    bool ticked = false;
    for (const Tick& tick : curve.xTicks) {
      if (tick.text == value) {
        EXPECT_NEAR(tick.place, mark.place.x(), 0.01) << value.toStdString();
        ticked = true;
      }
    }
    EXPECT_TRUE(ticked) << value.toStdString();
    // The polynomial is zero at a root, so its marker must sit on the row of the axis.
    EXPECT_DOUBLE_EQ(mark.place.y(), curve.axisRow);
  }
  for (double ratio : {1.0, 2.0}) {
    SCOPED_TRACE(ratio);
    const QImage image = Picture(ratio);
    // The search stays within the curve's plot because the complex plane uses the same marker
    // colour and would add its own blobs.
    const std::vector<Blob> blobs = FindBlobs(image, DeviceRect(curve.plot, ratio), MarkerColour());
    ASSERT_EQ(blobs.size(), 3u);
    for (const Mark& mark : curve.roots) {
      // The layout is in the view's own coordinates and only the image grows with the ratio, so
      // the place is scaled before it is compared.
      const QPointF expected = mark.place * ratio;
      double nearest = 1e9;
      for (const Blob& b : blobs)
        nearest = std::min(nearest, std::hypot(b.x - expected.x(), b.y - expected.y()));
      EXPECT_LE(nearest, 1.0) << mark.label.toStdString();
    }
  }
}

TEST_F(GraphViewTest, RootsOrdersOfMagnitudeApartGetThreeMarkers) {
  view_.SetModel(Model(RootKind::ThreeSeparate, 1,
                       {Real(1e6L, "1000000", "x1 = 1000000"), Real(1, "1", "x2 = 1"),
                        Real(1e-6L, "0.000001", "x3 = 0.000001")},
                       "x^3 - 1000001 x^2 + 1000001 x - 1 = 0"));
  const CurvePanel& curve = view_.Layout().curve;
  // On a linear scale up to 1E6 the roots 1 and 1E-6 would lie less than a thousandth of a pixel
  // apart in this window, so the axis must change its kind.
  EXPECT_EQ(curve.x.kind(), AxisScale::Kind::Asinh);
  EXPECT_TRUE(curve.note.contains(QStringLiteral("asinh"))) << curve.note.toStdString();
  for (double ratio : {1.0, 2.0}) {
    SCOPED_TRACE(ratio);
    const std::vector<Blob> blobs =
        FindBlobs(Picture(ratio), DeviceRect(curve.plot, ratio), MarkerColour());
    ASSERT_EQ(blobs.size(), 3u);
    // Ten pixels of the view, expressed in device pixels: 10 at ratio 1 and 20 at ratio 2.
    for (std::size_t i = 0; i < blobs.size(); ++i)
      for (std::size_t j = 0; j < i; ++j) EXPECT_GE(std::fabs(blobs[i].x - blobs[j].x), 10 * ratio);
  }
  // The labels do not cover one another.
  for (std::size_t i = 0; i < curve.roots.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_FALSE(curve.roots[i].labelRect.intersects(curve.roots[j].labelRect));
}

// Rows of the curve's colour in the device columns [from, to).
std::vector<int> CurveRows(const QImage& image, int from, int to, const QRect& plot, QRgb colour) {
  // A row is listed once for each matching pixel, so repeats are expected and the number of
  // entries is a count of pixels. Blended edge pixels do not match.
  std::vector<int> rows;
  for (int x = from; x < to; ++x)
    for (int y = plot.top(); y <= plot.bottom(); ++y)
      if (image.pixel(x, y) == colour)
        rows.push_back(y);
  return rows;
}

TEST_F(GraphViewTest, DoubleRootTouchesTheAxisWithoutCrossing) {
  // (x - 1)^2 (x - 3): negative on both sides of 1, so drawn below the axis there.
  view_.SetModel(Model(RootKind::OneSeparateTwoIdentical, 1,
                       {Real(3, "3", "x1 = 3"), Real(1, "1", "x2 = x3 = 1", 2)},
                       "x^3 - 5 x^2 + 7 x - 3 = 0"));
  const CurvePanel& curve = view_.Layout().curve;
  ASSERT_EQ(curve.roots.size(), 2u);
  EXPECT_EQ(curve.roots[1].multiplicity, 2);
  const double ratio = 2;
  const QImage image = Picture(ratio);
  const QRect plot = DeviceRect(curve.plot, ratio);
  const QRgb colour = GraphColors::FromPalette(view_.palette()).curve.rgb();
  const int axis = static_cast<int>(std::lround(curve.axisRow * ratio));
  const auto sides = [&](double rootColumn) {
    // Columns beyond the marker and its ring, within a short way of the root.
    const int c = static_cast<int>(std::lround(rootColumn * ratio));
    // At ratio 2 these are 13 to 30 view pixels from the root. The left and right ranges are
    // half-open and 34 columns wide each.
    std::vector<int> rows = CurveRows(image, c - 60, c - 26, plot, colour);
    const std::vector<int> right = CurveRows(image, c + 26, c + 60, plot, colour);
    rows.insert(rows.end(), right.begin(), right.end());
    int above = 0, below = 0;
    for (int y : rows) {
      // Each comparison adds 0 or 1. Rows grow downwards, so a smaller y is above; the two rows
      // next to the axis on either side count for neither, as the curve meets the axis there.
      above += y < axis - 2;
      below += y > axis + 2;
    }
    return std::pair(above, below);
  };
  const auto [aboveDouble, belowDouble] = sides(curve.roots[1].place.x());
  EXPECT_EQ(aboveDouble, 0);
  // Without this, the zero above would also pass if no curve pixel had been found at all.
  EXPECT_GT(belowDouble, 20);
  // The simple root, for contrast, is crossed.
  const auto [aboveSimple, belowSimple] = sides(curve.roots[0].place.x());
  EXPECT_GT(aboveSimple, 10);
  EXPECT_GT(belowSimple, 10);
}

// Values beyond the extended range: x^2 - 1E4000 x + 1 reaches -2.5E7999 at x = 5E3999. The
// curve is drawn in units that keep it whole, every point inside the plot and the lowest one at
// the minimum, and the note says which units.
TEST_F(GraphViewTest, ACurveBeyondTheExtendedRangeKeepsItsShape) {
  // The coefficients 1, -1E4000 and 1 still fit a long double of extended range; it is the values
  // between the roots that do not.
  view_.SetModel(
      Model(RootKind::TwoSeparate, 1,
            {Real(1e4000L, "1E4000", "x1 = 1E4000"), Real(1e-4000L, "1E-4000", "x2 = 1E-4000")},
            "x^2 - 1E4000 x + 1 = 0"));
  const CurvePanel& curve = view_.Layout().curve;
  // In this unit the minimum is a plain -2.5.
  EXPECT_TRUE(curve.note.contains(QStringLiteral("y in units of 1E7999")))
      << curve.note.toStdString();
  ASSERT_GT(curve.curve.size(), 100);
  const QRectF inside = curve.plot.adjusted(-1, -1, 1, 1);
  QPointF lowest = curve.curve.front();
  for (const QPointF& point : curve.curve) {
    EXPECT_TRUE(inside.contains(point)) << point.x() << ", " << point.y();
    // Rows grow downwards, so the largest y is the lowest point drawn.
    if (point.y() > lowest.y())
      lowest = point;
  }
  // ToPlace measures from the left edge of the plot, so that edge is added to get a column of the
  // view. The minimum lies midway between the roots, at about 5E3999.
  const double minimumColumn = curve.plot.left() + curve.x.ToPlace(5e3999L, curve.plot.width());
  EXPECT_NEAR(lowest.x(), minimumColumn, 1.0);
  EXPECT_GT(lowest.y(), curve.axisRow + curve.plot.height() / 2);
  EXPECT_GE(curve.yTicks.size(), 3u);
}

TEST_F(GraphViewTest, ComplexPlaneShowsTheRealRootAndThePair) {
  // x^3 + 8 = 0: -2 and 1 +/- 1.732 i, all three at distance 2 from the origin.
  view_.SetModel(Model(RootKind::OneRealTwoComplex, 1,
                       {Real(-2, "-2", "x1 = -2"),
                        Pair(1, 1.7320508075688772935L, "1", "1.732", "x2,3 = 1 +/- i * 1.732")},
                       "x^3 + 8 = 0"));
  const ComplexPanel& plane = view_.Layout().complex;
  // Two roots in the model give three points, as the pair counts for two.
  ASSERT_EQ(plane.points.size(), 3u);
  QStringList labels;
  for (const Mark& m : plane.points) labels << m.label;
  EXPECT_EQ(labels, (QStringList{"-2", "1 + 1.732 i", "1 - 1.732 i"}));
  const QPointF o = plane.origin;
  const double r = QLineF(o, plane.points[0].place).length();
  EXPECT_GT(r, 20);
  // 1 +/- 1.732 i lies at sqrt(1 + 3) = 2 from the origin, just as -2 does. Equal distances in
  // pixels therefore hold only if both axes have the same scale.
  for (const Mark& m : plane.points) EXPECT_NEAR(QLineF(o, m.place).length(), r, 0.01);
  EXPECT_NEAR(plane.points[0].place.y(), o.y(), 1e-9);
  EXPECT_LT(plane.points[0].place.x(), o.x());
  // `r` stands for 2 units, so the real part 1 is r / 2 to the right and 1.732 is r * sqrt(3) / 2
  // up or down. Up is a subtraction, as rows grow downwards.
  EXPECT_NEAR(plane.points[1].place.x(), o.x() + r / 2, 0.01);
  EXPECT_NEAR(plane.points[1].place.y(), o.y() - r * std::sqrt(3.0) / 2, 0.01);
  EXPECT_NEAR(plane.points[2].place.y(), o.y() + r * std::sqrt(3.0) / 2, 0.01);
  // Only the real root is on the curve's axis.
  EXPECT_EQ(view_.Layout().curve.roots.size(), 1u);
  const std::vector<Blob> blobs = FindBlobs(Picture(1), DeviceRect(plane.plot, 1), MarkerColour());
  EXPECT_EQ(blobs.size(), 3u);
}

TEST_F(GraphViewTest, MultiplicityShowsInThePlane) {
  view_.SetModel(Model(RootKind::ThreeIdentical, 2, {Real(-1, "-1", "x1 = x2 = x3 = -1", 3)},
                       "2 x^3 + 6 x^2 + 6 x + 2 = 0"));
  const ComplexPanel& plane = view_.Layout().complex;
  // Three equal roots share one point, and only the label tells how many there are.
  ASSERT_EQ(plane.points.size(), 1u);
  EXPECT_EQ(plane.points[0].multiplicity, 3);
  EXPECT_EQ(plane.points[0].label, QStringLiteral("-1 (\u00d73)"));
}

TEST_F(GraphViewTest, EmptyModelShowsTheHint) {
  view_.SetModel(GraphModel{});
  EXPECT_TRUE(view_.Layout().empty);
  EXPECT_EQ(view_.Layout().hint,
            QStringLiteral("Solve an equation: its curve and roots appear here."));
  EXPECT_EQ(view_.accessibleDescription(), view_.Layout().hint);
  // Something is written on the paper.
  const QImage image = Picture(1);
  int ink = 0;
  // The comparison adds 1 for every pixel that is not pure white, softened edges of letters
  // included.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_GT(ink, 100);
}

TEST_F(GraphViewTest, IdentityAndFalseEquationSaySo) {
  GraphModel identity;
  identity.solved = true;
  identity.kind = RootKind::Identity;
  identity.equation = "0 = 0";
  view_.SetModel(identity);
  EXPECT_EQ(view_.Layout().curve.note.toStdString(),
            zandrix::MessageText(zandrix::Message::Identity, zandrix::Language::English));
  // The copy keeps `solved` set; only the kind, the constant term and the equation's text change.
  GraphModel falseEquation = identity;
  falseEquation.kind = RootKind::FalseEquation;
  falseEquation.coefficients[0] = 5;
  falseEquation.equation = "5 = 0";
  view_.SetModel(falseEquation);
  EXPECT_EQ(view_.Layout().curve.note.toStdString(),
            zandrix::MessageText(zandrix::Message::FalseEquation, zandrix::Language::English));
  EXPECT_TRUE(view_.Layout().curve.roots.empty());
  // The line y = 5 is drawn above the axis, level.
  const QPolygonF& line = view_.Layout().curve.curve;
  ASSERT_GE(line.size(), 2);
  EXPECT_LT(line.first().y(), view_.Layout().curve.axisRow);
  EXPECT_DOUBLE_EQ(line.first().y(), line.last().y());
}

TEST_F(GraphViewTest, DutchWordsAndADecimalComma) {
  // The language belongs to the view, not to the model: it is set once here and still holds for
  // the empty model at the end.
  view_.Retranslate(zandrix::Language::Dutch);
  view_.SetModel(Model(RootKind::TwoSeparate, 4,
                       {Real(0.75L, "0,75", "x1 = 0,75"), Real(0.25L, "0,25", "x2 = 0,25")},
                       "4 x^2 - 4 x + 0,75 = 0", ','));
  const GraphLayout& layout = view_.Layout();
  EXPECT_EQ(layout.classification, QStringLiteral("Twee verschillende reele wortels"));
  // At least one tick must show a comma; if all ticks were whole numbers, the absence of points
  // would prove nothing.
  bool commaTick = false;
  for (const Tick& t : layout.curve.xTicks) {
    EXPECT_FALSE(t.text.contains(QLatin1Char('.'))) << t.text.toStdString();
    commaTick = commaTick || t.text.contains(QLatin1Char(','));
  }
  EXPECT_TRUE(commaTick);
  EXPECT_EQ(layout.complex.title, QStringLiteral("Complexe vlak"));
  // The description joins the equation, the classification and the `line` text of each root,
  // separated by semicolons.
  EXPECT_EQ(view_.accessibleDescription(),
            QStringLiteral("4 x^2 - 4 x + 0,75 = 0. Twee verschillende reele wortels. Wortels: "
                           "x1 = 0,75; x2 = 0,25"));
  view_.SetModel(GraphModel{});
  EXPECT_EQ(view_.Layout().hint,
            QStringLiteral("Los een vergelijking op: de grafiek en de wortels verschijnen hier."));
}

TEST_F(GraphViewTest, DarkPaletteKeepsCurveAndMarkersReadable) {
  view_.setPalette(DarkPalette());
  view_.SetModel(Model(RootKind::TwoSeparate, 1,
                       {Real(2, "2", "x1 = 2"), Real(-1, "-1", "x2 = -1")}, "x^2 - x - 2 = 0"));
  const GraphColors colors = GraphColors::FromPalette(view_.palette());
  EXPECT_LT(colors.paper.lightnessF(), 0.3);
  // Lightness runs from 0 to 1: the paper (30, 30, 30) is at about 0.12 and the text (230, 230,
  // 230) at about 0.90, well over the required gap of a quarter.
  for (const QColor& c : {colors.ink, colors.curve, colors.marker})
    EXPECT_GT(std::fabs(c.lightnessF() - colors.paper.lightnessF()), 0.25);
  const QImage image = Picture(1);
  // A pixel close to the corner, where nothing is drawn over the paper.
  EXPECT_EQ(image.pixel(2, 2), colors.paper.rgb());
  EXPECT_EQ(FindBlobs(image, DeviceRect(view_.Layout().curve.plot, 1), colors.marker.rgb()).size(),
            2u);
}

TEST_F(GraphViewTest, SavedPicturesRead) {
  view_.SetModel(Model(RootKind::TwoSeparate, 1, {Real(2, "2", "x1 = 2"), Real(1, "1", "x2 = 1")},
                       "x^2 - 3 x + 2 = 0"));
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString svgPath = dir.filePath(QStringLiteral("graph.svg"));
  ASSERT_TRUE(SaveGraphPicture(view_, svgPath, QStringLiteral("Graph")));
  QFile svg(svgPath);
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&svg);
  int paths = 0;
  QString root;
  // `atEnd` also turns true when the reader meets an error, so the loop ends on malformed XML as
  // well and `hasError` must be asked afterwards.
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement) {
      // The first element to start is the document's root; later ones leave the name alone.
      if (root.isEmpty())
        root = xml.name().toString();
      paths += xml.name() == QLatin1String("path") || xml.name() == QLatin1String("polyline");
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(root, QStringLiteral("svg"));
  EXPECT_GT(paths, 5);

  const QString pngPath = dir.filePath(QStringLiteral("graph.png"));
  ASSERT_TRUE(SaveGraphPicture(view_, pngPath, QStringLiteral("Graph")));
  const QImage png(pngPath);
  // The PNG is saved at the scale of the view's screen: 640 by 340 at a ratio of 1, 1280 by 680 at
  // 2.
  EXPECT_EQ(png.size(), view_.size() * view_.devicePixelRatioF());
  // A folder that does not exist cannot take the file.
  EXPECT_FALSE(SaveGraphPicture(view_, dir.filePath(QStringLiteral("missing/graph.png")),
                                QStringLiteral("Graph")));
}

// A real root with an exact form is labelled with it where the label fits across the plot, and
// with its number alone where it does not; the screen reader hears every form.
TEST_F(GraphViewTest, RealRootsTakeTheirFormsWhereTheyFit) {
  GraphRoot larger = Real(2.6180339887498948482L, "2.618", "x1 = 2.618");
  larger.form = "(3 + sqrt(5))/2";
  GraphRoot smaller = Real(0.3819660112501051518L, "0.382", "x2 = 0.382");
  smaller.form = "(3 - sqrt(5))/2";
  // One model serves both widths, so the difference in labels can come only from the room in the
  // plot.
  const GraphModel model = Model(RootKind::TwoSeparate, 1, {larger, smaller}, "x^2 - 3 x + 1 = 0");
  const QString described = QStringLiteral(
      "x^2 - 3 x + 1 = 0. Two separate real roots. Roots: x1 = 2.618 = (3 + sqrt(5))/2; "
      "x2 = 0.382 = (3 - sqrt(5))/2");
  struct Case {
    int width;
    QStringList labels;
  };
  const Case cases[] = {
      {640, {"x1 = 2.618 = (3 + sqrt(5))/2", "x2 = 0.382 = (3 - sqrt(5))/2"}},
      {180, {"x1 = 2.618", "x2 = 0.382"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    // The width is set before the model, so the layout read below is that of the new size.
    view_.resize(c.width, 340);
    view_.SetModel(model);
    QStringList labels;
    for (const Mark& m : view_.Layout().curve.roots) {
      labels << m.label;
      // The half pixel allows for rounding in the measured width of the text.
      EXPECT_LE(m.labelRect.width(), view_.Layout().curve.plot.width() + 0.5);
    }
    EXPECT_EQ(labels, c.labels);
    // The same text is expected at both widths: a form left out of a label for want of room is
    // still described.
    EXPECT_EQ(view_.accessibleDescription(), described);
  }
}

}  // namespace
}  // namespace zandrix::graph
