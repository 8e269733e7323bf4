#pragma once

#include <string>

#include "core/field_access.h"

namespace qingyan {

// The frequency table of the data-analysis window (Form3): a value x in Text1, its frequency f
// in Text2, and the log in Text3, to which every command appends a piece that starts on a new
// line. The table lives as long as its window.
class DataAnalysis {
 public:
  // Adds x with frequency f and logs it. Both inputs, the product and the new totals are
  // checked before anything changes, so a fault leaves the table and the log as they were.
  void Insert(FieldAccess& fields);

  // Appends the weighted mean Σxf ÷ Σf with its computation; refused while Σf is 0.
  void ReportWeightedMean(FieldAccess& fields) const;

  // Appends the range: the largest value inserted minus the smallest, 0 with no data.
  void ReportRange(FieldAccess& fields) const;

  // Forgets every insert and empties the window's boxes.
  void Reset(FieldAccess& fields);

  friend bool operator==(const DataAnalysis&, const DataAnalysis&) = default;

 private:
  double frequencyTotal_ = 0;  // Σf
  double weightedSum_ = 0;     // Σxf
  bool hasData_ = false;       // whether largest_ and smallest_ hold an inserted value
  double largest_ = 0;
  double smallest_ = 0;
  std::u16string expression_;  // the inserts as typed: "3.0*2+5*1"
};

}  // namespace qingyan
