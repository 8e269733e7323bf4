#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "core/figure.h"

class QLabel;

namespace qingyan::ui {

class FigureView;

// What the panel's buttons ask of its window.
struct PanelActions {
  std::function<void()> copy;  // "复制图解"
  std::function<void()> save;  // "保存图片…"
};

// The panel "图解" beside a calculator's form: the exact answer at its top (or, before the first
// solve, the formula with what each letter means), the problem's figure below it, and buttons
// that copy or save both with the worked solution.
class SidePanel final : public QWidget {
 public:
  // height: the form's, so that the panel stands beside it, at least as tall as it.
  SidePanel(std::u16string_view legend, int height, const PanelActions& actions, QWidget* parent);

  // The exact line of the latest solution; an empty line shows the legend again.
  void ShowExactLine(std::u16string_view line);
  // What the boxes do not tell, a line each, below the exact line; none hides them.
  void ShowNotes(const std::vector<std::u16string>& notes);
  void ShowFigure(const Figure& figure);

 private:
  QString legend_;
  QLabel* exactText_;
  QLabel* notesText_;
  FigureView* figureView_;
};

}  // namespace qingyan::ui
