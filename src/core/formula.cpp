#include "formula.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "exact_number.h"
#include "number_text.h"
#include "solution_text.h"
#include "unit_factor.h"

namespace qingyan {
namespace {

constexpr std::u16string_view kNegativeRadicand = u"被开方数不能为负数！";
constexpr std::u16string_view kAllFilled = u"每个框都已填写：请清空要求的量再运算";

mpz_class Integer(std::int64_t value) {
  // gmpxx takes long, which has 32 bits on Windows: the digits carry any 64-bit value.
  return mpz_class(std::to_string(value));
}

mpq_class RationalOf(const Ratio& ratio) {
  mpq_class value(Integer(ratio.numerator), Integer(ratio.denominator));
  value.canonicalize();
  return value;
}

std::u16string Widened(const std::string& ascii) {
  return {ascii.begin(), ascii.end()};
}

std::u16string Grouped(std::u16string_view text) {
  return Concat({u"(", text, u")"});
}

std::u16string Joined(const std::vector<std::u16string>& pieces, std::u16string_view separator) {
  std::u16string text;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += separator;
    text += pieces[i];
  }
  return text;
}

// The relation solved for one unknown:
//   a product: unknown^root = constant · Π term.quantity^term.exponent
//   a sum:     unknown^power = Σ term.sign · term.quantity^power
// The terms in the order the solved formula writes them.
struct Solved {
  const Relation* relation = nullptr;
  const PhysicalQuantity* unknown = nullptr;
  std::vector<Term> terms;
  Ratio constant;
  int root = 1;

  [[nodiscard]] bool reciprocal() const {
    return relation->kind == RelationKind::kSum && relation->power < 0;
  }
};

// The exponent of a quantity in the product written as subject · constant⁻¹ · Π q^-e = 1.
int ExponentInBalance(const Relation& relation, const PhysicalQuantity* quantity) {
  if (quantity == relation.subject) return 1;
  for (const Term& term : relation.Terms()) {
    if (term.quantity == quantity) return -term.exponent;
  }
  return 0;
}

Solved Solve(const Relation& relation, const PhysicalQuantity& unknown) {
  Solved solved{
      .relation = &relation, .unknown = &unknown, .terms = {}, .constant = relation.constant};
  if (relation.kind == RelationKind::kProduct) {
    // unknown^E = constant · Π q^-E(q), raised to the sign of E.
    const int own = ExponentInBalance(relation, &unknown);
    const int sign = own > 0 ? 1 : -1;
    solved.root = std::abs(own);
    if (sign < 0) {
      const Ratio c = relation.constant;
      solved.constant =
          c.numerator < 0 ? Ratio{-c.denominator, -c.numerator} : Ratio{c.denominator, c.numerator};
    }
    for (const PhysicalQuantity* quantity : QuantitiesOf(relation)) {
      if (quantity != &unknown) {
        solved.terms.push_back({quantity, -ExponentInBalance(relation, quantity) * sign, 1});
      }
    }
    return solved;
  }
  if (&unknown == relation.subject) {
    solved.terms.assign(relation.Terms().begin(), relation.Terms().end());
    return solved;
  }
  // s·u = S - Σ others: the subject first where u is added, last where u is taken away.
  int own = 1;
  for (const Term& term : relation.Terms()) {
    if (term.quantity == &unknown) own = term.sign;
  }
  if (own > 0) solved.terms.push_back({relation.subject, 1, 1});
  for (const Term& term : relation.Terms()) {
    if (term.quantity != &unknown) solved.terms.push_back({term.quantity, 1, term.sign * -own});
  }
  if (own < 0) solved.terms.push_back({relation.subject, 1, -1});
  return solved;
}

// A quantity in a formula: its symbol, or its value with its unit.
struct Written {
  std::u16string text;
  bool negative = false;  // a value below 0
  bool compound = false;  // its unit holds "/" or "·": kg/m³, J/(kg·℃), kW·h
  bool bare = true;       // a symbol or a number without unit, squared without parentheses
};

using WriteQuantity = std::function<Written(const PhysicalQuantity&)>;

Written SymbolOf(const PhysicalQuantity& quantity) {
  return {std::u16string(quantity.symbol)};
}

// "9.8N/kg" for the number 9.8 of g.
Written ValueOf(std::u16string_view number, const PhysicalQuantity& quantity) {
  const std::u16string_view unit = quantity.unit().symbol;
  return {.text = Concat({number, unit}),
          .negative = number.starts_with(u'-'),
          .compound = unit.find_first_of(u"/·") != std::u16string_view::npos,
          .bare = unit.empty()};
}

// "1/R₂", "1/6Ω", "1/(-3Ω)", "1/(2kg/m³)".
std::u16string ReciprocalOf(const Written& written) {
  return Concat(
      {u"1/", written.negative || written.compound ? Grouped(written.text) : written.text});
}

// A factor of a product as written, and whether it is a compound unit not yet in parentheses.
struct Piece {
  std::u16string text;
  bool grouping = false;
};

// The product's right side: symbols side by side ("ρgh", "p/(ρg)", "U²/R"), or values joined by
// "×" ("5kg×9.8N/kg", "49N/(9.8N/kg)", "(6V)²/2Ω"). A negative value among others, and a value
// with its unit squared, is put in parentheses; so is a denominator of several factors and a
// compound unit next to the fraction bar.
std::u16string ProductText(const Solved& solved, const WriteQuantity& write, bool substituted) {
  const std::u16string_view join = substituted ? u"×" : u"";
  const std::int64_t a = solved.constant.numerator;
  const std::int64_t b = solved.constant.denominator;
  const std::string magnitude = std::to_string(a).substr(a < 0 ? 1 : 0);
  const std::size_t count = solved.terms.size() + (magnitude != "1" ? 1 : 0) + (b != 1 ? 1 : 0);
  std::vector<Piece> over;
  std::vector<Piece> under;
  if (magnitude != "1") over.push_back({Widened(magnitude), false});
  if (b != 1) under.push_back({Widened(std::to_string(b)), false});
  for (const Term& term : solved.terms) {
    const Written written = write(*term.quantity);
    Piece piece{written.text, written.compound};
    if (std::abs(term.exponent) == 2) {
      const bool plain = written.bare && !written.negative;
      piece = {Concat({plain ? written.text : Grouped(written.text), u"²"}), false};
    } else if (written.negative && count > 1) {
      piece = {Grouped(written.text), false};
    }
    (term.exponent > 0 ? over : under).push_back(std::move(piece));
  }
  const auto texts = [](const std::vector<Piece>& pieces) {
    std::vector<std::u16string> result;
    result.reserve(pieces.size());
    for (const Piece& piece : pieces) result.push_back(piece.text);
    return result;
  };
  std::u16string text = over.empty() ? u"1" : Joined(texts(over), join);
  if (!under.empty()) {
    if (over.size() == 1 && over.front().grouping) text = Grouped(text);
    std::u16string denominator = Joined(texts(under), join);
    if (under.size() > 1 || under.front().grouping) denominator = Grouped(denominator);
    text = Concat({text, u"/", denominator});
  }
  return a < 0 ? Concat({u"-", text}) : text;
}

// The sum's right side: "G-F拉", "1/R-1/R₂", "10N-(-4N)", "1/2Ω-1/6Ω".
std::u16string SumText(const Solved& solved, const WriteQuantity& write) {
  std::u16string text;
  for (std::size_t i = 0; i < solved.terms.size(); ++i) {
    const Term& term = solved.terms[i];
    const Written written = write(*term.quantity);
    const bool grouped = !solved.reciprocal() && written.negative;
    const std::u16string piece = solved.reciprocal() ? ReciprocalOf(written) : written.text;
    if (i > 0 || term.sign < 0) text += term.sign < 0 ? u"-" : u"+";
    text += grouped && (i > 0 || term.sign < 0) ? Grouped(piece) : piece;
  }
  return text;
}

// The right side of the solved formula, with symbols or with values.
std::u16string Expression(const Solved& solved, const WriteQuantity& write, bool substituted) {
  if (solved.relation->kind == RelationKind::kSum) return SumText(solved, write);
  std::u16string product = ProductText(solved, write, substituted);
  if (solved.root != 2) return product;
  const bool single = !substituted && solved.terms.size() == 1 &&
                      solved.terms.front().exponent == 1 && solved.constant.numerator == 1 &&
                      solved.constant.denominator == 1;
  return Concat({u"√", single ? product : Grouped(product)});
}

// "m", or "1/R₁" where the sum is one of reciprocals.
std::u16string LeftSide(const Solved& solved) {
  const std::u16string symbol(solved.unknown->symbol);
  return solved.reciprocal() ? Concat({u"1/", symbol}) : symbol;
}

std::u16string SolvedText(const Solved& solved) {
  return Concat({LeftSide(solved), u"=", Expression(solved, SymbolOf, false)});
}

// The subject alone on the left, for checking filled boxes: "mg", "1/(1/R₁+1/R₂)".
std::u16string SubjectExpression(const Relation& relation) {
  const Solved solved = Solve(relation, *relation.subject);
  const std::u16string expression = Expression(solved, SymbolOf, false);
  return solved.reciprocal() ? Concat({u"1/", Grouped(expression)}) : expression;
}

// A typed number read for the arithmetic: as the solution repeats it, as a double in its
// written unit, and exactly in the SI unit (from the double where the text is too long to read
// exactly).
struct Reading {
  std::u16string rounded;
  double nearest = 0;
  mpq_class si;
  bool exact = true;
};

Expected<Reading, Failure> Read(const PhysicalQuantity& quantity, std::u16string_view text) {
  const auto number = ParseNumber(text);
  if (!number) {
    const auto prompt =
        number.error() == NumberError::kOutOfRange ? prompts::kOutOfRange : prompts::kNotANumber;
    return Unexpected<Failure>{{prompt, quantity.id}};
  }
  const auto exact = ExactFromText(text);
  Reading reading{.rounded = RoundedTyped(text).value_or(u""),
                  .nearest = *number,
                  .si = exact ? *exact : mpq_class(*number),
                  .exact = exact.has_value()};
  reading.si *= FactorOf(quantity.unit());
  return reading;
}

// The typed numbers by quantity, the unknown's slot empty.
class Readings {
 public:
  explicit Readings(std::vector<const PhysicalQuantity*> quantities)
      : quantities_(std::move(quantities)), readings_(quantities_.size()) {}

  [[nodiscard]] std::size_t IndexOf(const PhysicalQuantity* quantity) const {
    return static_cast<std::size_t>(std::find(quantities_.begin(), quantities_.end(), quantity) -
                                    quantities_.begin());
  }
  [[nodiscard]] const Reading& Of(const PhysicalQuantity* quantity) const {
    return *readings_[IndexOf(quantity)];
  }
  void Set(std::size_t index, Reading reading) { readings_[index] = std::move(reading); }
  [[nodiscard]] bool Exact() const {
    return std::all_of(readings_.begin(), readings_.end(),
                       [](const auto& reading) { return !reading || reading->exact; });
  }

 private:
  std::vector<const PhysicalQuantity*> quantities_;
  std::vector<std::optional<Reading>> readings_;
};

mpq_class Raised(const mpq_class& base, int exponent) {
  mpq_class value = 1;
  for (int i = 0; i < std::abs(exponent); ++i) {
    if (exponent > 0) {
      value *= base;
    } else {
      value /= base;
    }
  }
  return value;
}

// The unknown in SI units, exactly; the zero divisor or the negative radicand met first.
Expected<QuadraticSurd, Failure> Evaluate(const Solved& solved, const Readings& readings) {
  const auto si = [&](const Term& term) -> const mpq_class& {
    return readings.Of(term.quantity).si;
  };
  const bool divides = solved.relation->kind == RelationKind::kProduct || solved.reciprocal();
  for (const Term& term : solved.terms) {
    const bool divisor = solved.relation->kind == RelationKind::kProduct ? term.exponent < 0 : true;
    if (divides && divisor && sgn(si(term)) == 0) {
      return Unexpected<Failure>{{prompts::kDivisionByZero, term.quantity->id}};
    }
  }
  if (solved.relation->kind == RelationKind::kProduct) {
    mpq_class value = RationalOf(solved.constant);
    for (const Term& term : solved.terms) value *= Raised(si(term), term.exponent);
    if (solved.root == 1) return QuadraticSurd{value, 0, 1};
    if (sgn(value) < 0) {
      const auto negative = std::find_if(solved.terms.begin(), solved.terms.end(),
                                         [&](const Term& term) { return sgn(si(term)) < 0; });
      const Term& culprit = negative != solved.terms.end() ? *negative : solved.terms.front();
      return Unexpected<Failure>{{kNegativeRadicand, culprit.quantity->id}};
    }
    return ExactSquareRoot(value);
  }
  mpq_class value = 0;
  for (const Term& term : solved.terms) {
    const mpq_class power = solved.reciprocal() ? mpq_class(1 / si(term)) : si(term);
    value += term.sign > 0 ? power : mpq_class(-power);
  }
  if (!solved.reciprocal()) return QuadraticSurd{value, 0, 1};
  // 1/R₁ = 0: R₁ would be 1/0.
  if (sgn(value) == 0) {
    return Unexpected<Failure>{{prompts::kDivisionByZero, solved.terms.back().quantity->id}};
  }
  return QuadraticSurd{1 / value, 0, 1};
}

// An SI value in the unit the box writes.
QuadraticSurd InWrittenUnit(QuadraticSurd value, const PhysicalQuantity& quantity) {
  const mpq_class factor = FactorOf(quantity.unit());
  value.rational /= factor;
  value.coefficient /= factor;
  return value;
}

int SignOf(const QuadraticSurd& x) {
  const int rational = sgn(x.rational);
  const int root = sgn(x.coefficient);
  if (root == 0 || rational == root) return rational != 0 ? rational : root;
  if (rational == 0) return root;
  // Opposite signs: the part of larger magnitude decides.
  const mpq_class squared = x.rational * x.rational;
  const mpq_class rootSquared = x.coefficient * x.coefficient * x.radicand;
  return squared > rootSquared ? rational : squared < rootSquared ? root : 0;
}

// The given of the largest or smallest magnitude, for a result beyond the range of a double.
QuantityId Extreme(const Solved& solved, const Readings& readings) {
  QuantityId extreme = solved.terms.front().quantity->id;
  long largest = -1;
  for (const Term& term : solved.terms) {
    const mpq_class& value = readings.Of(term.quantity).si;
    if (sgn(value) == 0) continue;
    const long digits = std::labs(static_cast<long>(mpz_sizeinbase(value.get_num_mpz_t(), 10)) -
                                  static_cast<long>(mpz_sizeinbase(value.get_den_mpz_t(), 10)));
    if (digits > largest) {
      largest = digits;
      extreme = term.quantity->id;
    }
  }
  return extreme;
}

// "m=5kg".
std::u16string Statement(const PhysicalQuantity& quantity, std::u16string_view number) {
  return Concat({quantity.symbol, u"=", number, quantity.unit().symbol});
}

// The quantity on the horizontal axis: the first given without a preset, else the first given.
const PhysicalQuantity* HorizontalOf(const std::vector<const PhysicalQuantity*>& quantities,
                                     const PhysicalQuantity* unknown) {
  const PhysicalQuantity* first = nullptr;
  for (const PhysicalQuantity* quantity : quantities) {
    if (quantity == unknown) continue;
    if (quantity->preset.empty()) return quantity;
    if (first == nullptr) first = quantity;
  }
  return first;
}

AxisQuantity AxisOf(const PhysicalQuantity& quantity) {
  return {quantity.symbol, quantity.unit().symbol};
}

// The found quantity against the horizontal one with the other givens held, as y in the
// written units: y^root = k·x^power + shift.
PowerLaw LawOf(const Solved& solved, const Readings& readings, const PhysicalQuantity* horizontal) {
  const mpq_class xFactor = FactorOf(horizontal->unit());
  const mpq_class yFactor = FactorOf(solved.unknown->unit());
  const auto si = [&](const Term& term) -> const mpq_class& {
    return readings.Of(term.quantity).si;
  };
  if (solved.relation->kind == RelationKind::kProduct) {
    mpq_class coefficient = RationalOf(solved.constant);
    int power = 1;
    for (const Term& term : solved.terms) {
      if (term.quantity == horizontal) {
        power = term.exponent;
      } else {
        coefficient *= Raised(si(term), term.exponent);
      }
    }
    coefficient *= Raised(xFactor, power) / Raised(yFactor, solved.root);
    return {.power = power, .root = solved.root, .coefficient = ToDouble(coefficient), .shift = 0};
  }
  const int power = solved.relation->power;
  mpq_class shift = 0;
  int sign = 1;
  for (const Term& term : solved.terms) {
    if (term.quantity == horizontal) {
      sign = term.sign;
      continue;
    }
    const mpq_class value = Raised(si(term), power);
    shift += term.sign > 0 ? value : mpq_class(-value);
  }
  const mpq_class coefficient = sign * Raised(xFactor / yFactor, power);
  return {.power = power,
          .root = power,
          .coefficient = ToDouble(coefficient),
          .shift = ToDouble(mpq_class(shift / Raised(yFactor, power)))};
}

std::optional<std::u16string> Agreement(const FormulaDeclaration& formula,
                                        const std::vector<const PhysicalQuantity*>& quantities,
                                        const std::vector<std::u16string>& texts) {
  const Relation& relation = formula.relation;
  Readings readings(quantities);
  for (std::size_t i = 1; i < quantities.size(); ++i) {
    auto reading = Read(*quantities[i], texts[i]);
    if (!reading || !reading->exact) return std::nullopt;
    readings.Set(i, *reading);
  }
  const std::optional<std::u16string> filled = RoundedTyped(texts.front());
  const auto computed = Evaluate(Solve(relation, *relation.subject), readings);
  if (!filled || !computed) return std::nullopt;
  const std::u16string rounded = FormatRounded(InWrittenUnit(*computed, *relation.subject));
  return Concat({u"按", WrittenForm(formula), u"，", SubjectExpression(relation), u"=", rounded,
                 u"，与所填的", relation.subject->symbol, u"=", *filled,
                 rounded == *filled ? u"一致" : u"不一致"});
}

Outcome SolveFor(const FormulaDeclaration& formula,
                 const std::vector<const PhysicalQuantity*>& quantities,
                 const std::vector<std::u16string>& texts, std::size_t blank) {
  const Relation& relation = formula.relation;
  const PhysicalQuantity& unknown = *quantities[blank];
  Readings readings(quantities);
  std::vector<std::u16string> givens;
  for (std::size_t i = 0; i < quantities.size(); ++i) {
    if (i == blank) continue;
    auto reading = Read(*quantities[i], texts[i]);
    if (!reading) return Unexpected<Failure>{reading.error()};
    givens.push_back(Statement(*quantities[i], reading->rounded));
    readings.Set(i, *reading);
  }
  const Solved solved = Solve(relation, unknown);
  const auto si = Evaluate(solved, readings);
  if (!si) return Unexpected<Failure>{si.error()};
  const QuadraticSurd exact = InWrittenUnit(*si, unknown);
  const std::u16string valueText = FormatRounded(exact);
  // A box text that would not read back as a double is out of range.
  if (!ParseNumber(valueText)) {
    return Unexpected<Failure>{{prompts::kOutOfRange, Extreme(solved, readings)}};
  }
  const ExactText exactText =
      readings.Exact() ? ExactValueText(exact) : Unexpected<NoExactText>{NoExactText::kTooLong};

  // 已知, 求, 解 with the formula solved where it must be, the value, 答.
  const Written found = ValueOf(valueText, unknown);
  const WriteQuantity valueOf = [&](const PhysicalQuantity& quantity) {
    return ValueOf(readings.Of(&quantity).rounded, quantity);
  };
  const std::u16string solvedText = SolvedText(solved);
  const std::u16string written = WrittenForm(formula);
  const std::u16string working = Concat({solvedText, u"=", Expression(solved, valueOf, true), u"=",
                                         solved.reciprocal() ? ReciprocalOf(found) : found.text});
  std::vector<std::u16string> lines{Concat({kGiven, Joined(givens, u"，")}),
                                    Concat({u"求：", unknown.symbol})};
  if (&unknown != relation.subject || written != solvedText) {
    lines.push_back(Concat({u"解：由", written, u"得", solvedText}));
    lines.push_back(working);
  } else {
    lines.push_back(Concat({u"解：", working}));
  }
  if (solved.reciprocal()) lines.push_back(Statement(unknown, valueText));
  lines.push_back(Concat({u"答：", unknown.name, u"为", found.text, u"。"}));

  std::vector<std::u16string> notes;
  for (const PhysicalQuantity* quantity : quantities) {
    const int sign = quantity == &unknown ? SignOf(exact) : sgn(readings.Of(quantity).si);
    if (quantity->cannotBeNegative && sign < 0) {
      notes.push_back(Concat({u"注意：", quantity->name, u"为负数，不合实际"}));
    }
  }

  const PhysicalQuantity* horizontal = HorizontalOf(quantities, &unknown);
  const Reading& x = readings.Of(horizontal);
  std::vector<std::u16string> held;
  for (const PhysicalQuantity* quantity : quantities) {
    if (quantity != &unknown && quantity != horizontal) {
      held.push_back(Statement(*quantity, readings.Of(quantity).rounded));
    }
  }
  const double value = ToDouble(exact);
  Figure figure =
      PowerCurveFigure(AxisOf(*horizontal), AxisOf(unknown), LawOf(solved, readings, horizontal),
                       FigurePoint{x.nearest, value}, Joined(held, u"，"),
                       {x.rounded, exactText ? *exactText : u""});
  return Solution{
      .found = unknown.id,
      .value = value,
      .valueText = valueText,
      .lines = std::move(lines),
      .appends = false,
      .exactLine = ExactLine(unknown.symbol, exactText),
      .notes = std::move(notes),
      .problem = Concat({formula.name, u"：", Joined(givens, u"，"), u"，求", unknown.symbol}),
      .figure = std::move(figure)};
}

}  // namespace

std::vector<const PhysicalQuantity*> QuantitiesOf(const Relation& relation) {
  std::vector<const PhysicalQuantity*> quantities{relation.subject};
  for (const Term& term : relation.Terms()) quantities.push_back(term.quantity);
  return quantities;
}

std::optional<std::string> Malformation(const FormulaDeclaration& formula) {
  const Relation& relation = formula.relation;
  if (formula.id.empty() || formula.name.empty()) return "the formula has no id or no name";
  if (relation.subject == nullptr || relation.termCount == 0) return "the relation is empty";
  std::set<const PhysicalQuantity*> seen;
  std::set<QuantityId> ids;
  for (const PhysicalQuantity* quantity : QuantitiesOf(relation)) {
    if (quantity == nullptr) return "a term has no quantity";
    if (!seen.insert(quantity).second || !ids.insert(quantity->id).second) {
      return "the quantity " + std::string(quantity->id) + " occurs twice";
    }
    if (quantity->written >= quantity->units.size()) {
      return "the quantity " + std::string(quantity->id) + " writes no unit of its own";
    }
  }
  for (const Term& term : relation.Terms()) {
    const std::string id(term.quantity->id);
    if (relation.kind == RelationKind::kProduct) {
      if (term.sign != 1 || (std::abs(term.exponent) != 1 && std::abs(term.exponent) != 2)) {
        return "the exponent of " + id + " is not ±1 or ±2";
      }
    } else if (term.exponent != 1 || std::abs(term.sign) != 1) {
      return "the term " + id + " has an exponent or a sign other than 1 or ±1";
    }
  }
  if (relation.kind == RelationKind::kProduct &&
      (relation.constant.numerator == 0 || relation.constant.denominator <= 0)) {
    return "the constant is 0 or has no positive denominator";
  }
  if (relation.kind == RelationKind::kSum && std::abs(relation.power) != 1) {
    return "a sum is of the quantities or of their reciprocals";
  }
  return std::nullopt;
}

std::u16string DerivedForm(const Relation& relation) {
  return SolvedText(Solve(relation, *relation.subject));
}

std::u16string WrittenForm(const FormulaDeclaration& formula) {
  return formula.written.empty() ? DerivedForm(formula.relation) : std::u16string(formula.written);
}

std::u16string SolvedFormula(const Relation& relation, const PhysicalQuantity& unknown) {
  return SolvedText(Solve(relation, unknown));
}

std::u16string Legend(const FormulaDeclaration& formula) {
  std::u16string legend = WrittenForm(formula);
  for (const PhysicalQuantity* quantity : QuantitiesOf(formula.relation)) {
    const std::u16string_view unit = quantity->unit().symbol;
    legend += Concat({u"　", quantity->symbol, u"：", quantity->name,
                      unit.empty() ? u"" : Concat({u"（", unit, u"）"})});
  }
  return legend;
}

Outcome DeclaredCalculator::Run(std::string_view command, const InputTexts& inputs) {
  if (command != kDeclaredCommands[0]) return Solution{};
  const std::vector<const PhysicalQuantity*> quantities = QuantitiesOf(formula_.relation);
  std::vector<std::u16string> texts;
  std::vector<std::size_t> blanks;
  for (const PhysicalQuantity* quantity : quantities) {
    std::u16string text = inputs.Text(quantity->id);
    if (IsBlankField(text)) blanks.push_back(texts.size());
    // A box written in % reads "80%" as the 80 it means; the blank check sees the text as typed.
    texts.emplace_back(quantity->unit().symbol == u"%" ? WithoutPercentSign(text) : text);
  }
  if (blanks.size() > 1) {
    return Unexpected<Failure>{{prompts::kOnlyOneBlank, quantities[blanks[1]]->id}};
  }
  if (blanks.empty()) {
    Solution allFilled;
    allFilled.notes.emplace_back(kAllFilled);
    if (auto agreement = Agreement(formula_, quantities, texts)) {
      allFilled.notes.push_back(std::move(*agreement));
    }
    return allFilled;
  }
  return SolveFor(formula_, quantities, texts, blanks.front());
}

Figure DeclaredCalculator::InitialFigure() const {
  const std::vector<const PhysicalQuantity*> quantities = QuantitiesOf(formula_.relation);
  const PhysicalQuantity* subject = formula_.relation.subject;
  return PowerCurveFigure(AxisOf(*HorizontalOf(quantities, subject)), AxisOf(*subject), {},
                          std::nullopt);
}

std::string_view DeclaredCalculator::CommandFor(QuantityId /*quantity*/) const {
  return kDeclaredCommands[0];
}

CalculatorKind DeclaredKind(const FormulaDeclaration& formula,
                            std::unique_ptr<Calculator> (*create)()) {
  std::vector<BoxDeclaration> boxes;
  for (const PhysicalQuantity* quantity : QuantitiesOf(formula.relation)) {
    boxes.push_back({.quantity = quantity->id,
                     .name = std::u16string(quantity->name),
                     .symbol = std::u16string(quantity->symbol),
                     .unit = std::u16string(quantity->unit().symbol),
                     .preset = std::u16string(quantity->preset),
                     .knownValues = quantity->knownValues});
  }
  return {.id = formula.id,
          .commands = kDeclaredCommands,
          .legend = Legend(formula),
          .create = create,
          .boxes = std::move(boxes),
          .builtTitle = std::u16string(formula.name),
          .subject = formula.subject,
          .formula = &formula};
}

}  // namespace qingyan
