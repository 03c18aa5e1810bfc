#pragma once
// The health report for a doctor: one person's profile, the diet averages of the
// recorded days of a period against the requirements, and the weight, blood
// pressure and blood sugar entries, laid out page by page. Every page carries
// the period and its page number ("Page 2 of 3").
//
// The profile section is the program's (its settings keep one profile), the weight
// and blood pressure sections are those of the person reported on, and the blood
// sugar sections are kept by time of day, for no one person.
//
// HealthReport holds what the report shows, read once from the working folder
// and the settings; layoutHealthReport turns it into pages for any device.

#include <string>
#include <vector>

#include "domain/analysis/diary.h"
#include "domain/printing/print_page.h"
#include "models/diary_window.h"

namespace px {

class SettingsStore;

// One tracker's entries in the report: a person's weights or pressures, or the
// blood sugar readings of one time of day.
struct ReportSeries {
  std::string title;                     // "Weight", "Blood pressure", "Blood sugar: Before breakfast"
  std::vector<std::string> valueNames;   // one per value of an entry ("Systolic", "Diastolic")
  struct Entry {
    std::string when;                    // the entry's date, empty when it has none
    std::vector<int> values;
    std::string note;                    // the blood pressure class
  };
  std::vector<Entry> entries;            // oldest first
  // The lines under the entries that a reading calls for a doctor's attention
  // (blood pressure from "Stage 3 hypertension" up), each with its date.
  std::vector<std::string> warnings;
  bool dated = false;                    // the entries are those dated within the period
  bool recorded = false;                 // the file holds a record for the person at all
  bool personal = true;                  // kept by person (weight, blood pressure)
};

struct HealthReport {
  DiaryRange period;
  std::string person;                    // empty: no tracker record names one
  std::vector<std::string> profile;      // the profile's lines
  std::vector<DiaryDay> days;            // the days of the period with a file (readDiaryFiles)
  DiaryTargets targets;
  std::vector<ReportSeries> trackers;
};

// The most undated entries listed when a tracker has none dated in the period.
inline constexpr int kReportLastEntries = 10;

// Reads the report of `period` for `person` (empty: the first person of the
// weight tracker, else of the blood pressure tracker) from the dated days of
// `folder`, the tracker files there and `settings`.
HealthReport readHealthReport(const FoodSource& foods, const std::string& folder, DiaryRange period,
                              const std::string& person, const SettingsStore& settings);

// The names of the people of the weight and blood pressure trackers of `folder`,
// in file order, each once.
std::vector<std::string> reportPeople(const std::string& folder);
// Why no report can be made for `person`: empty when it can (no name asked for,
// or one that a weight or blood pressure record of `folder` has), else the
// message, which names the people recorded there.
std::string reportPersonRefusal(const std::string& folder, const std::string& person);

std::vector<PrintedPage> layoutHealthReport(const HealthReport& report, const PageMetrics& page,
                                            PrintMeasure& measure);

}  // namespace px
