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
  static void Insert(QWidget* window, const QString& value, const QString& frequency) {
    Type(window, "Text1", value);
    Type(window, "Text2", frequency);
    Click(window, "Command1");
  }

 private slots:
  void initTestCase() { qingyan::ui::ConfigureApplication(*qApp); }

  void layoutFollowsTheForm() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form3");
    QCOMPARE(window->windowTitle(), QStringLiteral("数据分析——青砚星盒"));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(window->size(), QSize(342, 401));  // grown to hold the log box
    QCOMPARE(TabOrder(window), QStringList({"Text1", "Text2", "Command1", "Command2", "Command3",
                                            "Text3", "Command5"}));
    QCOMPARE(Child(window, "Text1")->accessibleName(), QStringLiteral("数据"));
    QCOMPARE(Child(window, "Text2")->accessibleName(), QStringLiteral("频数"));
    QCOMPARE(Child(window, "Text3")->accessibleName(), QStringLiteral("计算记录"));
    QVERIFY(Child<QPlainTextEdit>(window, "Text3")->isReadOnly());
    for (const char* line : {"Line1", "Line2", "Line3"}) QVERIFY(Child(window, line));
  }

  void insertButtonCaptionFitsItsSquare() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form3");
    auto* insert = Child<QPushButton>(window, "Command1");
    QCOMPARE(insert->accessibleName(), QStringLiteral("插入数据"));
    QCOMPARE(insert->size(), QSize(41, 41));
    const int margin = insert->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, insert);
    const QSize caption = insert->fontMetrics().size(0, insert->text());
    QVERIFY2(
        caption.width() + margin <= insert->width() && caption.height() <= insert->height(),
        qPrintable(QStringLiteral("caption %1 × %2").arg(caption.width()).arg(caption.height())));
  }

  void logsTheWorkedExample() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form3");
    Insert(window, "3", "2");
    Insert(window, "5", "1");
    Click(window, "Command2");
    Click(window, "Command3");
    QVERIFY(test.messages.asked.empty());
    QCOMPARE(Output(window, "Text3"), QStringLiteral("\n增加数据：3，频数：2"
                                                     "\n增加数据：5，频数：1"
                                                     "\n======平均数计算过程======"
                                                     "\n∵x￣=(3*2+5*1)/3"
                                                     "\n∴x￣=3.66666666666667"
                                                     "\n=====平均数计算过程结束====="
                                                     "\n======极差计算过程======"
                                                     "\n∵极差=max-mix"
                                                     "\n∴极差=2"
                                                     "\n=====极差计算过程结束====="));
    QCOMPARE(Child<QLineEdit>(window, "Text1")->text(), QStringLiteral("5"));
  }

  void refusedInsertChangesNothing() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form3");
    Insert(window, "3", "2");
    const QString log = Output(window, "Text3");
    Insert(window, "9", "x");
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(test.messages.asked[0].prompt, QStringLiteral("请输入有效的数字！"));
    QCOMPARE(Output(window, "Text3"), log);
    QCOMPARE(window->focusWidget(), Child(window, "Text2"));
    Click(window, "Command3");
    QVERIFY(
        Output(window, "Text3").endsWith(QStringLiteral("∴极差=0\n=====极差计算过程结束=====")));
  }

  void resetAndClosingDiscardTheTable() {
    TestDesktop test;
    QWidget* window = test.windows.Show("Form3");
    Insert(window, "3", "2");
    Click(window, "Command5");
    for (const char* box : {"Text1", "Text2"}) {
      QCOMPARE(Child<QLineEdit>(window, box)->text(), QString());
    }
    QCOMPARE(Output(window, "Text3"), QString());
    Click(window, "Command2");
    QCOMPARE(test.messages.asked.size(), 1u);
    QCOMPARE(test.messages.asked[0].prompt, QStringLiteral("请输入数据！"));

    Insert(window, "4", "1");
    window->close();
    QTRY_VERIFY(test.windows.Loaded("Form3") == nullptr);
    QWidget* reopened = test.windows.Show("Form3");
    QCOMPARE(Output(reopened, "Text3"), QString());
    Click(reopened, "Command2");
    QCOMPARE(test.messages.asked.size(), 2u);
    QCOMPARE(test.messages.asked[1].prompt, QStringLiteral("请输入数据！"));
  }
};

QTEST_MAIN(DataAnalysisWindowTest)
#include "data_analysis_window_test.moc"
