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

// An expression longer than this is shortened to its first terms, "+…+" and its last, so that
// the log never holds a line too long for a text box to lay out at once.
constexpr std::size_t kLongestExpression = 2000;
constexpr std::size_t kLeadingTerms = 3;

// A number typed longer than this (a paste of thousands of zeros) is written in the program's
// number format instead, so that no line of the log grows past what the box lays out at once.
constexpr std::size_t kLongestTypedNumber = 40;

std::u16string AsWritten(const std::u16string& typed) {
  if (typed.size() <= kLongestTypedNumber) return typed;
  const auto value = ParseNumber(typed);
  return value ? FormatNumber(*value) : typed;
}

std::u16string Term(const DataEntry& entry) {
  return Concat({AsWritten(entry.value), u"*", AsWritten(entry.frequency)});
}

// The inserts as typed, "3.0*2+5*1".
std::u16string Expression(const std::vector<DataEntry>& entries) {
  std::u16string expression;
  for (const DataEntry& entry : entries) {
    if (!expression.empty()) expression += u'+';
    expression += Term(entry);
    if (expression.size() > kLongestExpression) break;
  }
  if (expression.size() <= kLongestExpression || entries.size() <= kLeadingTerms + 1) {
    return expression;
  }
  std::u16string shortened;
  for (std::size_t i = 0; i < kLeadingTerms; ++i) shortened += Concat({Term(entries[i]), u"+"});
  return Concat({shortened, u"…+", Term(entries.back())});
}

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
  for (const DataEntry& entry : entries_) {
    for (const char16_t unit : Concat({entry.value, u"*", entry.frequency, u"+"})) {
      digest += std::to_string(unit) + ',';
    }
  }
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
  entries_.push_back({valueText, frequencyText});
  rows_.push_back({x, frequency.value()});
  Solution entry = LogEntry(
      {Concat({u"增加数据：", FormatNumber(x), u"，频数：", FormatNumber(frequency.value())})});
  entry.figure = Chart();
  return entry;
}

Outcome DataAnalysis::ReportWeightedMean() const {
  if (frequencyTotal_ == 0) return Unexpected<Failure>{{kEnterData, kValue}};
  const Operand mean = Operand(weightedSum_) / frequencyTotal_;
  if (!mean.ok()) return Unexpected<Failure>{mean.failure()};
  Solution entry = LogEntry(
      {u"======平均数计算过程======",
       Concat({kBecause, u"x￣=(", Expression(entries_), u")/", FormatNumber(frequencyTotal_)}),
       Concat({kTherefore, u"x￣=", FormatNumber(mean.value())}), u"=====平均数计算过程结束====="});
  entry.exactLine = ExactLine(u"x￣", ExactWeightedMean(entries_));
  entry.figure = Chart();
  return entry;
}

Outcome DataAnalysis::ReportRange() const {
  const Operand range = Operand(largest_) - smallest_;
  if (!range.ok()) return Unexpected<Failure>{range.failure()};
  Solution entry = LogEntry({u"======极差计算过程======", Concat({kBecause, u"极差=max-mix"}),
                             Concat({kTherefore, u"极差=", FormatNumber(range.value())}),
                             u"=====极差计算过程结束====="});
  entry.exactLine = ExactLine(u"极差", ExactRange(entries_));
  entry.figure = Chart();
  return entry;
}

Figure DataAnalysis::InitialFigure() const {
  return FrequencyChartFigure({}, std::nullopt, std::nullopt);
}

Figure DataAnalysis::Chart() const {
  const std::optional<double> mean =
      frequencyTotal_ == 0 ? std::nullopt : std::optional(weightedSum_ / frequencyTotal_);
  const std::optional<double> range = hasData_ ? std::optional(largest_ - smallest_) : std::nullopt;
  const auto exactOrEmpty = [](const ExactText& text) { return text ? *text : std::u16string(); };
  return FrequencyChartFigure(
      rows_, mean, range,
      {exactOrEmpty(ExactWeightedMean(entries_)), exactOrEmpty(ExactRange(entries_))});
}

}  // namespace qingyan
