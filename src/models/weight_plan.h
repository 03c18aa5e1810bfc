#pragma once
// The weight control planner: a plan made of saved diet days, its average
// intake against the Calories that keep the current weight, and the projected
// weight change per week, month and quarter and after a number of days; and the
// model of its dialog 111 ("Weight Control Planner").
//
// WeightPlanModel holds the dialog's state and carries out its events. It reads
// section "Weight Control Plan" and lists the folder's documents when it is
// made, reads saved days as they are added, writes the settings only in done()
// and changes nothing else; dropping it without done() is closing the dialog
// any other way.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/dialog_model.h"
#include "domain/files/file_status.h"
#include "domain/base/measure_units.h"
#include "domain/files/setting.h"
#include "domain/foods/food.h"
#include "domain/nutrients/exact_nutrients.h"
#include "domain/nutrients/nutrient_vector.h"

namespace px {

class Messenger;
class SettingsStore;

// Calories a day that keep `weight` pounds at activity level 1..10:
// ((activity − 1) × 6 × (1/9) + 9) × weight × 12 × 0.1 in floating point, the 12
// and 0.1 single-precision, truncated toward zero. Level 5 at 180 lb gives 2520.
std::int16_t MaintenanceCalories(std::uint16_t weight, std::uint16_t activity);

class WeightPlanModel {
 public:
  static constexpr int kDialog = 111;
  // Control numbers.
  static constexpr int kFileList = 129;  // the folder's documents
  static constexpr int kPlanList = 142;  // the plan, in the order the days were added
  static constexpr int kAddButton = 131;
  static constexpr int kRemoveButton = 130;
  static constexpr int kPrintButton = 136;
  static constexpr int kGraphButton = 218;
  static constexpr int kPlanLengthText = 158;
  static constexpr int kWeightText = 145;
  static constexpr int kWeightSpin = 154;
  static constexpr int kKilogramsText = 256;  // under metric units: the weight's kilograms
  static constexpr int kActivityText = 146;
  static constexpr int kActivitySpin = 155;
  static constexpr int kMaintenanceText = 147;
  static constexpr int kAverageIntakeText = 156;
  static constexpr int kAverageFatText = 157;
  static constexpr int kGainLoseText = 159;
  static constexpr int kPerWeekText = 148;
  static constexpr int kPerMonthText = 149;
  static constexpr int kPerQuarterText = 150;
  static constexpr int kProjectedWeightText = 151;
  static constexpr int kDaysText = 152;
  static constexpr int kDaysSpin = 134;

  static constexpr std::uint16_t kWeightMin = 100, kWeightMax = 400;
  static constexpr std::uint16_t kActivityMin = 1, kActivityMax = 10;
  static constexpr std::uint16_t kDaysMin = 7, kDaysMax = 365;

  // Its settings, section "Weight Control Plan", kept on Done. A weight or activity
  // not stored yet is the profile's.
  static constexpr std::string_view kSection = "Weight Control Plan";
  static constexpr WholeSetting kWeightSetting{{kSection, "Current Weight"}, 180, kWeightMin, kWeightMax};
  static constexpr WholeSetting kActivitySetting{{kSection, "Activity Level"}, 5, kActivityMin, kActivityMax};
  static constexpr WholeSetting kDaysSetting{{kSection, "Days"}, 60, kDaysMin, kDaysMax};
  // The current weight as typed with its unit ("72.4 kg"), beside its whole pounds;
  // it counts only while it gives them. Written on Done once a weight was so typed.
  static constexpr TextSetting kWeightAsTyped{{kSection, "Current Weight as typed"}, ""};

  // One day of the plan: the document's file name, its path (in the folder it was
  // listed from) and the day totals it had when it was added (which removing it
  // takes off again).
  struct Entry {
    std::string name;
    ExactNutrients totals;
    std::string path;
  };

  // Opening: reads "Current Weight", "Activity Level" and "Days" (defaults 180, 5
  // and 60, clamped to 100..400, 1..10 and 7..365), lists the documents of
  // `folder` and shows an empty plan. Messages go to `messenger`.
  // The saved days of `folder` are read over the foods of `foods` (held, not owned).
  WeightPlanModel(SettingsStore& settings, std::string folder, Messenger& messenger, const FoodSource& foods);

  // List 129 and the plan of list 142.
  const std::vector<std::string>& files() const { return files_; }
  const std::vector<Entry>& plan() const { return plan_; }
  // Selected rows of lists 129 and 142, -1 when none.
  int selectedFile() const { return selectedFile_; }
  int selectedEntry() const { return selectedEntry_; }
  // Path of plan entry k, in the folder it was added from.
  std::string entryPath(int k) const;
  // The folder whose documents list 129 shows.
  const std::string& folder() const { return folder_; }
  const FoodSource& foods() const { return foods_; }
  // The user chose another folder: list 129 shows its documents, none selected.
  // The plan keeps its days.
  RefreshedControls chooseFolder(std::string folder);
  // Print Plan (136) is enabled while the plan has an entry.
  bool printEnabled() const { return planCount_ > 0; }

  std::uint16_t weight() const { return weight_; }
  std::uint16_t activity() const { return activity_; }
  std::uint16_t days() const { return days_; }
  std::int16_t maintenance() const { return maintenance_; }
  std::int16_t planCount() const { return planCount_; }
  const ExactNutrients& planSum() const { return planSum_; }
  const ExactNutrients& planAverage() const { return planAverage_; }
  std::uint16_t averageFat() const { return averageFat_; }
  std::int16_t difference() const { return difference_; }
  bool gaining() const { return gaining_; }
  double perWeek() const { return perWeek_; }
  double perMonth() const { return perMonth_; }
  double perQuarter() const { return perQuarter_; }
  double projectedWeight() const { return projectedWeight_; }

  // The text a numbered control shows now; empty for any other number. Under
  // metric units the rates (148, 149, 150) and the projected weight (151) are in
  // kilograms; the current weight's kilograms (one decimal, or as typed) in 256
  // come first, beside the pounds its spin steps.
  std::string controlText(int control) const;
  // The unit after a rate or the projected weight: the static text `textId`
  // ("lbs. per week.", "lbs. in"), or under metric units its kilogram form.
  std::string unitText(int textId) const;
  bool showsKilograms() const { return units_ == UnitSystem::kMetric; }
  // `pounds` as the window shows a weight: in kilograms under metric units.
  double shownWeight(double pounds) const;
  // Spins 154, 155 and 134.
  std::vector<SpinSetup> spinSetups() const;

  // A row of list 129 or 142 selected (-1 for none); nothing else changes.
  void selectFile(int index);
  void selectEntry(int index);

  // Add to Plan (131): the selected document's day joins the plan. Nothing when no
  // document is selected; a document whose content is not a day is reported and
  // not added.
  RefreshedControls addToPlan();
  // A double click in list 129: selects the row and adds it.
  RefreshedControls doubleClickFile(int index);
  // Remove from Plan (130): the selected entry leaves the plan; nothing when none
  // is selected. Afterwards no entry is selected.
  RefreshedControls removeFromPlan();

  // Spin 154 (100..400) and 155 (1..10): the value, the maintenance Calories and
  // the projection. Spin 134 (7..365): the days and the projected weight.
  // At a bound nothing changes.
  RefreshedControls weightUp();
  RefreshedControls weightDown();
  RefreshedControls activityUp();
  RefreshedControls activityDown();
  RefreshedControls daysUp();
  RefreshedControls daysDown();
  // The numbers behind the spins with their ranges, and a typed number for a spin
  // (the same texts refresh as for its steps; outside the range, nothing).
  std::vector<SpinNumber> spinNumbers() const;
  RefreshedControls typeNumber(int spin, int value);
  // A weight typed with its unit ("72.4 kg"): as typeNumber(), and the kilograms
  // show it as typed while the pounds are not changed otherwise.
  RefreshedControls typeMeasure(int spin, int value, const Measure& typed);
  // The value text where the weight is typed and stepped: 256, the kilograms, under
  // metric units (a number alone is read in kilograms); 145, the pounds, under US.
  int weightFieldText() const { return showsKilograms() ? kKilogramsText : kWeightText; }

  // Button 218: the path of the selected entry, whose day the caloric analysis
  // graphs show; with no entry selected, the request to select one is shown and
  // there is no path.
  std::optional<std::string> graphDayPath();

  // Done: writes "Current Weight", "Activity Level" and "Days" (and "Current Weight
  // as typed" where one was typed or is stored). Returns the first failed write, if any.
  FileStatus done();

 private:
  RefreshedControls stepWeight(int delta);
  RefreshedControls stepActivity(int delta);
  RefreshedControls stepDays(int delta);
  void showMaintenance(RefreshedControls& shown);
  void showPlanChange(RefreshedControls& shown);
  void project(RefreshedControls& shown);
  void projectWeight(RefreshedControls& shown);
  void setText(int control, std::string text, RefreshedControls& shown);
  void showWeight(RefreshedControls& shown);

  SettingsStore& settings_;
  std::string folder_;
  Messenger& messenger_;
  const FoodSource& foods_;

  std::vector<std::string> files_;
  std::vector<Entry> plan_;
  int selectedFile_ = -1;
  int selectedEntry_ = -1;

  UnitSystem units_ = UnitSystem::kUs;
  std::uint16_t weight_ = 180;
  std::optional<Measure> typedWeight_;  // the weight as typed, while it gives the pounds
  std::uint16_t activity_ = 5;
  std::uint16_t days_ = 60;
  std::int16_t maintenance_ = 0;
  std::int16_t planCount_ = 0;
  ExactNutrients planSum_;
  ExactNutrients planAverage_;
  std::uint16_t averageFat_ = 0;
  std::int16_t difference_ = 0;
  bool gaining_ = false;
  double perWeek_ = 0, perMonth_ = 0, perQuarter_ = 0;
  double projectedWeight_ = 0;

  std::map<int, std::string> texts_;
};

namespace expenditure_sid {
inline constexpr int kDocumentPattern = 6;  // "*.vx4"
inline constexpr int kPlannerTitle = 94100;
inline constexpr int kDailyConsumption = 94101;
inline constexpr int kYourPlan = 94102;  // "Your"
inline constexpr int kDayPlan = 94103;   // "-day plan:"
inline constexpr int kAddToPlan = 94104;
inline constexpr int kRemoveFromPlan = 94105;
inline constexpr int kPrintPlan = 94106;
inline constexpr int kDone = 94107;
inline constexpr int kCurrentStatus = 94108;
inline constexpr int kYourWeight = 94109;
inline constexpr int kLbs = 94110;  // "lbs."
inline constexpr int kActivityLevel = 94111;
inline constexpr int kActivityScale = 94112;
inline constexpr int kMaintainLine1 = 94113;
inline constexpr int kMaintainLine2 = 94114;
inline constexpr int kCaloriesADay = 94115;
inline constexpr int kProjection = 94116;
inline constexpr int kAverageIntake = 94117;
inline constexpr int kAverageFat = 94118;
inline constexpr int kPercentSign = 94119;
inline constexpr int kWithThisPlan = 94120;
inline constexpr int kLbsPerWeek = 94121;
inline constexpr int kLbsPerMonth = 94122;
inline constexpr int kLbsPerQuarter = 94123;
inline constexpr int kYouShouldWeigh = 94124;
inline constexpr int kLbsIn = 94125;
inline constexpr int kDaysDot = 94126;
inline constexpr int kKgPerWeek = 94127;
inline constexpr int kKgPerMonth = 94128;
inline constexpr int kKgPerQuarter = 94129;
inline constexpr int kKgIn = 94135;
inline constexpr int kGain = 94130;
inline constexpr int kLose = 94131;
inline constexpr int kSelectPlanItem = 94132;
inline constexpr int kChooseFolder = 94133;       // "Fol&der..."
inline constexpr int kChooseFolderTitle = 94134;  // the folder dialog's title
// The printed plan.
inline constexpr int kPrintHeading = 94150;
inline constexpr int kPrintFileName = 94151;
inline constexpr int kPrintCurrentWeight = 94152;
inline constexpr int kPrintLbs = 94153;
inline constexpr int kPrintActivityLevel = 94154;
inline constexpr int kPrintMaintenance = 94155;
inline constexpr int kPrintCaloriesADay = 94156;
inline constexpr int kPrintAverageIntake = 94157;
inline constexpr int kPrintAverageFat = 94158;
inline constexpr int kPrintPercent = 94159;
inline constexpr int kPrintYouWill = 94160;
inline constexpr int kPrintPerWeek = 94161;
inline constexpr int kPrintPerMonth = 94162;
inline constexpr int kPrintPerQuarter = 94163;
inline constexpr int kPrintShouldWeigh = 94164;
inline constexpr int kPrintLbsIn = 94165;
inline constexpr int kPrintDays = 94166;
}  // namespace expenditure_sid

}  // namespace px
