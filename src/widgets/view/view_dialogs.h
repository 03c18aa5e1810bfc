#pragma once
// The dialogs the main view brings to the program, registered by the shell.
// - registerViewDialogs() registers the mouse button option dialog (145), which
//   the main frame opens for command 32947.
// - registerPrintDialogs() registers Select Nutrients for Printing (dialog 149),
//   opened by the main frame for 32953.
// The food pyramid analysis (dialog 138) is a day dialog of the registry: the view
// opens it over the window's day, and while none is registered its command 32942
// stays disabled.

namespace px {

class DialogRegistry;
class Messenger;
class SettingsStore;
struct MouseOptions;

// `mouseOptions` are the options the windows use, which the dialog changes.
void registerViewDialogs(DialogRegistry& dialogs, SettingsStore& settings, MouseOptions& mouseOptions,
                         Messenger& messenger);
void registerPrintDialogs(DialogRegistry& dialogs, SettingsStore& settings, Messenger& messenger);

}  // namespace px
