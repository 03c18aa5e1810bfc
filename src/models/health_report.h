#pragma once
// The health report for a doctor, laid out page by page. The first page sums the
// period up: the weight change from the first reading to the last, the blood
// pressure's average, lowest and highest with their classes, the blood sugar
// average of each time of day, and the diet averages of the recorded days against
// the requirements with the bars the screen shows, the lab results outside their
// reference ranges, and the further nutrients
// (water, sugars, ..., vitamin K) in a table of their own, "no data" kept apart
// from 0, with the share of the food measured. Then the profile, and for each
// tracker a table of its readings, then the lab results of the period with
// their reference ranges, those outside marked; for each (date, time, value, unit, class) and a graph
// with round ticks, grid lines, dates along its time axis, a legend and, for
// blood pressure, each value's preferred band shaded in its line's tint. Every page carries the period and
// its page number ("Page 2 of 3").
//
// The profile section is the program's (its settings keep one profile), the weight
// and blood pressure sections are those of the person reported on, and the blood
// sugar sections are kept by time of day, for no one person.
//
// HealthReport holds what the report shows, read once from the working folder
// and the settings; layoutHealthReport turns it into pages for any device.

#include <optional>
#include <string>
#include <vector>

#include "domain/analysis/diary.h"
#include "domain/analysis/requirements.h"
#include "domain/printing/print_page.h"
#include "domain/trackers/lab_results.h"
#include "models/diary_window.h"

namespace px {

class SettingsStore;

// One tracker's entries in the report: a person's weights or pressures, or the
// blood sugar readings of one time of day.
struct ReportSeries {
  std::string title;                    // "Weight", "Blood pressure", "Blood sugar: Before breakfast"
  std::vector<std::string> valueNames;  // one per value of an entry ("Systolic", "Diastolic")
  std::string unit;                     // the unit its values are shown in ("kg", "mmHg", "mg/dL")
  std::string name;                     // the record's: the person's, or the time of day's
  struct Entry {
    int number = 0;             // 1, 2, 3, ... within its record
    std::string when;           // the entry's date, empty when it has none
    std::string time;           // its time of day ("08:30"), empty when it has no date
    std::vector<int> values;    // as the file keeps them
    std::vector<double> shown;  // in `unit`, for the graph (one per value name)
    std::string reading;        // the values as shown, without the unit ("72.4", "132/84")
    std::string note;           // the blood pressure class
  };
  std::vector<Entry> entries;  // oldest first
  // The lines under the entries that a reading calls for a doctor's attention
  // (blood pressure from "Stage 3 hypertension" up), each with its date.
  std::vector<std::string> warnings;
  // The preferred band of each value, one per value name in their order, shaded in
  // the graph in a pale tint of that value's line from the foot of the value axis up
  // to `high` (blood pressure: systolic below 120, diastolic below 80, the
  // "Optimal" row); `low` is the least value the axis shows for it. Empty where
  // none is drawn.
  struct Band {
    double low = 0, high = 0;
  };
  std::vector<Band> bands;
  bool dated = false;     // the entries are those dated within the period
  bool recorded = false;  // the file holds a record for the person at all
  bool personal = true;   // kept by person (weight, blood pressure)
};

struct HealthReport {
  DiaryRange period;
  std::string person;                // empty: no tracker record names one
  std::vector<std::string> profile;  // the profile's lines, in the units shown
  std::vector<DiaryDay> days;        // the days of the period with a file (readDiaryFiles)
  DiaryTargets targets;
  // The profile whose reference intakes the further nutrients are held against;
  // none while no profile is stored (they then have no requirement).
  std::optional<PersonProfile> intakeProfile;
  std::vector<ReportSeries> trackers;
  // The first page's lines on the trackers: the weight change, the blood
  // pressure's average, lowest and highest, the blood sugar averages by time of day.
  std::vector<std::string> summary;
  // The lab results of "lab.dat" taken within the period, oldest first; kept for
  // no one person. `labsFault` says why the file could not be read, when it could not.
  std::vector<LabResult> labs;
  std::string labsFault;
};

// The most undated entries listed when a tracker has none dated in the period.
inline constexpr int kReportLastEntries = 10;

// Reads the report of `period` for `person` (empty: the first person of the
// weight tracker, else of the blood pressure tracker) from the dated days of
// `folder`, the tracker files there and `settings`; values are shown in the
// units of the "Units" option.
HealthReport readHealthReport(const FoodSource& foods, const std::string& folder, DiaryRange period,
                              const std::string& person, const SettingsStore& settings);

// The names of the people of the weight and blood pressure trackers of `folder`,
// in file order, each once.
std::vector<std::string> reportPeople(const std::string& folder);
// Why no report can be made for `person`: empty when it can (no name asked for,
// or one that a weight or blood pressure record of `folder` has), else the
// message, which names the people recorded there.
std::string reportPersonRefusal(const std::string& folder, const std::string& person);

std::vector<PrintedPage> layoutHealthReport(const HealthReport& report, const PageMetrics& page, PrintMeasure& measure);

}  // namespace px
