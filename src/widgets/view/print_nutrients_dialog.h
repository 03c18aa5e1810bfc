#pragma once
// PrintNutrientsDialog: dialog 149, "Select Nutrients for Printing", a window over
// PrintNutrientsModel: the line "For printed analysis, output only the following
// data:", the 28 check boxes 1000 to 1027 in nutrient order (down the columns),
// and OK.

#include <array>

#include "models/print_nutrients.h"
#include "widgets/controls/model_dialog.h"

class QCheckBox;

namespace px {

class PrintNutrientsDialog : public ModelDialog {
  Q_OBJECT

 public:
  PrintNutrientsDialog(SettingsStore& settings, Messenger& messenger, QWidget* parent = nullptr);

  const PrintNutrientsModel& model() const { return model_; }

 protected:
  void confirm() override;

 private:
  PrintNutrientsModel model_;
  std::array<QCheckBox*, kNutrientCount> boxes_{};
};

}  // namespace px
