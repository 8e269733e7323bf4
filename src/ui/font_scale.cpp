#include "ui/font_scale.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextDocument>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace qingyan::ui {
namespace {

// Beside the rectangle and style-sheet forms below, the public one for a single length.
using ui::Scaled;

// The font the forms were laid out for, WenQuanYi Micro Hei at 9 points on a 96-dpi screen:
// the width of a sample of the forms' captions (the one FontScale measures) and the height of a
// line, in pixels.
constexpr double kDesignSampleWidth = 194.875;
constexpr double kDesignLineHeight = 14.0625;

// The ratio a form was scaled by, kept on it: once grown, its captions no longer tell.
constexpr const char* kAppliedScale = "qingyanFormScale";

QRect Scaled(const QRect& rect, double scale) {
  return {Scaled(rect.x(), scale), Scaled(rect.y(), scale), Scaled(rect.width(), scale),
          Scaled(rect.height(), scale)};
}

// Widgets whose place their parent decides: those in a layout, a tab widget's bar and pages.
bool PlacedByParent(const QWidget& widget) {
  const QWidget* parent = widget.parentWidget();
  return parent == nullptr || parent->layout() != nullptr ||
         qobject_cast<const QStackedWidget*>(parent) != nullptr ||
         qobject_cast<const QTabBar*>(&widget) != nullptr;
}

// A style sheet's pixel lengths grown alike, such as the fixed size of the menu's tabs.
QString Scaled(const QString& styleSheet, double scale) {
  static const QRegularExpression pixels(QStringLiteral(R"((\d+)px)"));
  const QStringView text(styleSheet);
  QString scaled;
  qsizetype copied = 0;
  for (const QRegularExpressionMatch& length : pixels.globalMatch(styleSheet)) {
    scaled += text.mid(copied, length.capturedStart() - copied);
    scaled += QString::number(Scaled(length.captured(1).toInt(), scale)) + QLatin1String("px");
    copied = length.capturedEnd();
  }
  scaled += text.mid(copied);
  return scaled;
}

}  // namespace

int Scaled(int pixels, double scale) {
  return static_cast<int>(std::ceil(pixels * scale));
}

double FontScale(const QWidget& widget) {
  // Measured rather than taken from the point sizes: glyphs do not grow exactly with the size,
  // and typefaces differ in width (Microsoft YaHei's Latin letters are wider than those the
  // forms were laid out for), so a caption that just fitted the design must fit in any font.
  const QString sample = QStringLiteral("运算时隐藏菜单窗体 kg/m^3 km/h w");
  const QFontMetricsF metrics(widget.font());
  return std::max({1.0, metrics.horizontalAdvance(sample) / kDesignSampleWidth,
                   metrics.height() / kDesignLineHeight});
}

double FormScale(const QWidget& form) {
  const QVariant applied = form.property(kAppliedScale);
  if (applied.isValid()) return applied.toDouble();
  // The sample stands for the captions on average; a typeface whose Latin letters are wider
  // than the design's, as DejaVu Sans or Microsoft YaHei, widens a tight unit label such as
  // kg/m^3 more than that, so the form grows until its tightest caption fits too.
  double scale = FontScale(form);
  for (const QLabel* label : form.findChildren<QLabel*>()) {
    if (PlacedByParent(*label) || label->wordWrap() || label->contentsRect().width() <= 0 ||
        label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text())) {
      continue;
    }
    const double width = QFontMetricsF(label->font()).horizontalAdvance(label->text());
    scale = std::max(scale, width / label->contentsRect().width());
  }
  return scale;
}

void ScaleFormToFont(QWidget& form) {
  // A form laid out by a layout has its controls sized to the font already.
  if (form.layout() != nullptr) return;
  const double scale = FormScale(form);
  form.setProperty(kAppliedScale, scale);
  if (scale == 1.0) return;
  for (QWidget* control : form.findChildren<QWidget*>()) {
    if (!PlacedByParent(*control)) control->setGeometry(Scaled(control->geometry(), scale));
    if (!control->styleSheet().isEmpty()) {
      control->setStyleSheet(Scaled(control->styleSheet(), scale));
    }
  }
  const QSize minimum = form.minimumSize();
  const QSize maximum = form.maximumSize();
  form.setMinimumSize(Scaled(minimum.width(), scale), Scaled(minimum.height(), scale));
  if (maximum == minimum) form.setMaximumSize(form.minimumSize());
  form.resize(Scaled(form.width(), scale), Scaled(form.height(), scale));
}

}  // namespace qingyan::ui
