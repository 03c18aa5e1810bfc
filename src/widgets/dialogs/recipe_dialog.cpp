/*
 * Saves a meal as one personal food: the fields become a RecipeRequest, recipeFood works out the
 * food from the meal and the request, and the store appends it. requestOf serves both the live
 * preview and the save, so the two accept the same numbers and give the same messages. showServing
 * only fills a label, and runs whenever the servings or the cooked weight change. accept() reads
 * the fields afresh and closes the window only after the append has succeeded. The meal is copied
 * into the window, which works on that copy throughout.
 */
#include "widgets/dialogs/recipe_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "domain/foods/library_strings.h"
#include "domain/base/messenger.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/foods/personal_food_store.h"
#include "domain/day/recipe.h"
#include "models/typed_number.h"
#include "widgets/controls/qt_strings.h"

namespace px {

namespace {

constexpr int kPyramidGroupNames = 900;

// The request the fields make, or the message naming the field that is not read.
std::optional<RecipeRequest> requestOf(const QLineEdit& name, const QLineEdit& portion, const QLineEdit& servings,
                                       const QLineEdit& cooked, int pyramid, std::string& error) {
  RecipeRequest r;
  r.name = toStdString(name.text());
  r.portion = toStdString(portion.text());
  const auto n = WholeNumberIn(toStdString(servings.text()));
  // Text that is not read as a whole number and a number out of range get the same message. The
  // check comes before the cast to int, so only an allowed value is narrowed.
  if (!n || !recipeServingsAllowed(*n)) {
    error = str(library_sid::kServingsOutOfRange);
    return std::nullopt;
  }
  r.servings = static_cast<int>(*n);
  const std::string cookedText = toStdString(cooked.text());
  // A field that is empty or holds only spaces and tabs is no error: cookedGrams keeps its
  // default. Anything else must be an allowed whole number.
  if (cookedText.find_first_not_of(" \t") != std::string::npos) {
    const auto g = WholeNumberIn(cookedText);
    if (!g || !recipeCookedGramsAllowed(*g)) {
      error = str(library_sid::kCookedGramsOutOfRange);
      return std::nullopt;
    }
    r.cookedGrams = static_cast<int>(*g);
  }
  r.pyramidGroup = pyramid;
  return r;
}

}  // namespace

RecipeDialog::RecipeDialog(const CMeal& meal, int mealIndex, PersonalFoodStore& foods, Messenger& messenger,
                           QWidget* parent)
    : QDialog(parent), meal_(meal), foods_(foods), messenger_(messenger) {
  setObjectName(QString::number(kDialog));
  setWindowTitle(qstr(library_sid::kRecipeCaption));
  // Dividing by 1 serving gives the totals of the whole meal. Its weight appears in the summary
  // and as the hint in the cooked weight field.
  const std::array<std::int64_t, 28> totals = mealTotalsPerServing(foods_, meal_, 1);
  summary_ = new QLabel(toQString(formatText(str(library_sid::kRecipeSummary),
                                             {std::string(mealName(mealIndex)), std::to_string(meal_.count()),
                                              std::to_string(totals[kWeight])})),
                        this);
  summary_->setWordWrap(true);
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("name"));
  portion_ = new QLineEdit(qstr(library_sid::kOneServing), this);
  portion_->setObjectName(QStringLiteral("portion"));
  servings_ = new QLineEdit(QStringLiteral("1"), this);
  servings_->setObjectName(QStringLiteral("servings"));
  cooked_ = new QLineEdit(this);
  cooked_->setObjectName(QStringLiteral("cooked"));
  // A placeholder is not part of text(), so while only this hint shows, requestOf takes the cooked
  // weight as not given.
  cooked_->setPlaceholderText(toQString(std::to_string(totals[kWeight])));
  pyramid_ = new QComboBox(this);
  pyramid_->addItem(qstr(library_sid::kNoPyramidGroup));
  // "No group" is item 0, so the index passed on by accept() runs from 0 to 6 and is the group
  // number itself.
  for (int g = 0; g < 6; ++g) pyramid_->addItem(qstr(kPyramidGroupNames + g));
  serving_ = new QLabel(this);
  serving_->setObjectName(QStringLiteral("serving"));
  serving_->setWordWrap(true);

  auto* form = new QFormLayout;
  form->addRow(qstr(library_sid::kNameLabel), name_);
  form->addRow(qstr(library_sid::kPortionTextLabel), portion_);
  form->addRow(qstr(library_sid::kServingsLabel), servings_);
  form->addRow(qstr(library_sid::kCookedLabel), cooked_);
  form->addRow(qstr(library_sid::kPyramidLabel), pyramid_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &RecipeDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary_);
  layout->addLayout(form);
  layout->addWidget(serving_);
  layout->addWidget(buttons);
  for (QLineEdit* e : {servings_, cooked_}) connect(e, &QLineEdit::textChanged, this, &RecipeDialog::showServing);
  // The fields got their first texts before the signals were connected, so the first preview is
  // asked for by hand. It also comes before sizeHint() is read, so that the height allows for the
  // label's text.
  showServing();
  resize(460, sizeHint().height());
}

// Problems go into the label instead of a message box, as this runs in the middle of typing. The
// group is passed as 0 because the preview shows only weight and energy.
void RecipeDialog::showServing() {
  std::string error;
  const auto request = requestOf(*name_, *portion_, *servings_, *cooked_, 0, error);
  if (!request) {
    serving_->setText(toQString(error));
    return;
  }
  RecipeRequest shown = *request;
  shown.name = "x";  // the serving does not depend on the name
  const RecipeResult r = recipeFood(foods_, meal_, shown);
  serving_->setText(r.ok() ? toQString(formatText(str(library_sid::kRecipeServing),
                                                  {nutrientAmountText(kWeight, r->food.numbers[kWeight]),
                                                   nutrientAmountText(kEnergy, r->food.numbers[kEnergy])}))
                           : toQString(r.message));
}

void RecipeDialog::accept() {
  std::string error;
  const auto request = requestOf(*name_, *portion_, *servings_, *cooked_, pyramid_->currentIndex(), error);
  // Stays at its default when the fields were not read. The test below looks at request first, so
  // made is examined only after recipeFood has filled it, and the message comes from whichever
  // step failed.
  RecipeResult made;
  if (request) made = recipeFood(foods_, meal_, *request);
  if (!request || !made.ok()) {
    messenger_.show(request ? made.message : error, MessageIcon::kWarning);
    return;
  }
  // If the append fails, the window stays open with the fields as typed and savedId_ still 0, so
  // the user can try again.
  const PersonalFoodStore::Written w = foods_.append(made->food, {}, &made->nutrients);
  if (!w.ok()) {
    messenger_.show(w.message, MessageIcon::kWarning);
    return;
  }
  savedId_ = w->id;
  messenger_.show(formatText(str(library_sid::kAdded), {std::to_string(w->id), made->food.name}));
  QDialog::accept();
}

}  // namespace px
