#pragma once
// The calculator windows the Tools menu and the toolbar open: desirable weight
// (101), body mass index (113), target heart rate (140) and cholesterol profile
// (102), registered by number; and the food pyramid analysis (138), registered as
// a day dialog, which a document window opens over its day. The weight control
// planner (111) prints with the view's printing, so the shell registers it.

namespace px {

class DialogRegistry;
class FoodSource;
class Messenger;
class SettingsStore;

void registerCalculatorDialogs(DialogRegistry& dialogs, SettingsStore& settings, Messenger& messenger,
                               const FoodSource& foods);

}  // namespace px
