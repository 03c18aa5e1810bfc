/*
 * Checks how the analysis state takes requirements, preferred ranges and the fat warning level
 * from the settings, and how the fat level dialog edits that level. Requirements are cached behind
 * a changed flag, so a new profile counts only once the flag is raised. The dialog model works on
 * its own copy of the level, read when it is built; confirm() is the step that passes it on to
 * both the settings and the shared state. Settings are therefore seeded before a model is made or
 * a load is called.
 */
#include "domain/analysis/analysis_state.h"

#include <gtest/gtest.h>

#include "../calc/settings_file.h"
#include "domain/analysis/requirements.h"
#include "domain/analysis/analysis_strings.h"
#include "models/fat_warning_level.h"
#include "domain/base/messenger.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/files/settings_store.h"
#include "resources/string_table.h"

namespace px {
namespace {

using testing_support::SettingsFile;

// Tests here always store a profile: any forced dialog is a failure.
class NoDialogs : public DialogLauncher {
 public:
  // Returning false after recording the failure lets the calling code carry on as if the dialog
  // had not been completed.
  bool runDialog(int id) override {
    ADD_FAILURE() << "dialog " << id << " was forced open";
    return false;
  }
};

// GoogleTest builds a new fixture for each test, so a raised flag or a loaded level does not reach
// the next one.
class AnalysisStateTest : public ::testing::Test {
 protected:
  // Must stay declared before settings, whose initialiser uses its path: members are built in
  // declaration order.
  SettingsFile file;
  SettingsStore settings{file.path()};
  AnalysisState state;
  NoDialogs dialogs;
};

TEST_F(AnalysisStateTest, RequirementsAreRecomputedOnlyAfterTheFlagWasRaised) {
  file.seed("[Caloric Need]\nAge=40\nIdeal Weight=180\nActivity=5\n");
  // Nothing is computed without this; computeRequirements then lowers the flag itself.
  state.raiseRequirementsChanged();
  state.computeRequirements(settings, dialogs);
  EXPECT_EQ(state.requirements(), ComputeRequirements(40, 180, 5, 0));
  EXPECT_FALSE(state.requirementsChanged());

  // Changing the settings does not raise the flag, so the refresh below returns false and the
  // values for a weight of 180 stay.
  ASSERT_TRUE(settings.writeInt("Caloric Need", "Ideal Weight", 150).ok());
  EXPECT_FALSE(state.refreshRequirements(settings, dialogs));
  EXPECT_EQ(state.requirements()[kEnergy], 2649);  // still the old profile

  state.raiseRequirementsChanged();
  EXPECT_TRUE(state.refreshRequirements(settings, dialogs));
  EXPECT_EQ(state.requirements(), ComputeRequirements(40, 150, 5, 0));
  EXPECT_FALSE(state.requirementsChanged());
}

TEST_F(AnalysisStateTest, PreferredRangesComeFromTheSettings) {
  // F keys hold lower ends and T keys upper ends. Energy has F1 but no T1, so its upper end falls
  // back to 9999.
  file.seed("[NIP]\nF1=2000\nT27=5\n");
  state.loadPreferredRanges(settings, dialogs);
  EXPECT_EQ(state.preferredFrom()[kEnergy], 2000);
  EXPECT_EQ(state.preferredTo()[kEnergy], 9999);
  EXPECT_EQ(state.preferredTo()[kAlcohol], 5);
}

TEST_F(AnalysisStateTest, FatWarningLevelIsReadAsItStandsAndStoredWhenSet) {
  state.loadFatWarningLevel(settings);
  // Nothing has been seeded yet, so this is the default for a missing entry.
  EXPECT_EQ(state.fatWarningLevel(), 30);
  file.seed("[Options]\nFat Warning Percent=150\n");
  state.loadFatWarningLevel(settings);
  EXPECT_EQ(state.fatWarningLevel(), 150);  // no cap when a window reads it
  EXPECT_TRUE(state.setFatWarningLevel(12, settings).ok());
  EXPECT_EQ(state.fatWarningLevel(), 12);
  // The fallback of 0 differs from 12, so a level that was never written could not pass.
  EXPECT_EQ(settings.readInt("Options", "Fat Warning Percent", 0), 12);
}

// ---- dialog 116 ---------------------------------------------------------------------

class FatWarningLevelTest : public AnalysisStateTest {};

TEST_F(FatWarningLevelTest, OpensWithTheStoredLevelCappedAt99) {
  struct Case {
    const char* stored;
    int shown;
  } cases[] = {{"", 30},
               {"[Options]\nFat Warning Percent=45\n", 45},
               {"[Options]\nFat Warning Percent=150\n", 99},
               {"[Options]\nFat Warning Percent=100\n", 99},
               {"[Options]\nFat Warning Percent=0\n", 0}};
  // The model is built inside the loop because it reads the level on construction. An absent entry
  // gives 30, and both 100 and 150 open as 99.
  for (const Case& c : cases) {
    file.seed(c.stored);
    FatWarningLevelModel model(settings, state);
    EXPECT_EQ(model.value(), c.shown) << c.stored;
    EXPECT_EQ(model.controlText(174), std::to_string(c.shown)) << c.stored;
  }
  FatWarningLevelModel model(settings, state);
  EXPECT_EQ(model.controlText(175), "");
  ASSERT_EQ(model.spinSetups().size(), 1u);
  EXPECT_EQ(model.spinSetups()[0].control, 175);
  EXPECT_EQ(model.spinSetups()[0].delay, 50);
  EXPECT_EQ(str(analysis_sid::kFatWarningCaption), "SET FAT WARNING LEVEL");
}

TEST_F(FatWarningLevelTest, SpinStepsWithinZeroTo99) {
  file.seed("[Options]\nFat Warning Percent=1\n");
  FatWarningLevelModel low(settings, state);
  // A step that changes the level names control 174 for redrawing; a step against a limit returns
  // an empty list, and the level does not wrap round.
  EXPECT_EQ(low.down(), RefreshedControls{174});
  EXPECT_EQ(low.value(), 0);
  EXPECT_EQ(low.down(), RefreshedControls{});  // stays at 0
  EXPECT_EQ(low.value(), 0);
  EXPECT_EQ(low.up(), RefreshedControls{174});
  EXPECT_EQ(low.controlText(174), "1");

  file.seed("[Options]\nFat Warning Percent=98\n");
  FatWarningLevelModel high(settings, state);
  EXPECT_EQ(high.up(), RefreshedControls{174});
  EXPECT_EQ(high.up(), RefreshedControls{});  // stays at 99
  EXPECT_EQ(high.value(), 99);
}

TEST_F(FatWarningLevelTest, OkStoresTheLevelAndAppliesItAtOnce) {
  file.seed("[Options]\nFat Warning Percent=150\nZorbel calories=1200\n");
  state.loadFatWarningLevel(settings);
  FatWarningLevelModel model(settings, state);
  // The stored 150 opens as 99, so one step down gives 98, while the shared state keeps the
  // uncapped 150 until confirm().
  model.down();
  EXPECT_EQ(state.fatWarningLevel(), 150);  // nothing applies before OK
  EXPECT_TRUE(model.confirm().ok());
  EXPECT_EQ(state.fatWarningLevel(), 98);
  // Comparing all entries also shows that saving the level keeps the other key in its section.
  EXPECT_EQ(file.entries(), (std::map<std::string, std::string>{{"Options/Fat Warning Percent", "98"},
                                                                {"Options/Zorbel calories", "1200"}}));
}

TEST_F(FatWarningLevelTest, CancelChangesNothing) {
  file.seed("[Options]\nFat Warning Percent=40\n");
  const std::string before = file.bytes();
  state.loadFatWarningLevel(settings);
  {
    // Leaves scope without confirm(), which is what cancelling amounts to; destroying the model
    // must store nothing.
    FatWarningLevelModel model(settings, state);
    model.up();
  }
  // Compares bytes, so even a rewrite with equal values but another layout would be noticed.
  EXPECT_EQ(file.bytes(), before);
  EXPECT_EQ(state.fatWarningLevel(), 40);
}

}  // namespace
}  // namespace px
