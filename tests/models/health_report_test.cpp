// The health report laid out page by page from what it shows.

#include "models/health_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>

#include "domain/core/print_measure_fixture.h"
#include "domain/core/scratch_folder.h"
#include "domain/files/settings_store.h"

namespace px {
namespace {

CalendarDate date(const char* text) { return *CalendarDate::parse(text); }

// The profile in the units shown: what was typed with its unit is shown as typed
// (72 kg, not the 72.1 kg of the 159 lb kept), unless the number kept has changed
// since (a typed form that no longer gives it counts for nothing).
TEST(HealthReportProfile, AMeasureTypedWithItsUnitIsShownAsTyped) {
  const struct {
    const char* typedWeight;
    const char* idealWeightLine;
  } cases[] = {{"72 kg", "Ideal weight: 72 kg"}, {"90 kg", "Ideal weight: 72.1 kg"}, {"", "Ideal weight: 72.1 kg"}};
  for (const auto& c : cases) {
    testing::ScratchFolder dir;
    std::ofstream(dir.file("palatix.ini"))
        << "[Caloric Need]\nAge=35\nWeight=159\nIdeal Weight=159\nActivity=3\nSex=0\nWeight as typed=" << c.typedWeight
        << "\n[BMI]\nWeight=176\nHeight=71\nWeight as typed=80 kg\nHeight as typed=180 cm\n"
        << "[Options]\nUnits=metric\n";
    SettingsStore settings(dir.file("palatix.ini"));
    const HealthReport r =
        readHealthReport(builtInFoodsOnly(), dir.path(), {date("2027-01-01"), date("2027-01-03")}, "", settings);
    std::string lines;
    for (const std::string& line : r.profile) lines += line + "\n";
    for (const char* line : {c.idealWeightLine, "Weight: 80 kg", "Height: 180 cm"})
      EXPECT_NE(lines.find(std::string(line) + "\n"), std::string::npos) << c.typedWeight << ":\n" << lines;
  }
}

// Two years in which the first 169 days are missing and, after them, every other
// day: the missing days are one run and 280 single dates, more than a page holds.
TEST(HealthReportLayout, MissingDaysGoOnOverThePagesAndNothingIsPrintedOverAFooter) {
  HealthReport report;
  report.period = {date("2025-01-01"), date("2026-12-31")};
  for (CalendarDate d = date("2025-06-19"); d <= report.period.to; d = d.plusDays(2)) {
    DiaryDay day;
    day.date = d;
    day.state = DiaryDayState::kRecorded;
    report.days.push_back(day);
  }
  const PageMetrics page{850, 1100, 100, 100, 17, 8};
  testing::FixedMeasure measure(30);
  const std::vector<PrintedPage> pages = layoutHealthReport(report, page, measure);
  ASSERT_GE(pages.size(), 2u);

  std::string body;  // the texts above the footers, in reading order
  for (std::size_t k = 0; k < pages.size(); ++k) {
    int footer = 0;  // the rule above the period and the page number
    for (const DrawOp& op : pages[k].ops)
      if (op.kind == DrawOp::Kind::kLine) footer = std::max(footer, op.y);
    for (const DrawOp& op : pages[k].ops) {
      if (op.kind != DrawOp::Kind::kText && op.kind != DrawOp::Kind::kWrappedText) continue;
      if (op.y >= footer) continue;  // the footer's own texts
      const int height = op.kind == DrawOp::Kind::kText ? measure.lineHeight(op.font)
                                                        : measure.wrappedHeight(op.font, op.text, op.x2 - op.x);
      EXPECT_LE(op.y + height, footer) << "page " << k + 1 << ": " << op.text.substr(0, 80);
      body += op.text + " ";
    }
  }
  EXPECT_NE(body.find("Missing, not counted: 2025-01-01 to 2025-06-18, 169 days; 2025-06-20; 2025-06-22;"),
            std::string::npos)
      << body.substr(0, 400);
  for (CalendarDate d = date("2025-06-20"); d < report.period.to; d = d.plusDays(2))
    EXPECT_NE(body.find(d.isoText()), std::string::npos) << d.isoText();
}

// A graph of one reading has ticks between the ends of its value axis, and the
// reading stands within them.
TEST(HealthReportLayout, AGraphOfOneReadingHasTicksAroundIt) {
  for (const double value : {72.4, 5.6, 0.0}) {
    HealthReport report;
    report.period = {date("2027-01-01"), date("2027-01-03")};
    report.person = "Ann";
    ReportSeries series;
    series.title = "Weight of Ann";
    series.valueNames = {"Weight"};
    series.unit = "kg";
    series.name = "Ann";
    series.recorded = series.dated = true;
    ReportSeries::Entry e;
    e.number = 1;
    e.when = "2027-01-03";
    e.time = "07:30";
    e.values = {160};
    e.shown = {value};
    e.reading = "reading";  // not a number, so that only the axis labels are
    series.entries.push_back(e);
    report.trackers.push_back(series);
    const PageMetrics page{850, 1100, 100, 100, 17, 8};
    testing::FixedMeasure measure(30);
    const std::vector<PrintedPage> pages = layoutHealthReport(report, page, measure);
    // The value axis's labels: numbers right-aligned at one x.
    std::map<int, std::vector<double>> byX;
    for (const PrintedPage& p : pages)
      for (const DrawOp& op : p.ops) {
        if (op.kind != DrawOp::Kind::kText || op.align != DrawOp::Align::kRight) continue;
        char* end = nullptr;
        const double v = std::strtod(op.text.c_str(), &end);
        if (!op.text.empty() && end == op.text.c_str() + op.text.size()) byX[op.x].push_back(v);
      }
    std::vector<double> axis;
    for (const auto& [x, labels] : byX)
      if (labels.size() > axis.size()) axis = labels;
    ASSERT_GE(axis.size(), 4u) << value;
    const auto [low, high] = std::minmax_element(axis.begin(), axis.end());
    EXPECT_LE(*low, value);
    EXPECT_GE(*high, value);
    EXPECT_GE(*low, 0.0) << value;  // no negative axis under a value that is not
  }
}

// The blood pressure graph shades each value's optimal band in its own line's tint,
// from the axis's foot up to its limit (systolic below 120, diastolic below 80),
// with its limit drawn in that line's colour and a legend that names each band.
TEST(HealthReportLayout, EachPressureValueHasItsOwnBandBelowItsLimit) {
  HealthReport report;
  report.period = {date("2027-01-01"), date("2027-01-03")};
  report.person = "Ann";
  ReportSeries series;
  series.title = "Blood pressure of Ann";
  series.valueNames = {"Systolic", "Diastolic"};
  series.unit = "mmHg";
  series.name = "Ann";
  series.recorded = series.dated = true;
  series.bands = {{100, 120}, {60, 80}};
  for (int k = 0; k < 2; ++k) {
    ReportSeries::Entry e;
    e.number = k + 1;
    e.when = k == 0 ? "2027-01-02" : "2027-01-03";
    e.time = "08:00";
    e.values = {k == 0 ? 118 : 142, k == 0 ? 78 : 92};
    e.shown = {static_cast<double>(e.values[0]), static_cast<double>(e.values[1])};
    e.reading = "reading";
    series.entries.push_back(e);
  }
  report.trackers.push_back(series);
  const PageMetrics page{850, 1100, 100, 100, 17, 8};
  testing::FixedMeasure measure(30);
  std::vector<DrawOp> ops;
  for (const PrintedPage& p : layoutHealthReport(report, page, measure))
    ops.insert(ops.end(), p.ops.begin(), p.ops.end());

  // The value axis: its tick labels stand centred on their values' lines.
  std::map<std::string, int> tickY;
  int line = 0;
  for (const DrawOp& op : ops)
    if (op.kind == DrawOp::Kind::kText && op.align == DrawOp::Align::kRight) {
      line = measure.lineHeight(op.font) + measure.externalLeading(op.font);
      tickY[op.text] = op.y + line / 2;
    }
  ASSERT_TRUE(tickY.count("80") && tickY.count("120"));
  // The bands: the fills wider than half the graph, the higher limit's first.
  std::vector<DrawOp> bands;
  for (const DrawOp& op : ops)
    if (op.kind == DrawOp::Kind::kFillRect && op.x2 - op.x > 300) bands.push_back(op);
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(bands[0].y, tickY["120"]);
  EXPECT_EQ(bands[1].y, tickY["80"]);
  EXPECT_EQ(bands[0].y2, bands[1].y2);  // both down to the axis's foot: no gap between them
  EXPECT_GT(bands[0].y2, tickY["80"]);
  EXPECT_NE(bands[0].color, bands[1].color);
  // Each band's limit and line in one colour, the two lines of different ones.
  std::vector<std::uint32_t> lineColors;
  for (const DrawOp& band : bands) {
    const auto limit = std::find_if(ops.begin(), ops.end(), [&](const DrawOp& op) {
      return op.kind == DrawOp::Kind::kSegment && op.y == band.y && op.y2 == band.y && op.x2 - op.x > 300 &&
             op.color != 0xC0C0C0;
    });
    ASSERT_NE(limit, ops.end()) << band.y;
    EXPECT_TRUE(std::any_of(ops.begin(), ops.end(), [&](const DrawOp& op) {
      return op.kind == DrawOp::Kind::kSegment && op.width == 2 && op.color == limit->color;
    }));
    lineColors.push_back(limit->color);
  }
  EXPECT_NE(lineColors[0], lineColors[1]);
  // The legend names each band beside a swatch of its tint.
  for (const auto& [words, band] :
       {std::pair{"Systolic below 120 mmHg", bands[0]}, {"Diastolic below 80 mmHg", bands[1]}}) {
    const auto text = std::find_if(ops.begin(), ops.end(), [&](const DrawOp& op) { return op.text == words; });
    ASSERT_NE(text, ops.end()) << words;
    EXPECT_TRUE(std::any_of(ops.begin(), ops.end(), [&](const DrawOp& op) {
      return op.kind == DrawOp::Kind::kFillRect && op.color == band.color && op.y > text->y && op.y < text->y + line &&
             op.x2 <= text->x;
    })) << words;
  }
  EXPECT_TRUE(std::any_of(ops.begin(), ops.end(), [](const DrawOp& op) { return op.text == "Shaded: Optimal"; }));
}

// The longest name a tracker file holds: printed whole once, cut in the page
// header, the headings and the other lines, and nothing runs past the right margin.
TEST(HealthReportLayout, ALongPersonNameStaysWithinTheMargins) {
  HealthReport report;
  report.period = {date("2026-03-01"), date("2026-03-07")};
  report.person = std::string(65535, 'n');
  for (bool personal : {true, true, false}) {
    ReportSeries series;
    series.title = personal ? "Weight of " + report.person : "Blood sugar";
    series.personal = personal;
    report.trackers.push_back(series);
  }
  const PageMetrics page{850, 1100, 100, 100, 17, 8};
  testing::FixedMeasure measure(30);
  const std::vector<PrintedPage> pages = layoutHealthReport(report, page, measure);
  ASSERT_FALSE(pages.empty());
  const int right = page.width - page.dpiX / 2;
  std::string body;  // the texts between the header and the footer rules, in reading order
  for (const PrintedPage& p : pages) {
    int header = page.height, footer = 0;
    for (const DrawOp& op : p.ops)
      if (op.kind == DrawOp::Kind::kLine) header = std::min(header, op.y), footer = std::max(footer, op.y);
    for (const DrawOp& op : p.ops) {
      if (op.kind != DrawOp::Kind::kText) continue;
      const int left = op.align == DrawOp::Align::kRight ? op.x - measure.textWidth(op.font, op.text) : op.x;
      EXPECT_LE(left + measure.textWidth(op.font, op.text), right) << op.text.substr(0, 40);
      // A word too long for a line starts the next one, and is cut there.
      if (op.y > header && op.y < footer) body += op.text;
    }
  }
  EXPECT_NE(body.find("Person:" + report.person), std::string::npos);
  EXPECT_NE(body.find("No entries for nnn"), std::string::npos);  // one line, cut
  const auto title = std::find_if(pages[0].ops.begin(), pages[0].ops.end(),
                                  [](const DrawOp& op) { return op.text.rfind("Health Report - nnn", 0) == 0; });
  ASSERT_NE(title, pages[0].ops.end());
  EXPECT_EQ(title->text.substr(title->text.size() - 3), "\xE2\x80\xA6");
}

}  // namespace
}  // namespace px
