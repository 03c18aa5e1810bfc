/*
 * Shows a searchable list of foods, with a nutrient table and a portion line for the selected one,
 * over a model that holds the filter and the selection. Typing in the search field or choosing a
 * group passes the change to the model and calls refillList(), which rebuilds the list and ends in
 * showSelected(); picking a row calls showSelected() alone. add() and eat() hand the portion index
 * and the grams text to the model and report what comes back. Both refill methods block widget
 * signals, so that filling a widget is not taken for a choice of the user.
 */
#include "widgets/dialogs/food_library_dialog.h"

#include "models/meal_editor.h"
#include "models/workbench.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "domain/foods/library_strings.h"
#include "domain/base/messenger.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "widgets/controls/qt_strings.h"

namespace px {

FoodLibraryDialog::FoodLibraryDialog(PersonalFoodStore& foods, Messenger& messenger, QWidget* parent)
    : QDialog(parent), messenger_(messenger), model_(foods) {
  setObjectName(QString::number(kDialog));
  setWindowTitle(qstr(library_sid::kLibraryCaption));

  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("search"));
  search_->setPlaceholderText(qstr(library_sid::kSearchPlaceholder));
  search_->setClearButtonEnabled(true);
  auto* searchLabel = new QLabel(qstr(library_sid::kSearchLabel), this);
  searchLabel->setBuddy(search_);

  group_ = new QComboBox(this);
  group_->setObjectName(QStringLiteral("group"));
  group_->addItem(qstr(library_sid::kAllGroups));
  // "All groups" holds index 0, so group g stands at index g + 1, and the handler below takes the
  // 1 off again.
  for (int g = 0; g < kLibraryGroupCount; ++g) group_->addItem(toQString(kLibraryGroups[g].name));
  auto* groupLabel = new QLabel(qstr(library_sid::kGroupLabel), this);
  groupLabel->setBuddy(group_);

  count_ = new QLabel(this);
  count_->setObjectName(QStringLiteral("count"));

  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("foods"));
  list_->setUniformItemSizes(true);

  table_ = new QTableWidget(this);
  table_->setObjectName(QStringLiteral("nutrients"));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->verticalHeader()->setVisible(false);
  table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft);

  portion_ = new QComboBox(this);
  portion_->setObjectName(QStringLiteral("portion"));
  portion_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  portion_->setMinimumContentsLength(16);
  auto* portionLabel = new QLabel(qstr(library_sid::kPortionLabel), this);
  portionLabel->setBuddy(portion_);
  grams_ = new QLineEdit(this);
  grams_->setObjectName(QStringLiteral("grams"));
  grams_->setMaxLength(6);
  grams_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
  add_ = new QPushButton(qstr(library_sid::kAddToMyFoods), this);
  add_->setObjectName(QStringLiteral("add"));
  // An auto-default button could be pressed by Enter in any text field of the dialog; in the grams
  // field that would come on top of its own returnPressed connection to add().
  add_->setAutoDefault(false);
  eat_ = new QPushButton(qstr(library_sid::kEatButton), this);
  eat_->setObjectName(QStringLiteral("eat"));
  eat_->setAutoDefault(false);
  eat_->setVisible(false);

  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* top = new QGridLayout;
  top->addWidget(searchLabel, 0, 0);
  top->addWidget(search_, 0, 1);
  top->addWidget(groupLabel, 1, 0);
  top->addWidget(group_, 1, 1);
  top->setColumnStretch(1, 1);

  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->addWidget(list_);
  splitter->addWidget(table_);
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 2);
  splitter->setChildrenCollapsible(false);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(portionLabel);
  bottom->addWidget(portion_, 1);
  bottom->addWidget(grams_);
  bottom->addWidget(add_);
  bottom->addWidget(eat_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(count_);
  layout->addWidget(splitter, 1);
  layout->addLayout(bottom);
  layout->addWidget(close);

  connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
    model_.setQuery(toStdString(text));
    refillList();
  });
  connect(group_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Index 0 becomes -1, which stands for all groups; index 3 becomes group 2.
    model_.setGroup(index - 1);
    refillList();
  });
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    model_.select(row);
    showSelected();
  });
  // Grams can be typed only while the last portion choice is current: with four choices, at index
  // 3.
  connect(portion_, &QComboBox::currentIndexChanged, this,
          [this](int index) { grams_->setEnabled(index == portion_->count() - 1); });
  connect(add_, &QPushButton::clicked, this, &FoodLibraryDialog::add);
  connect(eat_, &QPushButton::clicked, this, &FoodLibraryDialog::eat);
  connect(grams_, &QLineEdit::returnPressed, this, &FoodLibraryDialog::add);

  // The first fill touches the list, table, portion, grams and button widgets, so it must come
  // after all of them are made.
  refillList();
  resize(760, 560);
  search_->setFocus();
}

// Rebuilds the list from the model's filtered foods. Unblocked, clear() would report row -1 to the
// handler that calls model_.select(), and the model's selection would be lost before
// setCurrentRow() reads it. As the row signal is silent here, showSelected() has to be called by
// hand.
void FoodLibraryDialog::refillList() {
  const QSignalBlocker block(list_);
  list_->clear();
  for (const LibraryFoodRecord* f : model_.foods()) list_->addItem(toQString(FoodLibraryModel::itemText(*f)));
  list_->setCurrentRow(model_.selected());
  count_->setText(toQString(model_.countText()));
  showSelected();
}

// Redraws all that depends on the selected food. Without one, the table shrinks to no rows and no
// columns and the add, eat and portion controls are greyed.
void FoodLibraryDialog::showSelected() {
  const std::vector<std::string> headings = model_.amountHeadings();
  const bool food = model_.selectedFood() != nullptr;
  table_->clear();
  table_->setColumnCount(food ? static_cast<int>(headings.size()) + 1 : 0);
  // Nutrient 0 is left out: nutrient i stands in row i - 1, and amount column c in table column c
  // + 1, after the names.
  table_->setRowCount(food ? kAllNutrientCount - 1 : 0);
  if (food) {
    QStringList labels{qstr(library_sid::kNutrientHeading)};
    for (const std::string& h : headings) labels << toQString(h);
    table_->setHorizontalHeaderLabels(labels);
    for (int i = 1; i < kAllNutrientCount; ++i) {
      table_->setItem(
          i - 1, 0,
          new QTableWidgetItem(toQString(nutrientLongName(i)) + QStringLiteral(", ") + toQString(nutrientUnit(i))));
      for (int c = 0; c < static_cast<int>(headings.size()); ++c) {
        auto* item = new QTableWidgetItem(toQString(model_.valueText(i, c)));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(i - 1, c + 1, item);
      }
    }
    table_->resizeColumnsToContents();
  }
  // The handler that enables the grams field is silenced during the refill, so its rule is applied
  // by hand below: index 0 is the last choice only when there is exactly one.
  const QSignalBlocker block(portion_);
  portion_->clear();
  for (const std::string& choice : model_.portionChoices()) portion_->addItem(toQString(choice));
  portion_->setCurrentIndex(0);
  grams_->setEnabled(portion_->count() == 1);
  add_->setEnabled(food);
  // This reflects the active day at the time of the call, so eat() asks for the editor again.
  eat_->setEnabled(food && workbench_ && workbench_->activeEditor());
  portion_->setEnabled(food);
}

void FoodLibraryDialog::add() {
  // Enter in the grams field also leads here, without passing the button that is greyed when no
  // food is selected.
  if (!model_.selectedFood()) return;
  const FoodLibraryModel::AddResult r = model_.addToMyFoods(portion_->currentIndex(), toStdString(grams_->text()));
  // An empty message means there is nothing to tell; the focus then stays where it is.
  if (r.message.empty()) return;
  messenger_.show(r.message, r.ok() ? MessageIcon::kInformation : MessageIcon::kWarning);
  // Back to the list, so that a key typed next does not add the food again.
  list_->setFocus();
}

// The delegated constructor runs to its end with workbench_ still null, which leaves "I Eat"
// hidden and greyed. Hence the second showSelected(), once the workbench is set.
FoodLibraryDialog::FoodLibraryDialog(Workbench& workbench, Messenger& messenger, QWidget* parent)
    : FoodLibraryDialog(workbench.personalFoods(), messenger, parent) {
  workbench_ = &workbench;
  eat_->setVisible(true);
  showSelected();
}

void FoodLibraryDialog::eat() {
  if (!model_.selectedFood()) return;
  MealEditor* editor = workbench_ ? workbench_->activeEditor() : nullptr;
  if (!editor) {
    messenger_.show(str(library_sid::kNoDayToEat), MessageIcon::kWarning);
    return;
  }
  const FoodLibraryModel::AddResult r = model_.eat(portion_->currentIndex(), toStdString(grams_->text()), *editor);
  if (!r.ok() && !r.message.empty()) messenger_.show(r.message, MessageIcon::kWarning);
  // A success is told in the count label instead of a message box, and stands there until the next
  // refillList() or a failed eat() puts the count back.
  count_->setText(toQString(r.ok() ? r.message : model_.countText()));
  list_->setFocus();
}

}  // namespace px
