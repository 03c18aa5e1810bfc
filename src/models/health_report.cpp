#include "models/health_report.h"

#include <algorithm>
#include <optional>

#include "domain/calc/body_mass_index.h"
#include "domain/calc/height_text.h"
#include "domain/analysis/analysis_strings.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/analysis/requirements.h"
#include "domain/files/settings_store.h"
#include "domain/base/printable_text.h"
#include "domain/trackers/tracker_history.h"
#include "domain/trackers/dated_entries.h"
#include "domain/trackers/tracker_kind.h"
#include "models/calc/body_mass_index_model.h"
#include "domain/trackers/pressure_class.h"
#include "resources/string_table.h"

namespace px {

namespace {

enum : int {
  kTitle = 97610, kPersonLine, kPeriodLine, kPageLine, kProfileHeading, kAgeLine, kSexLine, kIdealWeightLine,
  kActivityLine, kWeightLine, kHeightLine, kBmiLine, kNoProfile, kDietHeading, kDaysRecorded, kMissingDays,
  kDamagedDays, kNoDayRecorded, kClassHeader, kWeightHeading, kPressureHeading, kSugarHeading, kUndatedLead,
  kNoEntries, kNoEntriesFor, kSystolic, kDiastolic, kReading, kPeriodHeader, kNoPerson
};
constexpr int kSugarTitle = 97640;
constexpr int kLatestLead = 97641;
constexpr int kProgramProfile = 97642;
constexpr int kPersonsSeries = 97643;
constexpr int kSugarByTime = 97644;
constexpr int kUnknownPerson = 97645;
constexpr int kUnknownPersonNoneRecorded = 97646;
constexpr int kHeaderNutrient = 97593;
constexpr int kHeaderAverage = 97594;
constexpr int kHeaderUnit = 97595;
constexpr int kHeaderRequired = 97596;
constexpr int kHeaderPercent = 97597;

std::string s(int id) { return std::string(str(id)); }
std::string f(int id, std::initializer_list<std::string_view> args) { return formatText(str(id), args); }

std::string joinedDates(const std::vector<CalendarDate>& dates) {
  std::string text;
  for (const CalendarDate& d : dates) text += (text.empty() ? "" : ", ") + d.isoText();
  return text;
}

std::vector<std::string> profileLines(const SettingsStore& settings) {
  std::vector<std::string> lines;
  if (const std::optional<PersonProfile> p = StoredProfile(settings)) {
    lines.push_back(f(kAgeLine, {std::to_string(p->age)}));
    lines.push_back(f(kSexLine, {s(analysis_sid::kConditionFirst + std::min<int>(p->condition, kConditionCount - 1))}));
    lines.push_back(f(kIdealWeightLine, {std::to_string(p->idealWeight)}));
    lines.push_back(f(kActivityLine, {std::to_string(p->activity)}));
  } else {
    lines.push_back(s(kNoProfile));
  }
  // Weight and height as the body mass index calculator last stored them.
  using Bmi = BodyMassIndexModel;
  const int pounds = isStored(settings, Bmi::kWeightSetting) ? readWhole(settings, Bmi::kWeightSetting, 0) : 0;
  const int inches = isStored(settings, Bmi::kHeightSetting) ? readWhole(settings, Bmi::kHeightSetting, 0) : 0;
  if (pounds > 0 && pounds <= 0xFFFF) lines.push_back(f(kWeightLine, {std::to_string(pounds)}));
  if (inches > 0 && inches <= 0xFFFF) lines.push_back(f(kHeightLine, {FeetInchesText(static_cast<std::uint16_t>(inches))}));
  if (pounds > 0 && pounds <= 0xFFFF && inches > 0 && inches <= 0xFFFF)
    lines.push_back(f(kBmiLine, {BmiText(BodyMassIndex(static_cast<std::uint16_t>(pounds), static_cast<std::uint16_t>(inches)))}));
  return lines;
}

// A record's entries in the report: those dated within the period, or, when it has
// none there, its last entries with their dates where they have one.
ReportSeries seriesOf(std::string title, std::vector<std::string> valueNames, const TrackerRecordEntries* record) {
  ReportSeries series;
  series.title = std::move(title);
  series.valueNames = std::move(valueNames);
  series.recorded = record != nullptr;
  if (!record) return series;
  series.dated = !record->inPeriod.empty();
  const std::size_t per = series.valueNames.size();
  for (const TrackerEntry& e : series.dated ? record->inPeriod : record->latest) {
    if (e.values.size() < per) continue;  // a foreign file's incomplete last entry
    ReportSeries::Entry entry;
    entry.when = e.added ? isoDate(*e.added) : std::string();
    entry.values.assign(e.values.begin(), e.values.begin() + static_cast<long>(per));
    if (per == 2) {
      entry.note = pressureClassText(PressureClass(e.values[0], e.values[1]));
      if (std::string doctor = pressureDoctorText(e.values[0], e.values[1]); !doctor.empty())
        series.warnings.push_back(entry.when.empty() ? doctor : entry.when + ": " + doctor);
    }
    series.entries.push_back(std::move(entry));
  }
  return series;
}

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

  const EntryTime from{period.from.year(), period.from.month(), period.from.day()};
  const EntryTime to{period.to.year(), period.to.month(), period.to.day(), 23, 59, 59};
  const std::string where = folder.empty() ? "." : folder;
  const DatedTrackerEntries weights = readDatedTrackerEntries(TrackerKind::kWeight, where, from, to, kReportLastEntries);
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
  r.trackers.push_back(seriesOf(personal(kWeightHeading), {s(kWeightHeading)}, recordOf(weights, r.person)));
  r.trackers.push_back(
      seriesOf(personal(kPressureHeading), {s(kSystolic), s(kDiastolic)}, recordOf(pressures, r.person)));
  // Blood sugar records are kept by time of day.
  for (const TrackerRecordEntries& record : sugars.records) {
    r.trackers.push_back(seriesOf(f(kSugarHeading, {record.name}), {s(kReading)}, &record));
    r.trackers.back().personal = false;
  }
  if (sugars.records.empty()) {
    r.trackers.push_back(seriesOf(s(kSugarTitle), {s(kReading)}, nullptr));
    r.trackers.back().personal = false;
  }
  return r;
}

namespace {

// Lays the report out top to bottom, starting a page where the next block does
// not fit; the header and the page numbers are added once the count is known.
class ReportWriter {
 public:
  static constexpr int kGraphLines = 8;  // a graph's height in lines

  ReportWriter(const HealthReport& report, const PageMetrics& page, PrintMeasure& measure)
      : report_(report), page_(page), measure_(measure) {
    normal_.height = std::max(1, page.standardHeight);
    bold_ = normal_;
    bold_.weight = 700;
    heading_ = bold_;
    heading_.height = normal_.height * 3 / 2;
    line_ = measure.lineHeight(normal_) + measure.externalLeading(normal_);
    left_ = page.dpiX / 2;
    right_ = page.width - page.dpiX / 2;
    top_ = page.dpiY / 2 + line_ * 2;
    bottom_ = page.height - page.dpiY / 2 - line_ * 2;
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

  void dietTable() {
    const DiaryAverage average = DiaryAverage::of(report_.days);
    const int width = right_ - left_;
    const int xAverage = left_ + width * 46 / 100, xUnit = xAverage + width / 50, xRequired = left_ + width * 72 / 100,
              xPercent = left_ + width * 82 / 100, xClass = xPercent + width / 50;
    auto row = [&](const PrintFont& font, const std::string& name, const std::string& avg, const std::string& unit,
                   const std::string& req, const std::string& pct, const std::string& cls) {
      need(line_);
      PrintedPage& p = page();
      p.text(font, left_, y_, name);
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
      const std::string pct = measured && i != kAlcohol
                                  ? std::to_string(average.percentOfRequirement(report_.targets.requirements, i)) + "%"
                                  : std::string();
      const std::string cls =
          measured ? s(analysis_sid::kIntakeClassFirst +
                       static_cast<int>(average.intakeClass(report_.targets.preferredFrom, report_.targets.preferredTo, i)))
                   : std::string();
      row(normal_, std::string(nutrientLongName(i)), average.text(i), std::string(nutrientUnit(i)),
          measured ? wholeNumberText(shownRequirement(report_.targets.requirements, i)) : std::string(), pct, cls);
    }
  }

  // A line graph of the entries of a series: one line per value of an entry, a
  // dot on each entry, the lowest and highest value on the left, the first and
  // last entry's date (or number) below.
  void graph(const ReportSeries& series) {
    if (series.entries.empty()) return;
    const int h = line_ * kGraphLines;
    need(h + line_ * 2);
    PrintedPage& p = page();
    int lo = series.entries.front().values.front(), hi = lo;
    for (const auto& e : series.entries)
      for (int v : e.values) lo = std::min(lo, v), hi = std::max(hi, v);
    if (hi == lo) hi = lo + 1;
    const int labelWidth = measure_.textWidth(normal_, std::to_string(hi) + "00");
    const int x0 = left_ + labelWidth, x1 = right_, y0 = y_ + line_ / 2, y1 = y0 + h;
    p.segment(x0, y0, x0, y1);
    p.segment(x0, y1, x1, y1);
    p.text(normal_, x0 - line_ / 3, y0 - line_ / 2, std::to_string(hi), DrawOp::Align::kRight);
    p.text(normal_, x0 - line_ / 3, y1 - line_ / 2, std::to_string(lo), DrawOp::Align::kRight);
    const int n = static_cast<int>(series.entries.size());
    auto xOf = [&](int k) { return n == 1 ? (x0 + x1) / 2 : x0 + line_ + (x1 - x0 - 2 * line_) * k / (n - 1); };
    auto yOf = [&](int v) { return y1 - static_cast<int>(static_cast<std::int64_t>(h) * (v - lo) / (hi - lo)); };
    const int dot = std::max(2, line_ / 6);
    for (std::size_t v = 0; v < series.valueNames.size(); ++v) {
      for (int k = 0; k < n; ++k) {
        const int x = xOf(k), y = yOf(series.entries[static_cast<std::size_t>(k)].values[v]);
        p.fill(x - dot, y - dot, x + dot, y + dot);
        if (k > 0) p.segment(xOf(k - 1), yOf(series.entries[static_cast<std::size_t>(k - 1)].values[v]), x, y);
      }
    }
    const auto& first = series.entries.front();
    const auto& last = series.entries.back();
    p.text(normal_, xOf(0), y1 + line_ / 4, first.when.empty() ? "1" : first.when);
    if (n > 1)
      p.text(normal_, xOf(n - 1), y1 + line_ / 4, last.when.empty() ? std::to_string(n) : last.when,
             DrawOp::Align::kRight);
    y_ = y1 + line_ * 2;
  }

  void series(const ReportSeries& series) {
    // A tracker's heading, entries and graph stay on one page where they fit one.
    need(measure_.lineHeight(heading_) + line_ * 2 + wrappedHeight(entryList(series)) +
         (series.entries.empty() ? 0 : kGraphLines * line_ + line_ * 3));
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
    wrapped(entryList(series));
    for (const std::string& warning : series.warnings) wrapped(warning, &bold_);
    graph(series);
  }

  // The first of the blood sugar sections, which says they are no one person's.
  const ReportSeries* firstSugar() const {
    for (const ReportSeries& series : report_.trackers)
      if (!series.personal) return &series;
    return nullptr;
  }

  int wrappedHeight(const std::string& text) {
    std::vector<std::string> lines;
    appendWrappedLines(measure_, normal_, text, right_ - left_, lines);
    return static_cast<int>(lines.size()) * line_ + line_ / 4;
  }

  // "182, 181 ..." or "118/78 (Optimal), ...", each with its date where it has one.
  static std::string entryList(const ReportSeries& series) {
    std::string list;
    for (const auto& e : series.entries) {
      std::string one = e.when.empty() ? std::string() : e.when + ": ";
      for (std::size_t v = 0; v < e.values.size(); ++v) one += (v ? "/" : "") + std::to_string(e.values[v]);
      if (!e.note.empty()) one += " (" + e.note + ")";
      list += (list.empty() ? "" : ", ") + one;
    }
    return list;
  }

 private:
  PrintedPage& page() { return pages_.back(); }
  void newPage() {
    pages_.emplace_back();
    y_ = top_;
  }
  // Starts a new page unless `height` fits below; a block taller than a page
  // goes at the top of one anyway.
  void need(int height) {
    if (y_ + height > bottom_ && y_ > top_) newPage();
  }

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
  w.heading(s(kProfileHeading));
  w.wrapped(s(kProgramProfile));
  for (const std::string& line : report.profile) w.textLine(line);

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

  for (const ReportSeries& series : report.trackers) w.series(series);
  return w.finish();
}

}  // namespace px
