/*
 * Checks the calorie level for generated menus against a real settings file in a scratch folder.
 * Each case writes the file's text first, then opens a SettingsStore on it and gives that to the
 * model together with the requested level, a variable the model changes through a reference. The
 * level thus lives in two places, the file and the running program, and confirming the field has
 * to change both or neither. Messages go to a recorder, so refusals can be compared word for word.
 */
#include "models/menu_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/base/messenger.h"
#include "domain/files/settings_store.h"
#include "domain/core/scratch_folder.h"

namespace px {
namespace {

class RecordingMessenger : public Messenger {
 public:
  Answer show(std::string_view text, MessageIcon, AnswerSet) override {
    // Copied into a string, because the view may point to text that is gone once the call returns.
    shown.emplace_back(text);
    return Answer::kOk;
  }
  std::vector<std::string> shown;
};

class MenuOptionsTest : public ::testing::Test {
 protected:
  void seed(const std::string& text) { testing::putFile(path(), Bytes(text.begin(), text.end())); }
  std::string path() const { return folder.file("palatix.ini"); }
  std::string fileText() const {
    const Bytes b = testing::fileBytes(path());
    return std::string(b.begin(), b.end());
  }
  testing::ScratchFolder folder;
  RecordingMessenger messenger;
};

TEST_F(MenuOptionsTest, FieldShowsTheStoredLevelWithinRange) {
  struct Case {
    const char* file;
    const char* field;
  };
  for (Case c :
       {// No level stored: the caloric need of the profile, or of the profile dialog's
        // defaults (40 years, 180 lb, level 5) while there is none.
        Case{"", "2649"}, Case{"[Caloric Need]\nAge=30\nWeight=130\nIdeal Weight=130\nActivity=2\nSex=1\n", "1625"},
        Case{"[Caloric Need]\nAge=80\nWeight=100\nIdeal Weight=100\nActivity=1\nSex=1\n", "800"},
        Case{"[Caloric Need]\nAge=30\nWeight=130\nIdeal Weight=130\nActivity=2\n[Options]\nZorbel calories=2200\n",
             "2200"},
        Case{"[Options]\nZorbel calories=5000\n", "3000"}, Case{"[Options]\nZorbel calories=500\n", "800"},
        Case{"[options]\nzorbel CALORIES=1800\n", "1800"}}) {
    seed(c.file);
    SettingsStore settings(path());
    // Zero, so a level shown in the field must come from the file or the profile and not from this
    // variable.
    std::int16_t requested = 0;
    EXPECT_EQ(MenuOptionsModel(settings, requested).fieldText(), c.field) << c.file;
    // The menu button generates at the level the field shows until a level is
    // stored, then at the level the program holds.
    const bool stored = std::string(c.file).find("orbel") != std::string::npos;
    // A stored level only decides which source is used and is not itself the result: with 5000
    // stored the answer is still the 1234 passed in, while with an empty file it is 2649, as in
    // the field.
    EXPECT_EQ(menuCaloriesToGenerate(settings, 1234), stored ? 1234 : std::stoi(c.field)) << c.file;
  }
}

TEST_F(MenuOptionsTest, OkRefusesAnythingButAWholeNumberFrom800To3000) {
  const std::string stored = "[Options]\nZorbel calories=1800\n";
  struct Case {
    const char* field;
    const char* message;
  };
  // A whole number outside the range gets the range message, even one of twenty digits that fits
  // no integer type; text that is not a whole number gets the other one.
  const Case cases[] = {
      {"500", "Please enter an integer between 800 and 3000."},
      {"799", "Please enter an integer between 800 and 3000."},
      {"3001", "Please enter an integer between 800 and 3000."},
      {"-1000", "Please enter an integer between 800 and 3000."},
      {"99999999999999999999", "Please enter an integer between 800 and 3000."},
      {"", "Please enter an integer."},
      {"abc", "Please enter an integer."},
      {"12x", "Please enter an integer."},
      {"1 800", "Please enter an integer."},
      {"-", "Please enter an integer."},
  };
  for (const Case& c : cases) {
    seed(stored);
    std::int16_t requested = 1800;
    SettingsStore settings(path());
    MenuOptionsModel model(settings, requested);
    model.setFieldText(c.field);
    messenger.shown.clear();
    EXPECT_FALSE(model.confirm(messenger).accepted) << c.field;
    EXPECT_EQ(messenger.shown, std::vector<std::string>{c.message}) << c.field;
    // The whole file is compared, so even a rewrite that kept the level but changed the layout
    // would show.
    EXPECT_EQ(fileText(), stored) << "nothing is stored for " << c.field;
    EXPECT_EQ(requested, 1800);
  }
}

TEST_F(MenuOptionsTest, OkStoresTheLevelAndMakesItTheRequestedOne) {
  // Both ends of the range are accepted, and so are spaces around the number and a plus sign; the
  // file gets the plain number.
  for (auto [field, value] :
       {std::pair<const char*, int>{"800", 800}, {"3000", 3000}, {" 2000 ", 2000}, {"+1500", 1500}}) {
    // Another key in the same section, which must survive with the new key written after it.
    seed("[Options]\nFat Warning Percent=30\n");
    std::int16_t requested = 0;
    SettingsStore settings(path());
    MenuOptionsModel model(settings, requested);
    model.setFieldText(field);
    messenger.shown.clear();
    const auto outcome = model.confirm(messenger);
    EXPECT_TRUE(outcome.accepted);
    EXPECT_TRUE(outcome.saved.ok());
    EXPECT_TRUE(messenger.shown.empty());
    EXPECT_EQ(requested, value);
    EXPECT_EQ(fileText(), "[Options]\nFat Warning Percent=30\nZorbel calories=" + std::to_string(value) + "\n");
  }
}

TEST_F(MenuOptionsTest, RequestedLevelIsReadWithoutRangeCheck) {
  struct Case {
    const char* file;
    std::int16_t requested;
  };
  // Unlike the field, this reading does not pull the level into 800 to 3000. The value is cut to
  // 16 bits: 40000 - 65536 = -25536.
  for (Case c : {Case{"", 0}, Case{"[Options]\nZorbel calories=500\n", 500},
                 Case{"[Options]\nZorbel calories=5000\n", 5000}, Case{"[Options]\nZorbel calories=40000\n", -25536}}) {
    seed(c.file);
    EXPECT_EQ(storedRequestedMenuCalories(SettingsStore(path())), c.requested) << c.file;
  }
}

}  // namespace
}  // namespace px
