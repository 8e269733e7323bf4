#include "number_text.h"

#include <gmpxx.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

#include "exact_number.h"
#include "solution_text.h"

namespace qingyan {
namespace {

constexpr char16_t kIdeographicSpace = u'\u3000';

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsSign(char c) {
  return c == '+' || c == '-';
}
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// White space and the invisible format characters that a cell copied from a spreadsheet
// ("3\r\n") or a number copied from a web page (no-break or zero-width spaces, direction
// marks) carries around its digits.
bool IsBlankOrInvisible(char16_t unit) {
  switch (unit) {
    case u' ':
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case u'\u00A0':  // no-break space
    case u'\u00AD':  // soft hyphen
    case u'\u061C':  // Arabic letter mark
    case u'\u1680':
    case u'\u180E':
    case u'\u2028':  // line and paragraph separators
    case u'\u2029':
    case u'\u202F':  // narrow no-break space
    case u'\u205F':
    case kIdeographicSpace:
    case u'\uFEFF':  // zero-width no-break space, the byte order mark
      return true;
    default:
      // spaces of every width, zero-width space and joiners, direction marks, embeddings,
      // overrides and isolates, word joiner and invisible operators
      return (unit >= u'\u2000' && unit <= u'\u200F') || (unit >= u'\u202A' && unit <= u'\u202E') ||
             (unit >= u'\u2060' && unit <= u'\u206F');
  }
}

// The ASCII character a full-width form stands for; nullopt for anything outside the
// number grammar. The ideographic space becomes an ordinary blank and the multiplication sign
// an x.
std::optional<char> ToNumberAscii(char16_t unit) {
  if (unit < 0x80) return static_cast<char>(unit);
  if (unit >= u'０' && unit <= u'９') return static_cast<char>('0' + (unit - u'０'));
  switch (unit) {
    case u'．':
      return '.';
    case u'＋':
      return '+';
    case u'－':
      return '-';
    case u'Ｅ':
    case u'ｅ':
      return 'e';
    case u'×':
    case u'ｘ':
    case u'Ｘ':
      return 'x';
    case u'＊':
      return '*';
    case u'＾':
      return '^';
    case u'（':
      return '(';
    case u'）':
      return ')';
    case u'／':
      return '/';
    case kIdeographicSpace:
      return ' ';
    default:
      return std::nullopt;
  }
}

// The ASCII digit or sign a superscript stands for ("10⁻⁴"); nullopt for any other unit.
std::optional<char> SuperscriptAscii(char16_t unit) {
  switch (unit) {
    case u'¹':
      return '1';
    case u'²':
      return '2';
    case u'³':
      return '3';
    case u'⁺':
      return '+';
    case u'⁻':
      return '-';
    default:
      if (unit == u'⁰' || (unit >= u'⁴' && unit <= u'⁹')) {
        return static_cast<char>('0' + (unit - u'⁰'));
      }
      return std::nullopt;
  }
}

// Length of the longest prefix of text that forms a number: sign, digits with at most one
// point (at least one digit in all), then an exponent only when digits follow its E.
std::size_t ScanNumber(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && IsSign(text[i])) ++i;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < text.size() && IsSign(text[j])) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      i = j;
    }
  }
  return i;
}

std::size_t SignLength(std::string_view text) {
  return !text.empty() && IsSign(text.front()) ? 1 : 0;
}

// Length of the decimal without sign or exponent that starts text: digits with at most one
// point, at least one digit in all ("1.5", ".5", "3."); 0 where there is none.
std::size_t ScanDecimal(std::string_view text) {
  std::size_t i = 0;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  return digits == 0 ? 0 : i;
}

// Whether text is a fraction: an optional sign, then a decimal over a decimal ("-1.5/2").
bool IsFraction(std::string_view text) {
  text.remove_prefix(SignLength(text));
  const std::size_t numerator = ScanDecimal(text);
  if (numerator == 0 || numerator == text.size() || text[numerator] != '/') return false;
  text.remove_prefix(numerator + 1);
  const std::size_t denominator = ScanDecimal(text);
  return denominator != 0 && denominator == text.size();
}

bool IsTimesSign(char c) {
  return c == 'x' || c == 'X' || c == '*';
}

// A number written with a power of ten as textbooks write it ("-2.5x10^-5", "10^(3)", the
// mantissa left out or standing before a multiplication sign with blanks around it) as the
// number with an exponent that it stands for ("-2.5e-5", "1e3"); nullopt for any other text.
std::optional<std::string> PowerOfTenForm(std::string_view text) {
  std::string number(text.substr(0, SignLength(text)));
  text.remove_prefix(number.size());
  const std::size_t mantissa = ScanDecimal(text);
  std::string_view rest = text.substr(mantissa);
  const auto skipBlanks = [&rest] {
    while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
  };
  skipBlanks();
  if (mantissa != 0 && !rest.empty() && IsTimesSign(rest.front())) {
    number += text.substr(0, mantissa);
    rest.remove_prefix(1);
    skipBlanks();
  } else {
    number += '1';
    rest = text;
  }
  if (!rest.starts_with("10^")) return std::nullopt;
  rest.remove_prefix(3);
  if (rest.starts_with('(')) {
    if (!rest.ends_with(')')) return std::nullopt;
    rest = rest.substr(1, rest.size() - 2);
  }
  const std::size_t sign = SignLength(rest);
  if (rest.size() == sign ||
      !std::all_of(rest.begin() + static_cast<std::ptrdiff_t>(sign), rest.end(), IsDigit)) {
    return std::nullopt;
  }
  return number + 'e' + std::string(rest);
}

// The exact value of a decimal without sign or exponent: "1.5" is 15/10.
mpq_class DecimalValue(std::string_view decimal) {
  std::string digits;
  unsigned long places = 0;
  bool afterPoint = false;
  for (const char c : decimal) {
    if (c == '.') {
      afterPoint = true;
      continue;
    }
    digits.push_back(c);
    if (afterPoint) ++places;
  }
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, places);
  mpq_class value(mpz_class(digits, 10), power);
  value.canonicalize();
  return value;
}

// The double nearest to a fraction NumberAscii gives, its slash at slash.
Expected<double, NumberError> ConvertFraction(std::string_view fraction, std::size_t slash) {
  const mpq_class denominator = DecimalValue(fraction.substr(slash + 1));
  if (sgn(denominator) == 0) return Unexpected<NumberError>{NumberError::kNotANumber};
  std::string_view numerator = fraction.substr(0, slash);
  const bool negative = numerator.front() == '-';
  numerator.remove_prefix(SignLength(numerator));
  const mpq_class quotient = DecimalValue(numerator) / denominator;
  const double nearest = ToDouble(negative ? mpq_class(-quotient) : quotient);
  if (std::isinf(nearest)) return Unexpected<NumberError>{NumberError::kOutOfRange};
  return nearest;
}

// Decimal position of the leading non-zero digit of a scanned number that is not zero: 1 for
// 1 to 9.99, 0 for 0.1 to 0.999, -1 for 0.01 to 0.0999. Saturates far beyond double range,
// but only past any magnitude the digits themselves can carry, so the sign stays right.
long DecimalMagnitude(std::string_view number) {
  const long farBeyondRange = 100000 + static_cast<long>(number.size());
  std::size_t i = IsSign(number.front()) ? 1 : 0;
  long magnitude = 0;
  bool seenNonZero = false;
  bool afterPoint = false;
  for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
    const char c = number[i];
    if (c == '.') {
      afterPoint = true;
    } else if (!afterPoint) {
      if (seenNonZero || c != '0') ++magnitude, seenNonZero = true;
    } else if (!seenNonZero) {
      if (c != '0') break;
      --magnitude;
    }
  }
  long exponent = 0;
  i = number.find_first_of("eE");
  if (i != std::string_view::npos) {
    ++i;
    const bool negative = number[i] == '-';
    if (IsSign(number[i])) ++i;
    for (; i < number.size() && exponent < farBeyondRange; ++i) {
      exponent = exponent * 10 + (number[i] - '0');
    }
    if (negative) exponent = -exponent;
  }
  return magnitude + exponent;
}

struct Converted {
  double value;
  bool overflow;
};

// Converts a whole scanned number; a magnitude too small for a double gives a signed zero.
Converted Convert(std::string_view number) {
  const bool negative = number.front() == '-';
  if (number.front() == '+') number.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    if (DecimalMagnitude(number) > 0) {
      const double infinity = std::numeric_limits<double>::infinity();
      return {negative ? -infinity : infinity, true};
    }
    return {negative ? -0.0 : 0.0, false};
  }
  return {value, false};
}

}  // namespace

bool IsBlankField(std::u16string_view text) {
  return text.empty();
}

std::u16string_view TrimmedField(std::u16string_view text) {
  while (!text.empty() && IsBlankOrInvisible(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlankOrInvisible(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<std::u16string> NumberAsWritten(std::u16string_view typed) {
  const std::optional<std::string> ascii = NumberAscii(typed);
  if (!ascii || ascii->size() > kLongestWrittenNumber) return std::nullopt;
  std::string_view number = *ascii;
  if (number.starts_with('+')) number.remove_prefix(1);
  const std::size_t exponentAt = number.find_first_of("eE");
  if (exponentAt == std::string_view::npos) return std::u16string(number.begin(), number.end());
  const std::string_view mantissa = number.substr(0, exponentAt);
  int exponent = 0;
  std::string_view digits = number.substr(exponentAt + 1);
  if (digits.starts_with('+')) digits.remove_prefix(1);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return Concat({std::u16string(mantissa.begin(), mantissa.end()), TimesPowerOfTen(exponent)});
}

std::optional<std::string> NumberAscii(std::u16string_view text) {
  text = TrimmedField(text);
  std::string ascii;
  ascii.reserve(text.size());
  // A run of superscripts is the power it stands for in parentheses: "10⁻⁴" reads as "10^(-4)".
  bool raised = false;
  for (const char16_t unit : text) {
    const std::optional<char> superscript = SuperscriptAscii(unit);
    if (superscript.has_value() != raised) {
      ascii += raised ? ")" : "^(";
      raised = !raised;
    }
    const auto c = superscript ? superscript : ToNumberAscii(unit);
    if (!c) return std::nullopt;
    ascii.push_back(*c);
  }
  if (raised) ascii.push_back(')');
  if (ascii.empty()) return std::nullopt;
  if (ScanNumber(ascii) == ascii.size() || IsFraction(ascii)) return ascii;
  return PowerOfTenForm(ascii);
}

Expected<double, NumberError> ParseNumber(std::u16string_view text) {
  const std::optional<std::string> ascii = NumberAscii(text);
  if (!ascii) return Unexpected<NumberError>{NumberError::kNotANumber};
  const std::size_t slash = ascii->find('/');
  if (slash != std::string::npos) return ConvertFraction(*ascii, slash);
  const Converted converted = Convert(*ascii);
  if (converted.overflow) return Unexpected<NumberError>{NumberError::kOutOfRange};
  return converted.value;
}

std::u16string_view WithoutPercentSign(std::u16string_view text) {
  std::u16string_view trimmed = text;
  while (!trimmed.empty() && IsBlankOrInvisible(trimmed.back())) trimmed.remove_suffix(1);
  if (!trimmed.ends_with(u'%') && !trimmed.ends_with(u'％')) return text;
  trimmed.remove_suffix(1);
  return trimmed;
}

std::u16string FormatNumber(double x) {
  if (x == 0) return u"0";  // also for -0
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 15);
  std::u16string text;
  for (const char* c = buffer; c != result.ptr; ++c) text.push_back(*c == 'e' ? u'E' : *c);
  return text;
}

double ReadLeadingNumber(std::u16string_view text) {
  std::string ascii;
  for (const char16_t unit : text) {
    if (unit >= 0x80) break;
    ascii.push_back(static_cast<char>(unit));
  }
  std::string_view rest = ascii;
  while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
  const std::size_t length = ScanNumber(rest);
  return length == 0 ? 0.0 : Convert(rest.substr(0, length)).value;
}

double RoundThroughText(double x) {
  return ReadLeadingNumber(FormatNumber(x));
}

}  // namespace qingyan
