#include "motion.h"

namespace qingyan {
namespace {

// The upper row in hours, kilometres per hour and kilometres; the lower row in seconds,
// metres per second and metres. The rows never convert between their units.
constexpr QuantityField kQuantities[] = {
    {"Text1", u"t", u"h"}, {"Text2", u"v", u"km/h"}, {"Text3", u"s", u"km"},
    {"Text4", u"t", u"s"}, {"Text5", u"v", u"m/s"},  {"Text6", u"s", u"m"},
};

// Both rows share the formulas; each receives its inputs in the order they are read.
Operand Time(const Operand& distance, const Operand& speed) {
  return distance / speed;
}
Operand Speed(const Operand& time, const Operand& distance) {
  return distance / time;
}
Operand Distance(const Operand& time, const Operand& speed) {
  return time * speed;
}

constexpr SolveOperation t{
    .name = "t",
    .target = "Text1",
    .tested = {"Text2", "Text3"},
    .parsed = {"Text3", "Text2"},
    .formula = Time,
    .given = {"Text3", "Text2"},
    .premise = u"t=s/v",
};

constexpr SolveOperation v{
    .name = "v",
    .target = "Text2",
    .tested = {"Text1", "Text3"},
    .parsed = {"Text1", "Text3"},
    .formula = Speed,
    .given = {"Text3", "Text1"},
    .premise = u"v=s/t",
};

constexpr SolveOperation s{
    .name = "s",
    .target = "Text3",
    .tested = {"Text1", "Text2"},
    .parsed = {"Text1", "Text2"},
    .formula = Distance,
    .given = {"Text1", "Text2"},
    .premise = u"s=vt",
};

constexpr SolveOperation t2{
    .name = "t2",
    .target = "Text4",
    .tested = {"Text5", "Text6"},
    .parsed = {"Text6", "Text5"},
    .formula = Time,
    .given = {"Text6", "Text5"},
    .premise = u"t=s/v",
};

constexpr SolveOperation v2{
    .name = "v2",
    .target = "Text5",
    .tested = {"Text4", "Text6"},
    .parsed = {"Text4", "Text6"},
    .formula = Speed,
    .given = {"Text6", "Text4"},
    .premise = u"v=s/t",
};

constexpr SolveOperation s2{
    .name = "s2",
    .target = "Text6",
    .tested = {"Text4", "Text5"},
    .parsed = {"Text4", "Text5"},
    .formula = Distance,
    .given = {"Text4", "Text5"},
    .premise = u"s=vt",
};

constexpr SolverRow kRows[] = {
    {"Command1", {&t, &v, &s}},
    {"Command2", {&t2, &v2, &s2}},
};

constexpr FieldName kResetFields[] = {"Text1", "Text2", "Text3", "Text4",
                                      "Text5", "Text6", "Text8"};

}  // namespace

const SolverCalculator kMotionCalculator{
    .quantities = kQuantities,
    .rows = kRows,
    .output = "Text8",
    .resetButton = "Command3",
    .resetFields = kResetFields,
};

}  // namespace qingyan
