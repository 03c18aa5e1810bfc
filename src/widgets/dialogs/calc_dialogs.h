#pragma once
// The calculator windows the Tools menu and the toolbar open: desirable weight
// (101), body mass index (113), target heart rate (140), cholesterol profile (102)
// and the weight control planner (111), registered by number; and the food pyramid
// analysis (138), which a document window opens over its day.

namespace px {

class DialogRegistry;
class Messenger;
class SettingsStore;

void registerCalculatorDialogs(DialogRegistry& dialogs, SettingsStore& settings, Messenger& messenger);

}  // namespace px
