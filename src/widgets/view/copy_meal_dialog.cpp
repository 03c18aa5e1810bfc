/*
 * Builds a modal form with a day field and two meal lists, runs it, and turns the widgets' final
 * state into a MealSourceChoice. Both lists carry the meal number as item data, with kAllMeals on
 * their first item, so the result is read from the data and never from the shown names. A small
 * handler ties the second list to the first, and it has to run once before the dialog is shown as
 * well as on each change.
 */
#include "widgets/view/copy_meal_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "domain/day/day.h"
#include "domain/day/document_file.h"
#include "widgets/controls/qt_strings.h"

namespace px {

namespace {

constexpr int kCaption = 97712;
constexpr int kDayLabel = 97713;
constexpr int kDayTip = 97714;
constexpr int kBrowse = 97715;
constexpr int kMealLabel = 97716;
constexpr int kAllMealsItem = 97717;
constexpr int kIntoLabel = 97718;
constexpr int kSameMealItem = 97719;

}  // namespace

std::optional<MealSourceChoice> chooseMealSource(QWidget* parent, const MealSourceChoice& suggested) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("CopyMealFrom"));
  dialog.setWindowTitle(qstr(kCaption));
  auto* form = new QFormLayout(&dialog);
  auto* day = new QLineEdit(toQString(suggested.day), &dialog);
  day->setObjectName(QStringLiteral("day"));
  day->setToolTip(qstr(kDayTip));
  day->setMinimumWidth(day->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 30);
  auto* browse = new QPushButton(qstr(kBrowse), &dialog);
  // Without this, Enter typed in the day field could press this button and open the file picker
  // instead of confirming the dialog.
  browse->setAutoDefault(false);
  auto* dayRow = new QHBoxLayout;
  dayRow->addWidget(day, 1);
  dayRow->addWidget(browse);
  auto* dayLabel = new QLabel(qstr(kDayLabel), &dialog);
  dayLabel->setBuddy(day);
  form->addRow(dayLabel, dayRow);

  auto* from = new QComboBox(&dialog);
  from->setObjectName(QStringLiteral("meal"));
  from->addItem(qstr(kAllMealsItem), kAllMeals);
  for (int m = 0; m < kMealCount; ++m) from->addItem(toQString(mealName(m)), m);
  // The suggested number must be kAllMeals or 0 to kMealCount - 1. For another value findData
  // gives -1, which leaves the list with nothing selected, and its data then reads back as 0.
  from->setCurrentIndex(from->findData(suggested.copy.fromMeal));
  auto* fromLabel = new QLabel(qstr(kMealLabel), &dialog);
  fromLabel->setBuddy(from);
  form->addRow(fromLabel, from);

  auto* into = new QComboBox(&dialog);
  into->setObjectName(QStringLiteral("into"));
  into->addItem(qstr(kSameMealItem), kAllMeals);
  for (int m = 0; m < kMealCount; ++m) into->addItem(toQString(mealName(m)), m);
  into->setCurrentIndex(into->findData(suggested.copy.toMeal));
  auto* intoLabel = new QLabel(qstr(kIntoLabel), &dialog);
  intoLabel->setBuddy(into);
  form->addRow(intoLabel, into);
  // All six meals go into meals of their own names.
  const auto follow = [from, into] {
    const bool all = from->currentData().toInt() == kAllMeals;
    // Index 0 is the same-meal item, because it was added before the meals. Its data is kAllMeals,
    // so a copy of all meals returns kAllMeals for both fromMeal and toMeal; a disabled list still
    // gives its current data.
    if (all) into->setCurrentIndex(0);
    into->setEnabled(!all);
  };
  QObject::connect(from, &QComboBox::currentIndexChanged, &dialog, follow);
  // The list got its starting index before the signal was connected, so the handler is run by hand
  // for the suggested state.
  follow();

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  form->addRow(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(browse, &QPushButton::clicked, &dialog, [&dialog, day] {
    const QString path =
        QFileDialog::getOpenFileName(&dialog, qstr(sid::kFileOpenTitle), QString(), qstr(sid::kDocumentWildcard));
    // A cancelled file dialog gives an empty path, and the day typed so far is kept.
    if (!path.isEmpty()) day->setText(path);
  });
  day->setFocus();
  day->selectAll();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  MealSourceChoice choice;
  // Only the surrounding blanks are removed. Whether the text is a date, a path or empty is not
  // checked here.
  choice.day = day->text().trimmed().toStdString();
  choice.copy.fromMeal = from->currentData().toInt();
  choice.copy.toMeal = into->currentData().toInt();
  return choice;
}

}  // namespace px
