#include "ui/figure_view.h"

#include <QFontMetricsF>
#include <QMarginsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <utility>
#include <vector>

#include "ui/text.h"

namespace qingyan::ui {
namespace {

// Every size is a share of the height of a line of text.
constexpr double kGap = 0.3;  // between a label and what it labels
constexpr double kTickLength = 0.3;
constexpr double kArrowLength = 0.5;
constexpr double kMarkerRadius = 0.22;
constexpr double kLineWidth = 1.0 / 14;
constexpr double kCurveWidth = 1.6 * kLineWidth;
constexpr double kHighlightWidth = 2.5 * kLineWidth;
constexpr double kBracketEnd = 0.4;

// A plot no wider than twice its height and no taller than 1.5 times its width.
constexpr double kWidestAspect = 2.0;
constexpr double kTallestAspect = 1.5;

// The bar tone: this share of the way from the background to the text colour.
constexpr double kBarTone = 0.35;

double Span(const FigureAxis& axis) {
  const double span = axis.max - axis.min;
  return span > 0 ? span : 1;
}

QSizeF TextSize(const QFontMetricsF& metrics, const QString& text) {
  return {metrics.horizontalAdvance(text), metrics.height()};
}

double WidestTick(const QFontMetricsF& metrics, const FigureAxis& axis) {
  double widest = 0;
  for (const FigureTick& tick : axis.ticks) {
    widest = std::max(widest, metrics.horizontalAdvance(ToQString(tick.label)));
  }
  return widest;
}

QRectF CentredIn(const QRectF& area, QSizeF size) {
  return {area.center().x() - size.width() / 2, area.center().y() - size.height() / 2, size.width(),
          size.height()};
}

QColor Blend(const QColor& from, const QColor& to, double share) {
  return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
                          static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
                          static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

// Paints one drawable figure; labels that would cover one already painted are left out.
class FigurePainter {
 public:
  FigurePainter(QPainter& painter, const QRectF& target, const FigureLayout& layout,
                const QPalette& palette, const QFont& font)
      : painter_(painter),
        target_(target),
        layout_(layout),
        metrics_(font, painter.device()),
        unit_(layout.unit()),
        background_(palette.color(QPalette::Base)),
        ink_(palette.color(QPalette::Text)),
        highlight_(palette.color(QPalette::Highlight)),
        barTone_(Blend(palette.color(QPalette::Base), ink_, kBarTone)) {}

  void Paint(const Figure& figure) {
    PaintBars(figure.bars);
    if (figure.axesShown) PaintAxes(figure);
    for (const FigureCurve& curve : figure.curves) PaintCurve(curve);
    for (const FigureSegment& segment : figure.segments) {
      painter_.setPen(PenFor(segment.stroke));
      painter_.drawLine(layout_.Map(segment.from), layout_.Map(segment.to));
    }
    for (const FigureBracket& bracket : figure.brackets) PaintBracket(bracket);
    painter_.setPen(Qt::NoPen);
    for (const FigureMarker& marker : figure.markers) {
      painter_.setBrush(marker.highlighted ? highlight_ : ink_);
      const double radius = kMarkerRadius * unit_;
      painter_.drawEllipse(layout_.Map(marker.at), radius, radius);
    }
    painter_.setBrush(Qt::NoBrush);
    for (const FigureLabel& label : figure.labels) {
      PaintLabel(layout_.Map(label.anchor), ToQString(label.text), label.across, label.along,
                 label.highlighted ? highlight_ : ink_);
    }
    if (figure.axesShown) PaintTickLabels(figure);
  }

 private:
  [[nodiscard]] QPen PenFor(Stroke stroke) const {
    switch (stroke) {
      case Stroke::kDashed: {
        QPen pen(ink_, kLineWidth * unit_);
        pen.setDashPattern({5, 4});
        return pen;
      }
      case Stroke::kHighlighted:
        return {highlight_, kHighlightWidth * unit_, Qt::SolidLine, Qt::RoundCap};
      case Stroke::kSolid:
        break;
    }
    return {ink_, kLineWidth * unit_, Qt::SolidLine, Qt::RoundCap};
  }

  void PaintBars(const std::vector<FigureBar>& bars) {
    painter_.setPen(QPen(ink_, kLineWidth * unit_));
    painter_.setBrush(barTone_);
    const double narrowest = kLineWidth * unit_;
    for (const FigureBar& bar : bars) {
      QRectF rect = QRectF(layout_.Map({bar.centre - bar.width / 2, 0}),
                           layout_.Map({bar.centre + bar.width / 2, bar.height}))
                        .normalized();
      // A bar too narrow to see is drawn as a line.
      if (rect.width() < narrowest) {
        rect.setLeft(rect.center().x() - narrowest / 2);
        rect.setWidth(narrowest);
      }
      painter_.drawRect(rect);
    }
    painter_.setBrush(Qt::NoBrush);
  }

  void PaintArrow(QPointF tip, QPointF towards) {
    const double length = kArrowLength * unit_;
    const QPointF back = tip - towards * length;
    const QPointF side(-towards.y() * length / 3, towards.x() * length / 3);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(back + side);
    head.lineTo(back - side);
    head.closeSubpath();
    painter_.fillPath(head, ink_);
  }

  void PaintAxes(const Figure& figure) {
    const QRectF& plot = layout_.plotArea();
    const QPointF cross = layout_.Map(figure.axesCross);
    const double arrow = kArrowLength * unit_;
    const QPointF right(plot.right() + arrow, cross.y());
    const QPointF top(cross.x(), plot.top() - arrow);
    painter_.setPen(QPen(ink_, kLineWidth * unit_));
    painter_.drawLine(QPointF(plot.left(), cross.y()), right);
    painter_.drawLine(QPointF(cross.x(), plot.bottom()), top);
    PaintArrow(right, {1, 0});
    PaintArrow(top, {0, -1});
    const double tick = kTickLength * unit_;
    for (const FigureTick& t : figure.horizontal.ticks) {
      const double x = layout_.Map({t.value, figure.axesCross.y}).x();
      painter_.drawLine(QPointF(x, cross.y()), QPointF(x, cross.y() + tick));
    }
    for (const FigureTick& t : figure.vertical.ticks) {
      const double y = layout_.Map({figure.axesCross.x, t.value}).y();
      painter_.drawLine(QPointF(cross.x(), y), QPointF(cross.x() - tick, y));
    }
    PaintLabel(right, ToQString(figure.horizontal.title), Across::kRightOf, Along::kCentred, ink_);
    PaintLabel(top, ToQString(figure.vertical.title), Across::kCentred, Along::kAbove, ink_);
  }

  void PaintTickLabels(const Figure& figure) {
    const QPointF cross = layout_.Map(figure.axesCross);
    const double tick = kTickLength * unit_;
    for (const FigureTick& t : figure.horizontal.ticks) {
      const double x = layout_.Map({t.value, figure.axesCross.y}).x();
      PaintLabel({x, cross.y() + tick}, ToQString(t.label), Across::kCentred, Along::kBelow, ink_);
    }
    for (const FigureTick& t : figure.vertical.ticks) {
      const double y = layout_.Map({figure.axesCross.x, t.value}).y();
      PaintLabel({cross.x() - tick, y}, ToQString(t.label), Across::kLeftOf, Along::kCentred, ink_);
    }
  }

  void PaintCurve(const FigureCurve& curve) {
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(curve.points.size()));
    for (const FigurePoint point : curve.points) line << layout_.Map(point);
    QPen pen = PenFor(curve.stroke);
    if (curve.stroke == Stroke::kSolid) pen.setWidthF(kCurveWidth * unit_);
    pen.setJoinStyle(Qt::RoundJoin);
    painter_.setPen(pen);
    painter_.drawPolyline(line);
  }

  void PaintBracket(const FigureBracket& bracket) {
    const QPointF from = layout_.Map({bracket.from, bracket.level});
    const QPointF to = layout_.Map({bracket.to, bracket.level});
    const QPointF down(0, kBracketEnd * unit_);
    painter_.setPen(QPen(ink_, kLineWidth * unit_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.drawPolyline(QPolygonF({from + down, from, to, to + down}));
  }

  void PaintLabel(QPointF anchor, const QString& text, Across across, Along along,
                  const QColor& colour) {
    if (text.isEmpty()) return;
    const QSizeF size = TextSize(metrics_, text);
    const double gap = kGap * unit_;
    double left = anchor.x() - size.width() / 2;
    if (across == Across::kLeftOf) left = anchor.x() - gap - size.width();
    if (across == Across::kRightOf) left = anchor.x() + gap;
    double top = anchor.y() - size.height() / 2;
    if (along == Along::kAbove) top = anchor.y() - gap - size.height();
    if (along == Along::kBelow) top = anchor.y() + gap;
    // Kept inside the target, which may cut only a text wider than the whole of it.
    left = std::max(target_.left(), std::min(left, target_.right() - size.width()));
    top = std::max(target_.top(), std::min(top, target_.bottom() - size.height()));
    const QRectF rect(QPointF(left, top), size);
    for (const QRectF& taken : taken_) {
      if (taken.intersects(rect)) return;
    }
    taken_.push_back(rect);
    // On the background, so that a line passing under the text does not cross it out.
    painter_.fillRect(rect, background_);
    painter_.setPen(colour);
    painter_.drawText(rect, Qt::AlignCenter | Qt::TextDontClip, text);
  }

  QPainter& painter_;
  QRectF target_;
  const FigureLayout& layout_;
  QFontMetricsF metrics_;
  double unit_;
  QColor background_;
  QColor ink_;
  QColor highlight_;
  QColor barTone_;
  std::vector<QRectF> taken_;
};

}  // namespace

FigureLayout::FigureLayout(const Figure& figure, const QRectF& target, const QFont& font,
                           const QPaintDevice* device) {
  const QFontMetricsF metrics(font, device);
  unit_ = metrics.height();
  QMarginsF room;
  if (figure.axesShown) {
    const double tickLabel = (kGap + kTickLength) * unit_;
    room.setLeft(WidestTick(metrics, figure.vertical) + tickLabel);
    room.setBottom(unit_ + tickLabel);
    room.setTop(unit_ + (kGap + kArrowLength) * unit_);
    room.setRight(metrics.horizontalAdvance(ToQString(figure.horizontal.title)) +
                  (kGap + kArrowLength) * unit_);
  } else {
    double widest = 0;
    for (const FigureLabel& label : figure.labels) {
      widest = std::max(widest, metrics.horizontalAdvance(ToQString(label.text)));
    }
    const double across = std::min(widest, target.width() / 4) + kGap * unit_;
    const double along = 1.5 * unit_;
    room = QMarginsF(across, along, across, along);
  }
  QRectF plot = target.marginsRemoved(room);
  plot = CentredIn(plot, QSizeF(std::max(plot.width(), 1.0), std::max(plot.height(), 1.0)));

  const double xSpan = Span(figure.horizontal);
  const double ySpan = Span(figure.vertical);
  if (figure.equalScale) {
    const double scale = std::min(plot.width() / xSpan, plot.height() / ySpan);
    plot = CentredIn(plot, QSizeF(xSpan * scale, ySpan * scale));
  } else {
    plot = CentredIn(plot, QSizeF(std::min(plot.width(), kWidestAspect * plot.height()),
                                  std::min(plot.height(), kTallestAspect * plot.width())));
  }
  plot_ = plot;
  xMin_ = figure.horizontal.min;
  yMin_ = figure.vertical.min;
  xScale_ = plot.width() / xSpan;
  yScale_ = plot.height() / ySpan;
}

QPointF FigureLayout::Map(FigurePoint point) const {
  return {plot_.left() + (point.x - xMin_) * xScale_, plot_.bottom() - (point.y - yMin_) * yScale_};
}

void PaintFigure(QPainter& painter, const QRectF& target, const Figure& figure,
                 const QPalette& palette, const QFont& font) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setClipRect(target);
  painter.setFont(font);
  painter.fillRect(target, palette.color(QPalette::Base));
  if (figure.drawable()) {
    const FigureLayout layout(figure, target, font, painter.device());
    FigurePainter(painter, target, layout, palette, font).Paint(figure);
  } else {
    const double margin = QFontMetricsF(font, painter.device()).height();
    painter.setPen(palette.color(QPalette::Text));
    painter.drawText(target.adjusted(margin, margin, -margin, -margin),
                     Qt::AlignCenter | Qt::TextWordWrap, ToQString(figure.reason));
  }
  painter.restore();
}

FigureView::FigureView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void FigureView::SetFigure(Figure figure) {
  figure_ = std::move(figure);
  setAccessibleDescription(ToQString(figure_.description));
  update();
}

QSize FigureView::sizeHint() const {
  return {320, 240};
}

QSize FigureView::minimumSizeHint() const {
  return {160, 120};
}

int FigureView::heightForWidth(int width) const {
  return width * 3 / 4;
}

void FigureView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  PaintFigure(painter, rect(), figure_, palette(), font());
}

}  // namespace qingyan::ui
