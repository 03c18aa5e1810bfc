/*
 * Looks up a spin's setup by control number and makes radio buttons that carry their control
 * number.
 */
#include "widgets/dialogs/calc_dialog_parts.h"

#include <QButtonGroup>
#include <QRadioButton>

#include "widgets/controls/panel_3d.h"
#include "widgets/controls/qt_strings.h"

namespace px {

SpinSetup spinSetupOf(const std::vector<SpinSetup>& setups, int control) {
  // The first match wins if a number occurs twice.
  for (const auto& s : setups)
    if (s.control == control) return s;
  // Without a match the caller gets a default setup holding just the number, so no check for
  // absence is needed.
  SpinSetup plain;
  plain.control = control;
  return plain;
}

QRadioButton* numberedRadio(QWidget* parent, QButtonGroup* group, int control, int textId) {
  auto* radio = new QRadioButton(qstr(textId), parent);
  radio->setObjectName(QString::number(control));
  // The control number is also the id in the group, so checkedId() gives the number of the chosen
  // radio.
  group->addButton(radio, control);
  return radio;
}

}  // namespace px
