#include "widgets/dialogs/calc_dialog_parts.h"

#include <QButtonGroup>
#include <QRadioButton>

#include "widgets/controls/panel_3d.h"
#include "widgets/controls/qt_strings.h"

namespace px {

SpinSetup spinSetupOf(const std::vector<SpinSetup>& setups, int control) {
  for (const auto& s : setups)
    if (s.control == control) return s;
  SpinSetup plain;
  plain.control = control;
  return plain;
}

QRadioButton* numberedRadio(QWidget* parent, QButtonGroup* group, int control, int textId) {
  auto* radio = new QRadioButton(qstr(textId), parent);
  radio->setObjectName(QString::number(control));
  group->addButton(radio, control);
  return radio;
}

void showPanel(Panel3D& panel, const PanelState& state, bool withCaption) {
  panel.set("ForeColor", static_cast<long>(state.foreColor));
  panel.set("FloodPercent", state.floodPercent);
  panel.set("FloodColor", static_cast<long>(state.floodColor));
  panel.set("FloodType", state.floodType);
  panel.set("FloodShowPct", state.floodShowPct ? 1 : 0);
  panel.set("BevelWidth", state.bevelWidth);
  panel.set("BorderWidth", state.borderWidth);
  panel.set("Outline", state.outline);
  if (withCaption) panel.setText("Caption", state.caption);
}

}  // namespace px
