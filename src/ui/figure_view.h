#pragma once

#include <QFont>
#include <QLineF>
#include <QPalette>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <vector>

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

  // Where the vertical axis stands across, at x = 0, or where its scale stands at the left edge
  // when the horizontal range leaves out 0; likewise the horizontal one at y = 0 or the bottom.
  [[nodiscard]] bool verticalAxisAtZero() const { return verticalAtZero_; }
  [[nodiscard]] bool horizontalAxisAtZero() const { return horizontalAtZero_; }
  [[nodiscard]] double verticalAxisX() const;
  [[nodiscard]] double horizontalAxisY() const;

 private:
  double unit_ = 0;
  bool verticalAtZero_ = false;
  bool horizontalAtZero_ = false;
  QRectF plot_;
  double xMin_ = 0;
  double yMin_ = 0;
  double xScale_ = 1;
  double yScale_ = 1;
};

enum class TextKind { kTitle, kLabel, kTick };

// A text of the figure where it is painted. A label that had to move away from its anchor is
// joined to it by the leader line, null otherwise.
struct PlacedText {
  TextKind kind = TextKind::kLabel;
  std::size_t label = 0;  // its index in the figure's labels, for a label
  QString text;
  QRectF rect;
  QLineF leader;
  bool highlighted = false;
};

// The texts of a drawable figure as the painter places them within target: the axes' titles
// and factors first, then the figure's labels in order, each beside its anchor on its own side
// if that is free, else on another side, else away on a short leader line; a label with no free
// spot keeps its own side if highlighted and is left out otherwise. Tick labels come last and
// are left out where they would cover anything placed before.
std::vector<PlacedText> PlaceTexts(const Figure& figure, const FigureLayout& layout,
                                   const QRectF& target, const QFont& font,
                                   const QPaintDevice* device);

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
