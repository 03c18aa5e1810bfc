/*
 * Shows a list of files and a plan made from them, with the user's weight status and a projection
 * below, all held by a WeightPlanModel. The add, remove and spin actions call a model method that
 * returns the controls it affected, and refresh() shows those again. Choosing a row only tells the
 * model, which uses it for a later command. The lists are refilled with their signals blocked, so
 * that filling isn't mistaken for a choice.
 */
#include "widgets/dialogs/weight_plan_dialog.h"

#include <algorithm>
#include <filesystem>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "domain/calc/calc_strings.h"
#include "domain/day/day.h"
#include "domain/day/document_file.h"
#include "domain/base/messenger.h"
#include "models/analysis_graphs.h"
#include "widgets/controls/button_3d.h"
#include "widgets/controls/spin_button.h"
#include "widgets/dialogs/calc_dialog_parts.h"
#include "widgets/controls/qt_strings.h"
#include "widgets/controls/caloric_analysis_dialog.h"

namespace px {

namespace {

using Model = WeightPlanModel;
namespace psid = expenditure_sid;

constexpr int kGraphsCaption = 93120;
constexpr int kNoPlanPrinter = 93121;

// With auto-default off, Enter stays with the default button even while one of these has the
// focus. Connecting the button is left to the caller.
QPushButton* commandButton(QWidget* parent, int control, int textId) {
  auto* button = new QPushButton(qstr(textId), parent);
  button->setObjectName(QString::number(control));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

CWeightPlanDlg::CWeightPlanDlg(SettingsStore& settings, Messenger& messenger, std::string folder,
                               const FoodSource& foods, PlanPrinter printer, QWidget* parent)
    : ModelDialog(Model::kDialog, psid::kPlannerTitle, settings, messenger, parent),
      model_(settings, std::move(folder), messenger, foods),
      printer_(std::move(printer)) {
  // Gives the text of a value control from its number. It is set before refreshAll() below.
  setTextSource([this](int control) { return model_.controlText(control); });

  print_ = commandButton(this, Model::kPrintButton, psid::kPrintPlan);
  auto* done = new QPushButton(qstr(psid::kDone), this);
  done->setObjectName(QStringLiteral("1"));
  done->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(print_);
  buttons->addWidget(done);

  auto* lower = new QHBoxLayout;
  lower->addWidget(buildStatus());
  lower->addWidget(buildProjection(), 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(buildLists());
  layout->addLayout(lower);
  layout->addLayout(buttons);
  // The window keeps the size its layout asks for: the user can't resize it, and it follows its
  // contents.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(print_, &QPushButton::clicked, this, &CWeightPlanDlg::printPlan);
  connect(done, &QPushButton::clicked, this, [this] { confirm(); });
  // First fill of the controls. showPlan() uses plan_ and print_, so it can run only after
  // buildLists() and the creation of the print button.
  refreshAll();
  showPlan();
  // Adding or removing a day shows the plan again, and with it whether it can be printed.
  showOnRefresh(Model::kPlanList, [this] { showPlan(); });
  typeNumbersOf(model_);
}

QLayout* CWeightPlanDlg::buildLists() {
  files_ = new QListWidget(this);
  files_->setObjectName(QString::number(Model::kFileList));
  showFiles();
  plan_ = new QListWidget(this);
  plan_->setObjectName(QString::number(Model::kPlanList));
  for (QListWidget* list : {files_, plan_}) {
    // A fixed size keeps long file names from widening the window, whose size follows its layout.
    list->setFixedSize(210, 150);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
  }

  QLabel* filesLabel = staticText(psid::kDailyConsumption);
  filesLabel->setBuddy(files_);
  // The 0 is only a placeholder for the object name, which the next line replaces.
  auto* folder = commandButton(this, 0, psid::kChooseFolder);
  folder->setObjectName(QStringLiteral("folder"));  // no number of its own
  connect(folder, &QPushButton::clicked, this, &CWeightPlanDlg::chooseFolder);
  auto* left = new QVBoxLayout;
  left->addWidget(filesLabel);
  left->addWidget(files_);
  left->addWidget(folder, 0, Qt::AlignLeft);

  auto* planTitle = new QHBoxLayout;
  planTitle->setSpacing(0);
  planTitle->addWidget(staticText(psid::kYourPlan));
  planTitle->addSpacing(4);
  QLabel* length = addValueText(Model::kPlanLengthText, QStringLiteral("000"));
  // Without a frame and a minimum width, the number sits in the title line like the words on
  // either side of it.
  length->setFrameStyle(QFrame::NoFrame);
  length->setMinimumWidth(0);
  planTitle->addWidget(length);
  planTitle->addWidget(staticText(psid::kDayPlan));
  planTitle->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addLayout(planTitle);
  right->addWidget(plan_);

  auto* add = commandButton(this, Model::kAddButton, psid::kAddToPlan);
  auto* remove = commandButton(this, Model::kRemoveButton, psid::kRemoveFromPlan);
  auto* graphs = new Button3D(this);
  graphs->setObjectName(QString::number(Model::kGraphButton));
  graphs->setCaption(str(kGraphsCaption));
  auto* middle = new QVBoxLayout;
  middle->addStretch(1);
  middle->addWidget(add);
  middle->addWidget(remove);
  middle->addSpacing(12);
  middle->addWidget(graphs);
  middle->addStretch(1);

  // Nothing needs refreshing for a mere choice. The row is -1 when the list has no current item.
  connect(files_, &QListWidget::currentRowChanged, this, [this](int row) { model_.selectFile(row); });
  connect(plan_, &QListWidget::currentRowChanged, this, [this](int row) { model_.selectEntry(row); });
  connect(files_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { refresh(model_.doubleClickFile(files_->row(item))); });
  connect(add, &QPushButton::clicked, this, [this] { refresh(model_.addToPlan()); });
  connect(remove, &QPushButton::clicked, this, [this] { refresh(model_.removeFromPlan()); });
  connect(graphs, &Button3D::clicked, this, &CWeightPlanDlg::showGraphs);

  auto* lists = new QHBoxLayout;
  lists->addLayout(left);
  lists->addLayout(middle);
  lists->addLayout(right);
  return lists;
}

QWidget* CWeightPlanDlg::buildStatus() {
  const std::vector<SpinSetup> spins = model_.spinSetups();
  auto* box = new QGroupBox(qstr(psid::kCurrentStatus), this);
  auto* grid = new QGridLayout(box);
  // One helper serves weight and activity by taking the model's step methods as member pointers.
  // It fills columns 0 to 3 of its row: label, value, unit and spin button. A unit of 0 leaves
  // column 2 empty.
  auto addSpinRow = [&](int row, int label, int text, int spinControl, int unit, RefreshedControls (Model::*up)(),
                        RefreshedControls (Model::*down)()) {
    grid->addWidget(staticText(label), row, 0);
    grid->addWidget(addValueText(text, QStringLiteral("000")), row, 1);
    if (unit) grid->addWidget(staticText(unit), row, 2);
    SpinButton* spin = addSpin(spinSetupOf(spins, spinControl));
    grid->addWidget(spin, row, 3);
    // up and down are captured by value because the connection outlives this function, while the
    // helper itself captures by reference and is used only here.
    connect(spin, &SpinButton::spinUp, this, [this, up] { refresh((model_.*up)()); });
    connect(spin, &SpinButton::spinDown, this, [this, down] { refresh((model_.*down)()); });
  };
  if (model_.showsKilograms()) {
    // Under metric units the weight is typed and stepped in kilograms; its pounds
    // follow the spin: plain text, not a field.
    addSpinRow(0, psid::kYourWeight, Model::kKilogramsText, Model::kWeightSpin, calc_sid::kKgUnit, &Model::weightUp,
               &Model::weightDown);
    // Columns 4 and 5 lie to the right of those addSpinRow() fills, so the pounds share row 0 with
    // the kilograms.
    QLabel* pounds = addValueText(Model::kWeightText, QStringLiteral("000"));
    pounds->setFrameStyle(QFrame::NoFrame);
    grid->addWidget(pounds, 0, 4);
    grid->addWidget(staticText(psid::kLbs), 0, 5);
  } else {
    addSpinRow(0, psid::kYourWeight, Model::kWeightText, Model::kWeightSpin, psid::kLbs, &Model::weightUp,
               &Model::weightDown);
  }
  addSpinRow(1, psid::kActivityLevel, Model::kActivityText, Model::kActivitySpin, 0, &Model::activityUp,
             &Model::activityDown);
  grid->addWidget(staticText(psid::kActivityScale), 2, 0, 1, 4);
  // Row 3 holds nothing and serves as a gap of 8 pixels; the empty row 6 below takes spare height,
  // which keeps the rows together at the top.
  grid->setRowMinimumHeight(3, 8);
  grid->addWidget(staticText(psid::kMaintainLine1), 4, 0, 1, 4);
  grid->addWidget(staticText(psid::kMaintainLine2), 5, 0);
  grid->addWidget(addValueText(Model::kMaintenanceText, QStringLiteral("00000")), 5, 1);
  grid->addWidget(staticText(psid::kCaloriesADay), 5, 2, 1, 2);
  grid->setRowStretch(6, 1);
  return box;
}

QWidget* CWeightPlanDlg::buildProjection() {
  auto* box = new QGroupBox(qstr(psid::kProjection), this);
  auto* grid = new QGridLayout(box);
  grid->addWidget(staticText(psid::kAverageIntake), 0, 0, 1, 2);
  grid->addWidget(addValueText(Model::kAverageIntakeText, QStringLiteral("00000")), 0, 2);
  grid->addWidget(staticText(psid::kAverageFat), 1, 0, 1, 2);
  grid->addWidget(addValueText(Model::kAverageFatText, QStringLiteral("000")), 1, 2);
  grid->addWidget(staticText(psid::kPercentSign), 1, 3);

  auto* you = new QHBoxLayout;
  you->addWidget(staticText(psid::kWithThisPlan));
  QLabel* gainLose = addValueText(Model::kGainLoseText, QStringLiteral("LOSE"));
  gainLose->setAlignment(Qt::AlignCenter);
  you->addWidget(gainLose);
  you->addStretch(1);
  grid->addLayout(you, 2, 0, 1, 4);
  const std::pair<int, int> rates[] = {{Model::kPerWeekText, psid::kLbsPerWeek},
                                       {Model::kPerMonthText, psid::kLbsPerMonth},
                                       {Model::kPerQuarterText, psid::kLbsPerQuarter}};
  // The three rates take rows 3, 4 and 5, which leaves row at 6 for the projected weight line
  // further down. Another rate in the table would move that line by itself.
  int row = 3;
  for (auto [text, unit] : rates) {
    grid->addWidget(addValueText(text, QStringLiteral("000.0")), row, 1, Qt::AlignRight);
    // The unit words are asked of the model once, while the window is built, and don't change as
    // long as it is open.
    grid->addWidget(new QLabel(toQString(model_.unitText(unit)), this), row, 2, 1, 2);
    ++row;
  }
  // Column 0 is empty in the rate rows, so its 20 pixels indent them under the line above.
  grid->setColumnMinimumWidth(0, 20);

  auto* weigh = new QHBoxLayout;
  weigh->addWidget(staticText(psid::kYouShouldWeigh));
  weigh->addWidget(addValueText(Model::kProjectedWeightText, QStringLiteral("000.0")));
  weigh->addWidget(new QLabel(toQString(model_.unitText(psid::kLbsIn)), this));
  weigh->addWidget(addValueText(Model::kDaysText, QStringLiteral("000")));
  SpinButton* days = addSpin(spinSetupOf(model_.spinSetups(), Model::kDaysSpin));
  weigh->addWidget(days);
  weigh->addWidget(staticText(psid::kDaysDot));
  weigh->addStretch(1);
  grid->addLayout(weigh, row, 0, 1, 4);
  // The empty column 4 takes the spare width and keeps the values close to their labels.
  grid->setColumnStretch(4, 1);
  connect(days, &SpinButton::spinUp, this, [this] { refresh(model_.daysUp()); });
  connect(days, &SpinButton::spinDown, this, [this] { refresh(model_.daysDown()); });
  return box;
}

void CWeightPlanDlg::showFiles() {
  // Clearing a list with a current row reports a row change, which would reach selectFile() in the
  // middle of the refill.
  const QSignalBlocker block(files_);
  files_->clear();
  for (const std::string& name : model_.files()) files_->addItem(toQString(name));
  files_->setToolTip(toQString(model_.folder()));
}

// With no asker set, or when the user cancels, the folder and the list stay as they are.
void CWeightPlanDlg::chooseFolder() {
  if (!askFolder_) return;
  const std::optional<std::string> folder =
      askFolder_(this, std::string(str(psid::kChooseFolderTitle)), model_.folder());
  if (!folder) return;
  // Must come before showFiles(), which reads the model's files() and folder(). The plan list is
  // not refilled here.
  model_.chooseFolder(*folder);
  showFiles();
}

void CWeightPlanDlg::showPlan() {
  // Clearing the list could otherwise send a row change to selectEntry() and overwrite the very
  // selection that is read back below.
  const QSignalBlocker block(plan_);
  plan_->clear();
  for (const Model::Entry& entry : model_.plan()) plan_->addItem(toQString(entry.name));
  plan_->setCurrentRow(model_.selectedEntry());
  // Whether the plan can be printed may change with its entries, so the button is set each time
  // the plan is shown.
  print_->setEnabled(model_.printEnabled());
}

void CWeightPlanDlg::showGraphs() {
  const std::optional<std::string> path = model_.graphDayPath();
  // No path means there is no day to graph, and the click does nothing.
  if (!path) return;
  FileStatus status;
  // The totals are read from the saved file. If that fails, a warning is shown and the graphs are
  // not opened, so totals from a failed read never appear as a day's figures.
  const ExactNutrients totals = savedDayTotals(model_.foods(), *path, &status);
  if (!status.ok()) {
    messenger().show(documentOpenErrorText(status.error, *path), MessageIcon::kWarning);
    return;
  }
  // Only the last part of the path is passed on: "/a/b/mon.x" gives "mon.x".
  const std::string name = std::filesystem::path(*path).filename().string();
  CaloricAnalysisDialog graphs(CaloricAnalysisModel(totals, name), this);
  // exec() returns only when the graphs are closed, so the dialog can be a local object.
  graphs.exec();
}

void CWeightPlanDlg::printPlan() {
  // Repeats the condition that enables the button, so a call that arrives another way also does
  // nothing when there is no plan to print.
  if (!model_.printEnabled()) return;
  // The printer is an optional callback; without one the user is told so by a message.
  if (printer_)
    printer_(this, model_);
  else
    messenger().show(str(kNoPlanPrinter), MessageIcon::kInformation);
}

void CWeightPlanDlg::confirm() { finishConfirm(model_.done()); }

}  // namespace px
