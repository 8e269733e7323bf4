#include "number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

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
// number grammar. The ideographic space becomes an ordinary blank.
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
    case kIdeographicSpace:
      return ' ';
    default:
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

std::optional<std::string> NumberAscii(std::u16string_view text) {
  while (!text.empty() && IsBlankOrInvisible(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlankOrInvisible(text.back())) text.remove_suffix(1);
  std::string ascii;
  ascii.reserve(text.size());
  for (const char16_t unit : text) {
    const auto c = ToNumberAscii(unit);
    if (!c) return std::nullopt;
    ascii.push_back(*c);
  }
  if (ascii.empty() || ScanNumber(ascii) != ascii.size()) return std::nullopt;
  return ascii;
}

Expected<double, NumberError> ParseNumber(std::u16string_view text) {
  const std::optional<std::string> ascii = NumberAscii(text);
  if (!ascii) return Unexpected<NumberError>{NumberError::kNotANumber};
  const Converted converted = Convert(*ascii);
  if (converted.overflow) return Unexpected<NumberError>{NumberError::kOutOfRange};
  return converted.value;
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
