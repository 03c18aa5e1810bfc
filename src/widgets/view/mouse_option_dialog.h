#pragma once
// MouseOptionDialog: dialog 145, "Set Mouse Button Option", over MouseOptionModel.
// Two drop-down lists (1012 left, 1013 right button) of "Off", "Serving portion",
// "Ounce" and "Gram"; "OK" (1) stores both and puts them in force at once.

#include <QDialog>

#include "models/meal_editor.h"

class QComboBox;

namespace px {

class Messenger;
class SettingsStore;

class MouseOptionDialog : public QDialog {
  Q_OBJECT

 public:
  // A failed write on OK is told through `messenger`.
  // OK makes the chosen options `inUse` (the windows') and stores them.
  MouseOptionDialog(SettingsStore& settings, MouseOptions& inUse, Messenger& messenger, QWidget* parent = nullptr);
  const MouseOptionModel& model() const { return model_; }

  void accept() override;

 private:
  SettingsStore& settings_;
  Messenger& messenger_;
  MouseOptionModel model_;
  QComboBox* left_ = nullptr;
  QComboBox* right_ = nullptr;
};

}  // namespace px
