// Number text against independent references: the documented grammar as POSIX regular
// expressions, C's strtod for the value a decimal stands for, GMP and MPFR for the value of a
// fraction, and printf's %.15G for the text of a value. Powers of ten and fractions are also
// built from drawn parts, in the many ways a student writes them, and must read as the plain
// number written from the same parts.
#include <gmpxx.h>
#include <mpfr.h>
#include <regex.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/exact_number.h"
#include "core/number_text.h"
#include "fuzz/fuzz_support.h"

namespace qingyan {
namespace {

using fuzz::Require;

// A compiled POSIX extended regular expression. POSIX matching is leftmost-longest, which is
// what "the longest prefix that forms a number" asks for.
class Pattern {
 public:
  explicit Pattern(const std::string& expression) {
    Require(regcomp(&regex_, expression.c_str(), REG_EXTENDED) == 0,
            "the reference grammar compiles");
  }
  ~Pattern() { regfree(&regex_); }
  Pattern(const Pattern&) = delete;
  Pattern& operator=(const Pattern&) = delete;

  // Length of the longest match at the start of text, which may hold NUL characters.
  [[nodiscard]] std::optional<std::size_t> MatchAtStart(std::string_view text) const {
    regmatch_t match{0, static_cast<regoff_t>(text.size())};
    if (regexec(&regex_, text.data(), 1, &match, REG_STARTEND) != 0 || match.rm_so != 0) {
      return std::nullopt;
    }
    return static_cast<std::size_t>(match.rm_eo);
  }

  // The text of each of the first count groups of a whole match, empty where a group took no
  // part; nullopt where text does not match.
  [[nodiscard]] std::optional<std::vector<std::string_view>> Groups(std::string_view text,
                                                                    std::size_t count) const {
    std::vector<regmatch_t> matches(count + 1);
    matches[0] = {0, static_cast<regoff_t>(text.size())};
    if (regexec(&regex_, text.data(), matches.size(), matches.data(), REG_STARTEND) != 0) {
      return std::nullopt;
    }
    std::vector<std::string_view> groups;
    for (std::size_t i = 1; i <= count; ++i) {
      const regmatch_t& match = matches[i];
      groups.push_back(match.rm_so < 0
                           ? std::string_view()
                           : text.substr(static_cast<std::size_t>(match.rm_so),
                                         static_cast<std::size_t>(match.rm_eo - match.rm_so)));
    }
    return groups;
  }

 private:
  regex_t regex_{};
};

// Sign, digits with at most one point, at least one digit, and an exponent with digits.
const std::string kNumber = "[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][+-]?[0-9]+)?";
const Pattern kWholeNumber("^" + kNumber + "$");
const Pattern kLeadingNumber("^" + kNumber);

// The textbook forms on NormalisedText, which writes the raised digits 0 to 9 as g to p and the
// raised + and - as q and r. A power of ten: its sign (group 1), its mantissa (3), its exponent
// after ^ (5), after ^ in parentheses (6) or raised (7). A fraction: sign, numerator (2),
// denominator (3).
const std::string kDecimal = "([0-9]+[.]?[0-9]*|[.][0-9]+)";
const Pattern kPowerOfTen(
    "^([+-]?)(" + kDecimal +
    "[ \t]*[xX*][ \t]*)?10(\\^([+-]?[0-9]+)|\\^\\(([+-]?[0-9]+)\\)|([qr]?[g-p]+))$");
const Pattern kFraction("^([+-]?)" + kDecimal + "/" + kDecimal + "$");

// A box's text with the full-width forms a Chinese input method types replaced by the ASCII
// ones they stand for and the superscripts by the letters above; '#' for any other character
// that is not ASCII and for the ASCII letters outside the grammar.
std::string NormalisedText(std::u16string_view text) {
  constexpr std::u16string_view kWide =
      u"０１２３４５６７８９．＋－Ｅｅ\u3000×ｘＸ＊＾（）／⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻";
  constexpr std::string_view kAscii = "0123456789.+-Ee xxX*^()/ghijklmnopqr";
  static_assert(kWide.size() == kAscii.size());
  std::string ascii;
  for (const char16_t unit : text) {
    const std::size_t wide = kWide.find(unit);
    const bool letter = (unit >= u'a' && unit <= u'z') || (unit >= u'A' && unit <= u'Z');
    if (letter && std::u16string_view(u"eExX").find(unit) == std::u16string_view::npos) {
      ascii.push_back('#');
    } else if (unit < 0x80) {
      ascii.push_back(static_cast<char>(unit));
    } else {
      ascii.push_back(wide == std::u16string_view::npos ? '#' : kAscii[wide]);
    }
  }
  return ascii;
}

// What may surround a number: white space, line breaks and the invisible format characters
// (zero-width and no-break spaces, direction marks, embeddings and isolates, the BOM).
bool Surrounds(char16_t unit) {
  constexpr std::u16string_view kSingles =
      u" \t\n\v\f\r\u00A0\u00AD\u061C\u1680\u180E\u2028\u2029\u202F\u205F\u3000\uFEFF";
  return kSingles.find(unit) != std::u16string_view::npos || (unit >= 0x2000 && unit <= 0x200F) ||
         (unit >= 0x202A && unit <= 0x202E) || (unit >= 0x2060 && unit <= 0x206F);
}

std::u16string_view Trimmed(std::u16string_view text) {
  while (!text.empty() && Surrounds(text.front())) text.remove_prefix(1);
  while (!text.empty() && Surrounds(text.back())) text.remove_suffix(1);
  return text;
}

// The double a text of the grammar stands for, correctly rounded by the C library; infinity
// beyond the largest double.
double ReferenceValue(std::string_view number) {
  const std::string terminated(number);
  return std::strtod(terminated.c_str(), nullptr);
}

bool SameDouble(double a, double b) {
  return a == b && std::signbit(a) == std::signbit(b);
}

// The exact value of a decimal of kDecimal's form, as GMP reads the fraction written out:
// "1.25" is "125/100".
mpq_class DecimalRational(std::string_view decimal) {
  const std::size_t point = decimal.find('.');
  std::string fraction(decimal);
  std::string denominator = "1";
  if (point != std::string_view::npos) {
    fraction.erase(point, 1);
    denominator.append(decimal.size() - point - 1, '0');
  }
  mpq_class value(fraction + "/" + denominator, 10);
  value.canonicalize();
  return value;
}

// The double nearest to x, ties to even, with a double's subnormals and its overflow.
double CorrectlyRounded(const mpq_class& x) {
  const mpfr_exp_t emin = mpfr_get_emin();
  const mpfr_exp_t emax = mpfr_get_emax();
  mpfr_set_emin(-1073);
  mpfr_set_emax(1024);
  mpfr_t rounded;
  mpfr_init2(rounded, 53);
  const int inexact = mpfr_set_q(rounded, x.get_mpq_t(), MPFR_RNDN);
  mpfr_subnormalize(rounded, inexact, MPFR_RNDN);
  const double value = mpfr_get_d(rounded, MPFR_RNDN);
  mpfr_clear(rounded);
  mpfr_set_emin(emin);
  mpfr_set_emax(emax);
  return value;
}

std::u16string Utf16(std::string_view ascii) {
  return {ascii.begin(), ascii.end()};
}

// A typed power of ten or fraction against the plain number it stands for: the double (or
// kOutOfRange) and, where the typed text is short enough to read exactly, the exact value.
void RequireReadsAs(std::u16string_view typed, double expected, const mpq_class& exact) {
  const auto parsed = ParseNumber(typed);
  if (std::isinf(expected)) {
    Require(!parsed && parsed.error() == NumberError::kOutOfRange,
            "a power of ten or fraction beyond the largest double is out of range");
  } else {
    Require(parsed.has_value(), "a power of ten or fraction in range is a number");
    Require(*parsed == expected, "a power of ten or fraction reads as the number it stands for");
  }
  const auto read = ExactFromText(typed);
  Require(read.has_value() || read.error() == ExactError::kTooLarge,
          "ExactFromText reads every power of ten and fraction ParseNumber reads");
  if (read) Require(*read == exact, "ExactFromText gives the exact number it stands for");
}

void RequireNoNumber(std::u16string_view typed) {
  const auto parsed = ParseNumber(typed);
  Require(!parsed && parsed.error() == NumberError::kNotANumber,
          "ParseNumber rejects every text outside the grammar as not a number");
  const auto read = ExactFromText(typed);
  Require(!read && read.error() == ExactError::kNotANumber,
          "ExactFromText rejects what ParseNumber rejects");
}

void CheckFraction(std::u16string_view text, const std::vector<std::string_view>& parts) {
  const mpq_class denominator = DecimalRational(parts[2]);
  if (sgn(denominator) == 0) {
    RequireNoNumber(text);
    return;
  }
  mpq_class value = DecimalRational(parts[1]) / denominator;
  if (parts[0] == "-") value = -value;
  RequireReadsAs(text, CorrectlyRounded(value), value);
}

// The raised digits and signs as NormalisedText writes them, back as ASCII.
std::string Lowered(std::string_view raised) {
  std::string ascii;
  for (const char c : raised) {
    ascii.push_back(c == 'q' ? '+' : c == 'r' ? '-' : static_cast<char>('0' + (c - 'g')));
  }
  return ascii;
}

void CheckPowerOfTen(std::u16string_view text, const std::vector<std::string_view>& parts) {
  const std::string exponent = !parts[4].empty()   ? std::string(parts[4])
                               : !parts[5].empty() ? std::string(parts[5])
                                                   : Lowered(parts[6]);
  const std::string plain =
      std::string(parts[0]) + (parts[2].empty() ? "1" : std::string(parts[2])) + "e" + exponent;
  // The plain number is too long to read exactly exactly where the typed one is, and then no
  // exact value is compared.
  const auto exact = ExactFromText(Utf16(plain));
  RequireReadsAs(text, ReferenceValue(plain), exact ? *exact : mpq_class(0));
}

void CheckParseNumber(std::u16string_view text) {
  const auto parsed = ParseNumber(text);
  const std::string normalised = NormalisedText(Trimmed(text));
  if (const auto parts = kPowerOfTen.Groups(normalised, 7)) {
    CheckPowerOfTen(text, *parts);
    return;
  }
  if (const auto parts = kFraction.Groups(normalised, 3)) {
    CheckFraction(text, *parts);
    return;
  }
  if (!kWholeNumber.MatchAtStart(normalised)) {
    RequireNoNumber(text);
    return;
  }
  const double expected = ReferenceValue(normalised);
  if (std::isinf(expected)) {
    Require(!parsed && parsed.error() == NumberError::kOutOfRange,
            "ParseNumber reports a number beyond the largest double as out of range");
    return;
  }
  Require(parsed.has_value(), "ParseNumber accepts every text of the grammar in range");
  Require(SameDouble(*parsed, expected), "ParseNumber reads the correctly rounded value");
}

// ReadTypedNumber gives what ParseNumber and ExactFromText give, from one pass.
void CheckReadTypedNumber(std::u16string_view text) {
  const auto parsed = ParseNumber(text);
  const auto typed = ReadTypedNumber(text);
  Require(typed.has_value() == (parsed || parsed.error() == NumberError::kOutOfRange),
          "ReadTypedNumber reads exactly the texts ParseNumber reads");
  if (!typed) return;
  Require(parsed ? typed->nearest == *parsed : std::isinf(typed->nearest),
          "ReadTypedNumber's double is ParseNumber's");
  const auto exact = ExactFromText(text);
  Require(typed->exact == exact.has_value(),
          "ReadTypedNumber reads exactly what ExactFromText does");
  if (exact) {
    Require(ExactValueOf(*typed) == *exact, "ReadTypedNumber's parts hold ExactFromText's value");
    Require(typed->denominator > 0, "a typed number's denominator is positive");
  }
}

// Draws small choices from the input bytes; 0 once they run out.
class Draw {
 public:
  explicit Draw(std::string_view bytes) : bytes_(bytes) {}
  unsigned Below(unsigned bound) {
    if (bytes_.empty()) return 0;
    const auto byte = static_cast<std::uint8_t>(bytes_.front());
    bytes_.remove_prefix(1);
    return byte % bound;
  }
  // From least to most digits.
  std::string Digits(unsigned least, unsigned most) {
    std::string digits;
    const unsigned count = least + Below(most - least + 1);
    for (unsigned i = 0; i < count; ++i) digits.push_back(static_cast<char>('0' + Below(10)));
    return digits;
  }
  std::string Sign() {
    return std::string(std::array<std::string_view, 3>{"", "+", "-"}[Below(3)]);
  }
  // Digits with at most one point and at least one digit.
  std::string Decimal() {
    std::string decimal = Digits(0, 6);
    if (Below(2) == 1) decimal += "." + Digits(decimal.empty() ? 1 : 0, 6);
    return decimal.empty() ? "0" : decimal;
  }

 private:
  std::string_view bytes_;
};

// The ASCII digits, point, signs, ^ and parentheses of a text as full-width ones.
std::u16string FullWidth(std::string_view ascii) {
  constexpr std::string_view kAscii = "0123456789.+-^()/";
  constexpr std::u16string_view kWide = u"０１２３４５６７８９．＋－＾（）／";
  std::u16string wide;
  for (const char c : ascii) wide.push_back(kWide[kAscii.find(c)]);
  return wide;
}

std::u16string Raised(std::string_view ascii) {
  constexpr std::string_view kAscii = "0123456789+-";
  constexpr std::u16string_view kRaised = u"⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻";
  std::u16string raised;
  for (const char c : ascii) raised.push_back(kRaised[kAscii.find(c)]);
  return raised;
}

// A power of ten written from drawn parts in one of the ways a student may write it, against
// the plain number with an exponent written from the same parts.
void CheckBuiltPowerOfTen(Draw& draw) {
  const std::string sign = draw.Sign();
  const std::string mantissa = draw.Below(4) == 0 ? "" : draw.Decimal();
  const std::string exponent = draw.Sign() + draw.Digits(1, 3);
  const bool wide = draw.Below(2) == 1;
  const auto write = [wide](std::string_view ascii) {
    return wide ? FullWidth(ascii) : Utf16(ascii);
  };
  std::u16string text = write(sign);
  if (!mantissa.empty()) {
    constexpr std::array<std::u16string_view, 3> kBlanks{u"", u" ", u"\u3000"};
    constexpr std::array<std::u16string_view, 7> kTimes{u"×",  u"x",  u"X", u"*",
                                                        u"＊", u"ｘ", u"Ｘ"};
    text += write(mantissa);
    text += kBlanks[draw.Below(3)];
    text += kTimes[draw.Below(7)];
    text += kBlanks[draw.Below(3)];
  }
  text += write("10");
  switch (draw.Below(3)) {
    case 0:
      text += write("^" + exponent);
      break;
    case 1:
      text += write("^(" + exponent + ")");
      break;
    default:
      text += Raised(exponent);
  }
  const std::string plain = sign + (mantissa.empty() ? "1" : mantissa) + "e" + exponent;
  mpz_class power;
  const long places = std::strtol(exponent.c_str(), nullptr, 10);
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(places)));
  mpq_class value = DecimalRational(mantissa.empty() ? "1" : mantissa);
  value = places < 0 ? mpq_class(value / power) : mpq_class(value * power);
  if (sign == "-") value = -value;
  RequireReadsAs(text, ReferenceValue(plain), value);
  Require(ExactFromText(text).has_value(), "a power of ten of few digits reads exactly");
}

// A fraction written from a drawn numerator and denominator, against their quotient.
void CheckBuiltFraction(Draw& draw) {
  const std::string sign = draw.Sign();
  const std::string numerator = draw.Decimal();
  const std::string denominator = draw.Decimal();
  const std::string fraction = sign + numerator + "/" + denominator;
  const std::u16string text = draw.Below(2) == 1 ? FullWidth(fraction) : Utf16(fraction);
  const mpq_class divisor = DecimalRational(denominator);
  if (sgn(divisor) == 0) {
    RequireNoNumber(text);
    return;
  }
  mpq_class value = DecimalRational(numerator) / divisor;
  if (sign == "-") value = -value;
  RequireReadsAs(text, CorrectlyRounded(value), value);
  Require(ExactFromText(text).has_value(), "a fraction of few digits reads exactly");
}

void CheckReadLeadingNumber(std::u16string_view text) {
  std::string ascii;
  for (const char16_t unit : text) {
    if (unit >= 0x80) break;
    ascii.push_back(static_cast<char>(unit));
  }
  const std::string_view rest =
      std::string_view(ascii).substr(std::min(ascii.find_first_not_of(" \t"), ascii.size()));
  const auto length = kLeadingNumber.MatchAtStart(rest);
  const double expected = length ? ReferenceValue(rest.substr(0, *length)) : 0.0;
  const double read = ReadLeadingNumber(text);
  Require(!std::isnan(read), "ReadLeadingNumber always yields a number");
  Require(SameDouble(read, expected), "ReadLeadingNumber reads the longest leading number");
}

void CheckFormatNumber(double x) {
  if (!std::isfinite(x)) return;
  const std::u16string text = FormatNumber(x);
  std::string ascii;
  for (const char16_t unit : text) {
    Require(unit < 0x80, "FormatNumber writes ASCII only");
    ascii.push_back(static_cast<char>(unit));
  }
  char printed[40];
  std::snprintf(printed, sizeof printed, "%.15G", x == 0 ? 0.0 : x);
  Require(ascii == printed, "FormatNumber writes what printf's %.15G writes, 0 for -0");

  Require(!ascii.empty() && ascii.front() != '+', "FormatNumber writes no leading +");
  Require(ascii != "-0", "FormatNumber writes no -0");
  const std::string_view mantissa = std::string_view(ascii).substr(0, ascii.find('E'));
  if (mantissa.find('.') != std::string_view::npos) {
    Require(mantissa.back() != '0' && mantissa.back() != '.',
            "FormatNumber writes no trailing zero or point after the point");
  }
  const std::size_t firstSignificant = mantissa.find_first_of("123456789");
  std::size_t significant = 0;
  for (std::size_t i = firstSignificant; i < mantissa.size(); ++i) {
    significant += mantissa[i] == '.' ? 0 : 1;
  }
  Require(significant <= 15, "FormatNumber writes at most 15 significant digits");

  const double rounded = RoundThroughText(x);
  const auto parsed = ParseNumber(text);
  if (parsed) {
    Require(*parsed == rounded, "ParseNumber(FormatNumber(x)) is RoundThroughText(x)");
  } else {
    // Only the few doubles whose 15-digit text rounds past the largest double.
    Require(parsed.error() == NumberError::kOutOfRange && std::isinf(rounded) &&
                std::fabs(x) >= 1.797693134862315e308,
            "FormatNumber's text reads back unless it rounds past the largest double");
    return;
  }
  Require(RoundThroughText(rounded) == rounded, "RoundThroughText is idempotent");
  Require(FormatNumber(rounded) == text, "a rounded value prints as the value did");
}

}  // namespace
}  // namespace qingyan

// The bytes as a box's text (UTF-8) for the readers; their first eight also as a double for
// the writer, beside every value the readers found.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qingyan;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::u16string text = fuzz::Utf16FromUtf8(bytes);
  CheckParseNumber(text);
  CheckReadTypedNumber(text);
  CheckReadLeadingNumber(text);
  Draw draw(bytes);
  CheckBuiltPowerOfTen(draw);
  CheckBuiltFraction(draw);

  if (const auto parsed = ParseNumber(text)) CheckFormatNumber(*parsed);
  CheckFormatNumber(ReadLeadingNumber(text));
  if (size >= sizeof(double)) {
    double x = 0;
    std::memcpy(&x, data, sizeof x);
    CheckFormatNumber(x);
  }
  return 0;
}
