#include "density.h"

namespace qingyan {
namespace {

constexpr Quantity kQuantities[] = {
    {"density", u"p", u"kg/m^3", u"密度", true},
    {"mass", u"m", u"kg", u"质量", true},
    {"volume", u"v", u"m^3", u"体积", true},
};

constexpr SolveOperation kFindDensity{
    .target = "density",
    .inputs = {"volume", "mass"},
    .formula = [](const Operand& volume, const Operand& mass) { return mass / volume; },
    .exact = [](std::u16string_view volume,
                std::u16string_view mass) { return ExactQuotient(mass, volume); },
    .given = {"mass", "volume"},
    .premise = u"p=m/v",
};

constexpr SolveOperation kFindMass{
    .target = "mass",
    .inputs = {"density", "volume"},
    .formula = [](const Operand& density, const Operand& volume) { return density * volume; },
    .exact = [](std::u16string_view density,
                std::u16string_view volume) { return ExactProduct(density, volume); },
    .given = {"density", "volume"},
    .premise = u"m=pv",
};

constexpr SolveOperation kFindVolume{
    .target = "volume",
    .inputs = {"density", "mass"},
    .formula = [](const Operand& density, const Operand& mass) { return mass / density; },
    .exact = [](std::u16string_view density,
                std::u16string_view mass) { return ExactQuotient(mass, density); },
    .given = {"mass", "density"},
    .premise = u"v=m/p",
};

// m–V with slope ρ.
constexpr Proportionality kMassAgainstVolume{"volume",      {u"V", u"m^3"}, "mass",
                                             {u"m", u"kg"}, u"ρ",           u"kg/m^3"};

constexpr SolverRow kRows[] = {{"compute",
                                {&kFindDensity, &kFindMass, &kFindVolume},
                                DrawProportionality<kMassAgainstVolume>}};

}  // namespace

const SolverTable kDensityTable{u"密度 质量 体积", kQuantities, kRows};

}  // namespace qingyan
