#pragma once

#include <QObject>

class QLineEdit;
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

}  // namespace qingyan::ui
