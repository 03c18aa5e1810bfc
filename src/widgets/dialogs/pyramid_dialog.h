#pragma once
// CPyramidDlg: the food pyramid analysis (dialog 138), a window over
// PyramidDialogModel for the day of a document window. Eight flood panels in four
// rows of two draw the day's servings as a pyramid, every row growing outward from
// the centre line; the "Food Group" box shows, for the group chosen in combo 1010,
// its colour (swatch 1009), the suggested servings and the servings eaten. It
// stores nothing.

#include <map>

#include "models/calc/food_pyramid_model.h"
#include "widgets/controls/model_dialog.h"

class QComboBox;

namespace px {

class Panel3D;

class CPyramidDlg : public ModelDialog {
  Q_OBJECT

 public:
  CPyramidDlg(const PyramidDialogModel& model, SettingsStore& settings, Messenger& messenger,
              QWidget* parent = nullptr);

  const PyramidDialogModel& model() const { return model_; }

 protected:
  void confirm() override { accept(); }

 private:
  QWidget* buildPyramid();

  PyramidDialogModel model_;
  std::map<int, Panel3D*> panels_;  // the eight pyramid panels and the swatch, by number
  QComboBox* groups_ = nullptr;
};

}  // namespace px
