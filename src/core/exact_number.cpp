#include "exact_number.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "number_text.h"
#include "solution_text.h"

namespace qingyan {
namespace {

// Square factors are looked for among the primes below this bound only: enough to simplify
// every radicand a student meets in full, and few enough that a radicand of thousands of digits
// is searched well within a millisecond.
constexpr unsigned long kTrialDivisionBound = 10000;

// Bits carried when a value is turned into a double: far more than a double's 53, so that
// the one rounding to 53 bits decides the result.
constexpr mp_bitcnt_t kConversionPrecision = 128;

// The primes below kTrialDivisionBound, by the sieve of Eratosthenes.
const std::vector<unsigned long>& SmallPrimes() {
  static const std::vector<unsigned long> primes = [] {
    std::vector<bool> composite(kTrialDivisionBound, false);
    std::vector<unsigned long> found;
    for (unsigned long n = 2; n < kTrialDivisionBound; ++n) {
      if (composite[n]) continue;
      found.push_back(n);
      for (unsigned long multiple = n * n; multiple < kTrialDivisionBound; multiple += n) {
        composite[multiple] = true;
      }
    }
    return found;
  }();
  return primes;
}

std::u16string FromAscii(const std::string& ascii) {
  return {ascii.begin(), ascii.end()};
}

// The exponent after the E of a validated number. Reading stops once its magnitude passes
// saturation, which the caller puts beyond any magnitude the mantissa's digits can offset.
long long ReadExponent(std::string_view exponent, long long saturation) {
  const bool negative = exponent.front() == '-';
  if (negative || exponent.front() == '+') exponent.remove_prefix(1);
  long long magnitude = 0;
  for (const char digit : exponent) {
    if (magnitude > saturation) break;
    magnitude = magnitude * 10 + (digit - '0');
  }
  return negative ? -magnitude : magnitude;
}

// The number of decimal digits of n, or one more.
std::size_t DigitsAtMost(const mpz_class& n) {
  return mpz_sizeinbase(n.get_mpz_t(), 10);
}

// Whether the text of a number with these parts certainly has more than kMaxExactTextLength
// characters: each part's digits appear in it, or (a denominator of a terminating decimal) at
// least as many places after the point.
bool CertainlyTooLong(std::initializer_list<const mpz_class*> parts) {
  return std::any_of(parts.begin(), parts.end(), [](const mpz_class* part) {
    return DigitsAtMost(*part) > kMaxExactTextLength + 2;
  });
}

ExactText Limited(std::u16string text) {
  if (text.size() > kMaxExactTextLength) return Unexpected<NoExactText>{NoExactText::kTooLong};
  return text;
}

// A double within one unit in the last place of x, infinite or 0 beyond double range.
double NearestDouble(const mpf_class& x) {
  long exponent = 0;
  const double mantissa = mpf_get_d_2exp(&exponent, x.get_mpf_t());
  // Far beyond double range either way, so the clamp changes no result.
  constexpr long kBeyondRange = 100000;
  return std::ldexp(mantissa, static_cast<int>(std::clamp(exponent, -kBeyondRange, kBeyondRange)));
}

// The significant digits kept in a decimal answer, as FormatNumber keeps them.
constexpr int kSignificantDigits = 15;

mpz_class PowerOfTen(unsigned long exponent) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
  return power;
}

// x = (p + q·√r) / s with integers and s > 0; q is 0 for a rational x.
struct IntegerSurd {
  mpz_class p;
  mpz_class q;
  mpz_class r;
  mpz_class s;
};

IntegerSurd OverCommonDenominator(const QuadraticSurd& x) {
  if (sgn(x.coefficient) == 0 || mpz_perfect_square_p(x.radicand.get_mpz_t()) != 0) {
    // A perfect square under the root is folded into the rational part.
    const mpq_class value = sgn(x.coefficient) == 0
                                ? x.rational
                                : mpq_class(x.rational + x.coefficient * sqrt(x.radicand));
    return {value.get_num(), 0, 1, value.get_den()};
  }
  mpz_class common;
  mpz_lcm(common.get_mpz_t(), x.rational.get_den().get_mpz_t(),
          x.coefficient.get_den().get_mpz_t());
  return {x.rational.get_num() * (common / x.rational.get_den()),
          x.coefficient.get_num() * (common / x.coefficient.get_den()), x.radicand, common};
}

// ⌊x · 10^shift⌋ for x ≥ 0, or ⌊x · 10^shift + 1/2⌋, x rounded half up, with halfUp; exactly.
mpz_class FloorScaled(const IntegerSurd& x, long shift, bool halfUp) {
  mpz_class p = x.p;
  mpz_class q = x.q;
  mpz_class s = x.s;
  const mpz_class power = PowerOfTen(static_cast<unsigned long>(shift < 0 ? -shift : shift));
  if (shift >= 0) {
    p *= power;
    q *= power;
  } else {
    s *= power;
  }
  if (halfUp) {
    // (p + q√r)/s + 1/2 = (2p + s + 2q√r) / 2s
    p = 2 * p + s;
    q *= 2;
    s *= 2;
  }
  // q√r is irrational where q is not 0, so with f = ⌊q√r⌋ the numerator lies strictly between
  // the integers p + f and one more, and no multiple of s can fall between them: the floor of
  // the quotient is that of (p + f) / s.
  mpz_class floorOfTerm = 0;
  if (sgn(q) != 0) {
    const mpz_class root = sqrt(mpz_class(q * q * x.r));
    floorOfTerm = sgn(q) > 0 ? root : mpz_class(-root - 1);
  }
  mpz_class quotient;
  mpz_fdiv_q(quotient.get_mpz_t(), mpz_class(p + floorOfTerm).get_mpz_t(), s.get_mpz_t());
  return quotient;
}

// x with at least 128 significant bits, also where its two parts nearly cancel.
mpf_class Approximation(const QuadraticSurd& x) {
  if (sgn(x.coefficient) == 0) return {x.rational, kConversionPrecision};
  mpf_class root(x.radicand, kConversionPrecision);
  mpf_sqrt(root.get_mpf_t(), root.get_mpf_t());
  mpf_class term(x.coefficient, kConversionPrecision);
  term *= root;
  mpf_class result(x.rational, kConversionPrecision);
  if (sgn(x.rational) * sgn(x.coefficient) >= 0) {
    result += term;
    return result;
  }
  // Parts of opposite sign may cancel to far fewer digits than they carry; the conjugate
  // p + q√r = (p² - q²r) / (p - q√r) divides an exact difference by a sum that does not cancel.
  const mpq_class difference =
      x.rational * x.rational - x.coefficient * x.coefficient * mpq_class(x.radicand);
  result -= term;
  mpf_class quotient(difference, kConversionPrecision);
  quotient /= result;
  return quotient;
}

// The decimal exponent of the leading digit of x ≠ 0, or one less: 0 for 1 to 9.99.
long DecimalExponentEstimate(const QuadraticSurd& x) {
  long binaryExponent = 0;
  const double mantissa = mpf_get_d_2exp(&binaryExponent, Approximation(x).get_mpf_t());
  return static_cast<long>(std::floor(std::log10(std::abs(mantissa)) +
                                      static_cast<double>(binaryExponent) * std::log10(2.0)));
}

// |x| ≠ 0 correctly rounded to a number of significant digits (half up on the magnitude, away
// from zero): its digits without trailing zeros and the exponent of the first, 10^exponent ≤
// |x| < 10^(exponent+1) after rounding; and whether rounding dropped anything.
struct RoundedDigits {
  bool negative = false;
  std::string digits;
  long exponent = 0;
  bool dropped = false;
};

std::optional<RoundedDigits> RoundToSignificant(const QuadraticSurd& x, int significant) {
  IntegerSurd magnitude = OverCommonDenominator(x);
  if (sgn(magnitude.p) == 0 && sgn(magnitude.q) == 0) return std::nullopt;
  RoundedDigits rounded;
  rounded.negative = sgn(magnitude.q) == 0 ? sgn(magnitude.p) < 0 : sgn(Approximation(x)) < 0;
  if (rounded.negative) {
    magnitude.p = -magnitude.p;
    magnitude.q = -magnitude.q;
  }
  // The exponent e of |x|'s leading digit, 10^e ≤ |x| < 10^(e+1): ⌊|x| · 10^(n-1-e)⌋ has exactly
  // n digits. Only then are the n digits rounded; a carry into an (n+1)th digit makes the result
  // 1 × 10^(e+1).
  long exponent = DecimalExponentEstimate(x);
  const auto count = static_cast<unsigned long>(significant);
  const mpz_class lowest = PowerOfTen(count - 1);
  const mpz_class beyond = PowerOfTen(count);
  mpz_class truncated;
  for (;;) {
    truncated = FloorScaled(magnitude, significant - 1 - exponent, false);
    if (truncated >= beyond) {
      ++exponent;
    } else if (truncated < lowest) {
      --exponent;
    } else {
      break;
    }
  }
  // Nothing is dropped only where |x| = truncated · 10^-shift exactly, which a root never is.
  const long shift = significant - 1 - exponent;
  if (sgn(magnitude.q) != 0) {
    rounded.dropped = true;
  } else if (shift >= 0) {
    rounded.dropped =
        truncated * magnitude.s != magnitude.p * PowerOfTen(static_cast<unsigned long>(shift));
  } else {
    rounded.dropped =
        truncated * magnitude.s * PowerOfTen(static_cast<unsigned long>(-shift)) != magnitude.p;
  }
  mpz_class digits = FloorScaled(magnitude, shift, true);
  if (digits == beyond) {
    digits = lowest;
    ++exponent;
  }
  rounded.digits = digits.get_str();
  rounded.digits.erase(rounded.digits.find_last_not_of('0') + 1);
  rounded.exponent = exponent;
  return rounded;
}

// 0.00123, 12.3, 45000: the digits with the decimal point where the exponent puts it.
std::string Positional(const std::string& digits, long exponent) {
  if (exponent < 0) {
    return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  const auto integerDigits = static_cast<std::size_t>(exponent + 1);
  if (digits.size() <= integerDigits)
    return digits + std::string(integerDigits - digits.size(), '0');
  return digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

// 1.25 for the digits 125: the first digit, then the others after a point.
std::string Mantissa(const std::string& digits) {
  return digits.size() > 1 ? digits.substr(0, 1) + "." + digits.substr(1) : digits;
}

std::u16string FormatRoundedSurd(const QuadraticSurd& x) {
  const auto rounded = RoundToSignificant(x, kSignificantDigits);
  if (!rounded) return u"0";
  std::string text = rounded->negative ? "-" : "";
  const long exponent = rounded->exponent;
  // printf's %G: plain notation for exponents from -5 exclusive to 15 exclusive.
  if (exponent < -4 || exponent >= kSignificantDigits) {
    text += Mantissa(rounded->digits);
    const std::string power = std::to_string(std::abs(exponent));
    text += std::string("E") + (exponent < 0 ? "-" : "+") + (power.size() < 2 ? "0" : "") + power;
  } else {
    text += Positional(rounded->digits, exponent);
  }
  return FromAscii(text);
}

// The parts of a decimal NumberAscii gives.
TypedNumber ReadDecimal(std::string_view text) {
  const bool negative = text.front() == '-';
  if (negative || text.front() == '+') text.remove_prefix(1);

  const std::size_t exponentAt = text.find_first_of("eE");
  const std::string_view mantissa = text.substr(0, exponentAt);
  // Places among the mantissa's digits, the point left out.
  long long digitCount = 0;
  long long fractionDigits = 0;
  long long firstNonZero = -1;
  long long lastNonZero = -1;
  bool afterPoint = false;
  for (const char c : mantissa) {
    if (c == '.') {
      afterPoint = true;
      continue;
    }
    if (c != '0') {
      if (firstNonZero < 0) firstNonZero = digitCount;
      lastNonZero = digitCount;
    }
    ++digitCount;
    if (afterPoint) ++fractionDigits;
  }
  TypedNumber number;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number.nearest);
  if (negative) number.nearest = -number.nearest;
  if (firstNonZero < 0) {
    number.exact = true;
    return number;
  }
  const long long significantDigits = lastNonZero + 1 - firstNonZero;
  const long long trailingZeros = digitCount - 1 - lastNonZero;
  const long long saturation = static_cast<long long>(kMaxTypedDigits + text.size()) + 1;
  const long long exponent = exponentAt == std::string_view::npos
                                 ? 0
                                 : ReadExponent(text.substr(exponentAt + 1), saturation);
  number.exponent = exponent + trailingZeros - fractionDigits;
  if (error == std::errc::result_out_of_range) {
    // Too large for a double when the leading digit stands left of the point, else too small.
    const double limit =
        significantDigits + number.exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    number.nearest = negative ? -limit : limit;
  }
  const long long numeratorDigits = significantDigits + std::max(number.exponent, 0LL);
  const long long denominatorDigits = 1 + std::max(-number.exponent, 0LL);
  if (std::max(numeratorDigits, denominatorDigits) > static_cast<long long>(kMaxTypedDigits)) {
    return number;
  }
  std::string digits;
  digits.reserve(static_cast<std::size_t>(significantDigits));
  long long place = 0;
  for (const char c : mantissa) {
    if (c == '.') continue;
    if (place >= firstNonZero && place <= lastNonZero) digits.push_back(c);
    ++place;
  }
  number.significand.set_str(digits, 10);
  if (negative) number.significand = -number.significand;
  number.exact = true;
  return number;
}

// The parts of a fraction NumberAscii gives, its slash at slash: the numerator's over the
// denominator's, in lowest terms; nullopt for a zero denominator.
std::optional<TypedNumber> ReadFraction(std::u16string_view typed, std::string_view fraction,
                                        std::size_t slash) {
  const auto nearest = ParseNumber(typed);
  if (!nearest && nearest.error() == NumberError::kNotANumber) return std::nullopt;
  const TypedNumber numerator = ReadDecimal(fraction.substr(0, slash));
  const TypedNumber denominator = ReadDecimal(fraction.substr(slash + 1));
  TypedNumber number;
  number.nearest = nearest
                       ? *nearest
                       : std::copysign(std::numeric_limits<double>::infinity(), numerator.nearest);
  number.exact = numerator.exact && denominator.exact;
  if (!number.exact || sgn(numerator.significand) == 0) return number;
  mpz_class common;
  mpz_gcd(common.get_mpz_t(), numerator.significand.get_mpz_t(),
          denominator.significand.get_mpz_t());
  number.significand = numerator.significand / common;
  number.denominator = denominator.significand / common;
  number.exponent = numerator.exponent - denominator.exponent;
  return number;
}

}  // namespace

Expected<mpq_class, ExactError> ExactFromText(std::u16string_view typed) {
  const std::optional<TypedNumber> number = ReadTypedNumber(typed);
  if (!number) return Unexpected<ExactError>{ExactError::kNotANumber};
  if (!number->exact) return Unexpected<ExactError>{ExactError::kTooLarge};
  return ExactValueOf(*number);
}

QuadraticSurd ExactSquareRoot(const mpq_class& nonNegative) {
  if (sgn(nonNegative) == 0) return {};
  // √(n/d) = √(n·d)/d; n·d = outside²·inside once every square factor found is taken out.
  mpz_class cofactor = nonNegative.get_num() * nonNegative.get_den();
  mpz_class outside = 1;
  mpz_class inside = 1;
  mpz_class prime;
  for (const unsigned long p : SmallPrimes()) {
    // With no factor below p left, a cofactor below p² is 1 or a prime.
    if (mpz_cmp_ui(cofactor.get_mpz_t(), p * p) < 0) break;
    if (!mpz_divisible_ui_p(cofactor.get_mpz_t(), p)) continue;
    prime = p;
    const mp_bitcnt_t multiplicity =
        mpz_remove(cofactor.get_mpz_t(), cofactor.get_mpz_t(), prime.get_mpz_t());
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), p, multiplicity / 2);
    outside *= power;
    if (multiplicity % 2 == 1) inside *= p;
  }
  if (mpz_perfect_square_p(cofactor.get_mpz_t()) != 0) {
    outside *= sqrt(cofactor);
  } else {
    inside *= cofactor;
  }
  mpq_class coefficient(outside, nonNegative.get_den());
  coefficient.canonicalize();
  if (inside == 1) return {coefficient, 0, 1};
  return {0, coefficient, inside};
}

std::u16string FormatExact(const mpq_class& x) {
  const mpz_class& numerator = x.get_num();
  const mpz_class& denominator = x.get_den();
  if (denominator == 1) return FromAscii(numerator.get_str());
  mpz_class rest = denominator;
  mpz_class two = 2;
  mpz_class five = 5;
  const mp_bitcnt_t twos = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), two.get_mpz_t());
  const mp_bitcnt_t fives = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), five.get_mpz_t());
  if (rest != 1) return FromAscii(numerator.get_str() + "/" + denominator.get_str());

  // A terminating decimal: n/(2^a·5^b) = n·2^(k-a)·5^(k-b) / 10^k with k = max(a, b). The
  // last digit is not 0, as n is prime to the factor of 2 or 5 that decides k.
  const mp_bitcnt_t places = std::max(twos, fives);
  mpz_class scale2;
  mpz_class scale5;
  mpz_ui_pow_ui(scale2.get_mpz_t(), 2, places - twos);
  mpz_ui_pow_ui(scale5.get_mpz_t(), 5, places - fives);
  const mpz_class scaled = abs(numerator) * scale2 * scale5;
  std::string digits = scaled.get_str();
  if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
  digits.insert(digits.size() - places, 1, '.');
  return FromAscii((sgn(numerator) < 0 ? "-" : "") + digits);
}

std::u16string FormatExact(const QuadraticSurd& x) {
  if (sgn(x.coefficient) == 0) return FormatExact(x.rational);
  const std::u16string root = u"√" + FromAscii(x.radicand.get_str());
  // |q|√r, leaving out a |q| of 1.
  const auto rootTerm = [&root](const mpz_class& q) {
    const mpz_class size = abs(q);
    return size == 1 ? root : FromAscii(size.get_str()) + root;
  };
  if (sgn(x.rational) == 0) {
    const mpz_class& denominator = x.coefficient.get_den();
    return (sgn(x.coefficient) < 0 ? u"-" : u"") + rootTerm(x.coefficient.get_num()) +
           (denominator == 1 ? u"" : u"/" + FromAscii(denominator.get_str()));
  }
  mpz_class common;
  mpz_lcm(common.get_mpz_t(), x.rational.get_den().get_mpz_t(),
          x.coefficient.get_den().get_mpz_t());
  const mpz_class p = x.rational.get_num() * (common / x.rational.get_den());
  const mpz_class q = x.coefficient.get_num() * (common / x.coefficient.get_den());
  const std::u16string sum = FromAscii(p.get_str()) + (sgn(q) < 0 ? u"-" : u"+") + rootTerm(q);
  return common == 1 ? sum : u"(" + sum + u")/" + FromAscii(common.get_str());
}

double ToDouble(const mpq_class& x) {
  const double near = NearestDouble(mpf_class(x, kConversionPrecision));
  if (std::isinf(near)) return near;
  // The double nearest to x is near or one of its neighbours; ties go to the even one. An
  // infinite neighbour stands for 2^1024, the step after the largest double.
  const auto distance = [&x](double candidate) {
    if (!std::isinf(candidate)) return mpq_class(abs(x - mpq_class(candidate)));
    const mpz_class stepAfterLargest = mpz_class(1) << 1024;
    return mpq_class(
        abs(x - (std::signbit(candidate) ? mpz_class(-stepAfterLargest) : stepAfterLargest)));
  };
  const auto isEven = [](double candidate) {
    return (std::bit_cast<std::uint64_t>(candidate) & 1) == 0;
  };
  double nearest = near;
  mpq_class nearestDistance = distance(near);
  const double infinity = std::numeric_limits<double>::infinity();
  for (const double candidate : {std::nextafter(near, -infinity), std::nextafter(near, infinity)}) {
    const mpq_class candidateDistance = distance(candidate);
    const int order = cmp(candidateDistance, nearestDistance);
    if (order < 0 || (order == 0 && isEven(candidate))) {
      nearest = candidate;
      nearestDistance = candidateDistance;
    }
  }
  return nearest;
}

double ToDouble(const QuadraticSurd& x) {
  if (sgn(x.coefficient) == 0) return ToDouble(x.rational);
  return NearestDouble(Approximation(x));
}

std::u16string FormatRounded(const mpq_class& x) {
  return FormatRoundedSurd({x, 0, 1});
}

std::u16string FormatRounded(const QuadraticSurd& x) {
  return FormatRoundedSurd(x);
}

WrittenNumber FormatForSolution(const QuadraticSurd& x) {
  // At most six significant digits, as a worked solution writes a measured quantity.
  constexpr int kSolutionDigits = 6;
  const auto rounded = RoundToSignificant(x, kSolutionDigits);
  if (!rounded) return {u"0", false};
  const std::string sign = rounded->negative ? "-" : "";
  // Plain from 10⁻³ up to but not including 10⁵: 0.001, 2500, 99999.5.
  if (rounded->exponent < -3 || rounded->exponent >= 5) {
    return {Concat({FromAscii(sign + Mantissa(rounded->digits)),
                    TimesPowerOfTen(static_cast<int>(rounded->exponent))}),
            rounded->dropped};
  }
  return {FromAscii(sign + Positional(rounded->digits, rounded->exponent)), rounded->dropped};
}

WrittenNumber FormatForSolution(const mpq_class& x) {
  return FormatForSolution(QuadraticSurd{x, 0, 1});
}

std::optional<std::u16string> RoundedTyped(std::u16string_view typed) {
  const auto value = ExactFromText(typed);
  if (value) return FormatRounded(*value);
  if (value.error() == ExactError::kNotANumber) return std::nullopt;
  const auto nearest = ParseNumber(typed);
  if (!nearest) return std::nullopt;
  return FormatNumber(*nearest);
}

ExactText ExactValueText(const mpq_class& x) {
  if (CertainlyTooLong({&x.get_num(), &x.get_den()})) {
    return Unexpected<NoExactText>{NoExactText::kTooLong};
  }
  return Limited(FormatExact(x));
}

ExactText ExactValueText(const QuadraticSurd& x) {
  if (CertainlyTooLong({&x.rational.get_num(), &x.rational.get_den(), &x.coefficient.get_num(),
                        &x.coefficient.get_den(), &x.radicand})) {
    return Unexpected<NoExactText>{NoExactText::kTooLong};
  }
  return Limited(FormatExact(x));
}

ExactText ExactValueText(const ExactValue& x) {
  if (!x) return Unexpected<NoExactText>{x.error()};
  return ExactValueText(*x);
}

ExactText ExactValueText(const Expected<mpq_class, NoExactText>& x) {
  if (!x) return Unexpected<NoExactText>{x.error()};
  return ExactValueText(*x);
}

Expected<mpq_class, NoExactText> ReadExact(std::u16string_view typed) {
  auto value = ExactFromText(typed);
  if (value) return *value;
  return Unexpected<NoExactText>{value.error() == ExactError::kTooLarge ? NoExactText::kTooLong
                                                                        : NoExactText::kUndefined};
}

ExactValue ExactProduct(std::u16string_view x, std::u16string_view y, const mpq_class& factor) {
  const auto values = ReadAllExact<2>({x, y});
  if (!values) return Unexpected<NoExactText>{values.error()};
  return QuadraticSurd{(*values)[0] * (*values)[1] * factor, 0, 1};
}

ExactValue ExactQuotient(std::u16string_view dividend, std::u16string_view divisor,
                         const mpq_class& factor) {
  const auto values = ReadAllExact<2>({dividend, divisor});
  if (!values) return Unexpected<NoExactText>{values.error()};
  if (sgn((*values)[1]) == 0) return Unexpected<NoExactText>{NoExactText::kUndefined};
  return QuadraticSurd{(*values)[0] / (*values)[1] * factor, 0, 1};
}

std::optional<TypedNumber> ReadTypedNumber(std::u16string_view typed) {
  const std::optional<std::string> ascii = NumberAscii(typed);
  if (!ascii) return std::nullopt;
  const std::size_t slash = ascii->find('/');
  if (slash == std::string::npos) return ReadDecimal(*ascii);
  return ReadFraction(typed, *ascii, slash);
}

mpq_class ExactValueOf(const TypedNumber& number) {
  const mpz_class power = PowerOfTen(static_cast<unsigned long>(std::abs(number.exponent)));
  mpq_class value = number.exponent >= 0
                        ? mpq_class(mpz_class(number.significand * power), number.denominator)
                        : mpq_class(number.significand, mpz_class(number.denominator * power));
  value.canonicalize();
  return value;
}

mpz_class& DecimalSum::TermsOf(long long exponent) {
  return byExponent_[exponent];
}

void DecimalSum::Add(const TypedNumber& number) {
  if (number.denominator != 1) {
    fractions_ += ExactValueOf(number);
    return;
  }
  mpz_class& terms = TermsOf(number.exponent);
  terms += number.significand;
}

void DecimalSum::AddProduct(const TypedNumber& a, const TypedNumber& b) {
  if (a.denominator != 1 || b.denominator != 1) {
    fractions_ += ExactValueOf(a) * ExactValueOf(b);
    return;
  }
  mpz_class& terms = TermsOf(a.exponent + b.exponent);
  mpz_addmul(terms.get_mpz_t(), a.significand.get_mpz_t(), b.significand.get_mpz_t());
}

mpq_class DecimalSum::Value() const {
  if (byExponent_.empty()) return fractions_;
  // Every power brought to the smallest, whose exponent the total then carries.
  const long long smallest = byExponent_.begin()->first;
  mpz_class total;
  for (const auto& [exponent, terms] : byExponent_) {
    total += terms * PowerOfTen(static_cast<unsigned long>(exponent - smallest));
  }
  return ExactValueOf({.nearest = 0, .exact = true, .significand = total, .exponent = smallest}) +
         fractions_;
}

}  // namespace qingyan
