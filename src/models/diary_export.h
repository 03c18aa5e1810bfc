#pragma once
// Everything of a range of dated days, for another program: every entry of every
// dated day of the working folder from one date to another with its food, grams,
// measure and all nutrients, each day's totals, and the tracker readings and lab
// results of the range with their dates; as JSON (the schema "palatix-diary-export", version 2,
// described in the manual) or as CSV. A nutrient without data is null in JSON and
// an empty field in CSV, never 0. The CSV's entry rows import again
// (palatix-cli import) as the same days.

#include <string>

#include "domain/analysis/diary.h"
#include "domain/foods/food.h"

namespace px {

// Version 2 added "lab_results" (and "lab_results_fault"); nothing else changed.
inline constexpr int kDiaryExportVersion = 2;

// The export of `range` of the days in `folder` as JSON.
std::string diaryExportJson(const FoodSource& foods, const std::string& folder, DiaryRange range);
// The same as CSV: one record per entry, day total, tracker reading and lab result.
std::string diaryExportCsv(const FoodSource& foods, const std::string& folder, DiaryRange range);

}  // namespace px
