// Units and numbers as a problem states them: every unit's exact factor, units typed after a
// number, numbers repeated as typed, results to six significant digits, and the 统一单位 step of
// a declared formula's worked solution.
#include <gtest/gtest.h>

#include "core/exact_number.h"
#include "core/formula.h"
#include "core/number_text.h"
#include "core/quantities.h"
#include "core/typed_unit.h"
#include "core/unit_factor.h"
#include "fake_fields.h"
#include "solver_cases.h"

namespace qingyan {
namespace {

using namespace quantities;
using testing::FakeFields;
using testing::Utf8;

TEST(Units, EachHasItsTextbookFactorToTheSiUnit) {
  struct Row {
    const PhysicalQuantity* quantity;
    std::u16string_view symbol;
    mpq_class factor;
  };
  const mpq_class million(1000000);
  for (const Row& row : {
           Row{&kMass, u"kg", 1},
           Row{&kMass, u"g", mpq_class(1, 1000)},
           Row{&kMass, u"mg", 1 / million},
           Row{&kMass, u"t", 1000},
           Row{&kDistance, u"m", 1},
           Row{&kDistance, u"cm", mpq_class(1, 100)},
           Row{&kDistance, u"mm", mpq_class(1, 1000)},
           Row{&kDistance, u"dm", mpq_class(1, 10)},
           Row{&kDistance, u"km", 1000},
           Row{&kArea, u"m²", 1},
           Row{&kArea, u"cm²", mpq_class(1, 10000)},
           Row{&kArea, u"dm²", mpq_class(1, 100)},
           Row{&kArea, u"mm²", 1 / million},
           Row{&kVolume, u"m³", 1},
           Row{&kVolume, u"dm³", mpq_class(1, 1000)},
           Row{&kVolume, u"cm³", 1 / million},
           Row{&kVolume, u"L", mpq_class(1, 1000)},
           Row{&kVolume, u"mL", 1 / million},
           Row{&kDensity, u"kg/m³", 1},
           Row{&kDensity, u"g/cm³", 1000},
           Row{&kSpeed, u"m/s", 1},
           Row{&kSpeed, u"km/h", mpq_class(5, 18)},
           Row{&kTime, u"s", 1},
           Row{&kTime, u"min", 60},
           Row{&kTime, u"h", 3600},
           Row{&kForce, u"N", 1},
           Row{&kPressure, u"Pa", 1},
           Row{&kPressure, u"kPa", 1000},
           Row{&kPressure, u"hPa", 100},
           Row{&kWork, u"J", 1},
           Row{&kWork, u"kJ", 1000},
           Row{&kWork, u"kW·h", 3600000},
           Row{&kPower, u"W", 1},
           Row{&kPower, u"kW", 1000},
           Row{&kCurrent, u"A", 1},
           Row{&kCurrent, u"mA", mpq_class(1, 1000)},
           Row{&kVoltage, u"V", 1},
           Row{&kVoltage, u"kV", 1000},
           Row{&kVoltage, u"mV", mpq_class(1, 1000)},
           Row{&kResistance, u"Ω", 1},
           Row{&kResistance, u"kΩ", 1000},
           Row{&kTemperatureChange, u"°C", 1},
           Row{&kSpecificHeat, u"J/(kg·°C)", 1},
           Row{&kHeatValue, u"J/kg", 1},
           Row{&kHeatValueOfGas, u"J/m³", 1},
           Row{&kEfficiency, u"%", mpq_class(1, 100)},
           Row{&kGravityRatio, u"N/kg", 1},
       }) {
    SCOPED_TRACE(Utf8(row.symbol));
    const Unit* unit = UnitNamed(*row.quantity, row.symbol);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(FactorOf(*unit), row.factor);
  }
}

TEST(TypedUnits, SplitTheNumberFromTheUnitAsStudentsTypeIt) {
  struct Row {
    const PhysicalQuantity* quantity;
    std::u16string_view text;
    std::u16string_view number;
    std::u16string_view unit;  // empty where none was typed
  };
  for (const Row& row : {
           Row{&kMass, u"500g", u"500", u"g"},
           Row{&kMass, u" 500 g ", u"500", u"g"},
           Row{&kMass, u"3mg", u"3", u"mg"},
           Row{&kMass, u"1.5t", u"1.5", u"t"},
           Row{&kMass, u"5", u"5", u""},
           Row{&kMass, u"kg", u"kg", u""},  // no number before it: left to the number check
           Row{&kDensity, u"1.0×10³kg/m3", u"1.0×10³", u"kg/m³"},
           Row{&kDensity, u"2.5 g/cm^3", u"2.5", u"g/cm³"},
           Row{&kVolume, u"2×10⁻⁴m³", u"2×10⁻⁴", u"m³"},
           Row{&kVolume, u"200cm3", u"200", u"cm³"},
           Row{&kVolume, u"5L", u"5", u"L"},
           Row{&kArea, u"20 cm2", u"20", u"cm²"},
           Row{&kSpeed, u"72 km/h", u"72", u"km/h"},
           Row{&kWork, u"3kWh", u"3", u"kW·h"},
           Row{&kWork, u"3kW.h", u"3", u"kW·h"},
           Row{&kTemperatureChange, u"50℃", u"50", u"°C"},
           Row{&kResistance, u"10\u2126", u"10", u"Ω"},
           Row{&kEfficiency, u"80％", u"80", u"%"},
           Row{&kTime, u"1/3h", u"1/3", u"h"},
       }) {
    SCOPED_TRACE(Utf8(row.text));
    const auto typed = SplitTypedUnit(*row.quantity, row.text);
    ASSERT_TRUE(typed.has_value()) << Utf8(typed.error().prompt);
    EXPECT_EQ(typed->number, row.number);
    if (row.unit.empty()) {
      EXPECT_EQ(typed->unit, nullptr);
    } else {
      ASSERT_NE(typed->unit, nullptr);
      EXPECT_EQ(typed->unit->symbol, row.unit);
    }
  }
}

TEST(TypedUnits, OfAnotherQuantityAreRefusedNamingTheRightOnes) {
  EXPECT_EQ(WrongUnitPrompt(kMass), u"单位不对：质量的单位可以是kg、g、mg、t！");
  EXPECT_EQ(WrongUnitPrompt(kEfficiency), u"单位不对：机械效率的单位可以是%！");
  struct Row {
    const PhysicalQuantity* quantity;
    std::u16string_view text;
  };
  for (const Row& row : {Row{&kMass, u"500m"}, Row{&kMass, u"500 cm³"}, Row{&kDistance, u"5kg"},
                         Row{&kWork, u"60%"}, Row{&kSpeed, u"72km"}, Row{&kArea, u"3m"}}) {
    SCOPED_TRACE(Utf8(row.text));
    const auto typed = SplitTypedUnit(*row.quantity, row.text);
    ASSERT_FALSE(typed.has_value());
    EXPECT_EQ(typed.error(), (Failure{WrongUnitPrompt(*row.quantity), row.quantity->id}));
  }
}

TEST(NumbersAsWritten, RepeatWhatWasTypedInTheTextbooksWriting) {
  struct Row {
    std::u16string typed;
    std::optional<std::u16string> written;
  };
  for (const Row& row : {
           Row{u"5.0", u"5.0"},
           Row{u"５.０", u"5.0"},
           Row{u"+3", u"3"},
           Row{u"-0.25", u"-0.25"},
           Row{u"3/4", u"3/4"},
           Row{u"-2.5e-5", u"-2.5×10⁻⁵"},
           Row{u"2.5E+05", u"2.5×10⁵"},
           Row{u"1.0x10^3", u"1.0×10³"},
           Row{u"1.0×10³", u"1.0×10³"},
           Row{u"1.0*10^(-12)", u"1.0×10⁻¹²"},
           Row{u"abc", std::nullopt},
           Row{u"1" + std::u16string(40, u'0'), std::nullopt},
       }) {
    SCOPED_TRACE(Utf8(row.typed));
    EXPECT_EQ(NumberAsWritten(row.typed), row.written);
  }
}

TEST(SolutionNumbers, HaveAtMostSixSignificantDigitsAndPowersOfTenBeyondTheirRange) {
  struct Row {
    QuadraticSurd value;
    std::u16string_view text;
    bool approximate;
  };
  for (const Row& row : {
           Row{{2500, 0, 1}, u"2500", false},
           Row{{mpq_class(1, 2), 0, 1}, u"0.5", false},
           Row{{mpq_class(1, 1000), 0, 1}, u"0.001", false},
           Row{{mpq_class(999, 1000000), 0, 1}, u"9.99×10⁻⁴", false},
           Row{{mpq_class(2, 10000), 0, 1}, u"2×10⁻⁴", false},
           Row{{mpq_class(-2, 10000), 0, 1}, u"-2×10⁻⁴", false},
           Row{{1200000, 0, 1}, u"1.2×10⁶", false},
           Row{{100000, 0, 1}, u"1×10⁵", false},
           Row{{mpq_class(199999, 2), 0, 1}, u"99999.5", false},
           // rounding up to the next power of ten
           Row{{mpq_class(1999999, 20), 0, 1}, u"1×10⁵", true},
           Row{{1234567, 0, 1}, u"1.23457×10⁶", true},
           Row{{mpq_class(1, 3), 0, 1}, u"0.333333", true},
           Row{{mpq_class(-2, 3), 0, 1}, u"-0.666667", true},
           // a tie rounds away from zero: 1.000005
           Row{{mpq_class(1000005, 1000000), 0, 1}, u"1.00001", true},
           Row{{0, 1, 2}, u"1.41421", true},
           Row{{0, 0, 1}, u"0", false},
       }) {
    SCOPED_TRACE(Utf8(row.text));
    const WrittenNumber written = FormatForSolution(row.value);
    EXPECT_EQ(written.text, row.text);
    EXPECT_EQ(written.approximate, row.approximate);
  }
}

// Test-only declarations with the units a problem states.
constexpr FormulaDeclaration kDensityFormula{
    .id = "densityFormula",
    .name = u"密度",
    .relation = Product(kDensity, {{kMass}, {kVolume, -1}})};
constexpr FormulaDeclaration kSpeedFormula{
    .id = "speedFormula", .name = u"速度", .relation = Product(kSpeed, {{kDistance}, {kTime, -1}})};
constexpr FormulaDeclaration kLiquidPressure{
    .id = "liquidPressure",
    .name = u"液体压强",
    .relation = Product(kPressure, {{kDensity}, {kGravityRatio}, {kDepth}})};
constexpr FormulaDeclaration kPowerFormula{
    .id = "powerFormula", .name = u"功率", .relation = Product(kPower, {{kWork}, {kTime, -1}})};

struct UnitCase {
  const FormulaDeclaration* formula;
  testing::Boxes boxes;
  testing::Boxes units;  // the unit chosen beside a box, where not its own
  const char* found;
  std::u16string valueText;
  std::u16string exactLine;
  std::vector<std::u16string> lines;
  friend void PrintTo(const UnitCase& c, std::ostream* out) {
    testing::PrintPress(0, c.boxes, out);
    *out << " of " << c.formula->id << " finds " << c.found << '=' << Utf8(c.valueText);
  }
};

class ConvertsUnits : public ::testing::TestWithParam<UnitCase> {};

TEST_P(ConvertsUnits, WhereTheTextbookDoesAndAnswersInTheChosenUnit) {
  const UnitCase& c = GetParam();
  FakeFields fields;
  for (const auto& [box, text] : c.boxes) fields.SetText(box, text);
  fields.units = c.units;
  DeclaredCalculator calculator(*c.formula);
  const Outcome outcome = calculator.Run("compute", fields);
  ASSERT_TRUE(outcome.has_value()) << Utf8(outcome.error().prompt);
  EXPECT_EQ(outcome->found, c.found);
  EXPECT_EQ(outcome->valueText, c.valueText);
  EXPECT_EQ(outcome->exactLine, c.exactLine);
  EXPECT_EQ(outcome->lines, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    HandChecked, ConvertsUnits,
    ::testing::Values(
        // 500 g in 200 cm³: 0.5 kg ÷ 0.0002 m³ = 2500 kg/m³ = 2.5 g/cm³
        UnitCase{&kDensityFormula,
                 {{"mass", u"500"}, {"volume", u"200"}},
                 {{"mass", u"g"}, {"volume", u"cm³"}, {"density", u"g/cm³"}},
                 "density",
                 u"2.5",
                 u"精确值：ρ=2.5",
                 {u"已知：m=500g=0.5kg，V=200cm³=2×10⁻⁴m³", u"求：ρ", u"解：由ρ=m/V得",
                  u"ρ=m/V=0.5kg/(2×10⁻⁴m³)=2500kg/m³=2.5g/cm³", u"答：密度为2.5g/cm³。"}},
        // 1.2 km in 2 min: 1200 m ÷ 120 s = 10 m/s = 36 km/h
        UnitCase{&kSpeedFormula,
                 {{"distance", u"1.2"}, {"time", u"2"}},
                 {{"distance", u"km"}, {"time", u"min"}},
                 "speed",
                 u"10",
                 u"精确值：v=10",
                 {u"已知：s=1.2km=1200m，t=2min=120s", u"求：v", u"解：由v=s/t得",
                  u"v=s/t=1200m/120s=10m/s", u"答：速度为10m/s。"}},
        UnitCase{&kSpeedFormula,
                 {{"distance", u"1.2"}, {"time", u"2"}},
                 {{"distance", u"km"}, {"time", u"min"}, {"speed", u"km/h"}},
                 "speed",
                 u"36",
                 u"精确值：v=36",
                 {u"已知：s=1.2km=1200m，t=2min=120s", u"求：v", u"解：由v=s/t得",
                  u"v=s/t=1200m/120s=10m/s=36km/h", u"答：速度为36km/h。"}},
        // 1.0×10³ kg/m³ × 10 N/kg × 0.2 m = 2000 Pa; with g = 9.8, 1960 Pa
        UnitCase{&kLiquidPressure,
                 {{"density", u"1.0×10³"}, {"gravityRatio", u"10"}, {"depth", u"20"}},
                 {{"depth", u"cm"}},
                 "pressure",
                 u"2000",
                 u"精确值：p=2000",
                 {u"已知：ρ=1.0×10³kg/m³，g取10N/kg，h=20cm=0.2m", u"求：p", u"解：由p=ρgh得",
                  u"p=ρgh=1.0×10³kg/m³×10N/kg×0.2m=2000Pa", u"答：压强为2000Pa。"}},
        UnitCase{&kLiquidPressure,
                 {{"density", u"1.0×10³"}, {"gravityRatio", u"9.8"}, {"depth", u"20"}},
                 {{"depth", u"cm"}},
                 "pressure",
                 u"1960",
                 u"精确值：p=1960",
                 {u"已知：ρ=1.0×10³kg/m³，g取9.8N/kg，h=20cm=0.2m", u"求：p", u"解：由p=ρgh得",
                  u"p=ρgh=1.0×10³kg/m³×9.8N/kg×0.2m=1960Pa", u"答：压强为1960Pa。"}},
        // 800 W for 0.5 h = 1800 s: 1.44×10⁶ J = 0.4 kW·h
        UnitCase{&kPowerFormula,
                 {{"power", u"800"}, {"time", u"0.5"}},
                 {{"time", u"h"}, {"work", u"kW·h"}},
                 "work",
                 u"0.4",
                 u"精确值：W=0.4",
                 {u"已知：P=800W，t=0.5h=1800s", u"求：W", u"解：由P=W/t得W=Pt",
                  u"W=Pt=800W×1800s=1.44×10⁶J=0.4kW·h", u"答：功为0.4kW·h。"}},
        UnitCase{&kPowerFormula,
                 {{"power", u"800"}, {"time", u"0.5"}},
                 {{"time", u"h"}},
                 "work",
                 u"1440000",
                 u"精确值：W=1440000",
                 {u"已知：P=800W，t=0.5h=1800s", u"求：W", u"解：由P=W/t得W=Pt",
                  u"W=Pt=800W×1800s=1.44×10⁶J", u"答：功为1.44×10⁶J。"}},
        // 1/3 kg in 1 m³
        UnitCase{&kDensityFormula,
                 {{"mass", u"1/3"}, {"volume", u"1"}},
                 {},
                 "density",
                 u"0.333333333333333",
                 u"精确值：ρ=1/3",
                 {u"已知：m=1/3kg，V=1m³", u"求：ρ", u"解：由ρ=m/V得",
                  u"ρ=m/V=(1/3kg)/1m³≈0.333333kg/m³", u"答：密度约为0.333333kg/m³。"}},
        // 72 km/h is 20 m/s exactly; 1 min at it is 1200 m; typed units win over the chosen
        UnitCase{&kSpeedFormula,
                 {{"speed", u"72km/h"}, {"time", u"1 min"}},
                 {{"time", u"h"}},
                 "distance",
                 u"1200",
                 u"精确值：s=1200",
                 {u"已知：v=72km/h=20m/s，t=1min=60s", u"求：s", u"解：由v=s/t得s=vt",
                  u"s=vt=20m/s×60s=1200m", u"答：距离为1200m。"}}));

TEST(TypedUnitsInABox, MoveToItsChoiceOfUnitAndAreRememberedOnlyWhereTyped) {
  DeclaredCalculator calculator(kDensityFormula);
  FakeFields fields{{"mass", u"500g"}, {"volume", u"200 cm3"}};
  fields.units["density"] = u"g/cm³";
  fields.Press(calculator, "compute");
  ASSERT_TRUE(fields.errors.empty());
  EXPECT_EQ(fields.Text("mass"), u"500");
  EXPECT_EQ(fields.Text("volume"), u"200");
  EXPECT_EQ(fields.Text("density"), u"2.5");
  EXPECT_EQ(fields.units,
            (testing::Boxes{{"density", u"g/cm³"}, {"mass", u"g"}, {"volume", u"cm³"}}));
  // a unit of another quantity changes nothing
  FakeFields wrong{{"mass", u"500m"}, {"volume", u"2"}};
  const auto before = wrong.boxes();
  wrong.Press(calculator, "compute");
  ASSERT_EQ(wrong.errors.size(), 1u);
  EXPECT_EQ(wrong.errors[0].prompt, u"单位不对：质量的单位可以是kg、g、mg、t！");
  EXPECT_EQ(wrong.boxes(), before);
  EXPECT_TRUE(wrong.units.empty());
}

TEST(UnitsInTheFigure, AreTheOnesTheStudentUses) {
  FakeFields fields{{"mass", u"500"}, {"volume", u"200"}};
  fields.units = {{"mass", u"g"}, {"volume", u"cm³"}, {"density", u"g/cm³"}};
  const Outcome outcome = DeclaredCalculator(kDensityFormula).Run("compute", fields);
  ASSERT_TRUE(outcome.has_value());
  ASSERT_TRUE(outcome->figure.has_value());
  EXPECT_EQ(outcome->figure->horizontal.title, u"m/g");
  EXPECT_EQ(outcome->figure->vertical.title, u"ρ/(g/cm³)");
  // ρ = m/V with V held: 500 g gives 2.5 g/cm³
  ASSERT_FALSE(outcome->figure->markers.empty());
  EXPECT_DOUBLE_EQ(outcome->figure->markers.front().at.x, 500);
  EXPECT_DOUBLE_EQ(outcome->figure->markers.front().at.y, 2.5);
}

}  // namespace
}  // namespace qingyan
