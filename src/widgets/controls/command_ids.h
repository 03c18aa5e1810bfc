#pragma once
// The numbers of the program's commands. Each command's status-bar prompt is the
// string with the same number.

#include "domain/trackers/tracker_kind.h"

namespace px::cmd {

// File
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileClose = 57602;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kFilePrintSetup = 57606;
inline constexpr int kFilePrint = 57607;
inline constexpr int kFilePrintPreview = 32990;
inline constexpr int kFileExportPdf = 32991;
inline constexpr int kRecentFile1 = 57616;  // 57616..57619: the four recent documents
inline constexpr int kRecentFileCount = 4;
inline constexpr int kAppExit = 57665;
inline constexpr int kExportDayCsv = 33140;
inline constexpr int kToday = 33200;
inline constexpr int kPreviousDay = 33201;
inline constexpr int kNextDay = 33202;
inline constexpr int kHealthReport = 33204;
// Edit
inline constexpr int kEditClear = 57633;
inline constexpr int kEditCopy = 57634;
inline constexpr int kEditCut = 57635;
inline constexpr int kEditPaste = 57637;
inline constexpr int kEditUndo = 57643;
inline constexpr int kEditRedo = 57644;
inline constexpr int kSaveMealAsFood = 33152;    // the current meal as a personal food
inline constexpr int kCopyMealFrom = 33230;      // a meal or day of another saved day appended
inline constexpr int kRepeatYesterday = 33231;   // the same meal, or all, of the day before
inline constexpr int kSaveMealTemplate = 33232;  // the current meal kept as a template
inline constexpr int kInsertTemplate = 33233;    // a template's entries into the current meal
// View
inline constexpr int kCaloricAnalysis = 32785;
inline constexpr int kNutrientAnalysis = 32786;
inline constexpr int kMoreNutrients = 33220;  // the further nutrients of the day
// Tools
inline constexpr int kDesirableWeight = 32768;
inline constexpr int kCaloricNeed = 32769;
inline constexpr int kBodyMassIndex = 32776;
inline constexpr int kCholesterolProfiler = 32779;
inline constexpr int kWeightPlanner = 32780;
inline constexpr int kCaloricExpenditure = 32909;
inline constexpr int kTargetHeartRate = 32943;
// The trackers' windows, as their descriptors say.
inline constexpr int kWeightTracker = trackerDescriptor(TrackerKind::kWeight).command;
inline constexpr int kDietTracker = trackerDescriptor(TrackerKind::kDiet).command;
inline constexpr int kGlucoseTracker = trackerDescriptor(TrackerKind::kSugar).command;
inline constexpr int kBloodPressureLog = trackerDescriptor(TrackerKind::kPressure).command;
inline constexpr int kLabResults = trackerDescriptor(TrackerKind::kLab).command;
inline constexpr int kFoodLibrary = 33150;  // every USDA food, added to My Foods
inline constexpr int kMyFoods = 33151;      // the personal foods, with a form
inline constexpr int kDiary = 33203;
// Options
inline constexpr int kSearchFoodByName = 32772;
inline constexpr int kShowFoodGroups = 32773;
inline constexpr int kPersonalFoodDatabase = 32777;
inline constexpr int kPrinterFont = 32778;
inline constexpr int kFatWarningLevel = 32782;
inline constexpr int kScreenColor = 32793;
inline constexpr int kIntakePreference = 32794;
inline constexpr int kReverseFoodGroups = 32941;
inline constexpr int kMouseButtonInput = 32947;
inline constexpr int kPalatixOptions = 32952;
inline constexpr int kNutrientsForPrinting = 32953;
inline constexpr int kSuggestFoods = 32970;  // the foods that fill the day's gaps
inline constexpr int kUnits = 32971;         // US or metric units
// Toolbar only
inline constexpr int kFindLowest = 32936;
inline constexpr int kFindHighest = 32937;
inline constexpr int kPyramidAnalysis = 32942;
inline constexpr int kSuggestMenu = 32950;
// Window
inline constexpr int kWindowArrange = 57649;
inline constexpr int kWindowCascade = 57650;
inline constexpr int kWindowTile = 57651;
inline constexpr int kNextPane = 57680;
inline constexpr int kPreviousPane = 57681;
// Help
inline constexpr int kAbout = 57664;
inline constexpr int kHelpIndex = 57666;
inline constexpr int kHelpUsing = 57667;
inline constexpr int kContextHelp = 57668;
inline constexpr int kHelp = 57669;

// Sent by a document view to the main frame (see FrameLink).
inline constexpr int kRefreshCaloricEquivalence = 32939;
inline constexpr int kMenuGenerationStarts = 32951;

}  // namespace px::cmd
