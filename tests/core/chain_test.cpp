// 综合计算: the shortest chain of formulas from what a problem gives to what it asks, with the
// textbook's identities where the problem says their condition, and the chain's worked solution.
// Every chain and every number below is worked by hand from the formula book.
#include "core/chain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/formulas/formulas.h"
#include "core/quantities.h"
#include "fake_fields.h"
#include "solver_cases.h"

namespace qingyan {
namespace {

using namespace quantities;
using namespace formulas;
using testing::FakeFields;
using testing::Utf8;

// Scans Identities() in order and returns the first identity whose condition equals the argument,
// or null when none does. A nullopt argument matches an identity that needs no ticked condition,
// as the displaced-weight case uses.
const Identity* IdentityWith(std::optional<Condition> condition) {
  for (const Identity& identity : Identities()) {
    if (identity.condition == condition) return &identity;
  }
  return nullptr;
}

// An expected step taken by a formula: the identity slot in the middle of the braces stays null
// and the unknown is what the step finds.
ChainStep By(const FormulaDeclaration& formula, const PhysicalQuantity& unknown) {
  return {&formula, nullptr, &unknown};
}

// An expected step taken by an identity rather than a formula: the formula slot stays null.
ChainStep ByIdentity(std::optional<Condition> condition, const PhysicalQuantity& unknown) {
  return {nullptr, IdentityWith(condition), &unknown};
}

// Writes one "id→unknown " piece per step, with "identity" where there is no formula, so a failed
// comparison prints the chain that was actually found.
std::string Described(const std::vector<ChainStep>& chain) {
  std::string text;
  for (const ChainStep& step : chain) {
    text += step.formula != nullptr ? std::string(step.formula->id) : "identity";
    text += "→" + std::string(step.unknown->id) + " ";
  }
  return text;
}

// One search case. An empty allowed list leaves every formula usable, as the unrestricted cases
// show, while a non-empty one restricts the search to those formulas, as in the parallel-only
// case.
struct ChainCase {
  const char* name;
  std::vector<const PhysicalQuantity*> knowns;
  const PhysicalQuantity* asked;
  std::vector<Condition> ticked;
  std::vector<const FormulaDeclaration*> allowed;
  // The chain in solving order; empty where none reaches the asked quantity.
  std::vector<ChainStep> chain;
  // Where none reaches it, what would complete one.
  std::vector<const PhysicalQuantity*> anyOneOf = {};
  // The conditions whose ticking would complete a chain, compared with the failure's conditions.
  std::vector<Condition> conditions = {};
};

// The local aliases keep the braced cases short. A case with an empty chain expects failure, and
// then the two trailing lists hold what would complete a chain. Where two chains are equally long,
// the expected one follows the book's order of formulas, as the comments inside the list say.
std::vector<ChainCase> ChainCases() {
  const Condition level = Condition::kOnLevelSurface;
  const Condition resistive = Condition::kPurelyResistive;
  const Condition fuel = Condition::kFuelHeatsBody;
  const Condition engine = Condition::kEngineDoesWork;
  const Condition along = Condition::kMovesAlongForce;
  return {
      {"功再功率",
       {&kForce, &kDistance, &kTime},
       &kPower,
       {},
       {},
       {By(kWorkFormula, kWork), By(kPowerFromWork, kPower)}},
      {"所求的量也填了：不计入已知",
       {&kForce, &kDistance, &kTime, &kPower},
       &kPower,
       {},
       {},
       {By(kWorkFormula, kWork), By(kPowerFromWork, kPower)}},
      {"水平面上的压强",
       {&kMass, &kArea, &kGravityRatio},
       &kPressure,
       {level},
       {},
       {By(kGravity, kWeight), ByIdentity(level, kPressingForce), By(kPressureFormula, kPressure)}},
      {"没说水平面：压力与重力无关",
       {&kMass, &kArea, &kGravityRatio},
       &kPressure,
       {},
       {},
       {},
       {&kPressingForce},
       {level}},
      {"密度、重力、压强",
       {&kDensity, &kVolume, &kGravityRatio, &kArea},
       &kPressure,
       {level},
       {},
       {By(kDensityFormula, kMass), By(kGravity, kWeight), ByIdentity(level, kPressingForce),
        By(kPressureFormula, kPressure)}},
      {"阿基米德原理再称重法",
       {&kDisplacedVolume, &kLiquidDensity, &kGravityRatio, &kPullingForce},
       &kWeight,
       {},
       {},
       {By(kArchimedes, kBuoyantForce), By(kWeighingBuoyancy, kWeight)}},
      {"排开液体的重力等于浮力",
       {&kWeight, &kPullingForce},
       &kDisplacedWeight,
       {},
       {},
       {By(kWeighingBuoyancy, kBuoyantForce), ByIdentity(std::nullopt, kDisplacedWeight)}},
      {"液体压强再压力",
       {&kLiquidDensity, &kGravityRatio, &kDepth, &kArea},
       &kPressingForce,
       {},
       {},
       {By(kLiquidPressure, kPressure), By(kPressureFormula, kPressingForce)}},
      {"杠杆，一步", {&kLoad, &kEffortArm, &kLoadArm}, &kEffort, {}, {}, {By(kLever, kEffort)}},
      {"速度再功率",
       {&kPathLength, &kTime, &kForce},
       &kPower,
       {},
       {},
       {By(kSpeedFormula, kSpeed), By(kPowerFromForce, kPower)}},
      // I=P/U, R=U/I before R=U²/P: P=UI stands before P=U²/R in the book.
      {"电热器，没说纯电阻：焦耳定律",
       {&kVoltage, &kElectricPower, &kTime},
       &kHeat,
       {},
       {},
       {By(kElectricPowerFormula, kCurrent), By(kOhmsLaw, kResistance), By(kJoulesLaw, kHeat)}},
      {"电热器，纯电阻：Q=W，两步",
       {&kVoltage, &kElectricPower, &kTime},
       &kHeat,
       {resistive},
       {},
       {By(kWorkByPower, kElectricWork), ByIdentity(resistive, kHeat)}},
      {"电热器，限定公式",
       {&kVoltage, &kElectricPower, &kTime},
       &kHeat,
       {},
       {&kOhmsLaw, &kPowerByVoltage, &kJoulesLaw},
       {By(kPowerByVoltage, kResistance), By(kOhmsLaw, kCurrent), By(kJoulesLaw, kHeat)}},
      // U=IR, W=UIt against P=I²R, W=Pt: 欧姆定律 stands first in the book.
      {"电功，两条同样长的链",
       {&kCurrent, &kResistance, &kTime},
       &kElectricWork,
       {},
       {},
       {By(kOhmsLaw, kVoltage), By(kElectricWorkFormula, kElectricWork)}},
      {"两个电阻：串联在前",
       {&kResistance1, &kResistance2},
       &kTotalResistance,
       {},
       {},
       {By(kSeriesResistance, kTotalResistance)}},
      {"两个电阻：只许并联",
       {&kResistance1, &kResistance2},
       &kTotalResistance,
       {},
       {&kParallelResistance},
       {By(kParallelResistance, kTotalResistance)}},
      {"燃料烧水：燃料的质量",
       {&kMass, &kSpecificHeat, &kTemperatureChange, &kHeatValue, &kEngineEfficiency},
       &kFuelMass,
       {fuel},
       {},
       {By(kHeatFormula, kHeat), ByIdentity(fuel, kUsefulEnergy),
        By(kHeatEngineEfficiency, kReleasedHeat), By(kFuelHeat, kFuelMass)}},
      {"燃料烧水，没说加热：水吸的热与燃料无关",
       {&kMass, &kSpecificHeat, &kTemperatureChange, &kHeatValue, &kEngineEfficiency},
       &kFuelMass,
       {},
       {},
       {},
       {&kUsefulEnergy, &kReleasedHeat},
       {fuel}},
      {"水的质量不是燃料的质量",
       {&kHeat, &kSpecificHeat, &kTemperatureChange},
       &kMass,
       {},
       {},
       {By(kHeatFormula, kMass)}},
      {"热机：有效利用的能量",
       {&kEngineEfficiency, &kFuelMass, &kHeatValue},
       &kUsefulEnergy,
       {},
       {},
       {By(kFuelHeat, kReleasedHeat), By(kHeatEngineEfficiency, kUsefulEnergy)}},
      // t gives v=s/t, P=Fv, W=Pt from P=W/t; v gives t=s/v likewise; P gives v=P/F, t=s/v.
      {"汽车：路程不是力的方向上的距离",
       {&kPathLength, &kForce},
       &kWork,
       {},
       {},
       {},
       {&kDistance, &kTime, &kSpeed, &kPower},
       {along}},
      {"汽车沿牵引力的方向行驶",
       {&kPathLength, &kForce},
       &kWork,
       {along},
       {},
       {ByIdentity(along, kDistance), By(kWorkFormula, kWork)}},
      {"热机：牵引力做的功与燃料",
       {&kForce, &kDistance, &kFuelMass, &kHeatValue},
       &kEngineEfficiency,
       {engine},
       {},
       {By(kWorkFormula, kWork), By(kFuelHeat, kReleasedHeat), ByIdentity(engine, kUsefulEnergy),
        By(kHeatEngineEfficiency, kEngineEfficiency)}},
      {"只缺体积", {&kMass}, &kDensity, {}, {}, {}, {&kVolume}, {}},
      {"缺两个量", {&kTime}, &kDensity, {}, {}, {}, {}, {}},
  };
}

// Aggregate order of the query is knowns, asked, allowed, ticked. Cases with an empty expected
// chain must fail with exactly the listed quantities and conditions; all other cases must return
// exactly the listed steps.
TEST(Chain, FindsTheShortestChainOrSaysWhatWouldComplete) {
  for (const ChainCase& c : ChainCases()) {
    SCOPED_TRACE(c.name);
    const auto found = FindChain({c.knowns, c.asked, c.allowed, c.ticked});
    if (c.chain.empty()) {
      // The streamed message is only evaluated when the assertion fails, that is when a chain was
      // found, so dereferencing there is valid.
      ASSERT_FALSE(found) << Described(*found);
      EXPECT_EQ(found.error().anyOneOf, c.anyOneOf);
      EXPECT_EQ(found.error().conditions, c.conditions);
    } else {
      ASSERT_TRUE(found);
      EXPECT_EQ(*found, c.chain) << Described(*found);
    }
  }
}

// c is taken by copy so its knowns can be permuted. Sorting first and then stepping with
// next_permutation visits every ordering of the distinct pointers once, for example 120 searches
// for the five fuel knowns. Each ordering must agree with the search on the listed order.
TEST(Chain, TheKnownsOrderNeverChangesTheChain) {
  for (ChainCase c : ChainCases()) {
    SCOPED_TRACE(c.name);
    const auto first = FindChain({c.knowns, c.asked, c.allowed, c.ticked});
    std::sort(c.knowns.begin(), c.knowns.end());
    do {
      const auto found = FindChain({c.knowns, c.asked, c.allowed, c.ticked});
      // Success must not depend on the ordering. On failure, only the missing quantities are
      // compared here.
      ASSERT_EQ(found.has_value(), first.has_value());
      if (found) {
        EXPECT_EQ(*found, *first) << Described(*found);
      } else {
        EXPECT_EQ(found.error().anyOneOf, first.error().anyOneOf);
      }
    } while (std::next_permutation(c.knowns.begin(), c.knowns.end()));
  }
}

// The prompt's shapes are as follows. One quantity is named alone. Several quantities are joined
// as "any one of". A condition is appended as an alternative to tick, or stands alone when no
// quantity is listed. With neither, the prompt asks for at least two more knowns.
TEST(Chain, NamesWhatIsMissing) {
  const struct {
    MissingKnowns missing;
    std::u16string prompt;
  } cases[] = {
      {{{&kPressingForce}, {Condition::kOnLevelSurface}},
       u"已知量不够：还需要压力F，或勾选“物体放在水平面上”"},
      {{{&kUsefulEnergy, &kReleasedHeat}, {Condition::kFuelHeatsBody}},
       u"已知量不够：还需要有效利用的能量Q有、燃料完全燃烧放出的热量Q放之一，或勾选“燃料燃烧给物体"
       u"加热”"},
      {{{&kVolume}, {}}, u"已知量不够：还需要体积V"},
      {{{&kResistance1}, {}}, u"已知量不够：还需要电阻R₁"},
      {{{}, {Condition::kPurelyResistive}}, u"已知量不够：还需要勾选“电热器（纯电阻电路）”"},
      {{{}, {}}, u"已知量不够：至少还需要两个已知量"},
  };
  // Compared as UTF-8 so that a mismatch prints readable text instead of char16_t codes.
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8(MissingKnownsPrompt(c.missing)), Utf8(c.prompt));
  }
}

// One end-to-end solve: the query, the boxes' text and units, the expected lines, the value
// written back for the asked quantity in its box's unit, and the exact-value line.
struct Worked {
  const char* name;
  ChainQuery query;
  FakeFields fields;
  std::vector<std::u16string> lines;
  std::u16string valueText;
  std::u16string exactLine;
};

// The vector is built first so that units can be set by index afterwards. The indices below, and
// WorkedCases()[5] (the fuel case) further down, depend on this order.
std::vector<Worked> WorkedCases() {
  std::vector<Worked> cases{
      {"功再功率",
       {{&kForce, &kDistance, &kTime}, &kPower},
       {{"force", u"5000"}, {"distance", u"6"}, {"time", u"15"}},
       {u"已知：F=5000N，s=6m，t=15s", u"求：P", u"解：由W=Fs得", u"W=Fs=5000N×6m=30000J",
        u"由P=W/t得", u"P=W/t=30000J/15s=2000W", u"答：功率为2000W。"},
       u"2000",
       u"精确值：P=2000"},
      {"水平面上的压强",
       {{&kMass, &kArea, &kGravityRatio}, &kPressure, {}, {Condition::kOnLevelSurface}},
       {{"mass", u"50"}, {"area", u"0.04"}, {"gravityRatio", u"10"}},
       {u"已知：m=50kg，g取10N/kg，S=0.04m²", u"求：p", u"解：由G=mg得", u"G=mg=50kg×10N/kg=500N",
        u"∵物体放在水平面上，∴F=G=500N", u"由p=F/S得", u"p=F/S=500N/0.04m²=12500Pa",
        u"答：压强为12500Pa。"},
       u"12500",
       u"精确值：p=12500"},
      {"阿基米德原理再称重法",
       {{&kDisplacedVolume, &kLiquidDensity, &kGravityRatio, &kPullingForce}, &kWeight},
       {{"displacedVolume", u"2×10⁻⁴"},
        {"liquidDensity", u"1.0×10³"},
        {"gravityRatio", u"10"},
        {"pullingForce", u"3"}},
       {u"已知：g取10N/kg，ρ液=1.0×10³kg/m³，V排=2×10⁻⁴m³，F拉=3N", u"求：G",
        u"解：由F浮=ρ液gV排得", u"F浮=ρ液gV排=1.0×10³kg/m³×10N/kg×2×10⁻⁴m³=2N",
        u"由F浮=G-F拉得G=F浮+F拉", u"G=F浮+F拉=2N+3N=5N", u"答：重力为5N。"},
       u"5",
       u"精确值：G=5"},
      // 10 min = 600 s; I = 1100/220 = 5, R = 220/5 = 44, Q = 25·44·600 = 660000.
      {"电热器，焦耳定律",
       {{&kVoltage, &kElectricPower, &kTime}, &kHeat},
       {{"voltage", u"220"}, {"electricPower", u"1100"}, {"time", u"10"}},
       {u"已知：t=10min=600s，U=220V，P=1100W", u"求：Q", u"解：由P=UI得I=P/U",
        u"I=P/U=1100W/220V=5A", u"由I=U/R得R=U/I", u"R=U/I=220V/5A=44Ω", u"由Q=I²Rt得",
        u"Q=I²Rt=(5A)²×44Ω×600s=6.6×10⁵J", u"答：热量为6.6×10⁵J。"},
       u"660000",
       u"精确值：Q=660000"},
      // W = 1100·600 = 660000 J = 660 kJ.
      {"电热器，纯电阻，求千焦",
       {{&kVoltage, &kElectricPower, &kTime}, &kHeat, {}, {Condition::kPurelyResistive}},
       {{"voltage", u"220"}, {"electricPower", u"1100"}, {"time", u"10"}},
       {u"已知：t=10min=600s，U=220V，P=1100W", u"求：Q", u"解：由W=Pt得",
        u"W=Pt=1100W×600s=6.6×10⁵J", u"∵电热器消耗的电能全部转化为内能，∴Q=W=6.6×10⁵J=660kJ",
        u"答：热量为660kJ。"},
       u"660",
       u"精确值：Q=660"},
      // Q = 4200·2·50 = 420000; Q放 = 420000/0.4 = 1050000; m = 1050000/(3·10⁷) = 0.035.
      {"燃料烧水",
       {{&kMass, &kSpecificHeat, &kTemperatureChange, &kHeatValue, &kEngineEfficiency},
        &kFuelMass,
        {},
        {Condition::kFuelHeatsBody}},
       {{"mass", u"2"},
        {"specificHeat", u"4.2×10³"},
        {"temperatureChange", u"50"},
        {"heatValue", u"3×10⁷"},
        {"engineEfficiency", u"40"}},
       {u"已知：m=2kg，c=4.2×10³J/(kg·°C)，Δt=50°C，q=3×10⁷J/kg，η=40%", u"求：m",
        u"解：由Q=cmΔt得", u"Q=cmΔt=4.2×10³J/(kg·°C)×2kg×50°C=4.2×10⁵J",
        u"∵燃料燃烧放出的热量中被物体吸收的是有效利用的能量，∴Q有=Q=4.2×10⁵J",
        u"由η=Q有/Q放×100%得Q放=Q有/η", u"Q放=Q有/η=(4.2×10⁵J)/40%=1.05×10⁶J", u"由Q放=mq得m=Q放/q",
        u"m=Q放/q=(1.05×10⁶J)/(3×10⁷J/kg)=0.035kg", u"答：燃料的质量为0.035kg。"},
       u"0.035",
       u"精确值：m=0.035"},
      // I = 2 A through R = 3 Ω: U = 6 V; W = 6·2·60 = 720 J.
      {"电功，一分钟",
       {{&kCurrent, &kResistance, &kTime}, &kElectricWork},
       {{"current", u"2"}, {"resistance", u"3"}, {"time", u"1"}},
       {u"已知：t=1min=60s，I=2A，R=3Ω", u"求：W", u"解：由I=U/R得U=IR", u"U=IR=2A×3Ω=6V",
        u"由W=UIt得", u"W=UIt=6V×2A×60s=720J", u"答：电功为720J。"},
       u"720",
       u"精确值：W=720"},
  };
  // Time typed in minutes is converted in the given line, for example 10 min = 600 s. The kJ heat
  // box makes the answer and valueText 660 instead of 660000, while the exact line also reads 660.
  cases[3].fields.units["time"] = u"min";
  cases[4].fields.units["time"] = u"min";
  cases[4].fields.units["heat"] = u"kJ";
  cases[6].fields.units["time"] = u"min";
  return cases;
}

// found must be the asked quantity's id, marking which box receives valueText. The lines are
// compared whole, so wording, symbols and superscript notation all count.
TEST(Chain, WritesOneWorkedSolution) {
  for (const Worked& c : WorkedCases()) {
    SCOPED_TRACE(c.name);
    const auto solved = SolveChain(c.query, c.fields);
    ASSERT_TRUE(solved) << Utf8(solved.error().prompt);
    std::vector<std::string> lines;
    for (const std::u16string& line : solved->lines) lines.push_back(Utf8(line));
    std::vector<std::string> expected;
    for (const std::u16string& line : c.lines) expected.push_back(Utf8(line));
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(solved->found, c.query.asked->id);
    EXPECT_EQ(Utf8(solved->valueText), Utf8(c.valueText));
    EXPECT_EQ(Utf8(solved->exactLine), Utf8(c.exactLine));
  }
}

// Runs the fuel case under all 120 orders of its five knowns. Every order must produce identical
// lines, so the given line's order does not follow the order of the knowns; the electric cases
// likewise list t before U and P.
TEST(Chain, TheWorkedSolutionIsTheSameForEveryOrderOfTheKnowns) {
  Worked fuel = WorkedCases()[5];
  const auto first = SolveChain(fuel.query, fuel.fields);
  ASSERT_TRUE(first);
  std::vector<const PhysicalQuantity*>& knowns = fuel.query.knowns;
  std::sort(knowns.begin(), knowns.end());
  do {
    const auto solved = SolveChain(fuel.query, fuel.fields);
    ASSERT_TRUE(solved);
    EXPECT_EQ(solved->lines, first->lines);
  } while (std::next_permutation(knowns.begin(), knowns.end()));
}

TEST(Chain, CarriesExactValuesBetweenSteps) {
  // R = U²/P = 100/30 = 10/3 Ω is written rounded, but I = U/R = 10/(10/3) = 3 A exactly.
  FakeFields fields{{"voltage", u"10"}, {"electricPower", u"30"}};
  // The third query member restricts the search to P=U²/R and Ohm's law, forcing R to be found
  // first and then used to find I.
  const auto solved =
      SolveChain({{&kVoltage, &kElectricPower}, &kCurrent, {&kPowerByVoltage, &kOhmsLaw}}, fields);
  ASSERT_TRUE(solved) << Utf8(solved.error().prompt);
  const std::vector<std::u16string> expected{u"已知：U=10V，P=30W",
                                             u"求：I",
                                             u"解：由P=U²/R得R=U²/P",
                                             u"R=U²/P=(10V)²/30W≈3.33333Ω",
                                             u"由I=U/R得",
                                             u"I=U/R=10V/3.33333Ω=3A",
                                             u"答：电流为3A。"};
  EXPECT_EQ(solved->lines, expected);
  // With R carried as 10/3 rather than 3.33333, the quotient is 10 ÷ (10/3) = 3 exactly, so both
  // the written line and the exact line show 3.
  EXPECT_EQ(Utf8(solved->exactLine), "精确值：I=3");
}

// Here the asked power is also typed. The chain still solves it, and the final line compares the
// typed value with the result. A typed value given to fewer significant figures matches when it
// equals the result at that precision.
TEST(Chain, ChecksTheStudentsAnswer) {
  const struct {
    std::u16string typed;
    std::u16string line;
  } cases[] = {
      {u"2000", u"核对：所填的P=2000W与计算结果一致。"},
      // 2000 rounded at the hundreds
      {u"2.0×10³", u"核对：所填的P=2.0×10³W与计算结果一致。"},
      {u"2100", u"核对：所填的P=2100W与计算结果不一致：应为2000W。"},
  };
  for (const auto& c : cases) {
    FakeFields fields{{"force", u"5000"}, {"distance", u"6"}, {"time", u"15"}, {"power", c.typed}};
    const auto checked = SolveChain({{&kForce, &kDistance, &kTime, &kPower}, &kPower}, fields);
    ASSERT_TRUE(checked);
    EXPECT_EQ(Utf8(checked->lines.back()), Utf8(c.line));
    // found stays empty when the answer is only checked, unlike a plain solve, which names the
    // asked quantity. The solution keeps seven lines, like the plain solve of the same problem,
    // and the check line is its last.
    EXPECT_TRUE(checked->found.empty());
    EXPECT_EQ(checked->lines.size(), 7U);
  }
}

// The panel draws the last step: the asked quantity against another of its formula, the rest
// held, through the found point; a checked answer is marked beside it.
TEST(Chain, DrawsItsLastStep) {
  // Each case gives the axis titles, the found point, the optional typed point and the exact line.
  // In the checked case, power is absent from the knowns yet its typed 2100 in the fields is still
  // marked.
  const struct {
    const char* name;
    FakeFields fields;
    ChainQuery query;
    std::u16string horizontal;
    std::u16string vertical;
    FigurePoint found;
    std::optional<FigurePoint> typed;
    std::u16string exactLine;
  } cases[] = {
      // W = 5000·6 = 30000 J; P = W/t = 30000/15 = 2000 W, drawn against W with t held
      {"a formula",
       {{"force", u"5000"}, {"distance", u"6"}, {"time", u"15"}},
       {{&kForce, &kDistance, &kTime}, &kPower},
       u"W/J",
       u"P/W",
       {30000, 2000},
       std::nullopt,
       u"精确值：P=2000"},
      // G = 50·10 = 500 N, and F = G on a level surface: the line F = G through (500, 500)
      {"an identity",
       {{"mass", u"50"}, {"gravityRatio", u"10"}},
       {{&kMass, &kGravityRatio}, &kPressingForce, {}, {Condition::kOnLevelSurface}},
       u"G/N",
       u"F/N",
       {500, 500},
       std::nullopt,
       u"精确值：F=500"},
      // the student's 2100 W beside the right 2000 W
      {"a checked answer",
       {{"force", u"5000"}, {"distance", u"6"}, {"time", u"15"}, {"power", u"2100"}},
       {{&kForce, &kDistance, &kTime}, &kPower},
       u"W/J",
       u"P/W",
       {30000, 2000},
       FigurePoint{30000, 2100},
       u"精确值：P=2000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto solved = SolveChain(c.query, c.fields);
    ASSERT_TRUE(solved) << Utf8(solved.error().prompt);
    EXPECT_EQ(Utf8(solved->exactLine), Utf8(c.exactLine));
    ASSERT_TRUE(solved->figure.has_value());
    const Figure& figure = *solved->figure;
    ASSERT_TRUE(figure.drawable()) << Utf8(figure.reason);
    EXPECT_EQ(Utf8(figure.horizontal.title), Utf8(c.horizontal));
    EXPECT_EQ(Utf8(figure.vertical.title), Utf8(c.vertical));
    // Looks for a marker at exactly that point with that highlight flag: the found point is
    // highlighted and the typed one is not.
    const auto marked = [&figure](FigurePoint at, bool highlighted) {
      return std::any_of(figure.markers.begin(), figure.markers.end(), [&](const FigureMarker& m) {
        return m.at == at && m.highlighted == highlighted;
      });
    };
    EXPECT_TRUE(marked(c.found, true));
    // Only the found point is marked, plus the typed point when there is one, together with its
    // label giving the typed value and unit.
    EXPECT_EQ(figure.markers.size(), c.typed ? 2U : 1U);
    if (c.typed) {
      EXPECT_TRUE(marked(*c.typed, false));
      EXPECT_TRUE(std::any_of(figure.labels.begin(), figure.labels.end(),
                              [](const FigureLabel& l) { return l.text == u"所填：2100W"; }));
    }
  }
}

// culprit names the box a failure points at. It is the box with bad text, or the known that became
// a zero divisor even in a later step, or the asked box when no chain exists. For a root, it is
// the intermediate quantity that cannot be carried exactly.
TEST(Chain, ReportsTheBoxAtFault) {
  const struct {
    const char* name;
    FakeFields fields;
    ChainQuery query;
    ChainFailure failure;
  } cases[] = {
      {"not a number",
       {{"force", u"abc"}, {"distance", u"6"}, {"time", u"15"}},
       {{&kForce, &kDistance, &kTime}, &kPower},
       {u"请输入有效的数字！", "force"}},
      {"a zero divisor in the second step",
       {{"force", u"5000"}, {"distance", u"6"}, {"time", u"0"}},
       {{&kForce, &kDistance, &kTime}, &kPower},
       {u"除数不能为0！", "time"}},
      {"no chain",
       {{"mass", u"2"}},
       {{&kMass}, &kDensity},
       {u"已知量不够：还需要体积V", "density"}},
      // I = √(P/R) = √2 A cannot be carried exactly into Q = I²Rt.
      {"a root on the way",
       {{"electricPower", u"2"}, {"resistance", u"1"}, {"time", u"1"}},
       {{&kElectricPower, &kResistance, &kTime}, &kHeat, {&kPowerByCurrent, &kJoulesLaw}},
       {u"中间结果含根号，无法精确代入下一步", "current"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto solved = SolveChain(c.query, c.fields);
    // Each case must fail; both the prompt text and the culprit box are checked.
    ASSERT_FALSE(solved);
    EXPECT_EQ(Utf8(solved.error().prompt), Utf8(c.failure.prompt));
    EXPECT_EQ(solved.error().culprit, c.failure.culprit);
  }
}

}  // namespace
}  // namespace qingyan
