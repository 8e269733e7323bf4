#include "density.h"

namespace qingyan {
namespace {

constexpr QuantityField kQuantities[] = {
    {"Text1", u"p", u"kg/m^3"},
    {"Text2", u"m", u"kg"},
    {"Text3", u"v", u"m^3"},
};

constexpr SolveOperation p{
    .name = "p",
    .target = "Text1",
    .tested = {"Text3", "Text2"},
    .parsed = {"Text3", "Text2"},
    .formula = [](const Operand& volume, const Operand& mass) { return mass / volume; },
    .given = {"Text2", "Text3"},
    .premise = u"p=m/v",
};

constexpr SolveOperation m{
    .name = "m",
    .target = "Text2",
    .tested = {"Text1", "Text3"},
    .parsed = {"Text1", "Text3"},
    .formula = [](const Operand& density, const Operand& volume) { return density * volume; },
    .given = {"Text1", "Text3"},
    .premise = u"m=pv",
};

constexpr SolveOperation v{
    .name = "v",
    .target = "Text3",
    .tested = {"Text1", "Text2"},
    .parsed = {"Text1", "Text2"},
    .formula = [](const Operand& density, const Operand& mass) { return mass / density; },
    .given = {"Text2", "Text1"},
    .premise = u"v=m/p",
};

constexpr SolverRow kRows[] = {{"Command1", {&p, &m, &v}}};

}  // namespace

const SolverCalculator kDensityCalculator = OneRowCalculator(kQuantities, kRows);

}  // namespace qingyan
