#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QTest>
#include <cmath>
#include <vector>

#include "core/figure.h"
#include "test_desktop.h"
#include "ui/figure_view.h"
#include "ui/settings.h"

using namespace qingyan;

namespace {

const QColor kPaper(255, 255, 255);
const QColor kInk(0, 0, 0);
const QColor kMarked(0, 90, 220);
const QColor kDarkPaper(30, 30, 30);
const QColor kLightInk(200, 200, 200);
const QColor kDarkMarked(90, 170, 255);

QPalette Palette(const QColor& base, const QColor& text, const QColor& highlight) {
  QPalette palette;
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Highlight, highlight);
  return palette;
}

const QPalette kLight = Palette(kPaper, kInk, kMarked);
const QPalette kDark = Palette(kDarkPaper, kLightInk, kDarkMarked);

// The bar tone of the light palette: 35 % of the way from white to black.
const QColor kBarGrey(166, 166, 166);

bool Near(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
             std::abs(a.blue() - b.blue()) <=
         60;
}

// An image of the size in logical pixels, magenta where nothing has been painted.
QImage Canvas(QSize size, double pixelRatio) {
  QImage image(size * pixelRatio, QImage::Format_ARGB32);
  image.setDevicePixelRatio(pixelRatio);
  image.fill(Qt::magenta);
  return image;
}

// A figure painted over a whole image, and where its data lands there.
struct Painted {
  explicit Painted(const Figure& figure, const QPalette& palette = kLight, QSize size = {400, 300},
                   double pixelRatio = 1)
      : image(Canvas(size, pixelRatio)),
        layout(figure, QRectF(QPointF(), QSizeF(size)), QApplication::font(), &image) {
    QPainter painter(&image);
    ui::PaintFigure(painter, QRectF(QPointF(), QSizeF(size)), figure, palette,
                    QApplication::font());
  }

  // Whether a pixel of the colour lies within radius pixels of the data point.
  [[nodiscard]] bool ColourNear(FigurePoint point, const QColor& colour, int radius = 1) const {
    const QPointF at = layout.Map(point) * image.devicePixelRatio();
    for (int dx = -radius; dx <= radius; ++dx) {
      for (int dy = -radius; dy <= radius; ++dy) {
        const QPoint pixel(static_cast<int>(at.x()) + dx, static_cast<int>(at.y()) + dy);
        if (image.rect().contains(pixel) && Near(image.pixelColor(pixel), colour)) return true;
      }
    }
    return false;
  }

  // Whether a thin line of the light palette's ink crosses within radius pixels of the data
  // point. A line that falls between two rows of pixels is painted into both at part strength,
  // so a grey at least half-way from paper to ink counts; the bars' lighter grey does not.
  [[nodiscard]] bool InkNear(FigurePoint point, int radius = 1) const {
    const QPointF at = layout.Map(point) * image.devicePixelRatio();
    for (int dx = -radius; dx <= radius; ++dx) {
      for (int dy = -radius; dy <= radius; ++dy) {
        const QPoint pixel(static_cast<int>(at.x()) + dx, static_cast<int>(at.y()) + dy);
        if (!image.rect().contains(pixel)) continue;
        const QColor colour = image.pixelColor(pixel);
        if (colour.saturation() < 30 && colour.lightness() <= 128) return true;
      }
    }
    return false;
  }

  // Whether every pixel within radius of the data point is the colour.
  [[nodiscard]] bool OnlyColourAround(FigurePoint point, const QColor& colour,
                                      int radius = 4) const {
    const QPointF at = layout.Map(point) * image.devicePixelRatio();
    for (int dx = -radius; dx <= radius; ++dx) {
      for (int dy = -radius; dy <= radius; ++dy) {
        const QPoint pixel(static_cast<int>(at.x()) + dx, static_cast<int>(at.y()) + dy);
        if (image.pixelColor(pixel) != colour) return false;
      }
    }
    return true;
  }

  // Whether a thin line darkens a pixel within radius pixels of the data point.
  [[nodiscard]] bool DarkNear(FigurePoint point, int radius = 1) const {
    const QPointF at = layout.Map(point) * image.devicePixelRatio();
    for (int dx = -radius; dx <= radius; ++dx) {
      for (int dy = -radius; dy <= radius; ++dy) {
        const QPoint pixel(static_cast<int>(at.x()) + dx, static_cast<int>(at.y()) + dy);
        if (image.rect().contains(pixel) && image.pixelColor(pixel).lightness() < 128) return true;
      }
    }
    return false;
  }

  [[nodiscard]] bool AnyPixel(const QColor& colour) const {
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (Near(image.pixelColor(x, y), colour)) return true;
      }
    }
    return false;
  }

  QImage image;
  ui::FigureLayout layout;
};

// Why the texts of a layout fail: two of the figure's labels or titles that overlap, a label
// left out, or one outside the target; empty when there is none.
QString LayoutFault(const Figure& figure, const std::vector<ui::PlacedText>& texts,
                    const QRectF& target) {
  std::vector<bool> placed(figure.labels.size(), false);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const ui::PlacedText& text = texts[i];
    if (text.kind == ui::TextKind::kTick) continue;
    if (text.kind == ui::TextKind::kLabel) placed.at(text.label) = true;
    if (!target.contains(text.rect)) return text.text + QStringLiteral(" lies outside");
    for (std::size_t j = 0; j < i; ++j) {
      if (texts[j].kind != ui::TextKind::kTick && texts[j].rect.intersects(text.rect)) {
        return text.text + QStringLiteral(" covers ") + texts[j].text;
      }
    }
  }
  for (std::size_t i = 0; i < placed.size(); ++i) {
    if (!placed[i]) return QString::fromStdU16String(figure.labels[i].text) + " left out";
  }
  return {};
}

// A quadratic solved in its window, with the figure as its side panel shows it.
struct SolvedQuadratic {
  Figure figure;
  QRectF target;
  QFont font;
};

using Coefficients = std::array<QString, 3>;

SolvedQuadratic SolveInWindow(const Coefficients& coefficients) {
  testing::TestDesktop test;
  QSettings settings = ui::ProgramSettings();
  settings.setValue(QStringLiteral("calculators/panelShown"), true);
  QWidget* window = test.windows.Show(QStringLiteral("quadratic"));
  testing::Type(window, "quadraticCoefficientEdit", coefficients[0]);
  testing::Type(window, "linearCoefficientEdit", coefficients[1]);
  testing::Type(window, "constantTermEdit", coefficients[2]);
  testing::Click(window, "computeButton");
  const auto* view = testing::Child<ui::FigureView>(window, "figureView");
  return {view->figure(), QRectF(view->rect()), view->font()};
}

}  // namespace

Q_DECLARE_METATYPE(Coefficients)

class FigureViewTest : public QObject {
  Q_OBJECT

 private slots:
  void parabolaShowsRootsAndVertexWhereTheDataPutsThem() {
    const Painted painted(ParabolaFigure(1, -3, 2));
    QVERIFY(painted.ColourNear({1, 0}, kMarked));
    QVERIFY(painted.ColourNear({2, 0}, kMarked));
    QVERIFY(painted.ColourNear({1.5, -0.25}, kMarked));
    // the curve, and no root where there is none
    QVERIFY(painted.ColourNear({0.5, 0.75}, kInk, 2));
    QVERIFY(!painted.ColourNear({0.5, 0}, kMarked, 3));
    // inside the bowl, clear of the curve, the axis of symmetry and every label
    QVERIFY(painted.OnlyColourAround({1.9, 1.2}, kPaper));
  }

  void parabolaWithoutRootsMarksOnlyTheVertex() {
    const Figure figure = ParabolaFigure(1, 0, 1);
    const Painted painted(figure);
    QVERIFY(painted.ColourNear({0, 1}, kMarked));
    QVERIFY(!painted.ColourNear({-1, 0}, kMarked, 3));
    QVERIFY(!painted.ColourNear({1, 0}, kMarked, 3));
  }

  void proportionalityMarksTheSolvedPointOnItsLine() {
    const Painted painted(
        ProportionalityFigure({u"V", u"m^3"}, {u"m", u"kg"}, u"ρ=5kg/m^3", 5, FigurePoint{2, 10}));
    QVERIFY(painted.ColourNear({2, 10}, kMarked));
    QVERIFY(painted.ColourNear({1, 5}, kInk, 2));
    QVERIFY(painted.ColourNear({2.4, 12}, kInk, 2));
    // above the line, beside the y-axis's guide
    QVERIFY(painted.OnlyColourAround({0.5, 12.5}, kPaper));
  }

  void triangleHighlightsTheFoundSide() {
    const Painted painted(RightTriangleFigure({3, u"3"}, {4, u"4"}, {5, u"5"}, TriangleSide::kAb));
    QVERIFY(painted.ColourNear({2, 1.5}, kMarked));
    // the legs are drawn, thin and in the text colour
    QVERIFY(!painted.OnlyColourAround({2, 0}, kPaper, 1));
    QVERIFY(!painted.OnlyColourAround({0, 1.5}, kPaper, 1));
    QVERIFY(!painted.ColourNear({2, 0}, kMarked, 2));
    QVERIFY(!painted.ColourNear({0, 1.5}, kMarked, 2));
    QVERIFY(painted.OnlyColourAround({1, 1}, kPaper));
    // to scale: a unit is as long across as up
    const QPointF c = painted.layout.Map({0, 0});
    const QPointF b = painted.layout.Map({4, 0});
    const QPointF a = painted.layout.Map({0, 3});
    QCOMPARE(qRound((b.x() - c.x()) * 3), qRound((c.y() - a.y()) * 4));
  }

  void chartBarsStandAtTheirValues() {
    const std::vector<FrequencyRow> rows{{3, 2}, {5, 1}};
    const Painted painted(FrequencyChartFigure(rows, 11.0 / 3, 2));
    QVERIFY(painted.ColourNear({3, 1}, kBarGrey, 0));
    QVERIFY(painted.ColourNear({3, 1.9}, kBarGrey, 0));
    QVERIFY(painted.ColourNear({5, 0.5}, kBarGrey, 0));
    // above the shorter bar, and between the bars
    QVERIFY(painted.OnlyColourAround({5, 1.5}, kPaper));
    QVERIFY(painted.OnlyColourAround({4.2, 0.5}, kPaper));
  }

  void varianceChartShowsTheBarsAndTheSpread() {
    const std::vector<double> values{3, 5, 7, 8, 10};
    const Figure figure = VarianceFigure(values, 6.6, 2.41660919471891);
    const Painted painted(figure);
    for (const double value : values) QVERIFY(painted.ColourNear({value, 0.5}, kBarGrey, 0));
    QVERIFY(painted.OnlyColourAround({6, 0.5}, kPaper, 3));
    QVERIFY(painted.InkNear({5, figure.brackets.at(0).level}));
  }

  void reasonLineStandsInPlaceOfAFigure() {
    const Figure figure = ParabolaFigure(0, 1, 1);
    QVERIFY(!figure.drawable());
    const Painted painted(figure);
    QVERIFY(painted.AnyPixel(kInk));
    QVERIFY(!painted.AnyPixel(kMarked));
    QVERIFY(!painted.AnyPixel(Qt::magenta));
  }

  void darkPaletteIsFollowed() {
    const Painted painted(ParabolaFigure(1, -3, 2), kDark);
    QVERIFY(painted.OnlyColourAround({1.9, 1.2}, kDarkPaper));
    QVERIFY(painted.ColourNear({1, 0}, kDarkMarked));
    QVERIFY(painted.ColourNear({0.5, 0.75}, kLightInk, 2));
    QVERIFY(!painted.AnyPixel(kPaper));
  }

  void sharpAtScaleTwo() {
    const Painted painted(ParabolaFigure(1, -3, 2), kLight, {400, 300}, 2);
    QCOMPARE(painted.image.size(), QSize(800, 600));
    QVERIFY(painted.ColourNear({1, 0}, kMarked));
    QVERIFY(painted.ColourNear({1.5, -0.25}, kMarked));
    QVERIFY(painted.OnlyColourAround({1.9, 1.2}, kPaper, 8));
  }

  void layoutFollowsTheDeviceResolution() {
    // A page at four times the resolution is laid out as the screen is, four times as large.
    const Figure figure = ParabolaFigure(1, -3, 2);
    QImage screen(400, 300, QImage::Format_ARGB32);
    QImage page(1600, 1200, QImage::Format_ARGB32);
    page.setDotsPerMeterX(screen.dotsPerMeterX() * 4);
    page.setDotsPerMeterY(screen.dotsPerMeterY() * 4);
    const ui::FigureLayout small(figure, screen.rect(), QApplication::font(), &screen);
    const ui::FigureLayout large(figure, page.rect(), QApplication::font(), &page);
    QVERIFY(std::abs(large.unit() / small.unit() - 4) < 0.2);
    QVERIFY(std::abs(large.plotArea().width() / small.plotArea().width() - 4) < 0.2);
    QVERIFY(std::abs(large.plotArea().height() / small.plotArea().height() - 4) < 0.2);
  }

  // Every label of these parabolas is painted, none over another, in the side panel of the
  // quadratic window at its real size: the worked examples and the roots of the program's own
  // solution tests.
  void parabolaLabelsAreAllPaintedApart_data() {
    QTest::addColumn<Coefficients>("coefficients");
    QTest::newRow("x²-3x+1") << Coefficients{"1", "-3", "1"};
    QTest::newRow("3x²-2x-1") << Coefficients{"3", "-2", "-1"};
    QTest::newRow("x²-5x+6") << Coefficients{"1", "-5", "6"};
    QTest::newRow("x²-2") << Coefficients{"1", "0", "-2"};
    QTest::newRow("x²+2x+1") << Coefficients{"1", "2", "1"};
    QTest::newRow("2x²-x") << Coefficients{"2", "-1", "0"};
    QTest::newRow("x²-3x+2") << Coefficients{"1", "-3", "2"};
    QTest::newRow("x²+1") << Coefficients{"1", "0", "1"};
    QTest::newRow("x²") << Coefficients{"1", "0", "0"};
    QTest::newRow("-x²+2x") << Coefficients{"-1", "2", "0"};
    QTest::newRow("2x²+4x+2") << Coefficients{"02", "+4.0", "2e0"};
    QTest::newRow("x²+10⁸x+1") << Coefficients{"1", "100000000", "1"};
    QTest::newRow("x²-10⁵x+1") << Coefficients{"1", "-100000", "1"};
    QTest::newRow("3x²+7x-10⁻⁹") << Coefficients{"3", "7", "-1e-9"};
    QTest::newRow("3x²-7x-10⁻⁹") << Coefficients{"3", "-7", "-1e-9"};
    QTest::newRow("x²-3x+0.001") << Coefficients{"1", "-3", "0.001"};
  }

  void parabolaLabelsAreAllPaintedApart() {
    QFETCH(Coefficients, coefficients);
    const SolvedQuadratic solved = SolveInWindow(coefficients);
    QVERIFY(solved.figure.drawable());
    QVERIFY(solved.target.width() > 100 && solved.target.height() > 100);
    QImage image(solved.target.size().toSize(), QImage::Format_ARGB32);
    const ui::FigureLayout layout(solved.figure, solved.target, solved.font, &image);
    const auto texts = ui::PlaceTexts(solved.figure, layout, solved.target, solved.font, &image);
    const QString fault = LayoutFault(solved.figure, texts, solved.target);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
  }

  // A tick's number keeps a space's width from every other text, so that two numbers never read
  // as one: for x²-5x+6 the y axis's "-0.2" stood right against the x axis's "1.5".
  void tickLabelsStandApart_data() { parabolaLabelsAreAllPaintedApart_data(); }
  void tickLabelsStandApart() {
    QFETCH(Coefficients, coefficients);
    const SolvedQuadratic solved = SolveInWindow(coefficients);
    QImage image(solved.target.size().toSize(), QImage::Format_ARGB32);
    const ui::FigureLayout layout(solved.figure, solved.target, solved.font, &image);
    const auto texts = ui::PlaceTexts(solved.figure, layout, solved.target, solved.font, &image);
    const double space = QFontMetricsF(solved.font, &image).horizontalAdvance(QLatin1Char(' '));
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (texts[i].kind != ui::TextKind::kTick) continue;
      const QRectF clearance = texts[i].rect.adjusted(-space, 0, space, 0);
      for (std::size_t j = 0; j < texts.size(); ++j) {
        QVERIFY2(j == i || !clearance.intersects(texts[j].rect),
                 qPrintable(texts[i].text + QStringLiteral(" touches ") + texts[j].text));
      }
    }
  }

  void coveredLabelMovesToAnotherSideOrAway() {
    Figure figure = ParabolaFigure(1, -3, 2);
    // Five labels on one point, all asking for the same side: the first keeps it, the others
    // move beside it or away on a leader line, and none is left out.
    figure.labels.clear();
    for (const char16_t* text : {u"(1,0)", u"甲", u"乙", u"丙", u"丁"}) {
      figure.labels.push_back({{1, 0}, text, Across::kRightOf, Along::kAbove, true});
    }
    const QRectF target(0, 0, 400, 300);
    QImage image(400, 300, QImage::Format_ARGB32);
    const ui::FigureLayout layout(figure, target, QApplication::font(), &image);
    const auto texts = ui::PlaceTexts(figure, layout, target, QApplication::font(), &image);
    const QString fault = LayoutFault(figure, texts, target);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    const QPointF anchor = layout.Map({1, 0});
    int moved = 0;
    for (const ui::PlacedText& text : texts) {
      if (text.kind != ui::TextKind::kLabel) continue;
      if (text.label == 0) {
        // its own side: right of the point and above it
        QVERIFY(text.rect.left() > anchor.x() && text.rect.bottom() < anchor.y());
        QVERIFY(text.leader.isNull());
      } else if (!(text.rect.left() > anchor.x() && text.rect.bottom() < anchor.y())) {
        ++moved;
      }
      // a label away from its point is joined to it
      const bool beside =
          text.rect.adjusted(-layout.unit(), -layout.unit(), layout.unit(), layout.unit())
              .contains(anchor);
      QVERIFY(beside || !text.leader.isNull());
    }
    QCOMPARE(moved, 4);
  }

  void onlyAPlainLabelIsLeftOutWhereNothingIsFree() {
    // Far more labels on one point than a small figure holds: the highlighted ones all stay.
    Figure figure = ParabolaFigure(1, -3, 2);
    figure.labels.clear();
    for (int i = 0; i < 60; ++i) {
      figure.labels.push_back({{1, 0}, u"长长的标签文字", Across::kRightOf, Along::kAbove, i < 2});
    }
    const QRectF target(0, 0, 200, 150);
    QImage image(200, 150, QImage::Format_ARGB32);
    const ui::FigureLayout layout(figure, target, QApplication::font(), &image);
    const auto texts = ui::PlaceTexts(figure, layout, target, QApplication::font(), &image);
    std::vector<std::size_t> placed;
    for (const ui::PlacedText& text : texts) {
      if (text.kind == ui::TextKind::kLabel) placed.push_back(text.label);
    }
    QVERIFY(placed.size() < figure.labels.size());
    QVERIFY(std::find(placed.begin(), placed.end(), 0U) != placed.end());
    QVERIFY(std::find(placed.begin(), placed.end(), 1U) != placed.end());
  }

  void noYAxisWhereTheViewLeavesOutXZero() {
    // x²-5x+6 shows x from 1.5 to 3.5: no vertical line at its left edge, only the y scale's
    // ticks, and a break mark on the x-axis just inside the edge.
    const Figure figure = ParabolaFigure(1, -5, 6);
    QCOMPARE(figure.horizontal.min, 1.5);
    const Painted painted(figure);
    QVERIFY(!painted.layout.verticalAxisAtZero());
    QVERIFY(painted.OnlyColourAround({1.5, 0.1}, kPaper, 2));
    QVERIFY(painted.OnlyColourAround({1.5, 0.5}, kPaper, 2));
    const QPointF edge = painted.layout.Map({1.5, 0});
    // the mark's strokes reach 0.4 of a line's height off the axis, 0.8 of it in from the edge
    const double inset = 0.8 * painted.layout.unit();
    const double above = 0.3 * painted.layout.unit();
    bool breakMark = false;
    for (int dx = -6; dx <= 6 && !breakMark; ++dx) {
      const QPoint pixel(qRound(edge.x() + inset) + dx, qRound(edge.y() - above));
      breakMark = painted.image.pixelColor(pixel).lightness() < 128;
    }
    QVERIFY(breakMark);
    // the x-axis has its arrow and title, and the parabola whose y-axis is in view keeps both
    QVERIFY(painted.DarkNear({3.5, 0}));
    QVERIFY(Painted(ParabolaFigure(1, -3, 2)).DarkNear({0, 1.1}));
  }

  void viewPaintsItsFigureAndDescribesIt() {
    ui::FigureView view;
    view.resize(400, 300);
    const Figure figure = ParabolaFigure(1, -3, 2);
    view.SetFigure(figure);
    QCOMPARE(view.accessibleDescription(),
             QStringLiteral("抛物线开口向上，与x轴交于(1,0)和(2,0)，顶点(1.5,-0.25)"));
    view.setPalette(kLight);
    const QImage image = view.grab().toImage();
    const ui::FigureLayout layout(figure, view.rect(), view.font(), &view);
    const QPointF root = layout.Map({2, 0}) * image.devicePixelRatio();
    QVERIFY(Near(image.pixelColor(root.toPoint()), kMarked));

    view.SetFigure(ParabolaFigure(0, 1, 1));
    QCOMPARE(view.accessibleDescription(), QStringLiteral("无法作图：二次项系数不能为0"));
  }
};

QTEST_MAIN(FigureViewTest)
#include "figure_view_test.moc"
