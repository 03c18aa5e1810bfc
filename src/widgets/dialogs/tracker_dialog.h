#pragma once
// TrackerDialog: what the four tracker dialogs share, a thin window over a
// TrackerModel. It builds the controls every tracker has (chart 1000, the user
// list 1001 with its name box 1010 and buttons 1007 and 1008, the count 1011, Save
// 1012, the default button 1 and an export button), names every control by its
// number, hands each event to the model and then shows the model again: list
// items, edit texts, value texts, enabled buttons, the chart, and the focus the
// model asked for. The default button closes the dialog only when the model's
// confirm() says so; a failed save keeps it open. Escape and the close box ask
// first whether to save readings not yet saved (TrackerModel::mayClose).
//
// The export button writes the whole file as CSV to a path asked for with a file
// dialog (tests give one of their own); the import button reads one back in
// place of the records shown.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include <QDialog>

#include "models/popup_menu.h"
#include "models/trackers/tracker_model.h"

class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLayout;
class QTreeWidget;
class QLineEdit;
class QPushButton;

namespace px {

class ChartControl;
class Messenger;
class Panel3D;

class TrackerDialog : public QDialog {
  Q_OBJECT

 public:
  // Asks where to write the CSV, starting from a suggested name; none when cancelled.
  using PathAsker = std::function<std::optional<std::string>(QWidget* parent, const std::string& suggested)>;
  // Opens a pop-up menu at a point; the index of the item chosen, or -1.
  using MenuRunner = std::function<int(QWidget* parent, const PopupMenu& menu, QPoint at)>;

  ChartControl& chart() const { return *chart_; }
  void setExportPathAsker(PathAsker asker) { askPath_ = std::move(asker); }
  // Asks which CSV to import; none when cancelled.
  void setImportPathAsker(PathAsker asker) { askImportPath_ = std::move(asker); }
  void setMenuRunner(MenuRunner runner) { runMenu_ = std::move(runner); }

  // Export button: the CSV of the file as the dialog holds it now.
  void exportCsv();
  // Import button: the records of a CSV in place of those shown (TrackerModel::importCsv).
  void importCsv();

 protected:
  // `model` may still be under construction: it is used only once the window is built.
  TrackerDialog(TrackerModel& model, int dialogId, int captionId, int okTextId, Messenger& messenger, QWidget* parent);

  // A button named `control`, never the default one; pressing it runs `event`
  // on the model and shows the model again.
  QPushButton* addButton(int control, int textId, std::function<void()> event);
  QLineEdit* addEdit(int control);
  QLabel* addValueText(int control, const QString& widthSample);
  Panel3D* addPanel(int control);
  QLabel* label(int textId);
  // A drop-down list named `control` with `items`; a choice runs `event(index)`.
  QComboBox* addList(int control, const std::vector<std::string>& items, std::function<void(int)> event);

  // The entry list 1020 (shown beside the chart), and the controls that choose
  // the time a reading is taken at (label, box 1021 and button 1024) and change or
  // delete the entry chosen (1022, 1023), for the trackers of measurements.
  QTreeWidget* addEntryList();
  QLayout* addTakenAt();
  QPushButton* changeEntryButton();
  QPushButton* deleteEntryButton();
  // The shared controls, for the layouts of the subclasses.
  QComboBox* userList() const { return users_; }
  QLineEdit* nameEdit() const { return name_; }
  QPushButton* deleteUserButton() const { return deleteUser_; }
  QPushButton* addUserButton() const { return addUser_; }
  QLabel* countText() const { return count_; }
  QPushButton* saveButton() const { return save_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* exportButton() const { return export_; }
  QPushButton* importButton() const { return import_; }
  QDateTimeEdit* takenAtEdit() const { return takenAt_; }

  // The group box of the user controls (list, delete, name box and add), captioned `captionId`.
  QWidget* userBox(int captionId);
  // Lays the window out: the chart on top, then `above` (may be null), then the
  // user box, `recording` and `side` side by side, then the closing buttons
  // (export, save, OK) at the right, after `leading` (may be null).
  void layOutRows(QLayout* above, QWidget* users, QWidget* recording, QLayout* side, QWidget* leading);

  // Tab order in reading order: the user controls, then `recording` (the
  // tracker's own controls), then the buttons at the bottom.
  void orderTabs(const std::vector<QWidget*>& recording);
  // Shows the model again; subclasses add their own panels and lists.
  virtual void sync();
  // A press on the dialog's background; QuickAdd where the tracker has it.
  virtual void backgroundPressed(QPoint at) {}
  int runMenu(const PopupMenu& menu, QPoint at);
  // Hands the boxes as typed to the model, runs `event` and shows the model again.
  void run(const std::function<void()>& event);

  void mousePressEvent(QMouseEvent* event) override;
  // On a screen narrower than the window (800 x 600), the graph gives up width so
  // that the list and the buttons at the right stay on the screen.
  void showEvent(QShowEvent* event) override;
  // Escape and the close box ask first when readings are not saved (mayClose()).
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void confirm();

  TrackerModel& model_;
  Messenger& messenger_;
  ChartControl* chart_ = nullptr;
  QComboBox* users_ = nullptr;
  QLineEdit* name_ = nullptr;
  QPushButton* deleteUser_ = nullptr;
  QPushButton* addUser_ = nullptr;
  QLabel* count_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* export_ = nullptr;
  QPushButton* import_ = nullptr;
  QTreeWidget* entries_ = nullptr;
  QDateTimeEdit* takenAt_ = nullptr;
  int entriesRevision_ = -1;
  std::map<int, QPushButton*> buttons_;
  std::map<int, QLineEdit*> edits_;
  std::map<int, QLabel*> texts_;
  int namesRevision_ = -1;
  int shownDraws_ = 0;  // the model's "DrawMode" count the chart last took
  bool syncing_ = false;
  PathAsker askPath_;
  PathAsker askImportPath_;
  MenuRunner runMenu_;
};

}  // namespace px
