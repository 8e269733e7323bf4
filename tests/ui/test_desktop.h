#pragma once

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <deque>
#include <utility>
#include <vector>

#include "shell/program_windows.h"
#include "ui/font_scale.h"
#include "ui/launcher.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/window_registry.h"

namespace qingyan::testing {

// Answers message boxes from a queue (OK when empty) and records what they asked; the save
// dialog answers as told by AnswerSaveDialog.
class FakeMessageBox final : public ui::MessageBox {
 public:
  struct Asked {
    QString prompt;
    ui::MessageButtons buttons;
    QString title;
  };

  ui::MessageAnswer Ask(QWidget*, const QString& prompt, ui::MessageButtons buttons,
                        const QString& title) override {
    asked.push_back({prompt, buttons, title});
    if (answers.empty()) return ui::MessageAnswer::kOk;
    const ui::MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  ui::SaveChoice ChooseSaveFile(QWidget*, const QString&, const QString& suggestedPath,
                                const QStringList& nameFilters) override {
    ++saveDialogs;
    offeredPath = suggestedPath;
    offeredFilters = nameFilters;
    if (saveFile_.isEmpty()) return {};
    return {saveFile_, saveFilter_ < nameFilters.size() ? nameFilters[saveFilter_] : QString()};
  }
  // What the save dialog answers from now on: the path, empty for Cancel, chosen under the
  // offered filter of that index.
  void AnswerSaveDialog(QString path, qsizetype filter = 0) {
    saveFile_ = std::move(path);
    saveFilter_ = filter;
  }

  std::vector<Asked> asked;
  int saveDialogs = 0;
  QString offeredPath;
  QStringList offeredFilters;
  std::deque<ui::MessageAnswer> answers;

 private:
  QString saveFile_;
  qsizetype saveFilter_ = 0;
};

// Records what the program hands to the desktop and answers success, or failure when told.
class FakeLauncher final : public ui::Launcher {
 public:
  bool OpenUrl(const QUrl& url) override {
    opened.push_back(url);
    return succeeds;
  }
  bool StartProgram(const QString& path) override {
    started.push_back(path);
    return succeeds;
  }

  std::vector<QUrl> opened;
  std::vector<QString> started;
  bool succeeds = true;
};

// Settings go to files in a folder of the test's own for the whole run, never to the user's:
// on Windows the native store is the registry, which no path redirects.
inline void UseTemporarySettings() {
  static const QTemporaryDir folder;
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
}

// The program's windows over a fake message box and launcher; destroys what is left open.
class TestDesktop {
 public:
  TestDesktop() {
    UseTemporarySettings();
    RegisterWindows(desktop);
  }
  ~TestDesktop() {
    for (const QString& kind : windows.Kinds()) delete windows.Loaded(kind);
  }

  ui::WindowRegistry windows;
  FakeMessageBox messages;
  FakeLauncher launcher;
  ui::Desktop desktop{windows, messages, launcher};
};

// The ratio the window's designed form (the window itself, for the menu) was scaled by for its
// font: 1 in the font the forms were laid out for.
inline double DesignScale(const QWidget& window) {
  const auto* form = window.findChild<const QWidget*>(QStringLiteral("form"));
  return ui::FormScale(form != nullptr ? *form : window);
}

// A length, size or place of the design as the window shows it.
inline int Grown(const QWidget& window, int designed) {
  return static_cast<int>(std::ceil(designed * DesignScale(window)));
}
inline QSize Grown(const QWidget& window, QSize designed) {
  return {Grown(window, designed.width()), Grown(window, designed.height())};
}
inline QRect Grown(const QWidget& window, QRect designed) {
  return {Grown(window, designed.x()), Grown(window, designed.y()), Grown(window, designed.width()),
          Grown(window, designed.height())};
}

template <typename T = QWidget>
T* Child(QWidget* window, const char* name) {
  T* child = window->findChild<T*>(QLatin1String(name));
  if (child == nullptr) qFatal("no control %s", name);
  return child;
}

// Replaces a box's text the way a user does: select all and type.
inline void TypeInto(QWidget* edit, const QString& text) {
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Delete);
  // Qt Test types ASCII only; other characters come as an input method commits them.
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClicks(edit, QString(c));
    } else {
      QInputMethodEvent commit;
      commit.setCommitString(QString(c));
      QApplication::sendEvent(edit, &commit);
    }
  }
}

inline void Type(QWidget* window, const char* box, const QString& text) {
  TypeInto(Child(window, box), text);
}

// Picks an entry as the student does, from the keyboard.
inline void Choose(QWidget* window, const char* picker, int index) {
  auto* combo = Child<QComboBox>(window, picker);
  combo->setFocus();
  QTest::keyClick(combo, Qt::Key_Home);
  for (int i = 0; i < index; ++i) QTest::keyClick(combo, Qt::Key_Down);
  if (combo->currentIndex() != index) qFatal("%s did not go to %d", picker, index);
}

// Starts from the units and values the boxes use, whatever an earlier test chose.
inline void ForgetChoices() {
  QSettings settings = qingyan::ui::ProgramSettings();
  settings.remove(QStringLiteral("units"));
  settings.remove(QStringLiteral("values"));
}

// The designed form of a calculator window; the window itself for other windows.
inline QWidget* DesignedForm(QWidget* window) {
  auto* form = window->findChild<QWidget*>(QStringLiteral("form"));
  return form != nullptr ? form : window;
}

// The boxes a student types into: line edits and editable multi-line boxes.
inline QList<QWidget*> InputBoxes(QWidget* window) {
  QList<QWidget*> boxes;
  for (auto* line : DesignedForm(window)->findChildren<QLineEdit*>()) boxes << line;
  for (auto* area : DesignedForm(window)->findChildren<QPlainTextEdit*>()) {
    if (!area->isReadOnly()) boxes << area;
  }
  return boxes;
}

inline void Click(QWidget* window, const char* button) {
  QTest::mouseClick(Child<QPushButton>(window, button), Qt::LeftButton);
}

inline QString Output(QWidget* window, const char* box) {
  return Child<QPlainTextEdit>(window, box)->toPlainText();
}

// The controls that Tab visits, in order, from the window's first one.
inline QStringList TabOrder(QWidget* window) {
  QStringList names;
  QWidget* widget = window->nextInFocusChain();
  while (widget != window && names.size() < 64) {
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
        widget->isVisibleTo(window)) {
      names << widget->objectName();
    }
    widget = widget->nextInFocusChain();
  }
  return names;
}

// The boxes of the designed form, inputs and output alike, that hold any text.
inline QStringList FilledBoxes(QWidget* window) {
  QStringList names;
  for (auto* line : DesignedForm(window)->findChildren<QLineEdit*>()) {
    if (!line->text().isEmpty()) names << line->objectName();
  }
  for (auto* area : DesignedForm(window)->findChildren<QPlainTextEdit*>()) {
    if (!area->toPlainText().isEmpty()) names << area->objectName();
  }
  return names;
}

// What a screen reader announces for each of the boxes.
inline QStringList AccessibleNames(QWidget* window, std::initializer_list<const char*> boxes) {
  QStringList names;
  for (const char* box : boxes) names << Child(window, box)->accessibleName();
  return names;
}

// The controls, labels aside, that reach past the window or their frame and would be cut.
inline QStringList ControlsCut(QWidget* window) {
  QStringList names;
  for (QWidget* control : window->findChildren<QWidget*>()) {
    QWidget* parent = control->parentWidget();
    const bool onWindowOrFrame = parent == window || qobject_cast<QGroupBox*>(parent) != nullptr;
    if (!onWindowOrFrame || qobject_cast<QLabel*>(control) != nullptr) continue;
    if (!parent->rect().contains(control->geometry())) names << control->objectName();
  }
  return names;
}

}  // namespace qingyan::testing
