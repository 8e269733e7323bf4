#include "ui/side_panel.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "ui/font_scale.h"
#include "ui/text.h"

namespace qingyan::ui {

namespace {
// Wide enough for the longest exact line, 40 characters after "精确值：", on two lines.
constexpr int kPanelWidth = 300;
}  // namespace

SidePanel::SidePanel(std::u16string_view legend, int height, QWidget* parent)
    : QWidget(parent), legend_(ToQString(legend)), exactText_(new QPlainTextEdit) {
  setObjectName(QStringLiteral("sidePanel"));
  setFixedSize(static_cast<int>(kPanelWidth * FontScale(*this)), height);
  auto* frame = new QGroupBox(QStringLiteral("图解"));
  frame->setObjectName(QStringLiteral("sidePanelGroup"));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 0, 0, 0);
  outer->addWidget(frame);

  exactText_->setObjectName(QStringLiteral("exactText"));
  exactText_->setAccessibleName(QStringLiteral("精确值"));
  exactText_->setReadOnly(true);
  exactText_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  exactText_->setTabChangesFocus(true);
  exactText_->setFrameShape(QFrame::NoFrame);
  exactText_->viewport()->setAutoFillBackground(false);
  exactText_->setFixedHeight(exactText_->fontMetrics().lineSpacing() * 4 + 8);
  exactText_->setPlainText(legend_);

  auto* content = new QVBoxLayout(frame);
  content->addWidget(exactText_);
  content->addStretch();
}

void SidePanel::ShowExactLine(std::u16string_view line) {
  exactText_->setPlainText(line.empty() ? legend_ : ToQString(line));
}

}  // namespace qingyan::ui
