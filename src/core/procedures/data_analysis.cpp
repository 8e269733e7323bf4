#include "data_analysis.h"

#include <algorithm>

#include "core/number_text.h"
#include "core/solution_text.h"

namespace qingyan {
namespace {

constexpr QuantityId kValue = "value";
constexpr QuantityId kFrequency = "frequency";

constexpr std::u16string_view kEnterValueAndFrequency = u"请先输入数据和频数！";
constexpr std::u16string_view kEnterData = u"请输入数据！";

// Lines appended to the log, each on a line of its own.
Solution LogEntry(std::vector<std::u16string> lines) {
  Solution entry;
  entry.lines = std::move(lines);
  entry.appends = true;
  return entry;
}

}  // namespace

Outcome DataAnalysis::Run(std::string_view command, const InputTexts& inputs) {
  if (command == "insert") return Insert(inputs);
  if (command == "weightedMean") return ReportWeightedMean();
  if (command == "range") return ReportRange();
  return Solution{};
}

std::string DataAnalysis::StateDigest() const {
  std::string digest;
  for (const double total : {frequencyTotal_, weightedSum_, largest_, smallest_}) {
    digest += std::to_string(total) + ' ';
  }
  digest += hasData_ ? "data " : "none ";
  for (const char16_t unit : expression_) digest += std::to_string(unit) + ',';
  return digest;
}

Outcome DataAnalysis::Insert(const InputTexts& inputs) {
  const std::u16string valueText = inputs.Text(kValue);
  const std::u16string frequencyText = inputs.Text(kFrequency);
  if (IsBlankField(valueText)) return Unexpected<Failure>{{kEnterValueAndFrequency, kValue}};
  if (IsBlankField(frequencyText)) {
    return Unexpected<Failure>{{kEnterValueAndFrequency, kFrequency}};
  }
  const Operand value = ReadNumber(inputs, kValue);
  const Operand frequency = ReadNumber(inputs, kFrequency);
  // The totals are summed through their 15-digit texts so that binary noise does not build up
  // from insert to insert.
  const Operand frequencyTotal =
      RoundedThroughText(frequencyTotal_) + RoundedThroughText(frequency);
  const Operand weightedSum =
      RoundedThroughText(weightedSum_) + RoundedThroughText(value * frequency);
  for (const Operand& result : {value, frequency, frequencyTotal, weightedSum}) {
    if (!result.ok()) return Unexpected<Failure>{result.failure()};
  }

  const double x = value.value();
  largest_ = hasData_ ? std::max(largest_, x) : x;
  smallest_ = hasData_ ? std::min(smallest_, x) : x;
  hasData_ = true;
  frequencyTotal_ = frequencyTotal.value();
  weightedSum_ = weightedSum.value();
  if (!expression_.empty()) expression_ += u'+';
  expression_ += Concat({valueText, u"*", frequencyText});
  entries_.push_back({valueText, frequencyText});
  return LogEntry(
      {Concat({u"增加数据：", FormatNumber(x), u"，频数：", FormatNumber(frequency.value())})});
}

Outcome DataAnalysis::ReportWeightedMean() const {
  if (frequencyTotal_ == 0) return Unexpected<Failure>{{kEnterData, kValue}};
  const Operand mean = Operand(weightedSum_) / frequencyTotal_;
  if (!mean.ok()) return Unexpected<Failure>{mean.failure()};
  Solution entry = LogEntry(
      {u"======平均数计算过程======",
       Concat({kBecause, u"x￣=(", expression_, u")/", FormatNumber(frequencyTotal_)}),
       Concat({kTherefore, u"x￣=", FormatNumber(mean.value())}), u"=====平均数计算过程结束====="});
  entry.exactLine = ExactLine(u"x￣", ExactWeightedMean(entries_));
  return entry;
}

Outcome DataAnalysis::ReportRange() const {
  const Operand range = Operand(largest_) - smallest_;
  if (!range.ok()) return Unexpected<Failure>{range.failure()};
  Solution entry = LogEntry({u"======极差计算过程======", Concat({kBecause, u"极差=max-mix"}),
                             Concat({kTherefore, u"极差=", FormatNumber(range.value())}),
                             u"=====极差计算过程结束====="});
  entry.exactLine = ExactLine(u"极差", ExactRange(entries_));
  return entry;
}

}  // namespace qingyan
