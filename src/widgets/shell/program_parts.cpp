#include "widgets/shell/program_parts.h"

#include <filesystem>
#include <memory>

#include <QDir>
#include <system_error>

#include "domain/calc/caloric_expenditure.h"
#include "widgets/dialogs/caloric_expenditure_dialog.h"
#include "widgets/dialogs/caloric_need_dialog.h"
#include "widgets/dialogs/blood_pressure_tracker_dialog.h"
#include "widgets/dialogs/diet_tracker_dialog.h"
#include "widgets/dialogs/food_library_dialog.h"
#include "widgets/dialogs/my_foods_dialog.h"
#include "widgets/dialogs/recipe_dialog.h"
#include "widgets/dialogs/single_value_tracker_dialog.h"
#include "widgets/dialogs/calc_dialogs.h"
#include "widgets/dialogs/intake_preference_dialog.h"
#include "widgets/dialogs/weight_plan_dialog.h"
#include "domain/analysis/analysis_state.h"
#include "widgets/controls/dialog_registry.h"
#include "widgets/shell/main_frame.h"
#include "widgets/view/fat_warning_dialog.h"
#include "widgets/view/menu_options_dialog.h"
#include "widgets/view/plan_printing.h"
#include "widgets/view/view_dialogs.h"
#include "widgets/dialogs/diary_dialog.h"
#include "widgets/view/health_report_dialog.h"
#include "models/diary_window.h"
#include "widgets/shell/command_table.h"
#include "models/workbench.h"

namespace px {

PlanPrinter programPlanPrinter(Workbench& workbench) {
  Workbench* bench = &workbench;
  return [bench](QWidget* parent, const WeightPlanModel& plan) { printPlan(parent, plan, *bench); };
}

void registerProgramDialogs(ProgramParts& parts) {
  // The About box (dialog 100) registers itself with the main frame; the view brings
  // its own dialogs (the mouse button option, 145).
  SettingsStore& settings = parts.workbench.settings();
  Workbench& workbench = parts.workbench;
  PersonalFoodStore& foods = workbench.personalFoods();
  AnalysisState& analysis = workbench.analysis();
  registerViewDialogs(parts.dialogs, settings, workbench.mouseOptions(), parts.messenger);
  Messenger& messenger = parts.messenger;
  registerPrintDialogs(parts.dialogs, settings, messenger);
  // The diary and the health report read the dated days of the working folder.
  parts.dialogs.addFactory(kDiaryDialog, [&settings, &messenger, &foods, open = parts.openDatedDay](QWidget* parent) {
    DiaryWindowModel model(foods, QDir::currentPath().toStdString(), CalendarDate::today(),
                           diaryTargetsFrom(settings));
    auto dialog = std::make_unique<DiaryDialog>(std::move(model), messenger, parent);
    if (open) dialog->setDayOpener(open);
    return dialog;
  });
  parts.dialogs.addFactory(kHealthReportDialog, [&workbench](QWidget* parent) {
    return std::make_unique<HealthReportDialog>(QDir::currentPath().toStdString(), CalendarDate::today(), workbench,
                                                parent);
  });
  parts.dialogs.addFactory(CaloricNeedModel::kDialog, [&settings, &messenger, &analysis](QWidget* parent) {
    return std::make_unique<CCaloricNeedDlg>(settings, messenger, analysis, parent);
  });
  DialogRegistry& dialogs = parts.dialogs;
  parts.dialogs.addFactory(IntakePreferenceModel::kDialog, [&settings, &messenger, &dialogs, &analysis](QWidget* p) {
    return std::make_unique<CIntakePrefDlg>(settings, messenger, dialogs, analysis, p);
  });
  parts.dialogs.addFactory(FatWarningLevelModel::kDialog, [&settings, &messenger, &analysis](QWidget* parent) {
    return std::make_unique<FatWarningDialog>(settings, messenger, analysis, parent);
  });
  parts.dialogs.addFactory(MenuOptionsModel::kDialog, [&settings, &messenger, &workbench](QWidget* parent) {
    return std::make_unique<MenuOptionsDialog>(settings, workbench.requestedMenuCalories(), messenger, parent);
  });
  parts.dialogs.addFactory(kCaloricExpenditureDialogId, [&settings, &messenger, &analysis](QWidget* parent) {
    return std::make_unique<CCaloricExpDlg>(
        settings, messenger, [&analysis] { analysis.raiseRequirementsChanged(); }, parent);
  });
  // The four trackers read and write their files in the current folder.
  parts.dialogs.addFactory(WeightTrackerModel::kDialog, [&messenger](QWidget* parent) -> std::unique_ptr<QDialog> {
    return SingleValueTrackerDialog::weight(messenger, parent);
  });
  parts.dialogs.addFactory(DietTrackerModel::kDialog, [&messenger, &foods](QWidget* parent) {
    return std::make_unique<DietTrackerDialog>(messenger, foods, parent);
  });
  parts.dialogs.addFactory(BloodPressureTrackerModel::kDialog, [&messenger](QWidget* parent) {
    return std::make_unique<BloodPressureTrackerDialog>(messenger, parent);
  });
  parts.dialogs.addFactory(BloodSugarTrackerModel::kDialog, [&messenger](QWidget* parent) -> std::unique_ptr<QDialog> {
    return SingleValueTrackerDialog::bloodSugar(messenger, parent);
  });
  registerCalculatorDialogs(parts.dialogs, settings, messenger, foods);
  parts.dialogs.addFactory(FoodLibraryDialog::kDialog, [&foods, &messenger](QWidget* p) {
    return std::make_unique<FoodLibraryDialog>(foods, messenger, p);
  });
  parts.dialogs.addFactory(MyFoodsDialog::kDialog, [&foods, &messenger](QWidget* p) {
    return std::make_unique<MyFoodsDialog>(foods, messenger, p);
  });
  parts.dialogs.addMealDialog(RecipeDialog::kDialog, [&foods, &messenger](QWidget* p, const CDay& day, int meal) {
    RecipeDialog dialog(day.meal(meal), meal, foods, messenger, p);
    dialog.exec();
  });
  // The planner lists the working folder, the program's current folder, and prints
  // the plan with the view's printing.
  parts.dialogs.addFactory(WeightPlanModel::kDialog, [&settings, &messenger, &workbench](QWidget* parent) {
    std::error_code ec;
    const std::string folder = std::filesystem::current_path(ec).string();
    return std::make_unique<CWeightPlanDlg>(settings, messenger, folder, workbench.personalFoods(),
                                            programPlanPrinter(workbench), parent);
  });
}

void connectFrameTexts(ProgramParts& parts, CMainFrame& frame) {
  // The day's Calories as minutes of the favourite activity.
  SettingsStore& settings = parts.workbench.settings();
  frame.setCaloricEquivalenceText(
      [&settings](std::int32_t dayCalories) { return caloricEquivalenceText(settings, dayCalories); });
}

}  // namespace px
