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
#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>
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

bool IsLineBreak(QChar unit) {
  return unit == u'\n' || unit == u'\r' || unit == QChar::LineSeparator ||
         unit == QChar::ParagraphSeparator;
}

// The separators of the data between values, apart from line breaks.
bool IsBlank(QChar unit) {
  return unit == u' ' || unit == u'\t' || unit == u'\u3000';
}
bool IsMark(QChar unit) {
  return unit == u',' || unit == u'，' || unit == u'、';
}

// The pasted data in lines of about BulkPasteHandler::kLineLength characters, each value and
// every separator other than a line break as pasted.
QString InShortLines(const QString& data) {
  QString lines;
  lines.reserve(data.size());
  qsizetype lineStart = 0;
  const auto endLine = [&lines, &lineStart] {
    lines += u'\n';
    lineStart = lines.size();
  };
  for (qsizetype i = 0; i < data.size(); ++i) {
    const QChar unit = data[i];
    const bool full = lines.size() - lineStart >= BulkPasteHandler::kLineLength;
    if (IsLineBreak(unit)) {
      if (unit == u'\r' && i + 1 < data.size() && data[i + 1] == u'\n') ++i;
      if (full) {
        endLine();
      } else {
        lines += u' ';
      }
    } else if (full && IsBlank(unit)) {
      endLine();
    } else {
      lines += unit;
      // A list of marks alone ("1,2,3") has no blank to end its line with.
      const bool valueFollows = i + 1 < data.size() && !IsLineBreak(data[i + 1]) &&
                                !IsBlank(data[i + 1]) && !IsMark(data[i + 1]);
      if (full && IsMark(unit) && valueFollows) endLine();
    }
  }
  return lines;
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

// The box's own menu, its paste entry checked first, and after it the actions the box carries
// (the textbook's values of its quantity).
void InputLengthGuard::ShowContextMenu(QLineEdit& box, const QPoint& at) {
  const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
  for (QAction* action : menu->actions()) {
    if (!DisconnectPaste(*action, box)) continue;
    connect(action, &QAction::triggered, &box, [this, &box] {
      if (!Refuses(box, ClipboardText(QClipboard::Clipboard).size())) box.paste();
    });
  }
  if (!box.actions().isEmpty()) {
    menu->addSeparator();
    menu->addActions(box.actions());
  }
  menu->exec(at);
}

BusyCursor::BusyCursor(bool shown) : shown_(shown) {
  if (shown_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() {
  if (shown_) QGuiApplication::restoreOverrideCursor();
}

BulkPasteHandler::BulkPasteHandler(QWidget& window) : QObject(&window) {
  for (QPlainTextEdit* box : window.findChildren<QPlainTextEdit*>()) {
    if (box->isReadOnly()) continue;
    // Keys reach the box; the mouse, drops and the context menu its viewport.
    box->installEventFilter(this);
    box->viewport()->installEventFilter(this);
  }
}

bool BulkPasteHandler::HoldsBulkData(const QWidget& window) {
  const auto boxes = window.findChildren<QPlainTextEdit*>();
  return std::any_of(boxes.begin(), boxes.end(), [](const QPlainTextEdit* box) {
    return !box->isReadOnly() && box->document()->characterCount() > kBulkLength;
  });
}

bool BulkPasteHandler::PastedInBulk(QPlainTextEdit& box, QTextCursor place, const QString& text) {
  if (text.size() <= kBulkLength) return false;
  const BusyCursor busy;
  place.insertText(InShortLines(text));
  box.setTextCursor(place);
  box.ensureCursorVisible();
  return true;
}

bool BulkPasteHandler::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QPlainTextEdit*>(watched);
  if (box == nullptr) box = qobject_cast<QPlainTextEdit*>(watched->parent());
  if (box == nullptr || box->isReadOnly()) return false;
  const bool onViewport = watched == box->viewport();
  switch (event->type()) {
    case QEvent::KeyPress:
      return !onViewport && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) &&
             PastedInBulk(*box, box->textCursor(), ClipboardText(QClipboard::Clipboard));
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const bool pastesSelection = onViewport && mouse->button() == Qt::MiddleButton &&
                                   QGuiApplication::clipboard()->supportsSelection();
      return pastesSelection &&
             PastedInBulk(*box, box->cursorForPosition(mouse->position().toPoint()),
                          ClipboardText(QClipboard::Selection));
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      // A drag within the box moves what it already holds.
      if (!onViewport || drop->source() == box || drop->mimeData() == nullptr) return false;
      if (!PastedInBulk(*box, box->cursorForPosition(drop->position().toPoint()),
                        drop->mimeData()->text())) {
        return false;
      }
      drop->acceptProposedAction();
      // Takes away the drop caret the box drew while the text was dragged over it.
      QDragLeaveEvent leave;
      QCoreApplication::sendEvent(box->viewport(), &leave);
      return true;
    }
    case QEvent::ContextMenu: {
      if (!onViewport) return false;
      const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
      ShowContextMenu(*box, menuEvent->pos(), menuEvent->globalPos());
      return true;
    }
    default:
      return false;
  }
}

// The box's own menu, its paste entry (named by Qt for a multi-line box) checked first.
void BulkPasteHandler::ShowContextMenu(QPlainTextEdit& box, const QPoint& at,
                                       const QPoint& globalAt) {
  const std::unique_ptr<QMenu> menu(box.createStandardContextMenu(at));
  for (QAction* action : menu->actions()) {
    if (action->objectName() != QLatin1String("edit-paste")) continue;
    disconnect(action, &QAction::triggered, nullptr, nullptr);
    connect(action, &QAction::triggered, &box, [&box] {
      if (!PastedInBulk(box, box.textCursor(), ClipboardText(QClipboard::Clipboard))) box.paste();
    });
  }
  menu->exec(globalAt);
}

}  // namespace qingyan::ui
