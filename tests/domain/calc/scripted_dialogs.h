#pragma once
// A stand-in for the user at the forced dialogs: it records every dialog it is
// asked to run and every message shown, cancels a dialog a given number of times,
// and then confirms it as a user would who presses OK without changing anything.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "models/calc/intake_preference_model.h"
#include "models/calc/caloric_need_model.h"
#include "domain/analysis/analysis_state.h"
#include "domain/base/messenger.h"
#include "domain/files/settings_store.h"

namespace px::testing_support {

class ScriptedDialogs : public DialogLauncher, public Messenger {
 public:
  ScriptedDialogs(SettingsStore& settings, AnalysisState& state) : settings_(settings), state_(state) {}

  // Dialog `id` is closed without confirming the first `times` times it is run.
  void cancelFirst(int id, int times) { cancels_[id] = times; }
  // Dialog `id` is reported as confirmed without its model writing anything (as when
  // the settings file cannot be written).
  void confirmWithoutStoring(int id) { unstored_[id] = true; }
  // The program is asked to end while the next dialog runs: that dialog closes
  // without confirming, and programEnding() is true from then on.
  void endProgramAtNextDialog() { endAtNext_ = true; }
  bool programEnding() const override { return ending_; }

  bool runDialog(int id) override {
    opened.push_back(id);
    if (endAtNext_ || ending_) {
      ending_ = true;
      return false;
    }
    if (cancels_[id] > 0) {
      --cancels_[id];
      return false;
    }
    if (unstored_[id]) return true;
    if (id == CaloricNeedModel::kDialog) {
      EXPECT_TRUE(CaloricNeedModel(settings_, state_).confirm().ok());
    } else if (id == IntakePreferenceModel::kDialog) {
      IntakePreferenceModel(settings_, *this, *this, state_).confirm();
    } else {
      return false;
    }
    return true;
  }

  Answer show(std::string_view text, MessageIcon icon, AnswerSet) override {
    messages.emplace_back(text);
    icons.push_back(icon);
    return Answer::kOk;
  }

  std::vector<int> opened;
  std::vector<std::string> messages;
  std::vector<MessageIcon> icons;

 private:
  SettingsStore& settings_;
  AnalysisState& state_;
  std::map<int, int> cancels_;
  std::map<int, bool> unstored_;
  bool endAtNext_ = false;
  bool ending_ = false;
};

}  // namespace px::testing_support
