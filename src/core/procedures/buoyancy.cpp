#include "buoyancy.h"

namespace qingyan {
namespace {

// g in newtons per kilogram. It appears only in the formula lines; its value is never shown.
constexpr double kGravity = 10;

constexpr QuantityField kQuantities[] = {
    {"Text1", u"v", u"m^3"},
    {"Text2", u"p", u"kg/m^3"},
    {"Text3", u"f", u"N"},
};

// Each formula divides and multiplies strictly left to right, F ÷ g ÷ ρ rather than F ÷ (gρ):
// the grouping changes the last digit of some results, and near the ends of the double range
// whether a step overflows.
constexpr SolveOperation v{
    .name = "v",
    .target = "Text1",
    .tested = {"Text2", "Text3"},
    .parsed = {"Text2", "Text3"},
    .formula = [](const Operand& density,
                  const Operand& force) { return force / kGravity / density; },
    .given = {"Text2", "Text3"},
    .premise = u"v=f/g/p",
};

constexpr SolveOperation p{
    .name = "p",
    .target = "Text2",
    .tested = {"Text1", "Text3"},
    .parsed = {"Text1", "Text3"},
    .formula = [](const Operand& volume,
                  const Operand& force) { return force / kGravity / volume; },
    .given = {"Text1", "Text3"},
    .premise = u"p=f/g/v",
};

constexpr SolveOperation f{
    .name = "f",
    .target = "Text3",
    .tested = {"Text1", "Text2"},
    .parsed = {"Text1", "Text2"},
    .formula = [](const Operand& volume,
                  const Operand& density) { return volume * density * kGravity; },
    .given = {"Text1", "Text2"},
    .premise = u"f=pvg",
};

constexpr SolverRow kRows[] = {{"Command1", {&v, &p, &f}}};

}  // namespace

const SolverCalculator kBuoyancyCalculator = OneRowCalculator(kQuantities, kRows);

}  // namespace qingyan
