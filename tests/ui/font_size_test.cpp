// Every window at the font sizes students set: the designed geometry grows with the font, so no
// caption is cut and the proportions stay those of the design.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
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
#include <utility>

using namespace qingyan::testing;

namespace {

// The controls whose caption does not fit inside them, with the widths that clash.
QStringList CutCaptions(QWidget* window) {
  QStringList cut;
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (!label->isVisibleTo(window) || label->text().isEmpty()) continue;
    // A wrapping label is cut when its lines run past its foot, any other when its line is too
    // wide. Wrapped lines are measured in fractions of a pixel: the text engine lets a line
    // overhang its width by less than a pixel, which still lands in the label's last column.
    const QRect room = label->contentsRect();
    const QSizeF text = label->wordWrap()
                            ? QFontMetricsF(label->font())
                                  .boundingRect(QRectF(room), Qt::TextWordWrap, label->text())
                                  .size()
                            : QSizeF(label->fontMetrics().size(0, label->text()));
    if (std::floor(text.width()) > room.width() ||
        (label->wordWrap() && std::floor(text.height()) > room.height())) {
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

  // In the program's font at the sizes students set, and at 9 points in a typeface with wider
  // Latin letters than the design's, as Microsoft YaHei has on Windows.
  void nothingIsCut_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("family");  // empty: the program's own
    QTest::addColumn<QString>("kind");
    const std::pair<int, QString> fonts[] = {
        {9, QString()}, {12, QString()}, {14, QString()}, {9, QStringLiteral("DejaVu Sans")}};
    for (const auto& [points, family] : fonts) {
      const QByteArray name = family.isEmpty() ? QByteArray() : " in " + family.toUtf8();
      TestDesktop test;
      for (const QString& kind : test.windows.Kinds()) {
        if (kind.contains(QLatin1String("answer"), Qt::CaseInsensitive)) continue;
        QTest::addRow("%s at %d pt%s", qPrintable(kind), points, name.constData())
            << points << family << kind;
      }
      // a window built from its boxes
      QTest::addRow("weighing at %d pt%s", points, name.constData())
          << points << family << QStringLiteral("weighing");
    }
  }

  void nothingIsCut() {
    QFETCH(int, points);
    QFETCH(QString, family);
    QFETCH(QString, kind);
    const QFont original = QApplication::font();
    QFont font = original;
    font.setPointSize(points);
    if (!family.isEmpty()) font.setFamilies({family});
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
    const double designScale = qingyan::ui::FontScale(*test.windows.Show("density"));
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
    const QRect grownBox = Grown(*window, QRect(8, 40, 81, 25));
    const QSize grownForm = Grown(*window, QSize(385, 385));
    QApplication::setFont(original);
    // about as much as the point size, from the 9-point font's own ratio to the design's
    const double growth = scale / designScale;
    QVERIFY2(growth > 1.45 && growth < 1.8, qPrintable(QString::number(growth)));
    QCOMPARE(scaled, grownForm);
    // 120, 600 twips in the frame, grown alike
    QCOMPARE(box, grownBox);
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
    const QSize grownTab = Grown(*menu, QSize(116, 35));
    QApplication::setFont(original);
    QVERIFY2(scale > 1.2, qPrintable(QString::number(scale)));
    QCOMPARE(firstTab.size(), grownTab);
    QVERIFY(lastTab.right() < Child(menu, "helpButton")->geometry().left());
    QVERIFY(menu->rect().contains(Child(menu, "answerKeyButton")->geometry()));
    QVERIFY(captionWidth < firstTab.width());
  }
};

QTEST_MAIN(FontSizeTest)
#include "font_size_test.moc"
