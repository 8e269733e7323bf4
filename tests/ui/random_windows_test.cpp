// The program's windows worked at random, as a careless student would: windows opened from the
// menu and closed, random texts typed and pasted into random boxes (long ones among them),
// entries chosen in random pickers, boxes ticked, buttons pressed and Enter struck. After every
// step it checks what must always hold:
//   - an error box left every box as it was;
//   - no kind of window is open twice;
//   - closing a calculator brings the menu back;
//   - the step answered within the bound (a hang guard, far above what any step needs).
// It prints its seed; QINGYAN_RANDOM_SEED=<seed> replays a run, QINGYAN_RANDOM_SECONDS
// bounds its time (default 10) and QINGYAN_RANDOM_STEP_BOUND_MS the hang guard (default 5000).
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <random>

#include "core/calculator.h"
#include "test_desktop.h"

using namespace qingyan::testing;

namespace {

qint64 EnvironmentNumber(const char* name, qint64 fallback) {
  bool ok = false;
  const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
  return ok ? value : fallback;
}

// Every window a student opens to compute: the calculators, and 综合计算 from the 公式 page.
struct Openable {
  QString kind;
  bool onFormulaPage = false;
};

QList<Openable> Openables() {
  QList<Openable> openables;
  for (const qingyan::CalculatorKind& kind : qingyan::Calculators()) {
    openables.push_back(
        {QString::fromLatin1(kind.id.data(), qsizetype(kind.id.size())), kind.formula != nullptr});
  }
  openables.push_back({QStringLiteral("chainCalculation"), true});
  return openables;
}

// A control's name for the step's account; a picker's own line box by its picker's.
QString NameOf(const QWidget* control) {
  if (!control->objectName().isEmpty()) return control->objectName();
  return control->parentWidget() != nullptr ? NameOf(control->parentWidget()) : QString();
}

QWidget* Menu(TestDesktop& test) {
  return test.windows.Loaded(QStringLiteral("menu"));
}

// The texts of every box a window shows, inputs, outputs and the panel's exact line alike.
QStringList BoxTexts(QWidget* window) {
  QStringList texts;
  for (auto* line : window->findChildren<QLineEdit*>()) texts << line->text();
  for (auto* area : window->findChildren<QPlainTextEdit*>()) texts << area->toPlainText();
  if (auto* exact = window->findChild<QLabel*>(QStringLiteral("exactText"))) texts << exact->text();
  return texts;
}

class RandomStudent {
 public:
  RandomStudent(TestDesktop& test, quint64 seed) : test_(test), random_(seed) {}

  // One random step; an empty text when every invariant holds after it, else what broke.
  QString Step() {
    QWidget* window = OpenCalculator();
    const QStringList before = window != nullptr ? BoxTexts(window) : QStringList();
    const std::size_t errorsBefore = test_.messages.asked.size();
    QElapsedTimer clock;
    clock.start();
    const QString action = Act(window);
    const qint64 took = clock.elapsed();
    if (took > stepBoundMs_) return action + QStringLiteral(" took %1 ms").arg(took);
    window = test_.windows.Loaded(kind_);
    if (test_.messages.asked.size() > errorsBefore && window != nullptr &&
        BoxTexts(window) != before) {
      return action + QStringLiteral(": an error box (%1) changed a box")
                          .arg(test_.messages.asked.back().prompt);
    }
    QMap<QString, int> titles;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->isVisible() && !top->windowTitle().isEmpty()) ++titles[top->windowTitle()];
    }
    for (auto it = titles.cbegin(); it != titles.cend(); ++it) {
      if (it.value() > 1) return action + QStringLiteral(": %1 is open twice").arg(it.key());
    }
    return {};
  }

  void SetStepBound(qint64 milliseconds) { stepBoundMs_ = milliseconds; }

 private:
  int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
  bool OneIn(int count) { return Below(count) == 0; }

  // The calculator the student works in: the one open, or a new one from the menu.
  QWidget* OpenCalculator() {
    if (!kind_.isEmpty() && test_.windows.Loaded(kind_) != nullptr && !OneIn(20)) {
      return test_.windows.Loaded(kind_);
    }
    const Openable& openable = openables_[Below(int(openables_.size()))];
    kind_ = openable.kind;
    test_.windows.ShowHome();
    QWidget* menu = Menu(test_);
    if (OneIn(4)) menu->findChild<QCheckBox*>(QStringLiteral("hideMenuCheck"))->click();
    if (openable.onFormulaPage) {
      OpenFromFormulaPage(menu);
    } else {
      auto* button = menu->findChild<QPushButton*>(kind_ + QStringLiteral("Button"));
      if (button == nullptr) qFatal("no menu button for %s", qPrintable(kind_));
      button->click();
    }
    return test_.windows.Loaded(kind_);
  }

  // A declared formula, or 综合计算, opens from its entry on the 公式 page, by Enter.
  void OpenFromFormulaPage(QWidget* menu) {
    // the page makes its list as it is first shown
    menu->findChild<QTabWidget*>(QStringLiteral("subjectTabs"))->setCurrentIndex(2);
    auto* tree = menu->findChild<QTreeWidget*>(QStringLiteral("formulaTree"));
    if (tree == nullptr) qFatal("no formula list");
    QTreeWidgetItemIterator entry(tree);
    while (*entry != nullptr && (*entry)->data(0, Qt::UserRole).toString() != kind_) ++entry;
    if (*entry == nullptr) qFatal("no formula entry for %s", qPrintable(kind_));
    tree->setCurrentItem(*entry);
    QTest::keyClick(tree, Qt::Key_Return);
  }

  QString RandomText() {
    static const QStringList kTexts = {"",
                                       "0",
                                       "1",
                                       "-2.5",
                                       "3.2E5",
                                       "1E+308",
                                       "-1E+308",
                                       "1E-320",
                                       "１２．５",
                                       "－３",
                                       "abc",
                                       "1,5",
                                       ".",
                                       "3\r\n",
                                       "\u00A04\u00A0",
                                       "\u200B5\u200E",
                                       "\u202A6\u202C",
                                       " ",
                                       "\u3000",
                                       "1 2",
                                       "3，5、7\n8\t10",
                                       "0x10",
                                       "inf",
                                       "9999999999999999999999",
                                       "1e",
                                       "+",
                                       "２ｅ－２"};
    switch (Below(4)) {
      case 0: {  // a long run of digits, from a paste
        const int length = std::uniform_int_distribution<int>(1, 40000)(random_);
        return QString(length - 1, QLatin1Char('0')) + QString::number(Below(10));
      }
      case 1: {
        QString text;
        const int length = Below(12);
        for (int i = 0; i < length; ++i)
          text += QChar(char16_t(Below(2) ? 0x20 + Below(95) : 0x2000 + Below(0x1000)));
        return text;
      }
      default:
        return kTexts[Below(int(kTexts.size()))];
    }
  }

  QString Act(QWidget* window) {
    if (window == nullptr) return QStringLiteral("no window");
    const QList<QWidget*> boxes = InputBoxes(window);
    const auto buttons = window->findChildren<QPushButton*>();
    switch (Below(9)) {
      case 0:
      case 1: {  // types into a box
        QWidget* box = boxes[Below(int(boxes.size()))];
        const QString text = RandomText();
        const bool typeable =
            text.size() <= 64 &&
            std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20; });
        if (!typeable) {
          QGuiApplication::clipboard()->setText(text);
          box->setFocus();
          QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
          QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else {
          TypeInto(box, text);
        }
        return QStringLiteral("type %1 characters into %2").arg(text.size()).arg(NameOf(box));
      }
      case 2: {  // pastes after what the box holds
        QWidget* box = boxes[Below(int(boxes.size()))];
        QGuiApplication::clipboard()->setText(RandomText());
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        return QStringLiteral("paste into ") + NameOf(box);
      }
      case 3:
      case 4: {
        QPushButton* button = buttons[Below(int(buttons.size()))];
        if (!button->isVisible()) return QStringLiteral("nothing");
        QTest::mouseClick(button, Qt::LeftButton);
        return QStringLiteral("click ") + button->objectName();
      }
      case 5: {
        QWidget* box = boxes[Below(int(boxes.size()))];
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        return QStringLiteral("Enter in ") + NameOf(box);
      }
      case 6: {  // chooses in a picker: a unit, a value, a quantity
        const auto pickers = window->findChildren<QComboBox*>();
        if (pickers.isEmpty()) return QStringLiteral("nothing");
        QComboBox* picker = pickers[Below(int(pickers.size()))];
        if (picker->count() == 0) return QStringLiteral("nothing");
        const int index = Below(picker->count());
        picker->setCurrentIndex(index);
        return QStringLiteral("choose %1 in %2").arg(index).arg(NameOf(picker));
      }
      case 7: {  // ticks or unticks a box: a condition, π取3.14
        const auto checks = window->findChildren<QCheckBox*>();
        if (checks.isEmpty()) return QStringLiteral("nothing");
        QCheckBox* check = checks[Below(int(checks.size()))];
        QTest::mouseClick(check, Qt::LeftButton);
        return QStringLiteral("tick ") + NameOf(check);
      }
      default: {
        window->close();
        QApplication::processEvents();
        if (!Menu(test_)->isVisible())
          return QStringLiteral("close %1: the menu stayed away").arg(kind_);
        return QStringLiteral("close ") + kind_;
      }
    }
  }

  TestDesktop& test_;
  std::mt19937_64 random_;
  const QList<Openable> openables_ = Openables();
  QString kind_;
  qint64 stepBoundMs_ = 5000;
};

}  // namespace

class RandomWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyInvariantHoldsAfterEveryStep() {
    const quint64 seed = quint64(EnvironmentNumber("QINGYAN_RANDOM_SEED", std::random_device()()));
    const qint64 seconds = EnvironmentNumber("QINGYAN_RANDOM_SECONDS", 10);
    qInfo("seed %llu (replay with QINGYAN_RANDOM_SEED=%llu)", seed, seed);
    TestDesktop test;
    test.windows.ShowHome();
    RandomStudent student(test, seed);
    student.SetStepBound(EnvironmentNumber("QINGYAN_RANDOM_STEP_BOUND_MS", 5000));
    QElapsedTimer clock;
    clock.start();
    int steps = 0;
    while (clock.elapsed() < seconds * 1000) {
      const QString broken = student.Step();
      ++steps;
      QVERIFY2(broken.isEmpty(),
               qPrintable(QStringLiteral("seed %1, step %2: %3").arg(seed).arg(steps).arg(broken)));
    }
    qInfo("%d steps", steps);
  }
};

QTEST_MAIN(RandomWindowsTest)
#include "random_windows_test.moc"
