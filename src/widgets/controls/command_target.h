#pragma once
// CommandTarget: something that carries out menu, toolbar and accelerator
// commands. The main frame offers every command first to the active document
// view; the commands the view does not claim go to the frame itself.

namespace px {

class CommandTarget {
 public:
  virtual ~CommandTarget() = default;
  // Whether this target carries out command `id` (then the frame never does).
  virtual bool handles(int id) const = 0;
  // Whether a handled command can run now; the frame greys it out otherwise.
  virtual bool isEnabled(int id) const = 0;
  // Runs a handled, enabled command.
  virtual void run(int id) = 0;
};

}  // namespace px
