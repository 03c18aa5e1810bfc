#pragma once
// The menu generator's category lists: numbered lists of built-in foods (eggs,
// cold cereals, bread slices, ...). A list is used by its number and a food is
// chosen by its position, so both the numbers and the order within each list are
// fixed. Numbers the generator never uses have no list.

#include <initializer_list>
#include <span>

#include "domain/foods/food.h"

namespace px {

struct MenuList {
  int number;
  std::initializer_list<FoodId> foods;
};

// Every list, in increasing number.
std::span<const MenuList> menuLists();
// The foods of list `number`, in order; empty for a number without a list.
std::span<const FoodId> menuListFoods(int number);

}  // namespace px
