/*
 * Drives the data-analysis window through its boxes and buttons, checking that the insert button's
 * caption fits the button, the log written for a weighted mean and a range, that a refused insert
 * leaves the log and the table as they were, and that both reset and closing discard the table.
 * Each test builds its own TestDesktop, whose messages.asked records every prompt the window
 * raises. Insert types a value and its frequency and then presses the insert button, so rows reach
 * the table only through that click.
 */
#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QTest>

#include "test_desktop.h"
#include "ui/application.h"

using namespace qingyan::testing;

class DataAnalysisWindowTest : public QObject {
  Q_OBJECT

 private:
  // Both boxes are filled before the click, so the window reads the pair together; a frequency
  // that is not a number makes the whole insert refused.
  static void Insert(QWidget* window, const QString& value, const QString& frequency) {
    Type(window, "valueEdit", value);
    Type(window, "frequencyEdit", frequency);
    Click(window, "insertButton");
  }

 private slots:
  // Runs once before the first test, so every window here is shown with the application as
  // ConfigureApplication leaves it.
  void initTestCase() { qingyan::ui::ConfigureApplication(*qApp); }

  void insertButtonCaptionFitsItsSquare() {
    TestDesktop test;
    QWidget* window = test.windows.Show("dataAnalysis");
    auto* insert = Child<QPushButton>(window, "insertButton");
    QCOMPARE(insert->accessibleName(), QStringLiteral("插入数据"));
    QCOMPARE(insert->size(), Grown(*window, QSize(41, 41)));
    // The caption must fit with the style's button margin added to its width; its height is
    // compared without any margin.
    const int margin = insert->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, insert);
    const QSize caption = insert->fontMetrics().size(0, insert->text());
    QVERIFY2(
        caption.width() + margin <= insert->width() && caption.height() <= insert->height(),
        qPrintable(QStringLiteral("caption %1 × %2").arg(caption.width()).arg(caption.height())));
  }

  void logsTheWorkedExample() {
    TestDesktop test;
    QWidget* window = test.windows.Show("dataAnalysis");
    Insert(window, "3", "2");
    Insert(window, "5", "1");
    // Worked example: 3 twice and 5 once give a weighted mean of (3·2+5·1)/3 = 11/3 ≈ 3.6667 and a
    // range of 5−3 = 2. Every log line starts with a newline.
    Click(window, "weightedMeanButton");
    Click(window, "rangeButton");
    QVERIFY(test.messages.asked.empty());
    QCOMPARE(Output(window, "solutionText"), QStringLiteral("\n增加数据：3，频数：2"
                                                            "\n增加数据：5，频数：1"
                                                            "\n======平均数计算过程======"
                                                            "\n∵x￣=(3*2+5*1)/3"
                                                            "\n∴x￣=3.66666666666667"
                                                            "\n=====平均数计算过程结束====="
                                                            "\n======极差计算过程======"
                                                            "\n∵极差=max-mix"
                                                            "\n∴极差=2"
                                                            "\n=====极差计算过程结束====="));
    // After an insert the value box keeps the last value typed instead of being emptied.
    QCOMPARE(Child<QLineEdit>(window, "valueEdit")->text(), QStringLiteral("5"));
  }

  void refusedInsertChangesNothing() {
    TestDesktop test;
    QWidget* window = test.windows.Show("dataAnalysis");
    Insert(window, "3", "2");
    const QString log = Output(window, "solutionText");
    // The frequency "x" is refused with one prompt, the log stays unchanged, and the focus goes to
    // the frequency box.
    Insert(window, "9", "x");
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(test.messages.asked[0].prompt, QStringLiteral("请输入有效的数字！"));
    QCOMPARE(Output(window, "solutionText"), log);
    QCOMPARE(window->focusWidget(), Child(window, "frequencyEdit"));
    // A range of 0 shows that only the value 3 is in the table, so the refused 9 was never added.
    Click(window, "rangeButton");
    QVERIFY(Output(window, "solutionText")
                .endsWith(QStringLiteral("∴极差=0\n=====极差计算过程结束=====")));
  }

  void resetAndClosingDiscardTheTable() {
    TestDesktop test;
    QWidget* window = test.windows.Show("dataAnalysis");
    Insert(window, "3", "2");
    Click(window, "resetButton");
    for (const char* box : {"valueEdit", "frequencyEdit"}) {
      QCOMPARE(Child<QLineEdit>(window, box)->text(), QString());
    }
    QCOMPARE(Output(window, "solutionText"), QString());
    // After reset the table is empty, so computing gives the "请输入数据！" prompt.
    Click(window, "weightedMeanButton");
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(test.messages.asked[0].prompt, QStringLiteral("请输入数据！"));

    Insert(window, "4", "1");
    window->close();
    // The window is unloaded only after the close has been processed, hence the retrying wait; the
    // reopened window starts with an empty table, so the second prompt is the empty-data one
    // again.
    QTRY_VERIFY(test.windows.Loaded("dataAnalysis") == nullptr);
    QWidget* reopened = test.windows.Show("dataAnalysis");
    QCOMPARE(Output(reopened, "solutionText"), QString());
    Click(reopened, "weightedMeanButton");
    QCOMPARE(test.messages.asked.size(), 2u);
    QCOMPARE(test.messages.asked[1].prompt, QStringLiteral("请输入数据！"));
  }
};

QTEST_MAIN(DataAnalysisWindowTest)
#include "data_analysis_window_test.moc"
