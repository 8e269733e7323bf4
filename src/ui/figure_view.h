#pragma once

#include <QFont>
#include <QPalette>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include "core/figure.h"

class QPainter;
class QPaintDevice;

namespace qingyan::ui {

// Where a figure lands in a target rectangle: the plot area inside room for tick labels and
// titles, and the map from the figure's data to the painter's coordinates. Sizes follow the
// font's height on the device, so a page at 1200 dpi is laid out as the screen is.
class FigureLayout {
 public:
  FigureLayout(const Figure& figure, const QRectF& target, const QFont& font,
               const QPaintDevice* device);

  [[nodiscard]] QPointF Map(FigurePoint point) const;
  [[nodiscard]] const QRectF& plotArea() const { return plot_; }
  // The height of a line of text, the unit of every other size.
  [[nodiscard]] double unit() const { return unit_; }

 private:
  double unit_ = 0;
  QRectF plot_;
  double xMin_ = 0;
  double yMin_ = 0;
  double xScale_ = 1;
  double yScale_ = 1;
};

// Paints the figure, or its reason line, over target on any painter (a widget, a QImage, a
// QPdfWriter), with antialiased vector strokes: the palette's base behind, its text colour
// for axes, lines and labels, its highlight for the solved point and the quantity just found,
// and a tone between base and text for bars.
void PaintFigure(QPainter& painter, const QRectF& target, const Figure& figure,
                 const QPalette& palette, const QFont& font);

// A figure in a window; its accessible description is the figure's sentence.
class FigureView : public QWidget {
 public:
  explicit FigureView(QWidget* parent = nullptr);

  void SetFigure(Figure figure);
  [[nodiscard]] const Figure& figure() const { return figure_; }

  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;
  [[nodiscard]] bool hasHeightForWidth() const override { return true; }
  [[nodiscard]] int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Figure figure_;
};

}  // namespace qingyan::ui
