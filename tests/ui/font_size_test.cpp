// Every window at the font sizes students set: the designed geometry grows with the font, so no
// caption is cut and the proportions stay those of the design.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>

#include "calculators/calculators.h"
#include "fixture_kinds.h"
#include "test_desktop.h"
#include "ui/application.h"
#include "ui/font_scale.h"

#include <cmath>

using namespace qingyan::testing;

namespace {

// The controls whose caption does not fit inside them, with the widths that clash.
QStringList CutCaptions(QWidget* window) {
  QStringList cut;
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (!label->isVisibleTo(window) || label->text().isEmpty()) continue;
    // A wrapping label is cut when its lines run past its foot, any other when its line is too
    // wide.
    const QRect room = label->contentsRect();
    const QSize text =
        label->wordWrap()
            ? label->fontMetrics().boundingRect(room, Qt::TextWordWrap, label->text()).size()
            : label->fontMetrics().size(0, label->text());
    if (text.width() > room.width() || (label->wordWrap() && text.height() > room.height())) {
      cut << QStringLiteral("%1 %2>%3")
                 .arg(label->objectName())
                 .arg(text.width())
                 .arg(label->width());
    }
  }
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(window) || button->text().isEmpty()) continue;
    if (qobject_cast<QTabBar*>(button->parentWidget()) != nullptr) continue;
    int room = button->width();
    if (qobject_cast<QCheckBox*>(button) != nullptr) {
      room -= button->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
              button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
    }
    const int text = button->fontMetrics().size(0, button->text()).width();
    if (text > room) {
      cut << QStringLiteral("%1 %2>%3").arg(button->objectName()).arg(text).arg(room);
    }
  }
  return cut;
}

}  // namespace

class FontSizeTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { qingyan::ui::ConfigureApplication(*qApp); }

  void nothingIsCut_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("kind");
    for (const int points : {9, 12, 14}) {
      TestDesktop test;
      for (const QString& kind : test.windows.Kinds()) {
        if (kind.contains(QLatin1String("answer"), Qt::CaseInsensitive)) continue;
        QTest::addRow("%s at %d pt", qPrintable(kind), points) << points << kind;
      }
      // a window built from its boxes
      QTest::addRow("weighing at %d pt", points) << points << QStringLiteral("weighing");
    }
  }

  void nothingIsCut() {
    QFETCH(int, points);
    QFETCH(QString, kind);
    const QFont original = QApplication::font();
    QFont font = original;
    font.setPointSize(points);
    QApplication::setFont(font);
    TestDesktop test;
    qingyan::RegisterCalculators(test.desktop, {&Weighing(), 1});
    QWidget* window = test.windows.Show(kind);
    const QStringList cut = CutCaptions(window);
    QApplication::setFont(original);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
  }

  // The form grows by the ratio of the fonts, keeping its proportions.
  void theFormGrowsWithTheFont() {
    TestDesktop test;
    const QSize designed = DesignedForm(test.windows.Show("density"))->size();
    test.windows.Loaded("density")->close();
    QTRY_VERIFY(test.windows.Loaded("density") == nullptr);
    const QFont original = QApplication::font();
    QFont font = original;
    font.setPointSize(14);
    QApplication::setFont(font);
    QWidget* window = test.windows.Show("density");
    const QSize scaled = DesignedForm(window)->size();
    const QRect box = Child(window, "densityEdit")->geometry();
    const double scale = qingyan::ui::FontScale(*window);
    QApplication::setFont(original);
    QVERIFY2(scale >= 14 / 9.0 && scale < 1.8, qPrintable(QString::number(scale)));
    const auto grown = [scale](int pixels) { return static_cast<int>(std::ceil(pixels * scale)); };
    QCOMPARE(scaled, QSize(grown(designed.width()), grown(designed.height())));
    // 120, 600 twips in the frame, grown alike
    QCOMPARE(box, QRect(grown(8), grown(40), grown(81), grown(25)));
  }

  // The tab strip keeps its design: three tabs in the left two thirds, 帮助 and 答案下载 over
  // the rest, each tab wide enough for its caption.
  void theMenuTabsGrowWithTheFont() {
    const QFont original = QApplication::font();
    QFont font = original;
    font.setPointSize(14);
    QApplication::setFont(font);
    TestDesktop test;
    QWidget* menu = test.windows.ShowHome();
    auto* tabs = Child<QTabWidget>(menu, "subjectTabs");
    const double scale = qingyan::ui::FontScale(*menu);
    const QRect firstTab = tabs->tabBar()->tabRect(0);
    const QRect lastTab = tabs->tabBar()->tabRect(2);
    const int captionWidth = tabs->tabBar()->fontMetrics().horizontalAdvance(tabs->tabText(0));
    QApplication::setFont(original);
    const auto grown = [scale](int pixels) { return static_cast<int>(std::ceil(pixels * scale)); };
    QVERIFY2(scale > 1.2, qPrintable(QString::number(scale)));
    QCOMPARE(firstTab.size(), QSize(grown(116), grown(35)));
    QVERIFY(lastTab.right() < Child(menu, "helpButton")->geometry().left());
    QVERIFY(menu->rect().contains(Child(menu, "answerKeyButton")->geometry()));
    QVERIFY(captionWidth < firstTab.width());
  }
};

QTEST_MAIN(FontSizeTest)
#include "font_size_test.moc"
