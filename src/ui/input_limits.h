#pragma once

#include <QObject>

class QLineEdit;
class QPlainTextEdit;
class QTextCursor;
class QWidget;

namespace qingyan::ui {

class MessageBox;

// A line box holds at most maxLength() characters and silently drops the rest of a paste or a
// drop that would pass it. Watching the boxes of a window, this refuses such a paste, drop or
// keystroke whole, with a message, so that a box never holds less than what was entered.
class InputLengthGuard final : public QObject {
 public:
  InputLengthGuard(MessageBox& messages, QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // True (after telling the student) when inserting the text would pass the box's limit.
  bool Refuses(QLineEdit& box, qsizetype inserted);
  void ShowContextMenu(QLineEdit& box, const QPoint& at);

  MessageBox& messages_;
};

// Shows the busy cursor while it lives, when shown.
class BusyCursor {
 public:
  explicit BusyCursor(bool shown = true);
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;

 private:
  bool shown_;
};

// Qt lays out a multi-line box a line at a time, and a paste of a million values keeps it busy
// for seconds, whether they come as a million lines (a spreadsheet column) or as one line of
// megabytes (a comma list). Watching a window's editable multi-line boxes, this inserts a paste
// of more than kBulkLength characters itself, under the busy cursor, in lines of about
// kLineLength characters: the paste's line breaks become spaces, and where a line has reached
// that length its next separator ends it. Only separators of the data change, never a value or
// the order of the values. Ctrl+Z takes the whole paste back.
class BulkPasteHandler final : public QObject {
 public:
  static constexpr qsizetype kBulkLength = 32768;
  static constexpr qsizetype kLineLength = 1000;

  explicit BulkPasteHandler(QWidget& window);

  // True when one of the window's multi-line boxes holds bulk data, whose reading takes long.
  [[nodiscard]] static bool HoldsBulkData(const QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Inserts the text at the place when it is bulk; false, doing nothing, when it is not.
  static bool PastedInBulk(QPlainTextEdit& box, QTextCursor place, const QString& text);
  static void ShowContextMenu(QPlainTextEdit& box, const QPoint& at, const QPoint& globalAt);
};

}  // namespace qingyan::ui
