#include "ui/input_limits.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <memory>

#include "ui/message_box.h"

namespace qingyan::ui {
namespace {

QString ClipboardText(QClipboard::Mode mode) {
  return QGuiApplication::clipboard()->text(mode);
}

// Cuts the menu entry off the box's paste(); true when it was the entry that pastes. The entry is
// known by what it does: Qt 6.4 leaves it unnamed, and its text and icon follow the language and
// the icon theme. Qt connects it by name or, in later versions, by member pointer.
bool DisconnectPaste(QAction& action, QLineEdit& box) {
  const bool byName = QObject::disconnect(&action, SIGNAL(triggered()), &box, SLOT(paste()));
  return QObject::disconnect(&action, &QAction::triggered, &box, &QLineEdit::paste) || byName;
}

}  // namespace

InputLengthGuard::InputLengthGuard(MessageBox& messages, QWidget& window)
    : QObject(&window), messages_(messages) {
  for (QLineEdit* box : window.findChildren<QLineEdit*>()) box->installEventFilter(this);
}

bool InputLengthGuard::Refuses(QLineEdit& box, qsizetype inserted) {
  const qsizetype length = box.text().size() - box.selectedText().size() + inserted;
  if (length <= box.maxLength()) return false;
  ShowError(
      messages_, box.window(),
      QStringLiteral("内容过长，一个框最多%1个字符，本次输入未被接受！").arg(box.maxLength()));
  return true;
}

bool InputLengthGuard::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box == nullptr || box->isReadOnly()) return false;
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->matches(QKeySequence::Paste))
        return Refuses(*box, ClipboardText(QClipboard::Clipboard).size());
      const QString typed = key->text();
      const bool printable = !typed.isEmpty() && typed.front().isPrint();
      return printable && Refuses(*box, typed.size());
    }
    case QEvent::InputMethod:
      return Refuses(*box, static_cast<QInputMethodEvent*>(event)->commitString().size());
    case QEvent::MouseButtonRelease: {
      const bool middle = static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
      const bool pastesSelection = middle && QGuiApplication::clipboard()->supportsSelection();
      return pastesSelection && Refuses(*box, ClipboardText(QClipboard::Selection).size());
    }
    case QEvent::Drop: {
      const QMimeData* dropped = static_cast<QDropEvent*>(event)->mimeData();
      return dropped != nullptr && Refuses(*box, dropped->text().size());
    }
    case QEvent::ContextMenu:
      ShowContextMenu(*box, static_cast<QContextMenuEvent*>(event)->globalPos());
      return true;
    default:
      return false;
  }
}

// The box's own menu, its paste entry checked first.
void InputLengthGuard::ShowContextMenu(QLineEdit& box, const QPoint& at) {
  const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
  for (QAction* action : menu->actions()) {
    if (!DisconnectPaste(*action, box)) continue;
    connect(action, &QAction::triggered, &box, [this, &box] {
      if (!Refuses(box, ClipboardText(QClipboard::Clipboard).size())) box.paste();
    });
  }
  menu->exec(at);
}

}  // namespace qingyan::ui
