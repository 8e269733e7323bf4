#include "variance.h"

#include <cmath>
#include <functional>
#include <string>

#include "core/data_list.h"
#include "core/failure.h"
#include "core/number_text.h"
#include "core/operand.h"
#include "core/solution_text.h"

namespace qingyan {
namespace {

constexpr std::u16string_view kEnterData = u"请输入数据！";

// A list of more terms than this is shortened to its first few, "…" and the last, so that a
// long pasted column still gives lines a text box can show.
constexpr std::size_t kLongestFullList = 10;
constexpr std::size_t kLeadingTerms = 3;

VarianceFailure OutOfRange() {
  return {prompts::kOutOfRange, std::nullopt};
}

// The values of the data text, read once for the decimal and the exact computation.
struct ReadData {
  std::vector<double> values;    // in order
  std::vector<TextSpan> pieces;  // where each value was typed
  // Σx and Σx², exact while every value so far could be read exactly.
  bool exact = true;
  DecimalSum sum;
  DecimalSum sumOfSquares;
};

// Every piece of the list, read as a number in order; the first that is not one is the failure,
// with its place in the text.
std::optional<VarianceFailure> ReadValues(std::u16string_view data, ReadData& read) {
  read.pieces = ListPieces(data);
  if (read.pieces.empty()) return VarianceFailure{kEnterData, std::nullopt};
  read.values.reserve(read.pieces.size());
  for (const TextSpan piece : read.pieces) {
    const auto number = ReadDataNumber(data.substr(piece.position, piece.length));
    if (!number) return VarianceFailure{number.error(), piece};
    read.values.push_back(number->nearest);
    read.exact = read.exact && number->exact;
    if (read.exact) {
      read.sum.Add(*number);
      read.sumOfSquares.AddProduct(*number, *number);
    }
  }
  return std::nullopt;
}

// x￣ = Σx/n and s² = Σx²/n - x￣²: in exact arithmetic the mean of the squares less the
// square of the mean loses nothing, however far from zero the values lie.
ExactStatistics ExactStatisticsOf(const DecimalSum& sum, const DecimalSum& sumOfSquares,
                                  std::size_t count) {
  const mpq_class n = static_cast<unsigned long>(count);
  const mpq_class mean = sum.Value() / n;
  const mpq_class variance = sumOfSquares.Value() / n - mean * mean;
  return {mean, variance, ExactSquareRoot(variance)};
}

// Neumaier's compensated sum: the rounding error of every addition is carried beside the
// total, so that a long list adds up as exactly as a double can hold its total.
class CompensatedSum {
 public:
  // False, leaving the sum as it was, when the new total would leave double range.
  [[nodiscard]] bool Add(double x) {
    const double total = total_ + x;
    if (!std::isfinite(total)) return false;
    compensation_ += std::abs(total_) >= std::abs(x) ? (total_ - total) + x : (x - total) + total_;
    total_ = total;
    return true;
  }
  [[nodiscard]] double value() const { return total_ + compensation_; }

 private:
  double total_ = 0;
  double compensation_ = 0;
};

// Sets the mean and the variance of the solution's values, in two passes: the mean first,
// then the squared deviations from it. Unlike the sum of squares less the square of the sum,
// this keeps every digit the spread has when the values lie far from zero.
std::optional<VarianceFailure> ComputeMeanAndVariance(VarianceSolution& solution) {
  const std::vector<double>& values = solution.values;
  const auto count = static_cast<double>(values.size());
  CompensatedSum sum;
  for (const double x : values) {
    if (!sum.Add(x)) return OutOfRange();
  }
  const Operand mean = Operand(sum.value()) / count;
  if (!mean.ok()) return OutOfRange();

  CompensatedSum squares;
  for (const double x : values) {
    const double deviation = x - mean.value();
    if (!squares.Add(deviation * deviation)) return OutOfRange();
  }
  const Operand variance = Operand(squares.value()) / count;
  if (!variance.ok()) return OutOfRange();
  solution.mean = mean.value();
  solution.variance = variance.value();
  return std::nullopt;
}

std::u16string CountText(std::size_t count) {
  const std::string digits = std::to_string(count);
  return {digits.begin(), digits.end()};
}

// A negative number after an operator is put in parentheses: "3-(-1.5)".
std::u16string AfterOperator(std::u16string number) {
  if (number.starts_with(u'-')) return Concat({u"(", number, u")"});
  return number;
}

// The terms joined by the separator, or the first few, "…" and the last when there are many.
std::u16string JoinTerms(std::size_t count, std::u16string_view separator,
                         const std::function<std::u16string(std::size_t)>& term) {
  const bool shortened = count > kLongestFullList;
  const std::size_t written = shortened ? kLeadingTerms : count;
  std::u16string text;
  for (std::size_t i = 0; i < written; ++i) {
    if (i > 0) text += separator;
    text += term(i);
  }
  if (shortened) text += Concat({separator, u"…", separator, term(count - 1)});
  return text;
}

// The decimals of the worked solution.
struct Written {
  std::u16string mean;
  std::u16string variance;
  std::u16string standardDeviation;
};

// 已知：数据3,5,7,8,10，共5个
// ∵x￣=(3+5+7+8+10)/5=6.6
// ∴s²=1/5[(3-6.6)²+(5-6.6)²+(7-6.6)²+(8-6.6)²+(10-6.6)²]=5.84
// ∴s=2.41660919471891
std::vector<std::u16string> SolutionLines(std::size_t count,
                                          const std::function<std::u16string(std::size_t)>& value,
                                          const Written& written) {
  const std::u16string countText = CountText(count);
  const auto sumTerm = [&value](std::size_t i) {
    return i == 0 ? value(i) : AfterOperator(value(i));
  };
  const std::u16string subtractedMean = AfterOperator(written.mean);
  const auto squaredDeviation = [&value, &subtractedMean](std::size_t i) {
    return Concat({u"(", value(i), u"-", subtractedMean, u")²"});
  };
  return {
      Concat({kGiven, u"数据", JoinTerms(count, u",", value), u"，共", countText, u"个"}),
      Concat({kBecause, u"x￣=(", JoinTerms(count, u"+", sumTerm), u")/", countText, u"=",
              written.mean}),
      Concat({kTherefore, u"s²=1/", countText, u"[", JoinTerms(count, u"+", squaredDeviation),
              u"]=", written.variance}),
      Concat({kTherefore, u"s=", written.standardDeviation}),
  };
}

// The exact value as a double, or the one computed in doubles where it lies beyond their range.
double AsDouble(double exact, double computed) {
  return std::isfinite(exact) ? exact : computed;
}

}  // namespace

Expected<VarianceSolution, VarianceFailure> ComputeVariance(std::u16string_view data) {
  ReadData read;
  if (const auto failure = ReadValues(data, read)) {
    return Unexpected<VarianceFailure>{*failure};
  }
  VarianceSolution solution;
  solution.values = std::move(read.values);
  // The computation in doubles decides what fails; the exact answers, where every value can be
  // read exactly, give what is written.
  if (const auto failure = ComputeMeanAndVariance(solution)) {
    return Unexpected<VarianceFailure>{*failure};
  }
  solution.standardDeviation = std::sqrt(solution.variance);
  Written written;
  if (read.exact) {
    const ExactStatistics exact =
        ExactStatisticsOf(read.sum, read.sumOfSquares, solution.values.size());
    solution.mean = AsDouble(ToDouble(exact.mean), solution.mean);
    solution.variance = AsDouble(ToDouble(exact.variance), solution.variance);
    solution.standardDeviation =
        AsDouble(ToDouble(exact.standardDeviation), solution.standardDeviation);
    written = {FormatRounded(exact.mean), FormatRounded(exact.variance),
               FormatRounded(exact.standardDeviation)};
    solution.exact = exact;
  } else {
    written = {FormatNumber(solution.mean), FormatNumber(solution.variance),
               FormatNumber(solution.standardDeviation)};
  }
  // Only the values shown are written, each read again: a long list shows four.
  const auto value = [&data, &read](std::size_t i) {
    const TextSpan piece = read.pieces[i];
    return RoundedTyped(data.substr(piece.position, piece.length)).value_or(u"");
  };
  const std::size_t count = solution.values.size();
  solution.lines = SolutionLines(count, value, written);
  solution.valueList = JoinTerms(count, u",", value);
  return solution;
}

namespace {

// "x￣=33/5，s²=146/25，s=√146/5"; too long as soon as one part is, or a value is too long to
// read exactly.
ExactText ExactMeanAndVariance(const std::optional<ExactStatistics>& exact) {
  if (!exact) return Unexpected<NoExactText>{NoExactText::kTooLong};
  const ExactText meanText = ExactValueText(exact->mean);
  const ExactText varianceText = ExactValueText(exact->variance);
  const ExactText deviationText = ExactValueText(exact->standardDeviation);
  for (const ExactText* part : {&meanText, &varianceText, &deviationText}) {
    if (!*part) return *part;
  }
  return Concat({u"x￣=", *meanText, u"，s²=", *varianceText, u"，s=", *deviationText});
}

}  // namespace

Outcome SolveVariance(const InputTexts& inputs) {
  const std::u16string data = inputs.Text("data");
  const auto solved = ComputeVariance(data);
  if (!solved) {
    return Unexpected<Failure>{{solved.error().prompt, "data", solved.error().piece}};
  }
  Solution solution;
  solution.value = solved->variance;
  solution.lines = solved->lines;
  solution.exactLine = ExactLine(u"", ExactMeanAndVariance(solved->exact));
  solution.problem = Concat({u"方差：", solved->valueList});
  ExactChartTexts chartTexts;
  if (solved->exact) {
    const ExactText mean = ExactValueText(solved->exact->mean);
    const ExactText deviation = ExactValueText(solved->exact->standardDeviation);
    if (mean) chartTexts.mean = *mean;
    if (deviation) chartTexts.spread = *deviation;
  }
  solution.figure =
      VarianceFigure(solved->values, solved->mean, solved->standardDeviation, chartTexts);
  return solution;
}

Figure EmptyVarianceFigure() {
  return VarianceFigure({}, 0, 0);
}

}  // namespace qingyan
