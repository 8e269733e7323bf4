#include "core/exact_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "exact_shown.h"

namespace qingyan {
namespace {

using testing::kTooLong;
using testing::kUndefined;
using testing::Shown;

// Reads text that the test expects to be readable. On a refusal it records a non-fatal failure and
// returns 0, so the surrounding comparison still runs and fails visibly.
mpq_class Exact(std::u16string_view typed) {
  const auto value = ExactFromText(typed);
  EXPECT_TRUE(value.has_value()) << ::testing::PrintToString(std::u16string(typed));
  return value ? *value : mpq_class(0);
}

// Builds count digits cycling through 1 to 9, with no zeros that could be trimmed as leading or
// trailing. For example, 11 gives "12345678912".
std::u16string Digits(std::size_t count) {
  std::u16string digits;
  for (std::size_t i = 0; i < count; ++i) digits.push_back(static_cast<char16_t>(u'1' + i % 9));
  return digits;
}

// NumberAscii trims ASCII and ideographic spaces and maps full-width characters to ASCII. It gives
// nullopt for a space inside the number, for blank text, and for an exponent with no digits.
TEST(NumberAscii, GivesTheTrimmedAsciiFormOfWhatParseNumberReads) {
  EXPECT_EQ(NumberAscii(u"\u3000－１２．５ｅ３ "), "-12.5e3");
  EXPECT_EQ(NumberAscii(u"\t+.5E-2"), "+.5E-2");
  EXPECT_EQ(NumberAscii(u"1 2"), std::nullopt);
  EXPECT_EQ(NumberAscii(u" "), std::nullopt);
  EXPECT_EQ(NumberAscii(u"1e"), std::nullopt);
}

struct TypedValue {
  std::u16string typed;
  mpq_class value;
  friend void PrintTo(const TypedValue& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.typed) << " reads " << c.value;
  }
};

class ExactFromTextReads : public ::testing::TestWithParam<TypedValue> {};

// Compares values as rationals, so 0.1 must be exactly 1/10, not the double nearest it.
TEST_P(ExactFromTextReads, TheDecimalAsTyped) {
  EXPECT_EQ(Exact(GetParam().typed), GetParam().value);
}

// Worked values: 0050.0200 is 50.02 = 2501/50. 1.23456789012345E-3 is 123456789012345/10¹⁷, which
// reduces by 5 to 24691357802469/(2·10¹⁶). -0 and zero with any exponent read as 0.
INSTANTIATE_TEST_SUITE_P(
    Forms, ExactFromTextReads,
    ::testing::Values(
        TypedValue{u"3.2E5", 320000}, TypedValue{u"-0.125", mpq_class(-1, 8)},
        TypedValue{u"１２．５", mpq_class(25, 2)}, TypedValue{u"0.1", mpq_class(1, 10)},
        TypedValue{u"－３", -3}, TypedValue{u"＋４", 4}, TypedValue{u"２ｅ－２", mpq_class(1, 50)},
        TypedValue{u"\u3000８\u3000", 8}, TypedValue{u" 7 ", 7}, TypedValue{u".5", mpq_class(1, 2)},
        TypedValue{u"1.", 1}, TypedValue{u"0050.0200", mpq_class(2501, 50)}, TypedValue{u"-0", 0},
        TypedValue{u"0e-99999999", 0}, TypedValue{u"-0.000E+99999", 0},
        TypedValue{u"1E+16", mpq_class("10000000000000000")},
        TypedValue{u"1.23456789012345E-3", mpq_class("24691357802469/20000000000000000")},
        // the double range does not apply to the exact value
        TypedValue{u"1E-400", mpq_class(mpz_class(1), mpz_class("1" + std::string(400, '0')))},
        TypedValue{u"1E+309", mpq_class(mpz_class("1" + std::string(309, '0')))}));

// Among the refused texts are a comma, a U+2212 minus, a doubled sign, and a full-width comma.
TEST(ExactFromText, RejectsWhatParseNumberRejects) {
  for (const std::u16string typed :
       {u"", u" ", u"\u3000", u".", u"-", u"abc", u"12abc", u"1,5", u"inf", u"nan", u"1e", u"1e+",
        u"e5", u"1.2.3", u"--1", u"1 2", u"１，５", u"\u22121"}) {
    // ASSERT first that ParseNumber refuses each text, so a wrong sample is reported as such
    // rather than as a disagreement between readers.
    ASSERT_FALSE(ParseNumber(typed).has_value());
    const auto exact = ExactFromText(typed);
    ASSERT_FALSE(exact.has_value()) << ::testing::PrintToString(typed);
    EXPECT_EQ(exact.error(), ExactError::kNotANumber);
  }
}

// Powers of ten as textbooks write them and fractions: every reader takes the value they stand
// for, and the worked solutions repeat it as its correctly rounded decimal.
struct TextbookForm {
  std::u16string typed;
  mpq_class value;
  // The double ParseNumber gives for the text, which ReadTypedNumber must give as well.
  double nearest;
  // The text RoundedTyped writes, in the two-digit exponent style of 2.5E-05.
  std::u16string rounded;
  friend void PrintTo(const TextbookForm& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.typed) << " reads " << c.value;
  }
};

class TextbookForms : public ::testing::TestWithParam<TextbookForm> {};

// A single row drives all four readers, so every reader is held to the same value for the same
// text.
TEST_P(TextbookForms, ReadAsTheNumberTheyStandFor) {
  const TextbookForm& c = GetParam();
  const auto parsed = ParseNumber(c.typed);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(*parsed, c.nearest);
  EXPECT_EQ(Exact(c.typed), c.value);
  const auto typed = ReadTypedNumber(c.typed);
  ASSERT_TRUE(typed.has_value());
  EXPECT_TRUE(typed->exact);
  EXPECT_EQ(typed->nearest, c.nearest);
  EXPECT_EQ(ExactValueOf(*typed), c.value);
  // A reader's denominator must stay positive, so a sign on a fraction such as -3/4 belongs to the
  // numerator.
  EXPECT_GT(typed->denominator, 0);
  EXPECT_EQ(RoundedTyped(c.typed), c.rounded);
}

// The rows accept ×, x, X and * as the multiplication sign. The exponent may be superscript or
// follow ^, may sit in ASCII or full-width parentheses, and may carry a sign. Spaces are allowed
// around the sign, and a leading minus applies to the whole product.
INSTANTIATE_TEST_SUITE_P(
    PowersOfTen, TextbookForms,
    ::testing::Values(TextbookForm{u"1.0×10³", 1000, 1000, u"1000"},
                      TextbookForm{u"1.0×10^3", 1000, 1000, u"1000"},
                      TextbookForm{u"1.0x10^3", 1000, 1000, u"1000"},
                      TextbookForm{u"1.0X10^3", 1000, 1000, u"1000"},
                      TextbookForm{u"1.0*10^3", 1000, 1000, u"1000"},
                      TextbookForm{u"1.0 × 10³", 1000, 1000, u"1000"},
                      TextbookForm{u"2×10⁻⁴", mpq_class(1, 5000), 0.0002, u"0.0002"},
                      TextbookForm{u"10³", 1000, 1000, u"1000"},
                      TextbookForm{u"10^-3", mpq_class(1, 1000), 0.001, u"0.001"},
                      TextbookForm{u"10^0", 1, 1, u"1"}, TextbookForm{u"-10²", -100, -100, u"-100"},
                      TextbookForm{u"-2.5×10^-5", mpq_class(-1, 40000), -2.5e-5, u"-2.5E-05"},
                      TextbookForm{u"2.5×10^(-5)", mpq_class(1, 40000), 2.5e-5, u"2.5E-05"},
                      TextbookForm{u"+3 x 10^+2", 300, 300, u"300"},
                      TextbookForm{u"6.02×10²³", mpq_class(mpz_class("602000000000000000000000")),
                                   6.02e23, u"6.02E+23"},
                      // 1.6·10⁻¹⁹ = 16/10²⁰ = 1/(625·10¹⁶)
                      TextbookForm{u"1.6×10⁻¹⁹",
                                   mpq_class(mpz_class(1), mpz_class("625" + std::string(16, '0'))),
                                   1.6e-19, u"1.6E-19"},
                      // full-width, as a Chinese input method types them
                      TextbookForm{u"１．０×１０＾３", 1000, 1000, u"1000"},
                      TextbookForm{u"\u3000－２．５\u3000×\u3000１０＾（－５）\u3000",
                                   mpq_class(-1, 40000), -2.5e-5, u"-2.5E-05"},
                      TextbookForm{u"３ｘ１０＾２", 300, 300, u"300"}));

// Fractions reduce and may have decimal parts: 1.5/2 = 3/4 and -4/6 = -2/3. Non-terminating values
// round to 15 significant digits, so 1/3 gives 0.333333333333333.
INSTANTIATE_TEST_SUITE_P(
    Fractions, TextbookForms,
    ::testing::Values(TextbookForm{u"3/4", mpq_class(3, 4), 0.75, u"0.75"},
                      TextbookForm{u"-3/4", mpq_class(-3, 4), -0.75, u"-0.75"},
                      TextbookForm{u"1.5/2", mpq_class(3, 4), 0.75, u"0.75"},
                      TextbookForm{u"1/3", mpq_class(1, 3), 1.0 / 3, u"0.333333333333333"},
                      TextbookForm{u"-4/6", mpq_class(-2, 3), -2.0 / 3, u"-0.666666666666667"},
                      TextbookForm{u"1/7", mpq_class(1, 7), 1.0 / 7, u"0.142857142857143"},
                      // 0.3 ÷ 0.1 in doubles is 2.9999999999999996; the fraction is 3
                      TextbookForm{u"0.3/0.1", 3, 3, u"3"}, TextbookForm{u"7/0.5", 14, 14, u"14"},
                      TextbookForm{u"3/10", mpq_class(3, 10), 0.3, u"0.3"},
                      TextbookForm{u"0/5", 0, 0, u"0"},
                      TextbookForm{u"＋１／２", mpq_class(1, 2), 0.5, u"0.5"}));

// A zero denominator among them: 1/0 has the form of a fraction but no value.
TEST(TextbookForms, NearMissesAreNoNumberInEveryReader) {
  // Each text is refused by every reader. Among them: a superscript after ^, a base other than 10,
  // spaces around the slash, a sign on the denominator, an exponent on a fraction part, and a zero
  // denominator, including 0/0 and 0.5/0.0.
  for (const std::u16string typed :
       {u"1.0×10", u"×10³",      u"1.0×10^",   u"10^3.5",  u"3/",        u"/4",
        u"3//4",   u"1/0",       u"0/0",       u"0.5/0.0", u"80%",       u"2³",
        u"10^³",   u"1.0×10^(3", u"10^(-)",    u"10^()",   u"1e2×10^3",  u"3 / 4",
        u"3/4/5",  u"1/2e3",     u"1/-2",      u"2x3",     u"10 ^3",     u"1.0 10^3",
        u"10³4",   u"x10^3",     u"1.0××10^3", u"010^3",   u"1.0×100^3", u"1.0×10^3x10^2",
        u"²",      u"10⁻",       u"(10^3)"}) {
    // Tags every failure inside the loop with the text being read.
    SCOPED_TRACE(::testing::PrintToString(typed));
    const auto parsed = ParseNumber(typed);
    ASSERT_FALSE(parsed.has_value());
    EXPECT_EQ(parsed.error(), NumberError::kNotANumber);
    const auto exact = ExactFromText(typed);
    ASSERT_FALSE(exact.has_value());
    EXPECT_EQ(exact.error(), ExactError::kNotANumber);
    EXPECT_FALSE(ReadTypedNumber(typed).has_value());
    EXPECT_EQ(RoundedTyped(typed), std::nullopt);
  }
}

// 1 with 400 zeros over 3 is about 3.3·10³⁹⁹. ParseNumber calls such values out of range, yet the
// exact reading succeeds and ReadTypedNumber still gives a value whose nearest double is infinite.
TEST(TextbookForms, BeyondDoubleRangeIsOutOfRangeButStillExact) {
  for (const std::u16string& typed : {std::u16string(u"1×10^309"), std::u16string(u"-10⁴⁰⁰"),
                                      u"1" + std::u16string(400, u'0') + u"/3"}) {
    SCOPED_TRACE(::testing::PrintToString(typed));
    const auto parsed = ParseNumber(typed);
    ASSERT_FALSE(parsed.has_value());
    EXPECT_EQ(parsed.error(), NumberError::kOutOfRange);
    EXPECT_TRUE(ExactFromText(typed).has_value());
    EXPECT_TRUE(std::isinf(ReadTypedNumber(typed)->nearest));
  }
  // The minus applies to the power, giving -(10⁴⁰⁰), not (-10)⁴⁰⁰.
  EXPECT_EQ(Exact(u"-10⁴⁰⁰"), mpq_class(mpz_class("-1" + std::string(400, '0'))));
}

// Superscript and caret exponents come back in e-notation. A full-width fraction keeps its ASCII
// slash rather than being divided out.
TEST(NumberAscii, WritesAPowerOfTenWithAnExponentAndKeepsAFraction) {
  EXPECT_EQ(NumberAscii(u" 2×10⁻⁴ "), "2e-4");
  EXPECT_EQ(NumberAscii(u"-2.5 x 10^(+5)"), "-2.5e+5");
  EXPECT_EQ(NumberAscii(u"10³"), "1e3");
  EXPECT_EQ(NumberAscii(u"－３／４"), "-3/4");
}

// A sum of decimals and fractions, as the variance and the data analysis add the typed values.
TEST(DecimalSum, AddsFractionsBesideTheDecimalsExactly) {
  // Two running sums: one of the values, and one of their squares through AddProduct, as a
  // variance needs. Fractions and powers of ten mix with plain decimals in the same sum.
  DecimalSum sum;
  DecimalSum squares;
  for (const std::u16string typed : {u"1/2", u"0.25", u"1/3", u"2×10⁻¹"}) {
    const auto number = ReadTypedNumber(typed);
    ASSERT_TRUE(number.has_value());
    sum.Add(*number);
    squares.AddProduct(*number, *number);
  }
  // 1/2 + 1/4 + 1/3 + 1/5 = 77/60; 1/4 + 1/16 + 1/9 + 1/25 = 1669/3600
  EXPECT_EQ(sum.Value(), mpq_class(77, 60));
  EXPECT_EQ(squares.Value(), mpq_class(1669, 3600));
}

// Read back as a double, the exact value is the very double that ParseNumber reads.
TEST(ExactFromText, RoundsToTheDoubleParseNumberReads) {
  // The list sits at the edges of the double range: the largest finite value, the area near the
  // smallest normal, subnormals, both sides of the halfway point to zero, values below it that
  // underflow to 0, and integers just past 2⁵³, where a tie picks the even neighbour.
  for (const std::u16string typed :
       {u"0.1", u"-2.5", u"１２．５", u"3.2E5", u"0.3", u"1.23456789012345E-300",
        u"9.87654321098765E+307", u"1.7976931348623157E+308", u"2.2250738585072011E-308", u"1E-320",
        u"4.9406564584124654E-324", u"2.4703282292062327E-324", u"2.4703282292062328E-324",
        u"1E-400", u"-1E-400", u"9007199254740993", u"9007199254740995", u"0.000000001e-315"}) {
    EXPECT_EQ(ToDouble(Exact(typed)), *ParseNumber(typed)) << ::testing::PrintToString(typed);
  }
  // past the largest double, where the decimal reading gives up as out of range
  EXPECT_EQ(ToDouble(Exact(u"1.7976931348623159E+308")), std::numeric_limits<double>::infinity());
  EXPECT_EQ(ToDouble(Exact(u"-1E+400")), -std::numeric_limits<double>::infinity());
}

// Padding with over a million zeros is cancelled by the exponent, so the size limit applies to the
// value's digits, not to the typed length. The last row is 25·10¹¹⁰⁰⁰⁰⁰ × 10⁻¹¹⁰⁰⁰⁰¹ = 2.5,
// signed.
TEST(ExactFromText, ThePaddingOfDigitsAndTheExponentOffsetEachOther) {
  const std::u16string zeros(1'100'000, u'0');
  EXPECT_EQ(Exact(u"0." + zeros + u"1e+1100001"), 1);
  EXPECT_EQ(Exact(u"1" + zeros + u"e-1100000"), 1);
  EXPECT_EQ(Exact(u"-" + zeros + u"25" + zeros + u"e-1100001"), mpq_class(-5, 2));
}

// Refused as kTooLarge: exponents of ±2000 and above, exponents too large for any integer, 2001
// typed digits, 2000 digits after the point, and a million-digit significand that no exponent
// reduces. The boundary rows below show that ±1999 and 2000 digits still read.
TEST(ExactFromText, NumbersTooLargeToBuildAreTold) {
  for (const std::u16string& typed : std::vector<std::u16string>{
           u"1e2000", u"1e-2000", u"1e-99999999", u"-1E+99999999", u"1e99999999999999999999",
           u"1e-99999999999999999999", Digits(2001), u"0." + Digits(2000),
           u"1" + std::u16string(1'100'000, u'0') + u"1e-1"}) {
    const auto exact = ExactFromText(typed);
    ASSERT_FALSE(exact.has_value()) << ::testing::PrintToString(typed.substr(0, 40));
    EXPECT_EQ(exact.error(), ExactError::kTooLarge);
  }
  // the largest numerator and denominator still read
  EXPECT_TRUE(ExactFromText(u"1e1999").has_value());
  EXPECT_TRUE(ExactFromText(u"1e-1999").has_value());
  EXPECT_TRUE(ExactFromText(Digits(2000)).has_value());
}

struct RationalText {
  mpq_class value;
  std::u16string text;
  friend void PrintTo(const RationalText& c, std::ostream* out) {
    *out << c.value << " as " << ::testing::PrintToString(c.text);
  }
};

class FormatRational : public ::testing::TestWithParam<RationalText> {};

// FormatExact and ExactValueText must write the same text; ExactValueText only adds the length
// limit.
TEST_P(FormatRational, AsTerminatingDecimalOrFraction) {
  EXPECT_EQ(FormatExact(GetParam().value), GetParam().text);
  EXPECT_EQ(Shown(ExactValueText(GetParam().value)), GetParam().text);
}

// In these rows, denominators made only of 2s and 5s print as terminating decimals (1/8 → 0.125,
// 1/1024 → 0.0009765625). Others stay fractions, as 1/12 and 1/30 do.
INSTANTIATE_TEST_SUITE_P(
    Forms, FormatRational,
    ::testing::Values(
        RationalText{mpq_class(10, 3), u"10/3"}, RationalText{mpq_class(-10, 3), u"-10/3"},
        RationalText{mpq_class(11, 3), u"11/3"}, RationalText{mpq_class(1, 8), u"0.125"},
        RationalText{mpq_class(-1, 8), u"-0.125"}, RationalText{0, u"0"}, RationalText{-3, u"-3"},
        RationalText{320000, u"320000"}, RationalText{mpq_class(1, 1024), u"0.0009765625"},
        RationalText{mpq_class(-7, 40), u"-0.175"}, RationalText{mpq_class(125, 2), u"62.5"},
        RationalText{mpq_class(1, 12), u"1/12"}, RationalText{mpq_class(7, 6), u"7/6"},
        RationalText{mpq_class(-1, 7), u"-1/7"}, RationalText{mpq_class(1, 30), u"1/30"}));

// The 40-character limit counts the sign. 39 nines with a minus fit exactly, but 40 nines with a
// minus, or 10⁴⁰, do not.
TEST(ExactValueText, ShowsFortyCharactersAndNoMore) {
  const mpz_class forty(std::string(40, '9'));
  EXPECT_EQ(Shown(ExactValueText(forty)), std::u16string(40, u'9'));
  EXPECT_EQ(Shown(ExactValueText(mpq_class(forty + 1))), kTooLong);
  EXPECT_EQ(Shown(ExactValueText(mpq_class(-mpz_class(std::string(39, '9'))))),
            u"-" + std::u16string(39, u'9'));
  EXPECT_EQ(Shown(ExactValueText(mpq_class(-forty))), kTooLong);
  // 2^-130 is a fraction of 40 characters but a decimal of 132
  mpq_class tiny(1, mpz_class(1) << 130);
  EXPECT_EQ(Shown(ExactValueText(tiny)), kTooLong);
  // 1e300 squared is exact, and far too long to show
  EXPECT_EQ(Shown(ExactProduct(u"1e300", u"1e300")), kTooLong);
  // FormatExact has no length limit and writes all 601 digits; only ExactValueText refuses.
  EXPECT_EQ(FormatExact(Exact(u"1e300") * Exact(u"1e300")), u"1" + std::u16string(600, u'0'));
}

struct SurdText {
  // The value rational + coefficient·√radicand, printed field by field by PrintTo.
  QuadraticSurd value;
  std::u16string text;
  friend void PrintTo(const SurdText& c, std::ostream* out) {
    *out << c.value.rational << " + " << c.value.coefficient << "√" << c.value.radicand << " as "
         << ::testing::PrintToString(c.text);
  }
};

class FormatSurd : public ::testing::TestWithParam<SurdText> {};

TEST_P(FormatSurd, AsTheSchoolWritesIt) {
  EXPECT_EQ(FormatExact(GetParam().value), GetParam().text);
}

// With a fractional part the terms share a common denominator. For (-5/6) + (1/4)√7 the LCD is 12,
// giving (-10+3√7)/12. A zero coefficient leaves the plain rational 7/3.
INSTANTIATE_TEST_SUITE_P(
    Forms, FormatSurd,
    ::testing::Values(SurdText{{0, 1, 41}, u"√41"}, SurdText{{0, 2, 10}, u"2√10"},
                      SurdText{{0, -1, 2}, u"-√2"}, SurdText{{0, mpq_class(1, 2), 5}, u"√5/2"},
                      SurdText{{0, mpq_class(3, 4), 2}, u"3√2/4"},
                      SurdText{{0, mpq_class(-3, 4), 2}, u"-3√2/4"}, SurdText{{1, 1, 2}, u"1+√2"},
                      SurdText{{3, -2, 5}, u"3-2√5"},
                      SurdText{{mpq_class(3, 2), mpq_class(1, 2), 5}, u"(3+√5)/2"},
                      SurdText{{mpq_class(-1, 3), mpq_class(-1, 3), 2}, u"(-1-√2)/3"},
                      SurdText{{mpq_class(1, 2), 1, 3}, u"(1+2√3)/2"},
                      SurdText{{mpq_class(1, 2), mpq_class(-1, 4), 3}, u"(2-√3)/4"},
                      SurdText{{mpq_class(-5, 6), mpq_class(1, 4), 7}, u"(-10+3√7)/12"},
                      SurdText{{mpq_class(7, 3), 0, 1}, u"7/3"}));

struct RootCase {
  mpq_class radicand;
  std::u16string text;
  friend void PrintTo(const RootCase& c, std::ostream* out) {
    *out << "√" << c.radicand << " as " << ::testing::PrintToString(c.text);
  }
};

class SquareRootSimplifies : public ::testing::TestWithParam<RootCase> {};

TEST_P(SquareRootSimplifies, ToTheSmallestRadicand) {
  const QuadraticSurd root = ExactSquareRoot(GetParam().radicand);
  EXPECT_EQ(FormatExact(root), GetParam().text);
  // The check leaves out the cross term 2·rational·coefficient·√radicand, so it holds only when
  // the root has either no rational part or no surd part.
  EXPECT_EQ(mpq_class(root.rational * root.rational +
                      root.coefficient * root.coefficient * root.radicand),
            GetParam().radicand);
}

// Worked values: √(9/8) = 3/(2√2) = 3√2/4, and √(1/10) = √10/10. 2¹⁰¹ = 2·(2⁵⁰)², and 2⁵⁰ =
// 1125899906842624. A square root of 9/4 prints as the terminating 1.5.
INSTANTIATE_TEST_SUITE_P(
    Values, SquareRootSimplifies,
    ::testing::Values(RootCase{41, u"√41"}, RootCase{40, u"2√10"}, RootCase{25, u"5"},
                      RootCase{0, u"0"}, RootCase{1, u"1"}, RootCase{mpq_class(5, 4), u"√5/2"},
                      RootCase{mpq_class(9, 8), u"3√2/4"}, RootCase{mpq_class(1, 2), u"√2/2"},
                      RootCase{mpq_class(9, 4), u"1.5"}, RootCase{mpq_class(1, 9), u"1/3"},
                      RootCase{72, u"6√2"}, RootCase{mpq_class(1, 10), u"√10/10"},
                      // a prime above the trial bound, squared: the cofactor is a square
                      RootCase{2 * 10007 * 10007, u"10007√2"},
                      // 4·10007·10009: the product of two large primes stays under the root
                      RootCase{mpq_class(4) * 10007 * 10009, u"2√100160063"},
                      RootCase{mpq_class(mpz_class(1) << 101), u"1125899906842624√2"}));

// A square factor made only of primes past the trial bound may stay under the root, but the
// value is still exact and no small square is left in the radicand.
TEST(ExactSquareRoot, BeyondTheBoundStaysExact) {
  // Times 12 this is (2·10007)²·3·10009. A square of a prime beyond the trial bound may or may not
  // be pulled out.
  const mpz_class large = mpz_class(10007) * 10007 * 10009;  // 10007² · 10009
  const QuadraticSurd root = ExactSquareRoot(mpq_class(large * 12));
  EXPECT_EQ(root.rational, 0);
  EXPECT_EQ(mpq_class(root.coefficient * root.coefficient * root.radicand), large * 12);
  // 9973 is the largest prime below 10000. Its square, and the squares of the small primes, must
  // all be removed from the radicand.
  for (const unsigned long p : {2UL, 3UL, 5UL, 7UL, 9973UL}) {
    EXPECT_FALSE(mpz_divisible_ui_p(root.radicand.get_mpz_t(), p * p)) << p;
  }
}

// Where -b and √D nearly cancel, the root read as a double keeps its digits.
TEST(ExactQuadraticRoots, ConvertToDoublesWithoutCancellation) {
  const mpq_class b = Exact(u"1e10");
  const QuadraticSurd root = ExactSquareRoot(b * b - 4);
  const QuadraticSurd first{-b / 2, root.coefficient / 2, root.radicand};
  const QuadraticSurd second{-b / 2, -root.coefficient / 2, root.radicand};
  EXPECT_DOUBLE_EQ(ToDouble(first), -1e-10);
  EXPECT_DOUBLE_EQ(ToDouble(second), -1e10);
  EXPECT_DOUBLE_EQ(ToDouble(QuadraticSurd{mpq_class(3, 2), mpq_class(1, 2), 5}),
                   (3 + std::sqrt(5.0)) / 2);
  EXPECT_DOUBLE_EQ(ToDouble(QuadraticSurd{0, -2, 10}), -2 * std::sqrt(10.0));
  // a root beyond double range as a whole, though its radicand is not
  const QuadraticSurd huge = ExactSquareRoot(Exact(u"2e700"));
  EXPECT_EQ(ToDouble(huge), std::numeric_limits<double>::infinity());
  // √(2e600) = √2·10³⁰⁰ fits in a double, unlike √(2e700) above.
  EXPECT_DOUBLE_EQ(ToDouble(ExactSquareRoot(Exact(u"2e600"))), std::sqrt(2.0) * 1e300);
}

// An optional third factor multiplies the result. Dividing by g = 10 is passed as 1/10, so 1 ÷ 3 ×
// 1/10 = 1/30.
TEST(ExactThreeQuantities, ProductsAndQuotientsOfTheTypedValues) {
  EXPECT_EQ(Shown(ExactQuotient(u"10", u"3")), u"10/3");
  EXPECT_EQ(Shown(ExactQuotient(u"-10", u"3")), u"-10/3");
  EXPECT_EQ(Shown(ExactQuotient(u"1", u"8")), u"0.125");
  EXPECT_EQ(Shown(ExactQuotient(u"0.3", u"0.1")), u"3");
  EXPECT_EQ(Shown(ExactProduct(u"3.2E5", u"1")), u"320000");
  EXPECT_EQ(Shown(ExactProduct(u"0.1", u"0.2")), u"0.02");
  EXPECT_EQ(Shown(ExactProduct(u"１２．５", u"-2")), u"-25");
  EXPECT_EQ(Shown(ExactProduct(u"1e-300", u"1e300")), u"1");
  // buoyancy with g = 10: f = vpg and v = f/g/p
  EXPECT_EQ(Shown(ExactProduct(u"0.001", u"1000", 10)), u"10");
  EXPECT_EQ(Shown(ExactQuotient(u"1", u"3", mpq_class(1, 10))), u"1/30");
  // A zero divisor, even one written 0e5, and unreadable text give no value. A read refused as too
  // large, or a result longer than 40 characters, is reported as too long instead.
  EXPECT_EQ(Shown(ExactQuotient(u"1", u"0")), kUndefined);
  EXPECT_EQ(Shown(ExactQuotient(u"1", u"0e5")), kUndefined);
  EXPECT_EQ(Shown(ExactQuotient(u"1", u"abc")), kUndefined);
  EXPECT_EQ(Shown(ExactQuotient(u"1e-99999999", u"2")), kTooLong);
  EXPECT_EQ(Shown(ExactProduct(u"1.23456789012345E+300", u"9.87654321098765E+300")), kTooLong);
  EXPECT_EQ(Shown(ExactQuotient(u"1.23456789012345E-300", u"9.87654321098765E+300")), kTooLong);
}

// An exact value and its decimal: the exact value rounded to 15 significant digits, checked
// digit by digit with Python's decimal module at 60 digits.
struct RoundedCase {
  // The exact value, given as a surd so that rationals and roots share one test.
  QuadraticSurd value;
  std::u16string_view text;
  friend void PrintTo(const RoundedCase& c, std::ostream* out) {
    *out << ::testing::PrintToString(std::u16string(c.text));
  }
};

class FormatRoundedWrites : public ::testing::TestWithParam<RoundedCase> {};

TEST_P(FormatRoundedWrites, TheExactValueCorrectlyRounded) {
  EXPECT_EQ(FormatRounded(GetParam().value), GetParam().text);
}

// A zero coefficient with radicand 1 makes the surd a plain rational.
QuadraticSurd Rational(long numerator, long denominator) {
  return {mpq_class(numerator, denominator), 0, 1};
}

// Uses the exact reading, so the decimal tie cases below reach FormatRounded undisturbed by
// doubles.
QuadraticSurd Typed(std::u16string_view text) {
  return {Exact(text), 0, 1};
}

// p/s + q/s·√r
QuadraticSurd Surd(long p, long q, long r, long s) {
  return {mpq_class(p, s), mpq_class(q, s), r};
}

// The rule is 15 significant digits with trailing zeros dropped: 1/40 gives 0.025, and 1/150 gives
// 0.00666666666666667.
INSTANTIATE_TEST_SUITE_P(
    Rationals, FormatRoundedWrites,
    ::testing::Values(
        // the variance of 9.8, 9.9, 10.1, 10.2 and of 9.9, 10, 10.1, which doubles wrote
        // 0.0249999999999998 and 0.00666666666666662
        RoundedCase{Rational(1, 40), u"0.025"},
        RoundedCase{Rational(1, 150), u"0.00666666666666667"},
        RoundedCase{Rational(1, 3), u"0.333333333333333"},
        RoundedCase{Rational(-2, 3), u"-0.666666666666667"}, RoundedCase{Rational(0, 1), u"0"},
        RoundedCase{Rational(100, 1), u"100"}, RoundedCase{Rational(-5, 2), u"-2.5"},
        // a tie goes away from zero, as 四舍五入 does
        RoundedCase{Typed(u"0.1234567890123445"), u"0.123456789012345"},
        RoundedCase{Typed(u"-0.1234567890123445"), u"-0.123456789012345"},
        RoundedCase{Typed(u"0.12345678901234449999"), u"0.123456789012344"},
        // rounding carries into a new leading digit
        RoundedCase{Typed(u"9.9999999999999995"), u"10"},
        RoundedCase{Typed(u"999999999999999.5"), u"1E+15"},
        RoundedCase{Typed(u"999999999999999"), u"999999999999999"},
        // just below a power of ten the 15 digits are counted from the leading 9, not from the
        // power of ten the value nearly is: 9.99999999999998|51…E+34 rounds to …999E+34
        RoundedCase{Typed(u"99999999999999851112586304928000000"), u"9.99999999999999E+34"},
        RoundedCase{Typed(u"0.099999999999999851"), u"0.0999999999999999"},
        // printf's %G switches to the exponent form below 1E-04 and from 1E+15
        RoundedCase{Typed(u"0.0001"), u"0.0001"}, RoundedCase{Typed(u"0.00001"), u"1E-05"},
        RoundedCase{Typed(u"123456789012345678"), u"1.23456789012346E+17"},
        RoundedCase{Typed(u"-1.5e-300"), u"-1.5E-300"},
        // beyond the range of a double the exponent simply grows
        RoundedCase{Typed(u"2.5e-400"), u"2.5E-400"}, RoundedCase{Typed(u"1e400"), u"1E+400"}));

// Each surd is rounded from its exact value, so -b and √D that nearly cancel still yield 15
// correct digits.
INSTANTIATE_TEST_SUITE_P(
    Surds, FormatRoundedWrites,
    ::testing::Values(
        // √2 = 1.41421356237309504…, which doubles wrote 1.41421356237309 and -1.4142135623731
        RoundedCase{Surd(0, 1, 2, 1), u"1.4142135623731"},
        RoundedCase{Surd(0, -1, 2, 1), u"-1.4142135623731"},
        RoundedCase{Surd(3, 1, 5, 2), u"2.61803398874989"},    // 2.61803398874989484…
        RoundedCase{Surd(3, -1, 5, 2), u"0.381966011250105"},  // 0.38196601125010515…
        RoundedCase{Surd(0, 2, 10, 1), u"6.32455532033676"},   // 6.32455532033675866…
        // x²-2x-1000=0: 1 ± √1001 = 32.63858403911274914… and -30.63858403911274914…
        RoundedCase{Surd(1, 1, 1001, 1), u"32.6385840391127"},
        RoundedCase{Surd(1, -1, 1001, 1), u"-30.6385840391127"},
        // x²+10001x+8=0: the parts cancel to -0.00079992007198001415…
        RoundedCase{Surd(-10001, 1, 100019969, 2), u"-0.000799920071980014"},
        RoundedCase{Surd(-10001, -1, 100019969, 2), u"-10000.9992000799"},
        // √10/20 = 0.15811388300841896…, the deviation of 9.8, 9.9, 10.1, 10.2
        RoundedCase{{0, mpq_class(1, 20), 10}, u"0.158113883008419"},
        // a perfect square under the root is a rational: (1 + 3·√4)/7 = 1
        RoundedCase{Surd(1, 3, 4, 7), u"1"},
        // √2·10⁻²⁰⁰, the hypotenuse of legs 1e-200 and 1e-200
        RoundedCase{{0, Exact(u"1e-200"), 2}, u"1.4142135623731E-200"}));

// 0.30000000000000004 rounds to 15 digits as 0.3, and unreadable text gives nullopt rather than an
// empty string.
TEST(RoundedTyped, RepeatsATypedNumberRoundedAndRefusesText) {
  EXPECT_EQ(RoundedTyped(u"３．５"), u"3.5");
  EXPECT_EQ(RoundedTyped(u"0.30000000000000004"), u"0.3");
  EXPECT_EQ(RoundedTyped(u"1e-99999999"), u"0");  // too long to read exactly: its double
  EXPECT_EQ(RoundedTyped(u"abc"), std::nullopt);
}

}  // namespace
}  // namespace qingyan
