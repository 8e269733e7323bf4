/*
 * Builds the program's one list of calculator kinds, each pairing a window id and its commands
 * with a legend, a factory and its boxes. Procedures without state are wrapped in
 * ProcedureCalculator, table-driven calculators in SolverCalculator, and formula-book entries come
 * from DeclaredKind. Kinds builds the list once on first use, after TellApartSharedNames has
 * retitled formulas that share a name. Calculators and FindCalculator then read that single list
 * in menu order.
 */
#include <algorithm>

#include "calculator.h"
#include "formulas/formulas.h"
#include "procedures/buoyancy.h"
#include "procedures/circle.h"
#include "procedures/data_analysis.h"
#include "procedures/density.h"
#include "procedures/linear_function.h"
#include "procedures/linear_system.h"
#include "procedures/motion.h"
#include "procedures/pressure.h"
#include "procedures/pythagorean.h"
#include "procedures/quadratic.h"
#include "procedures/right_triangle.h"
#include "procedures/variance.h"
#include "procedures/work_power.h"
#include "solver.h"

namespace qingyan {
namespace {

// A calculator without state that runs one procedure for its only command.
template <Outcome (*procedure)(const InputTexts&), Figure (*initialFigure)()>
class ProcedureCalculator final : public Calculator {
 public:
  // The command name is ignored, so every command of such a kind runs the same procedure.
  Outcome Run(std::string_view /*command*/, const InputTexts& inputs) override {
    return procedure(inputs);
  }
  [[nodiscard]] Figure InitialFigure() const override { return initialFigure(); }
  // Every box maps to compute, the single command that each kind using this wrapper is given
  // through kCompute.
  [[nodiscard]] std::string_view CommandFor(QuantityId /*quantity*/) const override {
    return "compute";
  }
};

// The table is a template argument, so each instantiation fits CalculatorKind's plain function
// pointer create, which takes no arguments.
template <const SolverTable& table>
std::unique_ptr<Calculator> CreateSolver() {
  return std::make_unique<SolverCalculator>(table);
}

template <typename Type>
std::unique_ptr<Calculator> Create() {
  return std::make_unique<Type>();
}

// Command lists are static arrays, so the span each kind stores stays valid for the whole run.
constexpr std::string_view kCompute[] = {"compute"};

constexpr std::string_view kDataAnalysisCommands[] = {"insert", "weightedMean", "range"};
constexpr std::string_view kMotionCommands[] = {"computeKilometreRow", "computeMetreRow"};
constexpr std::string_view kWorkPowerCommands[] = {"computeWork", "computePower"};

// Boxes that carry only their quantity, with name, symbol, unit and preset left empty, as the
// kinds with designed forms use them.
std::vector<BoxDeclaration> Boxes(std::initializer_list<QuantityId> quantities) {
  std::vector<BoxDeclaration> boxes;
  for (const QuantityId quantity : quantities) boxes.push_back({.quantity = quantity});
  return boxes;
}

// Formulas of one name (电功率: P=UI, P=I²R, P=U²/R) are titled with their written forms too.
void TellApartSharedNames(std::vector<CalculatorKind>& kinds) {
  // Each formula kind is counted against all kinds. Only builtTitle changes and never
  // formula->name, so titling earlier kinds does not change the counts for later ones.
  for (CalculatorKind& kind : kinds) {
    if (kind.formula == nullptr) continue;
    // The count includes the kind itself, so more than one means a namesake exists. With P=UI and
    // P=I²R both named 电功率, each title gains a space and its WrittenForm.
    const auto namesakes =
        std::count_if(kinds.begin(), kinds.end(), [&kind](const CalculatorKind& other) {
          return other.formula != nullptr && other.formula->name == kind.formula->name;
        });
    if (namesakes > 1) kind.builtTitle += u" " + WrittenForm(*kind.formula);
  }
}

// The push order is the menu order that Calculators reports. A repeated id would hide the later
// kind from FindCalculator, which returns the first match.
std::vector<CalculatorKind> AllCalculators() {
  std::vector<CalculatorKind> kinds;
  // The empty braces skip builtTitle, leaving a designed form, so that the subject can be set to
  // math.
  kinds.push_back(
      {"quadratic",
       kCompute,
       u"ax²+bx+c=0（a≠0）　x=(-b±√(b²-4ac))/2a　a：二次项系数　b：一次项系数　c：常数项",
       Create<ProcedureCalculator<SolveQuadratic, EmptyParabolaFigure>>,
       Boxes({"quadraticCoefficient", "linearCoefficient", "constantTerm"}),
       {},
       Subject::kMath});
  kinds.push_back({"pythagorean",
                   kCompute,
                   u"ac²+bc²=ab²（∠c=90°）　ac、bc：直角边　ab：斜边",
                   CreateSolver<kPythagoreanTable>,
                   Boxes({"legAc", "legBc", "hypotenuseAb"}),
                   {},
                   Subject::kMath});
  kinds.push_back({"dataAnalysis",
                   kDataAnalysisCommands,
                   u"x￣=(x₁f₁+x₂f₂+…+xₖfₖ)/(f₁+f₂+…+fₖ)　x：数据　f：频数　极差=最大值-最小值",
                   Create<DataAnalysis>,
                   Boxes({"value", "frequency"}),
                   {},
                   Subject::kMath});
  // From density on, the physics kinds leave builtTitle, subject and formula at their defaults:
  // designed forms on the physics page, with no declared formula.
  kinds.push_back({"density", kCompute, u"ρ=m/V　ρ：密度（kg/m^3）　m：质量（kg）　V：体积（m^3）",
                   CreateSolver<kDensityTable>, Boxes({"density", "mass", "volume"})});
  kinds.push_back({"motion", kMotionCommands,
                   u"s=vt　s：路程（km或m）　v：速度（km/h或m/s）　t：时间（h或s）",
                   CreateSolver<kMotionTable>,
                   Boxes({"timeHours", "speedKmPerHour", "distanceKm", "timeSeconds",
                          "speedMetresPerSecond", "distanceMetres"})});
  kinds.push_back(
      {"buoyancy", kCompute,
       u"F浮=ρ液gV排　F浮：浮力（N）　ρ液：液体密度（kg/m^3）　V排：排开体积（m^3）　g=10N/kg",
       CreateSolver<kBuoyancyTable>, Boxes({"displacedVolume", "liquidDensity", "buoyantForce"})});
  kinds.push_back({"pressure", kCompute, u"p=F/S　p：压强（pa）　F：压力（N）　S：受力面积（m^2）",
                   CreateSolver<kPressureTable>, Boxes({"force", "area", "pressure"})});
  kinds.push_back(
      {"workPower", kWorkPowerCommands,
       u"W=Fs　W=Pt　W：功（j）　F：作用力（N）　s：距离（m）　P：功率（w）　t：时间（s）",
       CreateSolver<kWorkPowerTable>, Boxes({"force", "distance", "work", "time", "power"})});
  kinds.push_back({"variance",
                   kCompute,
                   u"s²=1/n[(x₁-x￣)²+(x₂-x￣)²+…+(xₙ-x￣)²]　s=√s²　x￣：平均数　n：数据个数",
                   Create<ProcedureCalculator<SolveVariance, EmptyVarianceFigure>>,
                   Boxes({"data"}),
                   {},
                   Subject::kMath});
  // A non-empty builtTitle and a name and symbol on each box mean this window is laid out from
  // these declarations instead of a designed form.
  kinds.push_back({"linearSystem",
                   kCompute,
                   u"a₁x+b₁y=c₁ ①　a₂x+b₂y=c₂ ②　a、b：x、y的系数　c：常数项　加减消元法求解",
                   Create<ProcedureCalculator<SolveLinearSystem, EmptyLinearSystemFigure>>,
                   {{"xCoefficient1", u"方程①x的系数", u"a₁"},
                    {"yCoefficient1", u"方程①y的系数", u"b₁"},
                    {"constant1", u"方程①常数项", u"c₁"},
                    {"xCoefficient2", u"方程②x的系数", u"a₂"},
                    {"yCoefficient2", u"方程②y的系数", u"b₂"},
                    {"constant2", u"方程②常数项", u"c₂"}},
                   u"二元一次方程组",
                   Subject::kMath});
  // In the last circle box, the three empty braces skip symbol, unit and preset so that its shape
  // can be set to kCheck.
  kinds.push_back({"circle",
                   kCompute,
                   u"d=2r　C=2πr　S=πr²　l=nπr/180　S扇=nπr²/"
                   u"360　r：半径　d：直径　C：周长　S：面积　n：圆心角（°）",
                   Create<ProcedureCalculator<SolveCircle, EmptyCircleFigure>>,
                   {{"circleRadius", u"半径", u"r"},
                    {"circleDiameter", u"直径", u"d"},
                    {"circumference", u"周长", u"C"},
                    {"circleArea", u"面积", u"S"},
                    {"centralAngle", u"圆心角", u"n", u"°"},
                    {"piAsDecimal", u"π取3.14", {}, {}, {}, BoxShape::kCheck}},
                   u"圆",
                   Subject::kMath});
  kinds.push_back({"linearFunction",
                   kCompute,
                   u"y=kx+b（k≠0）　填两个点的坐标求k和b，或填k和b画出直线　k：x的系数　b：常数项",
                   Create<ProcedureCalculator<SolveLinearFunction, EmptyLinearFunctionFigure>>,
                   {{"pointX1", u"点1的横坐标", u"x₁"},
                    {"pointY1", u"点1的纵坐标", u"y₁"},
                    {"pointX2", u"点2的横坐标", u"x₂"},
                    {"pointY2", u"点2的纵坐标", u"y₂"},
                    {"slopeK", u"x的系数", u"k"},
                    {"interceptB", u"常数项", u"b"}},
                   u"一次函数",
                   Subject::kMath});
  // The angle boxes carry ° as their unit, while the sides have none.
  kinds.push_back({"rightTriangle",
                   kCompute,
                   u"∠C=90°　sinA=a/c　cosA=b/c　tanA=a/b　a²+b²=c²　∠A+∠B=90°　"
                   u"a、b：直角边　c：斜边　填两个（至少一条边）",
                   Create<ProcedureCalculator<SolveRightTriangle, EmptyRightTriangleFigure>>,
                   {{"sideA", u"∠A的对边", u"a"},
                    {"sideB", u"∠B的对边", u"b"},
                    {"sideC", u"斜边", u"c"},
                    {"angleA", u"锐角A", u"∠A", u"°"},
                    {"angleB", u"锐角B", u"∠B", u"°"}},
                   u"解直角三角形",
                   Subject::kMath});
  // The formula book, chapter by chapter.
  kinds.push_back(DeclaredKind<formulas::kSpeedFormula>());
  kinds.push_back(DeclaredKind<formulas::kDensityFormula>());
  kinds.push_back(DeclaredKind<formulas::kGravity>());
  kinds.push_back(DeclaredKind<formulas::kPressureFormula>());
  kinds.push_back(DeclaredKind<formulas::kLiquidPressure>());
  kinds.push_back(DeclaredKind<formulas::kArchimedes>());
  kinds.push_back(DeclaredKind<formulas::kWeighingBuoyancy>());
  kinds.push_back(DeclaredKind<formulas::kLever>());
  kinds.push_back(DeclaredKind<formulas::kPulley>());
  kinds.push_back(DeclaredKind<formulas::kWorkFormula>());
  kinds.push_back(DeclaredKind<formulas::kPowerFromWork>());
  kinds.push_back(DeclaredKind<formulas::kPowerFromForce>());
  kinds.push_back(DeclaredKind<formulas::kMechanicalEfficiency>());
  kinds.push_back(DeclaredKind<formulas::kHeatFormula>());
  kinds.push_back(DeclaredKind<formulas::kFuelHeat>());
  kinds.push_back(DeclaredKind<formulas::kHeatEngineEfficiency>());
  kinds.push_back(DeclaredKind<formulas::kCurrentFormula>());
  kinds.push_back(DeclaredKind<formulas::kOhmsLaw>());
  kinds.push_back(DeclaredKind<formulas::kElectricPowerFormula>());
  kinds.push_back(DeclaredKind<formulas::kPowerByCurrent>());
  kinds.push_back(DeclaredKind<formulas::kPowerByVoltage>());
  kinds.push_back(DeclaredKind<formulas::kElectricWorkFormula>());
  kinds.push_back(DeclaredKind<formulas::kWorkByPower>());
  kinds.push_back(DeclaredKind<formulas::kJoulesLaw>());
  kinds.push_back(DeclaredKind<formulas::kSeriesResistance>());
  kinds.push_back(DeclaredKind<formulas::kParallelResistance>());
  // Titles are settled only after every formula kind is in, since namesakes may sit anywhere in
  // the list.
  TellApartSharedNames(kinds);
  return kinds;
}

const std::vector<CalculatorKind>& Kinds() {
  // A function-local static is built once, on the first call and thread-safely in C++11 and later,
  // and lives for the program's life, so the spans and pointers handed out never dangle.
  static const std::vector<CalculatorKind> kinds = AllCalculators();
  return kinds;
}

}  // namespace

// The span views the static list, which stays valid for the whole run.
std::span<const CalculatorKind> Calculators() {
  return Kinds();
}

// Linear search by id, giving the first kind that matches, or null when no kind has that id.
const CalculatorKind* FindCalculator(std::string_view id) {
  const auto found = std::find_if(Kinds().begin(), Kinds().end(),
                                  [id](const CalculatorKind& kind) { return kind.id == id; });
  return found == Kinds().end() ? nullptr : &*found;
}

}  // namespace qingyan
