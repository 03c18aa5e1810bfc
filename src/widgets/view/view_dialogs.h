#pragma once
// The dialogs the main view brings to the program, and the one it opens but does
// not bring.
// - registerViewDialogs() registers the mouse button option dialog (145), which
//   the main frame opens for command 32947.
// - The food pyramid analysis (dialog 138) needs the window's day: whoever brings
//   that dialog installs an opener here; until one is installed, the view's
//   command 32942 stays disabled.

#include <functional>

#include "domain/core/exact_nutrients.h"
#include "domain/core/nutrient_vector.h"

class QWidget;

namespace px {

class CDay;
class DialogRegistry;
class Messenger;
class SettingsStore;

void registerViewDialogs(DialogRegistry& dialogs, SettingsStore& settings);
// Select Nutrients for Printing (dialog 149), opened by the main frame for 32953,
// and the planner's plan printer (Print Plan of dialog 111).
void registerPrintDialogs(DialogRegistry& dialogs, SettingsStore& settings, Messenger& messenger);

using PyramidDialogOpener =
    std::function<void(QWidget* parent, const CDay& day, const ExactNutrients& dayTotals)>;
// The installed opener (empty when none).
const PyramidDialogOpener& pyramidDialogOpener();
void setPyramidDialogOpener(PyramidDialogOpener opener);

}  // namespace px
