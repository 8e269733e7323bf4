#pragma once

#include <gmpxx.h>

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "exact_text.h"
#include "expected.h"
#include "number_text.h"

namespace qingyan {

// Exact answers, written beside the decimal ones as a secondary-school student writes them:
// 11/3, 2√10, (3+√5)/2. Every value starts from the decimal the student typed, read exactly.

enum class ExactError {
  kNotANumber,  // the text is not a number ParseNumber accepts
  kTooLarge,    // its numerator or denominator would exceed kMaxTypedDigits digits
};

// A typed number whose exact numerator or denominator, as typed, has more digits than this
// gives kTooLarge instead of being built: "1e-99999999" is a valid number whose exact value
// could never be shown, and the helpers count any answer computed from it as too long.
inline constexpr std::size_t kMaxTypedDigits = 2000;

// The exact value of the number the student typed (3.2E5, -0.125, "１２．５", 1.0×10³, 3/4), not
// of the double nearest to it. Reads exactly the texts ParseNumber reads; there is no range limit.
Expected<mpq_class, ExactError> ExactFromText(std::u16string_view typed);

// rational + coefficient·√radicand. When the coefficient is not 0 the radicand is greater
// than 1 and, as far as ExactSquareRoot's bounded search reaches, square-free; a rational
// value has coefficient 0 and radicand 1.
struct QuadraticSurd {
  mpq_class rational;
  mpq_class coefficient;
  mpz_class radicand = 1;
};

// √x for x ≥ 0, simplified: √(n/d) = √(n·d)/d = k√m/d. Only primes below a small bound are
// tried as square factors of n·d, then the rest is tested for a perfect square, so the work
// stays bounded; a larger square factor may stay under the root, but the value is always exact.
QuadraticSurd ExactSquareRoot(const mpq_class& nonNegative);

// An integer or a terminating decimal as such (-3, 0.125, 320000), otherwise a fraction in
// lowest terms with its sign in front (-10/3). ASCII "-" for minus.
std::u16string FormatExact(const mpq_class& x);

// A root term alone takes its rational coefficient u/v as u√r/v, leaving out a u of 1: √41,
// 2√10, -√2, √5/2, 3√2/4. A sum takes the common denominator s of both parts and is written
// p±q√r, in parentheses over s when s is not 1: 1+√2, (3+√5)/2, (-1-√2)/3.
std::u16string FormatExact(const QuadraticSurd& x);

// The double nearest to x, ties to even, as ParseNumber reads the same decimal: infinite
// beyond the range of a double, 0 below it. For checking the exact answers against the decimal
// ones.
double ToDouble(const mpq_class& x);
// A double within one unit in the last place of x, also where its parts nearly cancel.
double ToDouble(const QuadraticSurd& x);

// FormatExact's text, or kTooLong beyond kMaxExactTextLength characters. The length is judged
// from the size of the numbers before any text is made.
ExactText ExactValueText(const mpq_class& x);
ExactText ExactValueText(const QuadraticSurd& x);

// An exact answer, or why there is none to write.
using ExactValue = Expected<QuadraticSurd, NoExactText>;

// The text of an exact answer, or why there is none.
ExactText ExactValueText(const ExactValue& x);
ExactText ExactValueText(const Expected<mpq_class, NoExactText>& x);

// The decimal a student copies: x correctly rounded to 15 significant digits (a tie, which only
// a rational can meet, away from zero, as 四舍五入 does), in FormatNumber's format. Where the
// double nearest to x already rounds correctly this is FormatNumber's text; where it does not
// (0.0249999999999998 for 1/40 computed in doubles) this is the right one. Beyond the range of a
// double the exponent simply grows: "1.4142135623731E-200".
std::u16string FormatRounded(const mpq_class& x);
std::u16string FormatRounded(const QuadraticSurd& x);

// A result as the worked solution of a formula writes it: correctly rounded to at most six
// significant digits, trailing zeros dropped, plain from 10⁻³ up to 10⁵ (0.5, 2500) and as
// a×10ⁿ beyond (2×10⁻⁴, 1.2×10⁶); whether rounding dropped digits, for "≈" in place of "=".
struct WrittenNumber {
  std::u16string text;
  bool approximate = false;
};
WrittenNumber FormatForSolution(const QuadraticSurd& x);
WrittenNumber FormatForSolution(const mpq_class& x);

// A typed number as the worked solution repeats it: its exact value rounded as above, or, for a
// number too long to read exactly, FormatNumber of its double; nullopt when it is not a number.
std::optional<std::u16string> RoundedTyped(std::u16string_view typed);

// The three-quantity formulas, from the typed texts: x·y·factor and dividend ÷ divisor ·
// factor. The buoyancy formulas take g = 10 as the factor (f = vpg) or 1/10 (v = f/g/p).
ExactValue ExactProduct(std::u16string_view x, std::u16string_view y, const mpq_class& factor = 1);
ExactValue ExactQuotient(std::u16string_view dividend, std::u16string_view divisor,
                         const mpq_class& factor = 1);

// A typed text as an exact formula reads it: a text too large to read is too long to show, one
// that is not a number gives no value.
Expected<mpq_class, NoExactText> ReadExact(std::u16string_view typed);

// Reads every text in order, or gives the first failure.
template <std::size_t N>
Expected<std::array<mpq_class, N>, NoExactText> ReadAllExact(
    const std::array<std::u16string_view, N>& typed) {
  std::array<mpq_class, N> values;
  for (std::size_t i = 0; i < N; ++i) {
    auto value = ReadExact(typed[i]);
    if (!value) return Unexpected<NoExactText>{value.error()};
    values[i] = *value;
  }
  return values;
}

// A typed number as a long list or a table reads it, once for both of its computations: the
// double ParseNumber gives (infinite where ParseNumber gives kOutOfRange), and the exact value
// ±significand·10^exponent / denominator with the significand free of trailing zeros (0 is
// 0·10^0). The denominator is 1 for a decimal; a fraction's is positive and prime to the
// significand.
struct TypedNumber {
  double nearest = 0;
  // Whether the exact parts were read; false where ExactFromText gives kTooLarge.
  bool exact = false;
  mpz_class significand;  // signed
  long long exponent = 0;
  mpz_class denominator = 1;
};

// What ParseNumber and ExactFromText read from the same text, from one pass over it; nullopt
// where the text is not a number.
std::optional<TypedNumber> ReadTypedNumber(std::u16string_view typed);

// The exact value of the parts.
mpq_class ExactValueOf(const TypedNumber& number);

// A sum of typed numbers kept exact without a fraction per decimal term: the integers of terms
// with the same power of ten are added as they come, and the powers are brought together only
// when the value is asked for. A long list of typed decimals (a handful of distinct powers) costs
// an integer addition a term; only the terms that hold a fraction are added as fractions.
class DecimalSum {
 public:
  void Add(const TypedNumber& number);
  // Adds the product of the two numbers.
  void AddProduct(const TypedNumber& a, const TypedNumber& b);
  [[nodiscard]] mpq_class Value() const;

 private:
  mpz_class& TermsOf(long long exponent);
  std::map<long long, mpz_class> byExponent_;
  mpq_class fractions_;
};

}  // namespace qingyan
