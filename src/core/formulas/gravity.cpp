// 重力 G=mg, g preset to 9.8N/kg.
#include "core/formulas/formulas.h"

namespace qingyan::formulas {

using namespace quantities;

constinit const FormulaDeclaration kGravity{
    .id = "gravity",
    .name = u"重力",
    .relation = Product(kWeight, {{kMass}, {kGravityRatio}}),
};

}  // namespace qingyan::formulas
