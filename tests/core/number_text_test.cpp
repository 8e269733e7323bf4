/*
 * Tests the conversions between box text and doubles. ParseNumber must read a whole text or fail
 * with kNotANumber or kOutOfRange; it takes full-width digits and signs, and skips blanks and
 * invisible characters only around the number. ReadLeadingNumber reads a prefix and never fails,
 * while FormatNumber prints at most fifteen significant digits. WithoutPercentSign and
 * RoundThroughText prepare text and values for those functions. Several cases tie the functions
 * together: the text FormatNumber writes for the largest double is one that ParseNumber refuses as
 * out of range.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace qingyan {
namespace {

// Blankness means exact emptiness: a space or an ideographic space is not blank here, and
// ParseNumber then refuses such a box as not a number.
TEST(IsBlankField, OnlyTheEmptyTextIsBlank) {
  EXPECT_TRUE(IsBlankField(u""));
  EXPECT_FALSE(IsBlankField(u" "));
  EXPECT_FALSE(IsBlankField(u"\u3000"));
  EXPECT_FALSE(IsBlankField(u"0"));
}

// One accepted text and the double it must read as; PrintTo makes gtest name a failing case by its
// text.
struct Accepted {
  std::u16string text;
  double value;
  friend void PrintTo(const Accepted& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.text) << " reads " << c.value;
  }
};

class ParseNumberAccepts : public ::testing::TestWithParam<Accepted> {};

TEST_P(ParseNumberAccepts, ReadsTheWholeText) {
  const auto parsed = ParseNumber(GetParam().text);
  ASSERT_TRUE(parsed.has_value());
  // This is exact equality on doubles, and -0.0 equals 0, so the -0 and -1E-400 cases do not check
  // the sign.
  EXPECT_EQ(*parsed, GetParam().value);
}

// Underflow is not an error. 1E-320 is kept as a subnormal, while 0.000000001e-315 (that is,
// 1e-324) lies below half the smallest subnormal (about 4.9e-324) and rounds to 0.
INSTANTIATE_TEST_SUITE_P(
    Forms, ParseNumberAccepts,
    ::testing::Values(Accepted{u"5", 5}, Accepted{u"05", 5}, Accepted{u"-2.5", -2.5},
                      Accepted{u"+3", 3}, Accepted{u"1.", 1}, Accepted{u".5", 0.5},
                      Accepted{u"1E+16", 1e16}, Accepted{u"2.5e-3", 2.5e-3}, Accepted{u"1e3", 1000},
                      Accepted{u" 7 ", 7}, Accepted{u"\t7\t", 7}, Accepted{u"0.1", 0.1},
                      Accepted{u"-0", -0.0},
                      // full-width forms typed by a Chinese input method
                      Accepted{u"１２．５", 12.5}, Accepted{u"－３", -3}, Accepted{u"＋４", 4},
                      Accepted{u"１Ｅ３", 1000}, Accepted{u"２ｅ－２", 0.02},
                      Accepted{u"\u3000８\u3000", 8}, Accepted{u"1２", 12},
                      // a cell copied from a spreadsheet, a number copied from a web page
                      Accepted{u"3\r\n", 3}, Accepted{u"\n1", 1}, Accepted{u"\u00A03\u00A0", 3},
                      Accepted{u"\u200B4.5\u200B", 4.5}, Accepted{u"\u200E-2\u200F", -2},
                      Accepted{u"\u202A7\u202C", 7}, Accepted{u"\u2066８\u2069", 8},
                      Accepted{u"\uFEFF6", 6}, Accepted{u"\u202F5\u2060", 5},
                      // too small for a double: the nearest double
                      Accepted{u"1E-400", 0}, Accepted{u"-1E-400", -0.0},
                      Accepted{u"1E-320", 1e-320}, Accepted{u"0.000000001e-315", 0}));

// Every text here must fail as not a number, never as out of range.
class ParseNumberRejects : public ::testing::TestWithParam<std::u16string> {};

TEST_P(ParseNumberRejects, AsNotANumber) {
  const auto parsed = ParseNumber(GetParam());
  ASSERT_FALSE(parsed.has_value());
  EXPECT_EQ(parsed.error(), NumberError::kNotANumber);
}

// A lone sign or point, separators, hex, inf and nan, a fractional exponent, and a minus written
// as U+2212 all fail, even though the full-width minus is accepted above.
INSTANTIATE_TEST_SUITE_P(
    Forms, ParseNumberRejects,
    ::testing::Values(u"", u" ", u"\u3000", u".", u"-", u"+", u"abc", u"12abc", u"1,000", u"1,5",
                      u"0x10", u"inf", u"nan", u"Infinity", u"1e", u"1e+", u"e5", u"1.2.3", u"--1",
                      u"+-1", u"1 2", u"1\u30002", u"１，５", u"1e5.5", u"\u22121", u"１．２．３",
                      // invisible characters count as blanks only around
                      // the number, and alone are no number
                      u"\u200B", u"\r\n", u"1\u200B2", u"1\u00A02", u"1\r\n2"));

// Each text lies past the largest double, 1.7976931348623157e308. The value 1.79769313486232E+308
// is that double rounded up to fifteen digits, so it is already out of range.
TEST(ParseNumber, BeyondTheLargestDoubleIsOutOfRange) {
  for (const std::u16string text : {u"1E+309", u"-1E+309", u"1.79769313486232E+308",
                                    u"1e99999999999999999999", u"１Ｅ４００"}) {
    const auto parsed = ParseNumber(text);
    ASSERT_FALSE(parsed.has_value());
    EXPECT_EQ(parsed.error(), NumberError::kOutOfRange);
  }
  // The seventeen-digit form reads back to the largest double itself.
  EXPECT_EQ(*ParseNumber(u"1.7976931348623157E+308"), std::numeric_limits<double>::max());
}

// A pasted text so long that its digits alone shift the magnitude further than a saturated
// exponent could: the side of the range still follows from digits and exponent together.
TEST(ParseNumber, VeryLongDigitsAndExponentDecideTheRangeTogether) {
  // The tiny text is 1 followed by 1,100,000 zeros (about 10^1100000) times 10^-99999999, so near
  // 10^-98899999, and it reads as 0. The huge text is about 10^-1100001 times 10^99999999, which
  // is past range.
  const std::u16string zeros(1'100'000, u'0');
  const std::u16string tiny = u"1" + zeros + u"e-99999999";
  const std::u16string huge = u"0." + zeros + u"1e+99999999";
  const auto readTiny = ParseNumber(tiny);
  ASSERT_TRUE(readTiny.has_value());
  EXPECT_EQ(*readTiny, 0);
  EXPECT_EQ(ReadLeadingNumber(tiny), 0);
  const auto readHuge = ParseNumber(huge);
  ASSERT_FALSE(readHuge.has_value());
  EXPECT_EQ(readHuge.error(), NumberError::kOutOfRange);
  // ReadLeadingNumber agrees with ParseNumber on the tiny side, but on the huge side it answers
  // with infinity where ParseNumber refuses.
  EXPECT_EQ(ReadLeadingNumber(huge), std::numeric_limits<double>::infinity());
}

struct Formatted {
  double value;
  std::u16string text;
  friend void PrintTo(const Formatted& c, std::ostream* out) {
    *out << c.value << " prints " << ::testing::PrintToString(c.text);
  }
};

class FormatNumberWrites : public ::testing::TestWithParam<Formatted> {};

// Keeps fifteen significant digits and drops trailing zeros, as sqrt(2) = 1.41421356237310 shows.
// Output switches to E with a signed two-digit exponent from 1e15 upward (a fifteen-digit integer
// stays plain) and below 0.0001. Negative zero prints as 0, and 1e-320 prints its subnormal's
// stored value.
TEST_P(FormatNumberWrites, FifteenDigitsShortest) {
  EXPECT_EQ(FormatNumber(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatNumberWrites,
    ::testing::Values(Formatted{5, u"5"}, Formatted{0.5, u"0.5"},
                      Formatted{1.0 / 3, u"0.333333333333333"},
                      Formatted{2.0 / 3, u"0.666666666666667"}, Formatted{-2.5, u"-2.5"},
                      Formatted{0.1 + 0.2, u"0.3"}, Formatted{1e16, u"1E+16"},
                      Formatted{-0.5, u"-0.5"}, Formatted{100, u"100"}, Formatted{0, u"0"},
                      Formatted{-0.0, u"0"}, Formatted{123456789012345, u"123456789012345"},
                      Formatted{1e15, u"1E+15"}, Formatted{0.0001, u"0.0001"},
                      Formatted{0.00001, u"1E-05"}, Formatted{1.5e-7, u"1.5E-07"},
                      Formatted{std::sqrt(2.0), u"1.4142135623731"}, Formatted{-1e300, u"-1E+300"},
                      Formatted{1e-320, u"9.99988867182683E-321"},
                      Formatted{std::numeric_limits<double>::max(), u"1.79769313486232E+308"}));

// Reading stops at the first character that cannot extend the number. An exponent with no digits
// is dropped, a second point ends the number, and text with no number reads 0.
TEST(ReadLeadingNumber, ReadsThePrefixAndIgnoresTheRest) {
  EXPECT_EQ(ReadLeadingNumber(u"12abc"), 12);
  EXPECT_EQ(ReadLeadingNumber(u"abc"), 0);
  EXPECT_EQ(ReadLeadingNumber(u""), 0);
  EXPECT_EQ(ReadLeadingNumber(u"  -3.5e2x"), -350);
  EXPECT_EQ(ReadLeadingNumber(u"1e"), 1);
  EXPECT_EQ(ReadLeadingNumber(u"1e+x"), 1);
  EXPECT_EQ(ReadLeadingNumber(u".5.5"), 0.5);
  // ParseNumber refuses this text as out of range, but the prefix reader returns infinity.
  EXPECT_EQ(ReadLeadingNumber(u"1.79769313486232E+308"), std::numeric_limits<double>::infinity());
}

// Only one percent sign at the end, ASCII or full-width, is removed, together with the blanks
// after it; blanks before it and leading blanks stay.
TEST(WithoutPercentSign, TakesOnlyATrailingPercentSignAway) {
  EXPECT_EQ(WithoutPercentSign(u"80%"), u"80");
  EXPECT_EQ(WithoutPercentSign(u"８０％\u3000"), u"８０");
  EXPECT_EQ(WithoutPercentSign(u" 62.5 % "), u" 62.5 ");
  EXPECT_EQ(WithoutPercentSign(u"80"), u"80");
  EXPECT_EQ(WithoutPercentSign(u"%"), u"");
  EXPECT_EQ(WithoutPercentSign(u"80%%"), u"80%");
  EXPECT_EQ(WithoutPercentSign(u"%80"), u"%80");
  // what is left is read as any box reads it
  EXPECT_EQ(*ParseNumber(WithoutPercentSign(u"４／５ %")), 0.8);
  // Removing one of the two signs leaves 80%, which is not a number.
  EXPECT_FALSE(ParseNumber(WithoutPercentSign(u"80%%")).has_value());
}

// As a double, 0.1 + 0.2 is 0.30000000000000004. Rounding gives 0.3, so adding 0.1 again lands on
// 0.4, and rounding twice gives the same value as rounding once.
TEST(RoundThroughText, RemovesBinaryNoiseSoSumsStayExact) {
  const double rounded = RoundThroughText(0.1 + 0.2);
  EXPECT_EQ(rounded, 0.3);
  EXPECT_NE(0.1 + 0.2, 0.3);  // the noise that rounding removes
  EXPECT_EQ(RoundThroughText(rounded + 0.1), 0.4);
  EXPECT_EQ(RoundThroughText(1.0 / 3), 0.333333333333333);
  EXPECT_EQ(RoundThroughText(RoundThroughText(2.0 / 3)), RoundThroughText(2.0 / 3));
}

}  // namespace
}  // namespace qingyan
