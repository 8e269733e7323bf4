#include "pressure.h"

namespace qingyan {
namespace {

constexpr Quantity kQuantities[] = {
    {"force", u"f", u"N", u"压力", false},
    {"area", u"s", u"m^2", u"受力面积", true},
    {"pressure", u"p", u"pa", u"压强", false},
};

constexpr SolveOperation kFindForce{
    .target = "force",
    .inputs = {"area", "pressure"},
    .formula = [](const Operand& area, const Operand& pressure) { return pressure * area; },
    .exact = [](std::u16string_view area,
                std::u16string_view pressure) { return ExactProduct(pressure, area); },
    .given = {"area", "pressure"},
    .premise = u"f=ps",
};

constexpr SolveOperation kFindArea{
    .target = "area",
    .inputs = {"force", "pressure"},
    .formula = [](const Operand& force, const Operand& pressure) { return force / pressure; },
    .exact = [](std::u16string_view force,
                std::u16string_view pressure) { return ExactQuotient(force, pressure); },
    .given = {"force", "pressure"},
    .premise = u"s=f/p",
};

constexpr SolveOperation kFindPressure{
    .target = "pressure",
    .inputs = {"force", "area"},
    .formula = [](const Operand& force, const Operand& area) { return force / area; },
    .exact = [](std::u16string_view force,
                std::u16string_view area) { return ExactQuotient(force, area); },
    .given = {"area", "force"},
    .premise = u"p=f/s",
};

// F–S with slope p.
constexpr Proportionality kForceAgainstArea{"area",       {u"S", u"m^2"}, "force",
                                            {u"F", u"N"}, u"p",           u"pa"};

constexpr SolverRow kRows[] = {
    {"compute", {&kFindForce, &kFindArea, &kFindPressure}, DrawProportionality<kForceAgainstArea>}};

}  // namespace

const SolverTable kPressureTable{u"压强的计算", kQuantities, kRows};

}  // namespace qingyan
