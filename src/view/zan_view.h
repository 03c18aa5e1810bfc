#pragma once
// CZanView: the main view, the content of one document window.
//
// The contract between the main frame and a view, kept small on purpose:
// - The frame creates one CZanView per document window and owns the document
//   (CZanDoc) through the window; the view only points to it and never deletes it.
//   The view marks the document modified whenever it edits the day.
// - Commands: the view is a CommandTarget. The frame offers every menu, toolbar
//   and accelerator command to the view of the active window first: a command
//   for which handles() is true is the view's alone (isEnabled() greys it out,
//   run() carries it out); all others go to the frame. This view claims none yet;
//   setCommandDelegate() hands its commands to another target (a controller).
// - Through ViewContext::frame (a FrameLink) the view tells the frame the day's
//   Calories whenever they change (reportDayCalories), announces a menu about to
//   be generated (menuGenerationStarts) and asks it to re-read the enabled state
//   of its commands (commandStatesChanged).
// - The frame calls documentTitleChanged() after the document got a new path
//   and title (Save As, a first Save).
// - Settings, messages and dialogs (the DialogLauncher, which opens any dialog
//   registered by number) come from the ViewContext; they outlive every view.

#include <QWidget>

#include "shell/command_target.h"

class QLabel;

namespace px {

class CZanDoc;
class DialogLauncher;
class FrameLink;
class Messenger;
class SettingsStore;

struct ViewContext {
  SettingsStore* settings = nullptr;
  Messenger* messenger = nullptr;
  DialogLauncher* dialogs = nullptr;
  FrameLink* frame = nullptr;
};

class CZanView : public QWidget, public CommandTarget {
  Q_OBJECT

 public:
  CZanView(CZanDoc& document, const ViewContext& context, QWidget* parent = nullptr);

  CZanDoc& document() const { return document_; }
  const ViewContext& context() const { return context_; }

  void documentTitleChanged();
  // Commands are the delegate's from now on (not owned; null: the view's own).
  void setCommandDelegate(CommandTarget* delegate) { delegate_ = delegate; }

  bool handles(int id) const override;
  bool isEnabled(int id) const override;
  void run(int id) override;

 private:
  CZanDoc& document_;
  ViewContext context_;
  QLabel* title_ = nullptr;
  CommandTarget* delegate_ = nullptr;
};

}  // namespace px
