#pragma once
// Pieces the calculator dialogs build their windows from: a spin's setup looked
// up by its number and radio buttons named by number in an exclusive group. (A
// model's panel state goes onto its panel with showPanel() of controls/panel_3d.h.)

#include <vector>

#include "models/chart_state.h"
#include "models/dialog_model.h"

class QButtonGroup;
class QRadioButton;
class QWidget;

namespace px {

class ChartControl;
class Panel3D;

// The setup of spin `control` among `setups`; one that sets nothing when absent.
SpinSetup spinSetupOf(const std::vector<SpinSetup>& setups, int control);

// A radio button captioned with string `textId`, named `control`, in `group`.
QRadioButton* numberedRadio(QWidget* parent, QButtonGroup* group, int control, int textId);

}  // namespace px
