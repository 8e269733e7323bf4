#include "data_analysis.h"

#include <algorithm>

#include "core/number_text.h"
#include "core/solution_text.h"

namespace qingyan {
namespace {

constexpr FieldName kValue = "Text1";
constexpr FieldName kFrequency = "Text2";
constexpr FieldName kLog = "Text3";

constexpr std::u16string_view kEnterValueAndFrequency = u"请先输入数据和频数！";
constexpr std::u16string_view kEnterData = u"请输入数据！";

// Appends the lines to the log, each on a line of its own.
void Log(FieldAccess& fields, std::initializer_list<std::u16string_view> lines) {
  std::u16string text;
  for (const auto line : lines) text += Concat({kLineBreak, line});
  fields.AppendText(kLog, text);
}

}  // namespace

void DataAnalysis::Insert(FieldAccess& fields) {
  for (const FieldName input : {kValue, kFrequency}) {
    if (IsBlankField(fields.Text(input))) {
      fields.ShowError({kEnterValueAndFrequency, input});
      return;
    }
  }
  const Operand value = ReadNumber(fields, kValue);
  const Operand frequency = ReadNumber(fields, kFrequency);
  // The totals are summed through their 15-digit texts so that binary noise does not build up
  // from insert to insert.
  const Operand frequencyTotal =
      RoundedThroughText(frequencyTotal_) + RoundedThroughText(frequency);
  const Operand weightedSum =
      RoundedThroughText(weightedSum_) + RoundedThroughText(value * frequency);
  for (const Operand& result : {value, frequency, frequencyTotal, weightedSum}) {
    if (!result.ok()) {
      fields.ShowError(result.failure());
      return;
    }
  }

  const double x = value.value();
  largest_ = hasData_ ? std::max(largest_, x) : x;
  smallest_ = hasData_ ? std::min(smallest_, x) : x;
  hasData_ = true;
  frequencyTotal_ = frequencyTotal.value();
  weightedSum_ = weightedSum.value();
  if (!expression_.empty()) expression_ += u'+';
  expression_ += Concat({fields.Text(kValue), u"*", fields.Text(kFrequency)});
  Log(fields,
      {Concat({u"增加数据：", FormatNumber(x), u"，频数：", FormatNumber(frequency.value())})});
}

void DataAnalysis::ReportWeightedMean(FieldAccess& fields) const {
  if (frequencyTotal_ == 0) {
    fields.ShowError({kEnterData, kValue});
    return;
  }
  const Operand mean = Operand(weightedSum_) / frequencyTotal_;
  if (!mean.ok()) {
    fields.ShowError(mean.failure());
    return;
  }
  Log(fields,
      {u"======平均数计算过程======",
       Concat({kBecause, u"x￣=(", expression_, u")/", FormatNumber(frequencyTotal_)}),
       Concat({kTherefore, u"x￣=", FormatNumber(mean.value())}), u"=====平均数计算过程结束====="});
}

void DataAnalysis::ReportRange(FieldAccess& fields) const {
  const Operand range = Operand(largest_) - smallest_;
  if (!range.ok()) {
    fields.ShowError(range.failure());
    return;
  }
  Log(fields,
      {u"======极差计算过程======", Concat({kBecause, u"极差=max-mix"}),
       Concat({kTherefore, u"极差=", FormatNumber(range.value())}), u"=====极差计算过程结束====="});
}

void DataAnalysis::Reset(FieldAccess& fields) {
  *this = DataAnalysis();
  constexpr FieldName kBoxes[] = {kValue, kFrequency, kLog};
  ClearFields(fields, kBoxes);
}

}  // namespace qingyan
