#pragma once
// Pieces the calculator dialogs build their windows from: a spin's setup looked
// up by its number, radio buttons named by number in an exclusive group, and the
// transfer of a model's chart and panel states onto the controls that draw them.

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

// Panel `panel` shows `state`: flood, colours, edges. The caption is drawn only
// when `withCaption` is true.
void showPanel(Panel3D& panel, const PanelState& state, bool withCaption = true);

}  // namespace px
