/*
 * Two windows over one MyFoodsModel: a list of the personal foods, and a form that edits one food
 * as plain text. The list window owns the model and lends it by reference to each form it opens.
 * The form gathers its fields into a FoodForm and hands that to the model, and Save closes it once
 * the model reports success. Afterwards the list window has the model reload and draws the items
 * again, while the model's onItemsChanged callback redraws it for changes made elsewhere. Rows
 * follow the order of the model's items, so a row number is what leads back to a food's id.
 */
#include "widgets/dialogs/my_foods_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "domain/foods/library_strings.h"
#include "domain/base/messenger.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/foods/personal_food_line.h"
#include "widgets/controls/qt_strings.h"

namespace px {

namespace {

constexpr int kPyramidGroupNames = 900;  // "1 - Fats and Sweets" .. "6 - Bread, Cereal and Pasta"

}  // namespace

// ---- The form ---------------------------------------------------------------

FoodFormDialog::FoodFormDialog(MyFoodsModel& model, Messenger& messenger, FoodId id, QWidget* parent)
    : QDialog(parent), model_(model), messenger_(messenger), id_(id) {
  setObjectName(QStringLiteral("food-form"));
  // An id of 0 counts as false and means a new food: it picks the caption here, an empty form at
  // the end of the constructor, and saveNew instead of saveEdit in accept().
  setWindowTitle(id ? toQString(formatText(str(library_sid::kEditFoodCaption), {std::to_string(id)}))
                    : qstr(library_sid::kNewFoodCaption));
  // Room for a value with its decimals ("1234.5678"); a longer one scrolls.
  const int digits = fontMetrics().horizontalAdvance(QStringLiteral("0000.0000")) + 12;
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("name"));
  portion_ = new QLineEdit(this);
  portion_->setObjectName(QStringLiteral("portion"));
  grams_ = new QLineEdit(this);
  grams_->setObjectName(QStringLiteral("grams"));
  grams_->setFixedWidth(digits);
  pyramid_ = new QComboBox(this);
  pyramid_->setObjectName(QStringLiteral("pyramid"));
  pyramid_->addItem(qstr(library_sid::kNoPyramidGroup));
  // Item 0 is "no group", so the names 900 to 905 land on indexes 1 to 6 and the combo's index is
  // itself the group number. setForm and form() depend on that.
  for (int g = 0; g < 6; ++g) pyramid_->addItem(qstr(kPyramidGroupNames + g));

  auto* head = new QFormLayout;
  head->addRow(qstr(library_sid::kNameLabel), name_);
  auto* portionRow = new QHBoxLayout;
  portionRow->addWidget(portion_, 1);
  auto* gramsLabel = new QLabel(qstr(library_sid::kGramsLabel), this);
  gramsLabel->setBuddy(grams_);
  portionRow->addWidget(gramsLabel);
  portionRow->addWidget(grams_);
  auto* portionLabel = new QLabel(qstr(library_sid::kPortionTextLabel), this);
  // addRow makes a buddy by itself only for a text label with a single widget. The field of this
  // row is a layout, so the buddy, which lets the label's shortcut key reach the field, is set by
  // hand.
  portionLabel->setBuddy(portion_);
  head->addRow(portionLabel, portionRow);
  head->addRow(qstr(library_sid::kPyramidLabel), pyramid_);

  // The 27 nutrients in three columns: name, field, unit.
  auto* grid = new QGridLayout;
  constexpr int kRows = 9;
  for (int i = 1; i < kNutrientCount; ++i) {
    // Fills downwards, nine nutrients to a block of three grid columns: nutrient 1 goes to row 0,
    // column 0, nutrient 9 to row 8, column 0, nutrient 10 to row 0, column 3, and nutrient 27 to
    // row 8, column 6.
    const int row = (i - 1) % kRows, col = (i - 1) / kRows * 3;
    auto* field = new QLineEdit(this);
    field->setObjectName(QStringLiteral("value%1").arg(i));
    field->setFixedWidth(digits);
    field->setAlignment(Qt::AlignRight);
    // Nutrient i is kept at place i - 1, as in FoodForm::values and valueField(). The array has 27
    // places, so kNutrientCount may be at most 28.
    values_[static_cast<std::size_t>(i - 1)] = field;
    auto* label = new QLabel(toQString(nutrientLongName(i)), this);
    label->setBuddy(field);
    grid->addWidget(label, row, col);
    grid->addWidget(field, row, col + 1);
    grid->addWidget(new QLabel(toQString(nutrientShortUnit(i)), this), row, col + 2);
    grid->setColumnMinimumWidth(col + 2, fontMetrics().horizontalAdvance(QStringLiteral("mcg RE")) + 8);
  }
  auto* hint = new QLabel(qstr(library_sid::kFormHint), this);
  hint->setWordWrap(true);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &FoodFormDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addWidget(hint);
  layout->addLayout(grid);
  layout->addWidget(buttons);

  setForm(id ? model_.formFor(id) : FoodForm{});
}

void FoodFormDialog::setForm(const FoodForm& form) {
  name_->setText(toQString(form.name));
  portion_->setText(toQString(form.portion));
  grams_->setText(toQString(form.grams));
  for (int i = 0; i < 27; ++i)
    values_[static_cast<std::size_t>(i)]->setText(toQString(form.values[static_cast<std::size_t>(i)]));
  // A group outside 1 to 6 is shown as item 0, and form() then gives it back as 0.
  pyramid_->setCurrentIndex(form.pyramidGroup >= 1 && form.pyramidGroup <= 6 ? form.pyramidGroup : 0);
}

// The inverse of setForm: the texts are passed on exactly as typed, with no parsing or range check
// here.
FoodForm FoodFormDialog::form() const {
  FoodForm f;
  f.name = toStdString(name_->text());
  f.portion = toStdString(portion_->text());
  f.grams = toStdString(grams_->text());
  for (int i = 0; i < 27; ++i)
    f.values[static_cast<std::size_t>(i)] = toStdString(values_[static_cast<std::size_t>(i)]->text());
  f.pyramidGroup = pyramid_->currentIndex();
  return f;
}

// On kChanged the fields are loaded again from the model before the message appears, so the user's
// typing gives way to the food as the model now has it. After any error the form stays open and
// savedId_ keeps its value, even when there is no message to show.
void FoodFormDialog::accept() {
  const MyFoodsModel::SaveResult r = id_ ? model_.saveEdit(id_, form()) : model_.saveNew(form());
  if (r.error == FileError::kChanged) setForm(model_.formFor(id_));
  if (!r.ok()) {
    if (!r.message.empty()) messenger_.show(r.message, MessageIcon::kWarning);
    return;
  }
  if (!r.message.empty()) messenger_.show(r.message, MessageIcon::kWarning);  // saved, with a warning
  savedId_ = *r.value;
  QDialog::accept();
}

// ---- The list -----------------------------------------------------------------

MyFoodsDialog::MyFoodsDialog(PersonalFoodStore& foods, Messenger& messenger, QWidget* parent)
    : QDialog(parent), messenger_(messenger), model_(foods) {
  setObjectName(QString::number(kDialog));
  setWindowTitle(qstr(library_sid::kMyFoodsCaption));
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("foods"));
  auto* empty = new QLabel(qstr(library_sid::kNoFoodsYet), this);
  empty->setObjectName(QStringLiteral("empty"));
  empty->setWordWrap(true);
  auto* add = new QPushButton(qstr(library_sid::kNewButton), this);
  edit_ = new QPushButton(qstr(library_sid::kEditButton), this);
  delete_ = new QPushButton(qstr(library_sid::kDeleteButton), this);
  // Push buttons in a QDialog are auto-default, so without this Enter could press one of these
  // three.
  for (QPushButton* b : {add, edit_, delete_}) b->setAutoDefault(false);
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* side = new QVBoxLayout;
  side->addWidget(add);
  side->addWidget(edit_);
  side->addWidget(delete_);
  side->addStretch(1);
  auto* body = new QHBoxLayout;
  body->addWidget(list_, 1);
  body->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(empty);
  layout->addLayout(body, 1);
  layout->addWidget(close);

  connect(add, &QPushButton::clicked, this, &MyFoodsDialog::newFood);
  connect(edit_, &QPushButton::clicked, this, [this] { editFood(); });
  connect(delete_, &QPushButton::clicked, this, &MyFoodsDialog::deleteFood);
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { editFood(); });
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    edit_->setEnabled(row >= 0);
    delete_->setEnabled(row >= 0);
  });
  refill(0);
  empty->setVisible(model_.items().empty());
  // A food added or changed elsewhere (the Food Library, a recipe, another window).
  model_.onItemsChanged = [this, empty] {
    // The current row is read before showItems clears the list, so the selection stays at the same
    // row number, though not necessarily on the same food.
    showItems(list_->currentRow());
    empty->setVisible(model_.items().empty());
  };
  resize(620, 420);
}

void MyFoodsDialog::refill(int select) {
  model_.reload();
  showItems(select);
}

void MyFoodsDialog::showItems(int select) {
  list_->clear();
  for (const std::string& item : model_.items()) {
    const std::size_t semicolon = item.find(';');
    // Splits at the first semicolon only, so "12;Soup; hot" shows as "12  Soup; hot". Every item
    // needs a semicolon: without one, npos + 1 wraps to 0 and the whole text would appear twice.
    list_->addItem(toQString(item.substr(0, semicolon)) + QStringLiteral("  ") + toQString(item.substr(semicolon + 1)));
  }
  const int count = list_->count();
  // Brings the wanted row into range: of 5 foods, 7 selects row 4 and -3 selects row 0. An empty
  // list gets -1, no row.
  list_->setCurrentRow(count == 0 ? -1 : std::min(std::max(select, 0), count - 1));
  // Set here as well as in the currentRowChanged handler, because a list that is empty from the
  // start stays at row -1 and sends no signal.
  edit_->setEnabled(list_->currentRow() >= 0);
  delete_->setEnabled(list_->currentRow() >= 0);
}

void MyFoodsDialog::newFood() {
  FoodFormDialog form(model_, messenger_, 0, this);
  // The id less the number of built-in foods gives the row to select. A result past the end
  // selects the last row, as showItems clamps it. After Cancel the list is left as it is.
  if (runForm(form) == QDialog::Accepted) refill(form.savedId() - kBuiltInFoodCount);
  findChild<QLabel*>(QStringLiteral("empty"))->setVisible(model_.items().empty());
}

void MyFoodsDialog::editFood(bool focusName) {
  const int row = list_->currentRow();
  if (row < 0) return;
  FoodFormDialog form(model_, messenger_, model_.idAt(row), this);
  if (focusName) {
    form.nameField()->setFocus();
    form.nameField()->selectAll();
  }
  runForm(form);
  // Runs after Cancel too, since a save refused with kChanged may have come before it and the row
  // could then show an outdated name.
  refill(row);
}

// Removes nothing: a Yes opens the form of the same food with its name selected, ready to be typed
// over.
void MyFoodsDialog::deleteFood() {
  if (list_->currentRow() < 0) return;
  if (messenger_.show(str(library_sid::kNoDeleting), MessageIcon::kQuestion, AnswerSet::kYesNo) == Answer::kYes)
    editFood(true);
}

}  // namespace px
