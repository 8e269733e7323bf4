#include "pressure.h"

namespace qingyan {
namespace {

constexpr QuantityField kQuantities[] = {
    {"Text1", u"f", u"N"},
    {"Text2", u"s", u"m^2"},
    {"Text3", u"p", u"pa"},
};

constexpr SolveOperation f{
    .name = "f",
    .target = "Text1",
    .tested = {"Text2", "Text3"},
    .parsed = {"Text2", "Text3"},
    .formula = [](const Operand& area, const Operand& pressure) { return pressure * area; },
    .given = {"Text2", "Text3"},
    .premise = u"f=ps",
};

constexpr SolveOperation s{
    .name = "s",
    .target = "Text2",
    .tested = {"Text1", "Text3"},
    .parsed = {"Text1", "Text3"},
    .formula = [](const Operand& force, const Operand& pressure) { return force / pressure; },
    .given = {"Text1", "Text3"},
    .premise = u"s=f/p",
};

constexpr SolveOperation p{
    .name = "p",
    .target = "Text3",
    .tested = {"Text1", "Text2"},
    .parsed = {"Text1", "Text2"},
    .formula = [](const Operand& force, const Operand& area) { return force / area; },
    .given = {"Text2", "Text1"},
    .premise = u"p=f/s",
};

constexpr SolverRow kRows[] = {{"Command1", {&f, &s, &p}}};

}  // namespace

const SolverCalculator kPressureCalculator = OneRowCalculator(kQuantities, kRows);

}  // namespace qingyan
