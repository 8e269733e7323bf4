/*
 * Defines the physical quantities: each kind of quantity has a list of units, each unit giving its
 * size in the first unit as an integer numerator over a denominator, and some quantities also
 * carry a table of textbook values or a short list of choices. FactorOf turns a unit's pair into
 * an exact GMP rational. QuantityCatalogue hands out all 49 quantities defined here as one span of
 * pointers, in the order they are defined. Several quantities share a symbol or a name and differ
 * only in id and units, so only the id tells them apart.
 */
#include "quantities.h"

#include <string>

#include "unit_factor.h"

namespace qingyan {
namespace {

// Per kind of quantity: the SI unit first, then the textbook's order.
constexpr Unit kMassUnits[] = {{u"kg"}, {u"g", 1, 1000}, {u"mg", 1, 1000000}, {u"t", 1000, 1}};
// Sizes in metres: km is 1000/1 and dm is 1/10, so 2.5 km reads as 2500 m.
constexpr Unit kLengthUnits[] = {
    {u"m"}, {u"cm", 1, 100}, {u"mm", 1, 1000}, {u"dm", 1, 10}, {u"km", 1000, 1}};
// Each factor is the square of the length factor: cm² is (1/100)² = 1/10000 and mm² is (1/1000)² =
// 1/1000000.
constexpr Unit kAreaUnits[] = {{u"m²"}, {u"cm²", 1, 10000}, {u"dm²", 1, 100}, {u"mm²", 1, 1000000}};
// L has the factor of dm³ and mL that of cm³, so two names share each size; 500 mL and 500 cm³
// both give 5/10000 m³.
constexpr Unit kVolumeUnits[] = {
    {u"m³"}, {u"dm³", 1, 1000}, {u"cm³", 1, 1000000}, {u"L", 1, 1000}, {u"mL", 1, 1000000}};
// One g/cm³ is 1000 kg/m³: water typed as 1.0 g/cm³ gives 1.0×10³ kg/m³, the value kDensities
// lists for 水.
constexpr Unit kDensityUnits[] = {{u"kg/m³"}, {u"g/cm³", 1000, 1}};
// 1 km/h is 1000 m / 3600 s = 5/18 m/s, so 36 km/h gives 36·5/18 = 10 m/s.
constexpr Unit kSpeedUnits[] = {{u"m/s"}, {u"km/h", 5, 18}};
// Minutes and hours as whole numbers of seconds: 1.5 h gives 5400 s.
constexpr Unit kTimeUnits[] = {{u"s"}, {u"min", 60, 1}, {u"h", 3600, 1}};
constexpr Unit kForceUnits[] = {{u"N"}};
// hPa, at 100 Pa, is listed after kPa although it is the smaller unit; the order is that of the
// list, not of size.
constexpr Unit kPressureUnits[] = {{u"Pa"}, {u"kPa", 1000, 1}, {u"hPa", 100, 1}};
// 1 kW·h is 1000 W for 3600 s, hence 3600000 J.
constexpr Unit kEnergyUnits[] = {{u"J"}, {u"kJ", 1000, 1}, {u"kW·h", 3600000, 1}};
constexpr Unit kPowerUnits[] = {{u"W"}, {u"kW", 1000, 1}};
// A milliampere is 1/1000 A; kV and mV below are 1000 V and 1/1000 V.
constexpr Unit kCurrentUnits[] = {{u"A"}, {u"mA", 1, 1000}};
constexpr Unit kVoltageUnits[] = {{u"V"}, {u"kV", 1000, 1}, {u"mV", 1, 1000}};
constexpr Unit kResistanceUnits[] = {{u"Ω"}, {u"kΩ", 1000, 1}};
// These kinds each have a single unit, so a value given in them is never converted.
constexpr Unit kTemperatureChangeUnits[] = {{u"°C"}};
constexpr Unit kSpecificHeatUnits[] = {{u"J/(kg·°C)"}};
constexpr Unit kHeatValueUnits[] = {{u"J/kg"}};
constexpr Unit kHeatValueOfGasUnits[] = {{u"J/m³"}};
// A pure number, and the per cent the textbook writes an efficiency in.
constexpr Unit kRatioUnits[] = {{u""}, {u"%", 1, 100}};
// Also a single unit each: the gravity ratio in N/kg, a count with no unit text, and charge in
// coulombs.
constexpr Unit kGravityRatioUnits[] = {{u"N/kg"}};
constexpr Unit kCountUnits[] = {{u""}};
constexpr Unit kChargeUnits[] = {{u"C"}};

// The values of the textbook's tables, in the unit each box writes.
constexpr KnownValue kDensities[] = {
    {u"水", u"1.0×10³"}, {u"冰", u"0.9×10³"}, {u"酒精", u"0.8×10³"}, {u"铁", u"7.9×10³"}};
// The liquid table shares 水 and 酒精 with kDensities and adds 海水 and 水银; kLiquidDensity offers it in
// place of the solids.
constexpr KnownValue kLiquidDensities[] = {
    {u"水", u"1.0×10³"}, {u"酒精", u"0.8×10³"}, {u"海水", u"1.03×10³"}, {u"水银", u"13.6×10³"}};
// In J/(kg·°C); 冰 and 煤油 share 2.1×10³, so the name chosen, not the value, tells them apart.
constexpr KnownValue kSpecificHeats[] = {
    {u"水", u"4.2×10³"}, {u"冰", u"2.1×10³"}, {u"煤油", u"2.1×10³"}, {u"砂石", u"0.92×10³"}};
// Both in m/s, the first unit of kSpeedUnits.
constexpr KnownValue kSpeeds[] = {{u"声（15°C空气中）", u"340"}, {u"光（真空中）", u"3×10⁸"}};
// All in J/kg, the only unit of kHeatValue; kHeatValueOfGas, in J/m³, has no table.
constexpr KnownValue kHeatValues[] = {{u"汽油", u"4.6×10⁷"},
                                      {u"柴油", u"4.3×10⁷"},
                                      {u"酒精", u"3.0×10⁷"},
                                      {u"无烟煤", u"3.4×10⁷"},
                                      {u"干木柴", u"1.2×10⁷"}};

// Entry 0 is kGravityRatio's preset, so 9.8 is filled in until 10 is chosen.
constexpr std::u16string_view kGravityRatioChoices[] = {u"9.8", u"10"};

// The string goes through mpz_class's decimal parsing, and a negative value keeps its sign through
// the leading '-'.
mpz_class Integer(std::int64_t value) {
  // gmpxx takes long, which has 32 bits on Windows: the digits carry any 64-bit value.
  return mpz_class(std::to_string(value));
}

}  // namespace

// The size of one of the unit's steps in the kind's first unit, as numerator/denominator: 1/1000
// for g, 5/18 for km/h.
mpq_class FactorOf(const Unit& unit) {
  // Both halves enter through Integer, so a numerator such as 3600000 for kW·h keeps its value
  // whatever width long has.
  mpq_class factor(Integer(unit.numerator), Integer(unit.denominator));
  // An mpq_class built from a separate numerator and denominator is not reduced; canonicalize
  // removes common factors and makes the denominator positive, as GMP expects before arithmetic or
  // comparison. A pair written as 10/100 becomes 1/10, and equal sizes such as L and dm³ then
  // compare equal.
  factor.canonicalize();
  return factor;
}

namespace quantities {

// Each quantity is a constexpr at namespace scope; QuantityCatalogue takes the address of each
// one.
constexpr PhysicalQuantity kMass{
    .id = "mass", .symbol = u"m", .name = u"质量", .units = kMassUnits, .cannotBeNegative = true};
constexpr PhysicalQuantity kWeight{.id = "weight",
                                   .symbol = u"G",
                                   .name = u"重力",
                                   .units = kForceUnits,
                                   .cannotBeNegative = true};
// preset and choices point into the same array, so the preset is always one of the choices.
constexpr PhysicalQuantity kGravityRatio{.id = "gravityRatio",
                                         .symbol = u"g",
                                         .name = u"重力与质量的比值",
                                         .units = kGravityRatioUnits,
                                         .preset = kGravityRatioChoices[0],
                                         .choices = kGravityRatioChoices,
                                         .cannotBeNegative = true};
// The knownValues texts are written in kg/m³, the first unit of kDensityUnits.
constexpr PhysicalQuantity kDensity{.id = "density",
                                    .symbol = u"ρ",
                                    .name = u"密度",
                                    .units = kDensityUnits,
                                    .knownValues = kDensities,
                                    .cannotBeNegative = true};
constexpr PhysicalQuantity kVolume{.id = "volume",
                                   .symbol = u"V",
                                   .name = u"体积",
                                   .units = kVolumeUnits,
                                   .cannotBeNegative = true};
// Pressure, like the forces, work, heat, current, voltage, charge and the powers, is left without
// cannotBeNegative; masses, lengths, areas, volumes, times and resistances set it.
constexpr PhysicalQuantity kPressure{
    .id = "pressure", .symbol = u"p", .name = u"压强", .units = kPressureUnits};
constexpr PhysicalQuantity kPressingForce{
    .id = "pressingForce", .symbol = u"F", .name = u"压力", .units = kForceUnits};
constexpr PhysicalQuantity kArea{.id = "area",
                                 .symbol = u"S",
                                 .name = u"受力面积",
                                 .units = kAreaUnits,
                                 .cannotBeNegative = true};
constexpr PhysicalQuantity kDepth{.id = "depth",
                                  .symbol = u"h",
                                  .name = u"深度",
                                  .units = kLengthUnits,
                                  .cannotBeNegative = true};
// F浮, G排 and F拉 share kForceUnits with the other forces but each has its own id, so a buoyancy
// problem keeps them as separate values.
constexpr PhysicalQuantity kBuoyantForce{.id = "buoyantForce",
                                         .symbol = u"F浮",
                                         .name = u"浮力",
                                         .units = kForceUnits,
                                         .cannotBeNegative = true};
constexpr PhysicalQuantity kLiquidDensity{.id = "liquidDensity",
                                          .symbol = u"ρ液",
                                          .name = u"液体的密度",
                                          .units = kDensityUnits,
                                          .knownValues = kLiquidDensities,
                                          .cannotBeNegative = true};
constexpr PhysicalQuantity kDisplacedVolume{.id = "displacedVolume",
                                            .symbol = u"V排",
                                            .name = u"排开液体的体积",
                                            .units = kVolumeUnits,
                                            .cannotBeNegative = true};
constexpr PhysicalQuantity kDisplacedWeight{.id = "displacedWeight",
                                            .symbol = u"G排",
                                            .name = u"排开液体所受的重力",
                                            .units = kForceUnits,
                                            .cannotBeNegative = true};
constexpr PhysicalQuantity kPullingForce{.id = "pullingForce",
                                         .symbol = u"F拉",
                                         .name = u"拉力",
                                         .units = kForceUnits,
                                         .cannotBeNegative = true};
// kForce and kPressingForce both write F in newtons; only the id and the name 力 or 压力 differ.
constexpr PhysicalQuantity kForce{
    .id = "force", .symbol = u"F", .name = u"力", .units = kForceUnits};
// kDistance, kPathLength and kRopeDistance all write s in kLengthUnits; the id decides which one a
// value belongs to.
constexpr PhysicalQuantity kDistance{.id = "distance",
                                     .symbol = u"s",
                                     .name = u"距离",
                                     .units = kLengthUnits,
                                     .cannotBeNegative = true};
constexpr PhysicalQuantity kWork{
    .id = "work", .symbol = u"W", .name = u"功", .units = kEnergyUnits};
// Unlike kWork and kPower, the time sets cannotBeNegative.
constexpr PhysicalQuantity kTime{
    .id = "time", .symbol = u"t", .name = u"时间", .units = kTimeUnits, .cannotBeNegative = true};
constexpr PhysicalQuantity kSpeed{.id = "speed",
                                  .symbol = u"v",
                                  .name = u"速度",
                                  .units = kSpeedUnits,
                                  .knownValues = kSpeeds,
                                  .cannotBeNegative = true};
constexpr PhysicalQuantity kPower{
    .id = "power", .symbol = u"P", .name = u"功率", .units = kPowerUnits};
constexpr PhysicalQuantity kUsefulWork{
    .id = "usefulWork", .symbol = u"W有", .name = u"有用功", .units = kEnergyUnits};
constexpr PhysicalQuantity kTotalWork{
    .id = "totalWork", .symbol = u"W总", .name = u"总功", .units = kEnergyUnits};
// written is 1 here and in kEngineEfficiency, the two quantities whose units are kRatioUnits,
// where entry 1 is the per cent; a typed 80% has the factor 1/100, so it reads as 0.8.
constexpr PhysicalQuantity kEfficiency{.id = "efficiency",
                                       .symbol = u"η",
                                       .name = u"机械效率",
                                       .units = kRatioUnits,
                                       .written = 1,
                                       .cannotBeNegative = true};
constexpr PhysicalQuantity kHeat{
    .id = "heat", .symbol = u"Q", .name = u"热量", .units = kEnergyUnits};
constexpr PhysicalQuantity kSpecificHeat{.id = "specificHeat",
                                         .symbol = u"c",
                                         .name = u"比热容",
                                         .units = kSpecificHeatUnits,
                                         .knownValues = kSpecificHeats,
                                         .cannotBeNegative = true};
// The only quantity in °C, and it is left without cannotBeNegative.
constexpr PhysicalQuantity kTemperatureChange{.id = "temperatureChange",
                                              .symbol = u"Δt",
                                              .name = u"温度的变化量",
                                              .units = kTemperatureChangeUnits};
// kHeatValue and kHeatValueOfGas share the symbol q and the name 热值; a solid or liquid fuel is
// measured in J/kg and a gas in J/m³, so they need separate ids and unit lists.
constexpr PhysicalQuantity kHeatValue{.id = "heatValue",
                                      .symbol = u"q",
                                      .name = u"热值",
                                      .units = kHeatValueUnits,
                                      .knownValues = kHeatValues,
                                      .cannotBeNegative = true};
constexpr PhysicalQuantity kHeatValueOfGas{.id = "heatValueOfGas",
                                           .symbol = u"q",
                                           .name = u"热值",
                                           .units = kHeatValueOfGasUnits,
                                           .cannotBeNegative = true};
// Its own quantity, so that a problem that burns fuel to heat water tells the two masses apart.
constexpr PhysicalQuantity kFuelMass{.id = "fuelMass",
                                     .symbol = u"m",
                                     .name = u"燃料的质量",
                                     .units = kMassUnits,
                                     .cannotBeNegative = true};
// Current, voltage and the resistances take their multiples from the unit arrays above: mA, kV, mV
// and kΩ convert, Ω stays as typed.
constexpr PhysicalQuantity kCurrent{
    .id = "current", .symbol = u"I", .name = u"电流", .units = kCurrentUnits};
constexpr PhysicalQuantity kVoltage{
    .id = "voltage", .symbol = u"U", .name = u"电压", .units = kVoltageUnits};
constexpr PhysicalQuantity kResistance{.id = "resistance",
                                       .symbol = u"R",
                                       .name = u"电阻",
                                       .units = kResistanceUnits,
                                       .cannotBeNegative = true};
// kTotalResistance writes R like kResistance, and kResistance1 and kResistance2 write R₁ and R₂,
// so a series or parallel problem holds all of them under separate ids.
constexpr PhysicalQuantity kTotalResistance{.id = "totalResistance",
                                            .symbol = u"R",
                                            .name = u"总电阻",
                                            .units = kResistanceUnits,
                                            .cannotBeNegative = true};
constexpr PhysicalQuantity kResistance1{.id = "resistance1",
                                        .symbol = u"R₁",
                                        .name = u"电阻R₁",
                                        .units = kResistanceUnits,
                                        .cannotBeNegative = true};
constexpr PhysicalQuantity kResistance2{.id = "resistance2",
                                        .symbol = u"R₂",
                                        .name = u"电阻R₂",
                                        .units = kResistanceUnits,
                                        .cannotBeNegative = true};
constexpr PhysicalQuantity kEffort{
    .id = "effort", .symbol = u"F₁", .name = u"动力", .units = kForceUnits};
constexpr PhysicalQuantity kEffortArm{.id = "effortArm",
                                      .symbol = u"l₁",
                                      .name = u"动力臂",
                                      .units = kLengthUnits,
                                      .cannotBeNegative = true};
constexpr PhysicalQuantity kLoad{
    .id = "load", .symbol = u"F₂", .name = u"阻力", .units = kForceUnits};
constexpr PhysicalQuantity kLoadArm{.id = "loadArm",
                                    .symbol = u"l₂",
                                    .name = u"阻力臂",
                                    .units = kLengthUnits,
                                    .cannotBeNegative = true};
// A count of rope segments, in kCountUnits with no unit text, so it is written as a bare number.
constexpr PhysicalQuantity kSupportingSegments{.id = "supportingSegments",
                                               .symbol = u"n",
                                               .name = u"承担物重的绳子段数",
                                               .units = kCountUnits,
                                               .cannotBeNegative = true};
constexpr PhysicalQuantity kPathLength{.id = "pathLength",
                                       .symbol = u"s",
                                       .name = u"路程",
                                       .units = kLengthUnits,
                                       .cannotBeNegative = true};
constexpr PhysicalQuantity kRopeDistance{.id = "ropeDistance",
                                         .symbol = u"s",
                                         .name = u"绳子自由端移动的距离",
                                         .units = kLengthUnits,
                                         .cannotBeNegative = true};
// s for the rope end and h for the load, both lengths, as in the textbook's s = nh for a pulley.
constexpr PhysicalQuantity kLiftHeight{.id = "liftHeight",
                                       .symbol = u"h",
                                       .name = u"物体上升的高度",
                                       .units = kLengthUnits,
                                       .cannotBeNegative = true};
constexpr PhysicalQuantity kUsefulEnergy{
    .id = "usefulEnergy", .symbol = u"Q有", .name = u"有效利用的能量", .units = kEnergyUnits};
// Q放 is set not to be negative, while kUsefulEnergy and kHeat, also in energy units, are not.
constexpr PhysicalQuantity kReleasedHeat{.id = "releasedHeat",
                                         .symbol = u"Q放",
                                         .name = u"燃料完全燃烧放出的热量",
                                         .units = kEnergyUnits,
                                         .cannotBeNegative = true};
// The heat engine's η has the same symbol and units as kEfficiency but its own id.
constexpr PhysicalQuantity kEngineEfficiency{.id = "engineEfficiency",
                                             .symbol = u"η",
                                             .name = u"热机效率",
                                             .units = kRatioUnits,
                                             .written = 1,
                                             .cannotBeNegative = true};
// Shares the symbol Q with kHeat and kUsefulEnergy's Q prefix; the units, coulombs against joules,
// and the id keep them apart.
constexpr PhysicalQuantity kCharge{
    .id = "charge", .symbol = u"Q", .name = u"电荷量", .units = kChargeUnits};
constexpr PhysicalQuantity kElectricPower{
    .id = "electricPower", .symbol = u"P", .name = u"电功率", .units = kPowerUnits};
// kElectricWork and kWork both write W in kEnergyUnits, and kElectricPower and kPower both write P
// in kPowerUnits.
constexpr PhysicalQuantity kElectricWork{
    .id = "electricWork", .symbol = u"W", .name = u"电功", .units = kEnergyUnits};

}  // namespace quantities

// The span refers to a function-local static array of pointers to namespace-scope constants, so it
// and every pointer in it stay valid for the whole run; callers get no copy.
std::span<const PhysicalQuantity* const> QuantityCatalogue() {
  using namespace quantities;
  // All 49 quantities, each listed once, in the order they are defined above; a quantity defined
  // but left out of this list could not be reached through the catalogue.
  static constexpr const PhysicalQuantity* kCatalogue[] = {&kMass,
                                                           &kWeight,
                                                           &kGravityRatio,
                                                           &kDensity,
                                                           &kVolume,
                                                           &kPressure,
                                                           &kPressingForce,
                                                           &kArea,
                                                           &kDepth,
                                                           &kBuoyantForce,
                                                           &kLiquidDensity,
                                                           &kDisplacedVolume,
                                                           &kDisplacedWeight,
                                                           &kPullingForce,
                                                           &kForce,
                                                           &kDistance,
                                                           &kWork,
                                                           &kTime,
                                                           &kSpeed,
                                                           &kPower,
                                                           &kUsefulWork,
                                                           &kTotalWork,
                                                           &kEfficiency,
                                                           &kHeat,
                                                           &kSpecificHeat,
                                                           &kTemperatureChange,
                                                           &kHeatValue,
                                                           &kHeatValueOfGas,
                                                           &kFuelMass,
                                                           &kCurrent,
                                                           &kVoltage,
                                                           &kResistance,
                                                           &kTotalResistance,
                                                           &kResistance1,
                                                           &kResistance2,
                                                           &kEffort,
                                                           &kEffortArm,
                                                           &kLoad,
                                                           &kLoadArm,
                                                           &kSupportingSegments,
                                                           &kPathLength,
                                                           &kRopeDistance,
                                                           &kLiftHeight,
                                                           &kUsefulEnergy,
                                                           &kReleasedHeat,
                                                           &kEngineEfficiency,
                                                           &kCharge,
                                                           &kElectricPower,
                                                           &kElectricWork};
  // The array converts to a span of its 49 entries.
  return kCatalogue;
}

}  // namespace qingyan
