#pragma once
// The health report (File > Health Report): HealthReportDialog asks for the
// period and the person and prints, previews or exports the report as the
// printed analysis does; writeHealthReportPdf writes it from the command line
// (palatix --report OUT.pdf [--from DATE] [--to DATE] [--person NAME]).

#include <string>

#include <QDialog>

#include "domain/base/calendar_date.h"
#include "domain/analysis/diary.h"

class QComboBox;
class QDateEdit;

namespace px {

class SettingsStore;
class Workbench;

class HealthReportDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kDialog = 171;

  // The period starts as the last 30 days up to `today`.
  HealthReportDialog(std::string folder, CalendarDate today, Workbench& workbench, QWidget* parent = nullptr);

  DiaryRange period() const;
  // The person chosen, by the whole name (the list may show it cut).
  std::string person() const;

 private:
  enum class Route { kPrint, kPreview, kPdf };
  void run(Route route);

  std::string folder_;
  Workbench& workbench_;
  QDateEdit* from_ = nullptr;
  QDateEdit* to_ = nullptr;
  QComboBox* person_ = nullptr;
};

// The report of `period` for `person` (empty: the first person of the trackers)
// from the dated days and tracker files of `folder`, written to the PDF file
// `out`. 0 when written; else the error text goes to standard error and the
// result is 2.
int writeHealthReportPdf(const std::string& out, const std::string& folder, DiaryRange period,
                         const std::string& person, Workbench& workbench);

}  // namespace px
