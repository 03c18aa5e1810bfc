#pragma once
// String ids of the four tracker dialogs' texts (fragment resources/strings_trackers.inc),
// in the trackers' own range 91100..91299.

namespace px::tracker_sid {

// Shared by the four dialogs.
inline constexpr int kUserGroup = 91100;        // "User"
inline constexpr int kDeleteUser = 91101;       // "De&lete Above User"
inline constexpr int kAddUser = 91102;          // "&Add"
inline constexpr int kQuickAddHint = 91103;     // "Click for QuickAdd"
inline constexpr int kAddValue = 91104;         // "A&dd"
inline constexpr int kDeleteLastEntry = 91105;  // "Delete Last &Entry"
inline constexpr int kClearAll = 91106;         // "&Clear All"
inline constexpr int kPrintGraph = 91107;       // "&Print Graph"
inline constexpr int kSave = 91108;             // "&Save"
inline constexpr int kOk = 91109;               // "&OK"
inline constexpr int kSaveAndExit = 91110;      // "Save and E&xit"
inline constexpr int kEnterNameFirst = 91111;   // "Please enter a name first."
inline constexpr int kInvalidValue = 91112;     // "Invalid value."
inline constexpr int kOneEntry = 91113;         // "%1 entry"
inline constexpr int kEntries = 91114;          // "%1 entries"
inline constexpr int kExportCsv = 91115;        // "Expor&t CSV..."
inline constexpr int kExportTitle = 91116;      // file dialog title
inline constexpr int kCsvFilter = 91117;        // "CSV files (*.csv)"
inline constexpr int kDamagedKeptAs = 91118;    // "... kept as %1."
inline constexpr int kUnreadable = 91119;       // %1 = the file name
inline constexpr int kCancel = 91120;           // "Cancel"
inline constexpr int kStoredRounded = 91121;    // %1 as typed, %2 as stored
inline constexpr int kDatesMismatched = 91122;  // %1 the dates file, %2 the tracker file
// A reading typed with a unit that cannot be taken: %1 as typed (or its unit),
// %2 the accepted forms, %3 the unit of a bare number; out of range: %2 and %3
// the bounds, %4 the accepted forms.
inline constexpr int kReadingUnreadable = 91123;
inline constexpr int kReadingWrongUnit = 91124;
inline constexpr int kReadingOutOfRange = 91125;
// Importing a CSV into a tracker window.
inline constexpr int kImportTitle = 91126;     // file dialog title
inline constexpr int kImportFault = 91127;     // %1 the CSV, %2 its line, %3 what is wrong
inline constexpr int kImportReplaces = 91128;  // %1 users shown, %2 users of the CSV %3, %4 the tracker file
inline constexpr int kImportCsv = 91148;       // "&Import CSV..."
// The entries of a user, and the time a reading is taken at.
inline constexpr int kTakenAt = 91145;        // "&Taken:"
inline constexpr int kChangeEntry = 91146;    // "C&hange Entry"
inline constexpr int kDeleteEntry = 91147;    // "Delete E&ntry"
inline constexpr int kNow = 91149;            // "No&w"
inline constexpr int kTakenColumn = 91129;    // "Taken"
inline constexpr int kReadingColumn = 91159;  // "Reading"

// Weight tracker (dialog 141).
inline constexpr int kWeightCaption = 91130;  // "Weight Tracker"
inline constexpr int kWeightGroup = 91131;    // "Weight Recording"
inline constexpr int kWeightUnit = 91132;     // "lbs/kg"
inline constexpr int kGraphLine = 91133;      // "Line"
inline constexpr int kGraphBar = 91134;       // "Bar"
inline constexpr int kGraphArea = 91135;      // "Area"
inline constexpr int kAddUserFirst = 91136;   // "Please add a user."
inline constexpr int kInitialWeight = 91137;  // %1 = the user's name
// The captions of a tracker graph's axes.
inline constexpr int kEntryAxis = 91141;     // "Entry": points numbered in entry order
inline constexpr int kDateAxis = 91142;      // "Date": points labelled with their dates
inline constexpr int kPressureUnit = 91143;  // "mmHg"
inline constexpr int kPercentUnit = 91144;   // "%"
inline constexpr int kWeightTrend = 91138;   // %1 name, %2 entries
inline constexpr int kWeightGraph = 91139;   // %1 name
inline constexpr int kWeightDays = 91140;    // %1 name, %2 days from the first entry to the last

// Blood sugar tracker (dialog 147).
inline constexpr int kSugarCaption = 91150;    // "Blood Sugar Tracker"
inline constexpr int kWhenGroup = 91151;       // "When"
inline constexpr int kDeleteTime = 91152;      // "De&lete Above Time"
inline constexpr int kGlucoseGroup = 91153;    // "Glucose Recording"
inline constexpr int kAddTimeFirst = 91154;    // "Please add a time."
inline constexpr int kInitialGlucose = 91155;  // %1 = the time's name
inline constexpr int kGlucoseTrend = 91156;    // %1 name, %2 readings
inline constexpr int kGlucoseGraph = 91157;    // %1 name
inline constexpr int kGlucoseDays = 91158;     // %1 name, %2 days from the first reading to the last

// Blood pressure tracker (dialog 146).
inline constexpr int kPressureCaption = 91170;            // "Blood Pressure Tracker"
inline constexpr int kPressureGroup = 91171;              // "Pressure Recording"
inline constexpr int kSystolicLabel = 91172;              // "Systolic:"
inline constexpr int kDiastolicLabel = 91173;             // "Diastolic:"
inline constexpr int kSystolicLegend = 91174;             // "Sys"
inline constexpr int kDiastolicLegend = 91175;            // "Dia"
inline constexpr int kPressureTrend = 91176;              // %1 name, %2 readings
inline constexpr int kPressureGraph = 91177;              // %1 name
inline constexpr int kClassificationPlaceholder = 91178;  // "Classification"
inline constexpr int kPressureDays = 91179;               // %1 name, %2 days from the first reading to the last
inline constexpr int kFirstPressureClass = 91180;         // "Optimal" ... "Stage 4 hypertension" (7 texts)
inline constexpr int kPressureDoctor = 91187;             // %1 the reading with its unit, %2 its class
inline constexpr int kClassColumn = 91188;                // "Class"

// Diet tracker (dialog 142).
inline constexpr int kDietCaption = 91200;           // "Diet Tracker"
inline constexpr int kDietGroup = 91201;             // "Diet Recording"
inline constexpr int kAddFile = 91202;               // "A&dd above file"
inline constexpr int kCaloricPercentage = 91203;     // "Caloric percentage"
inline constexpr int kCaloriesFromNutrient = 91204;  // "Calories from nutrient"
inline constexpr int kOneDay = 91205;                // "%1 day"
inline constexpr int kDays = 91206;                  // "%1 days"
inline constexpr int kCaloriesPerDay = 91207;        // "%1 kcal/day"
inline constexpr int kProteinLegend = 91208;         // "Pro"
inline constexpr int kCarbohydrateLegend = 91209;    // "Car"
inline constexpr int kFatLegend = 91210;             // "Fat"
inline constexpr int kFatShare = 91212;              // "Fat"
inline constexpr int kCarbohydrateShare = 91213;     // "Carbohydrate"
inline constexpr int kProteinShare = 91214;          // "Protein"
inline constexpr int kChooseFolder = 91215;          // "Fol&der..."
inline constexpr int kChooseFolderTitle = 91216;     // the folder dialog's title
inline constexpr int kDayAlreadyRecorded = 91217;    // %1 user, %2 the day's date

// Lab results (dialog 148 is taken; the window is 190).
inline constexpr int kLabCaption = 91220;       // "Lab Results"
inline constexpr int kLabGroup = 91221;         // "Result"
inline constexpr int kLabTestLabel = 91222;     // "T&est:"
inline constexpr int kLabValueLabel = 91223;    // "&Value:"
inline constexpr int kLabUnitLabel = 91224;     // "&Unit:"
inline constexpr int kLabLowLabel = 91225;      // "Reference range, &low:"
inline constexpr int kLabHighLabel = 91226;     // "hi&gh:"
inline constexpr int kLabTestColumn = 91227;    // "Test"
inline constexpr int kLabRangeColumn = 91228;   // "Reference range"
inline constexpr int kLabFlagColumn = 91229;    // "Outside"
inline constexpr int kLabLow = 91230;           // "low"
inline constexpr int kLabHigh = 91231;          // "high"
inline constexpr int kLabRangeBoth = 91232;     // "%1 to %2"
inline constexpr int kLabRangeBelow = 91233;    // "below %1"
inline constexpr int kLabRangeFrom = 91234;     // "from %1"
inline constexpr int kLabNoTest = 91235;        // a result without a test's name
inline constexpr int kLabNoUnit = 91236;        // without a unit
inline constexpr int kLabBadText = 91237;       // %1 a name or unit the file cannot keep
inline constexpr int kLabBadNumber = 91238;     // %1 as typed
inline constexpr int kLabLowAboveHigh = 91239;  // %1 low, %2 high
inline constexpr int kLabDamaged = 91240;       // %1 file, %2 line, %3 what is wrong
inline constexpr int kLabGraphTitle = 91241;    // %1 the test
inline constexpr int kLabAllTests = 91242;      // "All tests"
inline constexpr int kLabImportFault = 91243;   // %1 CSV, %2 line, %3 what
inline constexpr int kLabImported = 91244;      // %1 results, %2 file
inline constexpr int kLabClose = 91245;         // "&Close"
inline constexpr int kLabWriteFailed = 91246;   // %1 file

}  // namespace px::tracker_sid
