#pragma once
// String ids of the main view's texts (fragment resources/strings_view.inc):
// the fixed ids the program has always used, and ids of the view's own range
// 97000..97999 for texts without one.

namespace px::vsid {

// Analysis graph sources.
inline constexpr int kCurrentDay = 20001;  // "current day"
inline constexpr int kFoodItem = 20002;    // "food item"

// Food browser messages.
inline constexpr int kNotEnoughMemoryToDisplay = 20044;
inline constexpr int kNoEntryFound = 20055;
inline constexpr int kNoPersonalDatabase = 20056;  // in the food fragment
inline constexpr int kNoFoodInFile = 20057;
inline constexpr int kNotEnoughMemoryToSort = 97001;  // %1 = the number of items

// Meal editor.
inline constexpr int kOneUnit = 20050;  // "1 unit"
inline constexpr int kMealIsEmpty = 20058;
inline constexpr int kClipboardIsEmpty = 20059;

// Meal names 700..705, group names 706..735, column titles 770..774.
inline constexpr int kMealNameBase = 700;
inline constexpr int kGroupNameBase = 706;
inline constexpr int kColumnTitleBase = 770;  // "Nutrient", "Food", "Meal", "Day", "% of requirement"

// Food browser texts.
inline constexpr int kRecentFoods = 97730;    // "Recent"
inline constexpr int kFrequentFoods = 97731;  // "Frequent"
inline constexpr int kTimesEaten = 97732;     // "%1x"
inline constexpr int kNoRecentFoods = 97733;
inline constexpr int kNoFrequentFoods = 97734;
inline constexpr int kSearchPrompt = 97000;         // "Enter text to be searched"
inline constexpr int kSortAscendingTitle = 97002;   // "Sort ASCENDING:"
inline constexpr int kSortDescendingTitle = 97003;  // "Sort DESCENDING:"
inline constexpr int kPer100g = 97004;              // "(per 100g of food)"
inline constexpr int kFindLowestTitle = 97005;      // "Find food lowest in:"
inline constexpr int kFindHighestTitle = 97006;     // "Find food highest in:"

// Quick amounts and the unit cell.
inline constexpr int kUnitsItem = 97010;      // " units"
inline constexpr int kOunceSuffix = 97011;    // " oz."
inline constexpr int kGramSuffix = 97012;     // " g"
inline constexpr int kPortionSuffix = 97013;  // " u."
inline constexpr int kAmountSuffix = 97014;   // "g"

// Mouse button option dialog (145).
inline constexpr int kMouseOptionCaption = 97020;
inline constexpr int kMouseOptionLine1 = 97021;
inline constexpr int kMouseOptionLine2 = 97022;
inline constexpr int kLeftButtonLabel = 97023;
inline constexpr int kRightButtonLabel = 97024;
inline constexpr int kMouseOptionNameBase = 97025;  // "Off", "Serving portion", "Ounce", "Gram"
inline constexpr int kOk = 97029;

// Analysis graphs (dialogs 118 and 120).
inline constexpr int kNutrientGraphCaption = 97030;  // "Nutrient Graph: %1 by Meal"
inline constexpr int kPercentageFromEachMeal = 97031;
inline constexpr int kPrint = 97032;
inline constexpr int kCaloriesSuffix = 97034;  // " calories"
inline constexpr int kNutrientsFrom = 97035;   // "Nutrients from "
inline constexpr int kProteinLabel = 97036;    // "Protein"
inline constexpr int kCarboLabel = 97037;      // "Carbo."
inline constexpr int kFatLabel = 97038;        // "Fat"

// Buttons of the view.
inline constexpr int kSearchButton = 97040;    // "&Search"
inline constexpr int kEatButton = 97041;       // "I &Eat"
inline constexpr int kDeleteButton = 97042;    // "&Delete"
inline constexpr int kAmountOkButton = 97043;  // "Amt. O&K"
// Tooltips of the food list's picture buttons 114..119, in that order.
inline constexpr int kFirstBrowserButtonTip = 97090;
inline constexpr int kPercentTitleShort = 97096;  // "% of req."
// What the group selector shows while the food list holds the day's suggestions.
inline constexpr int kSuggestionsShown = 97097;

}  // namespace px::vsid
