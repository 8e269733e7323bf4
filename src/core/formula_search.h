#pragma once

// Finding a formula of the book by what a student remembers of it.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formula.h"

namespace qingyan {

// The formulas prepared for finding, each by its name, the symbols of its quantities, its written
// form and the pinyin initials of its name: a query finds a formula when one of these holds it.
// Letters compare without case, blanks are ignored, and what a keyboard cannot type easily reads
// as what it can: sub- and superscript digits as digits ("R1" finds R₁, "P=I2R" finds P=I²R),
// full-width letters and digits as half-width ones, the minus sign − as "-".
class FormulaIndex {
 public:
  explicit FormulaIndex(std::span<const FormulaDeclaration* const> formulas);

  // The ids of the formulas the query finds, in the order given; all of them for a query of
  // blanks or nothing.
  [[nodiscard]] std::vector<std::string_view> Matching(std::u16string_view query) const;

 private:
  struct Entry {
    std::string_view id;
    std::vector<std::u16string> keys;
  };
  std::vector<Entry> entries_;
};

}  // namespace qingyan
