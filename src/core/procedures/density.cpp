/*
 * Sets up the density calculator: three quantities whose ids are tied by mass = density × volume.
 * A single row finds each one from the other two, in the listed order, and draws mass against
 * volume.
 */
#include "density.h"

#include "core/proportional_row.h"

namespace qingyan {
namespace {

// The operations and kMassAgainstVolume below refer to quantities by these id strings, so a
// renamed id must be renamed in every place that uses it.
constexpr Quantity kQuantities[] = {
    {"density", u"p", u"kg/m^3", u"密度", true},
    {"mass", u"m", u"kg", u"质量", true},
    {"volume", u"v", u"m^3", u"体积", true},
};

// Density, mass and volume found in that order.
constexpr auto kOperations =
    ProportionalOperations({.product = "mass", .multiplicand = "density", .multiplier = "volume"},
                           {{{.target = "density",
                              .inputs = {"volume", "mass"},
                              .given = {"mass", "volume"},
                              .premise = u"p=m/v"},
                             {.target = "mass",
                              .inputs = {"density", "volume"},
                              .given = {"density", "volume"},
                              .premise = u"m=pv"},
                             {.target = "volume",
                              .inputs = {"density", "mass"},
                              .given = {"mass", "density"},
                              .premise = u"v=m/p"}}});

// m–V with slope ρ.
constexpr Proportionality kMassAgainstVolume{"volume",      {u"V", u"m^3"}, "mass",
                                             {u"m", u"kg"}, u"ρ",           u"kg/m^3"};

// The only row, "compute". It runs kOperations in the order given. Because kMassAgainstVolume is a
// template argument, the drawing is fixed at compile time.
constexpr SolverRow kRows[] = {
    {"compute", InOrder(kOperations), DrawProportionality<kMassAgainstVolume>}};

}  // namespace

// Gives the table its title text, the three quantities and the one row.
const SolverTable kDensityTable{u"密度 质量 体积", kQuantities, kRows};

}  // namespace qingyan
