#include "typed_unit.h"

#include <map>
#include <string>
#include <vector>

#include "number_text.h"
#include "solution_text.h"

namespace qingyan {
namespace {

// Where a symbol holds the first, a student may type any of the others.
struct Spelling {
  std::u16string_view written;
  std::u16string_view typed[3];
};

constexpr Spelling kSpellings[] = {
    {u"²", {u"2", u"^2", {}}},  {u"³", {u"3", u"^3", {}}},   {u"·", {u".", u"*", u""}},
    {u"°C", {u"℃", u"ºC", {}}}, {u"Ω", {u"\u2126", {}, {}}}, {u"%", {u"％", {}, {}}},
};

// The symbol and every way of typing it.
std::vector<std::u16string> TypedForms(std::u16string_view symbol) {
  std::vector<std::u16string> forms{std::u16string(symbol)};
  for (const Spelling& spelling : kSpellings) {
    const std::size_t at = symbol.find(spelling.written);
    if (at == std::u16string_view::npos) continue;
    std::vector<std::u16string> more;
    for (const std::u16string& form : forms) {
      const std::size_t in = form.find(spelling.written);
      for (const std::u16string_view typed : spelling.typed) {
        if (typed.data() == nullptr) continue;
        std::u16string variant = form;
        variant.replace(in, spelling.written.size(), typed);
        more.push_back(std::move(variant));
      }
    }
    forms.insert(forms.end(), more.begin(), more.end());
  }
  return forms;
}

// Every unit of the catalogue in every typed form, with the symbol it stands for.
const std::vector<std::pair<std::u16string, std::u16string_view>>& TypedUnits() {
  static const auto units = [] {
    std::vector<std::pair<std::u16string, std::u16string_view>> all;
    for (const PhysicalQuantity* quantity : QuantityCatalogue()) {
      for (const Unit& unit : quantity->units) {
        if (unit.symbol.empty()) continue;
        for (std::u16string& form : TypedForms(unit.symbol)) {
          all.emplace_back(std::move(form), unit.symbol);
        }
      }
    }
    return all;
  }();
  return units;
}

}  // namespace

const Unit* UnitNamed(const PhysicalQuantity& quantity, std::u16string_view symbol) {
  for (const Unit& unit : quantity.units) {
    if (unit.symbol == symbol) return &unit;
  }
  return nullptr;
}

std::u16string_view WrongUnitPrompt(const PhysicalQuantity& quantity) {
  // Made once per quantity and kept, as a failure's prompt is a view.
  static std::map<QuantityId, std::u16string> prompts;
  const auto [entry, made] = prompts.try_emplace(quantity.id);
  if (made) {
    std::u16string units;
    for (const Unit& unit : quantity.units) {
      if (unit.symbol.empty()) continue;
      if (!units.empty()) units += u"、";
      units += unit.symbol;
    }
    entry->second = Concat({u"单位不对：", quantity.name, u"的单位可以是", units, u"！"});
  }
  return entry->second;
}

Expected<TypedValue, Failure> SplitTypedUnit(const PhysicalQuantity& quantity,
                                             std::u16string_view text) {
  const std::u16string_view trimmed = TrimmedField(text);
  // The longest unit that ends the text after something that is no letter: "kg" alone is no
  // number followed by g.
  const std::pair<std::u16string, std::u16string_view>* longest = nullptr;
  std::u16string_view number;
  for (const auto& unit : TypedUnits()) {
    if (!trimmed.ends_with(unit.first) ||
        (longest != nullptr && unit.first.size() <= longest->first.size())) {
      continue;
    }
    const std::u16string_view before =
        TrimmedField(trimmed.substr(0, trimmed.size() - unit.first.size()));
    const bool afterLetter = !before.empty() && ((before.back() >= u'a' && before.back() <= u'z') ||
                                                 (before.back() >= u'A' && before.back() <= u'Z'));
    if (!before.empty() && !afterLetter) {
      longest = &unit;
      number = before;
    }
  }
  if (longest == nullptr) return TypedValue{trimmed, nullptr};
  const Unit* unit = UnitNamed(quantity, longest->second);
  if (unit == nullptr) return Unexpected<Failure>{{WrongUnitPrompt(quantity), quantity.id}};
  return TypedValue{number, unit};
}

}  // namespace qingyan
