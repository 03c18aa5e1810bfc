#pragma once
// A box whose text is a value to be typed over: when the focus comes to it with
// its window (the first box of a window just opened, a return to the window) or
// from the program, its text is selected, as Tab selects it, so that typing
// replaces the value instead of running on from it.

class QLineEdit;

namespace px {

void selectWholeOnWindowFocus(QLineEdit* box);

}  // namespace px
