#include "buoyancy.h"

namespace qingyan {
namespace {

// g in newtons per kilogram. The formula lines say only g; the side panel gives its value.
constexpr double kGravity = 10;
// The same g for the exact answers, and its reciprocal for the formulas that divide by it.
const mpq_class kExactGravity = 10;
const mpq_class kPerGravity(1, 10);

// The formula lines only say g; the panel says which value it takes.
constexpr std::u16string_view kAssumptions[] = {u"g取10N/kg"};

constexpr Quantity kQuantities[] = {
    {"displacedVolume", u"v", u"m^3", u"排开液体的体积", true},
    {"liquidDensity", u"p", u"kg/m^3", u"液体的密度", true},
    {"buoyantForce", u"f", u"N", u"浮力", false},
};

// Each formula divides and multiplies strictly left to right, F ÷ g ÷ ρ rather than F ÷ (gρ):
// the grouping changes the last digit of some results, and near the ends of the double range
// whether a step overflows.
constexpr SolveOperation kFindDisplacedVolume{
    .target = "displacedVolume",
    .inputs = {"liquidDensity", "buoyantForce"},
    .formula = [](const Operand& density,
                  const Operand& force) { return force / kGravity / density; },
    .exact = [](std::u16string_view density,
                std::u16string_view force) { return ExactQuotient(force, density, kPerGravity); },
    .given = {"liquidDensity", "buoyantForce"},
    .premise = u"v=f/g/p",
};

constexpr SolveOperation kFindLiquidDensity{
    .target = "liquidDensity",
    .inputs = {"displacedVolume", "buoyantForce"},
    .formula = [](const Operand& volume,
                  const Operand& force) { return force / kGravity / volume; },
    .exact = [](std::u16string_view volume,
                std::u16string_view force) { return ExactQuotient(force, volume, kPerGravity); },
    .given = {"displacedVolume", "buoyantForce"},
    .premise = u"p=f/g/v",
};

constexpr SolveOperation kFindBuoyantForce{
    .target = "buoyantForce",
    .inputs = {"displacedVolume", "liquidDensity"},
    .formula = [](const Operand& volume,
                  const Operand& density) { return volume * density * kGravity; },
    .exact =
        [](std::u16string_view volume, std::u16string_view density) {
          return ExactProduct(volume, density, kExactGravity);
        },
    .given = {"displacedVolume", "liquidDensity"},
    .premise = u"f=pvg",
};

// F浮–V排 with slope ρ液g.
constexpr Proportionality kForceAgainstVolume{"displacedVolume", {u"V排", u"m^3"}, "buoyantForce",
                                              {u"F浮", u"N"},    u"ρ液g",          u"N/m^3"};

constexpr SolverRow kRows[] = {{"compute",
                                {&kFindDisplacedVolume, &kFindLiquidDensity, &kFindBuoyantForce},
                                DrawProportionality<kForceAgainstVolume>}};

}  // namespace

const SolverTable kBuoyancyTable{u"浮力的计算", kQuantities, kRows, kAssumptions};

}  // namespace qingyan
