#pragma once
// Workbench: what the program holds while it runs, made once at start-up and handed
// down to the frame, the views and the dialogs: the settings, the personal food
// database, the analysis every window shares, the meal clipboard, the mouse-button
// options, the requested menu calories, the random generator, the printer font of
// the run and the numbering of new documents. Nothing below the shell keeps
// program state of its own; it reaches these through the Workbench (or the part of
// it) it was given.

#include <cstdint>
#include <string>

#include "domain/analysis/analysis_state.h"
#include "domain/base/random.h"
#include "domain/day/day.h"
#include "domain/day/zan_doc.h"
#include "domain/files/settings_store.h"
#include "domain/foods/personal_food_store.h"
#include "domain/printing/printer_font.h"
#include "models/meal_editor.h"

namespace px {

class Workbench {
 public:
  // The settings file at `settingsPath` and the personal food file at
  // `personalFoodPath` (empty: none, as a store without a file).
  Workbench(std::string settingsPath, std::string personalFoodPath);
  // The same over a settings store of the caller's (one that keeps its writes in
  // memory, say).
  Workbench(SettingsStore settings, std::string personalFoodPath);
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  SettingsStore& settings() { return settings_; }
  const SettingsStore& settings() const { return settings_; }
  PersonalFoodStore& personalFoods() { return personalFoods_; }
  const PersonalFoodStore& personalFoods() const { return personalFoods_; }
  // Requirements, preferred ranges and fat warning level: one for every window.
  AnalysisState& analysis() { return analysis_; }
  // The copied or cut entries, shared by all windows of the run.
  CMeal& mealClipboard() { return mealClipboard_; }
  MouseOptions& mouseOptions() { return mouseOptions_; }
  // The level generated menus aim at; 0 or less: a random level.
  std::int16_t& requestedMenuCalories() { return requestedMenuCalories_; }
  RandomGenerator& random() { return random_; }
  PrinterFontOfRun& printerFont() { return printerFont_; }
  // The meal editor of the active document window, while one is active: where
  // "I Eat" of the Food Library puts its food. The frame keeps it up to date.
  MealEditor* activeEditor() const { return activeEditor_; }
  void setActiveEditor(MealEditor* editor) { activeEditor_ = editor; }
  // "PX1", "PX2", ... for the new documents of the run.
  UntitledNumbers& untitledNumbers() { return untitledNumbers_; }

 private:
  SettingsStore settings_;
  PersonalFoodStore personalFoods_;
  AnalysisState analysis_;
  CMeal mealClipboard_;
  MouseOptions mouseOptions_;
  std::int16_t requestedMenuCalories_ = 0;
  RandomGenerator random_;
  PrinterFontOfRun printerFont_;
  UntitledNumbers untitledNumbers_;
  MealEditor* activeEditor_ = nullptr;
};

}  // namespace px
