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
class Messenger;
class SettingsStore;

class NutrientGraphDialog : public QDialog {
  Q_OBJECT

 public:
  // A failed write on OK is told through `messenger` when there is one.
  NutrientGraphDialog(SettingsStore& settings, const std::array<ExactNutrients, kMealCount>& mealTotals,
                      Messenger* messenger, QWidget* parent = nullptr);

  const NutrientGraphModel& model() const { return model_; }
  ChartControl& chart() const { return *chart_; }

  void accept() override;

 private:
  void play(const ChartScript& script);

  SettingsStore& settings_;
  Messenger* messenger_;
  NutrientGraphModel model_;
  ChartControl* chart_ = nullptr;
  QComboBox* list_ = nullptr;
};

}  // namespace px
