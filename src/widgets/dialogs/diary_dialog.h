#pragma once
// DiaryDialog: the diary window (Tools > Diary), a thin window over
// DiaryWindowModel. Above, the range (this week, the last 7, 30 or 90 days, or
// from–to) and what it holds; below, in tabs, the days of the range, the
// averages against the requirements with their classes and bars as the main view
// draws a day, one nutrient's trend day by day, and two ranges side by side.
// Export writes the range as CSV.

#include <functional>
#include <optional>
#include <string>

#include <QDialog>

#include "models/diary_window.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QTableWidget;
class QTabWidget;

namespace px {

class Messenger;
class DiaryTrendChart;

class DiaryDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kDialog = 170;

  // Where Export asks for the CSV file (empty: cancelled); tests give their own.
  using CsvPathChooser = std::function<std::optional<std::string>(QWidget* parent, const std::string& suggested)>;

  DiaryDialog(DiaryWindowModel model, Messenger& messenger, QWidget* parent = nullptr);

  const DiaryWindowModel& model() const { return model_; }
  void setCsvPathChooser(CsvPathChooser chooser) { chooser_ = std::move(chooser); }
  // What opens a day of the list (double-click or Enter): the window closes and the
  // day of that date opens, a new day named for it where none is recorded.
  using DayOpener = std::function<void(CalendarDate)>;
  void setDayOpener(DayOpener opener) { opener_ = std::move(opener); }

  // The commands of the window, as its controls run them.
  void chooseRange(DiaryRangeChoice choice);
  void chooseFromTo(CalendarDate from, CalendarDate to);
  void chooseTrendNutrient(int nutrient);
  void compareRanges(DiaryRange first, DiaryRange second);
  bool exportCsv();
  // Opens the day in `row` of the day list; false without a day opener or such a row.
  bool openDay(int row);

 private:
  QWidget* buildDays();
  QWidget* buildAverages();
  QWidget* buildTrend();
  QWidget* buildCompare();
  void showRange();

  DiaryWindowModel model_;
  Messenger& messenger_;
  CsvPathChooser chooser_;
  DayOpener opener_;
  QComboBox* rangeBox_ = nullptr;
  QDateEdit* from_ = nullptr;
  QDateEdit* to_ = nullptr;
  QLabel* summary_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QListWidget* dayList_ = nullptr;
  QTableWidget* averages_ = nullptr;
  QComboBox* trendNutrient_ = nullptr;
  DiaryTrendChart* chart_ = nullptr;
  QDateEdit* compareEdits_[4] = {};
  QTableWidget* comparison_ = nullptr;
};

// The chart of one nutrient over the range: the recorded days joined by lines and
// marked by dots, gaps where no day is recorded, the requirement as a red line
// and the preferred range as two green dashed lines.
class DiaryTrendChart : public QWidget {
  Q_OBJECT

 public:
  explicit DiaryTrendChart(QWidget* parent = nullptr);
  void setTrend(DiaryTrend trend, CalendarDate first);
  const DiaryTrend& trend() const { return trend_; }
  QSize sizeHint() const override { return {520, 260}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  DiaryTrend trend_;
  CalendarDate first_;
};

}  // namespace px
