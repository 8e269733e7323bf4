/*
 * Sets up the pressure calculator: force, area and pressure, tied by force = pressure × area. A
 * single row finds force, area or pressure from the other two and draws force against area.
 */
#include "pressure.h"

#include "core/proportional_row.h"

namespace qingyan {
namespace {

// The operations and kForceAgainstArea refer to quantities by these id strings, so an id must stay
// the same in every place that uses it.
constexpr Quantity kQuantities[] = {
    {"force", u"f", u"N", u"压力", false},
    {"area", u"s", u"m^2", u"受力面积", true},
    {"pressure", u"p", u"pa", u"压强", false},
};

// Force, area and pressure found in that order.
constexpr auto kOperations =
    ProportionalOperations({.product = "force", .multiplicand = "pressure", .multiplier = "area"},
                           {{{.target = "force",
                              .inputs = {"area", "pressure"},
                              .given = {"area", "pressure"},
                              .premise = u"f=ps"},
                             {.target = "area",
                              .inputs = {"force", "pressure"},
                              .given = {"force", "pressure"},
                              .premise = u"s=f/p"},
                             {.target = "pressure",
                              .inputs = {"force", "area"},
                              .given = {"area", "force"},
                              .premise = u"p=f/s"}}});

// F–S with slope p.
constexpr Proportionality kForceAgainstArea{"area",       {u"S", u"m^2"}, "force",
                                            {u"F", u"N"}, u"p",           u"pa"};

// The only row, "compute". It runs kOperations in the order given and draws force against area.
// The drawing is fixed at compile time through the template argument.
constexpr SolverRow kRows[] = {
    {"compute", InOrder(kOperations), DrawProportionality<kForceAgainstArea>}};

}  // namespace

// Gives the table its title text, the three quantities and the one row.
const SolverTable kPressureTable{u"压强的计算", kQuantities, kRows};

}  // namespace qingyan
