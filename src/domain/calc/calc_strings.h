#pragma once
// String ids of the texts of the desirable weight, body mass index, target heart
// rate and cholesterol profile dialogs (fragment resources/strings_calc.inc).
// Fixed ids where the program has always had one (lipid classes and risk levels),
// ids of the calculators' own range 93000..93999 for the rest.

namespace px::calc_sid {

// Shared by several calculator dialogs.
inline constexpr int kMale = 93000;    // "&Male"
inline constexpr int kFemale = 93001;  // "&Female"
inline constexpr int kOk = 93002;      // "OK"
inline constexpr int kYou = 93003;     // "You", the user's bar in a chart

// Desirable weight (dialog 101).
inline constexpr int kNormalWeightCaption = 93010;  // "NORMAL WEIGHT"
inline constexpr int kYourHeightLabel = 93011;
inline constexpr int kSexLabel = 93012;
inline constexpr int kAgeLabel = 93013;
inline constexpr int kNormalWeightLabel = 93014;
inline constexpr int kAgeYoung = 93015;                  // "19 - 34"
inline constexpr int kAgeOlder = 93016;                  // "over 34"
inline constexpr int kHeightPattern = 93017;             // feet and inches, centimetres
inline constexpr int kWeightRangePattern = 93018;        // pounds and kilograms
inline constexpr int kMetricHeightPattern = 93083;       // centimetres, feet and inches
inline constexpr int kMetricWeightRangePattern = 93084;  // kilograms and pounds

// Body mass index (dialog 113).
inline constexpr int kBmiCaption = 93030;
inline constexpr int kBmiOr = 93031;
inline constexpr int kBmiPercentLabel = 93032;
inline constexpr int kBmiEstimateLabel = 93033;
inline constexpr int kBmiComparedLabel = 93034;
inline constexpr int kBmiIsLabel = 93035;
inline constexpr int kBmiPercentSign = 93036;
inline constexpr int kBmiPrint = 93037;
inline constexpr int kBmiAverageBar = 93038;      // "Avg."
inline constexpr int kBmiObeseBar = 93039;        // "Obese"
inline constexpr int kCauseTotalDeaths = 93040;   // first of the six causes, in combo order
inline constexpr int kCentimetrePattern = 93046;  // "%1 cm"
inline constexpr int kBmiAxis = 93047;            // "BMI", the unit of the chart's values

// Target heart rate (dialog 140).
inline constexpr int kHeartRateCaption = 93050;
inline constexpr int kHeartRateFirstLabel = 93051;  // 93051..93061: the static texts in order
inline constexpr int kHeartRateLastLabel = 93061;
inline constexpr int kRangePattern = 93062;  // "%1 - %2"

// Cholesterol profile (dialog 102).
inline constexpr int kCholesterolCaption = 93070;
inline constexpr int kMgPerDl = 93071;
inline constexpr int kHeartRiskLabel = 93072;
inline constexpr int kEstimateLdl = 93073;
inline constexpr int kSave = 93074;
inline constexpr int kAgeGroupFirst = 93075;  // 93075..93079: "20 - 29" .. "60+"
inline constexpr int kNormBottom = 93080;     // "Bot"
inline constexpr int kNormMiddle = 93081;     // "Mid"
inline constexpr int kNormTop = 93082;        // "Top"

// Labels of the calculator windows beside the values they name.
inline constexpr int kYourWeightLabel = 93100;  // "Your &weight:"
inline constexpr int kLbsUnit = 93101;          // "lbs."
inline constexpr int kKgUnit = 93102;           // "kg"
inline constexpr int kYourHeightShort = 93103;  // "Your &height:"
inline constexpr int kYourBmiLabel = 93104;     // "Your Body Mass Index:"
inline constexpr int kLipidLabelFirst = 93105;  // 93105..93108: TC, LDL, HDL, TRI
inline constexpr int kAgeGroupLabel = 93109;    // "&Age group:"
inline constexpr int kPyramidRowFirst = 93110;  // 93110..93115: the six groups, short

// Lipid classes and heart-disease risk levels.
inline constexpr int kLow = 20074;
inline constexpr int kBorderlineLow = 20075;
inline constexpr int kDesirable = 20076;
inline constexpr int kBorderlineHigh = 20077;
inline constexpr int kHigh = 20078;
inline constexpr int kVeryHigh = 20079;
inline constexpr int kRiskVeryLow = 20080;
inline constexpr int kRiskLow = 20081;
inline constexpr int kRiskAverage = 20082;
inline constexpr int kRiskModerate = 20083;
inline constexpr int kRiskHigh = 20084;
inline constexpr int kRiskVeryHigh = 20085;

}  // namespace px::calc_sid
