// The formulas of heat: heat absorbed or given off, fuels, heat engines. A fuel's heat is Q放
// and its mass the fuel's own, apart from the Q and m of the body it heats.
#include "core/formulas/formulas.h"

namespace qingyan::formulas {

using namespace quantities;

constinit const FormulaDeclaration kHeatFormula{
    .id = "heatFormula",
    .name = u"热量",
    .relation = Product(kHeat, {{kSpecificHeat}, {kMass}, {kTemperatureChange}}),
    .chapter = Chapter::kHeat,
    .initials = "rl",
};

constinit const FormulaDeclaration kFuelHeat{
    .id = "fuelHeat",
    .name = u"燃料燃烧放热",
    .relation = Product(kReleasedHeat, {{kFuelMass}, {kHeatValue}}),
    .chapter = Chapter::kHeat,
    .initials = "rlrsfr",
};

// η holds as a ratio in SI; its box writes it in %, which is the ×100%.
constinit const FormulaDeclaration kHeatEngineEfficiency{
    .id = "heatEngineEfficiency",
    .name = u"热机效率",
    .relation = Product(kEngineEfficiency, {{kUsefulEnergy}, {kReleasedHeat, -1}}),
    .written = u"η=Q有/Q放×100%",
    .chapter = Chapter::kHeat,
    .initials = "rjxl",
};

}  // namespace qingyan::formulas
