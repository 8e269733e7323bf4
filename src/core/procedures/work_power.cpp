#include "work_power.h"

#include "core/proportional_row.h"

namespace qingyan {
namespace {

// Five quantities, two formulas sharing the work W: W = Fs through "计算功" and W = Pt
// through "计算功率".
constexpr Quantity kQuantities[] = {
    {"force", u"f", u"N", u"力", false},   {"distance", u"s", u"m", u"距离", true},
    {"work", u"w", u"j", u"功", false},    {"time", u"t", u"s", u"时间", true},
    {"power", u"p", u"w", u"功率", false},
};

// "计算功": force, distance and work found in that order, W = Fs.
constexpr auto kWorkRow =
    ProportionalOperations({.product = "work", .multiplicand = "force", .multiplier = "distance"},
                           {{{.target = "force",
                              .inputs = {"work", "distance"},
                              .given = {"work", "distance"},
                              .premise = u"f=w/s",
                              .tested = {"distance", "work"}},
                             {.target = "distance",
                              .inputs = {"force", "work"},
                              .given = {"work", "force"},
                              .premise = u"s=w/f"},
                             {.target = "work",
                              .inputs = {"force", "distance"},
                              .given = {"distance", "force"},
                              .premise = u"w=fs"}}});

// "计算功率": work, time and power found in that order, W = Pt. Lacking the time or the power,
// it still finds the work from force and distance. Time and power are reached only once the
// work was found filled, so each tests just its other input.
constexpr auto kPowerRow =
    ProportionalOperations({.product = "work", .multiplicand = "power", .multiplier = "time"},
                           {{{.target = "work",
                              .inputs = {"time", "power"},
                              .given = {"time", "power"},
                              .premise = u"w=pt",
                              .onBlankInput = &kWorkRow[2]},
                             {.target = "time",
                              .inputs = {"work", "power"},
                              .given = {"work", "power"},
                              .premise = u"t=w/p",
                              .tested = {"power", {}}},
                             {.target = "power",
                              .inputs = {"work", "time"},
                              .given = {"work", "time"},
                              .premise = u"p=w/t",
                              .tested = {"time", {}}}}});

// W–s with slope F, and W–t with slope P.
constexpr Proportionality kWorkAgainstDistance{"distance",   {u"s", u"m"}, "work",
                                               {u"W", u"j"}, u"F",         u"N"};
constexpr Proportionality kWorkAgainstTime{"time", {u"t", u"s"}, "work", {u"W", u"j"}, u"P", u"w"};

constexpr SolverRow kRows[] = {
    {"computeWork", InOrder(kWorkRow), DrawProportionality<kWorkAgainstDistance>},
    {"computePower", InOrder(kPowerRow), DrawProportionality<kWorkAgainstTime>},
};

}  // namespace

const SolverTable kWorkPowerTable{u"功的计算", kQuantities, kRows};

}  // namespace qingyan
