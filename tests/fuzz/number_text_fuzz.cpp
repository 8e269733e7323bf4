// Number text against independent references: the documented grammar as a POSIX regular
// expression, C's strtod for the value a text stands for, and printf's %.15G for the text of a
// value.
#include <regex.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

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

 private:
  regex_t regex_{};
};

// Sign, digits with at most one point, at least one digit, and an exponent with digits.
const std::string kNumber = "[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][+-]?[0-9]+)?";
const Pattern kWholeNumber("^" + kNumber + "$");
const Pattern kLeadingNumber("^" + kNumber);

// A box's text with the full-width forms a Chinese input method types replaced by the ASCII
// ones they stand for; '#' for any other character that is not ASCII.
std::string NormalisedText(std::u16string_view text) {
  constexpr std::u16string_view kWide = u"０１２３４５６７８９．＋－Ｅｅ\u3000";
  constexpr std::string_view kAscii = "0123456789.+-Ee ";
  std::string ascii;
  for (const char16_t unit : text) {
    const std::size_t wide = kWide.find(unit);
    if (unit < 0x80) {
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

void CheckParseNumber(std::u16string_view text) {
  const auto parsed = ParseNumber(text);
  const std::string normalised = NormalisedText(Trimmed(text));
  if (!kWholeNumber.MatchAtStart(normalised)) {
    Require(!parsed && parsed.error() == NumberError::kNotANumber,
            "ParseNumber rejects every text outside the grammar as not a number");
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
  CheckReadLeadingNumber(text);

  if (const auto parsed = ParseNumber(text)) CheckFormatNumber(*parsed);
  CheckFormatNumber(ReadLeadingNumber(text));
  if (size >= sizeof(double)) {
    double x = 0;
    std::memcpy(&x, data, sizeof x);
    CheckFormatNumber(x);
  }
  return 0;
}
