#pragma once

// Formulas as data: a relation between quantities of the catalogue, declared once, from which
// the calculator of its window derives everything: which box to find, the exact answer and its
// decimal, the formula solved for the unknown as a textbook writes it, the worked solution, the
// notes and the figure.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calculator.h"
#include "quantities.h"

namespace qingyan {

// A rational constant of a product as two integers; the denominator is positive.
struct Ratio {
  std::int64_t numerator = 1;
  std::int64_t denominator = 1;
};

// A quantity of a relation: in a product with its exponent (±1 or ±2), in a sum with its sign.
struct Term {
  const PhysicalQuantity* quantity = nullptr;
  int exponent = 1;
  int sign = 1;
};

enum class RelationKind {
  // subject = constant · Π quantity^exponent
  kProduct,
  // subject^power = Σ sign · quantity^power, the power 1 (R=R₁+R₂) or -1 (1/R=1/R₁+1/R₂)
  kSum,
};

inline constexpr std::size_t kMostTerms = 6;

struct Relation {
  RelationKind kind = RelationKind::kProduct;
  const PhysicalQuantity* subject = nullptr;
  std::array<Term, kMostTerms> terms = {};
  std::size_t termCount = 0;
  Ratio constant = {};  // a product's
  int power = 1;        // a sum's

  [[nodiscard]] constexpr std::span<const Term> Terms() const { return {terms.data(), termCount}; }
};

// A factor of a product as a declaration writes it: {kMass}, {kCurrent, 2}, {kVolume, -1}.
struct Factor {
  const PhysicalQuantity& quantity;
  int exponent = 1;
};

// A term of a sum: Plus(kWeight), Minus(kPullingForce).
struct Addend {
  const PhysicalQuantity& quantity;
  int sign = 1;
};

constexpr Addend Plus(const PhysicalQuantity& quantity) {
  return {quantity, 1};
}
constexpr Addend Minus(const PhysicalQuantity& quantity) {
  return {quantity, -1};
}

// subject = constant · Π factors: Product(kDensity, {{kMass}, {kVolume, -1}}) is ρ=m/V.
constexpr Relation Product(const PhysicalQuantity& subject, std::initializer_list<Factor> factors,
                           Ratio constant = {}) {
  if (factors.size() > kMostTerms) throw std::length_error("too many factors");
  Relation relation{.kind = RelationKind::kProduct, .subject = &subject, .constant = constant};
  for (const Factor& factor : factors) {
    relation.terms[relation.termCount++] = {&factor.quantity, factor.exponent, 1};
  }
  return relation;
}

// subject = Σ ± addends: Sum(kBuoyantForce, {Plus(kWeight), Minus(kPullingForce)}).
constexpr Relation Sum(const PhysicalQuantity& subject, std::initializer_list<Addend> addends,
                       int power = 1) {
  if (addends.size() > kMostTerms) throw std::length_error("too many terms");
  Relation relation{.kind = RelationKind::kSum, .subject = &subject, .power = power};
  for (const Addend& addend : addends) {
    relation.terms[relation.termCount++] = {&addend.quantity, 1, addend.sign};
  }
  return relation;
}

// 1/subject = Σ ± 1/addend: ReciprocalSum(kTotalResistance, {Plus(kResistance1), ...}).
constexpr Relation ReciprocalSum(const PhysicalQuantity& subject,
                                 std::initializer_list<Addend> addends) {
  return Sum(subject, addends, -1);
}

// The chapters of the formula book, in the book's order.
enum class Chapter { kMechanics, kHeat, kElectricity };

inline constexpr Chapter kChapters[] = {Chapter::kMechanics, Chapter::kHeat, Chapter::kElectricity};

constexpr std::u16string_view ChapterName(Chapter chapter) {
  switch (chapter) {
    case Chapter::kMechanics:
      return u"力学";
    case Chapter::kHeat:
      return u"热学";
    case Chapter::kElectricity:
      return u"电学";
  }
  return {};
}

// A formula of the program: its window's id and title, the relation, and where the textbook
// writes it otherwise than the relation does, the textbook's form ("F₁l₁=F₂l₂"); its chapter
// and the pinyin initials of its name, by which the book finds it ("omdl" for 欧姆定律).
struct FormulaDeclaration {
  std::string_view id;       // "gravity"
  std::u16string_view name;  // "重力"
  Relation relation;
  std::u16string_view written = {};
  Subject subject = Subject::kPhysics;
  Chapter chapter = Chapter::kMechanics;
  std::string_view initials = {};
};

// Every quantity of the relation: the subject, then the terms in their order.
std::vector<const PhysicalQuantity*> QuantitiesOf(const Relation& relation);

// What is wrong with a declaration, for the tests: a missing quantity, one named twice, an
// exponent other than ±1 and ±2, a sign other than ±1, a zero constant; nullopt when nothing is.
std::optional<std::string> Malformation(const FormulaDeclaration& formula);

// The relation as the relation writes it: "G=mg", "ρ=m/V", "P=U²/R", "F浮=G-F拉",
// "1/R=1/R₁+1/R₂".
std::u16string DerivedForm(const Relation& relation);

// The textbook's form where declared, else the derived one.
std::u16string WrittenForm(const FormulaDeclaration& formula);

// The relation solved for the unknown as a textbook writes it: "m=G/g", "h=p/(ρg)",
// "I=√(P/R)", "F拉=G-F浮", "1/R₁=1/R-1/R₂".
std::u16string SolvedFormula(const Relation& relation, const PhysicalQuantity& unknown);

// "G=mg　G：重力（N）　m：质量（kg）　g：重力与质量的比值（N/kg）".
std::u16string Legend(const FormulaDeclaration& formula);

// The window of a declared formula: one command, "compute", that finds the only blank box.
class DeclaredCalculator final : public Calculator {
 public:
  explicit DeclaredCalculator(const FormulaDeclaration& formula) : formula_(formula) {}
  Outcome Run(std::string_view command, const InputTexts& inputs) override;
  // The empty axes of the subject against its first factor without a preset.
  [[nodiscard]] Figure InitialFigure() const override;
  [[nodiscard]] std::string_view CommandFor(QuantityId quantity) const override;

 private:
  const FormulaDeclaration& formula_;
};

inline constexpr std::string_view kDeclaredCommands[] = {"compute"};

template <const FormulaDeclaration& formula>
std::unique_ptr<Calculator> CreateDeclared() {
  return std::make_unique<DeclaredCalculator>(formula);
}

// The kind of a declared formula's window: its boxes, one per quantity in the relation's
// order, its legend, its built title (the formula's name) and its menu page.
CalculatorKind DeclaredKind(const FormulaDeclaration& formula,
                            std::unique_ptr<Calculator> (*create)());

template <const FormulaDeclaration& formula>
CalculatorKind DeclaredKind() {
  return DeclaredKind(formula, CreateDeclared<formula>);
}

}  // namespace qingyan
