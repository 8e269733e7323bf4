/*
 * Solves a right triangle with the right angle at C from two known values, at least one of them a
 * side. Sides are read as exact rationals, and angles as decimals or as degrees, minutes and
 * seconds. SolveRightTriangle checks the inputs and any extra values, then chooses two values as
 * the basis. It calls SolveFromAngle, which uses SideByTrig for each side, or SolveFromSides, and
 * each one adds its worked lines to a shared Triangle. At 30°, 45° and 60° the sides come exactly
 * from squared function values. In every other case MPFR bounds are rounded outward, with the
 * precision doubled until both bounds round to the same text.
 */
#include "right_triangle.h"

#include <mpfr.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/big_float.h"
#include "core/exact_number.h"
#include "core/number_text.h"
#include "core/solution_text.h"

namespace qingyan {
namespace {

// The index order is relied on everywhere: 0 is a, 1 is b and 2 is the hypotenuse c. Angle index 0
// is ∠A, opposite side a, and index 1 is ∠B, opposite side b.
constexpr std::array<QuantityId, 3> kSides = {"sideA", "sideB", "sideC"};
constexpr std::array<QuantityId, 2> kAngles = {"angleA", "angleB"};
constexpr std::array<std::u16string_view, 3> kSideNames = {u"a", u"b", u"c"};
constexpr std::array<std::u16string_view, 2> kAngleNames = {u"A", u"B"};

constexpr std::u16string_view kTooFew = u"请在a、b、c、∠A、∠B中填写两个已知量（至少一条边）！";
constexpr std::u16string_view kNoSide =
    u"只知道两个锐角不能确定直角三角形的大小，请至少填写一条边！";
constexpr std::u16string_view kTooMany =
    u"只需填写两个已知量（至少一条边），多填的值可能互相矛盾！";
constexpr std::u16string_view kSideNotPositive = u"边长必须大于0！";
constexpr std::u16string_view kAngleUnread = u"请把角度填写成小数或度分秒，如30.5或30°15′！";
constexpr std::u16string_view kNotAcute = u"直角三角形的锐角必须大于0°且小于90°！";
constexpr std::u16string_view kLegALong = u"直角边a必须小于斜边c！";
constexpr std::u16string_view kLegBLong = u"直角边b必须小于斜边c！";
constexpr std::u16string_view kNotRight = u"a²+b²≠c²，这三条边不能组成直角三角形！";
constexpr std::u16string_view kAnglesNotRight = u"∠A+∠B应等于90°！";

// Each byte becomes one UTF-16 unit. This holds for the ASCII digits, signs and slash that GMP
// writes.
std::u16string FromAscii(const std::string& ascii) {
  return {ascii.begin(), ascii.end()};
}

// A ratio of two sides as a fraction: "1/2", "5/13", "2".
std::u16string Fraction(const mpq_class& value) {
  // gmpxx arithmetic keeps the value in lowest terms, so a ratio of 6 to 3 prints as "2" and 10/26
  // prints as "5/13".
  if (value.get_den() == 1) return FromAscii(value.get_num().get_str());
  return FromAscii(value.get_num().get_str() + "/" + value.get_den().get_str());
}

// A number inside a longer expression, in parentheses where it is a fraction or a root.
std::u16string Factor(std::u16string_view written) {
  // "5" stays as it is, while "1/2" becomes "(1/2)" and "2√3" becomes "(2√3)".
  if (written.find_first_of(u"/√") == std::u16string_view::npos) return std::u16string(written);
  return Concat({u"(", written, u")"});
}

// The enumerator values index kTrigNames, SpecialAngle::texts and SpecialAngle::squares, so the
// order sin, cos, tan must match in all three.
enum class Trig { kSin, kCos, kTan };

constexpr std::array<std::u16string_view, 3> kTrigNames = {u"sin", u"cos", u"tan"};

// 30°, 45° and 60°, whose functions have exact values a student learns by heart.
struct SpecialAngle {
  int degrees;
  std::array<std::u16string_view, 3> texts;   // sin, cos, tan
  // A ratio of two rational sides is rational, so it is matched through its square. For example,
  // sin 30° squared is 1/4.
  std::array<std::array<int, 2>, 3> squares;  // their squares as fractions
};

constexpr std::array<SpecialAngle, 3> kSpecialAngles = {
    SpecialAngle{30, {u"1/2", u"√3/2", u"√3/3"}, {{{1, 4}, {3, 4}, {1, 3}}}},
    SpecialAngle{45, {u"√2/2", u"√2/2", u"1"}, {{{1, 2}, {1, 2}, {1, 1}}}},
    SpecialAngle{60, {u"√3/2", u"1/2", u"√3"}, {{{3, 4}, {1, 4}, {3, 1}}}}};

// Builds the fraction from the table row, so the tan of 60° gives 3/1.
mpq_class Square(const SpecialAngle& angle, Trig trig) {
  const auto& [numerator, denominator] = angle.squares[static_cast<std::size_t>(trig)];
  return {numerator, denominator};
}

// The special angle whose function has that square, if any.
const SpecialAngle* SpecialWith(Trig trig, const mpq_class& square) {
  // Returns the first table angle whose square matches, or nullptr. For example, a=1 and c=2 give
  // (1/2)² = 1/4, which is sin² 30°.
  for (const SpecialAngle& angle : kSpecialAngles) {
    if (Square(angle, trig) == square) return &angle;
  }
  return nullptr;
}

// Only an exact 30, 45 or 60 matches. An angle of 30.5, or 30°1′, gives nullptr and takes the
// bounded path.
const SpecialAngle* SpecialAt(const mpq_class& degrees) {
  for (const SpecialAngle& angle : kSpecialAngles) {
    if (degrees == angle.degrees) return &angle;
  }
  return nullptr;
}

// Bounds of a value, each step rounded outward so that the value lies between them.
using Bounding = std::function<void(mpfr_ptr lower, mpfr_ptr upper, mpfr_prec_t precision)>;

// The loop runs at 64, 128, … up to 65536 bits, which is eleven rounds at most. At the cap it
// accepts the lower bound's rounding even if the bounds still disagree.
constexpr mpfr_prec_t kFirstPrecision = 64;
constexpr mpfr_prec_t kMostPrecision = mpfr_prec_t{1} << 16;

// A value with sin, cos or tan of an angle other than 30°, 45°, 60° in it is irrational, never
// half-way between two decimals: more bits until both bounds round alike.
std::u16string RoundedFifteen(const Bounding& bounds) {
  // Fresh bounds are computed at each precision and both are cut to fifteen significant digits.
  // Agreement proves the digits of the true value. An infinite upper bound never counts as
  // agreement.
  for (mpfr_prec_t precision = kFirstPrecision;; precision *= 2) {
    BigFloat lower(precision);
    BigFloat upper(precision);
    bounds(lower.get(), upper.get(), precision);
    // Near 90° too few bits may round the angle up to 90°, where tan is infinite and cos 0.
    const bool finite = mpfr_number_p(upper.get()) != 0;
    const mpq_class low = FifteenDigits(lower.get());
    if ((finite && low == FifteenDigits(upper.get())) || precision >= kMostPrecision) {
      return FormatRounded(low);
    }
  }
}

// The same value to 0.1 (四舍五入): "22.6", "30.0".
std::u16string RoundedTenth(const Bounding& bounds) {
  // Bounds are scaled by 10 outward, and mpfr_round sends halves away from zero. For example,
  // 22.62 becomes 226 tenths and is written "22.6", while 300 tenths is written "30.0". The tenths
  // are split by / and %, which suits the positive angles this sees.
  for (mpfr_prec_t precision = kFirstPrecision;; precision *= 2) {
    BigFloat lower(precision);
    BigFloat upper(precision);
    bounds(lower.get(), upper.get(), precision);
    mpfr_mul_ui(lower.get(), lower.get(), 10, MPFR_RNDD);
    mpfr_mul_ui(upper.get(), upper.get(), 10, MPFR_RNDU);
    mpfr_round(lower.get(), lower.get());
    mpfr_round(upper.get(), upper.get());
    if (mpfr_equal_p(lower.get(), upper.get()) != 0 || precision >= kMostPrecision) {
      const long tenths = mpfr_get_si(lower.get(), MPFR_RNDN);
      return FromAscii(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10));
    }
  }
}

// The two ends are equal whenever the rational value fits exactly in the mpfr precision.
void SetBounds(mpfr_ptr lower, mpfr_ptr upper, const mpq_class& value) {
  mpfr_set_q(lower, value.get_mpq_t(), MPFR_RNDD);
  mpfr_set_q(upper, value.get_mpq_t(), MPFR_RNDU);
}

// sin, cos or tan of an acute angle in degrees: sin and tan rise on (0°, 90°), cos falls.
void TrigBounds(Trig trig, const mpq_class& degrees, mpfr_ptr lower, mpfr_ptr upper,
                mpfr_prec_t precision) {
  // The angle itself is first widened to an interval, because a degree value such as 30.1 has no
  // exact binary form.
  BigFloat low(precision);
  BigFloat high(precision);
  SetBounds(low.get(), high.get(), degrees);
  const auto apply = [trig](mpfr_ptr out, mpfr_ptr angle, mpfr_rnd_t rounding) {
    switch (trig) {
      case Trig::kSin:
        // With 360 as the full turn, the *u functions take the angle in degrees directly.
        mpfr_sinu(out, angle, 360, rounding);
        return;
      case Trig::kCos:
        mpfr_cosu(out, angle, 360, rounding);
        return;
      case Trig::kTan:
        mpfr_tanu(out, angle, 360, rounding);
        return;
    }
  };
  // Because cos falls on (0°, 90°), its lower bound comes from the larger end of the angle,
  // rounded down.
  const bool falls = trig == Trig::kCos;
  apply(lower, falls ? high.get() : low.get(), MPFR_RNDD);
  apply(upper, falls ? low.get() : high.get(), MPFR_RNDU);
}

// The acute angle in degrees whose tangent is √tangentSquared; it rises with it.
void AngleBounds(const mpq_class& tangentSquared, mpfr_ptr lower, mpfr_ptr upper) {
  // The bounds keep the precision of the mpfr values passed in. Both sqrt and atan rise, so
  // rounding each end outward keeps the true angle inside the interval.
  SetBounds(lower, upper, tangentSquared);
  mpfr_sqrt(lower, lower, MPFR_RNDD);
  mpfr_sqrt(upper, upper, MPFR_RNDU);
  mpfr_atanu(lower, lower, 360, MPFR_RNDD);
  mpfr_atanu(upper, upper, 360, MPFR_RNDU);
}

// given marks a typed side and found marks a worked-out side. nearest is the double used for
// drawing the figure.
struct SideValue {
  bool given = false;
  bool found = false;
  std::u16string typed;  // as the solution repeats a given side
  std::u16string exact;  // empty where there is no short exact form
  std::u16string decimal;
  double nearest = 0;
};

// approximate makes Equals write "≈" rather than "=". It is set only for angles rounded to 0.1°.
struct AngleValue {
  bool given = false;
  bool found = false;
  bool approximate = false;
  std::u16string text;  // "30°", "59°45′", "22.6°"
};

// "=3√3≈5.19615242270663", "=13", "≈6.42787609686539".
std::u16string Ending(const SideValue& side) {
  // exact equals decimal when the root is a short whole or terminating number such as 13, so that
  // number is written once.
  if (side.exact.empty()) return Concat({u"≈", side.decimal});
  if (side.exact == side.decimal) return Concat({u"=", side.exact});
  return Concat({u"=", side.exact, u"≈", side.decimal});
}

// ExactSquareRoot simplifies the root: a square of 27 gives "3√3" and the decimal
// 5.19615242270663. A square of 144 gives "12" in both forms.
SideValue FromSquare(const mpq_class& square) {
  const QuadraticSurd root = ExactSquareRoot(square);
  const ExactText exact = ExactValueText(root);
  SideValue side;
  side.found = true;
  side.exact = exact ? *exact : std::u16string();
  side.decimal = FormatRounded(root);
  side.nearest = ToDouble(root);
  return side;
}

// Used where no exact form exists. nearest is parsed back from the fifteen-digit text and falls
// back to 0 if that text does not parse.
SideValue FromBounds(const Bounding& bounds) {
  SideValue side;
  side.found = true;
  side.decimal = RoundedFifteen(bounds);
  const auto nearest = ParseNumber(side.decimal);
  side.nearest = nearest ? *nearest : 0;
  return side;
}

std::u16string Equals(const AngleValue& angle) {
  return Concat({angle.approximate ? u"≈" : u"=", angle.text});
}

// What the solution knows: the exact values typed, and the parts as they are written.
struct Triangle {
  std::array<std::optional<mpq_class>, 3> sides;  // a, b, c as typed
  std::array<std::optional<TypedAngle>, 2> angles;
  std::array<SideValue, 3> side;
  std::array<AngleValue, 2> angle;
  std::vector<std::u16string> lines;
  bool roundedAngles = false;
};

// The other acute angle, 90° less the known one.
void OtherAngle(Triangle& t, std::size_t known, const AngleValue& other) {
  // 1 - known swaps the indices, so a known ∠A gives ∠B and a known ∠B gives ∠A.
  const std::size_t o = 1 - known;
  t.angle[o] = other;
  t.angle[o].found = true;
  t.lines.push_back(Concat(
      {kTherefore, u"∠", kAngleNames[o], u"=90°-∠", kAngleNames[known], Equals(t.angle[o])}));
}

// An angle from two sides: sinA=a/c (or sinB=b/c) with the hypotenuse, tanA=a/b without it.
void SolveFromSides(Triangle& t, std::size_t first, std::size_t second) {
  // Called with first < second, both sides known. (a, b) gives tanA=a/b, (a, c) gives sinA=a/c and
  // (b, c) gives sinB=b/c. The angle found always sits opposite the first side.
  const bool hypotenuse = second == 2;
  // The first side lies opposite the angle: a for ∠A, or b for ∠B with c.
  const std::size_t opposite = first;
  const std::size_t at = first;
  const Trig trig = hypotenuse ? Trig::kSin : Trig::kTan;
  const mpq_class& o = *t.sides[opposite];
  const mpq_class& other = *t.sides[second];
  const mpq_class ratio = o / other;
  std::u16string line =
      Concat({kBecause, kTrigNames[static_cast<std::size_t>(trig)], kAngleNames[at], u"=",
              kSideNames[opposite], u"/", kSideNames[second], u"=", t.side[opposite].typed, u"/",
              Factor(t.side[second].typed)});
  const std::u16string simplified = Fraction(ratio);
  // The reduced fraction is added only when it differs from the typed one. For example, 6/12 gains
  // "=1/2", but 5/13 is not written again.
  if (simplified != Concat({t.side[opposite].typed, u"/", t.side[second].typed})) {
    line += Concat({u"=", simplified});
  }
  t.lines.push_back(line);
  // tan²: the opposite leg over the adjacent one, squared.
  const mpq_class opposite2 = o * o;
  // When the hypotenuse is used, the adjacent leg's square is c² minus the opposite leg's square.
  // This is positive because the legs were already checked to be shorter than c.
  const mpq_class adjacent2 = hypotenuse ? mpq_class(other * other - opposite2) : other * other;
  AngleValue found{false, true, false, {}};
  AngleValue rest{false, true, false, {}};
  // Only sin=1/2 and tan=1 can match from rational sides, because the other table squares are not
  // squares of rationals. Such a match gives exact angles and sets no rounding note.
  if (const SpecialAngle* special = SpecialWith(trig, ratio * ratio)) {
    found.text = AngleText(special->degrees, false);
    rest.text = AngleText(90 - special->degrees, false);
  } else {
    // The lambda ignores the precision argument, because AngleBounds works at the precision of the
    // bounds that RoundedTenth created.
    const mpq_class tangent2 = opposite2 / adjacent2;
    found.approximate = true;
    rest.approximate = true;
    found.text = RoundedTenth([&tangent2](mpfr_ptr lower, mpfr_ptr upper, mpfr_prec_t) {
                   AngleBounds(tangent2, lower, upper);
                 }) +
                 u"°";
    // For 90° minus the angle, the ends swap: the lower bound is 90 minus the upper angle bound.
    rest.text = RoundedTenth([&tangent2](mpfr_ptr lower, mpfr_ptr upper, mpfr_prec_t precision) {
                  BigFloat low(precision);
                  BigFloat high(precision);
                  AngleBounds(tangent2, low.get(), high.get());
                  mpfr_ui_sub(lower, 90, high.get(), MPFR_RNDD);
                  mpfr_ui_sub(upper, 90, low.get(), MPFR_RNDU);
                }) +
                u"°";
    t.roundedAngles = true;
  }
  t.angle[at] = found;
  t.lines.push_back(Concat({kTherefore, u"∠", kAngleNames[at], Equals(found)}));
  OtherAngle(t, at, rest);
  // The third side by the Pythagorean theorem.
  const std::size_t missing = 3 - first - second;
  const std::u16string& p = t.side[first].typed;
  const std::u16string& q = t.side[second].typed;
  std::u16string formula;
  if (hypotenuse) {
    // For example, a=5 and c=13 give √(13²-5²) = √144, which is written "=12".
    formula = Concat({u"√(c²-", kSideNames[first], u"²)=√(", Factor(q), u"²-", Factor(p), u"²)"});
    t.side[missing] = FromSquare(other * other - o * o);
  } else {
    formula = Concat({u"√(a²+b²)=√(", Factor(p), u"²+", Factor(q), u"²)"});
    t.side[missing] = FromSquare(o * o + other * other);
  }
  t.lines.push_back(
      Concat({kTherefore, kSideNames[missing], u"=", formula, Ending(t.side[missing])}));
}

// A side from the known one and the known angle: by multiplying or dividing by its function.
void SideByTrig(Triangle& t, std::size_t known, std::size_t target, std::size_t at, Trig trig,
                bool divides) {
  // known and target are side indices, and at is the angle. divides selects side ÷ function rather
  // than side × function.
  const mpq_class& degrees = t.angles[at]->degrees;
  const mpq_class& value = *t.sides[known];
  const std::u16string_view name = kTrigNames[static_cast<std::size_t>(trig)];
  const std::u16string_view letter = kAngleNames[at];
  // The definition the step comes from: sinA=a/c, cosA=b/c, tanA=a/b.
  const std::size_t opposite = at;
  const std::size_t adjacent = 1 - at;
  const std::array<std::u16string_view, 3> definitions = {
      kSideNames[opposite], kSideNames[adjacent], kSideNames[opposite]};
  const std::array<std::u16string_view, 3> over = {u"c", u"c", kSideNames[adjacent]};
  const auto index = static_cast<std::size_t>(trig);
  t.lines.push_back(Concat({kBecause, name, letter, u"=", definitions[index], u"/", over[index]}));
  const std::u16string_view operation = divides ? u"/" : u"×";
  // The first part is symbolic and the second numeric, for example "c=a/sinA=3/sin30°".
  std::u16string line =
      Concat({kTherefore, kSideNames[target], u"=", kSideNames[known], divides ? u"/" : u"·", name,
              letter, u"=", Factor(t.side[known].typed), operation, name,
              AngleText(degrees, t.angles[at]->minutes)});
  // For a special angle the target side's square stays rational. For example, a=3 at 30° gives c²
  // = 9 ÷ 1/4 = 36, so c=6, and b² = 9 ÷ 1/3 = 27, so b=3√3.
  if (const SpecialAngle* special = SpecialAt(degrees)) {
    const mpq_class square = Square(*special, trig);
    t.side[target] =
        FromSquare(divides ? mpq_class(value * value / square) : value * value * square);
    // A fraction in parentheses; a root or a whole number reads plainly: 3/√3, 2×(√2/2).
    const std::u16string_view function = special->texts[index];
    const bool fraction = function.find(u'/') != std::u16string_view::npos;
    line += Concat({u"=", Factor(t.side[known].typed), operation, fraction ? u"(" : u"", function,
                    fraction ? u")" : u""});
  } else {
    // Every factor is positive, since the side is positive and the angle acute. So a product takes
    // like ends, and a quotient divides by the opposite end.
    t.side[target] = FromBounds(
        [&degrees, &value, trig, divides](mpfr_ptr lower, mpfr_ptr upper, mpfr_prec_t precision) {
          BigFloat low(precision);
          BigFloat high(precision);
          TrigBounds(trig, degrees, low.get(), high.get(), precision);
          BigFloat sideLow(precision);
          BigFloat sideHigh(precision);
          SetBounds(sideLow.get(), sideHigh.get(), value);
          if (divides) {
            mpfr_div(lower, sideLow.get(), high.get(), MPFR_RNDD);
            mpfr_div(upper, sideHigh.get(), low.get(), MPFR_RNDU);
          } else {
            mpfr_mul(lower, sideLow.get(), low.get(), MPFR_RNDD);
            mpfr_mul(upper, sideHigh.get(), high.get(), MPFR_RNDU);
          }
        });
  }
  t.lines.push_back(line + Ending(t.side[target]));
}

// The other angle comes first, keeping the typed minutes form. Then SideByTrig runs for each
// missing side. A known opposite leg gives c=a/sin and the other leg by ÷tan. A known adjacent leg
// gives c=b/cos and the opposite leg by ×tan. A known c gives both legs by ×sin and ×cos.
void SolveFromAngle(Triangle& t, std::size_t at, std::size_t known) {
  const TypedAngle& typed = *t.angles[at];
  OtherAngle(t, at, {false, true, false, AngleText(90 - typed.degrees, typed.minutes)});
  const std::size_t opposite = at;
  const std::size_t adjacent = 1 - at;
  if (known == opposite) {
    SideByTrig(t, known, 2, at, Trig::kSin, true);
    SideByTrig(t, known, adjacent, at, Trig::kTan, true);
  } else if (known == adjacent) {
    SideByTrig(t, known, 2, at, Trig::kCos, true);
    SideByTrig(t, known, opposite, at, Trig::kTan, false);
  } else {
    SideByTrig(t, known, opposite, at, Trig::kSin, false);
    SideByTrig(t, known, adjacent, at, Trig::kCos, false);
  }
}

// Trims ASCII spaces, tabs and the full-width space U+3000. Text made only of these becomes empty.
std::u16string_view Trimmed(std::u16string_view text) {
  constexpr std::u16string_view kSpaces = u" \t\u3000";
  const std::size_t first = text.find_first_not_of(kSpaces);
  if (first == std::u16string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpaces) + 1 - first);
}

// A part of 度分秒 that ends at one of the marks: the number before it, and the text after it.
std::optional<mpq_class> PartBefore(std::u16string_view& text, std::u16string_view marks) {
  const std::size_t at = text.find_first_of(marks);
  if (at == std::u16string_view::npos) return std::nullopt;
  const auto value = ExactFromText(Trimmed(text.substr(0, at)));
  text.remove_prefix(at + 1);
  if (!value || sgn(*value) < 0) return std::nullopt;
  return *value;
}

}  // namespace

std::optional<TypedAngle> ReadAngle(std::u16string_view typed) {
  std::u16string_view text = Trimmed(typed);
  if (text.find(u'°') == std::u16string_view::npos) {
    const auto value = ExactFromText(text);
    if (!value) return std::nullopt;
    return TypedAngle{*value, false};
  }
  const auto degrees = PartBefore(text, u"°");
  if (!degrees) return std::nullopt;
  text = Trimmed(text);
  if (text.empty()) return TypedAngle{*degrees, false};
  const auto minutes = PartBefore(text, u"′'");
  if (!minutes || *minutes >= 60) return std::nullopt;
  text = Trimmed(text);
  mpq_class seconds = 0;
  if (!text.empty()) {
    const auto read = PartBefore(text, u"″\"");
    if (!read || *read >= 60 || !Trimmed(text).empty()) return std::nullopt;
    seconds = *read;
  }
  return TypedAngle{*degrees + *minutes / 60 + seconds / 3600, true};
}

std::u16string AngleText(const mpq_class& degrees, bool minutes) {
  if (!minutes) return FormatExact(degrees) + u"°";
  const mpz_class whole = degrees.get_num() / degrees.get_den();
  const mpq_class inMinutes = (degrees - whole) * 60;
  const mpz_class wholeMinutes = inMinutes.get_num() / inMinutes.get_den();
  const mpq_class seconds = (inMinutes - wholeMinutes) * 60;
  std::u16string text = FromAscii(whole.get_str()) + u"°";
  if (wholeMinutes != 0 || sgn(seconds) != 0) text += FromAscii(wholeMinutes.get_str()) + u"′";
  if (sgn(seconds) != 0) text += FormatExact(seconds) + u"″";
  return text;
}

Outcome SolveRightTriangle(const InputTexts& inputs) {
  const std::array<QuantityId, 5> boxes = {kSides[0], kSides[1], kSides[2], kAngles[0], kAngles[1]};
  std::array<bool, 5> filled{};
  std::size_t count = 0;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    filled[i] = !IsBlankField(inputs.Text(boxes[i]));
    if (filled[i]) ++count;
  }
  // With fewer than two of the five boxes filled, at least four are blank, so the search for the
  // first blank box always finds one to focus.
  if (count < 2) {
    std::size_t blank = 0;
    while (filled[blank]) ++blank;
    return Unexpected<Failure>{{kTooFew, boxes[blank]}};
  }
  if (!filled[0] && !filled[1] && !filled[2]) return Unexpected<Failure>{{kNoSide, kSides[0]}};

  Triangle t;
  for (std::size_t i = 0; i < kSides.size(); ++i) {
    if (!filled[i]) continue;
    const Operand number = ReadNumber(inputs, kSides[i]);
    if (!number.ok()) return Unexpected<Failure>{number.failure()};
    // ReadNumber runs first so that its own failure is reported. A number that it accepts may
    // still be too long to read exactly.
    const auto exact = ExactFromText(inputs.Text(kSides[i]));
    // A number with more digits than can be read exactly.
    if (!exact) return Unexpected<Failure>{{prompts::kOutOfRange, kSides[i]}};
    if (sgn(*exact) <= 0) return Unexpected<Failure>{{kSideNotPositive, kSides[i]}};
    t.sides[i] = *exact;
    t.side[i].given = true;
    t.side[i].typed = FormatExact(*exact);
    t.side[i].nearest = ToDouble(*exact);
  }
  for (std::size_t i = 0; i < kAngles.size(); ++i) {
    if (!filled[3 + i]) continue;
    const auto angle = ReadAngle(inputs.Text(kAngles[i]));
    if (!angle) return Unexpected<Failure>{{kAngleUnread, kAngles[i]}};
    if (sgn(angle->degrees) <= 0 || angle->degrees >= 90) {
      return Unexpected<Failure>{{kNotAcute, kAngles[i]}};
    }
    t.angles[i] = *angle;
    t.angle[i] = {true, false, false, AngleText(angle->degrees, angle->minutes)};
  }
  // A leg equal to or longer than the hypotenuse is rejected before any check for extra values.
  if (t.sides[2]) {
    if (t.sides[0] && *t.sides[0] >= *t.sides[2])
      return Unexpected<Failure>{{kLegALong, kSides[0]}};
    if (t.sides[1] && *t.sides[1] >= *t.sides[2])
      return Unexpected<Failure>{{kLegBLong, kSides[1]}};
  }

  // What the solution starts from: two values, a third only where it checks exactly.
  std::array<bool, 5> basis = filled;
  // Extra values must check exactly. Three sides must satisfy a²+b²=c², and then b leaves the
  // basis. Two angles must add up to 90°, and then ∠B leaves the basis. If more than two remain,
  // for example a, b and ∠A, the third is reported as too many.
  if (count > 2) {
    if (filled[0] && filled[1] && filled[2]) {
      const mpq_class& a = *t.sides[0];
      const mpq_class& b = *t.sides[1];
      const mpq_class& c = *t.sides[2];
      if (a * a + b * b != c * c) return Unexpected<Failure>{{kNotRight, kSides[2]}};
      basis[1] = false;
    }
    if (filled[3] && filled[4]) {
      if (t.angles[0]->degrees + t.angles[1]->degrees != 90) {
        return Unexpected<Failure>{{kAnglesNotRight, kAngles[1]}};
      }
      basis[4] = false;
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < basis.size(); ++i) {
      if (basis[i] && ++kept > 2) return Unexpected<Failure>{{kTooMany, boxes[i]}};
    }
  }

  std::u16string given;
  for (std::size_t i = 0; i < 3; ++i) {
    if (filled[i]) given += Concat({u"，", kSideNames[i], u"=", t.side[i].typed});
  }
  for (std::size_t i = 0; i < 2; ++i) {
    if (filled[3 + i]) given += Concat({u"，∠", kAngleNames[i], u"=", t.angle[i].text});
  }
  t.lines.push_back(Concat({u"在Rt△ABC中，∠C=90°", given}));

  // The basis here holds one angle and one side: both angles are never kept, and a side is always
  // filled.
  if (basis[3] || basis[4]) {
    const std::size_t at = basis[3] ? 0 : 1;
    std::size_t known = 0;
    while (!basis[known]) ++known;
    SolveFromAngle(t, at, known);
  } else {
    // With no angle in the basis, it holds two sides, and the scan gives first < second.
    std::size_t first = 0;
    while (!basis[first]) ++first;
    std::size_t second = first + 1;
    while (!basis[second]) ++second;
    SolveFromSides(t, first, second);
  }
  // A given value the solution also worked out stays given.
  for (std::size_t i = 0; i < 3; ++i) {
    if (!filled[i]) continue;
    // Empty exact and decimal fields, with found false, keep the side out of the exact line and
    // the notes.
    t.side[i] = {true, false, FormatExact(*t.sides[i]), {}, {}, ToDouble(*t.sides[i])};
  }
  for (std::size_t i = 0; i < 2; ++i) {
    if (filled[3 + i]) {
      t.angle[i].found = false;
      t.angle[i].approximate = false;
      t.angle[i].text = AngleText(t.angles[i]->degrees, t.angles[i]->minutes);
    }
  }

  Solution solution;
  solution.lines = std::move(t.lines);
  solution.problem = Concat({u"解直角三角形：∠C=90°", given});
  std::u16string exactLine;
  // Only worked-out sides with a short exact form appear after "精确值："; a given side never does.
  for (std::size_t i = 0; i < 3; ++i) {
    const SideValue& side = t.side[i];
    if (!side.found || side.exact.empty()) continue;
    exactLine += Concat({exactLine.empty() ? u"精确值：" : u"，", kSideNames[i], u"=", side.exact});
  }
  solution.exactLine = exactLine;
  if (t.roundedAngles) solution.notes.emplace_back(u"求出的角精确到0.1°（四舍五入）");
  const bool anyDecimalSide = std::any_of(
      t.side.begin(), t.side.end(), [](const SideValue& s) { return s.found && s.exact.empty(); });
  if (anyDecimalSide) solution.notes.emplace_back(u"边长是准确值四舍五入到15位有效数字");
  if (count > 2) solution.notes.emplace_back(u"多填的已知量与其余两个相符");

  RightTriangleTexts texts;
  // The figure labels show given sides as typed and found sides in their exact form. The found
  // flag decides which labels are marked as results.
  const std::array<TrianglePartText*, 3> sideTexts = {&texts.a, &texts.b, &texts.c};
  for (std::size_t i = 0; i < 3; ++i) {
    const SideValue& side = t.side[i];
    const std::u16string_view exact = side.given ? side.typed : side.exact;
    *sideTexts[i] = {NamedValue(kSideNames[i], FigureNumber(side.nearest, exact)), side.found};
  }
  texts.angleA = {Concat({u"∠A", Equals(t.angle[0])}), t.angle[0].found};
  texts.angleB = {Concat({u"∠B", Equals(t.angle[1])}), t.angle[1].found};
  // The triangle is drawn from the two legs' doubles.
  solution.figure = SolvedRightTriangleFigure(t.side[0].nearest, t.side[1].nearest, texts);
  return solution;
}

Figure EmptyRightTriangleFigure() {
  // A placeholder drawing with legs 4 and 3, labelled only with the names of the parts.
  Figure figure = SolvedRightTriangleFigure(
      4, 3, {{u"a", false}, {u"b", false}, {u"c", false}, {u"∠A", false}, {u"∠B", false}});
  figure.description = u"直角三角形ABC，∠C=90°，求解后标出各边和两个锐角";
  return figure;
}

}  // namespace qingyan
