/*
 * Builds the diet tracker's window and keeps it in step with its DietTrackerModel. Control
 * handlers pass each choice to the model, and sync brings the model's state back into the file
 * list and the three share panels, leaving the rest to TrackerDialog::sync. The constructor calls
 * sync last, once the controls it fills exist.
 */
#include "widgets/dialogs/diet_tracker_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "domain/trackers/tracker_strings.h"
#include "widgets/controls/chart_control.h"
#include "widgets/controls/panel_3d.h"
#include "resources/string_table.h"
#include "widgets/controls/qt_strings.h"

namespace px {

namespace {
using Model = DietTrackerModel;
}  // namespace

// Bases are constructed before members, so TrackerDialog receives a reference to model_ before the
// model exists; its constructor may keep that reference but must not call through it.
DietTrackerDialog::DietTrackerDialog(Messenger& messenger, const FoodSource& foods, QWidget* parent)
    : TrackerDialog(model_, Model::kDialog, tracker_sid::kDietCaption, tracker_sid::kSaveAndExit, messenger, parent),
      model_(messenger, foods) {
  // The handlers capture m by reference, which refers to the member model_ and not to a local, so
  // they stay valid after the constructor returns.
  Model& m = model_;
  QWidget* userGroup = userBox(tracker_sid::kUserGroup);

  auto* dietGroup = new QGroupBox(qstr(tracker_sid::kDietGroup), this);
  auto* grid = new QGridLayout(dietGroup);
  QComboBox* files = addList(Model::kFileList, m.files(), [&m](int index) { m.chooseFile(index); });
  files->setMinimumContentsLength(10);
  // Sizes the list for 10 characters and an icon instead of its longest entry, so a long file name
  // cannot widen the window.
  files->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  files->setCurrentIndex(m.fileChoice());
  files_ = files;
  // Remembers which state of the files the list was filled from, so sync refills it only after the
  // revision changes.
  filesRevision_ = m.filesRevision();
  auto* folder = new QPushButton(qstr(tracker_sid::kChooseFolder), this);
  folder->setObjectName(QStringLiteral("folder"));  // no number of its own
  // Push buttons in a dialog are auto-default; switching that off keeps Enter in another field
  // from opening the folder choice.
  folder->setAutoDefault(false);
  connect(folder, &QPushButton::clicked, this, &DietTrackerDialog::chooseFolder);
  grid->addWidget(files, 0, 0);
  grid->addWidget(folder, 0, 1);
  grid->addWidget(addButton(Model::kAddFileButton, tracker_sid::kAddFile, [&m] { m.recordDay(); }), 1, 0, 1, 2);
  grid->addWidget(addButton(Model::kDeleteLastButton, tracker_sid::kDeleteLastEntry, [&m] { m.deleteLastEntry(); }), 2,
                  0);
  grid->addWidget(addButton(Model::kClearAllButton, tracker_sid::kClearAll, [&m] { m.clearAll(); }), 2, 1);

  QComboBox* graph = addList(Model::kGraphList, Model::graphItems(), [&m](int item) { m.chooseGraph(item); });
  graph->setCurrentIndex(m.graphChoice());
  auto* right = new QVBoxLayout;
  right->addWidget(graph);
  right->addWidget(countText());
  right->addWidget(addValueText(Model::kCaloriesText, QStringLiteral("00000 kcal/day")));
  right->addStretch(1);

  // The three shares side by side below the chart: fat, carbohydrate, protein.
  auto* shares = new QGridLayout;
  const int panelIds[3] = {Model::kFatPanel, Model::kCarbohydratePanel, Model::kProteinPanel};
  const int panelNames[3] = {tracker_sid::kFatShare, tracker_sid::kCarbohydrateShare, tracker_sid::kProteinShare};
  // Each share takes two columns, label in 2i and panel in 2i+1, so protein (i = 2) lands in
  // columns 4 and 5; only the panel columns stretch. The order of panelIds must match the one in
  // sync.
  for (int i = 0; i < 3; ++i) {
    panels_[static_cast<std::size_t>(i)] = addPanel(panelIds[i]);
    shares->addWidget(label(panelNames[i]), 0, 2 * i);
    shares->addWidget(panels_[static_cast<std::size_t>(i)], 0, 2 * i + 1);
    shares->setColumnStretch(2 * i + 1, 1);
  }

  layOutRows(shares, userGroup, dietGroup, right, nullptr);
  // Finds a control by its number written as text; the folder button has a word for its name and
  // is passed directly instead.
  auto find = [this](int number) { return findChild<QWidget*>(QString::number(number)); };
  orderTabs({files, folder, find(Model::kAddFileButton), find(Model::kDeleteLastButton), find(Model::kClearAllButton),
             graph});
  sync();
}

void DietTrackerDialog::chooseFolder() {
  if (!askFolder_) return;
  // Without askFolder_ nothing happens, and an empty answer leaves the model's folder alone. The
  // lambda refers to the local folder, so run must call it before this function returns.
  const std::optional<std::string> folder =
      askFolder_(this, std::string(str(tracker_sid::kChooseFolderTitle)), model_.folder());
  if (folder) run([this, &folder] { model_.chooseFolder(*folder); });
}

void DietTrackerDialog::sync() {
  if (files_ && filesRevision_ != model_.filesRevision()) {
    filesRevision_ = model_.filesRevision();
    // Clearing and refilling the list changes its current index; with signals blocked, that is not
    // taken for a user's choice of file. The block ends with this scope.
    const QSignalBlocker block(files_);
    files_->clear();
    for (const std::string& name : model_.files()) files_->addItem(toQString(name));
    files_->setCurrentIndex(model_.fileChoice());
  }
  TrackerDialog::sync();
  const int panelIds[3] = {Model::kFatPanel, Model::kCarbohydratePanel, Model::kProteinPanel};
  for (int i = 0; i < 3; ++i) showPanel(*panels_[static_cast<std::size_t>(i)], model_.panel(panelIds[i]));
}

}  // namespace px
