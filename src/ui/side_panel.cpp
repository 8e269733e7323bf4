#include "ui/side_panel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/figure_view.h"
#include "ui/font_scale.h"
#include "ui/text.h"

namespace qingyan::ui {

namespace {

// A label is far lighter than a text box, which matters as the panel opens with its window;
// screen readers read its text from the accessible description, and it can be selected and
// copied.
void SetUpTextLabel(QLabel& label, const QString& objectName, const QString& accessibleName) {
  label.setObjectName(objectName);
  label.setAccessibleName(accessibleName);
  label.setTextFormat(Qt::PlainText);
  label.setWordWrap(true);
  label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label.setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  label.setFocusPolicy(Qt::StrongFocus);
}

// Wide enough for the longest exact line, 40 characters after "精确值：", on two lines.
constexpr int kPanelWidth = 300;
// Tall enough for the exact text, a figure of readable size and the buttons.
constexpr int kPanelMinimumHeight = 320;

QPushButton* PanelButton(const QString& name, const QString& text,
                         const std::function<void()>& action) {
  auto* button = new QPushButton(text);
  button->setObjectName(name);
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, button, action);
  return button;
}
}  // namespace

SidePanel::SidePanel(std::u16string_view legend, int height, const PanelActions& actions,
                     QWidget* parent)
    : QWidget(parent),
      legend_(ToQString(legend)),
      exactText_(new QLabel),
      notesText_(new QLabel),
      figureView_(new FigureView) {
  setObjectName(QStringLiteral("sidePanel"));
  const double scale = FontScale(*this);
  setFixedSize(Scaled(kPanelWidth, scale), std::max(height, Scaled(kPanelMinimumHeight, scale)));
  auto* frame = new QGroupBox(QStringLiteral("图解"));
  frame->setObjectName(QStringLiteral("sidePanelGroup"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 0, 0, 0);
  outer->addWidget(frame);

  SetUpTextLabel(*exactText_, QStringLiteral("exactText"), QStringLiteral("精确值"));
  exactText_->setFixedHeight(exactText_->fontMetrics().lineSpacing() * 4 + 8);
  ShowExactLine({});

  // As tall as its lines wrapped at the panel's width; the figure gives way.
  SetUpTextLabel(*notesText_, QStringLiteral("notesText"), QStringLiteral("说明"));
  notesText_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
  notesText_->hide();

  figureView_->setObjectName(QStringLiteral("figureView"));
  figureView_->setAccessibleName(QStringLiteral("图形"));
  figureView_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(
      PanelButton(QStringLiteral("copyFigureButton"), QStringLiteral("复制图解"), actions.copy));
  buttons->addWidget(
      PanelButton(QStringLiteral("saveFigureButton"), QStringLiteral("保存图片…"), actions.save));

  auto* content = new QVBoxLayout(frame);
  content->addWidget(exactText_);
  content->addWidget(notesText_);
  content->addWidget(figureView_, 1);
  content->addLayout(buttons);
}

void SidePanel::ShowExactLine(std::u16string_view line) {
  const QString text = line.empty() ? legend_ : ToQString(line);
  exactText_->setText(text);
  exactText_->setAccessibleDescription(text);
}

void SidePanel::ShowNotes(const std::vector<std::u16string>& notes) {
  QStringList lines;
  for (const std::u16string& note : notes) lines << ToQString(note);
  const QString text = lines.join(QLatin1Char('\n'));
  notesText_->setText(text);
  notesText_->setAccessibleDescription(text);
  notesText_->setVisible(!notes.empty());
}

void SidePanel::ShowFigure(const Figure& figure) {
  figureView_->SetFigure(figure);
}

}  // namespace qingyan::ui
