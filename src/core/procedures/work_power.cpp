#include "work_power.h"

namespace qingyan {
namespace {

// Five quantities, two formulas sharing the work W: W = Fs through "计算功" and W = Pt
// through "计算功率".
constexpr Quantity kQuantities[] = {
    {"force", u"f", u"N", u"力", false},   {"distance", u"s", u"m", u"距离", true},
    {"work", u"w", u"j", u"功", false},    {"time", u"t", u"s", u"时间", true},
    {"power", u"p", u"w", u"功率", false},
};

constexpr SolveOperation kFindForce{
    .target = "force",
    .inputs = {"work", "distance"},
    .formula = [](const Operand& work, const Operand& distance) { return work / distance; },
    .exact = [](std::u16string_view work,
                std::u16string_view distance) { return ExactQuotient(work, distance); },
    .given = {"work", "distance"},
    .premise = u"f=w/s",
    .tested = {"distance", "work"},
};

constexpr SolveOperation kFindDistance{
    .target = "distance",
    .inputs = {"force", "work"},
    .formula = [](const Operand& force, const Operand& work) { return work / force; },
    .exact = [](std::u16string_view force,
                std::u16string_view work) { return ExactQuotient(work, force); },
    .given = {"work", "force"},
    .premise = u"s=w/f",
};

constexpr SolveOperation kFindWorkFromForce{
    .target = "work",
    .inputs = {"force", "distance"},
    .formula = [](const Operand& force, const Operand& distance) { return force * distance; },
    .exact = [](std::u16string_view force,
                std::u16string_view distance) { return ExactProduct(force, distance); },
    .given = {"distance", "force"},
    .premise = u"w=fs",
};

// Lacking the time or the power, "计算功率" still finds the work from force and distance.
constexpr SolveOperation kFindWorkFromPower{
    .target = "work",
    .inputs = {"time", "power"},
    .formula = [](const Operand& time, const Operand& power) { return power * time; },
    .exact = [](std::u16string_view time,
                std::u16string_view power) { return ExactProduct(power, time); },
    .given = {"time", "power"},
    .premise = u"w=pt",
    .onBlankInput = &kFindWorkFromForce,
};

// "计算功率" reaches time and power only once it has found the work filled, so each tests just
// its other input.
constexpr SolveOperation kFindTime{
    .target = "time",
    .inputs = {"work", "power"},
    .formula = [](const Operand& work, const Operand& power) { return work / power; },
    .exact = [](std::u16string_view work,
                std::u16string_view power) { return ExactQuotient(work, power); },
    .given = {"work", "power"},
    .premise = u"t=w/p",
    .tested = {"power", {}},
};

constexpr SolveOperation kFindPower{
    .target = "power",
    .inputs = {"work", "time"},
    .formula = [](const Operand& work, const Operand& time) { return work / time; },
    .exact = [](std::u16string_view work,
                std::u16string_view time) { return ExactQuotient(work, time); },
    .given = {"work", "time"},
    .premise = u"p=w/t",
    .tested = {"time", {}},
};

// W–s with slope F, and W–t with slope P.
constexpr Proportionality kWorkAgainstDistance{"distance",   {u"s", u"m"}, "work",
                                               {u"W", u"j"}, u"F",         u"N"};
constexpr Proportionality kWorkAgainstTime{"time", {u"t", u"s"}, "work", {u"W", u"j"}, u"P", u"w"};

constexpr SolverRow kRows[] = {
    {"computeWork",
     {&kFindForce, &kFindDistance, &kFindWorkFromForce},
     DrawProportionality<kWorkAgainstDistance>},
    {"computePower",
     {&kFindWorkFromPower, &kFindTime, &kFindPower},
     DrawProportionality<kWorkAgainstTime>},
};

}  // namespace

const SolverTable kWorkPowerTable{u"功的计算", kQuantities, kRows};

}  // namespace qingyan
