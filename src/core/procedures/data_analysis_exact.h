#pragma once

#include <gmpxx.h>

#include <optional>
#include <span>
#include <string>

#include "core/exact_number.h"
#include "core/exact_text.h"
#include "core/expected.h"

namespace qingyan {

// One insert of the data-analysis table, as typed.
struct DataEntry {
  std::u16string value;
  std::u16string frequency;
};

// The exact answers of a data-analysis table, kept up to date insert by insert so that a
// report after thousands of inserts costs no more than one after a few.
class ExactDataTotals {
 public:
  // A value with its frequency, for Σf and Σxf.
  void AddWeighted(const TypedNumber& value, const TypedNumber& frequency);
  // A value, for the range.
  void AddValue(const TypedNumber& value);

  // Σf; kTooLong once a number was too long to read exactly.
  [[nodiscard]] Expected<mpq_class, NoExactText> FrequencyTotal() const;
  // Σxf ÷ Σf; also kUndefined while Σf is 0.
  [[nodiscard]] Expected<mpq_class, NoExactText> WeightedMean() const;
  // The largest value less the smallest, 0 with no data; kTooLong as above.
  [[nodiscard]] Expected<mpq_class, NoExactText> Range() const;

 private:
  bool weightedExact_ = true;
  DecimalSum frequencyTotal_;
  DecimalSum weightedSum_;
  bool valuesExact_ = true;
  std::optional<mpq_class> largest_;
  std::optional<mpq_class> smallest_;
};

// The texts of ExactDataTotals' weighted mean and range over the entries as typed; kUndefined
// where a text is not a number.
ExactText ExactWeightedMean(std::span<const DataEntry> entries);
ExactText ExactRange(std::span<const DataEntry> entries);

}  // namespace qingyan
