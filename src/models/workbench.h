#pragma once
// Workbench: what the program holds while it runs, made once at start-up and handed
// down to the frame, the views and the dialogs: the settings and the personal food
// database. Nothing below the shell keeps program state of its own; it reaches
// these through the Workbench (or the part of it) it was given.

#include <string>

#include "domain/foods/personal_food_store.h"
#include "domain/files/settings_store.h"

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

 private:
  SettingsStore settings_;
  PersonalFoodStore personalFoods_;
};

}  // namespace px
