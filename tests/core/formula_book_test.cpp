// The formula book: every declared formula of the program, solved through its calculator with
// hand-checked textbook numbers, the values offered beside its boxes, its title in the menu and
// the search that finds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/calculator.h"
#include "core/formula.h"
#include "core/formula_search.h"
#include "core/formulas/formulas.h"
#include "core/number_text.h"
#include "core/quantities.h"
#include "fake_fields.h"
#include "solver_cases.h"

namespace qingyan {
namespace {

using testing::FakeFields;
using testing::Utf8;

// The program's declared formulas, in the menu's order.
std::vector<const FormulaDeclaration*> Book() {
  // Kinds with a null formula are skipped, so the book keeps the calculator list's order with only
  // the declared formulas left. The chapter-order check and the search tests compare id lists in
  // exact order, so both depend on this order.
  std::vector<const FormulaDeclaration*> book;
  for (const CalculatorKind& kind : Calculators()) {
    if (kind.formula != nullptr) book.push_back(kind.formula);
  }
  return book;
}

// Looks the kind up by the formula's id, not by pointer. Throwing when none is found fails the
// running test with the id named, because gtest reports an escaped exception as a failure. Without
// it a null pointer would be dereferenced.
const CalculatorKind& KindOf(const FormulaDeclaration& formula) {
  const CalculatorKind* kind = FindCalculator(formula.id);
  if (kind == nullptr) throw std::logic_error("no kind " + std::string(formula.id));
  return *kind;
}

// ---- The declarations

TEST(FormulaBook, DeclarationsAreWellFormedAndListedByChapter) {
  const std::vector<const FormulaDeclaration*> book = Book();
  // An empty book would pass every per-formula check below without running it, so it is refused
  // first.
  ASSERT_FALSE(book.empty());
  const auto catalogue = QuantityCatalogue();
  // Ids are checked across every calculator kind, formula or not, because FindCalculator looks
  // kinds up by id alone. insert reports a repeat through .second, and the message names the id.
  std::set<std::string_view> ids;
  for (const CalculatorKind& kind : Calculators()) {
    EXPECT_TRUE(ids.insert(kind.id).second) << kind.id << " twice";
  }
  for (std::size_t i = 0; i < book.size(); ++i) {
    const FormulaDeclaration& formula = *book[i];
    SCOPED_TRACE(std::string(formula.id));
    // Malformation gives a text for a problem it finds, or no value for a sound declaration.
    // value_or supplies an empty text so the message can be streamed either way.
    const auto problem = Malformation(formula);
    EXPECT_FALSE(problem.has_value()) << problem.value_or("");
    // std::find compares pointers, so each quantity of the relation must be the catalogue's own
    // object, not an equal copy.
    for (const PhysicalQuantity* quantity : QuantitiesOf(formula.relation)) {
      EXPECT_NE(std::find(catalogue.begin(), catalogue.end(), quantity), catalogue.end());
    }
    // Initials must be nonempty and made only of lowercase ASCII letters. The search cases still
    // find them from queries typed in upper case or full width.
    ASSERT_FALSE(formula.initials.empty());
    EXPECT_TRUE(std::all_of(formula.initials.begin(), formula.initials.end(),
                            [](char c) { return c >= 'a' && c <= 'z'; }));
    // chapter after chapter, in the book's order
    if (i > 0) {
      // Chapters never decrease along the book, so a chapter's formulas sit together in the menu.
      // Equal chapters may follow one another, but a chapter once left never comes back.
      EXPECT_GE(formula.chapter, book[i - 1]->chapter);
    }
    // The kind found by id must hold this very declaration. That fails if two declarations share
    // an id, and it ties each formula to exactly one kind.
    EXPECT_EQ(KindOf(formula).formula, &formula);
  }
}

TEST(FormulaBook, ChaptersHoldTheirFormulas) {
  // ChapterName gives UTF-16 text. It is converted to UTF-8 so it can be compared with the narrow
  // literals below.
  const auto chapterOf = [](const FormulaDeclaration& formula) {
    return Utf8(ChapterName(formula.chapter));
  };
  // Samples the chapters named here, 力学 for mechanics, 热学 for heat and 电学 for electricity, with
  // more than one formula from each.
  EXPECT_EQ(chapterOf(formulas::kGravity), "力学");
  EXPECT_EQ(chapterOf(formulas::kLever), "力学");
  EXPECT_EQ(chapterOf(formulas::kMechanicalEfficiency), "力学");
  EXPECT_EQ(chapterOf(formulas::kFuelHeat), "热学");
  EXPECT_EQ(chapterOf(formulas::kHeatEngineEfficiency), "热学");
  EXPECT_EQ(chapterOf(formulas::kJoulesLaw), "电学");
  EXPECT_EQ(chapterOf(formulas::kParallelResistance), "电学");
}

// One expected row: a declaration, its formula as WrittenForm renders it, and the title its
// calculator kind shows in the menu.
struct Titled {
  const FormulaDeclaration* formula;
  std::u16string_view written;
  std::u16string_view title;
};

// Formulas of one name are told apart by their written forms; the others keep their names.
TEST(FormulaBook, WrittenFormsAndTitles) {
  // The two 浮力 titles add a method in parentheses. The 功率, 电功率 and 电功 titles instead add the
  // written form after a space.
  const Titled cases[] = {
      {&formulas::kSpeedFormula, u"v=s/t", u"速度"},
      {&formulas::kLiquidPressure, u"p=ρ液gh", u"液体压强"},
      {&formulas::kArchimedes, u"F浮=ρ液gV排", u"浮力（阿基米德原理）"},
      {&formulas::kWeighingBuoyancy, u"F浮=G-F拉", u"浮力（称重法）"},
      {&formulas::kLever, u"F₁l₁=F₂l₂", u"杠杆平衡条件"},
      {&formulas::kPulley, u"s=nh", u"滑轮组"},
      {&formulas::kPowerFromWork, u"P=W/t", u"功率 P=W/t"},
      {&formulas::kPowerFromForce, u"P=Fv", u"功率 P=Fv"},
      {&formulas::kMechanicalEfficiency, u"η=W有/W总×100%", u"机械效率"},
      {&formulas::kHeatFormula, u"Q=cmΔt", u"热量"},
      {&formulas::kFuelHeat, u"Q放=mq", u"燃料燃烧放热"},
      {&formulas::kHeatEngineEfficiency, u"η=Q有/Q放×100%", u"热机效率"},
      {&formulas::kCurrentFormula, u"I=Q/t", u"电流"},
      {&formulas::kOhmsLaw, u"I=U/R", u"欧姆定律"},
      {&formulas::kElectricPowerFormula, u"P=UI", u"电功率 P=UI"},
      {&formulas::kPowerByCurrent, u"P=I²R", u"电功率 P=I²R"},
      {&formulas::kPowerByVoltage, u"P=U²/R", u"电功率 P=U²/R"},
      {&formulas::kElectricWorkFormula, u"W=UIt", u"电功 W=UIt"},
      {&formulas::kWorkByPower, u"W=Pt", u"电功 W=Pt"},
      {&formulas::kJoulesLaw, u"Q=I²Rt", u"焦耳定律"},
      {&formulas::kSeriesResistance, u"R=R₁+R₂", u"串联电阻"},
      {&formulas::kParallelResistance, u"1/R=1/R₁+1/R₂", u"并联电阻"},
  };
  for (const Titled& c : cases) {
    SCOPED_TRACE(std::string(c.formula->id));
    // WrittenForm works from the declaration itself, while builtTitle comes from the kind found by
    // id, so both the formula text and the menu entry are checked.
    EXPECT_EQ(WrittenForm(*c.formula), c.written);
    EXPECT_EQ(KindOf(*c.formula).builtTitle, c.title);
  }
}

// The number a box reads from the text; -1 for none.
double NumberOf(std::u16string_view text) {
  // ParseNumber yields an optional. A text that reads as no number maps to -1, which fails the
  // positivity check below.
  const auto number = ParseNumber(text);
  return number ? *number : -1;
}

// The textbook's values: the box reads each as the number the table gives.
TEST(KnownValues, ReadAsTheTablesNumbers) {
  using namespace quantities;
  // Finds a known value by its label. -2.0 marks a missing label so it cannot be confused with an
  // unreadable value. It is written as a double so both returns deduce the lambda's return type as
  // double.
  const auto value = [](const PhysicalQuantity& quantity, std::u16string_view label) {
    for (const KnownValue& known : quantity.knownValues) {
      if (known.label == label) return NumberOf(known.value);
    }
    return -2.0;
  };
  // The comparisons are exact on doubles, so each table text must read to the very double of the
  // literal. Values such as 13600 and 4.6e7, which is 46000000, are whole numbers a double holds
  // exactly.
  EXPECT_EQ(value(kLiquidDensity, u"水"), 1000);
  EXPECT_EQ(value(kLiquidDensity, u"酒精"), 800);
  EXPECT_EQ(value(kLiquidDensity, u"水银"), 13600);
  EXPECT_EQ(value(kDensity, u"水"), 1000);
  EXPECT_EQ(value(kSpecificHeat, u"水"), 4200);
  EXPECT_EQ(value(kSpeed, u"声（15°C空气中）"), 340);
  EXPECT_EQ(value(kHeatValue, u"汽油"), 4.6e7);
  // every one a positive number in its box's unit, none filled in by itself
  for (const PhysicalQuantity* quantity : QuantityCatalogue()) {
    for (const KnownValue& known : quantity->knownValues) {
      SCOPED_TRACE(Utf8(known.label));
      // Each known value must read as a positive number in the box's unit. A text that fails to
      // parse shows up as -1 and fails here, with its label traced.
      EXPECT_GT(NumberOf(known.value), 0);
    }
    // A quantity that offers known values starts with an empty box, leaving the choice to the user
    // instead of filling one value in.
    if (!quantity->knownValues.empty()) {
      EXPECT_TRUE(quantity->preset.empty());
    }
  }
  // the window's boxes offer them
  const CalculatorKind& archimedes = KindOf(formulas::kArchimedes);
  const auto box =
      std::find_if(archimedes.boxes.begin(), archimedes.boxes.end(),
                   [](const BoxDeclaration& b) { return b.quantity == "liquidDensity"; });
  ASSERT_NE(box, archimedes.boxes.end());
  // Equal data() addresses show that the box's list uses the quantity's own storage, so the values
  // offered beside the box are exactly the catalogue's.
  EXPECT_EQ(box->knownValues.data(), kLiquidDensity.knownValues.data());
  // Consistent with the rule above: a quantity with known values gets no preset.
  EXPECT_EQ(box->preset, u"");
}

// ---- Solved through the calculator, as a window runs it

struct BookCase {
  // The declaration to solve. The boxes hold the given texts, and the one quantity left out of
  // them is the blank to be found.
  const FormulaDeclaration* formula;
  testing::Boxes boxes;
  // Id of the quantity the outcome must report as found.
  const char* found;
  // The decimal as the box will show it: at most 15 significant digits, with trailing zeros
  // dropped, as 33.3333333333333 and 1.4142135623731 show.
  std::u16string valueText;
  // Checked where given.
  std::u16string exactLine = {};
  // Lets gtest name a failing parameter by its press and expected answer instead of printing the
  // struct's bytes.
  friend void PrintTo(const BookCase& c, std::ostream* out) {
    testing::PrintPress(0, c.boxes, out);
    *out << " of " << c.formula->id << " finds " << c.found << '=' << Utf8(c.valueText);
  }
};

class BookSolves : public ::testing::TestWithParam<BookCase> {};

TEST_P(BookSolves, TheBlankBoxAsTheTextbookDoes) {
  const BookCase& c = GetParam();
  // The calculator comes from the kind's create(), the way a window gets one, so the kind's wiring
  // is exercised along with the formula.
  const auto calculator = KindOf(*c.formula).create();
  FakeFields fields;
  // Only the given boxes are set. The unknown's box is never written, which makes it the blank
  // one.
  for (const auto& [box, text] : c.boxes) fields.SetText(box, text);
  // Run returns either an outcome or a failure. On failure the prompt a window would show is
  // printed to explain it.
  const Outcome outcome = calculator->Run("compute", fields);
  ASSERT_TRUE(outcome.has_value()) << Utf8(outcome.error().prompt);
  EXPECT_EQ(outcome->found, c.found);
  EXPECT_EQ(outcome->valueText, c.valueText);
  // The exact line is compared only for cases that give one; the rest check just the decimal.
  if (!c.exactLine.empty()) {
    EXPECT_EQ(outcome->exactLine, c.exactLine);
  }
  // Checked nonempty first, because back() on an empty vector is undefined. The last line must
  // then open with 答：, the answer.
  ASSERT_FALSE(outcome->lines.empty());
  EXPECT_TRUE(outcome->lines.back().starts_with(u"答：")) << Utf8(outcome->lines.back());
}

using namespace formulas;

// Mechanics. For 100/3 the decimal is cut to 15 significant digits, while the exact line keeps the
// fraction. Typed 1.0×10³ reads as 1000, and 1000 × 0.002 gives 2 kg. In the efficiency cases η's
// box is in per cent: 600 J of 750 J is 0.8, shown as 80, and 0.8 × 750 gives back 600. At 75%,
// 600 J needs 800 J.
INSTANTIATE_TEST_SUITE_P(
    Mechanics, BookSolves,
    ::testing::Values(
        // v=s/t
        BookCase{&kSpeedFormula,
                 {{"pathLength", u"100"}, {"time", u"20"}},
                 "speed",
                 u"5",
                 u"精确值：v=5"},
        BookCase{&kSpeedFormula, {{"speed", u"340"}, {"time", u"3"}}, "pathLength", u"1020"},
        BookCase{&kSpeedFormula,
                 {{"pathLength", u"100"}, {"speed", u"3"}},
                 "time",
                 u"33.3333333333333",
                 u"精确值：t=100/3"},
        // ρ=m/V, ρ水 typed as the table writes it
        BookCase{&kDensityFormula, {{"mass", u"2.7"}, {"volume", u"0.001"}}, "density", u"2700"},
        BookCase{&kDensityFormula,
                 {{"density", u"1.0×10³"}, {"volume", u"0.002"}},
                 "mass",
                 u"2",
                 u"精确值：m=2"},
        BookCase{&kDensityFormula, {{"density", u"800"}, {"mass", u"4"}}, "volume", u"0.005"},
        // G=mg
        BookCase{&kGravity, {{"mass", u"3"}, {"gravityRatio", u"9.8"}}, "weight", u"29.4"},
        BookCase{&kGravity, {{"weight", u"20"}, {"gravityRatio", u"10"}}, "mass", u"2"},
        // p=F/S
        BookCase{&kPressureFormula,
                 {{"pressingForce", u"500"}, {"area", u"0.05"}},
                 "pressure",
                 u"10000"},
        BookCase{
            &kPressureFormula, {{"pressure", u"2000"}, {"area", u"0.5"}}, "pressingForce", u"1000"},
        BookCase{&kPressureFormula,
                 {{"pressure", u"4000"}, {"pressingForce", u"200"}},
                 "area",
                 u"0.05",
                 u"精确值：S=0.05"},
        // p=ρ液gh
        BookCase{&kLiquidPressure,
                 {{"liquidDensity", u"1000"}, {"gravityRatio", u"10"}, {"depth", u"0.2"}},
                 "pressure",
                 u"2000",
                 u"精确值：p=2000"},
        BookCase{&kLiquidPressure,
                 {{"pressure", u"1960"}, {"liquidDensity", u"1000"}, {"gravityRatio", u"9.8"}},
                 "depth",
                 u"0.2",
                 u"精确值：h=0.2"},
        BookCase{&kLiquidPressure,
                 {{"pressure", u"1600"}, {"gravityRatio", u"10"}, {"depth", u"0.2"}},
                 "liquidDensity",
                 u"800"},
        BookCase{&kLiquidPressure,
                 {{"pressure", u"2000"}, {"liquidDensity", u"1000"}, {"depth", u"0.2"}},
                 "gravityRatio",
                 u"10"},
        // F浮=ρ液gV排
        BookCase{
            &kArchimedes,
            {{"liquidDensity", u"1000"}, {"gravityRatio", u"10"}, {"displacedVolume", u"0.002"}},
            "buoyantForce",
            u"20"},
        BookCase{&kArchimedes,
                 {{"buoyantForce", u"9.8"}, {"liquidDensity", u"1000"}, {"gravityRatio", u"9.8"}},
                 "displacedVolume",
                 u"0.001",
                 u"精确值：V排=0.001"},
        BookCase{&kArchimedes,
                 {{"buoyantForce", u"16"}, {"gravityRatio", u"10"}, {"displacedVolume", u"0.002"}},
                 "liquidDensity",
                 u"800"},
        BookCase{
            &kArchimedes,
            {{"buoyantForce", u"20"}, {"liquidDensity", u"1000"}, {"displacedVolume", u"0.002"}},
            "gravityRatio",
            u"10"},
        // F浮=G-F拉
        BookCase{&kWeighingBuoyancy,
                 {{"weight", u"5"}, {"pullingForce", u"3"}},
                 "buoyantForce",
                 u"2",
                 u"精确值：F浮=2"},
        BookCase{
            &kWeighingBuoyancy, {{"buoyantForce", u"2"}, {"pullingForce", u"3"}}, "weight", u"5"},
        BookCase{&kWeighingBuoyancy,
                 {{"buoyantForce", u"1.2"}, {"weight", u"5"}},
                 "pullingForce",
                 u"3.8"},
        // F₁l₁=F₂l₂
        BookCase{&kLever,
                 {{"effort", u"20"}, {"effortArm", u"0.5"}, {"loadArm", u"0.2"}},
                 "load",
                 u"50",
                 u"精确值：F₂=50"},
        BookCase{&kLever,
                 {{"effortArm", u"0.5"}, {"load", u"50"}, {"loadArm", u"0.2"}},
                 "effort",
                 u"20"},
        BookCase{&kLever,
                 {{"effort", u"20"}, {"load", u"50"}, {"loadArm", u"0.2"}},
                 "effortArm",
                 u"0.5"},
        BookCase{&kLever,
                 {{"effort", u"20"}, {"effortArm", u"0.5"}, {"load", u"50"}},
                 "loadArm",
                 u"0.2"},
        // an arm of 0.3 m: 10 × 0.1 / 0.3 = 10/3
        BookCase{&kLever,
                 {{"effort", u"10"}, {"effortArm", u"0.1"}, {"loadArm", u"0.3"}},
                 "load",
                 u"3.33333333333333",
                 u"精确值：F₂=10/3"},
        // s=nh
        BookCase{
            &kPulley, {{"supportingSegments", u"3"}, {"liftHeight", u"2"}}, "ropeDistance", u"6"},
        BookCase{
            &kPulley, {{"ropeDistance", u"6"}, {"liftHeight", u"2"}}, "supportingSegments", u"3"},
        BookCase{&kPulley,
                 {{"ropeDistance", u"1.5"}, {"supportingSegments", u"3"}},
                 "liftHeight",
                 u"0.5"},
        // W=Fs
        BookCase{&kWorkFormula, {{"force", u"50"}, {"distance", u"10"}}, "work", u"500"},
        BookCase{&kWorkFormula, {{"work", u"500"}, {"distance", u"4"}}, "force", u"125"},
        BookCase{&kWorkFormula, {{"work", u"300"}, {"force", u"60"}}, "distance", u"5"},
        // P=W/t
        BookCase{&kPowerFromWork, {{"work", u"3000"}, {"time", u"60"}}, "power", u"50"},
        BookCase{&kPowerFromWork, {{"power", u"100"}, {"time", u"60"}}, "work", u"6000"},
        BookCase{&kPowerFromWork, {{"work", u"6000"}, {"power", u"1500"}}, "time", u"4"},
        // P=Fv
        BookCase{&kPowerFromForce, {{"force", u"200"}, {"speed", u"5"}}, "power", u"1000"},
        BookCase{&kPowerFromForce, {{"power", u"1000"}, {"speed", u"5"}}, "force", u"200"},
        BookCase{&kPowerFromForce, {{"power", u"60000"}, {"force", u"3000"}}, "speed", u"20"},
        // η=W有/W总×100%, η in %
        BookCase{&kMechanicalEfficiency,
                 {{"usefulWork", u"600"}, {"totalWork", u"750"}},
                 "efficiency",
                 u"80",
                 u"精确值：η=80"},
        BookCase{&kMechanicalEfficiency,
                 {{"efficiency", u"80"}, {"totalWork", u"750"}},
                 "usefulWork",
                 u"600"},
        BookCase{&kMechanicalEfficiency,
                 {{"efficiency", u"75"}, {"usefulWork", u"600"}},
                 "totalWork",
                 u"800"}));

// Heat. A value text stays in plain digits however large: 2 kg at 4.6×10⁷ J/kg gives 92000000, and
// 9200000 / 0.2 gives 46000000. For Δt, 420000 / (4.2×10³ × 2) = 50, with the typed power of ten
// read as 4200. 3000 J of 10000 J reads 30 in the engine's per-cent box.
INSTANTIATE_TEST_SUITE_P(
    Heat, BookSolves,
    ::testing::Values(
        // Q=cmΔt
        BookCase{&kHeatFormula,
                 {{"specificHeat", u"4200"}, {"mass", u"2"}, {"temperatureChange", u"50"}},
                 "heat",
                 u"420000"},
        BookCase{&kHeatFormula,
                 {{"heat", u"84000"}, {"mass", u"1"}, {"temperatureChange", u"20"}},
                 "specificHeat",
                 u"4200"},
        BookCase{&kHeatFormula,
                 {{"heat", u"84000"}, {"specificHeat", u"4200"}, {"temperatureChange", u"10"}},
                 "mass",
                 u"2"},
        BookCase{&kHeatFormula,
                 {{"heat", u"420000"}, {"specificHeat", u"4.2×10³"}, {"mass", u"2"}},
                 "temperatureChange",
                 u"50",
                 u"精确值：Δt=50"},
        // Q放=mq
        BookCase{&kFuelHeat,
                 {{"fuelMass", u"2"}, {"heatValue", u"4.6×10⁷"}},
                 "releasedHeat",
                 u"92000000"},
        BookCase{&kFuelHeat,
                 {{"releasedHeat", u"6000000"}, {"heatValue", u"3.0×10⁷"}},
                 "fuelMass",
                 u"0.2"},
        BookCase{&kFuelHeat,
                 {{"releasedHeat", u"9200000"}, {"fuelMass", u"0.2"}},
                 "heatValue",
                 u"46000000"},
        // η=Q有/Q放×100%, η in %
        BookCase{&kHeatEngineEfficiency,
                 {{"usefulEnergy", u"3000"}, {"releasedHeat", u"10000"}},
                 "engineEfficiency",
                 u"30",
                 u"精确值：η=30"},
        BookCase{&kHeatEngineEfficiency,
                 {{"engineEfficiency", u"25"}, {"releasedHeat", u"8000"}},
                 "usefulEnergy",
                 u"2000"},
        BookCase{&kHeatEngineEfficiency,
                 {{"engineEfficiency", u"40"}, {"usefulEnergy", u"2000"}},
                 "releasedHeat",
                 u"5000"}));

INSTANTIATE_TEST_SUITE_P(
    Electricity, BookSolves,
    ::testing::Values(
        // I=Q/t
        BookCase{&kCurrentFormula, {{"charge", u"30"}, {"time", u"60"}}, "current", u"0.5"},
        BookCase{&kCurrentFormula, {{"current", u"0.2"}, {"time", u"50"}}, "charge", u"10"},
        BookCase{&kCurrentFormula, {{"charge", u"12"}, {"current", u"0.4"}}, "time", u"30"},
        // I=U/R
        BookCase{&kOhmsLaw,
                 {{"voltage", u"6"}, {"resistance", u"10"}},
                 "current",
                 u"0.6",
                 u"精确值：I=0.6"},
        BookCase{&kOhmsLaw, {{"current", u"0.5"}, {"resistance", u"12"}}, "voltage", u"6"},
        BookCase{&kOhmsLaw, {{"voltage", u"220"}, {"current", u"0.5"}}, "resistance", u"440"},
        BookCase{&kOhmsLaw,
                 {{"voltage", u"10"}, {"resistance", u"3"}},
                 "current",
                 u"3.33333333333333",
                 u"精确值：I=10/3"},
        // P=UI
        BookCase{&kElectricPowerFormula,
                 {{"voltage", u"220"}, {"current", u"5"}},
                 "electricPower",
                 u"1100"},
        // 60/220 = 3/11 = 0.272727…, the 16th digit 7 rounding the 15th up
        BookCase{&kElectricPowerFormula,
                 {{"electricPower", u"60"}, {"voltage", u"220"}},
                 "current",
                 u"0.272727272727273",
                 u"精确值：I=3/11"},
        BookCase{&kElectricPowerFormula,
                 {{"electricPower", u"1100"}, {"current", u"5"}},
                 "voltage",
                 u"220"},
        // P=I²R
        BookCase{&kPowerByCurrent,
                 {{"electricPower", u"40"}, {"resistance", u"10"}},
                 "current",
                 u"2",
                 u"精确值：I=2"},
        // √2 = 1.41421356237309504…: 15 digits 1.41421356237310, the trailing 0 not written
        BookCase{&kPowerByCurrent,
                 {{"electricPower", u"20"}, {"resistance", u"10"}},
                 "current",
                 u"1.4142135623731",
                 u"精确值：I=√2"},
        BookCase{
            &kPowerByCurrent, {{"current", u"0.5"}, {"resistance", u"20"}}, "electricPower", u"5"},
        BookCase{
            &kPowerByCurrent, {{"electricPower", u"18"}, {"current", u"3"}}, "resistance", u"2"},
        // P=U²/R
        BookCase{&kPowerByVoltage,
                 {{"voltage", u"220"}, {"resistance", u"1210"}},
                 "electricPower",
                 u"40"},
        BookCase{&kPowerByVoltage,
                 {{"electricPower", u"100"}, {"resistance", u"484"}},
                 "voltage",
                 u"220",
                 u"精确值：U=220"},
        BookCase{&kPowerByVoltage,
                 {{"electricPower", u"100"}, {"voltage", u"220"}},
                 "resistance",
                 u"484"},
        // W=UIt
        BookCase{&kElectricWorkFormula,
                 {{"voltage", u"220"}, {"current", u"0.5"}, {"time", u"600"}},
                 "electricWork",
                 u"66000"},
        BookCase{&kElectricWorkFormula,
                 {{"electricWork", u"66000"}, {"current", u"0.5"}, {"time", u"600"}},
                 "voltage",
                 u"220"},
        BookCase{&kElectricWorkFormula,
                 {{"electricWork", u"66000"}, {"voltage", u"220"}, {"time", u"600"}},
                 "current",
                 u"0.5"},
        BookCase{&kElectricWorkFormula,
                 {{"electricWork", u"66000"}, {"voltage", u"220"}, {"current", u"0.5"}},
                 "time",
                 u"600"},
        // W=Pt: 1000 W for 2 h
        BookCase{&kWorkByPower,
                 {{"electricPower", u"1000"}, {"time", u"7200"}},
                 "electricWork",
                 u"7200000"},
        BookCase{&kWorkByPower,
                 {{"electricWork", u"3600000"}, {"time", u"3600"}},
                 "electricPower",
                 u"1000"},
        BookCase{
            &kWorkByPower, {{"electricWork", u"36000"}, {"electricPower", u"60"}}, "time", u"600"},
        // Q=I²Rt
        BookCase{&kJoulesLaw,
                 {{"current", u"2"}, {"resistance", u"10"}, {"time", u"60"}},
                 "heat",
                 u"2400"},
        BookCase{&kJoulesLaw,
                 {{"heat", u"2400"}, {"resistance", u"10"}, {"time", u"60"}},
                 "current",
                 u"2",
                 u"精确值：I=2"},
        BookCase{&kJoulesLaw,
                 {{"heat", u"2400"}, {"current", u"2"}, {"time", u"60"}},
                 "resistance",
                 u"10"},
        BookCase{&kJoulesLaw,
                 {{"heat", u"2400"}, {"current", u"2"}, {"resistance", u"10"}},
                 "time",
                 u"60"},
        // R=R₁+R₂
        BookCase{&kSeriesResistance,
                 {{"resistance1", u"10"}, {"resistance2", u"20"}},
                 "totalResistance",
                 u"30"},
        BookCase{&kSeriesResistance,
                 {{"totalResistance", u"30"}, {"resistance1", u"10"}},
                 "resistance2",
                 u"20"},
        BookCase{&kSeriesResistance,
                 {{"totalResistance", u"30"}, {"resistance2", u"5"}},
                 "resistance1",
                 u"25"},
        // 1/R=1/R₁+1/R₂
        BookCase{&kParallelResistance,
                 {{"resistance1", u"3"}, {"resistance2", u"6"}},
                 "totalResistance",
                 u"2",
                 u"精确值：R=2"},
        BookCase{&kParallelResistance,
                 {{"resistance1", u"4"}, {"resistance2", u"4"}},
                 "totalResistance",
                 u"2"},
        BookCase{&kParallelResistance,
                 {{"totalResistance", u"2"}, {"resistance2", u"6"}},
                 "resistance1",
                 u"3"},
        BookCase{&kParallelResistance,
                 {{"totalResistance", u"2"}, {"resistance1", u"3"}},
                 "resistance2",
                 u"6",
                 u"精确值：R₂=6"}));

// Whole worked solutions, of unknowns that the relation must be solved for.
struct Worked {
  // The formula to solve. The given boxes are listed next, and then every solution line expected,
  // in order.
  const FormulaDeclaration* formula;
  testing::Boxes boxes;
  std::vector<std::u16string> lines;
};

TEST(BookSolutions, AreWrittenInFull) {
  // Compared whole, line by line. 已知 lists the givens with their units, 求 names the unknown, and 解
  // states the rearranged formula after 得. The substitution follows, and 答 ends it. For parallel
  // resistance the reciprocal comes first, 1/2 − 1/6 = 1/3, and an extra line inverts it, so that
  // solution has six lines. The efficiency case divides by the per cent directly: 600J/75% = 800J.
  const Worked cases[] = {
      {&kLiquidPressure,
       {{"pressure", u"1960"}, {"liquidDensity", u"1000"}, {"gravityRatio", u"9.8"}},
       {u"已知：p=1960Pa，ρ液=1000kg/m³，g取9.8N/kg", u"求：h", u"解：由p=ρ液gh得h=p/(ρ液g)",
        u"h=p/(ρ液g)=1960Pa/(1000kg/m³×9.8N/kg)=0.2m", u"答：深度为0.2m。"}},
      {&kLever,
       {{"effort", u"20"}, {"effortArm", u"0.5"}, {"loadArm", u"0.2"}},
       {u"已知：F₁=20N，l₁=0.5m，l₂=0.2m", u"求：F₂", u"解：由F₁l₁=F₂l₂得F₂=F₁l₁/l₂",
        u"F₂=F₁l₁/l₂=20N×0.5m/0.2m=50N", u"答：阻力为50N。"}},
      {&kMechanicalEfficiency,
       {{"efficiency", u"75"}, {"usefulWork", u"600"}},
       {u"已知：η=75%，W有=600J", u"求：W总", u"解：由η=W有/W总×100%得W总=W有/η",
        u"W总=W有/η=600J/75%=800J", u"答：总功为800J。"}},
      {&kHeatFormula,
       {{"heat", u"84000"}, {"specificHeat", u"4200"}, {"mass", u"2"}},
       {u"已知：Q=84000J，c=4200J/(kg·°C)，m=2kg", u"求：Δt", u"解：由Q=cmΔt得Δt=Q/(cm)",
        u"Δt=Q/(cm)=84000J/(4200J/(kg·°C)×2kg)=10°C", u"答：温度的变化量为10°C。"}},
      {&kPowerByCurrent,
       {{"electricPower", u"40"}, {"resistance", u"10"}},
       {u"已知：P=40W，R=10Ω", u"求：I", u"解：由P=I²R得I=√(P/R)", u"I=√(P/R)=√(40W/10Ω)=2A",
        u"答：电流为2A。"}},
      {&kParallelResistance,
       {{"totalResistance", u"2"}, {"resistance2", u"6"}},
       {u"已知：R=2Ω，R₂=6Ω", u"求：R₁", u"解：由1/R=1/R₁+1/R₂得1/R₁=1/R-1/R₂",
        u"1/R₁=1/R-1/R₂=1/2Ω-1/6Ω=1/3Ω", u"R₁=3Ω", u"答：电阻R₁为3Ω。"}},
  };
  for (const Worked& c : cases) {
    SCOPED_TRACE(std::string(c.formula->id));
    const auto calculator = KindOf(*c.formula).create();
    FakeFields fields;
    for (const auto& [box, text] : c.boxes) fields.SetText(box, text);
    const Outcome outcome = calculator->Run("compute", fields);
    ASSERT_TRUE(outcome.has_value());
    // Comparing the vectors checks the number of lines as well as each text.
    EXPECT_EQ(outcome->lines, c.lines);
  }
}

// ---- The search

struct Search {
  std::u16string_view query;
  // Ids expected in the book's order; an empty list means the query matches nothing.
  std::vector<std::string_view> ids;
  // Prints just the query, in UTF-8, as the case's name in failure output.
  friend void PrintTo(const Search& c, std::ostream* out) { *out << '"' << Utf8(c.query) << '"'; }
};

class FindsFormulas : public ::testing::TestWithParam<Search> {};

TEST_P(FindsFormulas, ByNameSymbolFormulaOrInitials) {
  const std::vector<const FormulaDeclaration*> book = Book();
  // The index is built over the same book the menu lists, so the ids it returns follow the menu's
  // order.
  const FormulaIndex index(book);
  // Exact equality checks both which formulas match and the order they come in.
  EXPECT_EQ(index.Matching(GetParam().query), GetParam().ids);
}

// A name matches whole or in part: 浮力 finds both buoyancy entries and 电功率 all three of its own.
// ρ液, Q放, η and R₁ each find every formula that contains them. R1 typed with an ASCII digit finds
// R₁, as I2 finds I². Initials ignore case, half-width and ideographic spaces and full-width
// letters. gl finds the 电功率 entries as well as both 功率 ones. omdlx, one letter past 欧姆定律's
// initials, finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Queries, FindsFormulas,
    ::testing::Values(
        // names, whole or in part, in the book's order
        Search{u"欧姆定律", {"ohmsLaw"}},
        Search{u"电功率",
               {"electricPowerFormula", "electricPowerByCurrent", "electricPowerByVoltage"}},
        Search{u"浮力", {"archimedesPrinciple", "weighingBuoyancy"}},
        // symbols
        Search{u"ρ液", {"liquidPressure", "archimedesPrinciple"}},
        Search{u"Q放", {"fuelHeat", "heatEngineEfficiency"}},
        Search{u"η", {"mechanicalEfficiency", "heatEngineEfficiency"}},
        Search{u"R₁", {"seriesResistance", "parallelResistance"}},
        Search{u"R1", {"seriesResistance", "parallelResistance"}},
        // written forms, with what a keyboard types for ² and −
        Search{u"I=U/R", {"ohmsLaw"}}, Search{u"P=I²R", {"electricPowerByCurrent"}},
        Search{u"P=I2R", {"electricPowerByCurrent"}}, Search{u"u2/r", {"electricPowerByVoltage"}},
        Search{u"G−F拉", {"weighingBuoyancy"}},
        // pinyin initials, in any case, with blanks or typed full-width
        Search{u"omdl", {"ohmsLaw"}}, Search{u"OMDL", {"ohmsLaw"}},
        Search{u" o m　d l ", {"ohmsLaw"}}, Search{u"ＯＭＤＬ", {"ohmsLaw"}},
        Search{u"ytyq", {"liquidPressure"}},
        Search{u"gl",
               {"powerFormula", "powerByForce", "electricPowerFormula", "electricPowerByCurrent",
                "electricPowerByVoltage"}},
        // nothing found
        Search{u"xyz", {}}, Search{u"电磁感应", {}}, Search{u"omdlx", {}}));

TEST(FindsFormulas, AllForAnEmptyOrBlankQuery) {
  const std::vector<const FormulaDeclaration*> book = Book();
  std::vector<std::string_view> all;
  // Reserved to the book's size, since the expected list holds one id per formula.
  all.reserve(book.size());
  for (const FormulaDeclaration* formula : book) all.push_back(formula->id);
  const FormulaIndex index(book);
  // An empty query returns every id in book order rather than none.
  EXPECT_EQ(index.Matching(u""), all);
  // A query of only an ASCII space and an ideographic space counts as empty too.
  EXPECT_EQ(index.Matching(u" 　"), all);
  // a book of its own finds only in itself
  const FormulaDeclaration* two[] = {&kGravity, &kOhmsLaw};
  // An index over a two-entry array returns only those two, in the array's order, so it searches
  // just what it was given.
  EXPECT_EQ(FormulaIndex(two).Matching(u""), (std::vector<std::string_view>{"gravity", "ohmsLaw"}));
  // g matches gravity but not ohmsLaw.
  EXPECT_EQ(FormulaIndex(two).Matching(u"g"), (std::vector<std::string_view>{"gravity"}));
}

}  // namespace
}  // namespace qingyan
