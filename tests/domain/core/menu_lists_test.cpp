/*
 * Checks the table of numbered menu lists in two ways: by walking it from start to end, and by
 * looking up single numbers, where a number without a list gives an empty result rather than an
 * error.
 */
#include "domain/menus/menu_lists.h"

#include <gtest/gtest.h>

namespace px {
namespace {

TEST(MenuLists, NumberedListsOfBuiltInFoods) {
  // Starts below zero, so a first list numbered 0 would still pass the strict comparison.
  int previous = -1;
  int lists = 0;
  for (const MenuList& list : menuLists()) {
    EXPECT_GT(list.number, previous) << "lists are kept in increasing number, each once";
    previous = list.number;
    EXPECT_FALSE(list.foods.size() == 0) << list.number;
    for (FoodId f : list.foods) EXPECT_LT(f, kBuiltInFoodCount) << list.number;
    ++lists;
  }
  EXPECT_EQ(lists, 90);
}

TEST(MenuLists, LookupByNumberKeepsTheOrder) {
  auto vegetables = menuListFoods(114);
  // Asserted, because front(), back() and the index below are undefined on an empty or shorter
  // list.
  ASSERT_EQ(vegetables.size(), 40u);
  EXPECT_EQ(vegetables.front(), 273);
  EXPECT_EQ(vegetables[4], 506);
  EXPECT_EQ(vegetables.back(), 556);
  auto beefDishes = menuListFoods(5);
  ASSERT_EQ(beefDishes.size(), 13u);
  EXPECT_EQ(beefDishes[2], 209);
  EXPECT_EQ(beefDishes.back(), 305);
  EXPECT_EQ(menuListFoods(35).size(), 23u);
  auto coffee = menuListFoods(24);
  EXPECT_EQ(std::vector<FoodId>(coffee.begin(), coffee.end()), (std::vector<FoodId>{615, 617, 613, 614, 616}));
  // Numbers without a list.
  for (int unused : {2, 3, 12, 125, -1, 1000}) EXPECT_TRUE(menuListFoods(unused).empty()) << unused;
}

}  // namespace
}  // namespace px
