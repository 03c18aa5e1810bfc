// Saved meal templates: their names, their files in the Templates folder, and a
// damaged one.

#include "models/meal_templates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "domain/core/scratch_folder.h"

namespace px {
namespace {

TEST(MealTemplates, NamesThatAreNoFileNameAreRefused) {
  for (const char* good : {"Work lunch", "Breakfast 2", "Müsli & fruit", "a"})
    EXPECT_EQ(templateNameRefusal(good), "") << good;
  // A refusal is a text giving the reason, and an empty text means the name is accepted, so only
  // its presence is checked here.
  for (const char* bad : {"", "   ", "../day", "a/b", "a\\b", "C:", ".hidden", "..", "tab\there", "dot."})
    EXPECT_NE(templateNameRefusal(bad), "") << bad;
  // Length alone is enough to refuse: these are 121 plain letters.
  EXPECT_NE(templateNameRefusal(std::string(121, 'x')), "");
}

TEST(MealTemplates, ASavedMealIsListedAndReadBackAndADamagedOneSaysSo) {
  testing::ScratchFolder work;
  CDay day;
  day.meal(2).add(0, 244);
  day.meal(2).add(335, 26);
  day.meal(4).add(53, 85);
  EXPECT_EQ(saveTemplate(work.path(), "Work lunch", day, 2), "");  // makes the folder
  EXPECT_EQ(saveTemplate(work.path(), "apple snack", day, 4), "");
  // Refused without leaving a file, as "Empty" is missing from the list below.
  EXPECT_EQ(saveTemplate(work.path(), "Empty", day, 1), "Meal is empty!");
  EXPECT_NE(saveTemplate(work.path(), "../escape", day, 2), "");
  // Templates lie one folder down, so "../escape" would have put its file here.
  EXPECT_FALSE(std::filesystem::exists(work.file("escape.vx4")));
  std::ofstream(work.file("Templates/Broken.vx4"), std::ios::binary) << "not a day";
  std::filesystem::create_directory(work.file("Templates/folder.vx4"));  // no regular file: not listed
  // Sorted without regard to case; by bytes "Broken" would come before "apple snack". The damaged
  // file is listed as well, since its content only matters once it is read.
  EXPECT_EQ(templateNames(work.path()), (std::vector<std::string>{"apple snack", "Broken", "Work lunch"}));

  const SourceDay lunch = readTemplate(work.path(), "Work lunch");
  ASSERT_TRUE(lunch.day) << lunch.error;
  EXPECT_EQ(lunch.day->meal(2), day.meal(2));
  EXPECT_EQ(lunch.day->meal(4).count(), 0);  // only the meal saved
  const SourceDay broken = readTemplate(work.path(), "Broken");
  EXPECT_FALSE(broken.day);
  // The error names the file, so the user can tell which one is damaged.
  EXPECT_NE(broken.error.find("Broken.vx4"), std::string::npos) << broken.error;
  EXPECT_TRUE(templateNames(work.file("nowhere")).empty());
}

}  // namespace
}  // namespace px
