#pragma once

// The texts the fuzzers type into boxes: what a student types or pastes, numbers of every
// magnitude, long digit runs and raw bytes.

#include <fuzzer/FuzzedDataProvider.h>

#include <charconv>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

#include "core/number_text.h"
#include "core/solution_text.h"
#include "fuzz/fuzz_support.h"

namespace qingyan::fuzz {

// The longest run of digits in a generated number, and the longest raw text: a long paste.
inline constexpr std::size_t kLongestDigits = 320;
inline constexpr std::size_t kLongestRawText = 400;

// Texts a student types or pastes: edge values of a double, blanks and near-numbers.
inline constexpr std::u16string_view kTypicalTexts[] = {
    u"",
    u"0",
    u"-0",
    u"1",
    u"2",
    u"0.5",
    u"-3",
    u" 1 ",
    u"\u30001\u3000",
    u"1E+308",
    u"-1E+308",
    u"1E-320",
    u"-1E-320",
    u"4.9E-324",
    u"2.4703282292062327E-324",
    u"2.4703282292062328E-324",
    u"1.7976931348623157E+308",
    u"1.7976931348623158E+308",
    u"1.7976931348623159E+308",
    u"1.79769313486232E+308",
    u"1E+154",
    u"1E-162",
    // as textbooks write numbers: powers of ten, fractions, a percentage
    u"1.0×10³",
    u"-2×10⁻⁴",
    u"１．０×１０＾３",
    u"10^-3",
    u"3/4",
    u"-1/3",
    u"1/0",
    u"80%",
    // and with a unit typed after them, of the box's quantity or of another
    u"500g",
    u"72 km/h",
    u"20cm",
    u"5m",
    u"2×10⁻⁴m³",
    u"3kWh",
    u"1.0×10³kg/m3",
    u"80％",
    u"50°C",
    u"1/3h",
    u" ",
    u"\u3000",
    u"abc",
    u"1e",
    u".",
    u"1,5",
    u"inf",
    u"nan",
    u"0x10",
    u"１２．５",
    u"－３",
    u"１Ｅ３０８",
};

// The largest double written out in full, 309 digits.
inline std::u16string LargestDoubleInFull() {
  char digits[400];
  const auto written = std::to_chars(std::begin(digits), std::end(digits),
                                     std::numeric_limits<double>::max(), std::chars_format::fixed);
  return {std::begin(digits), written.ptr};
}

// The full-width forms of digits, point, signs and E, as a Chinese input method types them.
inline std::u16string FullWidth(std::u16string_view text) {
  std::u16string wide;
  for (const char16_t unit : text) {
    if (unit >= u'0' && unit <= u'9') {
      wide.push_back(static_cast<char16_t>(u'０' + (unit - u'0')));
    } else {
      constexpr std::u16string_view kAscii = u".+-Ee";
      constexpr std::u16string_view kWide = u"．＋－Ｅｅ";
      const std::size_t at = kAscii.find(unit);
      wide.push_back(at == std::u16string_view::npos ? unit : kWide[at]);
    }
  }
  return wide;
}

inline std::u16string_view RandomSign(FuzzedDataProvider& data) {
  constexpr std::u16string_view kSigns[] = {u"", u"+", u"-"};
  return kSigns[data.ConsumeIntegralInRange<std::size_t>(0, std::size(kSigns) - 1)];
}

// A run of digits as a long paste holds them: a few chosen digits, then one digit repeated,
// such as "1000…0", "0.000…01" or "999…9" with hundreds of digits.
inline std::u16string LongDigits(FuzzedDataProvider& data) {
  std::u16string digits;
  const auto chosen = data.ConsumeIntegralInRange<std::size_t>(0, 8);
  for (std::size_t i = 0; i < chosen; ++i) {
    digits.push_back(static_cast<char16_t>(u'0' + data.ConsumeIntegralInRange(0, 9)));
  }
  const auto repeated = data.ConsumeIntegralInRange<std::size_t>(0, kLongestDigits);
  digits.append(repeated, static_cast<char16_t>(u'0' + data.ConsumeIntegralInRange(0, 9)));
  return digits;
}

// A number with long digit runs: a long mantissa, a long fraction, a long exponent or all three.
inline std::u16string LongNumber(FuzzedDataProvider& data) {
  std::u16string text = Concat({RandomSign(data), LongDigits(data)});
  if (data.ConsumeBool()) text += Concat({u".", LongDigits(data)});
  if (data.ConsumeBool()) text += Concat({u"E", RandomSign(data), LongDigits(data)});
  return text;
}

inline std::u16string RandomText(FuzzedDataProvider& data) {
  switch (data.ConsumeIntegralInRange(0, 5)) {
    case 0:
      return std::u16string(
          kTypicalTexts[data.ConsumeIntegralInRange<std::size_t>(0, std::size(kTypicalTexts) - 1)]);
    case 1: {  // a number of any magnitude, perhaps in full-width forms
      const auto mantissa = data.ConsumeIntegral<std::int32_t>();
      const auto exponent = data.ConsumeIntegralInRange(-340, 320);
      const std::string number = std::to_string(mantissa) + "E" + std::to_string(exponent);
      const std::u16string text(number.begin(), number.end());
      return data.ConsumeBool() ? FullWidth(text) : text;
    }
    case 2:
      return FormatNumber(data.ConsumeFloatingPoint<double>());
    case 3: {
      const std::u16string text = LongNumber(data);
      return data.ConsumeBool() ? FullWidth(text) : text;
    }
    case 4: {  // the largest double in full, perhaps nudged past it or scaled down
      static const std::u16string kLargest = LargestDoubleInFull();
      return Concat({RandomSign(data), kLargest, data.ConsumeBool() ? u".5" : u"",
                     data.ConsumeBool() ? u"E-1" : u""});
    }
    default:
      return fuzz::Utf16FromUtf8(data.ConsumeRandomLengthString(kLongestRawText));
  }
}
}  // namespace qingyan::fuzz
