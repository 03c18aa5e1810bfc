/*
 * Checks that string ids are unique and how lookup and formatting behave.
 */
#include "resources/string_table.h"

#include <gtest/gtest.h>

namespace px {
namespace {

TEST(StringTable, EveryIdIsDefinedOnce) { EXPECT_EQ(duplicateStringIds(), std::vector<int>{}); }

TEST(StringTable, LooksUpAndFormats) {
  EXPECT_EQ(str(57344), "Palatix Nutrition Series");
  EXPECT_FALSE(hasStr(-5));
  EXPECT_EQ(str(-5), "");
  EXPECT_EQ(formatText("Save Changes to %1?", {"/tmp/a.vx4"}), "Save Changes to /tmp/a.vx4?");
  // Arguments go by number, not position; a % without a digit stays.
  EXPECT_EQ(formatText("%2 of %1, 100%", {"a", "b"}), "b of a, 100%");
}

}  // namespace
}  // namespace px
