#include "core/data_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qingyan {
namespace {

struct Split {
  std::u16string list;
  std::vector<TextSpan> pieces;
  friend void PrintTo(const Split& c, std::ostream* out) {
    *out << ::testing::PrintToString(c.list);
  }
};

class ListPiecesFind : public ::testing::TestWithParam<Split> {};

TEST_P(ListPiecesFind, EveryPieceBetweenSeparatorsWhereItWasTyped) {
  EXPECT_EQ(ListPieces(GetParam().list), GetParam().pieces);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ListPiecesFind,
    ::testing::Values(
        Split{u"3,5", {{0, 1}, {2, 1}}},
        // every separator, in runs, before the first piece and after the last
        Split{u"\n 3, 5,\t\t7\u30008 ,10\n", {{2, 1}, {5, 1}, {9, 1}, {11, 1}, {14, 2}}},
        Split{u"-1.5e3\r\n+2", {{0, 6}, {8, 2}}},
        // full-width separators count one unit each, a character beyond the basic plane two
        Split{u"３，５、ｘ", {{0, 1}, {2, 1}, {4, 1}}},
        Split{u"1 \U0001F600 2", {{0, 1}, {2, 2}, {5, 1}}},
        // a semicolon separates nothing
        Split{u"1;2 3", {{0, 3}, {4, 1}}}, Split{u"", {}}, Split{u" \t\r\n,，、\u3000", {}}));

TEST(ReadDataNumber, ReadsTheDecimalAndTheExactPartsOnce) {
  const auto typed = ReadDataNumber(u"１２．５");
  ASSERT_TRUE(typed.has_value());
  EXPECT_EQ(typed->nearest, 12.5);
  EXPECT_TRUE(typed->exact);
  EXPECT_EQ(typed->significand, 125);
  EXPECT_EQ(typed->exponent, -1);

  const auto negative = ReadDataNumber(u"-0.0300");
  ASSERT_TRUE(negative.has_value());
  EXPECT_EQ(negative->nearest, -0.03);
  EXPECT_EQ(negative->significand, -3);
  EXPECT_EQ(negative->exponent, -2);
}

// Below double range a number reads as 0 and still counts; one too long to read exactly is left
// to the decimal computation.
TEST(ReadDataNumber, TakesNumbersTooSmallOrTooLongForTheirExactParts) {
  const auto tiny = ReadDataNumber(u"1e-400");
  ASSERT_TRUE(tiny.has_value());
  EXPECT_EQ(tiny->nearest, 0);
  EXPECT_TRUE(tiny->exact);
  EXPECT_EQ(tiny->exponent, -400);

  const auto unreadable = ReadDataNumber(u"1e-99999999");
  ASSERT_TRUE(unreadable.has_value());
  EXPECT_EQ(unreadable->nearest, 0);
  EXPECT_FALSE(unreadable->exact);
}

TEST(ReadDataNumber, GivesThePromptForWhatCannotBeUsed) {
  for (const auto& [typed, prompt] : std::vector<std::pair<std::u16string, std::u16string_view>>{
           {u"abc", u"请输入有效的数字！"},
           {u"3,5", u"请输入有效的数字！"},
           {u"", u"请输入有效的数字！"},
           {u"1e400", u"数值超出范围！"},
           {u"－１Ｅ＋４００", u"数值超出范围！"}}) {
    const auto read = ReadDataNumber(typed);
    ASSERT_FALSE(read.has_value()) << ::testing::PrintToString(typed);
    EXPECT_EQ(read.error(), prompt) << ::testing::PrintToString(typed);
  }
}

}  // namespace
}  // namespace qingyan
