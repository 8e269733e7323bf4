/*
 * Tests ExactWeightedMean and ExactRange over value–frequency text pairs, reading each result
 * through Shown. Means and ranges stay exact fractions or decimals. An empty or cancelling
 * frequency total gives kUndefined, and numbers too extreme to hold exactly give kTooLong.
 */
#include "core/procedures/data_analysis_exact.h"

#include <gtest/gtest.h>

#include <vector>

#include "exact_shown.h"

namespace qingyan {
namespace {

using testing::kTooLong;
using testing::kUndefined;
using testing::Shown;

TEST(ExactDataAnalysis, WeightedMeanAndRangeOfTheTypedEntries) {
  const std::vector<DataEntry> entries{{u"3", u"2"}, {u"5", u"1"}, {u"-1.5", u"0"}};
  // (3·2 + 5·1 + (−1.5)·0) / 3 = 11/3. The zero-frequency −1.5 still sets the range, 5 − (−1.5) =
  // 6.5.
  EXPECT_EQ(Shown(ExactWeightedMean(entries)), u"11/3");
  EXPECT_EQ(Shown(ExactRange(entries)), u"6.5");

  const std::vector<DataEntry> decimals{{u"0.1", u"1"}, {u"0.2", u"1"}, {u"１２．５", u"2"}};
  // The full-width 12.5 is read as a number: (0.1 + 0.2 + 12.5·2) / 4 = 6.325.
  EXPECT_EQ(Shown(ExactWeightedMean(decimals)), u"6.325");
  EXPECT_EQ(Shown(ExactRange(decimals)), u"12.4");

  // fractions and powers of ten stay exact: (1/3·3 + 2/3·1.5 + 0.1·0.5) / (3 + 1.5 + 0.5) = 0.41
  const std::vector<DataEntry> fractions{{u"1/3", u"3"}, {u"2/3", u"1.5"}, {u"1×10⁻¹", u"1/2"}};
  EXPECT_EQ(Shown(ExactWeightedMean(fractions)), u"0.41");
  EXPECT_EQ(Shown(ExactRange(fractions)), u"17/30");  // 2/3 - 1/10

  // frequencies that cancel leave no mean
  const std::vector<DataEntry> cancelling{{u"1", u"0.1"}, {u"2", u"0.2"}, {u"3", u"-0.3"}};
  EXPECT_EQ(Shown(ExactWeightedMean(cancelling)), kUndefined);
  EXPECT_EQ(Shown(ExactWeightedMean({})), kUndefined);
  EXPECT_EQ(Shown(ExactRange({})), u"0");

  const std::vector<DataEntry> tiny{{u"1e-300", u"1"}, {u"1", u"1"}};
  EXPECT_EQ(Shown(ExactWeightedMean(tiny)), kTooLong);
  EXPECT_EQ(Shown(ExactRange(tiny)), kTooLong);
  const std::vector<DataEntry> unreadable{{u"1", u"1"}, {u"1e-99999999", u"1"}};
  EXPECT_EQ(Shown(ExactRange(unreadable)), kTooLong);
}

}  // namespace
}  // namespace qingyan
