#pragma once
// FatWarningDialog: the fat warning level dialog (dialog 116, "SET FAT WARNING
// LEVEL"), a window over FatWarningLevelModel: the level 0..99 in text 174, stepped
// by spin 175. OK stores it and makes it the program-wide level at once; closing the
// dialog any other way changes nothing.

#include "widgets/controls/model_dialog.h"
#include "models/fat_warning_level.h"

namespace px {

class AnalysisState;

class FatWarningDialog : public ModelDialog {
  Q_OBJECT

 public:
  FatWarningDialog(SettingsStore& settings, Messenger& messenger, AnalysisState& state, QWidget* parent = nullptr);

  const FatWarningLevelModel& model() const { return model_; }

 protected:
  void confirm() override;

 private:
  FatWarningLevelModel model_;
};

}  // namespace px
