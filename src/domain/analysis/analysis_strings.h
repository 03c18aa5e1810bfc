#pragma once
// String ids of the texts of the fat warning level, caloric need and intake
// preference dialogs and of the day analysis (fragment resources/strings_analysis.inc).

namespace px::analysis_sid {

// Fat warning level (dialog 116).
inline constexpr int kFatWarningCaption = 92000;  // "SET FAT WARNING LEVEL"
inline constexpr int kFatWarningFirstLine = 92001;
inline constexpr int kFatWarningFromFat = 92002;
inline constexpr int kFatWarningPercent = 92003;  // "%."
inline constexpr int kOk = 92004;                 // "OK"
inline constexpr int kCancel = 92005;             // "Cancel"

// Caloric need (dialog 103).
inline constexpr int kCaloricNeedCaption = 92010;
inline constexpr int kConditionFirst = 92011;    // 92011..92015: combo 1012 items, by condition
inline constexpr int kResultLabelFirst = 92020;  // 92020..92046: labels of vector elements 1..27
inline constexpr int kAgeLabel = 92050;
inline constexpr int kYears = 92051;
inline constexpr int kIdealWeightLabel = 92052;
inline constexpr int kPounds = 92053;
inline constexpr int kKilograms = 92054;
inline constexpr int kActivityLabel = 92055;
inline constexpr int kConditionLabel = 92056;
inline constexpr int kRequirementsHeading = 92057;

// Intake preference (dialog 137).
inline constexpr int kIntakePreferenceCaption = 92100;
inline constexpr int kIntakePreferenceHeading = 92101;  // "My preferred daily intake of "
inline constexpr int kTo = 92102;                       // "to"
inline constexpr int kRda = 92103;                      // "RDA"
inline constexpr int kRowLabelFirst = 92110;            // 92110..92136: "energy" .. "alcohol"

// Numeric entry checks.
inline constexpr int kEnterInteger = 92200;         // "Please enter an integer."
inline constexpr int kEnterIntegerBetween = 92201;  // "Please enter an integer between %1 and %2."

// Intake classes, in IntakeClass order (listings).
inline constexpr int kIntakeClassFirst = 92300;  // 92300..92303
// The label of the day's totals in listings.
inline constexpr int kTotalForDay = 92310;  // "TOTAL FOR DAY"

}  // namespace px::analysis_sid
