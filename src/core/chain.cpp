/*
 * Finds and solves problems that need several formulas, using quantities held as 64-bit sets
 * indexed by catalogue place. CandidatesOf turns the allowed formulas and the identities whose
 * conditions are ticked into ranked candidates. Closure then checks that the asked quantity can be
 * reached at all; if it cannot, FindChain tries each extra quantity or condition on its own to
 * build the prompt. Otherwise ChainSearch picks the shortest, best-ranked set of steps, and
 * InSolvingOrder puts them in solving order. SolveChain reads the givens, evaluates each step
 * exactly and carries each result into later steps, then writes the worked lines and either the
 * answer or a check of a typed answer.
 */
#include "chain.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <deque>
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "exact_number.h"
#include "formula_steps.h"
#include "number_text.h"
#include "solution_text.h"

namespace qingyan {
namespace {

using namespace quantities;

// A set of catalogue quantities, one bit each by its place in the catalogue; a set of the
// search's candidate steps likewise.
using QuantitySet = std::uint64_t;
using CandidateSet = std::uint64_t;
// One bit per quantity in a 64-bit word, so only the catalogue's first 64 quantities can take
// part.
constexpr std::size_t kMostQuantities = 64;

constexpr std::u16string_view kIrrationalIntermediate = u"中间结果含根号，无法精确代入下一步";

// Looks the pointer up by identity in the catalogue; the throw keeps every later shift `1 <<
// index` inside the 64-bit word.
std::size_t CatalogueIndex(const PhysicalQuantity* quantity) {
  const auto catalogue = QuantityCatalogue();
  const auto found = std::find(catalogue.begin(), catalogue.end(), quantity);
  const auto index = static_cast<std::size_t>(found - catalogue.begin());
  if (found == catalogue.end() || index >= kMostQuantities) {
    throw std::invalid_argument("a quantity outside the catalogue's first 64");
  }
  return index;
}

QuantitySet SetOf(const PhysicalQuantity* quantity) {
  return QuantitySet{1} << CatalogueIndex(quantity);
}

// The union of the relation's quantities' bits; a quantity appearing twice sets the same bit.
QuantitySet SetOf(const Relation& relation) {
  QuantitySet set = 0;
  for (const PhysicalQuantity* quantity : QuantitiesOf(relation)) set |= SetOf(quantity);
  return set;
}

bool Holds(const std::vector<Condition>& ticked, Condition condition) {
  return std::find(ticked.begin(), ticked.end(), condition) != ticked.end();
}

// A formula or identity the query lets the search use, with its rank in the book's order.
struct Candidate {
  const FormulaDeclaration* formula = nullptr;
  const Identity* identity = nullptr;
  QuantitySet quantities = 0;
  std::size_t rank = 0;
};

// Every calculator with a formula advances the rank, even one the query does not allow, so a
// formula's rank does not depend on the allowed list; identities are ranked after all formulas, in
// their own order.
std::vector<Candidate> CandidatesOf(const ChainQuery& query, const std::vector<Condition>& ticked) {
  std::vector<Candidate> candidates;
  std::size_t rank = 0;
  for (const CalculatorKind& kind : Calculators()) {
    if (kind.formula == nullptr) continue;
    const bool allowed =
        query.allowed.empty() ||
        std::find(query.allowed.begin(), query.allowed.end(), kind.formula) != query.allowed.end();
    if (allowed) candidates.push_back({kind.formula, nullptr, SetOf(kind.formula->relation), rank});
    ++rank;
  }
  for (const Identity& identity : Identities()) {
    // An identity with no condition is always a candidate; the others only once their condition is
    // ticked.
    if (!identity.condition || Holds(ticked, *identity.condition)) {
      candidates.push_back({nullptr, &identity, SetOf(identity.relation), rank});
    }
    ++rank;
  }
  // Each candidate takes one bit of a CandidateSet in the search, so more than 64 cannot be
  // tracked.
  if (candidates.size() > 64) throw std::logic_error("more than 64 formulas and identities");
  return candidates;
}

// Everything the candidates reach from the known quantities, one unknown at a time.
QuantitySet Closure(QuantitySet known, const std::vector<Candidate>& candidates) {
  // Repeats passes until one adds nothing. A candidate adds a quantity only when exactly one of
  // its quantities is unknown: with F and S known, p=F/S adds p, while a formula with two unknowns
  // waits for a later pass.
  for (bool grew = true; grew;) {
    grew = false;
    for (const Candidate& candidate : candidates) {
      const QuantitySet unknown = candidate.quantities & ~known;
      // False both when nothing is unknown and when two or more quantities are; only one unknown
      // can be solved for.
      if (std::has_single_bit(unknown)) {
        known |= unknown;
        grew = true;
      }
    }
  }
  return known;
}

// Backwards from the asked quantity: the lowest-numbered quantity still needed picks a
// candidate that contains it, whose other unknown quantities are needed in turn; every needed
// quantity takes one step, so the steps taken and the quantities still needed bound the length.
// Deepening the bound one step at a time, the first bound with any chain is the shortest, and
// every chain of that length is weighed by its ranks.
class ChainSearch {
 public:
  // Only a reference to the candidates is held, so the vector must outlive the search.
  ChainSearch(const std::vector<Candidate>& candidates, QuantitySet known)
      : candidates_(candidates), known_(known) {}

  // The steps as (quantity, candidate) pairs, in no particular order; empty where none reach.
  std::vector<std::pair<std::size_t, std::size_t>> Shortest(std::size_t asked) {
    // Each candidate is used at most once, so no chain is longer than the candidate count. The
    // first bound that yields a chain stops the loop, and every chain found at that bound has
    // exactly that many steps.
    for (std::size_t bound = 1; bound <= candidates_.size() && best_.empty(); ++bound) {
      Extend(QuantitySet{1} << asked, bound);
    }
    return best_;
  }

 private:
  void Extend(QuantitySet needed, std::size_t bound) {
    // Every needed quantity has a producing step: the chain is complete.
    if (needed == 0) {
      Weigh();
      return;
    }
    // Each still-needed quantity costs at least one more step. For example, with 2 steps taken, 2
    // quantities needed and a bound of 3, the chain would need 4 steps, so it is pruned.
    if (steps_.size() + static_cast<std::size_t>(std::popcount(needed)) > bound) return;
    // Branching only on the lowest needed quantity, not on each of them, keeps the same chain from
    // being built once per order of choices.
    const auto quantity = static_cast<std::size_t>(std::countr_zero(needed));
    const QuantitySet own = QuantitySet{1} << quantity;
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
      const CandidateSet candidate = CandidateSet{1} << i;
      // The candidate must contain the quantity, and a candidate already producing another
      // quantity in this chain is skipped.
      if ((candidates_[i].quantities & own) == 0 || (used_ & candidate) != 0) continue;
      const QuantitySet inputs = candidates_[i].quantities & ~own;
      // Rejects a cycle: if p is already computed from F, then F cannot be produced by a step that
      // takes p as an input.
      if (DependsOn(inputs & assigned_, quantity)) continue;
      producer_[quantity] = i;
      assigned_ |= own;
      used_ |= candidate;
      steps_.emplace_back(quantity, i);
      // The quantity is now produced; its inputs that are neither given nor already produced
      // become needed, while shared inputs reuse their existing step.
      Extend((needed & ~own) | (inputs & ~known_ & ~assigned_), bound);
      // Undoes the step in reverse so the next candidate starts from the same state. A stale
      // producer_ entry is harmless because it is only read for assigned quantities.
      steps_.pop_back();
      used_ &= ~candidate;
      assigned_ &= ~own;
    }
  }

  // Whether any of the found quantities is computed, step by step, from the quantity.
  [[nodiscard]] bool DependsOn(QuantitySet found, std::size_t quantity) const {
    // Walks the producing steps backwards from the found quantities. `seen` keeps each quantity
    // from being visited twice, and `found &= found - 1` clears the bit just taken.
    QuantitySet seen = 0;
    while (found != 0) {
      const auto next = static_cast<std::size_t>(std::countr_zero(found));
      found &= found - 1;
      if (((seen >> next) & 1U) != 0) continue;
      seen |= QuantitySet{1} << next;
      const QuantitySet inputs =
          candidates_[producer_[next]].quantities & ~(QuantitySet{1} << next);
      // The quantity feeds, directly or through other steps, into one already found.
      if (((inputs >> quantity) & 1U) != 0) return true;
      // Only computed inputs are followed; given quantities have no producer.
      found |= inputs & assigned_ & ~seen;
    }
    return false;
  }

  // Keeps the chain whose sorted ranks come first; between chains of the same formulas, the
  // one whose sorted (rank, quantity) pairs do.
  void Weigh() {
    // Sorting makes the comparison one of rank multisets. For example, ranks {0,5} beat {1,2}
    // because 0 < 1, whatever order the steps were taken in.
    Key key;
    for (const auto& [quantity, candidate] : steps_) {
      key.ranks.push_back(candidates_[candidate].rank);
      key.solved.emplace_back(candidates_[candidate].rank, quantity);
    }
    std::sort(key.ranks.begin(), key.ranks.end());
    std::sort(key.solved.begin(), key.solved.end());
    // A strict comparison keeps the first chain on an equal key. Because ranks are distinct per
    // candidate, equal keys mean the same steps.
    if (best_.empty() || key < bestKey_) {
      bestKey_ = std::move(key);
      best_ = steps_;
    }
  }

  struct Key {
    std::vector<std::size_t> ranks;
    std::vector<std::pair<std::size_t, std::size_t>> solved;

    // The earlier ranks first, then the earlier solved pairs: a textbook's order.
    friend bool operator<(const Key& a, const Key& b) {
      return std::tie(a.ranks, a.solved) < std::tie(b.ranks, b.solved);
    }
  };

  const std::vector<Candidate>& candidates_;
  // The given quantities, never needed and never produced.
  QuantitySet known_;
  // Quantities that have a producing step in the partial chain.
  QuantitySet assigned_ = 0;
  // Candidates already used in the partial chain, one bit each by position.
  CandidateSet used_ = 0;
  // The candidate index producing each assigned quantity, indexed by catalogue place.
  std::array<std::size_t, kMostQuantities> producer_{};
  // The partial chain as (quantity index, candidate index) pairs.
  std::vector<std::pair<std::size_t, std::size_t>> steps_;
  std::vector<std::pair<std::size_t, std::size_t>> best_;
  Key bestKey_;
};

// The steps in the order they are solved: of those whose inputs are known, the lowest rank.
std::vector<ChainStep> InSolvingOrder(std::vector<std::pair<std::size_t, std::size_t>> steps,
                                      const std::vector<Candidate>& candidates, QuantitySet known) {
  const auto catalogue = QuantityCatalogue();
  std::vector<ChainStep> ordered;
  // Each round scans the remaining steps and takes the ready step with the lowest rank. Ranks are
  // distinct, so there is no tie.
  while (!steps.empty()) {
    auto next = steps.end();
    for (auto step = steps.begin(); step != steps.end(); ++step) {
      const QuantitySet inputs =
          candidates[step->second].quantities & ~(QuantitySet{1} << step->first);
      // Ready once every other quantity in its relation is known; the step's own quantity is
      // excluded from its inputs.
      const bool ready = (inputs & ~known) == 0;
      if (ready &&
          (next == steps.end() || candidates[step->second].rank < candidates[next->second].rank)) {
        next = step;
      }
    }
    // The search gave a chain, so each round some step has all its inputs known.
    if (next == steps.end()) throw std::logic_error("a chain whose steps cannot be ordered");
    const Candidate& candidate = candidates[next->second];
    ordered.push_back({candidate.formula, candidate.identity, catalogue[next->first]});
    // The solved quantity becomes known, which can make later steps ready.
    known |= QuantitySet{1} << next->first;
    // `next` is invalidated here but is not used again before the next round resets it.
    steps.erase(next);
  }
  return ordered;
}

QuantitySet KnownSet(const ChainQuery& query) {
  QuantitySet known = 0;
  for (const PhysicalQuantity* quantity : query.knowns) known |= SetOf(quantity);
  // The asked quantity is dropped even when the problem lists it as given, so the search never
  // treats its target as known.
  return known & ~SetOf(query.asked);
}

// "压力F", or the name alone where it ends with the symbol: "电阻R₁".
std::u16string Named(const PhysicalQuantity& quantity) {
  if (quantity.name.ends_with(quantity.symbol)) return std::u16string(quantity.name);
  return Concat({quantity.name, quantity.symbol});
}

// A value found by a step, carried exactly into the next steps and written as a result.
Reading Found(const PhysicalQuantity& quantity, const mpq_class& si) {
  // The exact SI rational is kept in .si for later steps. The written text and the double are of
  // the value converted into the quantity's own unit.
  const QuadraticSurd written = InUnit({si, 0, 1}, quantity.unit());
  return {.written = FormatForSolution(written).text,
          .unit = &quantity.unit(),
          .nearest = ToDouble(written),
          .si = si,
          .exact = true,
          .unitTyped = false,
          .number = {}};
}

// "=500N", and where the unit chosen is another, "=6.6×10⁵J=660kJ": an identity passes the
// value on without working of its own.
std::u16string EquatedIn(const QuadraticSurd& si, const PhysicalQuantity& quantity,
                         const Unit& chosen) {
  const auto equated = [&si](const Unit& unit) {
    const WrittenNumber number = FormatForSolution(InUnit(si, unit));
    // Writes "≈" instead of "=" when the formatted number is not exact.
    return Concat({number.approximate ? u"≈" : u"=", number.text, unit.symbol});
  };
  std::u16string text = equated(quantity.unit());
  // Units are compared by address; the second equation appears only for a chosen unit that is a
  // different object.
  if (&chosen != &quantity.unit()) text += equated(chosen);
  return text;
}

// The exact value's text where every given was exact.
ExactText ExactTextOf(const QuadraticSurd& value, bool givensExact) {
  // When any given was inexact, this returns an error instead of exact text.
  return givensExact ? ExactValueText(value) : Unexpected<NoExactText>{NoExactText::kTooLong};
}

ChainFailure FailureOf(const Failure& failure) {
  return {std::u16string(failure.prompt), failure.culprit};
}

}  // namespace

std::u16string_view ConditionText(Condition condition) {
  switch (condition) {
    case Condition::kOnLevelSurface:
      return u"物体放在水平面上";
    case Condition::kPurelyResistive:
      return u"电热器（纯电阻电路）";
    case Condition::kFuelHeatsBody:
      return u"燃料燃烧给物体加热";
    case Condition::kEngineDoesWork:
      return u"热机对外做功";
    case Condition::kMovesAlongForce:
      return u"物体沿力的方向运动";
  }
  // Reached only for a value outside the listed enumerators.
  return {};
}

std::span<const Identity> Identities() {
  // The span points into static storage and stays valid for the program's life. Each identity's
  // position here sets its rank after the formulas.
  static constexpr Identity kIdentities[] = {
      {Product(kDisplacedWeight, {{kBuoyantForce}}), std::nullopt, u"阿基米德原理"},
      {Product(kPressingForce, {{kWeight}}), Condition::kOnLevelSurface, u"物体放在水平面上"},
      {Product(kHeat, {{kElectricWork}}), Condition::kPurelyResistive,
       u"电热器消耗的电能全部转化为内能"},
      {Product(kUsefulEnergy, {{kHeat}}), Condition::kFuelHeatsBody,
       u"燃料燃烧放出的热量中被物体吸收的是有效利用的能量"},
      {Product(kUsefulEnergy, {{kWork}}), Condition::kEngineDoesWork,
       u"热机对外做的功是有效利用的能量"},
      {Product(kDistance, {{kPathLength}}), Condition::kMovesAlongForce,
       u"物体沿力的方向移动的距离等于路程"},
  };
  return kIdentities;
}

Expected<std::vector<ChainStep>, MissingKnowns> FindChain(const ChainQuery& query) {
  const QuantitySet known = KnownSet(query);
  const QuantitySet asked = SetOf(query.asked);
  const std::vector<Candidate> candidates = CandidatesOf(query, query.ticked);
  // The asked quantity is unreachable even by repeated single-unknown steps, so the code diagnoses
  // what is lacking instead of searching.
  if ((Closure(known, candidates) & asked) == 0) {
    // Each quantity, and each condition, added alone to what the problem gives.
    MissingKnowns missing;
    for (const PhysicalQuantity* quantity : QuantityCatalogue()) {
      const QuantitySet added = SetOf(quantity);
      // Skips quantities the problem already gives or asks for.
      if ((added & (known | asked)) != 0) continue;
      // For p=F/S with only F given, adding S reaches p, so S is listed.
      if ((Closure(known | added, candidates) & asked) != 0) missing.anyOneOf.push_back(quantity);
    }
    for (const Condition condition : kConditions) {
      if (Holds(query.ticked, condition)) continue;
      std::vector<Condition> ticked = query.ticked;
      ticked.push_back(condition);
      // The candidates are rebuilt because a ticked condition brings its identity in.
      if ((Closure(known, CandidatesOf(query, ticked)) & asked) != 0) {
        missing.conditions.push_back(condition);
      }
    }
    // Both lists may be empty; the prompt then asks for at least two more knowns.
    return Unexpected<MissingKnowns>{std::move(missing)};
  }
  ChainSearch search(candidates, known);
  return InSolvingOrder(search.Shortest(CatalogueIndex(query.asked)), candidates, known);
}

std::u16string MissingKnownsPrompt(const MissingKnowns& missing) {
  std::u16string prompt = u"已知量不够：";
  std::vector<std::u16string> names;
  for (const PhysicalQuantity* quantity : missing.anyOneOf) names.push_back(Named(*quantity));
  // One name reads "还需要X"; several are joined with "、" and end in "之一".
  if (names.size() == 1) prompt += Concat({u"还需要", names.front()});
  if (names.size() > 1) prompt += Concat({u"还需要", Joined(names, u"、"), u"之一"});
  if (names.empty() && missing.conditions.empty()) prompt += u"至少还需要两个已知量";
  std::vector<std::u16string> conditions;
  for (const Condition condition : missing.conditions) {
    conditions.push_back(Concat({u"“", ConditionText(condition), u"”"}));
  }
  if (!conditions.empty()) {
    // Conditions follow the names after "，或", or stand alone after "还需要" when no single quantity
    // would do.
    prompt += Concat({names.empty() ? u"还需要" : u"，或", u"勾选", Joined(conditions, u"或")});
  }
  return prompt;
}

Expected<Solution, ChainFailure> SolveChain(const ChainQuery& query, const InputTexts& inputs) {
  const PhysicalQuantity& asked = *query.asked;
  const auto chain = FindChain(query);
  // The asked quantity is blamed when no chain reaches it.
  if (!chain) return Unexpected<ChainFailure>{{MissingKnownsPrompt(chain.error()), asked.id}};

  // The typed texts outlive the readings, which keep views of their numbers.
  std::deque<std::u16string> texts;
  std::map<const PhysicalQuantity*, Reading> values;
  std::vector<TypedUnit> typedUnits;
  std::vector<std::u16string> givens;
  std::vector<std::u16string> stated;
  std::vector<std::u16string> notes;
  bool exact = true;
  const auto read = [&](const PhysicalQuantity& quantity) -> Expected<Reading, Failure> {
    // A deque keeps earlier strings in place as new ones are added, so the views in earlier
    // readings stay valid.
    const std::u16string& text = texts.emplace_back(inputs.Text(quantity.id));
    return ReadNotingUnit(quantity, text, inputs, typedUnits);
  };
  const auto noteIfNegative = [&notes](const PhysicalQuantity& quantity, int sign) {
    if (quantity.cannotBeNegative && sign < 0) {
      notes.push_back(Concat({u"注意：", quantity.name, u"为负数，不合实际"}));
    }
  };
  // In the catalogue's order, whatever order the problem gave them in.
  for (const PhysicalQuantity* quantity : QuantityCatalogue()) {
    // Only quantities listed as known are read, excluding the asked one.
    if (quantity == &asked ||
        std::find(query.knowns.begin(), query.knowns.end(), quantity) == query.knowns.end()) {
      continue;
    }
    auto reading = read(*quantity);
    if (!reading) return Unexpected<ChainFailure>{FailureOf(reading.error())};
    givens.push_back(Given(*quantity, *reading));
    stated.push_back(Statement(*quantity, *reading));
    // One inexact given is enough to withhold the exact line at the end.
    exact = exact && reading->exact;
    noteIfNegative(*quantity, sgn(reading->si));
    values.emplace(quantity, *reading);
  }
  std::optional<Reading> answer;
  // A value already in the asked box switches the solution to checking that value.
  if (!IsBlankField(inputs.Text(asked.id))) {
    auto reading = read(asked);
    if (!reading) return Unexpected<ChainFailure>{FailureOf(reading.error())};
    answer = *reading;
  }
  // A typed answer's own unit wins over the chosen one.
  const Unit& chosen = answer ? *answer->unit : ChosenUnit(asked, inputs);

  std::vector<std::u16string> lines{Concat({kGiven, Joined(givens, u"，")}),
                                    Concat({u"求：", asked.symbol})};
  QuadraticSurd result;
  Figure figure;
  ExactText exactText = Unexpected<NoExactText>{NoExactText::kTooLong};
  for (std::size_t i = 0; i < chain->size(); ++i) {
    const ChainStep& step = (*chain)[i];
    const PhysicalQuantity& unknown = *step.unknown;
    const std::vector<const PhysicalQuantity*> quantities = QuantitiesOf(step.relation());
    Readings readings(quantities);
    for (std::size_t j = 0; j < quantities.size(); ++j) {
      // Every input is present because InSolvingOrder only places a step after all its inputs are
      // given or produced.
      if (quantities[j] != &unknown) readings.Set(j, values.at(quantities[j]));
    }
    const Solved solved = Solve(step.relation(), unknown);
    const auto si = Evaluate(solved, readings);
    if (!si) return Unexpected<ChainFailure>{FailureOf(si.error())};
    const bool last = i + 1 == chain->size();
    // Intermediate results stay in their quantity's own unit; only the final result is shown in
    // the chosen unit.
    const Unit& unit = last ? chosen : unknown.unit();
    const std::u16string_view opening = i == 0 ? u"解：" : u"";
    if (step.formula != nullptr) {
      const std::u16string written = WrittenForm(*step.formula);
      const std::u16string solvedText = SolvedText(solved);
      // The solved form is added after "得" only when it differs from the declared form.
      lines.push_back(
          Concat({opening, u"由", written, u"得", written != solvedText ? solvedText : u""}));
      for (std::u16string& line : Working(solved, readings, *si, unit)) {
        lines.push_back(std::move(line));
      }
    } else {
      // An identity step has no working: it writes "∵" with the reason, then "∴" with the solved
      // form and the value.
      lines.push_back(Concat({opening, kBecause, step.identity->reason, u"，", kTherefore,
                              SolvedText(solved), EquatedIn(*si, unknown, unit)}));
    }
    noteIfNegative(unknown, SignOf(*si));
    if (last) {
      const QuadraticSurd inChosen = InUnit(*si, chosen);
      exactText = ExactTextOf(inChosen, exact);
      std::optional<TypedPoint> typed;
      if (answer) typed = TypedPoint{answer->nearest, answer->written};
      figure = CurveThrough(solved, readings, quantities, chosen, inChosen,
                            exactText ? *exactText : u"", typed);
    } else {
      // A result with a root term cannot be stored as an exact rational for the next step, so the
      // solution stops here.
      if (sgn(si->coefficient) != 0) {
        return Unexpected<ChainFailure>{{std::u16string(kIrrationalIntermediate), unknown.id}};
      }
      // Later steps read this exact rational, not a rounded decimal.
      values.emplace(&unknown, Found(unknown, si->rational));
    }
    result = *si;
  }

  const QuadraticSurd inChosen = InUnit(result, chosen);
  Solution solution;
  solution.typedUnits = std::move(typedUnits);
  solution.notes = std::move(notes);
  solution.figure = std::move(figure);
  solution.exactLine = ExactLine(asked.symbol, exactText);
  // In check mode, the result is compared with the typed answer and no found value is reported.
  if (answer) {
    const std::u16string typed = Concat({asked.symbol, u"=", answer->written, chosen.symbol});
    lines.push_back(AgreesAtLastDigit(inChosen, *answer)
                        ? Concat({u"核对：所填的", typed, u"与计算结果一致。"})
                        : Concat({u"核对：所填的", typed, u"与计算结果不一致：应为",
                                  FormatForSolution(inChosen).text, chosen.symbol, u"。"}));
    solution.lines = std::move(lines);
    return solution;
  }
  const std::u16string valueText = FormatRounded(inChosen);
  // A box text that would not read back as a double is out of range.
  if (!ParseNumber(valueText)) {
    return Unexpected<ChainFailure>{{std::u16string(prompts::kOutOfRange), asked.id}};
  }
  const WrittenNumber written = FormatForSolution(inChosen);
  // Uses "约为" when the formatted value is approximate, otherwise "为".
  lines.push_back(Concat({u"答：", asked.name, written.approximate ? u"约为" : u"为", written.text,
                          chosen.symbol, u"。"}));
  solution.found = asked.id;
  solution.value = ToDouble(inChosen);
  solution.valueText = valueText;
  solution.lines = std::move(lines);
  solution.problem = Concat({u"综合计算：", Joined(stated, u"，"), u"，求", asked.symbol});
  return solution;
}

}  // namespace qingyan
