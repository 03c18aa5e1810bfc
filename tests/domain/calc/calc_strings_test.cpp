/*
 * Looks up the string ids of the calculator dialogs and expects a non-empty text for each, so that
 * an id without an entry in the table fails here instead of showing as a blank label.
 */
#include "domain/calc/calc_strings.h"

#include <gtest/gtest.h>

#include "resources/string_table.h"

namespace px {
namespace {

// Every text the calculator dialogs show by id is in the string table.
TEST(CalcStrings, EveryIdHasAText) {
  using namespace calc_sid;
  // These ids are listed one by one; ids that form a run are walked by the loops below. A new
  // single id has to be added here to be checked.
  const int ids[] = {kMale,
                     kFemale,
                     kOk,
                     kYou,
                     kNormalWeightCaption,
                     kYourHeightLabel,
                     kSexLabel,
                     kAgeLabel,
                     kNormalWeightLabel,
                     kAgeYoung,
                     kAgeOlder,
                     kHeightPattern,
                     kWeightRangePattern,
                     kBmiCaption,
                     kBmiOr,
                     kBmiPercentLabel,
                     kBmiEstimateLabel,
                     kBmiComparedLabel,
                     kBmiIsLabel,
                     kBmiPercentSign,
                     kBmiPrint,
                     kBmiAverageBar,
                     kBmiObeseBar,
                     kCentimetrePattern,
                     kHeartRateCaption,
                     kRangePattern,
                     kCholesterolCaption,
                     kMgPerDl,
                     kHeartRiskLabel,
                     kEstimateLdl,
                     kSave,
                     kNormBottom,
                     kNormMiddle,
                     kNormTop};
  for (int id : ids) EXPECT_FALSE(str(id).empty()) << id;
  for (int id = kCauseTotalDeaths; id < kCauseTotalDeaths + 6; ++id) EXPECT_FALSE(str(id).empty()) << id;
  // Here both ends are named constants and included, whereas the loops with a fixed count stop
  // before first plus count.
  for (int id = kHeartRateFirstLabel; id <= kHeartRateLastLabel; ++id) EXPECT_FALSE(str(id).empty()) << id;
  for (int id = kAgeGroupFirst; id < kAgeGroupFirst + 5; ++id) EXPECT_FALSE(str(id).empty()) << id;
  // The walk relies on the ids from kLow to kRiskVeryHigh being consecutive, so a number left
  // unused between them would fail.
  for (int id = kLow; id <= kRiskVeryHigh; ++id) EXPECT_FALSE(str(id).empty()) << id;
}

}  // namespace
}  // namespace px
