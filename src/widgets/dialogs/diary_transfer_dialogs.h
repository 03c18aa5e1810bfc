#pragma once
// The windows of File > "Import Diary..." and File > "Export Diary..." over the
// model's importDiaryFile and exportDiaryFile (models/diary_transfer.h).
//
// DiaryImportDialog: the file (1001, typed or chosen with Browse, 1002), "Skip the
// rows that cannot be read" (1003), Import (1004) and the report of what was read
// and written (1005), as palatix-cli import prints it. The foods added show at
// once in every list of personal foods, and the days written are handed to the
// windows that show them (setDaysTaker); the report names those windows.
// DiaryExportDialog: the range (1011 from, 1012 to; the last 30 days up to today
// at first), JSON (1013) or CSV (1014), and Export... (1015), which asks for the
// file and writes it through the atomic write.

#include <functional>
#include <vector>

#include <QDialog>

#include "domain/day/diary_import_write.h"
#include "domain/foods/personal_food_store.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace px {

class Messenger;

class DiaryImportDialog : public QDialog {
  Q_OBJECT

 public:
  // Imports into the dated days of `folder` and the personal foods of `foods`.
  DiaryImportDialog(PersonalFoodStore& foods, std::string folder, QWidget* parent = nullptr);
  // What takes the day files an import wrote (the open windows of those days);
  // it gives the titles of the windows that show the imported entries.
  using DaysTaker = std::function<std::vector<std::string>(const std::vector<ImportedDay>& days)>;
  void setDaysTaker(DaysTaker taker) { daysTaker_ = std::move(taker); }
  // Imports the file named in the file field; the report shows what happened.
  void runImport();
  QString report() const;
  void setFile(const QString& path);

 private:
  PersonalFoodStore& foods_;
  std::string folder_;
  QLineEdit* file_ = nullptr;
  QCheckBox* skipBad_ = nullptr;
  QPlainTextEdit* report_ = nullptr;
  DaysTaker daysTaker_;
};

class DiaryExportDialog : public QDialog {
  Q_OBJECT

 public:
  DiaryExportDialog(const FoodSource& foods, std::string folder, Messenger& messenger, QWidget* parent = nullptr);
  // Writes the export of the range chosen to `path` and tells the outcome.
  void exportTo(const QString& path);

 private:
  const FoodSource& foods_;
  std::string folder_;
  Messenger& messenger_;
  QDateEdit* from_ = nullptr;
  QDateEdit* to_ = nullptr;
  QRadioButton* json_ = nullptr;
  QRadioButton* csv_ = nullptr;
};

}  // namespace px
