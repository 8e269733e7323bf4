#include "work_power.h"

namespace qingyan {
namespace {

// Five boxes, two formulas sharing the work W (Text3): W = Fs through "计算功" (Command1) and
// W = Pt through "计算功率" (Command2).
constexpr QuantityField kQuantities[] = {
    {"Text1", u"f", u"N"}, {"Text2", u"s", u"m"}, {"Text3", u"w", u"j"},
    {"Text4", u"t", u"s"}, {"Text5", u"p", u"w"},
};

constexpr SolveOperation f{
    .name = "f",
    .target = "Text1",
    .tested = {"Text2", "Text3"},
    .parsed = {"Text3", "Text2"},
    .formula = [](const Operand& work, const Operand& distance) { return work / distance; },
    .given = {"Text3", "Text2"},
    .premise = u"f=w/s",
};

constexpr SolveOperation s{
    .name = "s",
    .target = "Text2",
    .tested = {"Text1", "Text3"},
    .parsed = {"Text1", "Text3"},
    .formula = [](const Operand& force, const Operand& work) { return work / force; },
    .given = {"Text3", "Text1"},
    .premise = u"s=w/f",
};

constexpr SolveOperation w1{
    .name = "w1",
    .target = "Text3",
    .tested = {"Text1", "Text2"},
    .parsed = {"Text1", "Text2"},
    .formula = [](const Operand& force, const Operand& distance) { return force * distance; },
    .given = {"Text2", "Text1"},
    .premise = u"w=fs",
};

// Lacking the time or the power, "计算功率" still finds the work from force and distance.
constexpr SolveOperation w2{
    .name = "w2",
    .target = "Text3",
    .tested = {"Text4", "Text5"},
    .parsed = {"Text4", "Text5"},
    .formula = [](const Operand& time, const Operand& power) { return power * time; },
    .given = {"Text4", "Text5"},
    .premise = u"w=pt",
    .onBlankInput = &w1,
};

// Command2 reaches t and p only once it has found the work filled, so each tests just its
// other input.
constexpr SolveOperation t{
    .name = "t",
    .target = "Text4",
    .tested = {"Text5", ""},
    .parsed = {"Text3", "Text5"},
    .formula = [](const Operand& work, const Operand& power) { return work / power; },
    .given = {"Text3", "Text5"},
    .premise = u"t=w/p",
};

constexpr SolveOperation p{
    .name = "p",
    .target = "Text5",
    .tested = {"Text4", ""},
    .parsed = {"Text3", "Text4"},
    .formula = [](const Operand& work, const Operand& time) { return work / time; },
    .given = {"Text3", "Text4"},
    .premise = u"p=w/t",
};

constexpr SolverRow kRows[] = {
    {"Command1", {&f, &s, &w1}},
    {"Command2", {&w2, &t, &p}},
};

constexpr FieldName kResetFields[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};

}  // namespace

const SolverCalculator kWorkPowerCalculator{
    .quantities = kQuantities,
    .rows = kRows,
    .output = "Text6",
    .resetButton = "clean",
    .resetFields = kResetFields,
};

}  // namespace qingyan
