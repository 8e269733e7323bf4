#pragma once

// 综合计算: a problem that takes several formulas. From the quantities a problem gives, the one
// it asks and what it says of the situation, the search finds the shortest chain of declared
// formulas that reaches the asked quantity, and the chain is solved with the typed values into
// one worked solution.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculator.h"
#include "expected.h"
#include "formula.h"
#include "quantities.h"

namespace qingyan {

// What a problem may say of its situation, each letting a textbook identity join two quantities
// of the catalogue that are otherwise apart.
enum class Condition {
  // 物体放在水平面上: the pressing force is the weight, F=G.
  kOnLevelSurface,
  // 电热器（纯电阻电路）: all the electric work turns into heat, Q=W. Not so for a motor.
  kPurelyResistive,
  // 燃料燃烧给物体加热: the useful energy of the burning is the heat the body absorbs, Q有=Q.
  // An engine's useful energy is its work instead.
  kFuelHeatsBody,
  // 热机对外做功: the useful energy of the burning is the engine's work, Q有=W.
  kEngineDoesWork,
  // 物体沿力的方向运动: the distance of W=Fs is the path of v=s/t.
  kMovesAlongForce,
};

inline constexpr Condition kConditions[] = {Condition::kOnLevelSurface, Condition::kPurelyResistive,
                                            Condition::kFuelHeatsBody, Condition::kEngineDoesWork,
                                            Condition::kMovesAlongForce};

// "物体放在水平面上", as the box the student ticks says it.
std::u16string_view ConditionText(Condition condition);

// An identity a textbook states between two quantities: always (F浮=G排), or where the problem
// says its condition.
struct Identity {
  Relation relation;
  std::optional<Condition> condition;
  // Why it holds, as the worked solution says it after "∵".
  std::u16string_view reason;
};

// Every identity the search may use, in the order it prefers them among themselves.
std::span<const Identity> Identities();

// One step: a declared formula or an identity, solved for its unknown.
struct ChainStep {
  const FormulaDeclaration* formula = nullptr;
  const Identity* identity = nullptr;
  const PhysicalQuantity* unknown = nullptr;

  [[nodiscard]] const Relation& relation() const {
    return formula != nullptr ? formula->relation : identity->relation;
  }
  friend bool operator==(const ChainStep&, const ChainStep&) = default;
};

struct ChainQuery {
  // The quantities the problem gives; the asked one among them is left out of the search.
  std::vector<const PhysicalQuantity*> knowns;
  const PhysicalQuantity* asked = nullptr;
  // The formulas the problem allows; empty for every declared formula.
  std::vector<const FormulaDeclaration*> allowed = {};
  std::vector<Condition> ticked = {};
};

// Why no chain reaches the asked quantity: the quantities any one of which, given besides the
// knowns, would complete a chain, and the conditions that alone would.
struct MissingKnowns {
  std::vector<const PhysicalQuantity*> anyOneOf;
  std::vector<Condition> conditions;
};

// The shortest chain, in the order it is solved. Among chains of one length the search takes
// the one whose steps, each ranked by its place in the formula book (the identities after the
// book), sorted, come first; the knowns' order never matters.
Expected<std::vector<ChainStep>, MissingKnowns> FindChain(const ChainQuery& query);

// "已知量不够：还需要压力F、重力G之一，或勾选“物体放在水平面上”".
std::u16string MissingKnownsPrompt(const MissingKnowns& missing);

// A failure with a prompt of its own making, such as MissingKnownsPrompt's.
struct ChainFailure {
  std::u16string prompt;
  QuantityId culprit;

  friend bool operator==(const ChainFailure&, const ChainFailure&) = default;
};

// The chain solved with the typed texts of the knowns (inputs.Text by quantity, units as
// DeclaredCalculator reads them), each intermediate value carried exactly: the worked solution
// 已知/求/解/答, the exact line and the decimal of the asked quantity. Where the asked quantity's
// box holds a value, the chain checks it instead.
Expected<Solution, ChainFailure> SolveChain(const ChainQuery& query, const InputTexts& inputs);

}  // namespace qingyan
