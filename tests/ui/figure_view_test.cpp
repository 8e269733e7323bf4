#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <vector>

#include "core/figure.h"
#include "ui/figure_view.h"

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

}  // namespace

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
    QVERIFY(painted.ColourNear({5, figure.brackets.at(0).level}, kInk, 1));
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
