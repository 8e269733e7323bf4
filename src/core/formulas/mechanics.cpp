// The formulas of mechanics: motion, density, forces, pressure and buoyancy, simple machines,
// work, power and efficiency.
#include "core/formulas/formulas.h"

namespace qingyan::formulas {

using namespace quantities;

// None of the mechanics declarations sets .chapter, unlike those of heat and electricity. The
// exponent -1 divides, so s = 100 and t = 20 give v = 5.
constinit const FormulaDeclaration kSpeedFormula{
    .id = "speedFormula",
    .name = u"速度",
    .relation = Product(kSpeed, {{kPathLength}, {kTime, -1}}),
    .initials = "sd",
};

constinit const FormulaDeclaration kDensityFormula{
    .id = "densityFormula",
    .name = u"密度",
    .relation = Product(kDensity, {{kMass}, {kVolume, -1}}),
    .initials = "md",
};

// g preset to 9.8N/kg.
constinit const FormulaDeclaration kGravity{
    .id = "gravity",
    .name = u"重力",
    .relation = Product(kWeight, {{kMass}, {kGravityRatio}}),
    .initials = "zl",
};

// The pressing force, not the general kForce that W = Fs uses, is divided by the area.
constinit const FormulaDeclaration kPressureFormula{
    .id = "pressureFormula",
    .name = u"压强",
    .relation = Product(kPressure, {{kPressingForce}, {kArea, -1}}),
    .initials = "yq",
};

// Liquid density, g and depth all carry exponent 1 and multiply. kGravityRatio is the same
// quantity that kGravity and kArchimedes use.
constinit const FormulaDeclaration kLiquidPressure{
    .id = "liquidPressure",
    .name = u"液体压强",
    .relation = Product(kPressure, {{kLiquidDensity}, {kGravityRatio}, {kDepth}}),
    .initials = "ytyq",
};

constinit const FormulaDeclaration kArchimedes{
    .id = "archimedesPrinciple",
    .name = u"浮力（阿基米德原理）",
    .relation = Product(kBuoyantForce, {{kLiquidDensity}, {kGravityRatio}, {kDisplacedVolume}}),
    .initials = "flajmdyl",
};

// A Sum with Plus and Minus terms adds and subtracts: a weight of 5 and a pull of 3 give a buoyant
// force of 2.
constinit const FormulaDeclaration kWeighingBuoyancy{
    .id = "weighingBuoyancy",
    .name = u"浮力（称重法）",
    .relation = Sum(kBuoyantForce, {Plus(kWeight), Minus(kPullingForce)}),
    .initials = "flczf",
};

// The boxes in the textbook's order F₁, l₁, F₂, l₂; solved for F₁ by default.
constinit const FormulaDeclaration kLever{
    .id = "leverBalance",
    .name = u"杠杆平衡条件",
    .relation = Product(kEffort, {{kEffortArm, -1}, {kLoad}, {kLoadArm}}),
    .written = u"F₁l₁=F₂l₂",
    .initials = "ggphtj",
};

// The number of supporting segments is a factor like any other quantity: n = 3 and h = 2 give a
// rope distance of 6.
constinit const FormulaDeclaration kPulley{
    .id = "pulleyBlock",
    .name = u"滑轮组",
    .relation = Product(kRopeDistance, {{kSupportingSegments}, {kLiftHeight}}),
    .initials = "hlz",
};

// Uses kForce and kDistance, quantities other than the pressing force of pressure and the path
// length of speed.
constinit const FormulaDeclaration kWorkFormula{
    .id = "workFormula",
    .name = u"功",
    .relation = Product(kWork, {{kForce}, {kDistance}}),
    .initials = "g",
};

constinit const FormulaDeclaration kPowerFromWork{
    .id = "powerFormula",
    .name = u"功率",
    .relation = Product(kPower, {{kWork}, {kTime, -1}}),
    .initials = "gl",
};

// Shares the name 功率 and the initials gl with the declaration above; only its id and relation tell
// them apart. Its kSpeed is the same quantity that the speed formula solves for.
constinit const FormulaDeclaration kPowerFromForce{
    .id = "powerByForce",
    .name = u"功率",
    .relation = Product(kPower, {{kForce}, {kSpeed}}),
    .initials = "gl",
};

// η holds as a ratio in SI; its box writes it in %, which is the ×100%.
constinit const FormulaDeclaration kMechanicalEfficiency{
    .id = "mechanicalEfficiency",
    .name = u"机械效率",
    .relation = Product(kEfficiency, {{kUsefulWork}, {kTotalWork, -1}}),
    .written = u"η=W有/W总×100%",
    .initials = "jxxl",
};

}  // namespace qingyan::formulas
