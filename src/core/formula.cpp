#include "formula.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "exact_number.h"
#include "formula_steps.h"
#include "number_text.h"
#include "solution_text.h"
#include "typed_unit.h"
#include "unit_factor.h"

namespace qingyan {
namespace {

constexpr std::u16string_view kNegativeRadicand = u"被开方数不能为负数！";
constexpr std::u16string_view kAllFilled =
    u"每个框都已填写：已按公式核对；要求某个量，请清空它的框";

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

// The exponent of a quantity in the product written as subject · constant⁻¹ · Π q^-e = 1.
int ExponentInBalance(const Relation& relation, const PhysicalQuantity* quantity) {
  if (quantity == relation.subject) return 1;
  for (const Term& term : relation.Terms()) {
    if (term.quantity == quantity) return -term.exponent;
  }
  return 0;
}

}  // namespace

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

namespace {

// A quantity in a formula: its symbol, or its value with its unit.
struct Written {
  std::u16string text;
  bool negative = false;  // a value below 0
  bool compound = false;  // its unit holds "/" or "·": kg/m³, J/(kg·°C), kW·h
  bool bare = true;       // a symbol or a number without unit, squared without parentheses
};

using WriteQuantity = std::function<Written(const PhysicalQuantity&)>;

Written SymbolOf(const PhysicalQuantity& quantity) {
  return {std::u16string(quantity.symbol)};
}

// "9.8N/kg" for the number 9.8 of g. A power of ten and a fraction count as compounds:
// "2×10⁻⁴m³" is a product already, "1/3kg" a quotient.
Written ValueOf(std::u16string_view number, const Unit& unit) {
  return {.text = Concat({number, unit.symbol}),
          .negative = number.starts_with(u'-'),
          .compound = unit.symbol.find_first_of(u"/·") != std::u16string_view::npos ||
                      number.find_first_of(u"×/") != std::u16string_view::npos,
          .bare = unit.symbol.empty()};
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

}  // namespace

std::u16string SolvedText(const Solved& solved) {
  return Concat({LeftSide(solved), u"=", Expression(solved, SymbolOf, false)});
}

// The unit chosen beside the box, or the one the box uses.
const Unit& ChosenUnit(const PhysicalQuantity& quantity, const InputTexts& inputs) {
  const std::u16string symbol = inputs.ChosenUnit(quantity.id);
  const Unit* chosen = symbol.empty() ? nullptr : UnitNamed(quantity, symbol);
  return chosen != nullptr ? *chosen : quantity.unit();
}

Expected<Reading, Failure> Read(const PhysicalQuantity& quantity, std::u16string_view text,
                                const Unit& chosen) {
  const auto typed = SplitTypedUnit(quantity, text);
  if (!typed) return Unexpected<Failure>{typed.error()};
  const std::u16string_view digits = typed->number;
  const auto number = ParseNumber(digits);
  if (!number) {
    const auto prompt =
        number.error() == NumberError::kOutOfRange ? prompts::kOutOfRange : prompts::kNotANumber;
    return Unexpected<Failure>{{prompt, quantity.id}};
  }
  const auto exact = ExactFromText(digits);
  Reading reading{.written = NumberAsWritten(digits).value_or(RoundedTyped(digits).value_or(u"")),
                  .unit = typed->unit != nullptr ? typed->unit : &chosen,
                  .nearest = *number,
                  .si = exact ? *exact : mpq_class(*number),
                  .exact = exact.has_value(),
                  .unitTyped = typed->unit != nullptr,
                  .number = digits};
  reading.si *= FactorOf(*reading.unit);
  return reading;
}

Expected<Reading, Failure> ReadNotingUnit(const PhysicalQuantity& quantity,
                                          std::u16string_view text, const InputTexts& inputs,
                                          std::vector<TypedUnit>& typedUnits) {
  auto reading = Read(quantity, text, ChosenUnit(quantity, inputs));
  if (reading && reading->unitTyped) {
    typedUnits.push_back(
        {quantity.id, std::u16string(reading->number), std::u16string(reading->unit->symbol)});
  }
  return reading;
}

// An SI value in another unit, exactly.
QuadraticSurd InUnit(QuadraticSurd value, const Unit& unit) {
  const mpq_class factor = FactorOf(unit);
  value.rational /= factor;
  value.coefficient /= factor;
  return value;
}

namespace {

// "=0.5" or "≈0.333333": a value as the worked solution writes it, with the sign that joins it.
std::u16string Equated(const QuadraticSurd& value, const Unit& unit) {
  const WrittenNumber number = FormatForSolution(value);
  return Concat({number.approximate ? u"≈" : u"=", number.text, unit.symbol});
}

// The value of a reading as the substitution writes it, in the unit the box uses: as typed
// where it was given so, else converted ("0.5" for 500 g).
std::u16string InWrittenUnit(const Reading& reading, const PhysicalQuantity& quantity) {
  if (reading.unit == &quantity.unit()) return reading.written;
  return FormatForSolution(InUnit({reading.si, 0, 1}, quantity.unit())).text;
}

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

}  // namespace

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

namespace {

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

}  // namespace

// "m=500g", as the problem states it.
std::u16string Statement(const PhysicalQuantity& quantity, const Reading& reading) {
  return Concat({quantity.symbol, u"=", reading.written, reading.unit->symbol});
}

// A given as 已知 lists it: "m=5kg"; in another unit than the box uses, converted where a
// textbook does, "m=500g=0.5kg"; a value a problem chooses, "g取10N/kg".
std::u16string Given(const PhysicalQuantity& quantity, const Reading& reading) {
  if (!quantity.choices.empty()) {
    return Concat({quantity.symbol, u"取", reading.written, reading.unit->symbol});
  }
  std::u16string given = Statement(quantity, reading);
  if (reading.unit != &quantity.unit()) {
    given += Equated(InUnit({reading.si, 0, 1}, quantity.unit()), quantity.unit());
  }
  return given;
}

namespace {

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

AxisQuantity AxisOf(const PhysicalQuantity& quantity, const Unit& unit) {
  return {quantity.symbol, unit.symbol};
}

// The found quantity against the horizontal one with the other givens held, as y in its chosen
// unit and x in its typed one: y^root = k·x^power + shift.
PowerLaw LawOf(const Solved& solved, const Readings& readings, const PhysicalQuantity* horizontal,
               const Unit& found) {
  const mpq_class xFactor = FactorOf(*readings.Of(horizontal).unit);
  const mpq_class yFactor = FactorOf(found);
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

// The readings of the boxes, all or all but the blank, and the units typed into them.
struct Givens {
  Readings readings;
  std::vector<TypedUnit> typedUnits;
};

Expected<Givens, Failure> ReadGivens(const std::vector<const PhysicalQuantity*>& quantities,
                                     const std::vector<std::u16string>& texts,
                                     const InputTexts& inputs, std::optional<std::size_t> blank) {
  Givens givens{Readings(quantities), {}};
  for (std::size_t i = 0; i < quantities.size(); ++i) {
    if (i == blank) continue;
    auto reading = ReadNotingUnit(*quantities[i], texts[i], inputs, givens.typedUnits);
    if (!reading) return Unexpected<Failure>{reading.error()};
    givens.readings.Set(i, std::move(*reading));
  }
  return givens;
}

}  // namespace

// The solved formula with the values put in, each in the unit the box uses, and the result,
// converted to the chosen unit where that is another: "ρ=m/V=0.5kg/(2×10⁻⁴m³)=2.5×10³kg/m³
// =2.5g/cm³". Where the sum is one of reciprocals the result follows on a line of its own.
std::vector<std::u16string> Working(const Solved& solved, const Readings& readings,
                                    const QuadraticSurd& si, const Unit& chosen) {
  const PhysicalQuantity& unknown = *solved.unknown;
  const QuadraticSurd inWritten = InUnit(si, unknown.unit());
  const WrittenNumber result = FormatForSolution(inWritten);
  const WriteQuantity valueOf = [&readings](const PhysicalQuantity& quantity) {
    return ValueOf(InWrittenUnit(readings.Of(&quantity), quantity), quantity.unit());
  };
  const std::u16string conversion =
      &chosen != &unknown.unit() ? Equated(InUnit(si, chosen), chosen) : std::u16string();
  const std::u16string working =
      Concat({SolvedText(solved), u"=", Expression(solved, valueOf, true),
              result.approximate ? u"≈" : u"="});
  const Written found = ValueOf(result.text, unknown.unit());
  if (!solved.reciprocal()) return {Concat({working, found.text, conversion})};
  return {Concat({working, ReciprocalOf(found)}),
          Concat({unknown.symbol, Equated(inWritten, unknown.unit()), conversion})};
}

// The found quantity against a given one, the others held, through its value; with the value
// the student gave for it, that point too.
Figure CurveThrough(const Solved& solved, const Readings& readings,
                    const std::vector<const PhysicalQuantity*>& quantities, const Unit& chosen,
                    const QuadraticSurd& value, std::u16string_view exactText,
                    const std::optional<TypedPoint>& typed) {
  const PhysicalQuantity& unknown = *solved.unknown;
  const PhysicalQuantity* horizontal = HorizontalOf(quantities, &unknown);
  const Reading& x = readings.Of(horizontal);
  std::vector<std::u16string> held;
  for (const PhysicalQuantity* quantity : quantities) {
    if (quantity != &unknown && quantity != horizontal) {
      held.push_back(Statement(*quantity, readings.Of(quantity)));
    }
  }
  return PowerCurveFigure(AxisOf(*horizontal, *x.unit), AxisOf(unknown, chosen),
                          LawOf(solved, readings, horizontal, chosen),
                          FigurePoint{x.nearest, ToDouble(value)}, Joined(held, u"，"),
                          {x.written, std::u16string(exactText)}, typed);
}

namespace {

Outcome SolveFor(const FormulaDeclaration& formula,
                 const std::vector<const PhysicalQuantity*>& quantities,
                 const std::vector<std::u16string>& texts, const InputTexts& inputs,
                 std::size_t blank) {
  const Relation& relation = formula.relation;
  const PhysicalQuantity& unknown = *quantities[blank];
  auto read = ReadGivens(quantities, texts, inputs, blank);
  if (!read) return Unexpected<Failure>{read.error()};
  const Readings& readings = read->readings;
  std::vector<std::u16string> givens;
  std::vector<std::u16string> stated;
  for (std::size_t i = 0; i < quantities.size(); ++i) {
    if (i == blank) continue;
    givens.push_back(Given(*quantities[i], readings.Of(quantities[i])));
    stated.push_back(Statement(*quantities[i], readings.Of(quantities[i])));
  }
  const Solved solved = Solve(relation, unknown);
  const auto si = Evaluate(solved, readings);
  if (!si) return Unexpected<Failure>{si.error()};
  const Unit& chosen = ChosenUnit(unknown, inputs);
  const QuadraticSurd exact = InUnit(*si, chosen);
  const std::u16string valueText = FormatRounded(exact);
  // A box text that would not read back as a double is out of range.
  if (!ParseNumber(valueText)) {
    return Unexpected<Failure>{{prompts::kOutOfRange, Extreme(solved, readings)}};
  }
  const ExactText exactText =
      readings.Exact() ? ExactValueText(exact) : Unexpected<NoExactText>{NoExactText::kTooLong};

  // 已知 with its conversions, 求, 解 from the formula as the textbook writes it, solved where it
  // must be, the values put in, 答.
  const std::u16string solvedText = SolvedText(solved);
  const std::u16string written = WrittenForm(formula);
  std::vector<std::u16string> lines{
      Concat({kGiven, Joined(givens, u"，")}), Concat({u"求：", unknown.symbol}),
      Concat({u"解：由", written, u"得", written != solvedText ? solvedText : u""})};
  for (std::u16string& line : Working(solved, readings, *si, chosen)) {
    lines.push_back(std::move(line));
  }
  const WrittenNumber answer = FormatForSolution(exact);
  lines.push_back(Concat({u"答：", unknown.name, answer.approximate ? u"约为" : u"为", answer.text,
                          chosen.symbol, u"。"}));

  std::vector<std::u16string> notes;
  for (const PhysicalQuantity* quantity : quantities) {
    const int sign = quantity == &unknown ? SignOf(exact) : sgn(readings.Of(quantity).si);
    if (quantity->cannotBeNegative && sign < 0) {
      notes.push_back(Concat({u"注意：", quantity->name, u"为负数，不合实际"}));
    }
  }

  const double value = ToDouble(exact);
  Figure figure = CurveThrough(solved, readings, quantities, chosen, exact,
                               exactText ? *exactText : u"", std::nullopt);
  return Solution{
      .found = unknown.id,
      .value = value,
      .valueText = valueText,
      .lines = std::move(lines),
      .appends = false,
      .exactLine = ExactLine(unknown.symbol, exactText),
      .notes = std::move(notes),
      .problem = Concat({formula.name, u"：", Joined(stated, u"，"), u"，求", unknown.symbol}),
      .figure = std::move(figure),
      .typedUnits = std::move(read->typedUnits)};
}

// Half a unit in the last place of a typed decimal, in its own unit: 0.05 for "0.6", 500 for
// "4.2×10⁵"; 0 for a fraction, which only its own value matches.
mpq_class HalfLastPlace(std::u16string_view number) {
  const std::optional<std::string> ascii = NumberAscii(number);
  if (!ascii || ascii->find('/') != std::string::npos) return 0;
  const std::size_t exponentAt = ascii->find_first_of("eE");
  const std::string mantissa = ascii->substr(0, exponentAt);
  const std::size_t point = mantissa.find('.');
  long places = point == std::string::npos ? 0 : static_cast<long>(mantissa.size() - point - 1);
  if (exponentAt != std::string::npos) {
    // A typed exponent too large to matter leaves only an exact match.
    const std::string exponent = ascii->substr(exponentAt + 1);
    if (exponent.size() > 4) return 0;
    places -= std::stol(exponent);
  }
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(places)));
  return places >= 0 ? mpq_class(1, 2) / power : mpq_class(power, 2);
}

}  // namespace

bool AgreesAtLastDigit(const QuadraticSurd& computed, const Reading& answer) {
  const mpq_class half = HalfLastPlace(answer.number);
  const mpq_class typed = answer.si / FactorOf(*answer.unit);
  QuadraticSurd below = computed;
  below.rational -= typed + half;
  QuadraticSurd above = computed;
  above.rational -= typed - half;
  return SignOf(below) <= 0 && SignOf(above) >= 0;
}

namespace {

// Every box filled: the subject computed from the others and set against the student's answer,
// which agrees where it is the computed value rounded at the student's last digit.
Outcome Check(const FormulaDeclaration& formula,
              const std::vector<const PhysicalQuantity*>& quantities,
              const std::vector<std::u16string>& texts, const InputTexts& inputs) {
  const Relation& relation = formula.relation;
  const PhysicalQuantity& subject = *relation.subject;
  auto read = ReadGivens(quantities, texts, inputs, std::nullopt);
  if (!read) return Unexpected<Failure>{read.error()};
  const Readings& readings = read->readings;
  const Solved solved = Solve(relation, subject);
  const auto si = Evaluate(solved, readings);
  if (!si) return Unexpected<Failure>{si.error()};
  const Reading& answer = readings.Of(&subject);
  const Unit& unit = *answer.unit;
  const QuadraticSurd computed = InUnit(*si, unit);
  const bool agrees = AgreesAtLastDigit(computed, answer);

  std::vector<std::u16string> working = Working(solved, readings, *si, unit);
  std::u16string line =
      Concat({u"核对：", Joined(working, u"，"), u"，与所填的", answer.written, unit.symbol});
  line +=
      agrees
          ? u"一致。"
          : Concat({u"不一致：按公式应为", FormatForSolution(computed).text, unit.symbol, u"。"});
  Solution checked;
  checked.lines.push_back(std::move(line));
  checked.notes.emplace_back(kAllFilled);
  const ExactText exactText =
      readings.Exact() ? ExactValueText(computed) : Unexpected<NoExactText>{NoExactText::kTooLong};
  checked.exactLine = ExactLine(subject.symbol, exactText);
  checked.figure =
      CurveThrough(solved, readings, quantities, unit, computed, exactText ? *exactText : u"",
                   TypedPoint{answer.nearest, answer.written});
  checked.typedUnits = std::move(read->typedUnits);
  return checked;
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
    texts.push_back(inputs.Text(quantity->id));
    if (IsBlankField(texts.back())) blanks.push_back(texts.size() - 1);
  }
  if (blanks.size() > 1) {
    return Unexpected<Failure>{{prompts::kOnlyOneBlank, quantities[blanks[1]]->id}};
  }
  if (blanks.empty()) return Check(formula_, quantities, texts, inputs);
  return SolveFor(formula_, quantities, texts, inputs, blanks.front());
}

Figure DeclaredCalculator::InitialFigure() const {
  const std::vector<const PhysicalQuantity*> quantities = QuantitiesOf(formula_.relation);
  const PhysicalQuantity* subject = formula_.relation.subject;
  const PhysicalQuantity* horizontal = HorizontalOf(quantities, subject);
  return PowerCurveFigure(AxisOf(*horizontal, horizontal->unit()),
                          AxisOf(*subject, subject->unit()), {}, std::nullopt);
}

std::string_view DeclaredCalculator::CommandFor(QuantityId /*quantity*/) const {
  return kDeclaredCommands[0];
}

namespace {

// The units a box offers, the one it uses first: none where it has only that one.
std::vector<std::u16string> OfferedUnits(const PhysicalQuantity& quantity) {
  std::vector<std::u16string> units{std::u16string(quantity.unit().symbol)};
  for (const Unit& unit : quantity.units) {
    if (&unit != &quantity.unit() && !unit.symbol.empty()) units.emplace_back(unit.symbol);
  }
  return units.size() > 1 ? units : std::vector<std::u16string>();
}

}  // namespace

CalculatorKind DeclaredKind(const FormulaDeclaration& formula,
                            std::unique_ptr<Calculator> (*create)()) {
  std::vector<BoxDeclaration> boxes;
  for (const PhysicalQuantity* quantity : QuantitiesOf(formula.relation)) {
    boxes.push_back({.quantity = quantity->id,
                     .name = std::u16string(quantity->name),
                     .symbol = std::u16string(quantity->symbol),
                     .unit = std::u16string(quantity->unit().symbol),
                     .preset = std::u16string(quantity->preset),
                     .units = OfferedUnits(*quantity),
                     .choices = {quantity->choices.begin(), quantity->choices.end()},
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
