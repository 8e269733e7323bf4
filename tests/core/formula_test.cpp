// Formulas as data: the quantity catalogue, the relations solved for each of their quantities,
// the calculator every declaration gets (through the calculator interface, as a window runs
// it), its kind and its figure.
#include "core/formula.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "core/formulas/formulas.h"
#include "core/quantities.h"
#include "core/unit_factor.h"
#include "fake_fields.h"
#include "solver_cases.h"

namespace qingyan {
namespace {

using namespace quantities;
using testing::FakeFields;
using testing::Utf8;

// Test-only declarations of the school's other formulas.
constexpr FormulaDeclaration kDensityFormula{
    .id = "densityFormula",
    .name = u"密度",
    .relation = Product(kDensity, {{kMass}, {kVolume, -1}})};
// Uses kDensity rather than kLiquidDensity, so this relation solves with a plain ρ, as in p=ρgh
// and h=p/(ρg), unlike the program's own p=ρ液gh.
constexpr FormulaDeclaration kLiquidPressure{
    .id = "liquidPressure",
    .name = u"液体压强",
    .relation = Product(kPressure, {{kDensity}, {kGravityRatio}, {kDepth}})};
constexpr FormulaDeclaration kHeatingPower{
    .id = "heatingPower",
    .name = u"电功率",
    .relation = Product(kPower, {{kCurrent, 2}, {kResistance}})};
// Exponent -1 puts the factor below the line, giving P=U²/R. Solving for U gives U=√(PR), and
// solving for R gives R=U²/P.
constexpr FormulaDeclaration kVoltagePower{
    .id = "voltagePower",
    .name = u"电功率",
    .relation = Product(kPower, {{kVoltage, 2}, {kResistance, -1}})};
// Sum adds its terms, R=R₁+R₂, and solving for one term subtracts the other, R₁=R-R₂.
constexpr FormulaDeclaration kSeries{
    .id = "series",
    .name = u"串联电阻",
    .relation = Sum(kTotalResistance, {Plus(kResistance1), Plus(kResistance2)})};
// ReciprocalSum relates reciprocals, 1/R=1/R₁+1/R₂. Its solved forms stay reciprocal, as in
// 1/R₁=1/R-1/R₂, and a separate solution line inverts the result.
constexpr FormulaDeclaration kParallel{
    .id = "parallel",
    .name = u"并联电阻",
    .relation = ReciprocalSum(kTotalResistance, {Plus(kResistance1), Plus(kResistance2)})};
// Minus subtracts its term, F浮=G-F拉, so solving gives G=F浮+F拉 and F拉=G-F浮.
constexpr FormulaDeclaration kWeighing{
    .id = "weighing",
    .name = u"称重法测浮力",
    .relation = Sum(kBuoyantForce, {Plus(kWeight), Minus(kPullingForce)})};
// The relation holds in SI, with η as a fraction. .written keeps the textbook's ×100%, and the %
// unit's factor of 1/100 turns a fraction of 0.6 into the 60 shown in the box.
constexpr FormulaDeclaration kEfficiencyFormula{
    .id = "efficiencyFormula",
    .name = u"机械效率",
    .relation = Product(kEfficiency, {{kUsefulWork}, {kTotalWork, -1}}),
    .written = u"η=W有/W总×100%"};
// Declared already solved for F₁, as F₁=F₂l₂/l₁, while .written gives the balance form.
// WrittenForm returns the written form and DerivedForm the declared one.
constexpr FormulaDeclaration kLever{
    .id = "lever",
    .name = u"杠杆平衡条件",
    .relation = Product(kEffort, {{kLoad}, {kLoadArm}, {kEffortArm, -1}}),
    .written = u"F₁l₁=F₂l₂"};
// A constant other than 1: the work that gives a mass its speed, W=mv²/2.
constexpr FormulaDeclaration kKineticWork{
    .id = "kineticWork",
    .name = u"动能",
    .relation = Product(kWork, {{kMass}, {kSpeed, 2}}, {1, 2})};
// The remaining formulas of the catalogue's school, declared as the program would.
constexpr FormulaDeclaration kPressureFormula{
    .id = "pressureFormula",
    .name = u"压强",
    .relation = Product(kPressure, {{kPressingForce}, {kArea, -1}})};
// Declared with kLiquidDensity, so its solved forms keep ρ液 and V排, as V排=F浮/(ρ液g) shows.
constexpr FormulaDeclaration kArchimedes{
    .id = "archimedes",
    .name = u"浮力",
    .relation = Product(kBuoyantForce, {{kLiquidDensity}, {kGravityRatio}, {kDisplacedVolume}})};
constexpr FormulaDeclaration kWorkFormula{
    .id = "workFormula", .name = u"功", .relation = Product(kWork, {{kForce}, {kDistance}})};
// Solving for t gives t=W/P.
constexpr FormulaDeclaration kPowerFormula{
    .id = "powerFormula", .name = u"功率", .relation = Product(kPower, {{kWork}, {kTime, -1}})};
// Three factors: solving for Δt puts the remaining two in parentheses, Δt=Q/(cm).
constexpr FormulaDeclaration kHeatFormula{
    .id = "heatFormula",
    .name = u"热量",
    .relation = Product(kHeat, {{kSpecificHeat}, {kMass}, {kTemperatureChange}})};
constexpr FormulaDeclaration kOhm{.id = "ohm",
                                  .name = u"欧姆定律",
                                  .relation = Product(kCurrent, {{kVoltage}, {kResistance, -1}})};
constexpr FormulaDeclaration kElectricPower{.id = "electricPower",
                                            .name = u"电功率",
                                            .relation = Product(kPower, {{kVoltage}, {kCurrent}})};

// The declarations checked for well-formedness: the program's own gravity formula together with
// every test-only one above.
constexpr const FormulaDeclaration* kDeclarations[] = {&formulas::kGravity,
                                                       &kDensityFormula,
                                                       &kLiquidPressure,
                                                       &kHeatingPower,
                                                       &kVoltagePower,
                                                       &kSeries,
                                                       &kParallel,
                                                       &kWeighing,
                                                       &kEfficiencyFormula,
                                                       &kLever,
                                                       &kKineticWork,
                                                       &kPressureFormula,
                                                       &kArchimedes,
                                                       &kWorkFormula,
                                                       &kPowerFormula,
                                                       &kHeatFormula,
                                                       &kOhm,
                                                       &kElectricPower};

// ---- The catalogue

TEST(QuantityCatalogue, EveryUnitIsAPositiveRationalOfTheSiUnitWhichComesFirst) {
  // The checks below run once for every quantity the catalogue lists.
  for (const PhysicalQuantity* quantity : QuantityCatalogue()) {
    SCOPED_TRACE(std::string(quantity->id));
    ASSERT_FALSE(quantity->units.empty());
    // The first unit is the SI one, with a factor of exactly 1. The relation is worked in it, and
    // other units convert to it through their factors.
    EXPECT_EQ(FactorOf(quantity->units.front()), 1);
    // written is used as an index into units, so it must be smaller than their count.
    EXPECT_LT(quantity->written, quantity->units.size());
    std::set<std::u16string_view> symbols;
    for (const Unit& unit : quantity->units) {
      // Numerator and denominator are each required to be positive. A negative over a negative
      // would give a positive factor and still be refused.
      EXPECT_GT(unit.numerator, 0) << Utf8(unit.symbol);
      EXPECT_GT(unit.denominator, 0) << Utf8(unit.symbol);
      EXPECT_GT(FactorOf(unit), 0);
      // Symbols are unique within a quantity, because a typed unit such as the g in 500g is
      // matched by its symbol.
      EXPECT_TRUE(symbols.insert(unit.symbol).second) << Utf8(unit.symbol) << " twice";
    }
    EXPECT_FALSE(quantity->symbol.empty());
    EXPECT_FALSE(quantity->name.empty());
  }
}

TEST(QuantityCatalogue, IdsAreCamelCaseAndUnique) {
  // Ids are unique across the catalogue and are camelCase ASCII: a lowercase first letter, then
  // only letters and digits. Box ids can then be widened char by char, as the kind test does.
  std::set<QuantityId> ids;
  for (const PhysicalQuantity* quantity : QuantityCatalogue()) {
    EXPECT_TRUE(ids.insert(quantity->id).second) << quantity->id;
    ASSERT_FALSE(quantity->id.empty());
    EXPECT_TRUE(quantity->id.front() >= 'a' && quantity->id.front() <= 'z') << quantity->id;
    EXPECT_TRUE(std::all_of(quantity->id.begin(), quantity->id.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    })) << quantity->id;
  }
}

TEST(QuantityCatalogue, FactorsAreExact) {
  // Units are picked by their index in each quantity's list. The factors are exact rationals: a
  // gram is 1/1000 kg, a km/h is 1000/3600 = 5/18 m/s, a kW·h is 1000 × 3600 = 3600000 J, and a
  // g/cm³ is 1000 kg/m³.
  EXPECT_EQ(FactorOf(kMass.units[1]), mpq_class(1, 1000));     // g
  EXPECT_EQ(FactorOf(kSpeed.units[1]), mpq_class(5, 18));      // km/h
  EXPECT_EQ(FactorOf(kWork.units[2]), mpq_class(3600000));     // kW·h
  EXPECT_EQ(FactorOf(kDensity.units[1]), mpq_class(1000));     // g/cm³
  // unit() of η is %, whose factor 1/100 maps the SI fraction to the per cent shown.
  EXPECT_EQ(FactorOf(kEfficiency.unit()), mpq_class(1, 100));  // %
  EXPECT_EQ(kEfficiency.unit().symbol, u"%");
  // g starts preset at 9.8 in N/kg.
  EXPECT_EQ(kGravityRatio.preset, u"9.8");
  EXPECT_EQ(kGravityRatio.unit().symbol, u"N/kg");
  // 64-bit factors survive a 32-bit long
  EXPECT_EQ(FactorOf(Unit{u"x", 3000000000000LL, 7}), mpq_class(mpz_class("3000000000000"), 7));
}

TEST(Declarations, AreWellFormedAndUseOnlyTheCatalogue) {
  const auto catalogue = QuantityCatalogue();
  for (const FormulaDeclaration* formula : kDeclarations) {
    SCOPED_TRACE(std::string(formula->id));
    // Same checks as for the program's book, applied here to the test-only declarations.
    const auto problem = Malformation(*formula);
    EXPECT_FALSE(problem.has_value()) << problem.value_or("");
    // Each quantity of the relation is found in the catalogue by address, and the id is named on
    // failure.
    for (const PhysicalQuantity* quantity : QuantitiesOf(formula->relation)) {
      EXPECT_NE(std::find(catalogue.begin(), catalogue.end(), quantity), catalogue.end())
          << quantity->id;
    }
  }
}

TEST(Declarations, MalformedOnesAreTold) {
  // Each declaration departs from a sound one in one part: a cubed volume, the subject among its
  // own factors, a zero constant, an empty relation, or an empty id. EXPECT_TRUE tests whether the
  // optional holds a problem.
  EXPECT_TRUE(Malformation({.id = "x", .name = u"x", .relation = Product(kMass, {{kVolume, 3}})}));
  EXPECT_TRUE(Malformation({.id = "x", .name = u"x", .relation = Product(kMass, {{kMass}})}));
  EXPECT_TRUE(
      Malformation({.id = "x", .name = u"x", .relation = Product(kMass, {{kVolume}}, {0, 1})}));
  EXPECT_TRUE(Malformation({.id = "x", .name = u"x", .relation = {}}));
  EXPECT_TRUE(Malformation({.id = "", .name = u"x", .relation = Product(kMass, {{kVolume}})}));
}

// ---- The formula solved for each quantity, as a textbook writes it

struct SolvedCase {
  const FormulaDeclaration* formula;
  const PhysicalQuantity* unknown;
  std::u16string_view text;
  // Names a failing case by formula, unknown and expected text.
  friend void PrintTo(const SolvedCase& c, std::ostream* out) {
    *out << c.formula->id << " for " << c.unknown->id << ": " << Utf8(c.text);
  }
};

class SolvedFormulas : public ::testing::TestWithParam<SolvedCase> {};

TEST_P(SolvedFormulas, AreWrittenAsATextbookWritesThem) {
  const SolvedCase& c = GetParam();
  // SolvedFormula writes the relation solved for one quantity, as text in the quantities' symbols.
  EXPECT_EQ(SolvedFormula(c.formula->relation, *c.unknown), c.text);
}

// Every quantity of each test-only relation. A denominator of two factors gets parentheses, as in
// ρ=p/(gh). A root wraps the whole radicand, as in I=√(P/R). The constant ½ moves across, so
// W=mv²/2 becomes m=2W/v² and v=√(2W/m). The efficiency's solved forms drop the ×100% of its
// written form.
INSTANTIATE_TEST_SUITE_P(
    EveryQuantityOfEveryRelation, SolvedFormulas,
    ::testing::Values(SolvedCase{&formulas::kGravity, &kWeight, u"G=mg"},
                      SolvedCase{&formulas::kGravity, &kMass, u"m=G/g"},
                      SolvedCase{&formulas::kGravity, &kGravityRatio, u"g=G/m"},
                      SolvedCase{&kDensityFormula, &kDensity, u"ρ=m/V"},
                      SolvedCase{&kDensityFormula, &kMass, u"m=ρV"},
                      SolvedCase{&kDensityFormula, &kVolume, u"V=m/ρ"},
                      SolvedCase{&kLiquidPressure, &kPressure, u"p=ρgh"},
                      SolvedCase{&kLiquidPressure, &kDensity, u"ρ=p/(gh)"},
                      SolvedCase{&kLiquidPressure, &kGravityRatio, u"g=p/(ρh)"},
                      SolvedCase{&kLiquidPressure, &kDepth, u"h=p/(ρg)"},
                      SolvedCase{&kHeatingPower, &kPower, u"P=I²R"},
                      SolvedCase{&kHeatingPower, &kCurrent, u"I=√(P/R)"},
                      SolvedCase{&kHeatingPower, &kResistance, u"R=P/I²"},
                      SolvedCase{&kVoltagePower, &kPower, u"P=U²/R"},
                      SolvedCase{&kVoltagePower, &kVoltage, u"U=√(PR)"},
                      SolvedCase{&kVoltagePower, &kResistance, u"R=U²/P"},
                      SolvedCase{&kSeries, &kTotalResistance, u"R=R₁+R₂"},
                      SolvedCase{&kSeries, &kResistance1, u"R₁=R-R₂"},
                      SolvedCase{&kSeries, &kResistance2, u"R₂=R-R₁"},
                      SolvedCase{&kParallel, &kTotalResistance, u"1/R=1/R₁+1/R₂"},
                      SolvedCase{&kParallel, &kResistance1, u"1/R₁=1/R-1/R₂"},
                      SolvedCase{&kParallel, &kResistance2, u"1/R₂=1/R-1/R₁"},
                      SolvedCase{&kWeighing, &kBuoyantForce, u"F浮=G-F拉"},
                      SolvedCase{&kWeighing, &kWeight, u"G=F浮+F拉"},
                      SolvedCase{&kWeighing, &kPullingForce, u"F拉=G-F浮"},
                      SolvedCase{&kEfficiencyFormula, &kEfficiency, u"η=W有/W总"},
                      SolvedCase{&kEfficiencyFormula, &kUsefulWork, u"W有=ηW总"},
                      SolvedCase{&kEfficiencyFormula, &kTotalWork, u"W总=W有/η"},
                      SolvedCase{&kLever, &kEffort, u"F₁=F₂l₂/l₁"},
                      SolvedCase{&kLever, &kLoad, u"F₂=F₁l₁/l₂"},
                      SolvedCase{&kLever, &kLoadArm, u"l₂=F₁l₁/F₂"},
                      SolvedCase{&kLever, &kEffortArm, u"l₁=F₂l₂/F₁"},
                      SolvedCase{&kKineticWork, &kWork, u"W=mv²/2"},
                      SolvedCase{&kKineticWork, &kMass, u"m=2W/v²"},
                      SolvedCase{&kKineticWork, &kSpeed, u"v=√(2W/m)"},
                      SolvedCase{&kOhm, &kCurrent, u"I=U/R"}, SolvedCase{&kOhm, &kVoltage, u"U=IR"},
                      SolvedCase{&kOhm, &kResistance, u"R=U/I"},
                      SolvedCase{&kHeatFormula, &kTemperatureChange, u"Δt=Q/(cm)"},
                      SolvedCase{&kArchimedes, &kDisplacedVolume, u"V排=F浮/(ρ液g)"},
                      SolvedCase{&kPowerFormula, &kTime, u"t=W/P"}));

TEST(WrittenForms, AreTheTextbooksWhereDeclaredElseDerived) {
  EXPECT_EQ(WrittenForm(formulas::kGravity), u"G=mg");
  // Lever's declared .written differs from the form derived from its relation.
  EXPECT_EQ(WrittenForm(kLever), u"F₁l₁=F₂l₂");
  EXPECT_EQ(DerivedForm(kLever.relation), u"F₁=F₂l₂/l₁");
  // Parallel resistance has no .written, yet its written form is still the reciprocal sum.
  EXPECT_EQ(WrittenForm(kParallel), u"1/R=1/R₁+1/R₂");
}

// ---- The calculator, through the calculator interface

FakeFields Boxes(const testing::Boxes& boxes) {
  // Fills a fresh FakeFields with the given texts. Boxes not named stay unset, and the calculator
  // reads them as blank.
  FakeFields fields;
  for (const auto& [box, text] : boxes) fields.SetText(box, text);
  return fields;
}

Outcome Press(const FormulaDeclaration& formula, const testing::Boxes& boxes) {
  // A fresh calculator for each press, so nothing carries over between presses. The fields are a
  // temporary, so tests that inspect boxes afterwards build their own.
  DeclaredCalculator calculator(formula);
  return calculator.Run("compute", Boxes(boxes));
}

// A press that finds the blank box: its value text, and where given, the whole worked solution
// and the exact line.
struct Found {
  const FormulaDeclaration* formula;
  testing::Boxes boxes;
  const char* found;
  std::u16string valueText;
  // Compared only when nonempty.
  std::u16string exactLine = {};
  // When nonempty, the whole solution line by line; empty leaves it unchecked.
  std::vector<std::u16string> lines = {};
  friend void PrintTo(const Found& c, std::ostream* out) {
    testing::PrintPress(0, c.boxes, out);
    *out << " of " << c.formula->id << " finds " << c.found << '=' << Utf8(c.valueText);
  }
};

class FindsTheBlankBox : public ::testing::TestWithParam<Found> {};

TEST_P(FindsTheBlankBox, WithItsDecimalExactLineAndSolution) {
  const Found& c = GetParam();
  DeclaredCalculator calculator(*c.formula);
  FakeFields fields = Boxes(c.boxes);
  // Run directly on the calculator returns the outcome without writing any box, so Show below
  // writes the found value in a separate step.
  const Outcome outcome = calculator.Run("compute", fields);
  ASSERT_TRUE(outcome.has_value()) << Utf8(outcome.error().prompt);
  EXPECT_EQ(outcome->found, c.found);
  EXPECT_EQ(outcome->valueText, c.valueText);
  // the double nearest the exact answer, which its 15 digits approximate
  EXPECT_NEAR(outcome->value, *ParseNumber(c.valueText), 1e-14 * std::fabs(outcome->value));
  if (!c.exactLine.empty()) {
    EXPECT_EQ(outcome->exactLine, c.exactLine);
  }
  if (!c.lines.empty()) {
    EXPECT_EQ(outcome->lines, c.lines);
  }
  // The box of the found quantity receives the value; the solution ends by stating it.
  fields.Show(outcome);
  EXPECT_EQ(fields.Text(c.found), c.valueText);
  // The solution's last line opens with 答： and closes with 。.
  EXPECT_TRUE(outcome->lines.back().starts_with(u"答："));
  EXPECT_TRUE(outcome->lines.back().ends_with(u"。"));
}

// Lines run 已知, 求, 解, the substitution, then 答, and a preset g reads 取 (take). When the unknown is
// the relation's own subject, 解 ends at 得. A divisor with a compound unit is parenthesised,
// 10N/(3N/kg), and a simple one is not, 49N/5kg. Squared values are wrapped, (3A)². An inexact
// result is written with ≈ to six digits, 3.33333, and its answer says 约为. An empty exact line is
// left unchecked.
INSTANTIATE_TEST_SUITE_P(
    HandCheckedCases, FindsTheBlankBox,
    ::testing::Values(
        // 重力, the real kind
        Found{&formulas::kGravity,
              {{"mass", u"5"}, {"gravityRatio", u"9.8"}},
              "weight",
              u"49",
              u"精确值：G=49",
              {u"已知：m=5kg，g取9.8N/kg", u"求：G", u"解：由G=mg得", u"G=mg=5kg×9.8N/kg=49N",
               u"答：重力为49N。"}},
        Found{&formulas::kGravity,
              {{"weight", u"49"}, {"gravityRatio", u"9.8"}},
              "mass",
              u"5",
              u"精确值：m=5",
              {u"已知：G=49N，g取9.8N/kg", u"求：m", u"解：由G=mg得m=G/g",
               u"m=G/g=49N/(9.8N/kg)=5kg", u"答：质量为5kg。"}},
        Found{&formulas::kGravity,
              {{"mass", u"0.5"}, {"gravityRatio", u"10"}},
              "weight",
              u"5",
              u"精确值：G=5"},
        // 10 ÷ 3, exactly and correctly rounded
        Found{&formulas::kGravity,
              {{"weight", u"10"}, {"gravityRatio", u"3"}},
              "mass",
              u"3.33333333333333",
              u"精确值：m=10/3",
              {u"已知：G=10N，g取3N/kg", u"求：m", u"解：由G=mg得m=G/g",
               u"m=G/g=10N/(3N/kg)≈3.33333kg", u"答：质量约为3.33333kg。"}},
        // 0.1 × 3 is 0.3, not the 0.30000000000000004 of doubles
        Found{&formulas::kGravity,
              {{"mass", u"0.1"}, {"gravityRatio", u"3"}},
              "weight",
              u"0.3",
              u"精确值：G=0.3"},
        Found{&formulas::kGravity,
              {{"weight", u"49"}, {"mass", u"5"}},
              "gravityRatio",
              u"9.8",
              u"精确值：g=9.8",
              {u"已知：G=49N，m=5kg", u"求：g", u"解：由G=mg得g=G/m", u"g=G/m=49N/5kg=9.8N/kg",
               u"答：重力与质量的比值为9.8N/kg。"}},
        // typed texts are repeated as typed, their significant zeros kept, full-width digits in
        // ASCII, powers of ten raised
        Found{&formulas::kGravity,
              {{"mass", u"５.０"}, {"gravityRatio", u"9.80"}},
              "weight",
              u"49",
              u"",
              {u"已知：m=5.0kg，g取9.80N/kg", u"求：G", u"解：由G=mg得", u"G=mg=5.0kg×9.80N/kg=49N",
               u"答：重力为49N。"}},
        Found{&formulas::kGravity,
              {{"mass", u"1.0x10^3"}, {"gravityRatio", u"10"}},
              "weight",
              u"10000",
              u"",
              {u"已知：m=1.0×10³kg，g取10N/kg", u"求：G", u"解：由G=mg得",
               u"G=mg=1.0×10³kg×10N/kg=10000N", u"答：重力为10000N。"}},
        // 10⁵ and beyond, and below 10⁻³, as a×10ⁿ
        Found{&formulas::kGravity,
              {{"mass", u"2.5e4"}, {"gravityRatio", u"9.8"}},
              "weight",
              u"245000",
              u"",
              {u"已知：m=2.5×10⁴kg，g取9.8N/kg", u"求：G", u"解：由G=mg得",
               u"G=mg=2.5×10⁴kg×9.8N/kg=2.45×10⁵N", u"答：重力为2.45×10⁵N。"}},
        Found{&formulas::kGravity,
              {{"weight", u"0.0049"}, {"gravityRatio", u"9.8"}},
              "mass",
              u"0.0005",
              u"精确值：m=0.0005",
              {u"已知：G=0.0049N，g取9.8N/kg", u"求：m", u"解：由G=mg得m=G/g",
               u"m=G/g=0.0049N/(9.8N/kg)=5×10⁻⁴kg", u"答：质量为5×10⁻⁴kg。"}},
        // ρ=m/V
        Found{&kDensityFormula,
              {{"mass", u"10"}, {"volume", u"2"}},
              "density",
              u"5",
              u"精确值：ρ=5",
              {u"已知：m=10kg，V=2m³", u"求：ρ", u"解：由ρ=m/V得", u"ρ=m/V=10kg/2m³=5kg/m³",
               u"答：密度为5kg/m³。"}},
        Found{&kDensityFormula,
              {{"density", u"3"}, {"mass", u"10"}},
              "volume",
              u"3.33333333333333",
              u"精确值：V=10/3",
              {u"已知：ρ=3kg/m³，m=10kg", u"求：V", u"解：由ρ=m/V得V=m/ρ",
               u"V=m/ρ=10kg/(3kg/m³)≈3.33333m³", u"答：体积约为3.33333m³。"}},
        Found{&kDensityFormula, {{"density", u"1000"}, {"volume", u"0.002"}}, "mass", u"2"},
        // p=ρgh
        Found{&kLiquidPressure,
              {{"density", u"1000"}, {"gravityRatio", u"9.8"}, {"depth", u"0.1"}},
              "pressure",
              u"980",
              u"精确值：p=980",
              {u"已知：ρ=1000kg/m³，g取9.8N/kg，h=0.1m", u"求：p", u"解：由p=ρgh得",
               u"p=ρgh=1000kg/m³×9.8N/kg×0.1m=980Pa", u"答：压强为980Pa。"}},
        Found{&kLiquidPressure,
              {{"pressure", u"980"}, {"density", u"1000"}, {"gravityRatio", u"9.8"}},
              "depth",
              u"0.1",
              u"精确值：h=0.1",
              {u"已知：p=980Pa，ρ=1000kg/m³，g取9.8N/kg", u"求：h", u"解：由p=ρgh得h=p/(ρg)",
               u"h=p/(ρg)=980Pa/(1000kg/m³×9.8N/kg)=0.1m", u"答：深度为0.1m。"}},
        // P=I²R: I=√(P/R)
        Found{&kHeatingPower,
              {{"power", u"18"}, {"resistance", u"2"}},
              "current",
              u"3",
              u"精确值：I=3",
              {u"已知：P=18W，R=2Ω", u"求：I", u"解：由P=I²R得I=√(P/R)", u"I=√(P/R)=√(18W/2Ω)=3A",
               u"答：电流为3A。"}},
        Found{&kHeatingPower,
              {{"power", u"20"}, {"resistance", u"2"}},
              "current",
              u"3.16227766016838",
              u"精确值：I=√10",
              {u"已知：P=20W，R=2Ω", u"求：I", u"解：由P=I²R得I=√(P/R)",
               u"I=√(P/R)=√(20W/2Ω)≈3.16228A", u"答：电流约为3.16228A。"}},
        Found{&kHeatingPower,
              {{"current", u"3"}, {"resistance", u"2"}},
              "power",
              u"18",
              u"精确值：P=18",
              {u"已知：I=3A，R=2Ω", u"求：P", u"解：由P=I²R得", u"P=I²R=(3A)²×2Ω=18W",
               u"答：功率为18W。"}},
        Found{&kHeatingPower,
              {{"power", u"18"}, {"current", u"3"}},
              "resistance",
              u"2",
              u"精确值：R=2",
              {u"已知：P=18W，I=3A", u"求：R", u"解：由P=I²R得R=P/I²", u"R=P/I²=18W/(3A)²=2Ω",
               u"答：电阻为2Ω。"}},
        // √(1/2) = √2/2
        Found{&kHeatingPower,
              {{"power", u"1"}, {"resistance", u"2"}},
              "current",
              u"0.707106781186548",
              u"精确值：I=√2/2"},
        // P=U²/R
        Found{&kVoltagePower,
              {{"voltage", u"6"}, {"resistance", u"2"}},
              "power",
              u"18",
              u"精确值：P=18",
              {u"已知：U=6V，R=2Ω", u"求：P", u"解：由P=U²/R得", u"P=U²/R=(6V)²/2Ω=18W",
               u"答：功率为18W。"}},
        Found{&kVoltagePower,
              {{"power", u"18"}, {"resistance", u"2"}},
              "voltage",
              u"6",
              u"精确值：U=6",
              {u"已知：P=18W，R=2Ω", u"求：U", u"解：由P=U²/R得U=√(PR)", u"U=√(PR)=√(18W×2Ω)=6V",
               u"答：电压为6V。"}},
        Found{&kVoltagePower, {{"power", u"18"}, {"voltage", u"6"}}, "resistance", u"2"},
        // R=R₁+R₂
        Found{&kSeries,
              {{"resistance1", u"3"}, {"resistance2", u"6"}},
              "totalResistance",
              u"9",
              u"精确值：R=9",
              {u"已知：R₁=3Ω，R₂=6Ω", u"求：R", u"解：由R=R₁+R₂得", u"R=R₁+R₂=3Ω+6Ω=9Ω",
               u"答：总电阻为9Ω。"}},
        Found{&kSeries,
              {{"totalResistance", u"9"}, {"resistance2", u"6"}},
              "resistance1",
              u"3",
              u"精确值：R₁=3",
              {u"已知：R=9Ω，R₂=6Ω", u"求：R₁", u"解：由R=R₁+R₂得R₁=R-R₂", u"R₁=R-R₂=9Ω-6Ω=3Ω",
               u"答：电阻R₁为3Ω。"}},
        // 1/R=1/R₁+1/R₂
        Found{&kParallel,
              {{"resistance1", u"3"}, {"resistance2", u"6"}},
              "totalResistance",
              u"2",
              u"精确值：R=2",
              {u"已知：R₁=3Ω，R₂=6Ω", u"求：R", u"解：由1/R=1/R₁+1/R₂得",
               u"1/R=1/R₁+1/R₂=1/3Ω+1/6Ω=1/2Ω", u"R=2Ω", u"答：总电阻为2Ω。"}},
        Found{&kParallel,
              {{"totalResistance", u"2"}, {"resistance1", u"3"}},
              "resistance2",
              u"6",
              u"精确值：R₂=6",
              {u"已知：R=2Ω，R₁=3Ω", u"求：R₂", u"解：由1/R=1/R₁+1/R₂得1/R₂=1/R-1/R₁",
               u"1/R₂=1/R-1/R₁=1/2Ω-1/3Ω=1/6Ω", u"R₂=6Ω", u"答：电阻R₂为6Ω。"}},
        Found{&kParallel,
              {{"totalResistance", u"2"}, {"resistance2", u"6"}},
              "resistance1",
              u"3",
              u"精确值：R₁=3"},
        // 1/(1/3 + 1/4) = 12/7
        Found{&kParallel,
              {{"resistance1", u"3"}, {"resistance2", u"4"}},
              "totalResistance",
              u"1.71428571428571",
              u"精确值：R=12/7",
              {u"已知：R₁=3Ω，R₂=4Ω", u"求：R", u"解：由1/R=1/R₁+1/R₂得",
               u"1/R=1/R₁+1/R₂=1/3Ω+1/4Ω≈1/1.71429Ω", u"R≈1.71429Ω", u"答：总电阻约为1.71429Ω。"}},
        // F浮=G-F拉
        Found{&kWeighing,
              {{"weight", u"10"}, {"pullingForce", u"6"}},
              "buoyantForce",
              u"4",
              u"精确值：F浮=4",
              {u"已知：G=10N，F拉=6N", u"求：F浮", u"解：由F浮=G-F拉得", u"F浮=G-F拉=10N-6N=4N",
               u"答：浮力为4N。"}},
        Found{&kWeighing,
              {{"buoyantForce", u"4"}, {"weight", u"10"}},
              "pullingForce",
              u"6",
              u"精确值：F拉=6",
              {u"已知：F浮=4N，G=10N", u"求：F拉", u"解：由F浮=G-F拉得F拉=G-F浮",
               u"F拉=G-F浮=10N-4N=6N", u"答：拉力为6N。"}},
        Found{&kWeighing,
              {{"buoyantForce", u"4"}, {"pullingForce", u"6"}},
              "weight",
              u"10",
              u"精确值：G=10",
              {u"已知：F浮=4N，F拉=6N", u"求：G", u"解：由F浮=G-F拉得G=F浮+F拉",
               u"G=F浮+F拉=4N+6N=10N", u"答：重力为10N。"}},
        // negative values in parentheses after a minus
        Found{&kWeighing,
              {{"weight", u"10"}, {"pullingForce", u"-6"}},
              "buoyantForce",
              u"16",
              u"精确值：F浮=16",
              {u"已知：G=10N，F拉=-6N", u"求：F浮", u"解：由F浮=G-F拉得",
               u"F浮=G-F拉=10N-(-6N)=16N", u"答：浮力为16N。"}},
        // η in per cent: the relation holds in SI, the boxes write %
        Found{&kEfficiencyFormula,
              {{"usefulWork", u"60"}, {"totalWork", u"100"}},
              "efficiency",
              u"60",
              u"精确值：η=60",
              {u"已知：W有=60J，W总=100J", u"求：η", u"解：由η=W有/W总×100%得η=W有/W总",
               u"η=W有/W总=60J/100J=60%", u"答：机械效率为60%。"}},
        Found{&kEfficiencyFormula,
              {{"efficiency", u"80"}, {"usefulWork", u"60"}},
              "totalWork",
              u"75",
              u"精确值：W总=75",
              {u"已知：η=80%，W有=60J", u"求：W总", u"解：由η=W有/W总×100%得W总=W有/η",
               u"W总=W有/η=60J/80%=75J", u"答：总功为75J。"}},
        Found{&kEfficiencyFormula,
              {{"efficiency", u"60"}, {"totalWork", u"100"}},
              "usefulWork",
              u"60",
              u"精确值：W有=60"},
        // a box written in % also takes the percent sign, half-width or full-width
        Found{&kEfficiencyFormula,
              {{"efficiency", u"80%"}, {"usefulWork", u"60"}},
              "totalWork",
              u"75",
              u"精确值：W总=75",
              {u"已知：η=80%，W有=60J", u"求：W总", u"解：由η=W有/W总×100%得W总=W有/η",
               u"W总=W有/η=60J/80%=75J", u"答：总功为75J。"}},
        Found{&kEfficiencyFormula,
              {{"efficiency", u"６０ ％"}, {"totalWork", u"1.0×10²"}},
              "usefulWork",
              u"60",
              u"精确值：W有=60"},
        // the textbook's form where it differs
        Found{&kLever,
              {{"load", u"10"}, {"loadArm", u"0.2"}, {"effortArm", u"0.5"}},
              "effort",
              u"4",
              u"精确值：F₁=4",
              {u"已知：F₂=10N，l₂=0.2m，l₁=0.5m", u"求：F₁", u"解：由F₁l₁=F₂l₂得F₁=F₂l₂/l₁",
               u"F₁=F₂l₂/l₁=10N×0.2m/0.5m=4N", u"答：动力为4N。"}},
        Found{&kLever,
              {{"effort", u"4"}, {"load", u"10"}, {"loadArm", u"0.2"}},
              "effortArm",
              u"0.5",
              u"精确值：l₁=0.5"},
        // a constant
        Found{&kKineticWork,
              {{"mass", u"2"}, {"speed", u"3"}},
              "work",
              u"9",
              u"精确值：W=9",
              {u"已知：m=2kg，v=3m/s", u"求：W", u"解：由W=mv²/2得", u"W=mv²/2=2kg×(3m/s)²/2=9J",
               u"答：功为9J。"}},
        Found{&kKineticWork,
              {{"work", u"9"}, {"mass", u"2"}},
              "speed",
              u"3",
              u"精确值：v=3",
              {u"已知：W=9J，m=2kg", u"求：v", u"解：由W=mv²/2得v=√(2W/m)",
               u"v=√(2W/m)=√(2×9J/2kg)=3m/s", u"答：速度为3m/s。"}}));

TEST(DeclaredCalculator, StatesTheProblemForTheSheet) {
  // The problem line gives the formula's name, then the givens with their units, g written with =
  // rather than the solution's 取, and ends with 求 and the unknown.
  const Outcome outcome = Press(formulas::kGravity, {{"mass", u"5"}, {"gravityRatio", u"9.8"}});
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(outcome->problem, u"重力：m=5kg，g=9.8N/kg，求G");
  // Positive inputs and results give no notes.
  EXPECT_TRUE(outcome->notes.empty());
  EXPECT_FALSE(outcome->appends);
}

TEST(DeclaredCalculator, NotesNegativeValuesThatCannotBe) {
  // A negative given is computed, not refused: -5 × 9.8 = -49, and the substitution puts -5kg in
  // parentheses.
  const Outcome outcome = Press(formulas::kGravity, {{"mass", u"-5"}, {"gravityRatio", u"9.8"}});
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(outcome->valueText, u"-49");
  EXPECT_EQ(outcome->lines[3], u"G=mg=(-5kg)×9.8N/kg=-49N");
  // The notes name the found quantity first and the negative given after it.
  EXPECT_EQ(outcome->notes, (std::vector<std::u16string>{u"注意：重力为负数，不合实际",
                                                         u"注意：质量为负数，不合实际"}));
  // a force may point either way: no note for a negative 功率's current
  const Outcome current = Press(kOhm, {{"voltage", u"-6"}, {"resistance", u"2"}});
  ASSERT_TRUE(current.has_value());
  EXPECT_TRUE(current->notes.empty());
  EXPECT_EQ(current->lines[3], u"I=U/R=(-6V)/2Ω=-3A");
}

TEST(DeclaredCalculator, RefusesAsTheDesignedWindowsDo) {
  struct Refusal {
    // Formula, boxes filled, expected prompt and culprit, the id of the box the refusal blames.
    const FormulaDeclaration* formula;
    testing::Boxes boxes;
    std::u16string_view prompt;
    QuantityId culprit;
  };
  // Boxes run weight, mass, g, so with two or three blanks the second blank, mass, is named. 1/0
  // is refused as no number, though fractions such as 10/3 are read. 1e300 × 1e10 = 1e310 exceeds
  // the largest double, near 1.8e308, and blames mass. 1 / 1e-320 = 1e320 likewise blames g. With
  // R=2 and R₁=2, 1/R₂ = 0, so R₂ cannot be formed and R₁ is blamed.
  for (const Refusal& c : {
           // two blanks: the second is named
           Refusal{&formulas::kGravity, {{"gravityRatio", u"9.8"}}, prompts::kOnlyOneBlank, "mass"},
           Refusal{&formulas::kGravity, {}, prompts::kOnlyOneBlank, "mass"},
           Refusal{&formulas::kGravity,
                   {{"mass", u"abc"}, {"gravityRatio", u"9.8"}},
                   prompts::kNotANumber,
                   "mass"},
           Refusal{&formulas::kGravity,
                   {{"mass", u"5"}, {"gravityRatio", u" "}},
                   prompts::kNotANumber,
                   "gravityRatio"},
           // "%" only where the quantity is written in %
           Refusal{&kEfficiencyFormula,
                   {{"efficiency", u"80"}, {"usefulWork", u"60%"}},
                   u"单位不对：有用功的单位可以是J、kJ、kW·h！",
                   "usefulWork"},
           Refusal{&kEfficiencyFormula,
                   {{"efficiency", u"%"}, {"usefulWork", u"60"}},
                   prompts::kNotANumber,
                   "efficiency"},
           Refusal{&kDensityFormula,
                   {{"mass", u"1/0"}, {"volume", u"2"}},
                   prompts::kNotANumber,
                   "mass"},
           Refusal{&formulas::kGravity,
                   {{"mass", u"1e999"}, {"gravityRatio", u"9.8"}},
                   prompts::kOutOfRange,
                   "mass"},
           // g = 0 when finding m
           Refusal{&formulas::kGravity,
                   {{"weight", u"49"}, {"gravityRatio", u"0"}},
                   prompts::kDivisionByZero,
                   "gravityRatio"},
           Refusal{&kDensityFormula,
                   {{"mass", u"10"}, {"volume", u"0"}},
                   prompts::kDivisionByZero,
                   "volume"},
           // the exact answer beyond double range, though every input is in it
           Refusal{&formulas::kGravity,
                   {{"mass", u"1e300"}, {"gravityRatio", u"1e10"}},
                   prompts::kOutOfRange,
                   "mass"},
           Refusal{&formulas::kGravity,
                   {{"weight", u"1"}, {"gravityRatio", u"1e-320"}},
                   prompts::kOutOfRange,
                   "gravityRatio"},
           // I=√(P/R) of a negative
           Refusal{&kHeatingPower,
                   {{"power", u"-18"}, {"resistance", u"2"}},
                   u"被开方数不能为负数！",
                   "power"},
           Refusal{&kParallel,
                   {{"totalResistance", u"2"}, {"resistance1", u"0"}},
                   prompts::kDivisionByZero,
                   "resistance1"},
           // 1/R₂ = 1/2 - 1/2 = 0
           Refusal{&kParallel,
                   {{"totalResistance", u"2"}, {"resistance1", u"2"}},
                   prompts::kDivisionByZero,
                   "resistance1"},
       }) {
    // Names the formula of a failing refusal.
    SCOPED_TRACE(c.formula->id);
    DeclaredCalculator calculator(*c.formula);
    FakeFields fields = Boxes(c.boxes);
    // The boxes are taken before the press so a refusal can be shown to leave every box untouched.
    const auto before = fields.boxes();
    // Pressing through the fields, as a window does, records a refusal in errors instead of
    // returning it.
    fields.Press(calculator, "compute");
    // A refusal reports exactly one failure, with its prompt and culprit.
    ASSERT_EQ(fields.errors.size(), 1u);
    EXPECT_EQ(fields.errors[0], (Failure{c.prompt, c.culprit}));
    EXPECT_EQ(fields.boxes(), before);
  }
}

TEST(DeclaredCalculator, ReadsEachBoxOnceAndOnlyItsOwn) {
  // Pressure is never filled yet is read, as the blank to find.
  DeclaredCalculator calculator(kLiquidPressure);
  FakeFields fields{{"density", u"1000"}, {"gravityRatio", u"9.8"}, {"depth", u"0.1"}};
  fields.Press(calculator, "compute");
  // Exactly the relation's four boxes are read, and no other box, such as the solution's.
  EXPECT_EQ(fields.asked,
            (std::set<std::string, std::less<>>{"pressure", "density", "gravityRatio", "depth"}));
}

TEST(DeclaredCalculator, AllBoxesFilledChecksTheAnswerAndChangesNoBox) {
  struct Case {
    const FormulaDeclaration* formula;
    testing::Boxes boxes;
    // The single check line expected.
    std::u16string check;
  };
  // With every box filled, the calculator checks the answer instead of solving. Agreement allows
  // for the rounding of the typed digits: 10/3 = 3.333… rounds to 3.33, so 3.33 agrees and 3.34
  // does not. 4.9×10¹ has two significant digits, and 49 rounds to it. A typed fraction agrees
  // only with its exact value. With units typed, 500 g is 0.5 kg and 200 cm³ is 2×10⁻⁴ m³, giving
  // 2500 kg/m³, which is checked as 2.5 g/cm³ in the unit the student typed.
  for (const Case& c : {
           Case{&formulas::kGravity,
                {{"weight", u"49"}, {"mass", u"5"}, {"gravityRatio", u"9.8"}},
                u"核对：G=mg=5kg×9.8N/kg=49N，与所填的49N一致。"},
           Case{&formulas::kGravity,
                {{"weight", u"50"}, {"mass", u"5"}, {"gravityRatio", u"9.8"}},
                u"核对：G=mg=5kg×9.8N/kg=49N，与所填的50N不一致：按公式应为49N。"},
           // 0.1 × 3 is 0.3 exactly
           Case{&formulas::kGravity,
                {{"weight", u"0.3"}, {"mass", u"0.1"}, {"gravityRatio", u"3"}},
                u"核对：G=mg=0.1kg×3N/kg=0.3N，与所填的0.3N一致。"},
           // agreement within the rounding of the typed digits: 10/3 is 3.33 to two places,
           // not 3.34; 4.9×10¹ is 49 to the unit
           Case{&kDensityFormula,
                {{"density", u"3.33"}, {"mass", u"10"}, {"volume", u"3"}},
                u"核对：ρ=m/V=10kg/3m³≈3.33333kg/m³，与所填的3.33kg/m³一致。"},
           Case{&kDensityFormula,
                {{"density", u"3.34"}, {"mass", u"10"}, {"volume", u"3"}},
                u"核对：ρ=m/V=10kg/3m³≈3.33333kg/m³，与所填的3.34kg/m³不一致：按公式应为3.33333kg/"
                u"m³。"},
           Case{&formulas::kGravity,
                {{"weight", u"4.9×10¹"}, {"mass", u"5"}, {"gravityRatio", u"9.8"}},
                u"核对：G=mg=5kg×9.8N/kg=49N，与所填的4.9×10¹N一致。"},
           // a fraction only matches its own value
           Case{&kDensityFormula,
                {{"density", u"10/3"}, {"mass", u"10"}, {"volume", u"3"}},
                u"核对：ρ=m/V=10kg/3m³≈3.33333kg/m³，与所填的10/3kg/m³一致。"},
           Case{&kParallel,
                {{"totalResistance", u"2"}, {"resistance1", u"3"}, {"resistance2", u"6"}},
                u"核对：1/R=1/R₁+1/R₂=1/3Ω+1/6Ω=1/2Ω，R=2Ω，与所填的2Ω一致。"},
           Case{&kLever,
                {{"effort", u"4"}, {"load", u"10"}, {"loadArm", u"0.2"}, {"effortArm", u"0.5"}},
                u"核对：F₁=F₂l₂/l₁=10N×0.2m/0.5m=4N，与所填的4N一致。"},
           // units typed: the answer checked in its own
           Case{&kDensityFormula,
                {{"density", u"2.5g/cm³"}, {"mass", u"500g"}, {"volume", u"200 cm3"}},
                u"核对：ρ=m/V=0.5kg/(2×10⁻⁴m³)=2500kg/m³=2.5g/cm³，与所填的2.5g/cm³一致。"},
       }) {
    SCOPED_TRACE(Utf8(c.check));
    DeclaredCalculator calculator(*c.formula);
    FakeFields fields = Boxes(c.boxes);
    const Outcome outcome = calculator.Run("compute", fields);
    ASSERT_TRUE(outcome.has_value()) << Utf8(outcome.error().prompt);
    // The single check line replaces the whole worked solution.
    EXPECT_EQ(outcome->lines, std::vector<std::u16string>{c.check});
    // Nothing is found, so Show would write no box.
    EXPECT_TRUE(outcome->found.empty());
    // One note says every box is filled and tells the user to clear a box to solve for it.
    EXPECT_EQ(outcome->notes, std::vector<std::u16string>{
                                  u"每个框都已填写：已按公式核对；要求某个量，请清空它的框"});
  }
  // the panel: the right value exactly, and the curve through it with the student's point
  const Outcome checked =
      Press(formulas::kGravity, {{"weight", u"50"}, {"mass", u"5"}, {"gravityRatio", u"9.8"}});
  ASSERT_TRUE(checked.has_value());
  EXPECT_EQ(checked->exactLine, u"精确值：G=49");
  ASSERT_TRUE(checked->figure.has_value());
  const Figure& figure = *checked->figure;
  const auto marked = [&figure](FigurePoint at, bool highlighted) {
    return std::any_of(figure.markers.begin(), figure.markers.end(), [&](const FigureMarker& m) {
      return m.at == at && m.highlighted == highlighted;
    });
  };
  EXPECT_TRUE(marked({5, 49}, true));
  EXPECT_TRUE(marked({5, 50}, false));
  EXPECT_TRUE(std::any_of(figure.labels.begin(), figure.labels.end(),
                          [](const FigureLabel& label) { return label.text == u"所填：50N"; }));
  EXPECT_GE(figure.vertical.max, 50);
  // an answer that is no number is refused as any box is
  const Outcome refused =
      Press(formulas::kGravity, {{"weight", u"x"}, {"mass", u"0.1"}, {"gravityRatio", u"3"}});
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error(), (Failure{prompts::kNotANumber, "weight"}));
}

TEST(DeclaredCalculator, TextsTooLongToReadExactlyStillGiveTheDecimal) {
  // A one, a point, 3000 zeros, then a final 1.
  const std::u16string longMass = u"1." + std::u16string(3000, u'0') + u"1";
  const Outcome outcome = Press(formulas::kGravity, {{"mass", longMass}, {"gravityRatio", u"2"}});
  ASSERT_TRUE(outcome.has_value());
  // As a double the mass reads as 1, because the last digit lies far below double precision, so 1
  // × 2 gives 2.
  EXPECT_EQ(outcome->valueText, u"2");
  // The exact line gives up on the over-long text and says so instead of printing a fraction.
  EXPECT_EQ(outcome->exactLine, u"精确值：（过长，从略）");
}

TEST(DeclaredCalculator, AnswersOnlyItsCommand) {
  DeclaredCalculator calculator(formulas::kGravity);
  // For the mass box the calculator names compute.
  EXPECT_EQ(calculator.CommandFor("mass"), "compute");
  const Outcome other =
      calculator.Run("other", FakeFields{{"mass", u"5"}, {"gravityRatio", u"9.8"}});
  ASSERT_TRUE(other.has_value());
  EXPECT_TRUE(other->empty());
}

// ---- The kind

TEST(DeclaredKind, GravityIsListedWithItsBoxesLegendAndTitle) {
  // The real gravity kind. It has one compute command and a title from the formula's name. Its
  // legend gives the written form, then each quantity as symbol：name（unit）, separated by
  // ideographic spaces.
  const CalculatorKind* kind = FindCalculator("gravity");
  ASSERT_NE(kind, nullptr);
  EXPECT_EQ(kind->formula, &formulas::kGravity);
  ASSERT_EQ(kind->commands.size(), 1u);
  EXPECT_EQ(kind->commands[0], "compute");
  EXPECT_EQ(kind->legend, u"G=mg　G：重力（N）　m：质量（kg）　g：重力与质量的比值（N/kg）");
  EXPECT_EQ(kind->builtTitle, u"重力");
  EXPECT_EQ(kind->subject, Subject::kPhysics);
  // Three boxes in the relation's order: the subject G first, then m and g.
  ASSERT_EQ(kind->boxes.size(), 3u);
  const auto box = [](const BoxDeclaration& b) {
    // Widens the ASCII id char by char, so all five fields of a box compare as one vector.
    return std::vector<std::u16string>{std::u16string(b.quantity.begin(), b.quantity.end()), b.name,
                                       b.symbol, b.unit, b.preset};
  };
  EXPECT_EQ(box(kind->boxes[0]),
            (std::vector<std::u16string>{u"weight", u"重力", u"G", u"N", u""}));
  EXPECT_EQ(box(kind->boxes[1]), (std::vector<std::u16string>{u"mass", u"质量", u"m", u"kg", u""}));
  EXPECT_EQ(box(kind->boxes[2]), (std::vector<std::u16string>{u"gravityRatio", u"重力与质量的比值",
                                                              u"g", u"N/kg", u"9.8"}));
  const auto calculator = kind->create();
  // The weight box exists but is blank, making it the unknown.
  FakeFields fields{{"weight", u""}, {"mass", u"5"}, {"gravityRatio", u"9.8"}};
  fields.Press(*calculator, "compute");
  EXPECT_EQ(fields.Text("weight"), u"49");
  // The solution box receives the lines joined by \r\n, with no break after the last.
  EXPECT_EQ(fields.Text("solution"),
            u"已知：m=5kg，g取9.8N/kg\r\n求：G\r\n解：由G=mg得\r\nG=mg=5kg×9.8N/"
            u"kg=49N\r\n答：重力为49N。");
  // the units offered beside each box, the one it uses first; g's values instead
  EXPECT_TRUE(kind->boxes[0].units.empty());
  // Mass offers its units with kg, the SI one, first.
  EXPECT_EQ(kind->boxes[1].units, (std::vector<std::u16string>{u"kg", u"g", u"mg", u"t"}));
  EXPECT_TRUE(kind->boxes[2].units.empty());
  // g offers its two common values as choices instead of units.
  EXPECT_EQ(kind->boxes[2].choices, (std::vector<std::u16string>{u"9.8", u"10"}));
}

TEST(DeclaredKind, UnitlessQuantitiesHaveNoParenthesesInTheLegend) {
  // Static, so the declaration can serve as DeclaredKind's template argument, which needs an
  // object with static storage duration.
  static constexpr FormulaDeclaration kPulley{
      .id = "pulley",
      .name = u"滑轮组",
      .relation = Product(kPullingForce, {{kWeight}, {kSupportingSegments, -1}})};
  const CalculatorKind kind = DeclaredKind<kPulley>();
  // n has no unit, so its legend entry has no parentheses and its box no unit.
  EXPECT_EQ(kind.legend, u"F拉=G/n　F拉：拉力（N）　G：重力（N）　n：承担物重的绳子段数");
  EXPECT_EQ(kind.boxes[2].unit, u"");
  const Outcome outcome =
      kind.create()->Run("compute", FakeFields{{"weight", u"12"}, {"pullingForce", u"4"}});
  ASSERT_TRUE(outcome.has_value());
  // Solved for n, 12 / 4 = 3, and the number stands without a unit in both the substitution and
  // the answer.
  EXPECT_EQ(outcome->lines[3], u"n=G/F拉=12N/4N=3");
  EXPECT_EQ(outcome->lines[4], u"答：承担物重的绳子段数为3。");
}

// ---- The figure

// Every coordinate of the figure is finite and inside its axes.
void ExpectInsideItsAxes(const Figure& figure) {
  // A point counts only if both coordinates are finite and inside the axis ranges, ends included.
  // NaN fails isfinite.
  const auto inside = [&](const FigurePoint& p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && p.x >= figure.horizontal.min &&
           p.x <= figure.horizontal.max && p.y >= figure.vertical.min && p.y <= figure.vertical.max;
  };
  for (const FigureCurve& curve : figure.curves) {
    // A curve needs at least two points to draw a line.
    EXPECT_GE(curve.points.size(), 2u);
    for (const FigurePoint& p : curve.points) EXPECT_TRUE(inside(p)) << p.x << ',' << p.y;
  }
  for (const FigureSegment& s : figure.segments) {
    EXPECT_TRUE(inside(s.from));
    EXPECT_TRUE(inside(s.to));
  }
  for (const FigureMarker& m : figure.markers) EXPECT_TRUE(inside(m.at));
  for (const FigureLabel& l : figure.labels) EXPECT_TRUE(inside(l.anchor)) << Utf8(l.text);
}

struct FigureCase {
  const FormulaDeclaration* formula;
  testing::Boxes boxes;
  // Axis titles are symbol/unit, with a compound unit in parentheses, as in ρ/(kg/m³).
  std::u16string horizontalTitle;
  std::u16string verticalTitle;
  // The solved point: the given on the horizontal axis, the found on the vertical.
  FigurePoint point;
  // y = k·xⁿ on the curve, n as a double; NaN where the curve is no power of x
  double exponent;
  // The figure's text description, also used as the case's name in failure output.
  std::u16string description;
  friend void PrintTo(const FigureCase& c, std::ostream* out) {
    *out << c.formula->id << ": " << Utf8(c.description);
  }
};

class DeclaredFigures : public ::testing::TestWithParam<FigureCase> {};

TEST_P(DeclaredFigures, DrawTheFoundAgainstAGivenThroughTheSolvedPoint) {
  const FigureCase& c = GetParam();
  const Outcome outcome = Press(*c.formula, c.boxes);
  ASSERT_TRUE(outcome.has_value()) << Utf8(outcome.error().prompt);
  ASSERT_TRUE(outcome->figure.has_value());
  const Figure& figure = *outcome->figure;
  // An undrawable figure carries a reason, which is printed if it appears here.
  ASSERT_TRUE(figure.drawable()) << Utf8(figure.reason);
  EXPECT_EQ(figure.horizontal.title, c.horizontalTitle);
  EXPECT_EQ(figure.vertical.title, c.verticalTitle);
  EXPECT_EQ(figure.description, c.description);
  ExpectInsideItsAxes(figure);
  // The highlighted marker is the solution, with dashed guides to both axes.
  ASSERT_EQ(figure.markers.size(), 1u);
  EXPECT_TRUE(figure.markers[0].highlighted);
  EXPECT_DOUBLE_EQ(figure.markers[0].at.x, c.point.x);
  EXPECT_DOUBLE_EQ(figure.markers[0].at.y, c.point.y);
  // Two dashed segments, one guide to each axis.
  EXPECT_EQ(std::count_if(figure.segments.begin(), figure.segments.end(),
                          [](const FigureSegment& s) { return s.stroke == Stroke::kDashed; }),
            2);
  // The curve passes through the point and, where it is a power of x, keeps y/xⁿ.
  ASSERT_FALSE(figure.curves.empty());
  std::size_t points = 0;
  for (const FigureCurve& curve : figure.curves) {
    for (const FigurePoint& p : curve.points) {
      ++points;
      // x=0 is skipped, since pow(0, negative) is infinite. A NaN exponent skips the power check,
      // leaving only the inside-axes test.
      if (std::isnan(c.exponent) || p.x == 0) continue;
      // k is fixed by the solved point. For V=10/ρ, k = (10/3) / 3⁻¹ = 10.
      const double k = c.point.y / std::pow(c.point.x, c.exponent);
      // The tolerance scales with the vertical axis' maximum, so large-valued figures are judged
      // relatively.
      EXPECT_NEAR(p.y, k * std::pow(p.x, c.exponent), 1e-9 * std::fabs(figure.vertical.max)) << p.x;
    }
  }
  // At least 20 points in all, counted across every curve.
  EXPECT_GE(points, 20u);
}

INSTANTIATE_TEST_SUITE_P(
    LineHyperbolaParabola, DeclaredFigures,
    ::testing::Values(
        FigureCase{&formulas::kGravity,
                   {{"mass", u"5"}, {"gravityRatio", u"9.8"}},
                   u"m/kg",
                   u"G/N",
                   {5, 49},
                   1,
                   u"G-m图像是过原点的直线，G与m成正比，g=9.8N/kg，图中标出m=5kg时G=49N"},
        // finding m, the first given without a preset is G
        FigureCase{&formulas::kGravity,
                   {{"weight", u"49"}, {"gravityRatio", u"9.8"}},
                   u"G/N",
                   u"m/kg",
                   {49, 5},
                   1,
                   u"m-G图像是过原点的直线，m与G成正比，g=9.8N/kg，图中标出G=49N时m=5kg"},
        FigureCase{&kDensityFormula,
                   {{"density", u"3"}, {"mass", u"10"}},
                   u"ρ/(kg/m³)",
                   u"V/m³",
                   {3, 10.0 / 3},
                   -1,
                   u"V-ρ图像是双曲线的一支，V与ρ成反比，m=10kg，图中标出ρ=3kg/m³时V=10/3m³"},
        FigureCase{&kHeatingPower,
                   {{"current", u"3"}, {"resistance", u"2"}},
                   u"I/A",
                   u"P/W",
                   {3, 18},
                   2,
                   u"P-I图像是抛物线的一支，P与I²成正比，R=2Ω，图中标出I=3A时P=18W"},
        FigureCase{&kHeatingPower,
                   {{"power", u"20"}, {"resistance", u"2"}},
                   u"P/W",
                   u"I/A",
                   {20, std::sqrt(10.0)},
                   0.5,
                   u"I-P图像是抛物线的一支，I与√P成正比，R=2Ω，图中标出P=20W时I=√10A"},
        FigureCase{&kVoltagePower,
                   {{"power", u"18"}, {"voltage", u"6"}},
                   u"P/W",
                   u"R/Ω",
                   {18, 2},
                   -1,
                   u"R-P图像是双曲线的一支，R与P成反比，U=6V，图中标出P=18W时R=2Ω"},
        // R = P/I²: with I held, a line in P
        FigureCase{&kHeatingPower,
                   {{"power", u"18"}, {"current", u"3"}},
                   u"P/W",
                   u"R/Ω",
                   {18, 2},
                   1,
                   u"R-P图像是过原点的直线，R与P成正比，I=3A，图中标出P=18W时R=2Ω"},
        FigureCase{&kWeighing,
                   {{"weight", u"10"}, {"pullingForce", u"6"}},
                   u"G/N",
                   u"F浮/N",
                   {10, 4},
                   std::numeric_limits<double>::quiet_NaN(),
                   u"F浮-G图像是直线，F拉=6N，图中标出G=10N时F浮=4N"},
        FigureCase{&kParallel,
                   {{"resistance1", u"3"}, {"resistance2", u"6"}},
                   u"R₁/Ω",
                   u"R/Ω",
                   {3, 2},
                   std::numeric_limits<double>::quiet_NaN(),
                   u"R-R₁图像是曲线，R₂=6Ω，图中标出R₁=3Ω时R=2Ω"},
        // per cent on the axis: η = 100·W有/W总 in the box's unit
        FigureCase{&kEfficiencyFormula,
                   {{"usefulWork", u"60"}, {"totalWork", u"100"}},
                   u"W有/J",
                   u"η/%",
                   {60, 60},
                   1,
                   u"η-W有图像是过原点的直线，η与W有成正比，W总=100J，图中标出W有=60J时η=60%"}));

TEST(DeclaredFigures, InverseSquareAndInverseRootCurves) {
  // y = k/x² where the given with the preset comes after: a pulley-free, made-up relation
  constexpr FormulaDeclaration kInverseSquare{
      .id = "inverseSquare",
      .name = u"反比",
      .relation = Product(kPower, {{kCurrent, -2}, {kResistance}})};
  // A -2 exponent gives P = R/I², so I=2 and R=8 give P = 8/4 = 2.
  const Outcome square = Press(kInverseSquare, {{"current", u"2"}, {"resistance", u"8"}});
  ASSERT_TRUE(square.has_value());
  ASSERT_TRUE(square->figure->drawable());
  // The description names P as inversely proportional to I² and marks the point I=2A, P=2W.
  EXPECT_EQ(square->figure->description, u"P-I图像是曲线，P与I²成反比，R=8Ω，图中标出I=2A时P=2W");
  ExpectInsideItsAxes(*square->figure);
  // finding I from P with R held: I² = R/P, I = √(R/P)
  const Outcome root = Press(kInverseSquare, {{"power", u"2"}, {"resistance", u"8"}});
  ASSERT_TRUE(root.has_value());
  EXPECT_EQ(root->valueText, u"2");
  EXPECT_EQ(root->figure->description, u"I-P图像是曲线，I与√P成反比，R=8Ω，图中标出P=2W时I=2A");
  ExpectInsideItsAxes(*root->figure);
}

TEST(DeclaredFigures, InitialFigureIsTheSubjectAgainstItsFirstFactorWithoutAPreset) {
  // Before any press the figure shows only axes: the subject against its first factor without a
  // preset. It has no curve or marker, and its description says the graph is drawn after solving.
  const Figure gravity = DeclaredCalculator(formulas::kGravity).InitialFigure();
  EXPECT_EQ(gravity.horizontal.title, u"m/kg");
  EXPECT_EQ(gravity.vertical.title, u"G/N");
  EXPECT_TRUE(gravity.drawable());
  EXPECT_TRUE(gravity.markers.empty());
  EXPECT_TRUE(gravity.curves.empty());
  EXPECT_EQ(gravity.description, u"G-m图像的坐标轴，求解后画出图像");
  // g has a preset; ρ does not
  const Figure pressure = DeclaredCalculator(kLiquidPressure).InitialFigure();
  // For liquid pressure ρ, the first factor, has no preset and takes the horizontal axis.
  EXPECT_EQ(pressure.horizontal.title, u"ρ/(kg/m³)");
}

// Any doubles give a figure inside its axes, or a reason.
TEST(PowerCurveFigure, IsTotal) {
  // Edge values: zeros, both signs, extremes near the double limits, the smallest subnormal
  // 5e-324, infinity and NaN.
  const double kValues[] = {0,
                            1,
                            -1,
                            2.5,
                            -3,
                            1e-300,
                            -1e-300,
                            1e300,
                            -1e300,
                            1e308,
                            5e-324,
                            1e-12,
                            1e12,
                            std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
  // Twelve laws, each also run with four other coefficients: 12 × 15 × 15 × 5 = 13500 figures in
  // all.
  const PowerLaw kLaws[] = {{1, 1, 1, 0},   {-1, 1, 1, 0},     {2, 1, 1, 0}, {-2, 1, 1, 0},
                            {1, 2, 1, 0},   {-1, 2, 1, 0},     {2, 2, 1, 0}, {1, 1, -1, 5},
                            {-1, -1, 1, 1}, {-1, -1, 1, -0.5}, {3, 1, 1, 0}, {1, 0, 1, 0}};
  std::size_t drawn = 0;
  for (const PowerLaw& law : kLaws) {
    for (const double x : kValues) {
      for (const double y : kValues) {
        // The law's own coefficient, zero, a negative, and two extremes.
        for (const double k : {law.coefficient, 0.0, -2.0, 1e300, 1e-300}) {
          PowerLaw varied = law;
          varied.coefficient = k;
          const Figure figure =
              PowerCurveFigure({u"x", u"m"}, {u"y", u""}, varied, FigurePoint{x, y}, u"held");
          // An undrawable figure must describe itself by its reason.
          if (!figure.drawable()) {
            EXPECT_EQ(figure.description, figure.reason);
            continue;
          }
          ++drawn;
          // Every drawn figure keeps each coordinate finite and inside its axes, whatever the
          // input.
          ExpectInsideItsAxes(figure);
          EXPECT_EQ(figure.vertical.title, u"y");
        }
      }
    }
  }
  // More than 1000 must be drawn, so a figure that refuses everything cannot pass.
  EXPECT_GT(drawn, 1000u);
}

TEST(PowerCurveFigure, AReciprocalsPoleSplitsTheCurve) {
  // 1/y = 1/x - 1/2: a pole at x = 2, the point (1, 2) before it and the view reaching past it
  const Figure figure =
      PowerCurveFigure({u"R", u"Ω"}, {u"R₁", u"Ω"}, {-1, -1, 1, -0.5}, FigurePoint{1.8, 18});
  ASSERT_TRUE(figure.drawable());
  ExpectInsideItsAxes(figure);
  // Two curves, one on each side of the pole.
  ASSERT_EQ(figure.curves.size(), 2u);
  // The first curve ends left of x = 2 and the second starts right of it, so no segment crosses
  // the pole.
  EXPECT_LT(figure.curves[0].points.back().x, 2);
  EXPECT_GT(figure.curves[1].points.front().x, 2);
}

}  // namespace
}  // namespace qingyan
