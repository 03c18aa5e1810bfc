#pragma once
// MenuOptionsDialog: the menu generator's options dialog (dialog 148, "SET PALATIX
// OPTIONS"), a window over MenuOptionsModel: the calorie level of generated menus in
// field 1000. OK hands the field to the model, which refuses anything but a whole
// number from 800 to 3000 with a message; the field then stays selected and the
// dialog open. Closing the dialog any other way changes nothing.

#include "widgets/controls/model_dialog.h"
#include "models/menu_options.h"

class QLineEdit;

namespace px {

class MenuOptionsDialog : public ModelDialog {
  Q_OBJECT

 public:
  // OK makes the level `requested`, the one menus are generated at.
  MenuOptionsDialog(SettingsStore& settings, std::int16_t& requested, Messenger& messenger, QWidget* parent = nullptr);

  QLineEdit* field() const { return field_; }

 protected:
  void confirm() override;

 private:
  MenuOptionsModel model_;
  QLineEdit* field_ = nullptr;
};

}  // namespace px
