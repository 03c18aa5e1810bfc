#pragma once
// String ids of the four tracker dialogs' texts (fragment resources/strings_trackers.inc),
// in the trackers' own range 99100..99299.

namespace px::tracker_sid {

// Shared by the four dialogs.
inline constexpr int kUserGroup = 99100;          // "User"
inline constexpr int kDeleteUser = 99101;         // "De&lete Above User"
inline constexpr int kAddUser = 99102;            // "&Add"
inline constexpr int kQuickAddHint = 99103;       // "Click for QuickAdd"
inline constexpr int kAddValue = 99104;           // "A&dd"
inline constexpr int kDeleteLastEntry = 99105;    // "Delete Last &Entry"
inline constexpr int kClearAll = 99106;           // "&Clear All"
inline constexpr int kPrintGraph = 99107;         // "&Print Graph"
inline constexpr int kSave = 99108;               // "&Save"
inline constexpr int kOk = 99109;                 // "&OK"
inline constexpr int kSaveAndExit = 99110;        // "Save and E&xit"
inline constexpr int kEnterNameFirst = 99111;     // "Please enter a name first."
inline constexpr int kInvalidValue = 99112;       // "Invalid value."
inline constexpr int kOneEntry = 99113;           // "%1 entry"
inline constexpr int kEntries = 99114;            // "%1 entries"
inline constexpr int kExportCsv = 99115;          // "Expor&t CSV..."
inline constexpr int kExportTitle = 99116;        // file dialog title
inline constexpr int kCsvFilter = 99117;          // "CSV files (*.csv)"
inline constexpr int kDamagedKeptAs = 99118;      // "... kept as %1."
inline constexpr int kUnreadable = 99119;         // %1 = the file name
inline constexpr int kCancel = 99120;             // "Cancel"

// Weight tracker (dialog 141).
inline constexpr int kWeightCaption = 99130;      // "Weight Tracker"
inline constexpr int kWeightGroup = 99131;        // "Weight Recording"
inline constexpr int kWeightUnit = 99132;         // "lbs/kg"
inline constexpr int kGraphLine = 99133;          // "Line"
inline constexpr int kGraphBar = 99134;           // "Bar"
inline constexpr int kGraphArea = 99135;          // "Area"
inline constexpr int kAddUserFirst = 99136;       // "Please add a user."
inline constexpr int kInitialWeight = 99137;      // %1 = the user's name
inline constexpr int kWeightTrend = 99138;        // %1 name, %2 entries
inline constexpr int kWeightGraph = 99139;        // %1 name

// Blood sugar tracker (dialog 147).
inline constexpr int kSugarCaption = 99150;       // "Blood Sugar Tracker"
inline constexpr int kWhenGroup = 99151;          // "When"
inline constexpr int kDeleteTime = 99152;         // "De&lete Above Time"
inline constexpr int kGlucoseGroup = 99153;       // "Glucose Recording"
inline constexpr int kAddTimeFirst = 99154;       // "Please add a time."
inline constexpr int kInitialGlucose = 99155;     // %1 = the time's name
inline constexpr int kGlucoseTrend = 99156;       // %1 name, %2 readings
inline constexpr int kGlucoseGraph = 99157;       // %1 name

// Blood pressure tracker (dialog 146).
inline constexpr int kPressureCaption = 99170;    // "Blood Pressure Tracker"
inline constexpr int kPressureGroup = 99171;      // "Pressure Recording"
inline constexpr int kSystolicLabel = 99172;      // "Systolic:"
inline constexpr int kDiastolicLabel = 99173;     // "Diastolic:"
inline constexpr int kSystolicLegend = 99174;     // "Sys"
inline constexpr int kDiastolicLegend = 99175;    // "Dia"
inline constexpr int kPressureTrend = 99176;      // %1 name, %2 readings
inline constexpr int kPressureGraph = 99177;      // %1 name
inline constexpr int kClassificationPlaceholder = 99178;  // "Classification"
inline constexpr int kFirstPressureClass = 99180; // "Optimal" ... "Stage 4 hypertension" (7 texts)

// Diet tracker (dialog 142).
inline constexpr int kDietCaption = 99200;        // "Diet Tracker"
inline constexpr int kDietGroup = 99201;          // "Diet Recording"
inline constexpr int kAddFile = 99202;            // "A&dd above file"
inline constexpr int kCaloricPercentage = 99203;  // "Caloric percentage"
inline constexpr int kCaloriesFromNutrient = 99204;  // "Calories from nutrient"
inline constexpr int kOneDay = 99205;             // "%1 day"
inline constexpr int kDays = 99206;               // "%1 days"
inline constexpr int kCaloriesPerDay = 99207;     // "%1 kcal/day"
inline constexpr int kProteinLegend = 99208;      // "Pro"
inline constexpr int kCarbohydrateLegend = 99209; // "Car"
inline constexpr int kFatLegend = 99210;          // "Fat"
inline constexpr int kFatShare = 99212;           // "Fat"
inline constexpr int kCarbohydrateShare = 99213;  // "Carbohydrate"
inline constexpr int kProteinShare = 99214;       // "Protein"

}  // namespace px::tracker_sid
