#pragma once
// The first start explains itself: before the first of the dialogs a document window
// forces open (profile 103, intake preference 137, caloric expenditure 260, in that
// order), one short message says what the program needs and why, and each of those
// dialogs then says in its caption which step of the set-up it is.

#include <string>
#include <vector>

namespace px {

class SettingsStore;

// The dialogs the first window will force open, in the order it opens them; empty
// once everything is stored.
std::vector<int> firstStartSteps(const SettingsStore& settings);

// The message before the first of `steps`: one numbered line for each, saying what
// it asks for and why. Empty for no steps.
std::string firstStartMessage(const std::vector<int>& steps);

// The caption lead of dialog `dialogId` among `steps` ("Set-up, step 2 of 3: "),
// empty when it is not one of them.
std::string firstStartCaptionLead(const std::vector<int>& steps, int dialogId);

}  // namespace px
