#pragma once
// FrameLink: what a document view may ask of the main frame.

#include <cstdint>
#include <string_view>

namespace px {

class FrameLink {
 public:
  virtual ~FrameLink() = default;
  // The day's Calories changed: stores them as the program's shared value and
  // refreshes the caloric equivalence text of the status bar (command 32939).
  virtual void reportDayCalories(std::int32_t calories) = 0;
  // A menu is about to be generated for `requestedCalories` (0 = a random level):
  // shows the notice in the status bar and repaints it at once (command 32951).
  virtual void menuGenerationStarts(unsigned requestedCalories) = 0;
  // The enabled state of some of the view's commands changed; the frame asks again.
  virtual void commandStatesChanged() = 0;
  // Shows `text` in the message pane until something else replaces it.
  virtual void showStatusText(std::string_view text) = 0;
};

}  // namespace px
