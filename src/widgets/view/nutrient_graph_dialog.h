#pragma once
// NutrientGraphDialog: dialog 118, titled by the nutrient it shows: one nutrient of the day over the six
// meals, over NutrientGraphModel. Chart 181, drop-down list 182 of the 28
// nutrients, "Print" (222) and the default button "OK", which stores the nutrient.

#include <QDialog>
#include <array>

#include "models/analysis_graphs.h"

class QComboBox;

namespace px {

class ChartControl;
class SettingsStore;

class NutrientGraphDialog : public QDialog {
  Q_OBJECT

 public:
  NutrientGraphDialog(SettingsStore& settings, const std::array<ExactNutrients, kMealCount>& mealTotals,
                      QWidget* parent = nullptr);

  const NutrientGraphModel& model() const { return model_; }
  ChartControl& chart() const { return *chart_; }

  void accept() override;

 private:
  void play(const ChartScript& script);

  NutrientGraphModel model_;
  ChartControl* chart_ = nullptr;
  QComboBox* list_ = nullptr;
};

}  // namespace px
