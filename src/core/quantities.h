#pragma once

// The physical quantities of the school's formulas, each declared once: its box, its textbook
// symbol and name, the units a student may choose, and what a negative value of it means.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "failure.h"

namespace qingyan {

// A unit as a textbook writes it, with its exact factor to the SI unit of its quantity:
// 1 g = 1/1000 kg is {u"g", 1, 1000}. Both integers are positive.
struct Unit {
  std::u16string_view symbol;
  std::int64_t numerator = 1;
  std::int64_t denominator = 1;
};

// A value a textbook gives for a quantity, offered beside its box: {u"水", u"1.0×10³"} for ρ水.
// The value is in the unit the box writes.
struct KnownValue {
  std::u16string_view label;
  std::u16string_view value;
};

struct PhysicalQuantity {
  // camelCase; also the quantity's box in a window ("massEdit").
  QuantityId id;
  std::u16string_view symbol;  // m, ρ液, R₁, Δt
  std::u16string_view name;    // 质量
  // The SI unit first (factor 1; written "" for a pure number), then the others in the order a
  // textbook gives them.
  std::span<const Unit> units;
  // The unit of units that the box and the solution use: the SI unit, but % for an efficiency.
  std::size_t written = 0;
  // What the box starts with and 复位 restores: "9.8" for g; empty for a blank box.
  std::u16string_view preset = {};
  // The values a problem states for it, the preset first: g取9.8N/kg or 10N/kg.
  std::span<const std::u16string_view> choices = {};
  // Values the student may pick instead of typing them; never filled in by themselves.
  std::span<const KnownValue> knownValues = {};
  // A mass, a length, a time, a density: a negative value is no real one.
  bool cannotBeNegative = false;

  [[nodiscard]] constexpr const Unit& unit() const { return units[written]; }
};

// The catalogue; the formulas refer to these by address.
namespace quantities {
extern const PhysicalQuantity kMass;                // m, kg
extern const PhysicalQuantity kWeight;              // G, N
extern const PhysicalQuantity kGravityRatio;        // g, N/kg, preset 9.8
extern const PhysicalQuantity kDensity;             // ρ, kg/m³
extern const PhysicalQuantity kVolume;              // V, m³
extern const PhysicalQuantity kPressure;            // p, Pa
extern const PhysicalQuantity kPressingForce;       // F, N: 压力
extern const PhysicalQuantity kArea;                // S, m²
extern const PhysicalQuantity kDepth;               // h, m
extern const PhysicalQuantity kBuoyantForce;        // F浮, N
extern const PhysicalQuantity kLiquidDensity;       // ρ液, kg/m³
extern const PhysicalQuantity kDisplacedVolume;     // V排, m³
extern const PhysicalQuantity kDisplacedWeight;     // G排, N: 排开液体所受的重力
extern const PhysicalQuantity kPullingForce;        // F拉, N
extern const PhysicalQuantity kForce;               // F, N
extern const PhysicalQuantity kDistance;            // s, m
extern const PhysicalQuantity kWork;                // W, J
extern const PhysicalQuantity kTime;                // t, s
extern const PhysicalQuantity kSpeed;               // v, m/s
extern const PhysicalQuantity kPower;               // P, W
extern const PhysicalQuantity kUsefulWork;          // W有, J
extern const PhysicalQuantity kTotalWork;           // W总, J
extern const PhysicalQuantity kEfficiency;          // η, %
extern const PhysicalQuantity kHeat;                // Q, J
extern const PhysicalQuantity kSpecificHeat;        // c, J/(kg·°C)
extern const PhysicalQuantity kTemperatureChange;   // Δt, °C
extern const PhysicalQuantity kHeatValue;           // q, J/kg
extern const PhysicalQuantity kHeatValueOfGas;      // q, J/m³
extern const PhysicalQuantity kFuelMass;            // m, kg: 燃料的质量
extern const PhysicalQuantity kCurrent;             // I, A
extern const PhysicalQuantity kVoltage;             // U, V
extern const PhysicalQuantity kResistance;          // R, Ω
extern const PhysicalQuantity kTotalResistance;     // R, Ω: 总电阻
extern const PhysicalQuantity kResistance1;         // R₁, Ω
extern const PhysicalQuantity kResistance2;         // R₂, Ω
extern const PhysicalQuantity kEffort;              // F₁, N: 动力
extern const PhysicalQuantity kEffortArm;           // l₁, m: 动力臂
extern const PhysicalQuantity kLoad;                // F₂, N: 阻力
extern const PhysicalQuantity kLoadArm;             // l₂, m: 阻力臂
extern const PhysicalQuantity kSupportingSegments;  // n: 承担物重的绳子段数
extern const PhysicalQuantity kPathLength;          // s, m: 路程
extern const PhysicalQuantity kRopeDistance;        // s, m: 绳子自由端移动的距离
extern const PhysicalQuantity kLiftHeight;          // h, m: 物体上升的高度
extern const PhysicalQuantity kUsefulEnergy;        // Q有, J
extern const PhysicalQuantity kReleasedHeat;        // Q放, J
extern const PhysicalQuantity kEngineEfficiency;    // η, %: 热机效率
extern const PhysicalQuantity kCharge;              // Q, C: 电荷量
extern const PhysicalQuantity kElectricPower;       // P, W: 电功率
extern const PhysicalQuantity kElectricWork;        // W, J: 电功
}  // namespace quantities

// Every quantity of the catalogue, in the order above.
std::span<const PhysicalQuantity* const> QuantityCatalogue();

}  // namespace qingyan
