#pragma once

// An independent judge of the decimals the program writes: the exact form the side panel shows
// ("10/3", "2√10", "(3+√5)/2", "0.125") evaluated with MPFR far beyond 15 digits and rounded
// there, against the program's own text read back exactly with GMP.

#include <gmpxx.h>
#include <mpfr.h>

#include <optional>
#include <string>
#include <string_view>

namespace qingyan::fuzz {

// One MPFR number, freed with its scope.
class BigFloat {
 public:
  explicit BigFloat(mpfr_prec_t precision) { mpfr_init2(value_, precision); }
  ~BigFloat() { mpfr_clear(value_); }
  BigFloat(const BigFloat&) = delete;
  BigFloat& operator=(const BigFloat&) = delete;
  mpfr_ptr get() { return value_; }

 private:
  mpfr_t value_;
};

// Reads a decimal, a fraction, a√b, a multiple of π, or a sum of those over a denominator
// ("4π/3", "471/(50π)") into an MPFR number.
class ExactFormEvaluator {
 public:
  ExactFormEvaluator(std::u16string_view text, mpfr_prec_t precision)
      : text_(text), precision_(precision) {}

  bool Evaluate(mpfr_ptr result) {
    const bool grouped = Take(u'(');
    if (!Sum(result) || (grouped && !Take(u')'))) return false;
    if (Take(u'/')) {
      BigFloat denominator(precision_);
      // "/2", "/π" or "/(50π)"
      const bool groupedBelow = Take(u'(');
      if (!Term(denominator.get()) || (groupedBelow && !Take(u')')) ||
          mpfr_zero_p(denominator.get())) {
        return false;
      }
      mpfr_div(result, result, denominator.get(), MPFR_RNDN);
    }
    return at_ == text_.size();
  }

 private:
  bool Take(char16_t unit) {
    if (at_ >= text_.size() || text_[at_] != unit) return false;
    ++at_;
    return true;
  }

  bool Decimal(mpfr_ptr result) {
    std::string digits;
    while (at_ < text_.size() &&
           ((text_[at_] >= u'0' && text_[at_] <= u'9') || text_[at_] == u'.')) {
      digits.push_back(static_cast<char>(text_[at_++]));
    }
    return !digits.empty() && mpfr_set_str(result, digits.c_str(), 10, MPFR_RNDN) == 0;
  }

  // [-][decimal][√decimal][π], with at least one of the three.
  bool Term(mpfr_ptr result) {
    const bool negative = Take(u'-');
    bool hasFactor = Decimal(result);
    if (Take(u'√')) {
      BigFloat root(precision_);
      if (!Decimal(root.get())) return false;
      mpfr_sqrt(root.get(), root.get(), MPFR_RNDN);
      if (hasFactor) {
        mpfr_mul(result, result, root.get(), MPFR_RNDN);
      } else {
        mpfr_set(result, root.get(), MPFR_RNDN);
      }
      hasFactor = true;
    }
    if (Take(u'π')) {
      BigFloat pi(precision_);
      mpfr_const_pi(pi.get(), MPFR_RNDN);
      if (hasFactor) {
        mpfr_mul(result, result, pi.get(), MPFR_RNDN);
      } else {
        mpfr_set(result, pi.get(), MPFR_RNDN);
      }
      hasFactor = true;
    }
    if (!hasFactor) return false;
    if (negative) mpfr_neg(result, result, MPFR_RNDN);
    return true;
  }

  bool Sum(mpfr_ptr result) {
    if (!Term(result)) return false;
    while (at_ < text_.size() && (text_[at_] == u'+' || text_[at_] == u'-')) {
      Take(u'+');
      BigFloat term(precision_);
      if (!Term(term.get())) return false;
      mpfr_add(result, result, term.get(), MPFR_RNDN);
    }
    return true;
  }

  std::u16string_view text_;
  mpfr_prec_t precision_;
  std::size_t at_ = 0;
};

// A terminating decimal rounded to 15 significant digits by its own digits, a tie away from
// zero: the value of the rounded text.
inline mpq_class RoundedDecimal(std::u16string_view text) {
  const bool negative = text.starts_with(u'-');
  std::string digits;
  long pointAt = -1;
  for (const char16_t unit : text.substr(negative ? 1 : 0)) {
    if (unit == u'.') {
      pointAt = static_cast<long>(digits.size());
    } else {
      digits.push_back(static_cast<char>(unit));
    }
  }
  if (pointAt < 0) pointAt = static_cast<long>(digits.size());
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  // value = 0.digits[first…] × 10^(pointAt - first)
  const long exponent = pointAt - static_cast<long>(first);
  std::string significant = digits.substr(first);
  const bool roundsUp = significant.size() > 15 && significant[15] >= '5';
  significant.resize(15, '0');
  mpz_class kept(significant, 10);
  if (roundsUp) kept += 1;
  mpz_class power;
  const long scale = exponent - 15;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(scale < 0 ? -scale : scale));
  mpq_class value = scale < 0 ? mpq_class(kept, power) : mpq_class(kept * power);
  value.canonicalize();
  return negative ? mpq_class(-value) : value;
}

// The value of the exact form rounded to 15 significant digits; nothing for a text it cannot
// read. A terminating decimal is rounded by its digits; any other form is irrational or a
// fraction that never ends, so it is never half-way and MPFR's rounding of a far more precise
// value decides.
inline std::optional<mpq_class> RoundedExactForm(std::u16string_view exact) {
  if (exact.find_first_of(u"/√π") == std::u16string_view::npos) {
    if (exact.find_first_not_of(u"-0123456789.") != std::u16string_view::npos) return std::nullopt;
    return RoundedDecimal(exact);
  }
  const auto precision = static_cast<mpfr_prec_t>(256 + 16 * exact.size());
  BigFloat value(precision);
  if (!ExactFormEvaluator(exact, precision).Evaluate(value.get())) return std::nullopt;
  if (mpfr_zero_p(value.get())) return 0;
  mpfr_exp_t exponent = 0;
  char* digits = mpfr_get_str(nullptr, &exponent, 10, 15, value.get(), MPFR_RNDN);
  std::string text(digits);
  mpfr_free_str(digits);
  const bool negative = text.starts_with('-');
  if (negative) text.erase(0, 1);
  // value ≈ 0.text × 10^exponent
  const long scale = static_cast<long>(exponent) - 15;
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(scale < 0 ? -scale : scale));
  const mpz_class kept(text, 10);
  mpq_class rounded = scale < 0 ? mpq_class(kept, power) : mpq_class(kept * power);
  rounded.canonicalize();
  return negative ? mpq_class(-rounded) : rounded;
}

// The exact value of a decimal as the program writes it, "-1.25", "3.2E+5",
// "1.71234142597114E-2113": read here, since the program's own reader declines exponents far
// beyond a double's.
inline std::optional<mpq_class> DecimalValue(std::u16string_view text) {
  const bool negative = text.starts_with(u'-');
  if (negative) text.remove_prefix(1);
  const std::size_t e = text.find(u'E');
  const std::u16string_view mantissa = text.substr(0, e);
  std::string digits;
  long exponent = 0;
  bool point = false;
  for (const char16_t unit : mantissa) {
    if (unit == u'.' && !point) {
      point = true;
    } else if (unit >= u'0' && unit <= u'9') {
      digits.push_back(static_cast<char>(unit));
      if (point) --exponent;
    } else {
      return std::nullopt;
    }
  }
  if (digits.empty()) return std::nullopt;
  if (e != std::u16string_view::npos) {
    const std::u16string_view power = text.substr(e + 1);
    if (power.empty() || power.size() > 7 ||
        power.find_first_not_of(u"+-0123456789") != std::u16string_view::npos) {
      return std::nullopt;
    }
    exponent += std::stol(std::string(power.begin(), power.end()));
  }
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10,
                static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
  const mpz_class significand(digits, 10);
  mpq_class value = exponent < 0 ? mpq_class(significand, scale) : mpq_class(significand * scale);
  value.canonicalize();
  return negative ? mpq_class(-value) : value;
}

// A decimal, or a fraction of two where the value is one ("1/10", "-7/3").
inline std::optional<mpq_class> WrittenDecimal(std::u16string_view text) {
  const std::size_t bar = text.find(u'/');
  if (bar == std::u16string_view::npos) return DecimalValue(text);
  const std::optional<mpq_class> numerator = DecimalValue(text.substr(0, bar));
  const std::optional<mpq_class> denominator = DecimalValue(text.substr(bar + 1));
  if (!numerator || !denominator || sgn(*denominator) <= 0) return std::nullopt;
  return mpq_class(*numerator / *denominator);
}

// Whether the decimal the program wrote is the exact form correctly rounded to 15 digits.
inline bool IsCorrectlyRounded(std::u16string_view decimal, std::u16string_view exact) {
  const std::optional<mpq_class> expected = RoundedExactForm(exact);
  const std::optional<mpq_class> written = WrittenDecimal(decimal);
  return expected.has_value() && written.has_value() && *written == *expected;
}

}  // namespace qingyan::fuzz
