#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/figure.h"
#include "core/figures/axes.h"
#include "core/number_text.h"
#include "core/solution_text.h"

namespace qingyan {

namespace {

// A chart with more different values than this groups them into about kClasses classes.
constexpr std::size_t kMostBars = 40;
constexpr double kClasses = 30;
// The chart's description names each value up to this many bars.
constexpr std::size_t kMostNamedBars = 8;

constexpr std::u16string_view kNegativeDeviation = u"无法作图：标准差不能为负";
constexpr std::u16string_view kMeanLetter = u"x￣";

}  // namespace

namespace {

constexpr std::u16string_view kValueTitle = u"数据";
constexpr std::u16string_view kFrequencyTitle = u"频数";

struct LabelledSpan {
  double from = 0;
  double to = 0;
  std::u16string label;
};

Figure EmptyChart(std::u16string description) {
  Figure figure;
  figure.horizontal.title = kValueTitle;
  figure.vertical.title = kFrequencyTitle;
  figure.description = std::move(description);
  return figure;
}

// Rows with equal values summed into one, in ascending order of value.
std::vector<FrequencyRow> Merged(const std::vector<FrequencyRow>& rows) {
  std::vector<FrequencyRow> merged;
  for (const FrequencyRow& row : rows) {
    if (!merged.empty() && merged.back().value == row.value) {
      merged.back().frequency += row.frequency;
    } else {
      merged.push_back(row);
    }
  }
  return merged;
}

// The total frequency of each value, in ascending order of value. Values that print alike
// count as one where there are few enough to get a bar each; many values are grouped into
// classes anyway, which spares rounding every one of a long list through its text.
Expected<std::vector<FrequencyRow>, std::u16string_view> FrequencyTotals(
    std::span<const FrequencyRow> rows) {
  std::vector<FrequencyRow> sorted(rows.begin(), rows.end());
  for (const FrequencyRow& row : sorted) {
    if (!AllFinite({row.value, row.frequency})) {
      return Unexpected<std::u16string_view>{kOutOfRange};
    }
  }
  std::sort(sorted.begin(), sorted.end(),
            [](const FrequencyRow& p, const FrequencyRow& q) { return p.value < q.value; });
  std::vector<FrequencyRow> totals = Merged(sorted);
  if (totals.size() <= kMostBars) {
    // Rounding keeps the order, so equal prints stay next to each other.
    for (FrequencyRow& total : totals) total.value = RoundThroughText(total.value);
    totals = Merged(totals);
  }
  for (const FrequencyRow& total : totals) {
    if (!std::isfinite(total.frequency) || std::fabs(total.value) > kLargest) {
      return Unexpected<std::u16string_view>{kOutOfRange};
    }
  }
  return totals;
}

// A bar for each value, narrower than the gap to its neighbours; or, with many values, a bar
// for each class of a round width that holds any.
Expected<std::vector<FigureBar>, std::u16string_view> BarsOf(
    const std::vector<FrequencyRow>& totals) {
  std::vector<FigureBar> bars;
  const double smallest = totals.front().value;
  const double largest = totals.back().value;
  if (totals.size() <= kMostBars) {
    double gap = kInfinity;
    for (std::size_t i = 1; i < totals.size(); ++i) {
      gap = std::min(gap, totals[i].value - totals[i - 1].value);
    }
    // A lone bar is a quarter of its value wide, so that it stands out from the origin; one
    // too near 0 for that is drawn as at 0.
    const double loneWidth =
        std::fabs(smallest) / 4 >= kSmallestStep ? std::fabs(smallest) / 4 : 0.5;
    const double width = totals.size() == 1 ? loneWidth : 0.6 * gap;
    for (const FrequencyRow& total : totals) bars.push_back({total.value, width, total.frequency});
    return bars;
  }
  const auto scale = NiceTicks(smallest, largest);
  if (!scale) return Unexpected<std::u16string_view>{ReasonFor(scale.error())};
  const double width = NiceStep((largest - smallest) / kClasses);
  const double origin = std::floor(smallest / width) * width;
  double classIndex = 0;
  for (const FrequencyRow& total : totals) {
    // The smallest value may lie a rounding below origin, in class -1.
    const double index = std::floor((total.value - origin) / width);
    if (bars.empty() || index != classIndex) {
      bars.push_back({origin + (index + 0.5) * width, width, 0});
      classIndex = index;
    }
    bars.back().height += total.frequency;
  }
  for (const FigureBar& bar : bars) {
    if (!std::isfinite(bar.height)) return Unexpected<std::u16string_view>{kOutOfRange};
  }
  return bars;
}

// "5个不同的数据，从3到10".
std::u16string ValueSpan(std::size_t count, double smallest, double largest) {
  return Concat({FormatNumber(static_cast<double>(count)), u"个不同的数据，从",
                 FormatNumber(smallest), u"到", FormatNumber(largest)});
}

// Bars with the mean dashed and a bracket above them, on round axes.
// meanText is the mean as FigureNumber writes it.
Figure Chart(std::vector<FigureBar> bars, std::optional<double> mean, std::u16string_view meanText,
             std::optional<LabelledSpan> spread, std::u16string description) {
  double left = kInfinity;
  double right = -kInfinity;
  double bottom = 0;
  double top = 0;
  bool wholeCounts = true;
  for (const FigureBar& bar : bars) {
    left = std::min(left, bar.centre - bar.width / 2);
    right = std::max(right, bar.centre + bar.width / 2);
    bottom = std::min(bottom, bar.height);
    top = std::max(top, bar.height);
    wholeCounts = wholeCounts && std::floor(bar.height) == bar.height;
  }
  const double widest =
      std::max_element(bars.begin(), bars.end(), [](const auto& p, const auto& q) {
        return p.width < q.width;
      })->width;
  std::vector<double> marked;
  if (mean) marked.push_back(*mean);
  if (spread) marked.insert(marked.end(), {spread->from, spread->to});
  for (const double x : marked) {
    left = std::min(left, x);
    right = std::max(right, x);
  }
  // Room beside the outer bars, as wide as a bar at least.
  const double margin = std::max((right - left) / 10, widest);
  const auto xsScale = NiceTicks(left - margin, right + margin);
  if (!xsScale) return Unmeaningful(ReasonFor(xsScale.error()));
  const TickScale& xs = *xsScale;

  const double height = top - bottom > 0 ? top - bottom : 1;
  const double bracketLevel = top + 0.15 * height;
  if (spread) top = bracketLevel + 0.25 * height;
  const auto ysScale = TicksWithStepAtLeast(bottom, top, wholeCounts ? 1 : 0);
  if (!ysScale) return Unmeaningful(ReasonFor(ysScale.error()));
  const TickScale& ys = *ysScale;

  Figure figure;
  figure.horizontal = AxisOver(xs, std::u16string(kValueTitle), false);
  figure.vertical = AxisOver(ys, std::u16string(kFrequencyTitle), false);
  figure.bars = std::move(bars);
  if (mean) {
    figure.segments.push_back({{*mean, ys.min}, {*mean, ys.max}, Stroke::kDashed});
    figure.labels.push_back({{*mean, ys.max},
                             NamedValue(kMeanLetter, meanText),
                             Across::kRightOf,
                             Along::kBelow,
                             true});
  }
  if (spread) {
    const LabelledSpan& span = *spread;
    figure.brackets.push_back({span.from, span.to, bracketLevel});
    figure.labels.push_back({{(span.from + span.to) / 2, bracketLevel},
                             span.label,
                             Across::kCentred,
                             Along::kAbove,
                             false});
  }
  figure.description = std::move(description);
  return figure;
}

}  // namespace

Figure FrequencyChartFigure(std::span<const FrequencyRow> rows, std::optional<double> mean,
                            std::optional<double> range, const ExactChartTexts& exact) {
  if (!AllFinite({mean.value_or(0), range.value_or(0)})) return Unmeaningful(kOutOfRange);
  if (rows.empty()) return EmptyChart(u"频数条形图的坐标轴，插入数据后画出");
  const auto totalsByValue = FrequencyTotals(rows);
  if (!totalsByValue) return Unmeaningful(totalsByValue.error());
  const std::vector<FrequencyRow>& totals = *totalsByValue;
  auto bars = BarsOf(totals);
  if (!bars) return Unmeaningful(bars.error());

  const double smallest = totals.front().value;
  const double largest = totals.back().value;
  std::u16string description = u"频数条形图：";
  if (totals.size() <= kMostNamedBars) {
    bool first = true;
    for (const FrequencyRow& total : totals) {
      if (!first) description += u"，";
      description +=
          Concat({FormatNumber(total.value), u"的频数为", FormatNumber(total.frequency)});
      first = false;
    }
  } else {
    description += ValueSpan(totals.size(), smallest, largest);
    if (totals.size() > kMostBars) description += u"，分组画出";
  }
  std::optional<LabelledSpan> spread;
  const std::u16string meanText = mean ? FigureNumber(*mean, exact.mean) : u"";
  if (mean) description += Concat({u"，平均数", NamedValue(kMeanLetter, meanText)});
  if (range) {
    const std::u16string label = NamedValue(u"极差", FigureNumber(*range, exact.spread));
    description += Concat({u"，", label});
    spread = LabelledSpan{smallest, largest, label};
  }
  return Chart(*bars, mean, meanText, std::move(spread), std::move(description));
}

Figure VarianceFigure(std::span<const double> values, double mean, double deviation,
                      const ExactChartTexts& exact) {
  if (!AllFinite({mean, deviation})) return Unmeaningful(kOutOfRange);
  if (deviation < 0) return Unmeaningful(kNegativeDeviation);
  if (values.empty()) return EmptyChart(u"数据的频数条形图的坐标轴，输入数据后画出");
  std::vector<FrequencyRow> rows;
  rows.reserve(values.size());
  for (const double value : values) rows.push_back({value, 1});
  const auto totalsByValue = FrequencyTotals(rows);
  if (!totalsByValue) return Unmeaningful(totalsByValue.error());
  const std::vector<FrequencyRow>& totals = *totalsByValue;
  const auto bars = BarsOf(totals);
  if (!bars) return Unmeaningful(bars.error());
  const std::u16string meanText = FigureNumber(mean, exact.mean);
  const std::u16string deviationText = NamedValue(u"s", FigureNumber(deviation, exact.spread));
  const LabelledSpan spread{mean - deviation, mean + deviation,
                            Concat({kMeanLetter, u"±s（", deviationText, u"）"})};
  if (!AllFinite({spread.from, spread.to})) return Unmeaningful(kOutOfRange);

  std::u16string description =
      Concat({u"数据的频数条形图：共", FormatNumber(static_cast<double>(values.size())),
              u"个数据，从", FormatNumber(totals.front().value), u"到",
              FormatNumber(totals.back().value), u"，平均数", NamedValue(kMeanLetter, meanText),
              u"，标准差", deviationText, u"，括号标出", kMeanLetter, u"±s"});
  return Chart(*bars, mean, meanText, spread, std::move(description));
}

}  // namespace qingyan
