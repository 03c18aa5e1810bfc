/*
 * Checks the desirable weight calculator at two levels: the free functions that turn height in
 * inches, age group and sex code into a weight range, and the dialog model built on them. A model
 * test seeds a settings file, opens a store on its path, builds the model on the store, acts, then
 * reads the model or the file itself. Nested blocks end one model and store before the next opens,
 * so a reopened dialog can only show what was written. Controls go by number: 160 shows the
 * height, 161 is its spin, 167 shows the range.
 */
#include <unistd.h>
#include <cstdio>
#include "models/calc/desirable_weight_model.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "domain/calc/settings_file.h"
#include "domain/files/settings_store.h"

namespace px {
namespace {

using testing_support::SettingsFile;
using Entries = std::map<std::string, std::string>;

// One expected range. The sex is a code and not a flag, because values above 1 have to be tried
// too.
struct RangeCase {
  std::uint16_t height;
  bool young;
  std::uint16_t sex;
  const char* text;
};

TEST(NormalWeightRange, RangesInPoundsAndKilograms) {
  // Kilograms are cut, not rounded: 180 lbs. is 81.6 kg and shows as 81. The rows with 57 and 80
  // inches are the two ends of the height range the model allows.
  const RangeCase cases[] = {
      {68, false, 0, "148 - 180 lbs.    or    67 - 81 kg."},
      {64, true, 1, "112 - 138 lbs.    or    50 - 62 kg."},
      {60, true, 0, "101 - 127 lbs.    or    45 - 57 kg."},
      {60, false, 1, "108 - 131 lbs.    or    48 - 59 kg."},
      {57, true, 1, "86 - 106 lbs.    or    39 - 48 kg."},
      {80, false, 0, "199 - 243 lbs.    or    90 - 110 kg."},
      // Female high ends whose exact product with 0.95 is a whole number come out one lower.
      {68, false, 1, "141 - 170 lbs.    or    63 - 77 kg."},
      {71, true, 1, "138 - 170 lbs.    or    62 - 77 kg."},
      {72, false, 1, "157 - 189 lbs.    or    71 - 85 kg."},
      // Pregnant and lactating conditions count as male.
      {68, false, 2, "148 - 180 lbs.    or    67 - 81 kg."},
      {68, false, 4, "148 - 180 lbs.    or    67 - 81 kg."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.height << " in, young " << c.young << ", sex " << c.sex);
    EXPECT_EQ(WeightRangeText(NormalWeightRange(c.height, c.young, c.sex)), c.text);
  }
  // The base is a figure of its own and not the low end on show: for a man of 68 inches in the
  // older group it is 141, while the range starts at 148.
  EXPECT_EQ(NormalWeightBase(68, false), 141);
  EXPECT_EQ(NormalWeightBase(57, true), 86);
}

// Centimetres are cut as well: 68 inches is 172.72 cm and reads 172, 57 inches is 144.78 cm and
// reads 144. At 72 inches the 0 after the feet must still be printed.
TEST(NormalWeightRange, HeightText) {
  EXPECT_EQ(DesirableHeightText(68), "5'8\"   or   172 cm.");
  EXPECT_EQ(DesirableHeightText(57), "4'9\"   or   144 cm.");
  EXPECT_EQ(DesirableHeightText(72), "6'0\"   or   182 cm.");
  EXPECT_EQ(DesirableHeightText(80), "6'8\"   or   203 cm.");
}

// With nothing seeded the model falls back to 68 inches, the older group and male, so it shows the
// same text as the first row of the range table.
TEST(DesirableWeightModel, OpensWithDefaultsOnEmptySettings) {
  SettingsFile file;
  SettingsStore settings(file.path());
  DesirableWeightModel model(settings);
  EXPECT_EQ(model.height(), 68);
  EXPECT_FALSE(model.young());
  EXPECT_FALSE(model.female());
  EXPECT_EQ(model.baseWeight(), 141);
  EXPECT_EQ(model.controlText(160), "5'8\"   or   172 cm.");
  EXPECT_EQ(model.controlText(167), "148 - 180 lbs.    or    67 - 81 kg.");

  const SpinSetup spin = model.heightSpinSetup();
  EXPECT_EQ(spin.control, 161);
  EXPECT_EQ(spin.delay, 150);
  EXPECT_EQ(spin.spinOrientation, 1);
  EXPECT_EQ(spin.foreColor, 0x00FF00FFu);
  EXPECT_EQ(spin.borderThickness, 1);
  EXPECT_EQ(spin.tdThickness, 2);
}

// A missing height gives the default 68, but a stored one is read as a number and then held within
// 57 to 80: 90 becomes 80, 10 becomes 57, and "abc" ends at 57, not at 68. An age of 7 opens as
// young just as 1 does.
TEST(DesirableWeightModel, OpeningClampsHeightAndReadsSexFromCaloricNeed) {
  struct Case {
    const char* file;
    std::uint16_t height;
    bool young;
    bool female;
  };
  const Case cases[] = {
      {"[Recommended Weight]\nHeight=90\nAge=0\n", 80, false, false},
      {"[Recommended Weight]\nHeight=10\nAge=7\n", 57, true, false},
      {"[Recommended Weight]\nHeight=abc\n", 57, false, false},
      {"[Caloric Need]\nSex=1\n", 68, false, true},
      // Pregnant opens as male; the desirable weight's own "Sex" is never read.
      {"[Caloric Need]\nSex=2\n[Recommended Weight]\nSex=1\n", 68, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    SettingsFile file;
    file.seed(c.file);
    SettingsStore settings(file.path());
    DesirableWeightModel model(settings);
    EXPECT_EQ(model.height(), c.height);
    EXPECT_EQ(model.young(), c.young);
    EXPECT_EQ(model.female(), c.female);
  }
}

// The returned list names the controls to refresh. A step that moves the height gives 160 and 167;
// a step blocked at 57 or 80 leaves out 160 but still names 167.
TEST(DesirableWeightModel, HeightSpinStopsAtBoundsButAlwaysRecomputes) {
  SettingsFile file;
  file.seed("[Recommended Weight]\nHeight=79\n");
  SettingsStore settings(file.path());
  DesirableWeightModel model(settings);

  EXPECT_EQ(model.heightUp(), (RefreshedControls{160, 167}));
  EXPECT_EQ(model.height(), 80);
  EXPECT_EQ(model.rangeText(), "199 - 243 lbs.    or    90 - 110 kg.");
  EXPECT_EQ(model.heightUp(), (RefreshedControls{167}));
  EXPECT_EQ(model.height(), 80);

  // From 80 it takes 23 steps to reach 57, so the last 7 of the 30 press against the lower bound
  // and must not pass it.
  for (int i = 0; i < 30; ++i) model.heightDown();
  EXPECT_EQ(model.height(), 57);
  EXPECT_EQ(model.heightDown(), (RefreshedControls{167}));
  EXPECT_EQ(model.heightText(), "4'9\"   or   144 cm.");
}

TEST(DesirableWeightModel, RadiosRecomputeTheRange) {
  SettingsFile file;
  file.seed("[Recommended Weight]\nHeight=64\n");
  SettingsStore settings(file.path());
  DesirableWeightModel model(settings);

  EXPECT_EQ(model.chooseYoung(), (RefreshedControls{167}));
  EXPECT_EQ(model.chooseFemale(), (RefreshedControls{167}));
  EXPECT_EQ(model.rangeText(), "112 - 138 lbs.    or    50 - 62 kg.");
  // Pressing the other two radios must undo the first two completely. Each range has to be worked
  // out afresh from height, age group and sex; adjusting the previous result would not bring back
  // 130 to 158.
  model.chooseMale();
  model.chooseOlder();
  EXPECT_EQ(model.range().low, 130);
  EXPECT_EQ(model.range().high, 158);
  EXPECT_EQ(model.baseWeight(), 124);
}

// Metric units swap the two halves of each text and move the punctuation, but the numbers stay
// those of the US form. The spin still steps in whole inches, so four steps lead from 68 to 64.
TEST(DesirableWeightModel, MetricUnitsLeadWithCentimetresAndKilograms) {
  SettingsFile file;
  file.seed("[Options]\nUnits=metric\n[Recommended Weight]\nHeight=68\n");
  SettingsStore settings(file.path());
  DesirableWeightModel model(settings);
  EXPECT_EQ(model.controlText(160), "172 cm   or   5'8\".");
  EXPECT_EQ(model.controlText(167), "67 - 81 kg.    or    148 - 180 lbs.");
  model.chooseFemale();
  model.chooseYoung();
  model.heightDown();
  model.heightDown();
  model.heightDown();
  model.heightDown();  // 64 inches
  EXPECT_EQ(model.controlText(160), "162 cm   or   5'4\".");
  EXPECT_EQ(model.controlText(167), "50 - 62 kg.    or    112 - 138 lbs.");
}

// The model holds whole inches, which cannot give back 173 cm, so the typed form is kept beside
// them and stored under its own key.
TEST(DesirableWeightModel, AHeightTypedInCentimetresShowsBackAsTyped) {
  for (const char* units : {"US", "metric"}) {
    SCOPED_TRACE(units);
    SettingsFile file;
    file.seed(std::string("[Options]\nUnits=") + units + "\n");
    const bool metric = std::string(units) == "metric";
    {
      SettingsStore settings(file.path());
      DesirableWeightModel model(settings);
      // 173 cm is 68.11 inches: 68, whose centimetres alone would read 172.
      EXPECT_EQ(model.typeMeasure(161, 68, Measure{{173, 0}, Unit::kCentimetre}), (RefreshedControls{160, 167}));
      EXPECT_EQ(model.heightText(), metric ? "173 cm   or   5'8\"." : "5'8\"   or   173 cm.");
      ASSERT_TRUE(model.confirm().ok());
    }
    EXPECT_EQ(file.entries().at("Recommended Weight/Height"), "68");
    EXPECT_EQ(file.entries().at("Recommended Weight/Height as typed"), "173 cm");
    {
      SettingsStore settings(file.path());
      DesirableWeightModel model(settings);
      EXPECT_EQ(model.heightText(), metric ? "173 cm   or   5'8\"." : "5'8\"   or   173 cm.");
      // A step leaves the typed form behind, and OK clears it.
      model.heightUp();
      // This returns to 68, the very height that was typed, yet the typed form stays gone and the
      // centimetres are worked out from the inches again.
      model.heightDown();
      EXPECT_EQ(model.heightText(), metric ? "172 cm   or   5'8\"." : "5'8\"   or   172 cm.");
      ASSERT_TRUE(model.confirm().ok());
    }
    // Clearing leaves the key in the file with empty text; at() would throw if the key had been
    // removed.
    EXPECT_EQ(file.entries().at("Recommended Weight/Height as typed"), "");
  }
  // A typed form that no longer gives the inches stored is not shown; one kept by
  // the body mass index comes with its height while this calculator has none.
  const struct {
    const char* file;
    const char* text;
  } cases[] = {
      {"[Recommended Weight]\nHeight=70\nHeight as typed=173 cm\n", "5'10\"   or   177 cm."},
      {"[BMI]\nHeight=68\nHeight as typed=173 cm\n", "5'8\"   or   173 cm."},
      {"[BMI]\nHeight=68\nHeight as typed=173 cm\n[Recommended Weight]\nHeight=68\n", "5'8\"   or   172 cm."},
  };
  // 173 cm gives 68 inches, so beside a stored 70 it is dropped and 177 cm is shown. In the last
  // case both heights are 68, but this calculator has a height of its own, so the typed form under
  // "BMI" is not borrowed.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    SettingsFile file;
    file.seed(c.file);
    SettingsStore settings(file.path());
    DesirableWeightModel model(settings);
    EXPECT_EQ(model.heightText(), c.text);
  }
}

// The sex is read from one section and written to another: "Caloric Need" at opening, "Recommended
// Weight" on OK. Comparing all entries also proves that "Caloric Need" keeps its 3 and that no
// typed height key appears when none was typed.
TEST(DesirableWeightModel, ConfirmWritesHeightAgeAndTheSexLastChosen) {
  SettingsFile file;
  file.seed("[Caloric Need]\nSex=3\n");
  {
    SettingsStore settings(file.path());
    DesirableWeightModel model(settings);
    model.heightUp();
    model.chooseYoung();
    ASSERT_TRUE(model.confirm().ok());
  }
  // Without a radio press the stored condition is written as it was read.
  EXPECT_EQ(file.entries(), (Entries{{"Caloric Need/Sex", "3"},
                                     {"Recommended Weight/Height", "69"},
                                     {"Recommended Weight/Age", "1"},
                                     {"Recommended Weight/Sex", "3"}}));
  {
    SettingsStore settings(file.path());
    DesirableWeightModel model(settings);
    EXPECT_EQ(model.height(), 69);
    EXPECT_TRUE(model.young());
    model.chooseFemale();
    ASSERT_TRUE(model.confirm().ok());
  }
  EXPECT_EQ(file.entries().at("Recommended Weight/Sex"), "1");
  {
    // The next opening takes the sex from "Caloric Need" again.
    SettingsStore settings(file.path());
    DesirableWeightModel model(settings);
    EXPECT_FALSE(model.female());
    // Going to female and back writes 0, not the 3 that was read: after a radio press the stored
    // condition is not restored.
    model.chooseFemale();
    model.chooseMale();
    ASSERT_TRUE(model.confirm().ok());
  }
  EXPECT_EQ(file.entries().at("Recommended Weight/Sex"), "0");
}

// Ending the block without confirm() is the cancel. The comparison is on bytes, so even a rewrite
// with equal values in another layout would fail.
TEST(DesirableWeightModel, CancelWritesNothing) {
  SettingsFile file;
  const std::string seeded = "[Caloric Need]\nSex=1\n[Recommended Weight]\nHeight=70\nAge=1\n";
  file.seed(seeded);
  {
    SettingsStore settings(file.path());
    DesirableWeightModel model(settings);
    model.heightUp();
    model.chooseMale();
    model.chooseOlder();
  }
  EXPECT_EQ(file.bytes(), seeded);

  // Opening on defaults and stepping must not create the file either.
  SettingsFile empty;
  {
    SettingsStore settings(empty.path());
    DesirableWeightModel model(settings);
    model.heightDown();
  }
  EXPECT_EQ(empty.bytes(), "<no file>");
}

TEST(DesirableWeightModel, ConfirmReportsAFailedWrite) {
  // A folder that cannot exist: its parent is a plain file (removed after the test).
  SettingsFile blocker;
  blocker.seed("");
  // Makes sure the empty file really exists. If it were missing, bytes() would give "<no file>",
  // and a folder could be made at its path, so the write might succeed.
  ASSERT_EQ(blocker.bytes(), "");
  SettingsStore settings(blocker.path() + "/palatix.ini");
  DesirableWeightModel model(settings);
  EXPECT_FALSE(model.confirm().ok());
}

}  // namespace
}  // namespace px
