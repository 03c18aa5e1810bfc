#pragma once
// String ids of the food library's, My Foods' and recipes' texts (fragment
// resources/strings_library.inc).

namespace px::library_sid {

inline constexpr int kNoSuchMeasure = 99700;    // %1 = measure number, %2 = NDB
inline constexpr int kMeasureTooLight = 99701;  // %1 = the measure
inline constexpr int kMeasureTooHeavy = 99702;  // %1 = the measure
inline constexpr int kGramsOutOfRange = 99703;
inline constexpr int kUnknownNdb = 99704;   // %1 = the NDB number typed
inline constexpr int kFileChanged = 99705;  // the food's line changed on disk since it was read
inline constexpr int kCannotWrite = 99706;  // %1 = the file, %2 = why
inline constexpr int kFileFull = 99707;     // no identifier left for a new line
inline constexpr int kNameHasQuote = 99708;
inline constexpr int kNameHasLineBreak = 99709;
inline constexpr int kLineTooLong = 99710;      // %1 = the line's length, %2 = the limit
inline constexpr int kValueOutOfRange = 99711;  // %1 = the field, %2 = the text typed
inline constexpr int kNameEmpty = 99712;
inline constexpr int kNoSuchLine = 99713;  // %1 = the food's id
inline constexpr int kServingsOutOfRange = 99714;
inline constexpr int kCookedGramsOutOfRange = 99715;
inline constexpr int kEmptyMeal = 99716;
inline constexpr int kServingWeightOutOfRange = 99717;  // %1 = the grams of one serving
inline constexpr int kServingValueTooLarge = 99718;     // %1 = the nutrient, %2 = its value
inline constexpr int kFileBusy = 99719;                 // %1 = the file, locked by another program too long
inline constexpr int kMeasuresNotKept = 99738;          // %1 = the measures file, %2 = why
inline constexpr int kMeasuresFileForeign = 99739;      // the measures file is not one of the program's
inline constexpr int kNoPersonalFile = 20056;           // no personal food file to write
// The Food Library window.
inline constexpr int kLibraryCaption = 99720;
inline constexpr int kSearchLabel = 99721;
inline constexpr int kGroupLabel = 99722;
inline constexpr int kAllGroups = 99723;
inline constexpr int kPer100g = 99724;
inline constexpr int kMeasureHeading = 99725;  // %1 = the measure, %2 = its grams
inline constexpr int kGramsChoice = 99726;
inline constexpr int kAddToMyFoods = 99727;
inline constexpr int kAdded = 99728;      // %1 = the id, %2 = the name
inline constexpr int kEatButton = 97740;  // "I &Eat"
inline constexpr int kEaten = 97741;      // %1 grams of %2 into meal %3
inline constexpr int kNoDayToEat = 97742;
inline constexpr int kFoodCount = 99729;     // %1 = the count
inline constexpr int kShownOfCount = 99730;  // %1 = shown, %2 = matched
inline constexpr int kNoFoodFound = 99731;
inline constexpr int kOneFood = 99732;
inline constexpr int kNutrientHeading = 99733;
inline constexpr int kPortionLabel = 99734;
inline constexpr int kSearchPlaceholder = 99735;
// My Foods and the food form.
inline constexpr int kGramsField = 99743;  // %1 = the text typed
inline constexpr int kMyFoodsCaption = 99744;
inline constexpr int kNewButton = 99745;
inline constexpr int kEditButton = 99746;
inline constexpr int kDeleteButton = 99747;
inline constexpr int kNoDeleting = 99748;
inline constexpr int kNewFoodCaption = 99749;
inline constexpr int kEditFoodCaption = 99750;  // %1 = the food's id
inline constexpr int kNameLabel = 99751;
inline constexpr int kPortionTextLabel = 99752;
inline constexpr int kGramsLabel = 99753;
inline constexpr int kPyramidLabel = 99754;
inline constexpr int kNoPyramidGroup = 99755;
inline constexpr int kNoFoodsYet = 99756;
inline constexpr int kFormHint = 99757;
// Save Meal as My Food.
inline constexpr int kRecipeCaption = 99760;
inline constexpr int kRecipeSummary = 99761;  // %1 = the meal, %2 = its foods, %3 = its grams
inline constexpr int kOneServing = 99762;
inline constexpr int kServingsLabel = 99763;
inline constexpr int kCookedLabel = 99764;
inline constexpr int kRecipeServing = 99765;         // %1 = grams, %2 = Calories of one serving
inline constexpr int kFileTooLong = 99790;           // %1 = the file, %2 = its most MiB
inline constexpr int kNutrientsNotKept = 99791;      // %1 = the nutrients file, %2 = why
inline constexpr int kNutrientsFileForeign = 99792;  // why: not this program's nutrients file

}  // namespace px::library_sid
