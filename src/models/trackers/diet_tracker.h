#pragma once
// The diet tracker (dialog 142, "Diet Tracker", file "dt.dat"): per user the days
// recorded from saved diet documents, each as four values: Calories from protein
// (P), from carbohydrate (C), from fat (F), and the day's total Calories (E). It
// graphs the days as a stacked area of the three sources, shows the average share
// of each on three panels and the average Calories per day.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "domain/foods/food.h"
#include "domain/nutrients/exact_nutrients.h"
#include "models/trackers/tracker_model.h"

namespace px {

// One recorded day.
struct DietDay {
  std::uint16_t protein = 0;       // P
  std::uint16_t carbohydrate = 0;  // C
  std::uint16_t fat = 0;           // F
  std::uint16_t energy = 0;        // E
  bool operator==(const DietDay&) const = default;
};

// The day recorded from a day's exact totals: the Calories of each source (grams
// times 4.1, 4.1 and 9.3) and the energy, each rounded half up to a whole Calorie; when
// the sources add up to more than the energy, one of them is cut so they do not
// (fat alone, protein alone, or else carbohydrate takes what is left). Values
// beyond what the file can hold are kept at 65535.
DietDay RecordedDietDay(const ExactNutrients& dayTotals);

// Average shares, in whole percent, of the three sources over the days.
struct DietShares {
  int protein = 0, carbohydrate = 0, fat = 0;
  std::int32_t averageEnergy = 0;  // aE, Calories per day
};
// Averages of each value over the days (truncated), then each source's share of
// their sum in tenths of a percent, shown as whole percent rounded up from .7.
DietShares AverageDietShares(const std::vector<DietDay>& days);

class DietTrackerModel : public TrackerModel {
 public:
  static constexpr int kDialog = trackerDescriptor(TrackerKind::kDiet).dialog;
  static constexpr int kCommand = trackerDescriptor(TrackerKind::kDiet).command;
  static constexpr int kAddFileButton = 1004;
  static constexpr int kDeleteLastButton = 1005;
  static constexpr int kClearAllButton = 1006;
  static constexpr int kFileList = 1013;
  static constexpr int kGraphList = 1014;
  static constexpr int kFatPanel = 1016;
  static constexpr int kCarbohydratePanel = 1017;
  static constexpr int kProteinPanel = 1018;
  static constexpr int kCaloriesText = 1019;

  // Opening: lists the "*.vx4" files of `folder` (the current folder when empty)
  // and reads "dt.dat" from the current folder.
  // Recorded days are read over the foods of `foods` (held, not owned).
  DietTrackerModel(Messenger& messenger, const FoodSource& foods, const std::string& folder = std::string());

  int dialogId() const override { return kDialog; }

  // The files of list 1013, sorted, and the chosen one (-1 for none).
  const std::vector<std::string>& files() const { return files_; }
  int fileChoice() const { return fileChoice_; }
  void chooseFile(int index);
  // The folder whose documents list 1013 shows (empty: the current folder).
  const std::string& folder() const { return folder_; }
  // The user chose another folder: list 1013 shows its documents, the first
  // chosen; "A&dd above file" is disabled while it lists none.
  void chooseFolder(std::string folder);
  // Grows whenever list 1013 gets other files, so a window knows to refill it.
  int filesRevision() const { return filesRevision_; }
  // The items of list 1014, and the chosen one.
  static std::vector<std::string> graphItems();
  int graphChoice() const { return graphChoice_; }
  void chooseGraph(int item);

  // The days of the selected user, oldest first.
  std::vector<DietDay> days() const;
  // Panels 1016, 1017 and 1018.
  const PanelState& panel(int control) const;

  // Button 1004: records the day of the chosen file, a dated day ("2027-01-02.vx4")
  // under its own date; asks first when the user already holds a day of that date.
  // A file that is not a day document shows the reading error with its path and
  // records nothing.
  void recordDay();
  void deleteLastEntry();  // button 1005
  void clearAll();         // button 1006

 protected:
  void afterSelection() override;
  // Calories, or the percent of a day's Calories when the shares are shown.
  std::string valueUnit() const override;
  std::vector<int> firstUserEnables() const override { return {kDeleteUserButton, kAddFileButton}; }
  std::vector<int> lastUserDisables() const override {
    return {kDeleteUserButton, kAddFileButton, kClearAllButton, kDeleteLastButton};
  }

 private:
  // The date a dated day's file name ("2027-01-02.vx4") gives; none for other names.
  static std::optional<EntryTime> dateOfFile(const std::string& name);
  // Whether to record a day of `date` for `record`: asks when an entry of that date
  // is already there; true for an undated file.
  bool alreadyRecordedAnswered(const HistoryRecord& record, const std::optional<EntryTime>& date);

  void refreshGraph();
  void refreshPanels();

  const FoodSource& foods_;
  std::string folder_;
  std::vector<std::string> files_;
  int fileChoice_ = -1;
  int filesRevision_ = 0;
  int graphChoice_ = 0;
  std::array<PanelState, 3> panels_;  // 1016, 1017, 1018
};

}  // namespace px
