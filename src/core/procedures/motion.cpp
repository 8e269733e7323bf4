#include "motion.h"

#include <array>

#include "core/proportional_row.h"

namespace qingyan {
namespace {

// The upper row in hours, kilometres per hour and kilometres; the lower row in seconds,
// metres per second and metres. The rows never convert between their units.
constexpr Quantity kQuantities[] = {
    {"timeHours", u"t", u"h", u"时间", true},
    {"speedKmPerHour", u"v", u"km/h", u"速度", false},
    {"distanceKm", u"s", u"km", u"路程", true},
    {"timeSeconds", u"t", u"s", u"时间", true},
    {"speedMetresPerSecond", u"v", u"m/s", u"速度", false},
    {"distanceMetres", u"s", u"m", u"路程", true},
};

// The operations of one row, finding its time, speed and distance in that order.
constexpr std::array<SolveOperation, 3> RowOperations(QuantityId time, QuantityId speed,
                                                      QuantityId distance) {
  return ProportionalOperations({.product = distance, .multiplicand = time, .multiplier = speed},
                                {{{.target = time,
                                   .inputs = {distance, speed},
                                   .given = {distance, speed},
                                   .premise = u"t=s/v",
                                   .tested = {speed, distance}},
                                  {.target = speed,
                                   .inputs = {time, distance},
                                   .given = {distance, time},
                                   .premise = u"v=s/t"},
                                  {.target = distance,
                                   .inputs = {time, speed},
                                   .given = {time, speed},
                                   .premise = u"s=vt"}}});
}

constexpr auto kKilometreRow = RowOperations("timeHours", "speedKmPerHour", "distanceKm");
constexpr auto kMetreRow = RowOperations("timeSeconds", "speedMetresPerSecond", "distanceMetres");

// s–t with slope v, in each row's own units.
constexpr Proportionality kKilometresAgainstHours{"timeHours",   {u"t", u"h"}, "distanceKm",
                                                  {u"s", u"km"}, u"v",         u"km/h"};
constexpr Proportionality kMetresAgainstSeconds{"timeSeconds", {u"t", u"s"}, "distanceMetres",
                                                {u"s", u"m"},  u"v",         u"m/s"};

constexpr SolverRow kRows[] = {
    {"computeKilometreRow", InOrder(kKilometreRow), DrawProportionality<kKilometresAgainstHours>},
    {"computeMetreRow", InOrder(kMetreRow), DrawProportionality<kMetresAgainstSeconds>},
};

}  // namespace

const SolverTable kMotionTable{u"时间 速度 路程", kQuantities, kRows};

}  // namespace qingyan
