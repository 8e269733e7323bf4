/*
 * Keeps exact totals of a data table as rationals. AddWeighted adds to Σf and Σxf, and AddValue
 * tracks the largest and smallest value. Each of the two stops for good once any number it is
 * given was not read exactly, after which its answers report kTooLong. The free functions rebuild
 * such totals from typed entries on demand and turn the mean or range into text.
 */
#include "data_analysis_exact.h"

namespace qingyan {
namespace {

// The entries' totals: every value, and with weighted every frequency too, read as typed.
Expected<ExactDataTotals, NoExactText> TotalsOf(std::span<const DataEntry> entries, bool weighted) {
  ExactDataTotals totals;
  bool readExactly = true;
  // The first text that fails decides, as ExactFromText reads them in order.
  const auto failure = [&readExactly] {
    // After an earlier number read inexactly, a later text that fails gives kTooLong; with all
    // earlier ones exact it gives kUndefined.
    return Unexpected<NoExactText>{readExactly ? NoExactText::kUndefined : NoExactText::kTooLong};
  };
  for (const DataEntry& entry : entries) {
    const auto value = ReadTypedNumber(entry.value);
    if (!value) return failure();
    readExactly = readExactly && value->exact;
    if (weighted) {
      const auto frequency = ReadTypedNumber(entry.frequency);
      if (!frequency) return failure();
      readExactly = readExactly && frequency->exact;
      totals.AddWeighted(*value, *frequency);
    }
    totals.AddValue(*value);
  }
  return totals;
}

}  // namespace

void ExactDataTotals::AddWeighted(const TypedNumber& value, const TypedNumber& frequency) {
  // The flag latches false: once one pair is inexact, later exact pairs are no longer added, since
  // the sums would already miss a term.
  weightedExact_ = weightedExact_ && value.exact && frequency.exact;
  if (!weightedExact_) return;
  frequencyTotal_.Add(frequency);
  weightedSum_.AddProduct(value, frequency);
}

void ExactDataTotals::AddValue(const TypedNumber& value) {
  valuesExact_ = valuesExact_ && value.exact;
  if (!valuesExact_) return;
  const mpq_class x = ExactValueOf(value);
  if (!largest_ || x > *largest_) largest_ = x;
  if (!smallest_ || x < *smallest_) smallest_ = x;
}

Expected<mpq_class, NoExactText> ExactDataTotals::FrequencyTotal() const {
  if (!weightedExact_) return Unexpected<NoExactText>{NoExactText::kTooLong};
  return frequencyTotal_.Value();
}

Expected<mpq_class, NoExactText> ExactDataTotals::WeightedMean() const {
  auto total = FrequencyTotal();
  if (!total) return total;
  // A Σf of 0, as with no inserts at all, gives kUndefined instead of dividing.
  if (sgn(*total) == 0) return Unexpected<NoExactText>{NoExactText::kUndefined};
  return mpq_class(weightedSum_.Value() / *total);
}

Expected<mpq_class, NoExactText> ExactDataTotals::Range() const {
  if (!valuesExact_) return Unexpected<NoExactText>{NoExactText::kTooLong};
  // With no value added yet, largest_ is still empty and the range is 0.
  if (!largest_) return mpq_class(0);
  return mpq_class(*largest_ - *smallest_);
}

ExactText ExactWeightedMean(std::span<const DataEntry> entries) {
  const auto totals = TotalsOf(entries, true);
  if (!totals) return Unexpected<NoExactText>{totals.error()};
  return ExactValueText(totals->WeightedMean());
}

ExactText ExactRange(std::span<const DataEntry> entries) {
  const auto totals = TotalsOf(entries, false);
  if (!totals) return Unexpected<NoExactText>{totals.error()};
  return ExactValueText(totals->Range());
}

}  // namespace qingyan
