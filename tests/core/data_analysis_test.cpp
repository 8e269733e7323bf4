#include "core/procedures/data_analysis.h"

#include <gtest/gtest.h>

#include <vector>

#include "fake_fields.h"

namespace qingyan {
namespace {

using testing::FakeFields;

constexpr std::u16string_view kEnterData = u"请输入数据！";

// A data-analysis window: its table and its boxes.
struct Window {
  void Insert(std::u16string_view value, std::u16string_view frequency) {
    fields.SetText("value", value);
    fields.SetText("frequency", frequency);
    fields.Press(table, "insert");
  }
  void ReportWeightedMean() { fields.Press(table, "weightedMean"); }
  void ReportRange() { fields.Press(table, "range"); }
  [[nodiscard]] std::u16string Log() const { return fields.Text("solution"); }

  DataAnalysis table;
  FakeFields fields;
};

class DataAnalysisTest : public ::testing::Test, protected Window {};

TEST_F(DataAnalysisTest, WorkedExampleLogsInsertsMeanAndRange) {
  Insert(u"3", u"2");
  Insert(u"5", u"1");
  ReportWeightedMean();
  ReportRange();
  EXPECT_TRUE(fields.errors.empty());
  EXPECT_EQ(Log(),
            u"\r\n增加数据：3，频数：2"
            u"\r\n增加数据：5，频数：1"
            u"\r\n======平均数计算过程======"
            u"\r\n∵x￣=(3*2+5*1)/3"
            u"\r\n∴x￣=3.66666666666667"
            u"\r\n=====平均数计算过程结束====="
            u"\r\n======极差计算过程======"
            u"\r\n∵极差=max-mix"
            u"\r\n∴极差=2"
            u"\r\n=====极差计算过程结束=====");
  EXPECT_EQ(fields.Text("value"), u"5");  // the inputs keep their texts
  EXPECT_EQ(fields.Text("frequency"), u"1");
}

TEST_F(DataAnalysisTest, ExpressionKeepsTheTypedTextsAndTheLogTheNumbers) {
  Insert(u"3.0", u"２");
  ReportWeightedMean();
  EXPECT_EQ(Log(),
            u"\r\n增加数据：3，频数：2"
            u"\r\n======平均数计算过程======"
            u"\r\n∵x￣=(3.0*２)/2"
            u"\r\n∴x￣=3"
            u"\r\n=====平均数计算过程结束=====");
}

TEST_F(DataAnalysisTest, AskingForTheMeanTwiceAppendsTwoEqualBlocks) {
  Insert(u"4", u"1");
  const std::u16string afterInsert = Log();
  ReportWeightedMean();
  const std::u16string block = Log().substr(afterInsert.size());
  ReportWeightedMean();
  EXPECT_EQ(Log(), afterInsert + block + block);
}

TEST_F(DataAnalysisTest, FrequenciesAreNotValidated) {
  Insert(u"4", u"0.5");
  Insert(u"6", u"1.5");
  Insert(u"100", u"0");
  Insert(u"2", u"-1");
  ReportWeightedMean();
  EXPECT_TRUE(fields.errors.empty());
  EXPECT_NE(Log().find(u"∵x￣=(4*0.5+6*1.5+100*0+2*-1)/1\r\n∴x￣=9\r\n"), std::u16string::npos)
      << ::testing::PrintToString(Log());
}

TEST_F(DataAnalysisTest, MeanIsRefusedWhileTheFrequencyTotalIsZero) {
  ReportWeightedMean();  // no data
  Insert(u"3", u"1");
  Insert(u"5", u"-1");
  // 0.1 + 0.2 is not 0.3 in binary, but the total is summed through its text
  Insert(u"7", u"0.1");
  Insert(u"7", u"0.2");
  Insert(u"7", u"-0.3");
  const std::u16string log = Log();
  ReportWeightedMean();
  ASSERT_EQ(fields.errors.size(), 2u);
  for (const Failure& error : fields.errors) {
    EXPECT_EQ(error.prompt, kEnterData);
    EXPECT_EQ(error.culprit, "value");
  }
  EXPECT_EQ(Log(), log);
}

TEST_F(DataAnalysisTest, ResetForgetsTheTable) {
  Insert(u"3", u"2");
  table.Reset();
  fields = FakeFields();  // the window empties its boxes
  ReportWeightedMean();
  ASSERT_EQ(fields.errors.size(), 1u);
  EXPECT_EQ(fields.errors[0].prompt, kEnterData);
  Insert(u"8", u"1");
  ReportWeightedMean();
  ReportRange();
  EXPECT_EQ(Log(),
            u"\r\n增加数据：8，频数：1"
            u"\r\n======平均数计算过程======\r\n∵x￣=(8*1)/1\r\n∴x￣=8"
            u"\r\n=====平均数计算过程结束====="
            u"\r\n======极差计算过程======\r\n∵极差=max-mix\r\n∴极差=0"
            u"\r\n=====极差计算过程结束=====");
}

// The range is the largest inserted value minus the smallest, whatever their signs; the first
// insert sets both, and without data the range is 0.
struct Range {
  std::vector<std::u16string> values;
  std::u16string range;
  friend void PrintTo(const Range& r, std::ostream* out) {
    *out << ::testing::PrintToString(r.values);
  }
};

class DataAnalysisRange : public DataAnalysisTest, public ::testing::WithParamInterface<Range> {};

TEST_P(DataAnalysisRange, IsTheLargestValueMinusTheSmallest) {
  for (const std::u16string& value : GetParam().values) Insert(value, u"1");
  ReportRange();
  EXPECT_TRUE(fields.errors.empty());
  EXPECT_TRUE(Log().ends_with(u"\r\n∴极差=" + GetParam().range + u"\r\n=====极差计算过程结束====="))
      << ::testing::PrintToString(Log());
}

INSTANTIATE_TEST_SUITE_P(DataAnalysis, DataAnalysisRange,
                         ::testing::Values(Range{{}, u"0"}, Range{{u"5"}, u"0"},
                                           Range{{u"0", u"5"}, u"5"}, Range{{u"5", u"0"}, u"5"},
                                           Range{{u"-3", u"-7"}, u"4"},
                                           Range{{u"2", u"9", u"-1.5", u"4"}, u"10.5"},
                                           // doubles once wrote 0.899999999999999
                                           Range{{u"35.9", u"36.8"}, u"0.9"},
                                           Range{{u"10.2", u"9.8"}, u"0.4"},
                                           Range{{u"1e-320", u"0"}, u"1E-320"}));

// The log's numbers are the exact values correctly rounded: 1e-320 as a double is
// 9.99988671826831E-321, and so was its mean.
TEST_F(DataAnalysisTest, NumbersAreTheExactValuesCorrectlyRounded) {
  Insert(u"1e-320", u"1");
  Insert(u"3e-320", u"1");
  ReportWeightedMean();
  ReportRange();
  EXPECT_TRUE(fields.errors.empty());
  EXPECT_EQ(Log(),
            u"\r\n增加数据：1E-320，频数：1"
            u"\r\n增加数据：3E-320，频数：1"
            u"\r\n======平均数计算过程======"
            u"\r\n∵x￣=(1e-320*1+3e-320*1)/2"
            u"\r\n∴x￣=2E-320"
            u"\r\n=====平均数计算过程结束====="
            u"\r\n======极差计算过程======"
            u"\r\n∵极差=max-mix"
            u"\r\n∴极差=2E-320"
            u"\r\n=====极差计算过程结束=====");
}

// Σf and Σxf are exact: the mean of 0.1, 0.2 and 0.3, each ten times, is 0.2, and 5/3 is
// rounded at its 15th digit.
TEST_F(DataAnalysisTest, TheMeanIsTheExactQuotientCorrectlyRounded) {
  for (const auto* value : {u"0.1", u"0.2", u"0.3"}) Insert(value, u"10");
  ReportWeightedMean();
  EXPECT_TRUE(
      Log().ends_with(u"\r\n∵x￣=(0.1*10+0.2*10+0.3*10)/30\r\n∴x￣=0.2"
                      u"\r\n=====平均数计算过程结束====="))
      << ::testing::PrintToString(Log());

  Window thirds;
  thirds.Insert(u"1", u"1");
  thirds.Insert(u"2", u"2");
  thirds.ReportWeightedMean();
  // 5/3
  EXPECT_TRUE(thirds.Log().ends_with(u"\r\n∴x￣=1.66666666666667\r\n=====平均数计算过程结束====="));
}

// The sheet is headed by the table: value×frequency as the log writes them, the first three,
// "…" and the last of a long one; every insert and report carries it.
TEST_F(DataAnalysisTest, EverySolutionNamesTheTable) {
  fields.SetText("value", u"3.0");
  fields.SetText("frequency", u"２");
  const Outcome first = table.Run("insert", fields);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->problem, u"数据分析：3×2");
  fields.SetText("value", u"5");
  fields.SetText("frequency", u"1");
  ASSERT_TRUE(table.Run("insert", fields).has_value());
  for (const char* command : {"weightedMean", "range"}) {
    const Outcome report = table.Run(command, fields);
    ASSERT_TRUE(report.has_value());
    EXPECT_EQ(report->problem, u"数据分析：3×2，5×1");
    EXPECT_TRUE(report->notes.empty());
  }

  DataAnalysis empty;
  const Outcome noData = empty.Run("range", fields);
  ASSERT_TRUE(noData.has_value());
  EXPECT_EQ(noData->problem, u"数据分析");

  DataAnalysis many;
  for (int i = 1; i <= 11; ++i) {
    const std::string digits = std::to_string(i);
    fields.SetText("value", std::u16string(digits.begin(), digits.end()));
    ASSERT_TRUE(many.Run("insert", fields).has_value());
  }
  const Outcome longTable = many.Run("weightedMean", fields);
  ASSERT_TRUE(longTable.has_value());
  EXPECT_EQ(longTable->problem, u"数据分析：1×1，2×1，3×1，…，11×1");
}

// A refused insert changes neither the table nor the log: the same reports follow as from a
// table that only had the earlier insert.
struct Refusal {
  std::u16string earlierValue, earlierFrequency;
  std::u16string value, frequency;
  std::u16string_view prompt;
  const char* culprit;
  friend void PrintTo(const Refusal& r, std::ostream* out) {
    *out << ::testing::PrintToString(r.prompt) << " at " << r.culprit;
  }
};

class DataAnalysisRefusals : public DataAnalysisTest,
                             public ::testing::WithParamInterface<Refusal> {};

TEST_P(DataAnalysisRefusals, LeaveTheTableAndTheLogAsTheyWere) {
  const Refusal& r = GetParam();
  Window reference;
  reference.Insert(r.earlierValue, r.earlierFrequency);
  Insert(r.earlierValue, r.earlierFrequency);
  const std::u16string log = Log();

  Insert(r.value, r.frequency);
  ASSERT_EQ(fields.errors.size(), 1u);
  EXPECT_EQ(fields.errors[0].prompt, r.prompt);
  EXPECT_EQ(fields.errors[0].culprit, r.culprit);
  EXPECT_EQ(Log(), log);

  ReportWeightedMean();
  ReportRange();
  reference.ReportWeightedMean();
  reference.ReportRange();
  EXPECT_EQ(Log(), reference.Log());
}

INSTANTIATE_TEST_SUITE_P(
    DataAnalysis, DataAnalysisRefusals,
    ::testing::Values(Refusal{u"3", u"2", u"", u"1", u"请先输入数据和频数！", "value"},
                      Refusal{u"3", u"2", u"100", u"", u"请先输入数据和频数！", "frequency"},
                      Refusal{u"3", u"2", u"abc", u"1", u"请输入有效的数字！", "value"},
                      Refusal{u"3", u"2", u"100", u"abc", u"请输入有效的数字！", "frequency"},
                      Refusal{u"3", u"2", u"-100", u" ", u"请输入有效的数字！", "frequency"},
                      Refusal{u"3", u"2", u"1e200", u"1e200", u"数值超出范围！", "value"},
                      Refusal{u"1", u"1e308", u"-5", u"1e308", u"数值超出范围！", "frequency"},
                      Refusal{u"1e308", u"1", u"1e308", u"1", u"数值超出范围！", "value"}));

// Hundreds of inserts of a number a thousand digits long once made a line of a million
// characters that froze the log box: the expression keeps its first terms and its last.
TEST_F(DataAnalysisTest, AVeryLongExpressionIsShortenedInTheMiddle) {
  const std::u16string longValue = u"1." + std::u16string(37, u'0') + u"1";  // 40 characters
  for (int i = 0; i < 200; ++i) Insert(longValue, u"1");
  Insert(u"7", u"2");
  const std::u16string before = Log();
  ReportWeightedMean();
  const std::u16string report = Log().substr(before.size());
  const std::u16string term = longValue + u"*1";
  EXPECT_LT(report.size(), 500u);
  EXPECT_NE(report.find(u"\r\n∵x￣=(" + term + u"+" + term + u"+" + term + u"+…+7*2)/202\r\n"),
            std::u16string::npos);

  // short tables keep every term
  Window few;
  for (int i = 0; i < 12; ++i) few.Insert(u"3", u"1");
  few.ReportWeightedMean();
  EXPECT_NE(few.Log().find(u"∵x￣=(3*1+3*1+3*1+3*1+3*1+3*1+3*1+3*1+3*1+3*1+3*1+3*1)/12"),
            std::u16string::npos);
}

// A pasted number thousands of digits long is written in the number format: no report makes a
// line the log box would take seconds to lay out.
TEST_F(DataAnalysisTest, NumbersTypedVeryLongAreWrittenShort) {
  const std::u16string pasted = std::u16string(32760, u'0') + u"1";
  for (int i = 0; i < 5; ++i) Insert(pasted, u"1" + std::u16string(41, u'0'));
  ReportWeightedMean();
  EXPECT_TRUE(fields.errors.empty());
  EXPECT_NE(Log().find(u"\r\n∵x￣=(1*1E+41+1*1E+41+1*1E+41+1*1E+41+1*1E+41)/5E+41\r\n"),
            std::u16string::npos);
  EXPECT_LT(Log().size(), 500u);
}

TEST_F(DataAnalysisTest, ReportsBeyondDoubleRangeAreRefused) {
  Insert(u"1e308", u"1");
  Insert(u"-1e308", u"1");
  const std::u16string wideLog = Log();
  ReportRange();  // 2e308
  EXPECT_EQ(Log(), wideLog);

  Window tiny;
  tiny.Insert(u"1e307", u"1");
  tiny.Insert(u"0", u"-0.999");
  const std::u16string tinyLog = tiny.Log();
  tiny.ReportWeightedMean();  // 1e307 ÷ 0.001
  EXPECT_EQ(tiny.Log(), tinyLog);

  for (const auto* errors : {&fields.errors, &tiny.fields.errors}) {
    ASSERT_EQ(errors->size(), 1u);
    EXPECT_EQ(errors->front().prompt, u"数值超出范围！");
  }
}

}  // namespace
}  // namespace qingyan
