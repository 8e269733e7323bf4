// The formulas of electricity: current, Ohm's law, electric power and work, Joule's law,
// resistors in series and in parallel.
#include "core/formulas/formulas.h"

namespace qingyan::formulas {

using namespace quantities;

// Each declaration pairs a result with factors and their exponents: {kTime, -1} divides by the
// time, which gives I = Q/t. The chapter field files it under electricity. The initials follow the
// pinyin of the name, one letter per character.
constinit const FormulaDeclaration kCurrentFormula{
    .id = "currentFormula",
    .name = u"电流",
    .relation = Product(kCurrent, {{kCharge}, {kTime, -1}}),
    .chapter = Chapter::kElectricity,
    .initials = "dl",
};

constinit const FormulaDeclaration kOhmsLaw{
    .id = "ohmsLaw",
    .name = u"欧姆定律",
    .relation = Product(kCurrent, {{kVoltage}, {kResistance, -1}}),
    .chapter = Chapter::kElectricity,
    .initials = "omdl",
};

constinit const FormulaDeclaration kElectricPowerFormula{
    .id = "electricPowerFormula",
    .name = u"电功率",
    .relation = Product(kElectricPower, {{kVoltage}, {kCurrent}}),
    .chapter = Chapter::kElectricity,
    .initials = "dgl",
};

// This declaration shares its name and initials with the declarations just before and after it, so
// only id and relation tell the three electric-power formulas apart; the exponent 2 squares the
// current.
constinit const FormulaDeclaration kPowerByCurrent{
    .id = "electricPowerByCurrent",
    .name = u"电功率",
    .relation = Product(kElectricPower, {{kCurrent, 2}, {kResistance}}),
    .chapter = Chapter::kElectricity,
    .initials = "dgl",
};

// An exponent of 2 on the voltage and -1 on the resistance make U = 6 and R = 3 give P = 36/3 =
// 12.
constinit const FormulaDeclaration kPowerByVoltage{
    .id = "electricPowerByVoltage",
    .name = u"电功率",
    .relation = Product(kElectricPower, {{kVoltage, 2}, {kResistance, -1}}),
    .chapter = Chapter::kElectricity,
    .initials = "dgl",
};

constinit const FormulaDeclaration kElectricWorkFormula{
    .id = "electricWorkFormula",
    .name = u"电功",
    .relation = Product(kElectricWork, {{kVoltage}, {kCurrent}, {kTime}}),
    .chapter = Chapter::kElectricity,
    .initials = "dg",
};

// The same 电功 as the declaration above, written with power; it shares that declaration's name and
// initials.
constinit const FormulaDeclaration kWorkByPower{
    .id = "electricWorkByPower",
    .name = u"电功",
    .relation = Product(kElectricWork, {{kElectricPower}, {kTime}}),
    .chapter = Chapter::kElectricity,
    .initials = "dg",
};

constinit const FormulaDeclaration kJoulesLaw{
    .id = "joulesLaw",
    .name = u"焦耳定律",
    .relation = Product(kHeat, {{kCurrent, 2}, {kResistance}, {kTime}}),
    .chapter = Chapter::kElectricity,
    .initials = "jedl",
};

// A Sum of Plus terms adds the two resistances: 2 and 3 give a total of 5. kResistance1 and
// kResistance2 are quantities apart from the kResistance of Ohm's law.
constinit const FormulaDeclaration kSeriesResistance{
    .id = "seriesResistance",
    .name = u"串联电阻",
    .relation = Sum(kTotalResistance, {Plus(kResistance1), Plus(kResistance2)}),
    .chapter = Chapter::kElectricity,
    .initials = "cldz",
};

// ReciprocalSum takes the same terms as the series sum but relates their reciprocals: R₁ = 2 and
// R₂ = 2 give 1/R = 1, so R = 1.
constinit const FormulaDeclaration kParallelResistance{
    .id = "parallelResistance",
    .name = u"并联电阻",
    .relation = ReciprocalSum(kTotalResistance, {Plus(kResistance1), Plus(kResistance2)}),
    .chapter = Chapter::kElectricity,
    .initials = "bldz",
};

}  // namespace qingyan::formulas
