/*
 * Each declared formula gets a list of folded search keys: its name, its written form, its pinyin
 * initials and each quantity's symbol. A query is folded the same way, and a formula matches when
 * any of its keys contains the query as a substring. Formulas are folded once, at construction, so
 * Matching folds only the query.
 */
#include "formula_search.h"

#include <algorithm>

namespace qingyan {
namespace {

// One UTF-16 unit as the search compares it; 0 for a blank, which the search drops.
char16_t Folded(char16_t unit) {
  // Blanks fold to 0, so Key drops them and "F = m a" gives the same key as "F=ma".
  if (unit == u' ' || unit == u'\t' || unit == u'\u3000') return 0;
  // Full-width ASCII (！ to ～) as typed with a Chinese input method.
  if (unit >= u'\uFF01' && unit <= u'\uFF5E') unit = static_cast<char16_t>(unit - 0xFEE0);
  // This runs after the full-width mapping, so "Ａ" also becomes "a".
  if (unit >= u'A' && unit <= u'Z') return static_cast<char16_t>(unit + (u'a' - u'A'));
  if (unit >= u'₀' && unit <= u'₉') return static_cast<char16_t>(u'0' + (unit - u'₀'));
  // These superscripts (⁴ to ⁹) sit in one contiguous range, while ⁰, ¹, ² and ³ do not, so the
  // switch maps those four one by one.
  if (unit >= u'⁴' && unit <= u'⁹') return static_cast<char16_t>(u'4' + (unit - u'⁴'));
  switch (unit) {
    case u'⁰':
      return u'0';
    case u'¹':
      return u'1';
    case u'²':
      return u'2';
    case u'³':
      return u'3';
    case u'−':
      return u'-';
    default:
      return unit;
  }
}

std::u16string Key(std::u16string_view text) {
  std::u16string key;
  key.reserve(text.size());
  for (const char16_t unit : text) {
    if (const char16_t folded = Folded(unit)) key += folded;
  }
  return key;
}

}  // namespace

FormulaIndex::FormulaIndex(std::span<const FormulaDeclaration* const> formulas) {
  entries_.reserve(formulas.size());
  for (const FormulaDeclaration* formula : formulas) {
    Entry entry{.id = formula->id,
                .keys = {Key(formula->name), Key(WrittenForm(*formula)),
                         Key(std::u16string(formula->initials.begin(), formula->initials.end()))}};
    for (const PhysicalQuantity* quantity : QuantitiesOf(formula->relation)) {
      entry.keys.push_back(Key(quantity->symbol));
    }
    entries_.push_back(std::move(entry));
  }
}

std::vector<std::string_view> FormulaIndex::Matching(std::u16string_view query) const {
  // A query of only blanks folds to an empty key, which find locates at position 0 of every key,
  // so every formula matches.
  const std::u16string wanted = Key(query);
  std::vector<std::string_view> ids;
  for (const Entry& entry : entries_) {
    const bool found = std::any_of(entry.keys.begin(), entry.keys.end(), [&](const auto& key) {
      return key.find(wanted) != std::u16string::npos;
    });
    if (found) ids.push_back(entry.id);
  }
  return ids;
}

}  // namespace qingyan
