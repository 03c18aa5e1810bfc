#pragma once
// The window of a nutrient's top sources: the foods that gave the most of it, with
// the amount and the share, opened from the analysis, the More Nutrients window and
// the diary alike.

#include <string>
#include <vector>

#include "models/more_nutrients.h"

class QWidget;

namespace px {

// `lines` (most first) in a modal window titled `title` over `parent`; a line
// saying so when there are none.
void showTopSourcesWindow(QWidget* parent, const std::string& title, const std::vector<SourceLine>& lines);

}  // namespace px
