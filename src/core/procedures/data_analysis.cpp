#include "data_analysis.h"

#include <algorithm>
#include <cmath>

#include "core/data_list.h"
#include "core/failure.h"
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
  return RoundedTyped(typed).value_or(typed);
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

// A table of more inserts than this is named on the sheet by its first few, "…" and the last.
constexpr std::size_t kLongestNamedTable = 10;

// A number read from a box as the log writes it: the exact value correctly rounded, or, for
// one too long to read exactly, the double's text.
std::u16string Written(const TypedNumber& number) {
  return number.exact ? FormatRounded(ExactValueOf(number)) : FormatNumber(number.nearest);
}

// The number of a box as an operand, failing as ReadNumber does.
Operand OperandOf(const Expected<TypedNumber, std::u16string_view>& number, QuantityId quantity) {
  if (!number) return Operand::Failed({number.error(), quantity});
  return {number->nearest, quantity};
}

// The exact value as a double, or the one computed in doubles where it lies beyond their range.
double AsDouble(const mpq_class& exact, double computed) {
  const double nearest = ToDouble(exact);
  return std::isfinite(nearest) ? nearest : computed;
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
  const auto typedValue = ReadDataNumber(valueText);
  const auto typedFrequency = ReadDataNumber(frequencyText);
  const Operand value = OperandOf(typedValue, kValue);
  const Operand frequency = OperandOf(typedFrequency, kFrequency);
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
  exact_.AddWeighted(*typedValue, *typedFrequency);
  exact_.AddValue(*typedValue);
  entries_.push_back({valueText, frequencyText});
  frequencyByValue_[x] += frequency.value();
  Solution entry = LogEntry(
      {Concat({u"增加数据：", Written(*typedValue), u"，频数：", Written(*typedFrequency)})});
  entry.problem = Problem();
  entry.figure = Chart();
  return entry;
}

Outcome DataAnalysis::ReportWeightedMean() const {
  if (frequencyTotal_ == 0) return Unexpected<Failure>{{kEnterData, kValue}};
  const Operand mean = Operand(weightedSum_) / frequencyTotal_;
  if (!mean.ok()) return Unexpected<Failure>{mean.failure()};
  const auto exactMean = exact_.WeightedMean();
  // Where the exact mean exists, so does the exact total it divides by.
  const std::u16string totalText =
      exactMean ? FormatRounded(*exact_.FrequencyTotal()) : FormatNumber(frequencyTotal_);
  const std::u16string meanText =
      exactMean ? FormatRounded(*exactMean) : FormatNumber(mean.value());
  Solution entry =
      LogEntry({u"======平均数计算过程======",
                Concat({kBecause, u"x￣=(", Expression(entries_), u")/", totalText}),
                Concat({kTherefore, u"x￣=", meanText}), u"=====平均数计算过程结束====="});
  entry.exactLine = ExactLine(u"x￣", ExactValueText(exactMean));
  entry.problem = Problem();
  entry.figure = Chart();
  return entry;
}

Outcome DataAnalysis::ReportRange() const {
  const Operand range = Operand(largest_) - smallest_;
  if (!range.ok()) return Unexpected<Failure>{range.failure()};
  const auto exactRange = exact_.Range();
  const std::u16string rangeText =
      exactRange ? FormatRounded(*exactRange) : FormatNumber(range.value());
  Solution entry =
      LogEntry({u"======极差计算过程======", Concat({kBecause, u"极差=max-mix"}),
                Concat({kTherefore, u"极差=", rangeText}), u"=====极差计算过程结束====="});
  entry.exactLine = ExactLine(u"极差", ExactValueText(exactRange));
  entry.problem = Problem();
  entry.figure = Chart();
  return entry;
}

Figure DataAnalysis::InitialFigure() const {
  return FrequencyChartFigure({}, std::nullopt, std::nullopt);
}

std::optional<double> DataAnalysis::ChartMean() const {
  if (frequencyTotal_ == 0) return std::nullopt;
  const double computed = weightedSum_ / frequencyTotal_;
  const auto exactMean = exact_.WeightedMean();
  return exactMean ? AsDouble(*exactMean, computed) : computed;
}

std::optional<double> DataAnalysis::ChartRange() const {
  if (!hasData_) return std::nullopt;
  const double computed = largest_ - smallest_;
  const auto exactRange = exact_.Range();
  return exactRange ? AsDouble(*exactRange, computed) : computed;
}

Figure DataAnalysis::Chart() const {
  std::vector<FrequencyRow> rows;
  rows.reserve(frequencyByValue_.size());
  for (const auto& [value, frequency] : frequencyByValue_) rows.push_back({value, frequency});
  const auto exactOrEmpty = [](const Expected<mpq_class, NoExactText>& value) {
    const ExactText text = ExactValueText(value);
    return text ? *text : std::u16string();
  };
  return FrequencyChartFigure(rows, ChartMean(), ChartRange(),
                              {exactOrEmpty(exact_.WeightedMean()), exactOrEmpty(exact_.Range())});
}

std::u16string DataAnalysis::Problem() const {
  if (entries_.empty()) return u"数据分析";
  const auto term = [this](std::size_t i) {
    const DataEntry& entry = entries_[i];
    return Concat({RoundedTyped(entry.value).value_or(u""), u"×",
                   RoundedTyped(entry.frequency).value_or(u"")});
  };
  const std::size_t count = entries_.size();
  const bool shortened = count > kLongestNamedTable;
  std::u16string text = u"数据分析：";
  for (std::size_t i = 0; i < (shortened ? kLeadingTerms : count); ++i) {
    if (i > 0) text += u"，";
    text += term(i);
  }
  if (shortened) text += Concat({u"，…，", term(count - 1)});
  return text;
}

}  // namespace qingyan
