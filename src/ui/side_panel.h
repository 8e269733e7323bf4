#pragma once

#include <QWidget>
#include <string>

class QPlainTextEdit;

namespace qingyan::ui {

// The panel "图解" beside a calculator's form: the exact answer at its top, or before the first
// solve the formula with what each letter means.
class SidePanel final : public QWidget {
 public:
  // height: the form's, so that the panel stands beside it as tall as it.
  SidePanel(std::u16string_view legend, int height, QWidget* parent);

  // The exact line of the latest solution; an empty line shows the legend again.
  void ShowExactLine(std::u16string_view line);

 private:
  QString legend_;
  QPlainTextEdit* exactText_;
};

}  // namespace qingyan::ui
