#pragma once
// LabResultsDialog: the lab results window, a thin window over LabResultsModel:
// the graph of the test chosen, the choice of test, the list of results, the
// boxes of a new result with its date, and the buttons that add, delete, import
// and export. Each event goes to the model and the window then shows it again.

#include <functional>
#include <optional>
#include <string>

#include <QDialog>

#include "models/trackers/lab_results_model.h"

class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace px {

class ChartControl;
class Messenger;

class LabResultsDialog : public QDialog {
  Q_OBJECT

 public:
  // Reads "lab.dat" from the current folder.
  explicit LabResultsDialog(Messenger& messenger, QWidget* parent = nullptr);

  // Asks for the CSV's path; none when cancelled (tests give their own).
  using PathAsker = std::function<std::optional<std::string>(QWidget* parent, const std::string& suggested)>;
  void setExportPathAsker(PathAsker asker) { askExport_ = std::move(asker); }
  void setImportPathAsker(PathAsker asker) { askImport_ = std::move(asker); }
  const LabResultsModel& model() const { return model_; }

  void exportCsv();
  void importCsv();

 protected:
  // On a screen narrower than the window (800 x 600), the graph gives up width so
  // that the list of results and the buttons stay on the screen.
  void showEvent(QShowEvent* event) override;

 private:
  void run(const std::function<void()>& event);
  void sync();

  Messenger& messenger_;
  LabResultsModel model_;
  ChartControl* chart_ = nullptr;
  QComboBox* tests_ = nullptr;
  QTreeWidget* list_ = nullptr;
  QLineEdit* edits_[5] = {};
  QDateTimeEdit* taken_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* import_ = nullptr;
  QPushButton* export_ = nullptr;
  PathAsker askExport_, askImport_;
  bool syncing_ = false;
  int shownDraws_ = -1;
};

}  // namespace px
