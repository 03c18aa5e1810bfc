/*
 * Checks the target heart rate dialog: the range worked out from age, the exercise rate worked out
 * from a ten-second pulse, and the gauge that sets one against the other. Most tests seed an age
 * and a pulse, open the model on that file and read its texts back by control number. The later
 * ones move the spins, compare the controls to redraw, and make sure that only confirming writes
 * to the file.
 */
#include "models/calc/target_heart_rate_model.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "domain/calc/settings_file.h"
#include "domain/files/settings_store.h"

namespace px {
namespace {

using testing_support::SettingsFile;
using Entries = std::map<std::string, std::string>;

// Red is in the lowest byte and green in the one above it, so yellow, which is both, is
// 0x0000FFFF.
constexpr std::uint32_t kYellow = 0x0000FFFF, kGreen = 0x0000FF00, kRed = 0x000000FF;

// Opens the dialog model on a settings file holding just this age and pulse.
struct Opened {
  // The comma expression seeds the file before the store receives its path. It relies on file
  // being declared ahead of settings, and settings ahead of model, since members are built in that
  // order.
  explicit Opened(int age, int pulse)
      : settings(
            (file.seed("[THR]\nAge=" + std::to_string(age) + "\nPulse=" + std::to_string(pulse) + "\n"), file.path())),
        model(settings) {}
  SettingsFile file;
  SettingsStore settings;
  TargetHeartRateModel model;
};

// The maximum rate is 220 less the age, and the range runs from 65% to 85% of it with fractions
// cut off. At 15 that is 205, giving 133.25 and 174.25, shown as "133 - 174". The ten-second range
// divides the shown ends by 6 and cuts again: 133 / 6 = 22.2 and 174 / 6 = 29.
TEST(TargetHeartRate, RangesByAge) {
  struct Case {
    std::uint16_t age, maxRate;
    const char* perMinute;
    const char* per10Seconds;
  };
  // The upper ends at 20 and 60 are one below the exact 170 and 136.
  const Case cases[] = {
      {40, 180, "117 - 152", "19 - 25"}, {20, 200, "130 - 169", "21 - 28"}, {60, 160, "104 - 135", "17 - 22"},
      {15, 205, "133 - 174", "22 - 29"}, {65, 155, "100 - 131", "16 - 21"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.age);
    EXPECT_EQ(MaxHeartRate(c.age), c.maxRate);
    Opened opened(c.age, 22);
    EXPECT_EQ(opened.model.controlText(1000), c.perMinute);
    EXPECT_EQ(opened.model.controlText(229), c.per10Seconds);
  }
}

// The exercise rate is the pulse times 6, and the gauge is its share of the maximum rate, cut
// down: 26 * 6 = 156, and 156 / 180 = 86.7% gives 86, just into red.
TEST(TargetHeartRate, ExerciseRateAndGauge) {
  struct Case {
    int age, pulse;
    const char* ehr;
    std::uint16_t percent;
    std::uint32_t color;
  };
  const Case cases[] = {
      {40, 22, "132", 73, kGreen}, {40, 19, "114", 63, kYellow}, {40, 20, "120", 66, kGreen},
      {40, 25, "150", 83, kGreen}, {40, 26, "156", 86, kRed},    {15, 10, "60", 29, kYellow},
      {65, 34, "204", 131, kRed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "age " << c.age << ", pulse " << c.pulse);
    Opened opened(c.age, c.pulse);
    EXPECT_EQ(opened.model.controlText(227), c.ehr);
    EXPECT_EQ(opened.model.gaugePercent(), c.percent);
    // The percentage itself may pass 100, as with 204 of 155 giving 131, but the filled part of
    // the gauge stops at 100.
    EXPECT_EQ(opened.model.gauge().floodPercent, c.percent > 100 ? 100 : c.percent);
    EXPECT_EQ(opened.model.gauge().floodColor, c.color);
  }
  EXPECT_EQ(HeartRateGaugeColor(64), kYellow);
  EXPECT_EQ(HeartRateGaugeColor(65), kGreen);
  EXPECT_EQ(HeartRateGaugeColor(85), kGreen);
  EXPECT_EQ(HeartRateGaugeColor(86), kRed);
}

TEST(TargetHeartRateModel, OpensWithDefaultsAndClampsStoredValues) {
  {
    SettingsFile file;
    SettingsStore settings(file.path());
    TargetHeartRateModel model(settings);
    EXPECT_EQ(model.age(), 40);
    EXPECT_EQ(model.pulse(), 22);
    EXPECT_EQ(model.controlText(168), "40");
    EXPECT_EQ(model.controlText(228), "22");
    EXPECT_EQ(model.controlText(1000), "117 - 152");
    const auto spins = model.spinSetups();
    ASSERT_EQ(spins.size(), 2u);
    EXPECT_EQ(spins[0].control, 169);
    EXPECT_EQ(spins[1].control, 225);
    for (const auto& spin : spins) {
      EXPECT_EQ(spin.delay, 80);
      EXPECT_FALSE(spin.foreColor.has_value());
    }
  }
  // Stored values are brought into 15 to 65 for age and 10 to 34 for pulse. The last pair lies
  // exactly on two bounds and must come through unchanged.
  const std::pair<std::pair<int, int>, std::pair<int, int>> cases[] = {
      {{70, 99}, {65, 34}}, {{3, 0}, {15, 10}}, {{15, 34}, {15, 34}}};
  for (const auto& [stored, read] : cases) {
    Opened opened(stored.first, stored.second);
    EXPECT_EQ(opened.model.age(), read.first);
    EXPECT_EQ(opened.model.pulse(), read.second);
  }
}

TEST(TargetHeartRateModel, AgeSpinRecomputesEvenAtItsBounds) {
  Opened opened(64, 22);
  TargetHeartRateModel& model = opened.model;
  EXPECT_EQ(model.ageUp(), (RefreshedControls{168, 1000, 229, 226}));
  EXPECT_EQ(model.controlText(1000), "100 - 131");
  EXPECT_EQ(model.gaugePercent(), 85);
  // At 65 the age text is missing from the list because it did not change, yet the range and gauge
  // are still refreshed. The pulse spin differs: at its bounds it returns an empty list.
  EXPECT_EQ(model.ageUp(), (RefreshedControls{1000, 229, 226}));
  EXPECT_EQ(model.age(), 65);
  model.ageDown();
  EXPECT_EQ(model.age(), 64);
  EXPECT_EQ(model.maxRate(), 156);
  EXPECT_EQ(model.gaugePercent(), 84);

  // Both files in this test get the same path, which is made from the test's name, so this one
  // replaces the first. That does no harm as the first model is not used again.
  Opened young(15, 22);
  EXPECT_EQ(young.model.ageDown(), (RefreshedControls{1000, 229, 226}));
  EXPECT_EQ(young.model.age(), 15);
}

TEST(TargetHeartRateModel, PulseSpinDoesNothingAtItsBounds) {
  Opened opened(40, 33);
  TargetHeartRateModel& model = opened.model;
  EXPECT_EQ(model.pulseUp(), (RefreshedControls{228, 227, 226}));
  EXPECT_EQ(model.controlText(228), "34");
  EXPECT_EQ(model.controlText(227), "204");
  EXPECT_EQ(model.pulseUp(), RefreshedControls{});
  EXPECT_EQ(model.pulse(), 34);

  Opened low(40, 11);
  EXPECT_EQ(low.model.pulseDown(), (RefreshedControls{228, 227, 226}));
  // 10 * 6 = 60, and 60 of 180 is 33.3%, cut to 33.
  EXPECT_EQ(low.model.gaugePercent(), 33);
  EXPECT_EQ(low.model.pulseDown(), RefreshedControls{});
  EXPECT_EQ(low.model.pulse(), 10);
}

TEST(TargetHeartRateModel, ConfirmWritesAgeAndPulseAndCancelNothing) {
  SettingsFile file;
  const std::string seeded = "; mine\n[THR]\nAge=30\n";
  file.seed(seeded);
  {
    SettingsStore settings(file.path());
    TargetHeartRateModel model(settings);
    model.ageUp();
    model.pulseDown();
  }
  // Comparing bytes also covers the comment line at the top, which a rewrite of the file could
  // lose.
  EXPECT_EQ(file.bytes(), seeded);
  {
    SettingsStore settings(file.path());
    TargetHeartRateModel model(settings);
    model.ageUp();
    model.pulseDown();
    ASSERT_TRUE(model.confirm().ok());
  }
  // The second model starts from age 30 again because the first left no trace, hence 31 and not
  // 32. The pulse was never stored, so 21 is one below the default of 22.
  EXPECT_EQ(file.entries(), (Entries{{"THR/Age", "31"}, {"THR/Pulse", "21"}}));
}

}  // namespace
}  // namespace px
