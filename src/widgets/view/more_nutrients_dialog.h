#pragma once
// The "More Nutrients" window of the main view (View > More Nutrients ...): the
// further nutrients of the current food entry, meal and day with the share of the
// day's food measured, the requirement and a bar of the day's percentage, drawn in
// the colours of the analysis; and the top sources of a nutrient (also opened from
// the analysis' context menu), in a window of their own.

#include <vector>

#include <QDialog>

#include "models/more_nutrients.h"

class QPushButton;

namespace px {

class MoreNutrientsTable;

class MoreNutrientsDialog : public QDialog {
 public:
  // The day's foods are read through `foods`.
  MoreNutrientsDialog(const MoreNutrientsInputs& inputs, const CDay& day, const FoodSource& foods,
                      QWidget* parent = nullptr);

  // The table's rows, as drawn.
  const std::vector<MoreNutrientsRow>& rows() const { return rows_; }
  // Opens the top sources of the chosen row.
  void showSourcesOfChosen();

 private:
  std::vector<MoreNutrientsRow> rows_;
  const CDay& day_;
  const FoodSource& foods_;
  MoreNutrientsTable* table_ = nullptr;
};

// The foods of the day that gave the most of `nutrient` (1..45), modal over
// `parent`.
void showTopSources(QWidget* parent, const FoodSource& foods, const CDay& day, int nutrient);

}  // namespace px
