#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculator.h"
#include "core/exact_number.h"
#include "core/expected.h"

namespace qingyan {

// The variance window: the student types or pastes the data into one multi-line box, and the
// worked solution gives the mean x￣, the population variance s² and the standard deviation s.

// x￣, s² and s of the values as typed, exactly.
struct ExactStatistics {
  mpq_class mean;
  mpq_class variance;
  QuadraticSurd standardDeviation;
};

struct VarianceSolution {
  std::vector<double> values;  // in the order typed
  // The exact answers as doubles; where a value is too long to read exactly, the answers
  // computed in doubles.
  double mean = 0;      // x￣
  double variance = 0;  // s²
  double standardDeviation = 0;
  // None where a value is too long to read exactly.
  std::optional<ExactStatistics> exact;
  // The worked solution, one line each, without line breaks; its decimals are the exact
  // answers correctly rounded.
  std::vector<std::u16string> lines;
  // The values as the given line lists them: "3,5,7,8,10", or "1,2,3,…,11" for a long list.
  std::u16string valueList;
};

struct VarianceFailure {
  std::u16string_view prompt;
  // The piece of the data text at fault, when one is: a text that is not a number, or a
  // number beyond double range.
  std::optional<TextSpan> piece;

  friend bool operator==(const VarianceFailure&, const VarianceFailure&) = default;
};

// Reads the values from the data text, the pieces of the list as ListPieces finds them, and
// works out x￣, s² and s. With more than ten values the worked solution shows the first three
// terms of each list, "…" and the last one.
Expected<VarianceSolution, VarianceFailure> ComputeVariance(std::u16string_view data);

// The window's command: the data typed for the quantity "data", solved as above.
Outcome SolveVariance(const InputTexts& inputs);

// The empty chart shown before the first solve.
Figure EmptyVarianceFigure();

}  // namespace qingyan
