/*
 * Lays a figure out in a target rectangle, places its texts and paints it with antialiased strokes
 * on any painter. FigureLayout turns the font's line height into the unit of every size, reserves
 * room for titles, ticks or labels, and maps data points to device coordinates. TextPlacer takes
 * each text in turn and puts it where it overlaps neither the markers nor the texts placed before
 * it. FigurePainter paints bars, axes, curves, segments, brackets and markers, then the placed
 * texts on top. Both hold references to the figure and the layout, so those must outlive them;
 * PaintFigure saves and restores the painter around all of this.
 */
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
// With a line height of 14 px this gives a 1 px line, a 1.6 px curve and a 2.5 px highlight.
constexpr double kLineWidth = 1.0 / 14;
constexpr double kCurveWidth = 1.6 * kLineWidth;
constexpr double kHighlightWidth = 2.5 * kLineWidth;
constexpr double kBracketEnd = 0.4;
// The break mark: two strokes this far apart, this tall, leaning this much, this far in from
// the frame's edge.
constexpr double kBreakGap = 0.3;
constexpr double kBreakHeight = 0.8;
constexpr double kBreakSlant = 0.5;
constexpr double kBreakInset = 0.8;

// A plot no wider than twice its height and no taller than 1.5 times its width.
constexpr double kWidestAspect = 2.0;
constexpr double kTallestAspect = 1.5;

// The bar tone: this share of the way from the background to the text colour.
constexpr double kBarTone = 0.35;

// A flat or reversed range counts as 1, so the scales never divide by zero: min = max = 3 gives a
// span of 1.
double Span(const FigureAxis& axis) {
  const double span = axis.max - axis.min;
  return span > 0 ? span : 1;
}

// Every text gets the full line height, whatever its glyphs, so all texts are the same height.
QSizeF TextSize(const QFontMetricsF& metrics, const QString& text) {
  return {metrics.horizontalAdvance(text), metrics.height()};
}

// The left room the vertical axis's tick labels need; 0 when it has no ticks.
double WidestTick(const QFontMetricsF& metrics, const FigureAxis& axis) {
  double widest = 0;
  for (const FigureTick& tick : axis.ticks) {
    widest = std::max(widest, metrics.horizontalAdvance(ToQString(tick.label)));
  }
  return widest;
}

// The size may be larger than the area; the rectangle then reaches past it on both sides.
QRectF CentredIn(const QRectF& area, QSizeF size) {
  return {area.center().x() - size.width() / 2, area.center().y() - size.height() / 2, size.width(),
          size.height()};
}

// Linear per channel and fully opaque; a share of 0.35 from white to black gives a grey of 0.65.
QColor Blend(const QColor& from, const QColor& to, double share) {
  return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
                          static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
                          static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

// A text of the size on the side of the anchor, kept inside the target, which may cut only a
// text wider than the whole of it.
QRectF Beside(QPointF anchor, QSizeF size, Across across, Along along, double gap,
              const QRectF& target) {
  // Centred unless a side is given; the gap applies only on a chosen side.
  double left = anchor.x() - size.width() / 2;
  if (across == Across::kLeftOf) left = anchor.x() - gap - size.width();
  if (across == Across::kRightOf) left = anchor.x() + gap;
  double top = anchor.y() - size.height() / 2;
  if (along == Along::kAbove) top = anchor.y() - gap - size.height();
  if (along == Along::kBelow) top = anchor.y() + gap;
  // min comes before max, so a text wider than the target sticks to its left edge and is cut at
  // the right: with a target of 0..100 and a width of 120, left becomes 0.
  left = std::max(target.left(), std::min(left, target.right() - size.width()));
  top = std::max(target.top(), std::min(top, target.bottom() - size.height()));
  return {QPointF(left, top), size};
}

// The sides to try, the label's own first, then its opposite, then the rest.
std::vector<Across> AcrossOrder(Across own) {
  switch (own) {
    case Across::kLeftOf:
      return {Across::kLeftOf, Across::kRightOf, Across::kCentred};
    case Across::kRightOf:
      return {Across::kRightOf, Across::kLeftOf, Across::kCentred};
    case Across::kCentred:
      break;
  }
  // kCentred breaks out of the switch to reach this order.
  return {Across::kCentred, Across::kRightOf, Across::kLeftOf};
}

std::vector<Along> AlongOrder(Along own) {
  switch (own) {
    case Along::kAbove:
      return {Along::kAbove, Along::kBelow, Along::kCentred};
    case Along::kBelow:
      return {Along::kBelow, Along::kAbove, Along::kCentred};
    case Along::kCentred:
      break;
  }
  return {Along::kCentred, Along::kAbove, Along::kBelow};
}

// How far from its anchor a moved label may stand, in units; a leader joins them.
constexpr double kLeaderLengths[] = {1.2, 2.2, 3.5, 5.0};

// Places texts one by one, each clear of those placed before and of the markers.
class TextPlacer {
 public:
  // Each marker is kept as a square of side twice the marker radius around its mapped point, so
  // texts keep clear of the dots.
  TextPlacer(const Figure& figure, const FigureLayout& layout, const QRectF& target,
             const QFontMetricsF& metrics)
      : figure_(figure), layout_(layout), target_(target), metrics_(metrics), unit_(layout.unit()) {
    const double radius = kMarkerRadius * unit_;
    for (const FigureMarker& marker : figure.markers) {
      const QPointF at = layout.Map(marker.at);
      markers_.emplace_back(at - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    }
  }

  // Free checks only what is already placed, so titles win over labels and labels over tick
  // labels. placed_ is moved out, so Place is meant to be called once.
  std::vector<PlacedText> Place() {
    if (figure_.axesShown) PlaceTitles();
    for (std::size_t i = 0; i < figure_.labels.size(); ++i) PlaceLabel(i);
    if (figure_.axesShown) PlaceTickLabels();
    return std::move(placed_);
  }

 private:
  // A candidate is free when it meets no marker square and no placed text's rectangle.
  [[nodiscard]] bool Free(const QRectF& rect) const {
    const auto covers = [&rect](const QRectF& other) { return other.intersects(rect); };
    return std::none_of(markers_.begin(), markers_.end(), covers) &&
           std::none_of(placed_.begin(), placed_.end(),
                        [&covers](const PlacedText& text) { return covers(text.rect); });
  }

  void Add(TextKind kind, std::size_t label, const QString& text, const QRectF& rect,
           const QLineF& leader, bool highlighted) {
    placed_.push_back({kind, label, text, rect, leader, highlighted});
  }

  // Titles are never checked with Free: each non-empty one is added wherever Beside puts it.
  void PlaceTitles() {
    const double arrow = kArrowLength * unit_;
    const QRectF& plot = layout_.plotArea();
    const double gap = kGap * unit_;
    // The title at the arrow's tip, or where the tip would be for a scale at the edge.
    const QPointF right(plot.right() + arrow, layout_.horizontalAxisY());
    const QPointF top(layout_.verticalAxisX(), plot.top() - arrow);
    const auto title = [&](QPointF anchor, const std::u16string& text, Across across, Along along) {
      // An empty text places nothing; the zero-size rectangle at the anchor lets the vertical
      // factor fall back to the axis's x.
      if (text.empty()) return QRectF(anchor, QSizeF());
      const QString shown = ToQString(text);
      const QRectF rect = Beside(anchor, TextSize(metrics_, shown), across, along, gap, target_);
      Add(TextKind::kTitle, 0, shown, rect, {}, false);
      return rect;
    };
    title(right, figure_.horizontal.title, Across::kRightOf, Along::kCentred);
    // The factor below the horizontal title and beside the vertical one, near each axis's end.
    title(right + QPointF(0, unit_ / 2), figure_.horizontal.factor, Across::kRightOf,
          Along::kBelow);
    const QRectF vertical = title(top, figure_.vertical.title, Across::kCentred, Along::kAbove);
    // Starts right of the vertical title, or at the axis's x when the title is empty.
    title(QPointF(std::max(vertical.right(), top.x()), top.y()), figure_.vertical.factor,
          Across::kRightOf, Along::kAbove);
  }

  void PlaceLabel(std::size_t index) {
    const FigureLabel& label = figure_.labels[index];
    if (label.text.empty()) return;
    const QString text = ToQString(label.text);
    const QSizeF size = TextSize(metrics_, text);
    const QPointF anchor = layout_.Map(label.anchor);
    const double gap = kGap * unit_;
    const QRectF own = Beside(anchor, size, label.across, label.along, gap, target_);
    // Beside the anchor: the label's own side first, then those a step of a side away.
    const std::vector<Across> acrosses = AcrossOrder(label.across);
    const std::vector<Along> alongs = AlongOrder(label.along);
    // steps is the sum of the two indices into the orders, so candidates come nearest to the
    // label's own pair first. Each order has three entries, so 4 is the largest sum. For kRightOf
    // and kAbove, step 1 tries (RightOf, Below) and then (LeftOf, Above).
    for (std::size_t steps = 0; steps <= 4; ++steps) {
      for (std::size_t i = 0; i < acrosses.size(); ++i) {
        for (std::size_t j = 0; j < alongs.size(); ++j) {
          if (i + j != steps) continue;
          // Centred both ways, a label would cover its own point.
          if (steps > 0 && acrosses[i] == Across::kCentred && alongs[j] == Along::kCentred) {
            continue;
          }
          const QRectF rect = Beside(anchor, size, acrosses[i], alongs[j], gap, target_);
          if (Free(rect)) return Add(TextKind::kLabel, index, text, rect, {}, label.highlighted);
        }
      }
    }
    // Away from the anchor on a leader line, first in the directions of its own side.
    const double ownX = label.across == Across::kLeftOf ? -1 : 1;
    const double ownY = label.along == Along::kBelow ? 1 : -1;
    const QPointF directions[] = {{ownX, ownY},  {0, ownY},  {ownX, 0},  {-ownX, ownY},
                                  {ownX, -ownY}, {0, -ownY}, {-ownX, 0}, {-ownX, -ownY}};
    for (const double length : kLeaderLengths) {
      for (const QPointF direction : directions) {
        // Pushed out by half the text's size plus the leader length on each axis, with diagonals
        // moving on both. For a unit of 14, a length of 1.2 and a width of 40, x moves by 20 +
        // 16.8 = 36.8.
        const QPointF centre(anchor.x() + direction.x() * (size.width() / 2 + length * unit_),
                             anchor.y() + direction.y() * (size.height() / 2 + length * unit_));
        // Centred on the new point with no gap, and only clamped into the target.
        const QRectF rect = Beside(centre, size, Across::kCentred, Along::kCentred, 0, target_);
        if (!Free(rect)) continue;
        return Add(TextKind::kLabel, index, text, rect, Leader(anchor, rect), label.highlighted);
      }
    }
    // A root, vertex or solved point is never left out, even where it must overlap.
    if (label.highlighted) Add(TextKind::kLabel, index, text, own, {}, true);
  }

  // From just outside the anchor's marker to the nearest point of the text's rectangle.
  [[nodiscard]] QLineF Leader(QPointF anchor, const QRectF& rect) const {
    // The point of the rectangle nearest the anchor, found by clamping each coordinate into the
    // rectangle's range.
    const QPointF nearest(std::clamp(anchor.x(), rect.left(), rect.right()),
                          std::clamp(anchor.y(), rect.top(), rect.bottom()));
    QLineF line(anchor, nearest);
    const double clearance = 1.5 * kMarkerRadius * unit_;
    // Starts 1.5 marker radii out from the anchor so the line begins outside the dot; a line
    // shorter than that is kept whole.
    if (line.length() > clearance) line.setP1(line.pointAt(clearance / line.length()));
    return line;
  }

  // Horizontal tick labels go below the end of their ticks, vertical ones left of theirs, each on
  // the axis line or on the edge scale.
  void PlaceTickLabels() {
    const double tick = kTickLength * unit_;
    const double gap = kGap * unit_;
    const double axisY = layout_.horizontalAxisY();
    const double axisX = layout_.verticalAxisX();
    const auto place = [&](QPointF anchor, const std::u16string& label, Across across,
                           Along along) {
      const QString text = ToQString(label);
      const QRectF rect = Beside(anchor, TextSize(metrics_, text), across, along, gap, target_);
      // A space's width clear on either side, so that two numbers never run together into one
      // ("-0.2" beside "1.5" at the corner of the axes).
      const double space = metrics_.horizontalAdvance(QLatin1Char(' '));
      // Only the free-test is widened; the stored rectangle keeps the text's own size. A tick
      // label that is not free is left out.
      if (Free(rect.adjusted(-space, 0, space, 0))) Add(TextKind::kTick, 0, text, rect, {}, false);
    };
    for (const FigureTick& t : figure_.horizontal.ticks) {
      place({layout_.Map({t.value, 0}).x(), axisY + tick}, t.label, Across::kCentred,
            Along::kBelow);
    }
    for (const FigureTick& t : figure_.vertical.ticks) {
      place({axisX - tick, layout_.Map({0, t.value}).y()}, t.label, Across::kLeftOf,
            Along::kCentred);
    }
  }

  const Figure& figure_;
  const FigureLayout& layout_;
  QRectF target_;
  const QFontMetricsF& metrics_;
  double unit_;
  std::vector<QRectF> markers_;
  std::vector<PlacedText> placed_;
};

// Paints one drawable figure and its texts where TextPlacer puts them.
class FigurePainter {
 public:
  // The metrics are taken on the painter's device, so texts measure as they do in FigureLayout on
  // that device.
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

  // Bars first, at the back, and the texts last, on top of everything.
  void Paint(const Figure& figure) {
    PaintBars(figure.bars);
    if (figure.axesShown) PaintAxes(figure);
    for (const FigureCurve& curve : figure.curves) PaintCurve(curve);
    for (const FigureSegment& segment : figure.segments) {
      painter_.setPen(PenFor(segment.stroke));
      painter_.drawLine(layout_.Map(segment.from), layout_.Map(segment.to));
    }
    for (const FigureBracket& bracket : figure.brackets) PaintBracket(bracket);
    // Markers are filled discs with no outline.
    painter_.setPen(Qt::NoPen);
    for (const FigureMarker& marker : figure.markers) {
      painter_.setBrush(marker.highlighted ? highlight_ : ink_);
      const double radius = kMarkerRadius * unit_;
      painter_.drawEllipse(layout_.Map(marker.at), radius, radius);
    }
    painter_.setBrush(Qt::NoBrush);
    // The same TextPlacer as PlaceTexts, so the texts land where PlaceTexts reports them for the
    // same font and device.
    for (const PlacedText& text : TextPlacer(figure, layout_, target_, metrics_).Place()) {
      const QColor& colour = text.highlighted ? highlight_ : ink_;
      // The leader is drawn before the background fill, so any part of it inside the text's
      // rectangle is covered.
      if (!text.leader.isNull()) {
        painter_.setPen(QPen(colour, kLineWidth * unit_, Qt::SolidLine, Qt::RoundCap));
        painter_.drawLine(text.leader);
      }
      // On the background, so that a line passing under the text does not cross it out.
      painter_.fillRect(text.rect, background_);
      painter_.setPen(colour);
      painter_.drawText(text.rect, Qt::AlignCenter | Qt::TextDontClip, text.text);
    }
  }

 private:
  // Qt counts a dash pattern in pen widths: dashes 5 widths long with gaps of 4.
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
      // normalized keeps the rectangle positive for negative heights and for the flipped y of Map.
      QRectF rect = QRectF(layout_.Map({bar.centre - bar.width / 2, 0}),
                           layout_.Map({bar.centre + bar.width / 2, bar.height}))
                        .normalized();
      // A bar too narrow to see is drawn as a line.
      if (rect.width() < narrowest) {
        // Widened to one line width around its own centre.
        rect.setLeft(rect.center().x() - narrowest / 2);
        rect.setWidth(narrowest);
      }
      painter_.drawRect(rect);
    }
    painter_.setBrush(Qt::NoBrush);
  }

  // towards must be a unit direction. The base lies one arrow length behind the tip and reaches a
  // third of that to each side, so the head is two thirds of its length wide.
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

  // "//" across an axis at a point: the values between 0 and the frame's edge are left out.
  void PaintBreak(QPointF at, QPointF along) {
    // across is towards device-down for a horizontal axis, so the slant (0.5, -1) leans up to the
    // right, as "/" does.
    const QPointF across(-along.y(), along.x());
    const double half = kBreakGap / 2 * unit_;
    // Leaning forward as "//" does, whichever way the axis runs.
    const QPointF slant = (along * kBreakSlant - across) * (kBreakHeight / 2 * unit_);
    // First a background stroke twice the line width wipes the axis between the two strokes, then
    // a stroke is drawn at each end of the gap.
    painter_.setPen(QPen(background_, 2 * kLineWidth * unit_));
    painter_.drawLine(at - along * half, at + along * half);
    painter_.setPen(QPen(ink_, kCurveWidth * unit_, Qt::SolidLine, Qt::RoundCap));
    for (const double side : {-1.0, 1.0}) {
      const QPointF centre = at + along * (side * half);
      painter_.drawLine(centre - slant, centre + slant);
    }
  }

  void PaintAxes(const Figure& figure) {
    const QRectF& plot = layout_.plotArea();
    const double axisX = layout_.verticalAxisX();
    const double axisY = layout_.horizontalAxisY();
    const double arrow = kArrowLength * unit_;
    painter_.setPen(QPen(ink_, kLineWidth * unit_));
    // An axis is a line only through 0 of the other; a scale at the frame's edge has none.
    if (layout_.horizontalAxisAtZero()) {
      const QPointF right(plot.right() + arrow, axisY);
      painter_.drawLine(QPointF(plot.left(), axisY), right);
      PaintArrow(right, {1, 0});
    }
    if (layout_.verticalAxisAtZero()) {
      const QPointF top(axisX, plot.top() - arrow);
      painter_.setPen(QPen(ink_, kLineWidth * unit_));
      painter_.drawLine(QPointF(axisX, plot.bottom()), top);
      PaintArrow(top, {0, -1});
    }
    painter_.setPen(QPen(ink_, kLineWidth * unit_));
    const double tick = kTickLength * unit_;
    for (const FigureTick& t : figure.horizontal.ticks) {
      const double x = layout_.Map({t.value, 0}).x();
      painter_.drawLine(QPointF(x, axisY), QPointF(x, axisY + tick));
    }
    for (const FigureTick& t : figure.vertical.ticks) {
      const double y = layout_.Map({0, t.value}).y();
      painter_.drawLine(QPointF(axisX, y), QPointF(axisX - tick, y));
    }
    const double inset = kBreakInset * unit_;
    // The break goes on the horizontal axis when its range leaves out 0, and on the vertical axis
    // likewise.
    if (!layout_.verticalAxisAtZero()) PaintBreak({plot.left() + inset, axisY}, {1, 0});
    if (!layout_.horizontalAxisAtZero()) PaintBreak({axisX, plot.bottom() - inset}, {0, -1});
  }

  // One polyline through the mapped points; only a solid curve gets the thicker curve width,
  // dashed and highlighted keep PenFor's.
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

  // A line at the level from one x to the other, its two ends turned down by kBracketEnd units in
  // device y.
  void PaintBracket(const FigureBracket& bracket) {
    const QPointF from = layout_.Map({bracket.from, bracket.level});
    const QPointF to = layout_.Map({bracket.to, bracket.level});
    const QPointF down(0, kBracketEnd * unit_);
    painter_.setPen(QPen(ink_, kLineWidth * unit_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter_.drawPolyline(QPolygonF({from + down, from, to, to + down}));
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
};

}  // namespace

FigureLayout::FigureLayout(const Figure& figure, const QRectF& target, const QFont& font,
                           const QPaintDevice* device) {
  const QFontMetricsF metrics(font, device);
  // Every later size is a multiple of this line height on the device.
  unit_ = metrics.height();
  QMarginsF room;
  // With axes: left room for the widest vertical tick label plus tick and gap, bottom for a line
  // of tick labels, top for the vertical title and arrow, right for the wider of the horizontal
  // title and factor plus the arrow.
  if (figure.axesShown) {
    const double tickLabel = (kGap + kTickLength) * unit_;
    room.setLeft(WidestTick(metrics, figure.vertical) + tickLabel);
    room.setBottom(unit_ + tickLabel);
    room.setTop(unit_ + (kGap + kArrowLength) * unit_);
    room.setRight(std::max(metrics.horizontalAdvance(ToQString(figure.horizontal.title)),
                           metrics.horizontalAdvance(ToQString(figure.horizontal.factor))) +
                  (kGap + kArrowLength) * unit_);
  } else {
    double widest = 0;
    for (const FigureLabel& label : figure.labels) {
      widest = std::max(widest, metrics.horizontalAdvance(ToQString(label.text)));
    }
    // Without axes the side margins fit the widest label, but never more than a quarter of the
    // target's width.
    const double across = std::min(widest, target.width() / 4) + kGap * unit_;
    const double along = 1.5 * unit_;
    room = QMarginsF(across, along, across, along);
  }
  QRectF plot = target.marginsRemoved(room);
  // At least 1 by 1, so the scales stay positive and finite in a tiny target.
  plot = CentredIn(plot, QSizeF(std::max(plot.width(), 1.0), std::max(plot.height(), 1.0)));

  const double xSpan = Span(figure.horizontal);
  const double ySpan = Span(figure.vertical);
  if (figure.equalScale) {
    // The same pixels per data unit on both axes: a 300 by 200 plot with spans 10 and 5 gets
    // min(30, 40) = 30, so 300 by 150, centred.
    const double scale = std::min(plot.width() / xSpan, plot.height() / ySpan);
    plot = CentredIn(plot, QSizeF(xSpan * scale, ySpan * scale));
  } else {
    // Otherwise the aspect is clamped: 600 by 200 becomes min(600, 400) = 400 wide, so 400 by 200.
    plot = CentredIn(plot, QSizeF(std::min(plot.width(), kWidestAspect * plot.height()),
                                  std::min(plot.height(), kTallestAspect * plot.width())));
  }
  plot_ = plot;
  // Zero counts as in range when it equals either end.
  verticalAtZero_ = figure.horizontal.min <= 0 && figure.horizontal.max >= 0;
  horizontalAtZero_ = figure.vertical.min <= 0 && figure.vertical.max >= 0;
  xMin_ = figure.horizontal.min;
  yMin_ = figure.vertical.min;
  // The scales are taken from the final plot, after any shrinking above.
  xScale_ = plot.width() / xSpan;
  yScale_ = plot.height() / ySpan;
}

QPointF FigureLayout::Map(FigurePoint point) const {
  // xMin maps to the plot's left and yMin to its bottom; y is subtracted because device y grows
  // downward.
  return {plot_.left() + (point.x - xMin_) * xScale_, plot_.bottom() - (point.y - yMin_) * yScale_};
}

double FigureLayout::verticalAxisX() const {
  return verticalAtZero_ ? Map({0, 0}).x() : plot_.left();
}

double FigureLayout::horizontalAxisY() const {
  return horizontalAtZero_ ? Map({0, 0}).y() : plot_.bottom();
}

// A figure that cannot be drawn has no texts.
std::vector<PlacedText> PlaceTexts(const Figure& figure, const FigureLayout& layout,
                                   const QRectF& target, const QFont& font,
                                   const QPaintDevice* device) {
  if (!figure.drawable()) return {};
  const QFontMetricsF metrics(font, device);
  return TextPlacer(figure, layout, target, metrics).Place();
}

void PaintFigure(QPainter& painter, const QRectF& target, const Figure& figure,
                 const QPalette& palette, const QFont& font) {
  // save and restore leave the caller's pen, brush, font, clip and hints as they were.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // The clip keeps strokes and any cut text inside the target.
  painter.setClipRect(target);
  painter.setFont(font);
  painter.fillRect(target, palette.color(QPalette::Base));
  if (figure.drawable()) {
    const FigureLayout layout(figure, target, font, painter.device());
    FigurePainter(painter, target, layout, palette, font).Paint(figure);
  } else {
    // Without a figure, the reason is wrapped and centred one line height in from each edge.
    const double margin = QFontMetricsF(font, painter.device()).height();
    painter.setPen(palette.color(QPalette::Text));
    painter.drawText(target.adjusted(margin, margin, -margin, -margin),
                     Qt::AlignCenter | Qt::TextWordWrap, ToQString(figure.reason));
  }
  painter.restore();
}

FigureView::FigureView(QWidget* parent) : QWidget(parent) {
  // PaintFigure fills the whole rectangle with the base colour, so nothing behind needs painting
  // first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

// The accessible description follows each new figure; update only schedules a repaint.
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
  // Keeps 4:3, the proportion of the size hint; integer division rounds down, so 201 gives 150.
  return width * 3 / 4;
}

void FigureView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // The whole widget is repainted each time, whatever region the event names.
  PaintFigure(painter, rect(), figure_, palette(), font());
}

}  // namespace qingyan::ui
