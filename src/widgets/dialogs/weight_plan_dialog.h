#pragma once
// CWeightPlanDlg: the weight control planner (dialog 111), a window over
// WeightPlanModel. The saved days of the working folder, or of another folder the
// user chooses with "Fol&der...", (list 129) join the plan
// (list 142) with "&Add to Plan" or a double click and leave it with "&Remove from
// Plan"; the weight, activity and days spins and the projection texts follow at
// once. Button 218 shows the caloric analysis graphs of the selected plan day.
// "&Print Plan" (136), enabled while the plan has a day, hands the plan to the
// plan printer. "&Done" stores the three values of section "Weight Control Plan"
// (and the weight as typed with its unit); closing it any other way stores nothing.
// Under metric units the weight is typed and stepped in kilograms, its pounds beside.
//
// Printing the plan belongs to the printing code: the window is handed a printer
// when it is made (the shell hands it the program's). Without one, Print Plan says
// that printing is not available.

#include <functional>

#include "models/weight_plan.h"
#include "widgets/controls/folder_asker.h"
#include "widgets/controls/model_dialog.h"

class QListWidget;
class QPushButton;

namespace px {

// Prints the plan as `plan` holds it; `parent` is the planner window.
using PlanPrinter = std::function<void(QWidget* parent, const WeightPlanModel& plan)>;

class CWeightPlanDlg : public ModelDialog {
  Q_OBJECT

 public:
  // `folder` is the working folder whose "*.vx4" documents are listed.
  // The saved days of `folder` are read over the foods of `foods`.
  CWeightPlanDlg(SettingsStore& settings, Messenger& messenger, std::string folder, const FoodSource& foods,
                 PlanPrinter printer, QWidget* parent = nullptr);

  const WeightPlanModel& model() const { return model_; }
  void setFolderAsker(FolderAsker asker) { askFolder_ = std::move(asker); }

 public slots:
  // Print Plan (136): the plan printer prints the plan.
  void printPlan();
  // "Fol&der...": list 129 shows the documents of the folder chosen.
  void chooseFolder();

 protected:
  void confirm() override;

 private:
  QLayout* buildLists();
  QWidget* buildStatus();
  QWidget* buildProjection();
  void showPlan();
  void showFiles();
  void showGraphs();

  WeightPlanModel model_;
  PlanPrinter printer_;
  QListWidget* files_ = nullptr;
  QListWidget* plan_ = nullptr;
  QPushButton* print_ = nullptr;
  FolderAsker askFolder_ = askFolderWithDialog;
};

}  // namespace px
