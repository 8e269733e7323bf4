#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/calculator.h"
#include "core/exact_number.h"
#include "core/procedures/data_analysis_exact.h"

namespace qingyan {

// The frequency table of the data-analysis window: a value x ("value") with its frequency f
// ("frequency") at each insert, and a log to which every command appends lines.
class DataAnalysis final : public Calculator {
 public:
  // Commands: "insert", "weightedMean", "range".
  Outcome Run(std::string_view command, const InputTexts& inputs) override;
  void Reset() override { *this = DataAnalysis(); }
  // Enter in the value or frequency box inserts the row.
  [[nodiscard]] std::string_view CommandFor(QuantityId /*quantity*/) const override {
    return "insert";
  }
  [[nodiscard]] std::string StateDigest() const override;
  // The empty chart.
  [[nodiscard]] Figure InitialFigure() const override;

  // Adds x with frequency f and logs it. Both inputs, the product and the new totals are
  // checked before anything changes, so a fault leaves the table as it was.
  Outcome Insert(const InputTexts& inputs);

  // Logs the weighted mean Σxf ÷ Σf with its computation; refused while Σf is 0.
  [[nodiscard]] Outcome ReportWeightedMean() const;

  // Logs the range: the largest value inserted minus the smallest, 0 with no data.
  [[nodiscard]] Outcome ReportRange() const;

  // The chart of every insert, with the weighted mean and the range where they exist.
  [[nodiscard]] Figure Chart() const;

 private:
  // The mean and the range the chart marks: the exact ones as doubles where they exist.
  [[nodiscard]] std::optional<double> ChartMean() const;
  [[nodiscard]] std::optional<double> ChartRange() const;
  // "数据分析：3×2，5×1", for the top of the copied sheet.
  [[nodiscard]] std::u16string Problem() const;

  // The totals in doubles decide what is refused, as they always have.
  double frequencyTotal_ = 0;  // Σf
  double weightedSum_ = 0;     // Σxf
  bool hasData_ = false;       // whether largest_ and smallest_ hold an inserted value
  double largest_ = 0;
  double smallest_ = 0;
  // The same from the texts as typed, exactly: what the reports write.
  ExactDataTotals exact_;
  // The inserts as typed, for the worked solution's expression "3.0*2+5*1".
  std::vector<DataEntry> entries_;
  // The frequency of each value as read, in ascending order, for the chart: equal values
  // inserted again add to their row, so a long table is drawn from its distinct values.
  std::map<double, double> frequencyByValue_;
};

}  // namespace qingyan
