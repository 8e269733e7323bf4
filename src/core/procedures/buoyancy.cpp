#include "buoyancy.h"

#include "core/proportional_row.h"

namespace qingyan {
namespace {

// g in newtons per kilogram.
constexpr long kGravity = 10;

// The formula lines only say g; the panel says which value it takes.
constexpr std::u16string_view kAssumptions[] = {u"g取10N/kg"};

constexpr Quantity kQuantities[] = {
    {"displacedVolume", u"v", u"m^3", u"排开液体的体积", true},
    {"liquidDensity", u"p", u"kg/m^3", u"液体的密度", true},
    {"buoyantForce", u"f", u"N", u"浮力", false},
};

// Volume, density and force found in that order: F浮 = V排 · ρ液 · g.
constexpr auto kOperations = ProportionalOperations<kGravity>(
    {.product = "buoyantForce", .multiplicand = "displacedVolume", .multiplier = "liquidDensity"},
    {{{.target = "displacedVolume",
       .inputs = {"liquidDensity", "buoyantForce"},
       .given = {"liquidDensity", "buoyantForce"},
       .premise = u"v=f/g/p"},
      {.target = "liquidDensity",
       .inputs = {"displacedVolume", "buoyantForce"},
       .given = {"displacedVolume", "buoyantForce"},
       .premise = u"p=f/g/v"},
      {.target = "buoyantForce",
       .inputs = {"displacedVolume", "liquidDensity"},
       .given = {"displacedVolume", "liquidDensity"},
       .premise = u"f=pvg"}}});

// F浮–V排 with slope ρ液g.
constexpr Proportionality kForceAgainstVolume{"displacedVolume", {u"V排", u"m^3"}, "buoyantForce",
                                              {u"F浮", u"N"},    u"ρ液g",          u"N/m^3"};

constexpr SolverRow kRows[] = {
    {"compute", InOrder(kOperations), DrawProportionality<kForceAgainstVolume>}};

}  // namespace

const SolverTable kBuoyancyTable{u"浮力的计算", kQuantities, kRows, kAssumptions};

}  // namespace qingyan
