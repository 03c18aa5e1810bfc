/*
 * Builds the text of a diary export, as JSON or CSV. Both writers take the same path: the days are
 * loaded into plain records with their nutrient amounts worked out, then written in order,
 * followed by the tracker readings and the lab results. A day that cannot be read stays in the
 * output marked as damaged, and an unreadable lab file adds a fault text, so neither ends the
 * export. The writers share the helpers for grams, measure and missing nutrients, which keeps
 * their figures alike. The text is returned, not written to disk.
 */
#include "models/diary_export.h"

#include "domain/base/measure_units.h"
#include "domain/day/day.h"
#include "domain/day/diary_import.h"
#include "domain/day/document_file.h"
#include "domain/files/csv_text.h"
#include "domain/foods/typed_amount.h"
#include "domain/nutrients/exact_nutrients.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/trackers/dated_entries.h"
#include "domain/trackers/lab_results.h"
#include "domain/trackers/tracker_kind.h"
#include "resources/string_table.h"

namespace px {

namespace {

// An empty folder leaves the name relative to the current directory; a folder that already ends in
// a slash gets no second one.
std::string joinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder + (folder.back() == '/' ? "" : "/") + name;
}

// A JSON string of UTF-8 text (text in another code is read as Latin-1).
std::string jsonString(std::string_view raw) {
  const std::string text = utf8Text(raw);
  std::string out = "\"";
  // The bytes are taken as unsigned: as signed char, a UTF-8 byte from 0x80 up would be negative,
  // pass the test for control characters below and index `hex` out of range.
  for (unsigned char c : text) {
    if (c == '"')
      out += "\\\"";
    else if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else if (c == '\t')
      out += "\\t";
    else if (c < 0x20) {
      constexpr std::string_view hex = "0123456789abcdef";
      out += "\\u00";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// Nutrient i of `v` exactly, or empty where none of its food was measured.
std::string amountOrNone(const ExactNutrients& v, int i) {
  // The empty text lets each writer choose its own mark for a missing amount, and keeps it apart
  // from a measured zero.
  if (coverageOf(v, i).noData()) return {};
  return exactAmountText(v[i]);
}

// One food eaten, with its amounts already worked out. The 0 for a serving is kept rather than
// replaced by a weight, because the measure text depends on it; use gramsOf for the weight.
struct ExportEntry {
  int meal;
  FoodId food;
  std::uint16_t grams;  // as the entry holds them: 0 for one serving
  ExactNutrients amounts;
};

// When `damaged` is set only the date is filled in, so a writer must test it before using the
// entries or totals.
struct ExportDay {
  CalendarDate date;
  bool damaged = false;
  std::vector<ExportEntry> entries;
  ExactNutrients totals;
};

// Gives one record for each day the diary reader returns, in its order, including those that
// cannot be read.
std::vector<ExportDay> exportDays(const FoodSource& foods, const std::string& folder, DiaryRange range) {
  std::vector<ExportDay> out;
  for (const DiaryDay& d : readDiaryFiles(foods, folder, range)) {
    ExportDay day;
    day.date = d.date;
    CDay read;
    // The diary reader's result is used for the date, name and state; the entries come from
    // loading the file again here. A file that fails this second load is marked damaged, just like
    // a day that was not in the recorded state.
    if (d.state != DiaryDayState::kRecorded || !loadDayFile(joinPath(folder, d.name), read).ok()) {
      day.damaged = true;
      out.push_back(std::move(day));
      continue;
    }
    // Entries come out meal by meal, and within a meal in the order the day holds them.
    for (int m = 0; m < kMealCount; ++m)
      for (int k = 0; k < read.meal(m).count(); ++k) {
        const CFood& f = read.meal(m).entry(k);
        day.entries.push_back({m, f.food(), f.amount(), foodAmounts(foods, f.food(), f.amount())});
      }
    day.totals = dayTotals(foods, read);
    out.push_back(std::move(day));
  }
  return out;
}

// Turns the stored 0 into a weight: with a serving of 30 g, an entry holding 0 gives 30, while one
// holding 150 stays 150.
std::uint16_t gramsOf(const FoodSource& foods, const ExportEntry& e) {
  return e.grams > 0 ? e.grams : servingWeight(foods, e.food);
}

// "150 g · 1.2 cups"; "1 serving (150 g · 1.2 cups)" for an entry of one serving.
std::string measureOf(const FoodSource& foods, const ExportEntry& e) {
  const std::string text = entryAmountText(foods, e.food, gramsOf(foods, e));
  return e.grams > 0 ? text : std::string(kOneServing) + " (" + text + ")";
}

EntryTime entryTimeOf(CalendarDate d) { return EntryTime{d.year(), d.month(), d.day(), 0, 0, 0}; }

// The lab results taken within `range` (lab.dat of `folder`), and, for a file
// that cannot be read, why ("The file lab.dat is damaged (line 3: ...)").
struct ExportLabs {
  std::vector<LabResult> results;
  std::string fault;
};

// A failed load sets the fault but does not return early: the results that the load left in `all`
// are still filtered and handed back beside it.
ExportLabs exportLabs(const std::string& folder, DiaryRange range) {
  constexpr int kLabFault = 97679;
  ExportLabs labs;
  const std::string file(trackerDescriptor(TrackerKind::kLab).file);
  std::vector<LabResult> all;
  LabReadResult damaged;
  // `damaged.ok` tells the two failures apart: if it is still true, the message comes from the
  // file status; otherwise it names the line and what is wrong there.
  if (const FileStatus read = loadLabResults(joinPath(folder, file), all, &damaged); !read.ok())
    labs.fault = damaged.ok ? documentOpenErrorText(read.error, file)
                            : formatText(str(kLabFault), {file, std::to_string(damaged.line), damaged.message});
  const EntryTime from = entryTimeOf(range.from);
  // The end is the last second of the closing day, so a result taken at 15:30 on that day counts;
  // midnight would drop it.
  const EntryTime to{range.to.year(), range.to.month(), range.to.day(), 23, 59, 59};
  // Both tests are negated "less than" comparisons, which makes the range include both of its
  // ends.
  for (LabResult& r : all)
    if (!(r.taken < from) && !(to < r.taken)) labs.results.push_back(std::move(r));
  return labs;
}

// A missing bound becomes a bare null and a present one an unquoted number, so the result goes
// into the JSON as it is.
std::string jsonDecimal(const std::optional<DecimalNumber>& n) { return n ? decimalText(*n) : "null"; }

std::string nutrientHeader(int i) {
  return std::string(nutrientLongName(i)) + " (" + std::string(nutrientUnit(i)) + ")";
}

}  // namespace

std::string diaryExportJson(const FoodSource& foods, const std::string& folder, DiaryRange range) {
  std::string j = "{\n  \"format\": \"palatix-diary-export\",\n  \"version\": " + std::to_string(kDiaryExportVersion) +
                  ",\n  \"from\": \"" + range.from.isoText() + "\",\n  \"to\": \"" + range.to.isoText() +
                  "\",\n  \"nutrients\": [";
  // Nutrients are counted from 1 here, in `values` and in the measured percentages. The arrays
  // carry no names, so a reader matches them by position, and the three loops must keep the same
  // bounds and order.
  for (int i = 1; i < kAllNutrientCount; ++i)
    j += std::string(i > 1 ? ", " : "") + "{\"name\": " + jsonString(nutrientLongName(i)) +
         ", \"unit\": " + jsonString(nutrientUnit(i)) + "}";
  j += "],\n  \"days\": [";
  auto values = [](const ExactNutrients& v) {
    std::string a = "[";
    for (int i = 1; i < kAllNutrientCount; ++i) {
      const std::string t = amountOrNone(v, i);
      a += std::string(i > 1 ? ", " : "") + (t.empty() ? "null" : t);
    }
    return a + "]";
  };
  bool firstDay = true;
  for (const ExportDay& d : exportDays(foods, folder, range)) {
    j += std::string(firstDay ? "" : ",") + "\n    {\"date\": \"" + d.date.isoText() + "\"";
    // Cleared before the test for damage, since a damaged first day also needs a comma between it
    // and the next.
    firstDay = false;
    if (d.damaged) {
      j += ", \"damaged\": true}";
      continue;
    }
    j += ", \"entries\": [";
    bool firstEntry = true;
    for (const ExportEntry& e : d.entries) {
      j += std::string(firstEntry ? "" : ",") + "\n      {\"meal\": " + jsonString(mealName(e.meal)) +
           ", \"food_id\": " + std::to_string(e.food) + ", \"food\": " + jsonString(foodNameOnly(foods, e.food)) +
           ", \"grams\": " + std::to_string(gramsOf(foods, e)) + ", \"measure\": " + jsonString(measureOf(foods, e)) +
           ", \"nutrients\": " + values(e.amounts) + "}";
      firstEntry = false;
    }
    // A day without entries closes its array at once as "[]"; otherwise the bracket goes on a line
    // of its own.
    j += std::string(d.entries.empty() ? "" : "\n     ") + "], \"totals\": " + values(d.totals) +
         ", \"measured_percent\": [";
    for (int i = 1; i < kAllNutrientCount; ++i)
      j += std::string(i > 1 ? ", " : "") + std::to_string(coverageOf(d.totals, i).percent());
    j += "]}";
  }
  j += "\n  ],\n  \"trackers\": [";
  bool firstTracker = true;
  for (TrackerKind kind : kWholeNumberKinds) {
    const DatedTrackerEntries t =
        readDatedTrackerEntries(kind, folder, entryTimeOf(range.from), entryTimeOf(range.to), 0);
    // A kind that was not found is left out altogether, and `firstTracker` stays as it was so that
    // no stray comma appears.
    if (!t.found) continue;
    const TrackerDescriptor& desc = trackerDescriptor(kind);
    j += std::string(firstTracker ? "" : ",") + "\n    {\"kind\": " + jsonString(desc.name) + ", \"columns\": [";
    firstTracker = false;
    for (int c = 0; c < desc.valuesPerEntry; ++c)
      j += std::string(c ? ", " : "") + jsonString(desc.columns[static_cast<std::size_t>(c)]);
    j += "], \"records\": [";
    bool firstRecord = true;
    for (const TrackerRecordEntries& r : t.records) {
      j += std::string(firstRecord ? "" : ",") + "\n      {\"name\": " + jsonString(r.name) +
           ", \"unit\": " + jsonString(unitName(r.unit)) + ", \"readings\": [";
      firstRecord = false;
      bool firstReading = true;
      for (const TrackerEntry& e : r.inPeriod) {
        // A reading without a date gets an empty string here, not null.
        j += std::string(firstReading ? "" : ", ") +
             "{\"date\": " + jsonString(e.added ? isoText(*e.added) : std::string()) + ", \"values\": [";
        firstReading = false;
        for (std::size_t v = 0; v < e.values.size(); ++v) j += (v ? ", " : "") + std::to_string(e.values[v]);
        j += "]";
        // The reading as typed is added beside the stored whole numbers and does not replace them.
        if (e.typed) j += ", \"reading\": " + jsonString(measureText(*e.typed));
        j += "}";
      }
      j += "]}";
    }
    j += "]}";
  }
  j += "\n  ],\n  \"lab_results\": [";
  const ExportLabs labs = exportLabs(folder, range);
  bool firstLab = true;
  for (const LabResult& r : labs.results) {
    const std::string flag = labFlagText(labFlagOf(r));
    j += std::string(firstLab ? "" : ",") + "\n    {\"taken\": " + jsonString(isoText(r.taken)) +
         ", \"test\": " + jsonString(r.test) + ", \"value\": " + decimalText(r.value) +
         ", \"unit\": " + jsonString(r.unit) + ", \"low\": " + jsonDecimal(r.low) +
         ", \"high\": " + jsonDecimal(r.high) +
         ", \"flag\": " + (flag.empty() ? std::string("null") : jsonString(flag)) + "}";
    firstLab = false;
  }
  j += std::string(labs.results.empty() ? "" : "\n  ") + "]";
  // The key is present only when the lab file had a fault, and the results array may still hold
  // entries then.
  if (!labs.fault.empty()) j += ",\n  \"lab_results_fault\": " + jsonString(labs.fault);
  j += "\n}\n";
  return j;
}

std::string diaryExportCsv(const FoodSource& foods, const std::string& folder, DiaryRange range) {
  // These seven columns come before the nutrients and are shared by all kinds of record; the first
  // field tells which kind a row is.
  std::vector<std::string> header = {"Record", "Date", "Meal", "Food Id", "Food", "Grams", "Measure"};
  for (int i = 1; i < kAllNutrientCount; ++i) header.push_back(nutrientHeader(i));
  std::string csv = csvRecord(header);
  // Appends the nutrients to a copy of the fields. The caller must pass exactly seven fields,
  // blanks included, or the amounts land under the wrong headings.
  auto withValues = [](std::vector<std::string> fields, const ExactNutrients& v) {
    for (int i = 1; i < kAllNutrientCount; ++i) fields.push_back(amountOrNone(v, i));
    return csvRecord(fields);
  };
  for (const ExportDay& d : exportDays(foods, folder, range)) {
    if (d.damaged) {
      // A damaged day has just its kind and date, with no amounts that could be taken for zeros.
      csv += csvRecord({"damaged day", d.date.isoText()});
      continue;
    }
    for (const ExportEntry& e : d.entries) {
      const std::uint16_t grams = gramsOf(foods, e);
      csv += withValues({"entry", d.date.isoText(), std::string(mealName(e.meal)), std::to_string(e.food),
                         foodNameOnly(foods, e.food), std::to_string(grams), measureOf(foods, e)},
                        e.amounts);
    }
    csv += withValues({"day total", d.date.isoText(), "", "", "", "", ""}, d.totals);
  }
  for (TrackerKind kind : kWholeNumberKinds) {
    const DatedTrackerEntries t =
        readDatedTrackerEntries(kind, folder, entryTimeOf(range.from), entryTimeOf(range.to), 0);
    const TrackerDescriptor& desc = trackerDescriptor(kind);
    for (const TrackerRecordEntries& r : t.records)
      for (const TrackerEntry& e : r.inPeriod) {
        // The values share one field as name=value pairs: columns A and B holding 120 and 80 give
        // "A=120 B=80", with the typed reading after them in parentheses.
        std::string reading;
        for (std::size_t v = 0; v < e.values.size(); ++v)
          reading += std::string(v ? " " : "") + std::string(desc.columns[v]) + "=" + std::to_string(e.values[v]);
        if (e.typed) reading += " (" + measureText(*e.typed) + ")";
        // Tracker rows reuse the food columns: the record's name stands under "Food" and the
        // reading under "Measure", with no nutrient fields.
        csv += csvRecord(
            {std::string(desc.name) + " tracker", e.added ? isoText(*e.added) : "", "", "", r.name, "", reading});
      }
  }
  const ExportLabs labs = exportLabs(folder, range);
  for (const LabResult& r : labs.results) {
    std::string reading = decimalText(r.value) + " " + r.unit;
    // The flag is written only after a range, inside the same parentheses, so a result without
    // range text shows neither.
    const std::string reference = labRangeText(r);
    const std::string flag = labFlagText(labFlagOf(r));
    if (!reference.empty()) reading += " (" + reference + (flag.empty() ? "" : ", " + flag) + ")";
    csv += csvRecord({"lab result", isoText(r.taken), "", "", r.test, "", reading});
  }
  // The fault stands under "Food", where lab rows have the test's name.
  if (!labs.fault.empty()) csv += csvRecord({"damaged lab results", "", "", "", labs.fault, "", ""});
  return csv;
}

}  // namespace px
