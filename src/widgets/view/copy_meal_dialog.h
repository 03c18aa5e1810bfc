#pragma once
// Edit > "Copy Meal From...": which saved day (a date of the working folder, or
// the path of a saved day), which of its meals (or all six) and into which meal
// of this day.

#include <functional>
#include <optional>
#include <string>

#include "domain/day/meal_copy.h"

class QWidget;

namespace px {

struct MealSourceChoice {
  std::string day;  // "2026-05-02" or a path
  MealCopy copy;
};

// Asks, starting from `suggested`; nothing when the user cancelled.
using MealSourceChooser =
    std::function<std::optional<MealSourceChoice>(QWidget* parent, const MealSourceChoice& suggested)>;
std::optional<MealSourceChoice> chooseMealSource(QWidget* parent, const MealSourceChoice& suggested);

}  // namespace px
