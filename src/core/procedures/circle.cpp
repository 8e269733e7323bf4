/*
 * Solves a circle from exactly one of radius, diameter, circumference or area, with an optional
 * central angle that adds arc length and sector area, and writes the worked solution and a figure.
 * Values stay exact as a PiMultiple: a rational coefficient times the square root of a whole
 * radicand times π to the power piHalves/2. π therefore stays a symbol unless the π-as-decimal box
 * is filled, in which case π is the rational 3.14. SolveCircle reads the typed box with ReadValue,
 * derives the radius first and then every other quantity from that radius. Each value is printed
 * through Show and Ending: PiMultipleText gives its exact text and PiMultipleRounded its 15-digit
 * decimal, which goes through RoundedWithPi whenever π remains.
 */
#include "circle.h"

#include <mpfr.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/big_float.h"
#include "core/exact_number.h"
#include "core/number_text.h"
#include "core/solution_text.h"

namespace qingyan {
namespace {

// Ids of the boxes read here; only one of the first four may be filled, while kAngle and
// kPiAsDecimal are optional.
constexpr QuantityId kRadius = "circleRadius";
constexpr QuantityId kDiameter = "circleDiameter";
constexpr QuantityId kCircumference = "circumference";
constexpr QuantityId kArea = "circleArea";
constexpr QuantityId kAngle = "centralAngle";
constexpr QuantityId kPiAsDecimal = "piAsDecimal";

constexpr std::u16string_view kNoneGiven = u"请在半径、直径、周长、面积中填写一个！";
constexpr std::u16string_view kMoreThanOne = u"半径、直径、周长、面积只能填写一个！";
constexpr std::u16string_view kNotPositive = u"请输入大于0的数！";
constexpr std::u16string_view kAngleOutOfRange = u"圆心角n应大于0°且不大于360°！";

// π as exercises take it.
const mpq_class& SchoolPi() {
  // 157/50 is exactly 3.14, so under school π every value stays rational with piHalves 0.
  static const mpq_class pi(157, 50);
  return pi;
}

std::u16string FromAscii(const std::string& ascii) {
  return {ascii.begin(), ascii.end()};
}

// Coefficients multiply, radicands multiply under one root, and the powers of π add. √2 times √8
// is √16, which ExactSquareRoot finds rational (coefficient zero), so the result is 4 with
// radicand 1. √2 times √6 is √12, kept as 2√3.
PiMultiple Times(const PiMultiple& a, const PiMultiple& b) {
  const QuadraticSurd root = ExactSquareRoot(mpq_class(a.radicand * b.radicand));
  const bool rational = sgn(root.coefficient) == 0;
  return {a.coefficient * b.coefficient * (rational ? root.rational : root.coefficient),
          rational ? mpz_class(1) : root.radicand, a.piHalves + b.piHalves};
}

// Only the coefficient is scaled; the root and the power of π stay as they are.
PiMultiple Times(const PiMultiple& a, const mpq_class& factor) {
  return {a.coefficient * factor, a.radicand, a.piHalves};
}

// √x for an x without a root and with a whole power of π.
PiMultiple SquareRoot(const PiMultiple& x) {
  // Takes the root of the coefficient alone and halves piHalves, so piHalves must be even for this
  // to be exact. √(9/π), with piHalves -2, gives 3 with piHalves -1, that is 3/√π.
  const QuadraticSurd root = ExactSquareRoot(x.coefficient);
  const bool rational = sgn(root.coefficient) == 0;
  return {rational ? root.rational : root.coefficient, rational ? mpz_class(1) : root.radicand,
          x.piHalves / 2};
}

// A value with π in it is irrational, never half-way between two 15-digit decimals: it is
// computed with more bits until the bounds of its rounding error give the same digits.
std::u16string RoundedWithPi(const PiMultiple& value) {
  // Precision doubles from 128 bits up to 2^22 bits; at the cap the lower bound's digits are
  // returned even if the two bounds still disagree.
  constexpr mpfr_prec_t kMostPrecision = mpfr_prec_t{1} << 22;
  for (mpfr_prec_t precision = 128;; precision *= 2) {
    BigFloat x(precision);
    BigFloat factor(precision);
    mpfr_set_q(x.get(), value.coefficient.get_mpq_t(), MPFR_RNDN);
    mpfr_set_z(factor.get(), value.radicand.get_mpz_t(), MPFR_RNDN);
    mpfr_sqrt(factor.get(), factor.get(), MPFR_RNDN);
    mpfr_mul(x.get(), x.get(), factor.get(), MPFR_RNDN);
    // factor is reused here: it held √radicand and now becomes π.
    mpfr_const_pi(factor.get(), MPFR_RNDN);
    // π^(piHalves/2) = (√π)^piHalves; piHalves lies between -2 and 2.
    mpfr_sqrt(factor.get(), factor.get(), MPFR_RNDN);
    mpfr_pow_si(factor.get(), factor.get(), value.piHalves, MPFR_RNDN);
    mpfr_mul(x.get(), x.get(), factor.get(), MPFR_RNDN);
    // Six roundings of at most half a unit each: far inside 2^(8-precision) of x.
    BigFloat lower(precision);
    BigFloat upper(precision);
    // The error bound is x·2^(8−precision); lower is rounded down and upper rounded up, so the two
    // bound the true value between them.
    mpfr_mul_2si(factor.get(), x.get(), 8 - precision, MPFR_RNDN);
    mpfr_sub(lower.get(), x.get(), factor.get(), MPFR_RNDD);
    mpfr_add(upper.get(), x.get(), factor.get(), MPFR_RNDU);
    const mpq_class low = FifteenDigits(lower.get());
    // When both ends round to the same 15 digits, the true value rounds to those digits too.
    if (low == FifteenDigits(upper.get()) || precision >= kMostPrecision) {
      return FormatRounded(low);
    }
  }
}

// What the student typed in a box, read exactly: a number, or a multiple of π ("9π", "π").
struct TypedValue {
  PiMultiple value;
  // The double ParseNumber reads from the coefficient text, before any multiplication by π; the
  // figure takes the angle from it.
  double nearest = 0;
};

// Trims only spaces, tabs and ideographic spaces. An all-blank text gives an empty view, which
// ParseNumber then rejects as not a number.
std::u16string_view Trimmed(std::u16string_view text) {
  constexpr std::u16string_view kSpaces = u" \t\u3000";
  const std::size_t first = text.find_first_not_of(kSpaces);
  if (first == std::u16string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpaces) + 1 - first);
}

// With multiplesOfPi a trailing π is cut off and the rest read as the coefficient, a lone π as 1:
// "9π" gives 9, then multiplied by pi. ParseNumber runs first only to choose between the
// out-of-range and not-a-number prompts. Zero and negative values fail with kNotPositive.
Expected<TypedValue, Failure> ReadValue(const InputTexts& inputs, QuantityId quantity,
                                        bool multiplesOfPi, const PiMultiple& pi) {
  const std::u16string typed = inputs.Text(quantity);
  std::u16string_view number = Trimmed(typed);
  const bool timesPi = multiplesOfPi && number.ends_with(u'π');
  if (timesPi) number.remove_suffix(1);
  const std::u16string_view coefficient = timesPi && number.empty() ? u"1" : number;
  const auto nearest = ParseNumber(coefficient);
  if (!nearest) {
    return Unexpected<Failure>{
        {nearest.error() == NumberError::kOutOfRange ? prompts::kOutOfRange : prompts::kNotANumber,
         quantity}};
  }
  const auto exact = ExactFromText(coefficient);
  // A number with more digits than can be read exactly.
  if (!exact) return Unexpected<Failure>{{prompts::kOutOfRange, quantity}};
  if (sgn(*exact) <= 0) return Unexpected<Failure>{{kNotPositive, quantity}};
  PiMultiple value{*exact, 1, 0};
  // Under school π, pi is rational, so "2π" becomes 157/25 with piHalves 0.
  if (timesPi) value = Times(value, pi);
  return TypedValue{value, *nearest};
}

// A value in the worked solution: its exact text, or where it has none the form it was
// computed by ("√(28.26/π)"), with its decimal after "≈" where the two differ.
struct Shown {
  std::u16string exact;    // empty where there is no short exact form
  std::u16string written;  // what a later substitution writes for it
  std::u16string decimal;
};

// exact is empty where PiMultipleText finds no short form; written then falls back to computedAs,
// the substitution text, so later lines substitute that form.
Shown Show(const PiMultiple& value, std::u16string_view computedAs) {
  const auto exact = PiMultipleText(value);
  const std::u16string decimal = PiMultipleRounded(value);
  return {exact.value_or(u""), exact ? *exact : std::u16string(computedAs), decimal};
}

// "=6π≈18.8495559215388", "=6", "≈2.99925…".
std::u16string Ending(const Shown& shown) {
  if (shown.exact.empty()) return Concat({u"≈", shown.decimal});
  // exact equals decimal only when the decimal text is itself exact, as "6" is.
  if (shown.exact == shown.decimal) return Concat({u"=", shown.exact});
  return Concat({u"=", shown.exact, u"≈", shown.decimal});
}

// A substituted value in parentheses where it is a fraction, a root or holds π.
std::u16string Factor(std::u16string_view written) {
  // "3π" becomes "(3π)" so that "2×(3π)" reads as one factor; a plain "3" stays bare.
  if (written.find_first_of(u"/√π") == std::u16string_view::npos) return std::u16string(written);
  return Concat({u"(", written, u")"});
}

struct Given {
  QuantityId quantity;
  std::u16string_view letter;
};

// The loop below meets the boxes in this order r, d, C, S, so when two are filled the later one is
// blamed.
constexpr std::array<Given, 4> kOneOf = {Given{kRadius, u"r"}, Given{kDiameter, u"d"},
                                         Given{kCircumference, u"C"}, Given{kArea, u"S"}};

}  // namespace

// Returns nullopt where π has an odd power (a radius from a plain area has piHalves -1), where a
// root multiplies a power of π, or where the text is longer than kMaxExactTextLength.
std::optional<std::u16string> PiMultipleText(const PiMultiple& value) {
  std::u16string text;
  if (value.piHalves == 0) {
    text = value.radicand == 1 ? FormatExact(value.coefficient)
                               : FormatExact(QuadraticSurd{0, value.coefficient, value.radicand});
  } else if (value.radicand != 1 || (value.piHalves != 2 && value.piHalves != -2)) {
    return std::nullopt;
  } else {
    const std::u16string number = FormatExact(value.coefficient);
    const bool fraction = number.find(u'/') != std::u16string::npos;
    const std::u16string numerator = FromAscii(value.coefficient.get_num().get_str());
    const std::u16string denominator = FromAscii(value.coefficient.get_den().get_str());
    // With piHalves 2: 6 gives "6π", 1 gives "π", 3/4 gives "3π/4", and 1/4 gives "π/4". With
    // piHalves -2: 6 gives "6/π" and 3/4 gives "3/(4π)".
    if (value.piHalves == 2) {
      const std::u16string timesPi = (fraction ? numerator : number) + u"π";
      text = fraction ? Concat({timesPi == u"1π" ? u"π" : timesPi, u"/", denominator})
                      : (number == u"1" ? u"π" : timesPi);
    } else {
      text = fraction ? Concat({numerator, u"/(", denominator, u"π)"}) : number + u"/π";
    }
  }
  if (text.size() > kMaxExactTextLength) return std::nullopt;
  return text;
}

// Without π, FormatRounded rounds the surd directly; otherwise the precision loop of RoundedWithPi
// decides the digits.
std::u16string PiMultipleRounded(const PiMultiple& value) {
  if (value.piHalves == 0)
    return FormatRounded(QuadraticSurd{0, value.coefficient, value.radicand});
  return RoundedWithPi(value);
}

Outcome SolveCircle(const InputTexts& inputs) {
  // Any text in the π box counts, even a blank, since IsBlankField is true only for empty text.
  const bool schoolPi = !IsBlankField(inputs.Text(kPiAsDecimal));
  // Under school π both π and 1/π are rational factors; otherwise they are π with piHalves 2 and
  // -2.
  const PiMultiple pi = schoolPi ? PiMultiple{SchoolPi(), 1, 0} : PiMultiple{1, 1, 2};
  const PiMultiple inversePi = schoolPi ? PiMultiple{1 / SchoolPi(), 1, 0} : PiMultiple{1, 1, -2};
  const Given* given = nullptr;
  for (const Given& candidate : kOneOf) {
    if (IsBlankField(inputs.Text(candidate.quantity))) continue;
    if (given != nullptr) return Unexpected<Failure>{{kMoreThanOne, candidate.quantity}};
    given = &candidate;
  }
  if (given == nullptr) return Unexpected<Failure>{{kNoneGiven, kRadius}};
  // Only circumference and area may be typed as multiples of π.
  const bool typedInPi = given->quantity == kCircumference || given->quantity == kArea;
  const auto value = ReadValue(inputs, given->quantity, typedInPi, pi);
  if (!value) return Unexpected<Failure>{value.error()};
  std::optional<TypedValue> angle;
  if (!IsBlankField(inputs.Text(kAngle))) {
    const auto read = ReadValue(inputs, kAngle, false, pi);
    // A zero or negative angle fails with kNotPositive, and that prompt is replaced by the range
    // prompt, as it is for any angle above 360; 360 itself passes.
    if (!read && read.error().prompt != kNotPositive) return Unexpected<Failure>{read.error()};
    if (!read || read->value.coefficient > 360) {
      return Unexpected<Failure>{{kAngleOutOfRange, kAngle}};
    }
    angle = *read;
  }

  // π as each line writes it: "2π×3" keeps π, "2×3.14×3" takes 3.14.
  const std::u16string_view piText = schoolPi ? u"3.14" : u"π";
  // Under school π the number is followed by "×3.14", otherwise π joins it directly: "2×3.14"
  // against "2π".
  const auto times = [schoolPi](std::u16string_view number) {
    return schoolPi ? Concat({u"×", number}) : std::u16string(number);
  };
  const std::u16string typed = inputs.Text(given->quantity);
  const Shown givenShown = Show(value->value, Trimmed(typed));
  Solution solution;
  solution.problem = Concat({u"圆：", given->letter, u"=", givenShown.written});
  std::u16string givenLine = Concat({kGiven, given->letter, u"=", givenShown.written});
  if (angle) {
    const std::u16string n = FormatExact(angle->value.coefficient);
    givenLine += Concat({u"，n=", n, u"°"});
    solution.problem += Concat({u"，n=", n, u"°"});
  }
  if (schoolPi) givenLine += u"，π取3.14";
  solution.lines.push_back(givenLine);

  // The radius first, where it was not given.
  PiMultiple r = value->value;
  Shown radius = givenShown;
  std::vector<std::pair<std::u16string_view, Shown>> exactItems;
  if (given->quantity != kRadius) {
    std::u16string formula;
    std::u16string substituted;
    // Only a fraction needs parentheses before "/": "6π/(2π)", "(13/2)/2".
    const std::u16string factor = givenShown.written.find(u'/') == std::u16string::npos
                                      ? givenShown.written
                                      : Concat({u"(", givenShown.written, u")"});
    if (given->quantity == kDiameter) {
      r = Times(r, mpq_class(1, 2));
      formula = u"r=d/2";
      substituted = Concat({factor, u"/2"});
    } else if (given->quantity == kCircumference) {
      // With symbolic π, C = 6π times 1/π gives 6, and halving gives r = 3. With school π, 18.84
      // divided by 3.14 and by 2 also gives 3.
      r = Times(Times(r, inversePi), mpq_class(1, 2));
      formula = u"r=C/(2π)";
      substituted = Concat({factor, u"/(2", times(piText), u")"});
    } else {
      // A plain S = 28.26 leaves r with piHalves -1 and no exact text, so the radius is written by
      // its substitution √(28.26/π).
      r = SquareRoot(Times(r, inversePi));
      formula = u"r=√(S/π)";
      substituted = Concat({u"√(", givenShown.written, u"/", piText, u")"});
    }
    radius = Show(r, substituted);
    solution.lines.push_back(Concat({kBecause, formula}));
    solution.lines.push_back(Concat({kTherefore, u"r=", substituted, Ending(radius)}));
    exactItems.emplace_back(u"r", radius);
  }
  // Every later substitution uses rText, which is parenthesised where the radius text holds /, √
  // or π.
  const std::u16string rText = Factor(radius.written);

  struct Derived {
    QuantityId quantity;
    std::u16string_view formula;
    std::u16string_view letter;
    PiMultiple value;
    std::u16string substituted;
  };
  // Every derived value is computed from r, never from the typed value; the entry for the given
  // quantity is dropped below.
  std::vector<Derived> derived = {
      {kDiameter, u"d=2r", u"d", Times(r, mpq_class(2)), Concat({u"2×", rText})},
      {kCircumference, u"C=2πr", u"C", Times(Times(r, pi), mpq_class(2)),
       Concat({u"2", times(piText), u"×", rText})},
      {kArea, u"S=πr²", u"S", Times(Times(r, r), pi), Concat({piText, u"×", rText, u"²"})},
  };
  if (angle) {
    const std::u16string n = FormatExact(angle->value.coefficient);
    const mpq_class& degrees = angle->value.coefficient;
    // Arc and sector have an empty quantity id, so erase_if never drops them and they stay the
    // last two entries.
    derived.push_back({{},
                       u"l=nπr/180",
                       u"l",
                       Times(Times(r, pi), degrees / 180),
                       Concat({n, times(piText), u"×", rText, u"/180"})});
    derived.push_back({{},
                       u"S扇=nπr²/360",
                       u"S扇",
                       Times(Times(Times(r, r), pi), degrees / 360),
                       Concat({n, times(piText), u"×", rText, u"²/360"})});
  }
  // Drops the given quantity's entry; a given radius matches none of them, which leaves d, C and
  // S.
  std::erase_if(derived, [given](const Derived& d) { return d.quantity == given->quantity; });
  std::u16string formulas;
  for (const Derived& d : derived) {
    formulas += Concat({formulas.empty() ? kBecause : std::u16string_view(u"，"), d.formula});
  }
  solution.lines.push_back(formulas);
  std::vector<Shown> shownDerived;
  for (const Derived& d : derived) {
    const Shown shown = Show(d.value, d.substituted);
    solution.lines.push_back(Concat({kTherefore, d.letter, u"=", d.substituted, Ending(shown)}));
    exactItems.emplace_back(d.letter, shown);
    shownDerived.push_back(shown);
  }

  // Lists only the values that have an exact text, with r first when it was derived.
  std::u16string exactLine;
  for (const auto& [letter, shown] : exactItems) {
    if (shown.exact.empty()) continue;
    exactLine += Concat({exactLine.empty() ? u"精确值：" : u"，", letter, u"=", shown.exact});
  }
  solution.exactLine = exactLine;
  solution.notes.emplace_back(schoolPi ? u"π取3.14计算" : u"结果保留π，约等号后是小数");

  // The figure from the correctly rounded decimals, labelled with the exact texts.
  const auto nearest = [](const Shown& shown) {
    const auto number = ParseNumber(shown.decimal);
    return number ? *number : 0.0;
  };
  CircleTexts texts{NamedValue(u"r", FigureNumber(nearest(radius), radius.exact)), {}, {}};
  std::optional<double> degrees;
  if (angle) {
    degrees = angle->nearest;
    texts.angle = Concat({u"n=", FormatExact(angle->value.coefficient), u"°"});
    // The arc is second from last because l and S扇 were pushed last and are never erased.
    const Shown& arc = shownDerived[shownDerived.size() - 2];
    texts.arc = NamedValue(u"l", FigureNumber(nearest(arc), arc.exact));
  }
  solution.figure = CircleFigure(nearest(radius), degrees, texts);
  return solution;
}

Figure EmptyCircleFigure() {
  // A unit radius with no angle, labelled only r.
  return CircleFigure(1, std::nullopt, {u"r", {}, {}});
}

}  // namespace qingyan
