#include "models/health_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "domain/calc/body_mass_index.h"
#include "domain/calc/height_text.h"
#include "domain/analysis/analysis_strings.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/analysis/further_requirements.h"
#include "domain/analysis/requirements.h"
#include "domain/files/settings_store.h"
#include "domain/files/unit_system_setting.h"
#include "domain/files/file_messages.h"
#include "domain/base/axis_ticks.h"
#include "domain/base/calendar_date.h"
#include "domain/base/measure_units.h"
#include "domain/base/printable_text.h"
#include "domain/trackers/tracker_history.h"
#include "domain/trackers/dated_entries.h"
#include "domain/trackers/tracker_kind.h"
#include "models/analysis_layout.h"
#include "models/calc/body_mass_index_model.h"
#include "models/calc/typed_measure_setting.h"
#include "domain/trackers/pressure_class.h"
#include "domain/trackers/tracker_strings.h"
#include "resources/string_table.h"

namespace px {

namespace {

enum : int {
  kTitle = 97610,
  kPersonLine,
  kPeriodLine,
  kPageLine,
  kProfileHeading,
  kAgeLine,
  kSexLine,
  kIdealWeightLine,
  kActivityLine,
  kWeightLine,
  kHeightLine,
  kBmiLine,
  kNoProfile,
  kDietHeading,
  kDaysRecorded,
  kMissingDays,
  kDamagedDays,
  kNoDayRecorded,
  kClassHeader,
  kWeightHeading,
  kPressureHeading,
  kSugarHeading,
  kUndatedLead,
  kNoEntries,
  kNoEntriesFor,
  kSystolic,
  kDiastolic,
  kReading,
  kPeriodHeader,
  kNoPerson
};
constexpr int kSugarTitle = 97640;
constexpr int kLatestLead = 97641;
constexpr int kProgramProfile = 97642;
constexpr int kPersonsSeries = 97643;
constexpr int kSugarByTime = 97644;
constexpr int kUnknownPerson = 97645;
constexpr int kUnknownPersonNoneRecorded = 97646;
constexpr int kSummaryHeading = 97660;
constexpr int kWeightChange = 97661;
constexpr int kWeightOnce = 97662;
constexpr int kPressureSummary = 97663;
constexpr int kPressureOnce = 97664;
constexpr int kSugarSummary = 97665;
constexpr int kSugarOnce = 97666;
constexpr int kDateColumn = 97667;
constexpr int kTimeColumn = 97668;
constexpr int kValueColumn = 97669;
constexpr int kBandLegend = 97670;
constexpr int kBandValueLegend = 97682;
constexpr int kNotInPeriod = 97671;
constexpr int kNothingToSum = 97672;
constexpr int kReadingOn = 97673;
constexpr int kFurtherHeading = 97674;
constexpr int kMeasuredHeader = 97675;
constexpr int kLabHeading = 97676;
constexpr int kLabByNoOne = 97677;
constexpr int kLabNone = 97678;
constexpr int kLabFault = 97679;
constexpr int kLabSummary = 97680;
constexpr int kLabSummaryAllWithin = 97681;
constexpr int kHeaderNutrient = 97593;
constexpr int kHeaderAverage = 97594;
constexpr int kHeaderUnit = 97595;
constexpr int kHeaderRequired = 97596;
constexpr int kHeaderPercent = 97597;

std::string s(int id) { return std::string(str(id)); }
// The views may point at temporary strings built in the braces of a call; those live until the
// whole calling expression ends, so they outlast formatText().
std::string f(int id, std::initializer_list<std::string_view> args) { return formatText(str(id), args); }

std::string joinedDates(const std::vector<CalendarDate>& dates) {
  std::string text;
  for (const CalendarDate& d : dates) text += (text.empty() ? "" : ", ") + d.isoText();
  return text;
}

// The profile in the units the user works in (the "Units" option): weights in
// pounds or kilograms, the height in feet and inches or centimetres.
std::vector<std::string> profileLines(const SettingsStore& settings) {
  std::vector<std::string> lines;
  const UnitSystem units = unitSystem(settings);
  // A value typed with its unit ("72 kg") is shown as typed where its unit is shown,
  // as the calculators show it, not as it comes back from the whole pounds kept.
  auto weight = [&](int pounds, const TextSetting& asTyped) {
    return shownMeasure(Quantity::kBodyWeight, pounds, Unit::kPound, units,
                        storedTypedMeasure(settings, asTyped, Quantity::kBodyWeight, pounds));
  };
  if (const std::optional<PersonProfile> p = StoredProfile(settings)) {
    lines.push_back(f(kAgeLine, {std::to_string(p->age)}));
    lines.push_back(f(kSexLine, {s(analysis_sid::kConditionFirst + std::min<int>(p->condition, kConditionCount - 1))}));
    lines.push_back(f(kIdealWeightLine, {weight(p->idealWeight, caloric_need::kWeightAsTyped)}));
    lines.push_back(f(kActivityLine, {std::to_string(p->activity)}));
  } else {
    lines.push_back(s(kNoProfile));
  }
  // Weight and height as the body mass index calculator last stored them.
  using Bmi = BodyMassIndexModel;
  const int pounds = isStored(settings, Bmi::kWeightSetting) ? readWhole(settings, Bmi::kWeightSetting, 0) : 0;
  const int inches = isStored(settings, Bmi::kHeightSetting) ? readWhole(settings, Bmi::kHeightSetting, 0) : 0;
  if (pounds > 0 && pounds <= 0xFFFF) lines.push_back(f(kWeightLine, {weight(pounds, Bmi::kWeightAsTyped)}));
  if (inches > 0 && inches <= 0xFFFF)
    lines.push_back(
        f(kHeightLine, {shownMeasure(Quantity::kHeight, inches, Unit::kInch, units,
                                     storedTypedMeasure(settings, Bmi::kHeightAsTyped, Quantity::kHeight, inches))}));
  if (pounds > 0 && pounds <= 0xFFFF && inches > 0 && inches <= 0xFFFF)
    lines.push_back(
        f(kBmiLine, {BmiText(BodyMassIndex(static_cast<std::uint16_t>(pounds), static_cast<std::uint16_t>(inches)))}));
  return lines;
}

// The shown text of a measure without its unit ("72.4" of "72.4 kg").
std::string withoutUnit(std::string text, Unit unit) {
  const std::string tail = " " + std::string(unitName(unit));
  if (text.size() > tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0)
    text.resize(text.size() - tail.size());
  return text;
}

// A record's entries in the report: those dated within the period, or, when it has
// none there, its last entries with their dates where they have one. Readings
// typed with a unit (weight, blood sugar) are shown in the units of `units`.
ReportSeries seriesOf(TrackerKind kind, std::string title, std::vector<std::string> valueNames,
                      const TrackerRecordEntries* record, UnitSystem units) {
  ReportSeries series;
  series.title = std::move(title);
  series.valueNames = std::move(valueNames);
  series.recorded = record != nullptr;
  const std::optional<Quantity> quantity = trackerDescriptor(kind).reading;
  const Unit shown = quantity ? shownUnit(*quantity, units) : Unit::kNone;
  series.unit = quantity ? std::string(unitName(shown)) : std::string(str(tracker_sid::kPressureUnit));
  if (kind == TrackerKind::kPressure)  // the "Optimal" row: below 120/80
    series.bands = {{static_cast<double>(kPressureClasses[0].systolicLow), kPressureClasses[0].systolicHigh + 1.0},
                    {static_cast<double>(kPressureClasses[0].diastolicLow), kPressureClasses[0].diastolicHigh + 1.0}};
  if (!record) return series;
  series.dated = !record->inPeriod.empty();
  const std::size_t per = series.valueNames.size();
  const Unit stored = record->unit != Unit::kNone ? record->unit : shown;
  for (const TrackerEntry& e : series.dated ? record->inPeriod : record->latest) {
    if (e.values.size() < per) continue;  // a foreign file's incomplete last entry
    ReportSeries::Entry entry;
    entry.number = e.number;
    entry.when = e.added ? isoDate(*e.added) : std::string();
    entry.time = e.added ? isoText(*e.added).substr(11, 5) : std::string();
    entry.values.assign(e.values.begin(), e.values.begin() + static_cast<long>(per));
    if (quantity) {
      const Measure m = e.typed.value_or(Measure{{e.values[0], 0}, stored});
      entry.reading = withoutUnit(shownMeasure(*quantity, e.values[0], stored, units, e.typed), shown);
      entry.shown.push_back(valueIn(m, shown, *quantity).value_or(e.values[0]));
    } else {
      for (std::size_t v = 0; v < per; ++v) {
        entry.reading += (v ? "/" : "") + std::to_string(e.values[v]);
        entry.shown.push_back(e.values[v]);
      }
    }
    if (per == 2) {
      entry.note = pressureClassText(PressureClass(e.values[0], e.values[1]));
      if (std::string doctor = pressureDoctorText(e.values[0], e.values[1]); !doctor.empty())
        series.warnings.push_back(entry.when.empty() ? doctor : entry.when + ": " + doctor);
    }
    series.entries.push_back(std::move(entry));
  }
  return series;
}

// `value` with `decimals` decimals, rounded half away from zero; with a sign when asked.
std::string fixedText(double value, int decimals, bool sign = false) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, sign ? "%+.*f" : "%.*f", decimals, value);
  std::string text = buffer;
  if (text == "-0" || text == "+0" || text == "-0.0" || text == "+0.0") text = decimals ? "0.0" : "0";
  return text;
}

// A reading of the summary: "72.4 kg (2026-03-01)", or without the date when it has none.
std::string readingOn(const ReportSeries& series, const ReportSeries::Entry& e) {
  const std::string reading = e.reading + " " + series.unit;
  return e.when.empty() ? reading : f(kReadingOn, {reading, e.when});
}

// The first page's lines on the trackers' readings of the period.
std::vector<std::string> summaryLines(const std::vector<ReportSeries>& trackers, UnitSystem units) {
  std::vector<std::string> lines;
  for (const ReportSeries& series : trackers) {
    if (!series.recorded) continue;
    if (!series.dated) {
      if (!series.entries.empty()) lines.push_back(f(kNotInPeriod, {series.title}));
      continue;
    }
    const auto& entries = series.entries;
    const std::string count = std::to_string(entries.size());
    if (series.valueNames.size() == 2) {
      // Blood pressure: the average, and the lowest and highest reading by class,
      // then by systolic and diastolic value.
      auto rank = [](const ReportSeries::Entry& e) {
        return std::make_tuple(
            PressureClass(static_cast<std::uint16_t>(e.values[0]), static_cast<std::uint16_t>(e.values[1])),
            e.values[0], e.values[1]);
      };
      if (entries.size() == 1) {
        lines.push_back(f(kPressureOnce, {readingOn(series, entries[0]), entries[0].note}));
        continue;
      }
      std::int64_t sys = 0, dia = 0;
      for (const auto& e : entries) sys += e.values[0], dia += e.values[1];
      const auto n = static_cast<std::int64_t>(entries.size());
      const auto avgSys = static_cast<std::uint16_t>((2 * sys + n) / (2 * n));
      const auto avgDia = static_cast<std::uint16_t>((2 * dia + n) / (2 * n));
      const auto [lo, hi] = std::minmax_element(entries.begin(), entries.end(),
                                                [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
      lines.push_back(f(kPressureSummary, {std::to_string(avgSys) + "/" + std::to_string(avgDia) + " " + series.unit,
                                           pressureClassText(PressureClass(avgSys, avgDia)), count,
                                           readingOn(series, *lo), lo->note, readingOn(series, *hi), hi->note}));
      continue;
    }
    const Quantity q = series.personal ? Quantity::kBodyWeight : Quantity::kBloodSugar;
    const int decimals = shownDecimals(q, shownUnit(q, units));
    const double scale = std::pow(10.0, decimals);
    auto rounded = [scale](double v) { return std::round(v * scale); };
    if (series.personal) {
      // Weight: the change from the first reading to the last, as the two are shown.
      if (entries.size() == 1) {
        lines.push_back(f(kWeightOnce, {readingOn(series, entries[0])}));
        continue;
      }
      const double change = (rounded(entries.back().shown[0]) - rounded(entries.front().shown[0])) / scale;
      lines.push_back(f(kWeightChange, {readingOn(series, entries.front()), readingOn(series, entries.back()),
                                        fixedText(change, decimals, true) + " " + series.unit, count}));
      continue;
    }
    // Blood sugar, one line per time of day.
    const std::string& time = series.name;
    if (entries.size() == 1) {
      lines.push_back(f(kSugarOnce, {time, readingOn(series, entries[0])}));
      continue;
    }
    double sum = 0;
    for (const auto& e : entries) sum += rounded(e.shown[0]);
    lines.push_back(
        f(kSugarSummary,
          {time, fixedText(sum / static_cast<double>(entries.size()) / scale, decimals) + " " + series.unit, count}));
  }
  return lines;
}

// The pointer refers into `entries`, so that object must outlive its use; seriesOf() copies what
// it needs. Null means no record has exactly this name.
const TrackerRecordEntries* recordOf(const DatedTrackerEntries& entries, const std::string& name) {
  for (const TrackerRecordEntries& r : entries.records)
    if (r.name == name) return &r;
  return nullptr;
}

}  // namespace

std::vector<std::string> reportPeople(const std::string& folder) {
  // The names are read as the report reads the entries; the period does not matter.
  const std::string where = folder.empty() ? "." : folder;
  std::vector<std::string> people;
  // Weight comes first, so the front name is a weight record's where one exists;
  // readHealthReport() takes it as the default person.
  for (TrackerKind kind : {TrackerKind::kWeight, TrackerKind::kPressure})
    for (const TrackerRecordEntries& r : readDatedTrackerEntries(kind, where, EntryTime{}, EntryTime{}, 0).records)
      if (std::find(people.begin(), people.end(), r.name) == people.end()) people.push_back(r.name);
  return people;
}

std::string reportPersonRefusal(const std::string& folder, const std::string& person) {
  if (person.empty()) return {};
  const std::vector<std::string> people = reportPeople(folder);
  if (std::find(people.begin(), people.end(), person) != people.end()) return {};
  if (people.empty()) return f(kUnknownPersonNoneRecorded, {printableText(person)});
  std::string names;
  for (const std::string& name : people) names += (names.empty() ? "" : ", ") + printableText(name);
  return f(kUnknownPerson, {printableText(person), names});
}

HealthReport readHealthReport(const FoodSource& foods, const std::string& folder, DiaryRange period,
                              const std::string& person, const SettingsStore& settings) {
  HealthReport r;
  r.period = period;
  r.profile = profileLines(settings);
  r.days = readDiaryFiles(foods, folder, period);
  r.targets = diaryTargetsFrom(settings);
  r.intakeProfile = StoredProfile(settings);

  const EntryTime from{period.from.year(), period.from.month(), period.from.day()};
  const EntryTime to{period.to.year(), period.to.month(), period.to.day(), 23, 59, 59};
  const std::string where = folder.empty() ? "." : folder;
  const DatedTrackerEntries weights =
      readDatedTrackerEntries(TrackerKind::kWeight, where, from, to, kReportLastEntries);
  const DatedTrackerEntries pressures =
      readDatedTrackerEntries(TrackerKind::kPressure, where, from, to, kReportLastEntries);
  const DatedTrackerEntries sugars = readDatedTrackerEntries(TrackerKind::kSugar, where, from, to, kReportLastEntries);
  r.person = person;
  if (r.person.empty()) {
    const std::vector<std::string> people = reportPeople(folder);
    if (!people.empty()) r.person = people.front();
  }
  // The weight and blood pressure sections are the person's, and say so.
  auto personal = [&r](int heading) {
    return r.person.empty() ? s(heading) : f(kPersonsSeries, {s(heading), r.person});
  };
  const UnitSystem units = unitSystem(settings);
  r.trackers.push_back(seriesOf(TrackerKind::kWeight, personal(kWeightHeading), {s(kWeightHeading)},
                                recordOf(weights, r.person), units));
  r.trackers.push_back(seriesOf(TrackerKind::kPressure, personal(kPressureHeading), {s(kSystolic), s(kDiastolic)},
                                recordOf(pressures, r.person), units));
  for (int k = 0; k < 2; ++k) r.trackers[static_cast<std::size_t>(k)].name = r.person;
  // Blood sugar records are kept by time of day.
  for (const TrackerRecordEntries& record : sugars.records) {
    r.trackers.push_back(seriesOf(TrackerKind::kSugar, f(kSugarHeading, {record.name}), {s(kReading)}, &record, units));
    r.trackers.back().personal = false;
    r.trackers.back().name = record.name;
  }
  if (sugars.records.empty()) {
    r.trackers.push_back(seriesOf(TrackerKind::kSugar, s(kSugarTitle), {s(kReading)}, nullptr, units));
    r.trackers.back().personal = false;
  }
  r.summary = summaryLines(r.trackers, units);

  // Lab results taken within the period.
  std::vector<LabResult> labs;
  LabReadResult fault;
  const std::string labFile(trackerDescriptor(TrackerKind::kLab).file);
  if (const FileStatus read = loadLabResults(where + "/" + labFile, labs, &fault); !read.ok())
    r.labsFault = fault.ok ? documentOpenErrorText(read.error, labFile)
                           : f(kLabFault, {labFile, std::to_string(fault.line), fault.message});
  for (const LabResult& lab : labs)
    if (!(lab.taken < from) && !(to < lab.taken)) r.labs.push_back(lab);
  if (!r.labs.empty()) {
    std::string outside;
    for (const LabResult& lab : r.labs)
      if (const LabFlag flag = labFlagOf(lab); flag == LabFlag::kBelow || flag == LabFlag::kAbove)
        outside += (outside.empty() ? "" : ", ") + lab.test + " " + decimalText(lab.value) + " " + lab.unit + " (" +
                   labFlagText(flag) + ", " + isoDate(lab.taken) + ")";
    r.summary.push_back(outside.empty() ? f(kLabSummaryAllWithin, {std::to_string(r.labs.size())})
                                        : f(kLabSummary, {std::to_string(r.labs.size()), outside}));
  }
  return r;
}

namespace {

// Lays the report out top to bottom, starting a page where the next block does
// not fit; the header and the page numbers are added once the count is known.
class ReportWriter {
 public:
  static constexpr int kGraphLines = 10;  // a graph's height in lines
  static constexpr std::uint32_t kGridColor = 0xC0C0C0;
  static constexpr std::uint32_t kLineColor = 0x1F4FB4;      // blue: the only or the diastolic line
  static constexpr std::uint32_t kSystolicColor = 0xC62828;  // red
  // The bands' pale tints of the line colours.
  static constexpr std::uint32_t kLineBandColor = 0xD6E0F5;
  static constexpr std::uint32_t kSystolicBandColor = 0xF7D9D9;

  ReportWriter(const HealthReport& report, const PageMetrics& page, PrintMeasure& measure)
      : report_(report), page_(page), measure_(measure) {
    normal_.height = std::max(1, page.standardHeight);
    bold_ = normal_;
    bold_.weight = 700;
    heading_ = bold_;
    heading_.height = normal_.height * 3 / 2;
    line_ = measure.lineHeight(normal_) + measure.externalLeading(normal_);
    // Margins are half an inch. At 600 dpi on a page 6600 high with lines of 100, top_ is 500 and
    // bottom_ is 6100: the margin of 300 plus two lines kept for the header or footer.
    left_ = page.dpiX / 2;
    right_ = page.width - page.dpiX / 2;
    top_ = page.dpiY / 2 + line_ * 2;
    bottom_ = page.height - page.dpiY / 2 - line_ * 2;
    // Last, because it starts y_ at top_; it also means page() has a page to return before
    // anything is drawn.
    newPage();
  }

  std::vector<PrintedPage> finish() {
    const std::string period = f(kPeriodHeader, {report_.period.from.isoText(), report_.period.to.isoText()});
    const std::string total = std::to_string(pages_.size());
    // The title with the person's name, cut where it would run into the period.
    const std::string title =
        elidedLine(measure_, bold_, s(kTitle) + (report_.person.empty() ? "" : " - " + report_.person),
                   right_ - left_ - measure_.textWidth(normal_, period) - line_);
    for (std::size_t k = 0; k < pages_.size(); ++k) {
      PrintedPage& p = pages_[k];
      const int y = page_.dpiY / 2;
      p.text(bold_, left_, y, title);
      p.text(normal_, right_, y, period, DrawOp::Align::kRight);
      p.line(left_, right_, y + line_ + line_ / 4);
      const int footer = page_.height - page_.dpiY / 2 - line_;
      p.line(left_, right_, footer - line_ / 4);
      p.text(normal_, left_, footer, period);
      p.text(normal_, right_, footer, f(kPageLine, {std::to_string(k + 1), total}), DrawOp::Align::kRight);
    }
    return std::move(pages_);
  }

  void heading(const std::string& text) {
    need(measure_.lineHeight(heading_) + line_ * 3);
    y_ += line_ / 2;
    page().text(heading_, left_, y_, elidedLine(measure_, heading_, text, right_ - left_));
    y_ += measure_.lineHeight(heading_) + line_ / 3;
  }
  // One line, cut where it would pass the right margin.
  void textLine(const std::string& text, const PrintFont* font = nullptr) {
    need(line_);
    const PrintFont& used = font ? *font : normal_;
    page().text(used, left_, y_, elidedLine(measure_, used, text, right_ - left_));
    y_ += line_;
  }
  // A paragraph broken into lines here, so that a long one goes on over the next
  // pages, each line above the footer.
  void wrapped(const std::string& text, const PrintFont* font = nullptr) {
    const PrintFont& used = font ? *font : normal_;
    std::vector<std::string> lines;
    appendWrappedLines(measure_, used, text, right_ - left_, lines);
    for (std::string& line : lines) {
      need(line_);
      page().text(used, left_, y_, std::move(line));
      y_ += line_;
    }
    y_ += line_ / 4;
  }

  // The diet averages against the requirements, each with the bar the screen
  // draws: as long as its percentage (the cell standing for 300 %, the bar
  // stopping at 200 %), coloured by its class, a thin line at 100 %.
  void dietTable() {
    const DiaryAverage average = DiaryAverage::of(report_.days);
    const int width = right_ - left_;
    const int xAverage = left_ + width * 40 / 100, xUnit = xAverage + width / 60, xRequired = left_ + width * 57 / 100,
              xPercent = left_ + width * 65 / 100, xBar = xPercent + width / 60, xBarEnd = left_ + width * 82 / 100,
              xClass = xBarEnd + width / 60;
    auto row = [&](const PrintFont& font, const std::string& name, const std::string& avg, const std::string& unit,
                   const std::string& req, const std::string& pct, const std::string& cls) {
      need(line_);
      PrintedPage& p = page();
      p.text(font, left_, y_,
             elidedLine(measure_, font, name, xAverage - left_ - measure_.textWidth(font, "00000.00")));
      p.text(font, xAverage, y_, avg, DrawOp::Align::kRight);
      p.text(font, xUnit, y_, unit);
      p.text(font, xRequired, y_, req, DrawOp::Align::kRight);
      p.text(font, xPercent, y_, pct, DrawOp::Align::kRight);
      p.text(font, xClass, y_, cls);
      y_ += line_;
    };
    row(bold_, s(kHeaderNutrient), s(kHeaderAverage), s(kHeaderUnit), s(kHeaderRequired), s(kHeaderPercent),
        s(kClassHeader));
    for (int i = 0; i < kNutrientCount; ++i) {
      const bool measured = i > 0;
      const bool rated = measured && i != kAlcohol;
      const std::int32_t percent = rated ? average.percentOfRequirement(report_.targets.requirements, i) : 0;
      const IntakeClass intake = average.intakeClass(report_.targets.preferredFrom, report_.targets.preferredTo, i);
      const std::string pct = rated ? std::to_string(percent) + "%" : std::string();
      const std::string cls = measured ? s(analysis_sid::kIntakeClassFirst + static_cast<int>(intake)) : std::string();
      row(normal_, std::string(nutrientLongName(i)), average.text(i), std::string(nutrientUnit(i)),
          measured ? wholeNumberText(shownRequirement(report_.targets.requirements, i)) : std::string(), pct, cls);
      if (!rated) continue;
      PrintedPage& p = page();
      const int top = y_ - line_ + line_ / 5, bottom = y_ - line_ / 5;
      const int cell = xBarEnd - xBar;
      const int bar = std::clamp(requirementBarWidth(cell, percent), 0, cell);
      const Rgb c = intakeColor(intake);
      if (bar > 0)
        p.fill(xBar, top, xBar + bar, bottom, (std::uint32_t{c.red} << 16) | (std::uint32_t{c.green} << 8) | c.blue);
      const int full = xBar + requirementBarWidth(cell, 100);
      p.segment(full, top - line_ / 10, full, bottom + line_ / 10, kGridColor);
    }
  }

  // The further nutrients in a table of their own: the average ("no data" where
  // none of the food was measured), how much of the food was measured, the
  // reference intake where one exists and the average's share of it with a bar,
  // green from 100 % on, yellow below, as the More Nutrients window draws it.
  void furtherTable() {
    const DiaryAverage average = DiaryAverage::of(report_.days);
    const int width = right_ - left_;
    const int xAverage = left_ + width * 40 / 100, xUnit = xAverage + width / 60, xMeasured = left_ + width * 57 / 100,
              xRequired = left_ + width * 68 / 100, xPercent = left_ + width * 76 / 100, xBar = xPercent + width / 60,
              xBarEnd = right_;
    auto row = [&](const PrintFont& font, const std::string& name, const std::string& avg, const std::string& unit,
                   const std::string& measured, const std::string& req, const std::string& pct) {
      need(line_);
      PrintedPage& p = page();
      p.text(font, left_, y_,
             elidedLine(measure_, font, name, xAverage - left_ - measure_.textWidth(font, "00000.00")));
      p.text(font, xAverage, y_, avg, DrawOp::Align::kRight);
      p.text(font, xUnit, y_, unit);
      p.text(font, xMeasured, y_, measured, DrawOp::Align::kRight);
      p.text(font, xRequired, y_, req, DrawOp::Align::kRight);
      p.text(font, xPercent, y_, pct, DrawOp::Align::kRight);
      y_ += line_;
    };
    row(bold_, s(kHeaderNutrient), s(kHeaderAverage), s(kHeaderUnit), s(kMeasuredHeader), s(kHeaderRequired),
        s(kHeaderPercent));
    for (int i = kNutrientCount; i < kAllNutrientCount; ++i) {
      const NutrientCoverage c = average.coverage(i);
      const std::optional<ExactAmount> required =
          report_.intakeProfile ? furtherRequirement(*report_.intakeProfile, i) : std::nullopt;
      const bool rated = required && !c.noData();
      const std::int32_t percent = rated ? average.percentOf(*required, i) : 0;
      row(normal_, std::string(nutrientLongName(i)), average.text(i), std::string(nutrientUnit(i)),
          coverageShareText(c), required ? nutrientAmountText(i, *required) : std::string(),
          rated ? std::to_string(percent) + "%" : "");
      if (!rated) continue;
      const int top = y_ - line_ + line_ / 5, bottom = y_ - line_ / 5;
      const int cell = xBarEnd - xBar;
      const int bar = std::clamp(requirementBarWidth(cell, percent), 0, cell);
      if (bar > 0) page().fill(xBar, top, xBar + bar, bottom, percent >= 100 ? 0x00FF00 : 0xFFFF00);
      const int full = xBar + requirementBarWidth(cell, 100);
      page().segment(full, top - line_ / 10, full, bottom + line_ / 10, kGridColor);
    }
  }

  // The lab results of the period: date, test, value, unit, reference range, and
  // "high" or "low" in bold for a value outside it.
  void labTable() {
    heading(s(kLabHeading));
    wrapped(s(kLabByNoOne));
    if (!report_.labsFault.empty()) wrapped(report_.labsFault, &bold_);
    if (report_.labs.empty()) {
      textLine(s(kLabNone));
      return;
    }
    const int width = right_ - left_;
    const int xTest = left_ + width * 15 / 100, xValue = left_ + width * 52 / 100, xUnit = xValue + width / 60,
              xRange = left_ + width * 66 / 100, xFlag = left_ + width * 88 / 100;
    auto header = [&] {
      PrintedPage& p = page();
      p.text(bold_, left_, y_, s(kDateColumn));
      p.text(bold_, xTest, y_, std::string(str(tracker_sid::kLabTestColumn)));
      p.text(bold_, xValue, y_, s(kValueColumn), DrawOp::Align::kRight);
      p.text(bold_, xUnit, y_, s(kHeaderUnit));
      p.text(bold_, xRange, y_, std::string(str(tracker_sid::kLabRangeColumn)));
      p.text(bold_, xFlag, y_, std::string(str(tracker_sid::kLabFlagColumn)));
      y_ += line_;
    };
    need(line_ * 2);
    header();
    for (const LabResult& lab : report_.labs) {
      if (need(line_)) header();
      PrintedPage& p = page();
      p.text(normal_, left_, y_, isoDate(lab.taken));
      p.text(normal_, xTest, y_,
             elidedLine(measure_, normal_, lab.test, xValue - xTest - measure_.textWidth(normal_, "0000000")));
      p.text(normal_, xValue, y_, decimalText(lab.value), DrawOp::Align::kRight);
      p.text(normal_, xUnit, y_, elidedLine(measure_, normal_, lab.unit, xRange - xUnit - line_ / 2));
      p.text(normal_, xRange, y_, elidedLine(measure_, normal_, labRangeText(lab), xFlag - xRange - line_ / 2));
      p.text(bold_, xFlag, y_, labFlagText(labFlagOf(lab)));
      y_ += line_;
    }
    y_ += line_ / 4;
  }

  // The readings of a series as a table: date, time, value, unit and, for blood
  // pressure, the class; its header again on every page it runs onto.
  void readingsTable(const ReportSeries& series) {
    const int width = right_ - left_;
    const bool classed = series.valueNames.size() == 2;
    const int xTime = left_ + width * 15 / 100, xValue = left_ + width * 45 / 100, xUnit = xValue + width / 60,
              xClass = left_ + width * 58 / 100;
    std::string valueCaption = s(kValueColumn);
    if (series.valueNames.size() > 1) {
      valueCaption.clear();
      for (const std::string& n : series.valueNames) valueCaption += (valueCaption.empty() ? "" : "/") + n;
    }
    auto header = [&] {
      PrintedPage& p = page();
      p.text(bold_, left_, y_, s(kDateColumn));
      p.text(bold_, xTime, y_, s(kTimeColumn));
      p.text(bold_, xValue, y_, valueCaption, DrawOp::Align::kRight);
      p.text(bold_, xUnit, y_, s(kHeaderUnit));
      if (classed) p.text(bold_, xClass, y_, s(kClassHeader));
      y_ += line_;
    };
    need(line_ * 2);
    header();
    for (const ReportSeries::Entry& e : series.entries) {
      if (need(line_)) header();
      PrintedPage& p = page();
      p.text(normal_, left_, y_, e.when.empty() ? "#" + std::to_string(e.number) : e.when);
      p.text(normal_, xTime, y_, e.time);
      p.text(normal_, xValue, y_, e.reading, DrawOp::Align::kRight);
      p.text(normal_, xUnit, y_, series.unit);
      if (classed) p.text(normal_, xClass, y_, e.note);
      y_ += line_;
    }
    y_ += line_ / 4;
  }

  // A line graph of the entries of a series: one coloured line per value of an
  // entry with a dot on each entry; the value axis with round ticks, their grid
  // lines and the unit; the preferred bands shaded; dates along the time axis
  // (the points placed by their times when every entry is dated, else one step
  // apart and numbered); a legend below.
  void graph(const ReportSeries& series) {
    if (series.entries.empty()) return;
    const int h = line_ * kGraphLines;
    need(h + line_ * 6);
    PrintedPage& p = page();
    // The values' range, the bands included, widened to round ticks.
    double lo = series.entries.front().shown.front(), hi = lo;
    for (const auto& e : series.entries)
      for (double v : e.shown) lo = std::min(lo, v), hi = std::max(hi, v);
    for (const ReportSeries::Band& b : series.bands) lo = std::min(lo, b.low), hi = std::max(hi, b.high);
    // One reading, or equal ones, spans nothing: a span around the value, so that
    // the axis has ticks between its ends (72.4 kg alone gave only 72 and 73).
    if (hi <= lo) {
      const double half = std::max(std::abs(lo) * 0.025, 0.5);
      lo = lo >= 0 ? std::max(0.0, lo - half) : lo - half;
      hi += half;
    }
    const AxisTicks ticks = roundAxisTicks(lo, hi);
    lo = ticks.low;
    hi = ticks.high;
    const int decimals = ticks.decimals;
    const int labelWidth = std::max(measure_.textWidth(normal_, fixedText(hi, decimals)),
                                    measure_.textWidth(normal_, fixedText(lo, decimals))) +
                           line_;
    const int x0 = left_ + labelWidth, x1 = right_ - line_, y0 = y_ + line_ + line_ / 2, y1 = y0 + h;
    auto yOf = [&](double v) { return y1 - static_cast<int>(std::lround(h * (v - lo) / (hi - lo))); };
    // The unit over the value axis.
    p.text(normal_, left_, y_, series.unit);
    // Each value's band from the axis's foot up to its limit, the higher limit's
    // first so that the lower one stands on it whole.
    std::vector<std::size_t> bandOrder;
    for (std::size_t v = 0; v < series.bands.size() && v < series.valueNames.size(); ++v) bandOrder.push_back(v);
    std::stable_sort(bandOrder.begin(), bandOrder.end(),
                     [&](std::size_t a, std::size_t b) { return series.bands[a].high > series.bands[b].high; });
    for (std::size_t v : bandOrder) p.fill(x0 + 1, yOf(series.bands[v].high), x1, y1, bandColor(series, v));
    for (std::size_t k = 0; k < ticks.values.size(); ++k) {
      const double v = ticks.values[k];
      const int y = yOf(v);
      if (k > 0) p.segment(x0, y, x1, y, kGridColor);
      p.segment(x0 - line_ / 4, y, x0, y);
      p.text(normal_, x0 - line_ / 3, y - line_ / 2, fixedText(v, decimals), DrawOp::Align::kRight);
    }
    // Each band's limit in its value's colour, over the grid.
    for (std::size_t v : bandOrder) {
      const int y = yOf(series.bands[v].high);
      p.segment(x0 + 1, y, x1, y, seriesColor(series, v));
    }
    p.segment(x0, y0, x0, y1);
    p.segment(x0, y1, x1, y1);

    // Where each entry stands along the time axis.
    const int n = static_cast<int>(series.entries.size());
    const bool timed = std::all_of(series.entries.begin(), series.entries.end(),
                                   [](const ReportSeries::Entry& e) { return !e.when.empty(); });
    std::vector<double> at(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
      at[static_cast<std::size_t>(k)] = timed ? minutesOf(series.entries[static_cast<std::size_t>(k)]) : k;
    const double first = at.front(), span = at.back() - at.front();
    const int inset = line_;
    auto xOf = [&](int k) {
      if (span <= 0) return (x0 + x1) / 2;
      return x0 + inset +
             static_cast<int>(std::lround((x1 - x0 - 2 * inset) * (at[static_cast<std::size_t>(k)] - first) / span));
    };
    // Dates along the time axis, as many as stand apart.
    int lastEnd = x0 - line_;
    const int labelGap = line_ / 2;
    for (int k = 0; k < n; ++k) {
      const auto& e = series.entries[static_cast<std::size_t>(k)];
      const std::string label = e.when.empty() ? std::to_string(e.number) : e.when;
      const int w = measure_.textWidth(normal_, label);
      const int x = xOf(k);
      const int start = std::clamp(x - w / 2, x0, x1 - w);
      const bool isLast = k == n - 1;
      if (start < lastEnd + labelGap) continue;
      // Leave room for the last date, which is always shown.
      if (!isLast && n > 1) {
        const auto& last = series.entries.back();
        const int lw = measure_.textWidth(normal_, last.when.empty() ? std::to_string(last.number) : last.when);
        if (start + w + labelGap > std::clamp(xOf(n - 1) - lw / 2, x0, x1 - lw)) continue;
      }
      p.segment(x, y1, x, y1 + line_ / 4);
      p.text(normal_, start, y1 + line_ / 4, label);
      lastEnd = start + w;
    }
    // The lines and their dots.
    const int dot = std::max(2, line_ / 6);
    for (std::size_t v = 0; v < series.valueNames.size(); ++v) {
      const std::uint32_t color = seriesColor(series, v);
      for (int k = 0; k < n; ++k) {
        const int x = xOf(k), y = yOf(series.entries[static_cast<std::size_t>(k)].shown[v]);
        p.fill(x - dot, y - dot, x + dot, y + dot, color);
        if (k > 0) p.segment(xOf(k - 1), yOf(series.entries[static_cast<std::size_t>(k - 1)].shown[v]), x, y, color, 2);
      }
    }
    // The legend: each line's name, and the shaded band.
    int x = x0;
    const int legendY = y1 + line_ + line_ / 2;
    for (std::size_t v = 0; v < series.valueNames.size(); ++v) {
      p.segment(x, legendY + line_ / 2, x + line_ * 3 / 2, legendY + line_ / 2, seriesColor(series, v), 2);
      p.fill(x + line_ * 3 / 4 - dot, legendY + line_ / 2 - dot, x + line_ * 3 / 4 + dot, legendY + line_ / 2 + dot,
             seriesColor(series, v));
      x += line_ * 2;
      p.text(normal_, x, legendY, series.valueNames[v]);
      x += measure_.textWidth(normal_, series.valueNames[v]) + line_;
    }
    // The bands on a line of their own: the class they stand for, then each
    // value's tint with its limit ("Systolic below 120 mmHg").
    if (!bandOrder.empty()) {
      const int bandY = legendY + line_;
      x = x0;
      const std::string shaded = f(kBandLegend, {pressureClassText(0)});
      p.text(normal_, x, bandY, shaded);
      x += measure_.textWidth(normal_, shaded) + line_;
      for (std::size_t v = 0; v < series.bands.size() && v < series.valueNames.size(); ++v) {
        if (x >= right_) break;
        p.fill(x, bandY + line_ / 5, x + line_ * 3 / 2, bandY + line_ - line_ / 5, bandColor(series, v));
        const int y = bandY + line_ / 5;
        p.segment(x, y, x + line_ * 3 / 2, y, seriesColor(series, v));
        x += line_ * 2;
        const std::string words = elidedLine(
            measure_, normal_,
            f(kBandValueLegend, {series.valueNames[v], fixedText(series.bands[v].high, 0) + " " + series.unit}),
            right_ - x);
        p.text(normal_, x, bandY, words);
        x += measure_.textWidth(normal_, words) + line_;
      }
    }
    y_ = legendY + line_ * (bandOrder.empty() ? 2 : 3);
  }

  // Minutes since 1970 of a dated entry.
  static double minutesOf(const ReportSeries::Entry& e) {
    const std::optional<EntryTime> t = parseEntryTime(e.when + "T" + (e.time.empty() ? "00:00" : e.time));
    if (!t) return 0;
    return static_cast<double>(daysFromCivil(t->year, t->month, t->day)) * 1440.0 + t->hour * 60 + t->minute;
  }
  static std::uint32_t seriesColor(const ReportSeries& series, std::size_t v) {
    if (series.valueNames.size() == 1) return kLineColor;
    return v == 0 ? kSystolicColor : kLineColor;
  }
  static std::uint32_t bandColor(const ReportSeries& series, std::size_t v) {
    return seriesColor(series, v) == kSystolicColor ? kSystolicBandColor : kLineBandColor;
  }

  void series(const ReportSeries& series) {
    // A tracker's heading, entries and graph stay on one page where they fit one.
    need(measure_.lineHeight(heading_) + line_ * 4 + static_cast<int>(series.entries.size()) * line_ +
         (series.entries.empty() ? 0 : kGraphLines * line_ + line_ * 7));
    heading(series.title);
    if (!series.personal && &series == firstSugar()) wrapped(s(kSugarByTime));
    if (!series.recorded) {
      textLine(series.personal && !report_.person.empty() ? f(kNoEntriesFor, {report_.person}) : s(kNoEntries));
      return;
    }
    if (series.entries.empty()) {
      textLine(s(kNoEntries));
      return;
    }
    if (!series.dated) {
      const bool anyDated = std::any_of(series.entries.begin(), series.entries.end(),
                                        [](const ReportSeries::Entry& e) { return !e.when.empty(); });
      wrapped(s(anyDated ? kLatestLead : kUndatedLead));
    }
    readingsTable(series);
    for (const std::string& warning : series.warnings) wrapped(warning, &bold_);
    graph(series);
  }

  // The first of the blood sugar sections, which says they are no one person's.
  const ReportSeries* firstSugar() const {
    for (const ReportSeries& series : report_.trackers)
      if (!series.personal) return &series;
    return nullptr;
  }

 private:
  PrintedPage& page() { return pages_.back(); }
  void newPage() {
    pages_.emplace_back();
    y_ = top_;
  }
  // Starts a new page unless `height` fits below; a block taller than a page
  // goes at the top of one anyway.
  bool need(int height) {
    if (y_ + height <= bottom_ || y_ <= top_) return false;
    newPage();
    return true;
  }

  // Held by reference like measure_, so both must outlive the writer.
  const HealthReport& report_;
  PageMetrics page_;
  PrintMeasure& measure_;
  PrintFont normal_, bold_, heading_;
  int line_ = 1, left_ = 0, right_ = 0, top_ = 0, bottom_ = 0, y_ = 0;
  std::vector<PrintedPage> pages_;
};

}  // namespace

std::vector<PrintedPage> layoutHealthReport(const HealthReport& report, const PageMetrics& page,
                                            PrintMeasure& measure) {
  ReportWriter w(report, page, measure);
  w.wrapped(report.person.empty() ? s(kNoPerson) : f(kPersonLine, {report.person}));
  // The first page sums the period up: the trackers' readings, then the diet.
  w.heading(s(kSummaryHeading));
  if (report.summary.empty()) w.wrapped(s(kNothingToSum));
  for (const std::string& line : report.summary) w.wrapped(line);

  w.heading(s(kDietHeading));
  const DiaryAverage average = DiaryAverage::of(report.days);
  w.textLine(f(kDaysRecorded, {std::to_string(average.dayCount()),
                               std::to_string(daysInRange(report.period.from, report.period.to))}));
  if (const auto missing = missingRuns(report.period, report.days); !missing.empty())
    w.wrapped(f(kMissingDays, {runsText(missing)}));
  if (const auto damaged = datesIn(report.days, DiaryDayState::kDamaged); !damaged.empty())
    w.wrapped(f(kDamagedDays, {joinedDates(damaged)}));
  if (average.dayCount() == 0)
    w.textLine(s(kNoDayRecorded));
  else
    w.dietTable();
  if (average.dayCount() > 0) {
    w.heading(s(kFurtherHeading));
    w.furtherTable();
  }

  w.heading(s(kProfileHeading));
  w.wrapped(s(kProgramProfile));
  for (const std::string& line : report.profile) w.textLine(line);

  for (const ReportSeries& series : report.trackers) w.series(series);
  w.labTable();
  return w.finish();
}

}  // namespace px
