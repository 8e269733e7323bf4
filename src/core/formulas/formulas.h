#pragma once

// The formulas declared as data, one file per chapter in this folder; calculators.cpp lists
// them, in the book's order.

#include "core/formula.h"

namespace qingyan::formulas {

// 力学 (mechanics.cpp)
extern const FormulaDeclaration kSpeedFormula;          // 速度 v=s/t
extern const FormulaDeclaration kDensityFormula;        // 密度 ρ=m/V
extern const FormulaDeclaration kGravity;               // 重力 G=mg
extern const FormulaDeclaration kPressureFormula;       // 压强 p=F/S
extern const FormulaDeclaration kLiquidPressure;        // 液体压强 p=ρ液gh
extern const FormulaDeclaration kArchimedes;            // 浮力 F浮=ρ液gV排
extern const FormulaDeclaration kWeighingBuoyancy;      // 浮力 F浮=G-F拉
extern const FormulaDeclaration kLever;                 // 杠杆平衡条件 F₁l₁=F₂l₂
extern const FormulaDeclaration kPulley;                // 滑轮组 s=nh
extern const FormulaDeclaration kWorkFormula;           // 功 W=Fs
extern const FormulaDeclaration kPowerFromWork;         // 功率 P=W/t
extern const FormulaDeclaration kPowerFromForce;        // 功率 P=Fv
extern const FormulaDeclaration kMechanicalEfficiency;  // 机械效率 η=W有/W总×100%

// 热学 (heat.cpp)
extern const FormulaDeclaration kHeatFormula;           // 热量 Q=cmΔt
extern const FormulaDeclaration kFuelHeat;              // 燃料燃烧放热 Q放=mq
extern const FormulaDeclaration kHeatEngineEfficiency;  // 热机效率 η=Q有/Q放×100%

// 电学 (electricity.cpp)
extern const FormulaDeclaration kCurrentFormula;        // 电流 I=Q/t
extern const FormulaDeclaration kOhmsLaw;               // 欧姆定律 I=U/R
extern const FormulaDeclaration kElectricPowerFormula;  // 电功率 P=UI
extern const FormulaDeclaration kPowerByCurrent;        // 电功率 P=I²R
extern const FormulaDeclaration kPowerByVoltage;        // 电功率 P=U²/R
extern const FormulaDeclaration kElectricWorkFormula;   // 电功 W=UIt
extern const FormulaDeclaration kWorkByPower;           // 电功 W=Pt
extern const FormulaDeclaration kJoulesLaw;             // 焦耳定律 Q=I²Rt
extern const FormulaDeclaration kSeriesResistance;      // 串联电阻 R=R₁+R₂
extern const FormulaDeclaration kParallelResistance;    // 并联电阻 1/R=1/R₁+1/R₂

}  // namespace qingyan::formulas
