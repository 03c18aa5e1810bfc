// The four tracker dialogs' models, driven as a user would, in a scratch folder
// that is the current folder.

#include <gtest/gtest.h>

#include "domain/foods/food.h"
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "domain/day/day.h"
#include "domain/day/document_file.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "models/trackers/blood_pressure_tracker.h"
#include "models/trackers/diet_tracker.h"
#include "models/trackers/single_value_tracker.h"
#include "tracker_test_support.h"

namespace px {
namespace {

using testing::fileBytes;
using testing::InScratchFolder;
using testing::putFile;
using testing::Recorder;
using testing::WriteFault;

using Weight = WeightTrackerModel;
using Sugar = BloodSugarTrackerModel;
using Pressure = BloodPressureTrackerModel;
using Diet = DietTrackerModel;

// Types a name and adds it. The new user becomes the current one, so values added next go to that
// record.
template <typename M>
void addUser(M& m, const std::string& name) {
  m.setText(TrackerModel::kNameEdit, name);
  m.addUser();
}

// Works for weight and blood sugar alike, since both share the single value model.
void addWeight(SingleValueTrackerModel& m, const std::string& typed) {
  m.setText(SingleValueTrackerModel::kValueEdit, typed);
  m.addValue();
}

std::vector<std::uint16_t> valuesOf(const TrackerModel& m, int user) { return m.collection().record(user).values(); }

// The models open their files by bare names such as "wt.dat", so the scratch folder has to be the
// current one before a model is built. It is declared first and so also goes last. The clock
// decides the time new entries are dated with.
class TrackerModels : public ::testing::Test {
 protected:
  InScratchFolder here;
  Recorder messages;
  testing::TestClock clock;
};

TEST_F(TrackerModels, FirstStartWithoutAFileHasNoUsersAndButtonsThatNeedOneDoNothing) {
  Weight m(messages);
  EXPECT_TRUE(m.names().empty());
  EXPECT_EQ(m.text(TrackerModel::kCountText), "");
  EXPECT_EQ(m.chart().drawCount(), 0);
  // Without a user these calls return silently: no message, no record and no file.
  addWeight(m, "150");
  m.deleteLastEntry();
  m.clearAll();
  m.deleteUser();
  m.printGraph();
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(m.collection().count(), 0);
  EXPECT_FALSE(std::filesystem::exists("wt.dat"));
}

TEST_F(TrackerModels, ASaveWhoseDatesFailedLeavesTheFileItsOwn) {
  Weight m(messages);
  addUser(m, "Ann");
  addWeight(m, "150");
  // A folder standing under that name blocks the dates file, while wt.dat itself can still be
  // written. The save is therefore half done and reports failure.
  std::filesystem::create_directory("wt.dates");  // the dates cannot be written
  EXPECT_FALSE(m.save());
  EXPECT_TRUE(std::filesystem::exists("wt.dat"));
  std::filesystem::remove("wt.dates");
  messages.shown.clear();
  // The file on disk is what this window wrote: no question whether to replace
  // another program's changes.
  EXPECT_TRUE(m.save());
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().front();
  EXPECT_TRUE(std::filesystem::exists("wt.dates"));
}

// What a reading typed into a weight or blood sugar tracker gives: the whole
// number the file keeps (in the weight history's own unit, or in mg/dL for blood
// sugar, rounded half up), the reading kept as typed, and what the window shows
// of it in either unit system; or a refusal that names the forms it takes.
TEST_F(TrackerModels, ReadingsAreKeptAsTypedAndStoredInTheHistorysUnit) {
  enum Refusal { kStored, kUnreadable, kWrongUnit, kOutOfRange };
  struct Case {
    TrackerKind kind;
    UnitSystem units;  // when the user was added: a new weight history takes its unit
    const char* typed;
    Refusal refusal;
    std::uint16_t stored = 0;
    const char* kept = "";     // the reading as typed, as kept beside the file
    const char* shownUs = "";  // as listed under US units
    const char* shownMetric = "";
  };
  constexpr auto W = TrackerKind::kWeight;
  constexpr auto S = TrackerKind::kSugar;
  constexpr auto US = UnitSystem::kUs;
  constexpr auto M = UnitSystem::kMetric;
  const Case cases[] = {
      // A weight history in pounds.
      {W, US, "159.6 lb", kStored, 160, "159.6 lb", "159.6 lb", "72.4 kg"},
      {W, US, "72.4 kg", kStored, 160, "72.4 kg", "159.6 lb", "72.4 kg"},
      {W, US, "150", kStored, 150, "150 lb", "150 lb", "68 kg"},
      {W, US, "\t 99 ", kStored, 99, "99 lb", "99 lb", "44.9 kg"},
      {W, US, "149,5 lbs", kStored, 150, "149.5 lb", "149.5 lb", "67.8 kg"},
      {W, US, "20", kStored, 20, "20 lb", "20 lb", "9.1 kg"},
      {W, US, "32767", kStored, 32767, "32767 lb", "32767 lb", "14862.8 kg"},
      {W, US, "19", kOutOfRange},
      {W, US, "32768", kOutOfRange},
      {W, US, "", kUnreadable},
      {W, US, "NA 72.4", kUnreadable},
      {W, US, "-25", kUnreadable},
      {W, US, "99999999999999999999999", kUnreadable},
      {W, US, "72 mmol/L", kWrongUnit},
      // A weight history in kilograms.
      {W, M, "72.4 kg", kStored, 72, "72.4 kg", "159.6 lb", "72.4 kg"},
      {W, M, "72.4", kStored, 72, "72.4 kg", "159.6 lb", "72.4 kg"},
      {W, M, "159.6 lb", kStored, 72, "159.6 lb", "159.6 lb", "72.4 kg"},
      {W, M, "80 KG", kStored, 80, "80 kg", "176.4 lb", "80 kg"},
      // Blood sugar, kept in mg/dL; a number alone is in the shown unit.
      {S, US, "101 mg/dL", kStored, 101, "101 mg/dL", "101 mg/dL", "5.6 mmol/L"},
      {S, US, "5.6 mmol/L", kStored, 101, "5.6 mmol/L", "101 mg/dL", "5.6 mmol/L"},
      {S, US, "95", kStored, 95, "95 mg/dL", "95 mg/dL", "5.3 mmol/L"},
      {S, US, "30", kStored, 30, "30 mg/dL", "30 mg/dL", "1.7 mmol/L"},
      {S, US, "29", kOutOfRange},
      {S, US, "5.8", kOutOfRange},
      {S, US, "72 kg", kWrongUnit},
      {S, M, "5.6", kStored, 101, "5.6 mmol/L", "101 mg/dL", "5.6 mmol/L"},
      {S, M, "6", kStored, 108, "6 mmol/L", "108 mg/dL", "6 mmol/L"},
      {S, M, "101 mg/dl", kStored, 101, "101 mg/dL", "101 mg/dL", "5.6 mmol/L"},
      {S, M, "1.6", kOutOfRange},
      {S, M, "5.6 lb", kWrongUnit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(trackerDescriptor(c.kind).name) + " " + c.typed);
    Recorder r;
    std::unique_ptr<SingleValueTrackerModel> m;
    if (c.kind == W)
      m = std::make_unique<Weight>(r);
    else
      m = std::make_unique<Sugar>(r);
    m->setUnits(c.units);
    addUser(*m, "Ann");
    addWeight(*m, c.typed);
    EXPECT_EQ(m->text(SingleValueTrackerModel::kValueEdit), c.typed);  // the box keeps what was typed
    if (c.refusal == kStored) {
      EXPECT_TRUE(r.shown.empty()) << r.texts().front();
      EXPECT_EQ(valuesOf(*m, 0), std::vector<std::uint16_t>{c.stored});
      const std::optional<Measure> kept = m->collection().record(0).typedAt(0);
      ASSERT_TRUE(kept);
      EXPECT_EQ(measureText(*kept), c.kept);
      m->setUnits(US);
      EXPECT_EQ(m->readingText(0), c.shownUs);
      m->setUnits(M);
      EXPECT_EQ(m->readingText(0), c.shownMetric);
      continue;
    }
    EXPECT_TRUE(valuesOf(*m, 0).empty());
    ASSERT_EQ(r.shown.size(), 1u);
    const std::string& said = r.shown[0].text;
    const std::string forms = c.kind == W ? (c.units == US ? "159.6 lb or 72.4 kg" : "72.4 kg or 159.6 lb")
                                          : (c.units == US ? "101 mg/dL or 5.6 mmol/L" : "5.6 mmol/L or 101 mg/dL");
    EXPECT_NE(said.find("as " + forms), std::string::npos) << said;
    const char* start = c.refusal == kUnreadable  ? "cannot be read"
                        : c.refusal == kWrongUnit ? "is not a unit of this tracker"
                                                  : "is beyond what the tracker keeps";
    EXPECT_NE(said.find(start), std::string::npos) << said;
    EXPECT_EQ(m->takeFocus(), SingleValueTrackerModel::kValueEdit);
  }
  // The messages in full.
  Recorder r;
  Sugar s(r);
  addUser(s, "Fasting");
  for (const char* typed : {"72 kg", "NA", "29"}) addWeight(s, typed);
  EXPECT_EQ(r.texts(),
            (std::vector<std::string>{
                "kg is not a unit of this tracker. Type the reading as a number and its unit, as 101 mg/dL or "
                "5.6 mmol/L; a number alone is taken in mg/dL.",
                "\"NA\" cannot be read. Type the reading as a number and its unit, as 101 mg/dL or 5.6 mmol/L; a "
                "number alone is taken in mg/dL.",
                "29 mg/dL is beyond what the tracker keeps, which is 30 mg/dL to 32767 mg/dL. Type the reading as a "
                "number and its unit, as 101 mg/dL or 5.6 mmol/L."}));
}

// A weight history keeps the unit it was started in, whatever the units shown
// later: its numbers are never converted.
TEST_F(TrackerModels, AWeightHistoryKeepsItsUnit) {
  {
    Weight m(messages);
    m.setUnits(UnitSystem::kMetric);
    addUser(m, "Ann");
    addWeight(m, "72.4");
    EXPECT_EQ(m.storedUnit(), Unit::kKilogram);
    ASSERT_TRUE(m.save());
  }
  Weight m(messages);  // shown in US units now
  EXPECT_EQ(m.storedUnit(), Unit::kKilogram);
  addWeight(m, "160 lb");
  addWeight(m, "73");  // a number alone is in the history's unit
  EXPECT_EQ(valuesOf(m, 0), (std::vector<std::uint16_t>{72, 73, 73}));
  EXPECT_EQ(m.readingText(0), "159.6 lb");
  EXPECT_EQ(m.readingText(2), "160.9 lb");
  EXPECT_EQ(m.chart().axes().valueUnit, "lb");
  EXPECT_NEAR(m.chart().value(0, 0), 159.615, 0.001);  // graphed from the reading as typed
  // A history from before units were kept is taken in the shown unit.
  CWeightTracker t;
  t.addUser("Bob");
  t.record(0).append(150);
  ASSERT_TRUE(t.save("wt.dat").ok());
  Weight old(messages);
  old.setUnits(UnitSystem::kMetric);
  EXPECT_EQ(old.readingText(0), "150 kg");
  old.setUnits(UnitSystem::kUs);
  EXPECT_EQ(old.readingText(0), "150 lb");
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(TrackerModels, TitlesCountsAndEnabledButtonsFollowTheEntries) {
  using S = SingleValueTrackerModel;
  Weight w(messages);
  addUser(w, "Ann");
  EXPECT_EQ(w.text(S::kValueEdit), "");  // the box is for the next reading
  EXPECT_FALSE(w.enabled(S::kClearAllButton));
  addWeight(w, "150");
  EXPECT_EQ(w.chart().title(), "Ann's weight graph");
  EXPECT_EQ(w.text(TrackerModel::kCountText), "1 entry");
  addWeight(w, "152");
  EXPECT_EQ(w.chart().title(), "Ann's weight trend over 2 entries");  // both of one day
  EXPECT_EQ(w.text(TrackerModel::kCountText), "2 entries");
  EXPECT_EQ(w.chart().numPoints(), 2);
  EXPECT_EQ(w.chart().value(0, 1), 152.0f);
  EXPECT_EQ(w.chart().drawMode(), 2);
  EXPECT_TRUE(w.enabled(S::kClearAllButton) && w.enabled(S::kDeleteLastButton) && w.enabled(S::kPrintButton));
  w.deleteLastEntry();
  EXPECT_EQ(w.entryRows().size(), 1u);
  w.deleteLastEntry();
  for (int c : {S::kClearAllButton, S::kDeleteLastButton, S::kPrintButton}) EXPECT_FALSE(w.enabled(c)) << c;
  EXPECT_EQ(w.chart().numPoints(), 0);

  Sugar s(messages);
  addUser(s, "Fasting");
  addWeight(s, "95");
  EXPECT_EQ(s.chart().title(), "Fasting glucose graph");
  addWeight(s, "110");
  EXPECT_EQ(s.chart().title(), "Fasting glucose graph over 2 readings");
  EXPECT_EQ(s.text(TrackerModel::kCountText), "2 entries");
  s.clearAll();
  EXPECT_TRUE(valuesOf(s, 0).empty());
  EXPECT_FALSE(s.enabled(S::kPrintButton));
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(TrackerModels, UsersAreAddedSelectedAndRemoved) {
  using S = SingleValueTrackerModel;
  Sugar m(messages);
  m.addUser();
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Please enter a name first."});
  EXPECT_EQ(m.takeFocus(), TrackerModel::kNameEdit);
  addUser(m, "Fasting");
  addUser(m, "Fasting");  // a second record of the same name
  EXPECT_EQ(m.names(), (std::vector<std::string>{"Fasting", "Fasting"}));
  EXPECT_EQ(m.current(), 1);
  EXPECT_EQ(m.text(TrackerModel::kNameEdit), "");
  addWeight(m, "100");
  m.selectUser(0);
  EXPECT_EQ(m.chart().numPoints(), 0);
  m.deleteUser();  // removes the first; the second is selected in its place
  EXPECT_EQ(m.current(), 0);
  EXPECT_EQ(valuesOf(m, 0), std::vector<std::uint16_t>{100});
  EXPECT_EQ(m.text(S::kValueEdit), "");
  m.deleteUser();
  EXPECT_EQ(m.current(), -1);
  EXPECT_TRUE(m.names().empty());
  EXPECT_EQ(m.chart().title(), "");
  for (int c :
       {TrackerModel::kDeleteUserButton, S::kAddValueButton, S::kPrintButton, S::kClearAllButton, S::kDeleteLastButton})
    EXPECT_FALSE(m.enabled(c)) << c;
  addUser(m, "Evening");
  EXPECT_TRUE(m.enabled(TrackerModel::kDeleteUserButton) && m.enabled(S::kAddValueButton));
}

// A reading taken at a chosen time goes among the entries by its time; an entry
// chosen in the list can be changed (its reading, and its time when another is
// chosen) or deleted.
TEST_F(TrackerModels, EntriesAreTakenAtAChosenTimeChangedAndDeleted) {
  using S = SingleValueTrackerModel;
  Weight w(messages);
  addUser(w, "Ann");
  EXPECT_FALSE(w.enabled(TrackerModel::kChangeEntryButton) || w.enabled(TrackerModel::kDeleteEntryButton));
  addWeight(w, "150");  // now: 2026-12-25T09:00
  w.chooseTime(parseEntryTime("2026-12-20T07:30"));
  addWeight(w, "72 kg");
  w.chooseTime(std::nullopt);  // now again
  clock.set("2026-12-26T08:00:00");
  addWeight(w, "149.5");
  std::vector<std::string> taken, readings;
  for (const auto& row : w.entryRows()) {
    taken.push_back(row.taken);
    readings.push_back(row.reading);
  }
  EXPECT_EQ(taken, (std::vector<std::string>{"2026-12-20 07:30", "2026-12-25 09:00", "2026-12-26 08:00"}));
  EXPECT_EQ(readings, (std::vector<std::string>{"158.7 lb", "150 lb", "149.5 lb"}));  // in the shown unit
  EXPECT_EQ(valuesOf(w, 0), (std::vector<std::uint16_t>{159, 150, 150}));

  // Chosen: its reading as typed in the box, its time as the time taken.
  w.selectEntry(0);
  EXPECT_EQ(w.text(S::kValueEdit), "72 kg");
  EXPECT_EQ(w.shownTime(), *parseEntryTime("2026-12-20T07:30"));
  EXPECT_TRUE(w.enabled(TrackerModel::kChangeEntryButton) && w.enabled(TrackerModel::kDeleteEntryButton));
  w.setText(S::kValueEdit, "71.5 kg");
  w.changeEntry();  // the same time
  EXPECT_EQ(w.entryRows()[0].reading, "157.6 lb");
  w.setUnits(UnitSystem::kMetric);
  EXPECT_EQ(w.entryRows()[0].reading, "71.5 kg");  // as typed
  w.setUnits(UnitSystem::kUs);
  EXPECT_EQ(w.collection().record(0).addedAt(0), parseEntryTime("2026-12-20T07:30"));
  EXPECT_EQ(valuesOf(w, 0), (std::vector<std::uint16_t>{158, 150, 150}));
  // A new time moves it to its place.
  w.chooseTime(parseEntryTime("2026-12-27T07:00"));
  w.changeEntry();
  EXPECT_EQ(valuesOf(w, 0), (std::vector<std::uint16_t>{150, 150, 158}));
  EXPECT_EQ(w.selectedEntry(), 2);
  // A reading that cannot be taken changes nothing.
  w.setText(S::kValueEdit, "71.5 mmol/L");
  w.changeEntry();
  EXPECT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(valuesOf(w, 0), (std::vector<std::uint16_t>{150, 150, 158}));
  w.selectEntry(1);
  w.deleteEntry();
  EXPECT_EQ(valuesOf(w, 0), (std::vector<std::uint16_t>{150, 158}));
  EXPECT_EQ(w.entryRows()[1].reading, "157.6 lb");
  EXPECT_EQ(w.selectedEntry(), -1);
  EXPECT_FALSE(w.enabled(TrackerModel::kDeleteEntryButton));
  ASSERT_TRUE(w.save());
  CWeightTracker back;
  ASSERT_EQ(back.load("wt.dat").dates, DatesState::kMatched);
  EXPECT_EQ(back.record(0).typedAt(1), (Measure{{715, 1}, Unit::kKilogram}));
  EXPECT_EQ(back.record(0).unit(), Unit::kPound);

  // Blood pressure: the two values of an entry.
  Pressure p(messages);
  addUser(p, "Ann");
  p.setText(Pressure::kSystolicEdit, "120");
  p.setText(Pressure::kDiastolicEdit, "80");
  p.addReading();
  p.selectEntry(0);
  p.setText(Pressure::kSystolicEdit, "80");
  p.setText(Pressure::kDiastolicEdit, "125");
  p.changeEntry();
  EXPECT_EQ(valuesOf(p, 0), (std::vector<std::uint16_t>{125, 80}));
  EXPECT_EQ(p.entryRows()[0].reading, "125/80 mmHg");
  EXPECT_EQ(p.entryRows()[0].note, "Normal");
}

// The unit of a weight history can be chosen while it holds no reading typed
// with a unit; its numbers are taken as they are.
TEST_F(TrackerModels, AWeightHistorysUnitIsChosenOnce) {
  Weight w(messages);
  addUser(w, "Ann");
  EXPECT_EQ(w.unitItems(), (std::vector<std::string>{"lb", "kg"}));
  EXPECT_EQ(w.unitChoice(), 0);
  EXPECT_TRUE(w.enabled(SingleValueTrackerModel::kUnitList));
  w.chooseUnit(1);
  addWeight(w, "72.4");
  EXPECT_EQ(valuesOf(w, 0), std::vector<std::uint16_t>{72});
  EXPECT_FALSE(w.enabled(SingleValueTrackerModel::kUnitList));
  w.chooseUnit(0);  // no longer: the history keeps kg
  EXPECT_EQ(w.unitChoice(), 1);
}

// Import: the records of a CSV take the place of those shown, once the user
// agrees; a faulty CSV is told with its line and changes nothing.
TEST_F(TrackerModels, ImportReplacesTheRecordsShown) {
  auto put = [](const char* name, std::string_view text) { putFile(name, Bytes(text.begin(), text.end())); };
  put("in.csv", "name,entry,weight,date,typed\nBo,1,,2026-12-01T08:00:00,80 kg\nBo,2,79,,\n");
  put("bad.csv", "name,entry,weight,date,typed\nBo,1,150,,80 kg\n");
  Weight w(messages);
  w.setUnits(UnitSystem::kMetric);
  addUser(w, "Ann");
  addWeight(w, "70");
  messages.replies = {Answer::kNo};
  EXPECT_FALSE(w.importCsv("in.csv"));
  EXPECT_EQ(w.names(), std::vector<std::string>{"Ann"});
  EXPECT_EQ(messages.texts().back(),
            "Replace the 1 users shown here with the 1 of in.csv? They are written to wt.dat when you save.");
  EXPECT_FALSE(w.importCsv("bad.csv"));
  EXPECT_EQ(messages.texts().back(),
            "bad.csv, line 2: the weight \"150\" does not agree with \"80 kg\", which is 80 kg. Nothing was "
            "imported.");
  messages.replies = {Answer::kYes};
  EXPECT_TRUE(w.importCsv("in.csv"));
  EXPECT_EQ(w.names(), std::vector<std::string>{"Bo"});
  EXPECT_EQ(w.current(), 0);
  EXPECT_EQ(valuesOf(w, 0), (std::vector<std::uint16_t>{80, 79}));
  EXPECT_EQ(w.entryRows()[0].reading, "80 kg");
  EXPECT_EQ(w.entryRows()[1].reading, "79 kg");     // the history is in kg, as its typed reading says
  EXPECT_FALSE(std::filesystem::exists("wt.dat"));  // written on Save
  EXPECT_FALSE(w.importCsv("missing.csv"));
}

TEST_F(TrackerModels, QuickAdd) {
  Weight w(messages);
  EXPECT_FALSE(w.quickAdd());
  EXPECT_EQ(messages.texts().back(), "Please add a user.");
  EXPECT_EQ(w.takeFocus(), TrackerModel::kNameEdit);
  addUser(w, "Ann");
  EXPECT_FALSE(w.quickAdd());
  EXPECT_EQ(messages.texts().back(), "Please enter Ann's initial weight in edit box.");
  bool selectAll = false;
  EXPECT_EQ(w.takeFocus(&selectAll), SingleValueTrackerModel::kValueEdit);
  EXPECT_TRUE(selectAll);
  addWeight(w, "150");
  auto menu = w.quickAdd();
  ASSERT_TRUE(menu);
  ASSERT_EQ(menu->size(), 7u);
  EXPECT_EQ(menu->front().text, "147");
  EXPECT_EQ(menu->back().text, "153");
  EXPECT_EQ(menu->back().command, 3006);
  w.chooseQuickAdd(6);
  EXPECT_EQ(valuesOf(w, 0), (std::vector<std::uint16_t>{150, 153}));
  EXPECT_EQ(w.text(SingleValueTrackerModel::kValueEdit), "153");

  Sugar s(messages);
  EXPECT_FALSE(s.quickAdd());
  EXPECT_EQ(messages.texts().back(), "Please add a time.");
  addUser(s, "Fasting");
  EXPECT_FALSE(s.quickAdd());
  EXPECT_EQ(messages.texts().back(), "Please enter Fasting's initial glucose measurement in edit box.");
  addWeight(s, "100");
  menu = s.quickAdd();
  ASSERT_TRUE(menu);
  ASSERT_EQ(menu->size(), 11u);
  EXPECT_EQ(menu->front().text, "95");
  EXPECT_EQ(menu->back().text, "105");
  s.chooseQuickAdd(0);
  EXPECT_EQ(valuesOf(s, 0), (std::vector<std::uint16_t>{100, 95}));

  // Shown in mmol/L, the menu steps by 0.1 mmol/L around the last reading as
  // listed, and an item is added as typed.
  s.setUnits(UnitSystem::kMetric);
  addWeight(s, "5.6");
  menu = s.quickAdd();
  ASSERT_TRUE(menu);
  ASSERT_EQ(menu->size(), 11u);
  EXPECT_EQ(menu->front().text, "5.1");
  EXPECT_EQ(menu->at(5).text, "5.6");
  EXPECT_EQ(menu->back().text, "6.1");
  s.chooseQuickAdd(10);
  EXPECT_EQ(valuesOf(s, 0), (std::vector<std::uint16_t>{100, 95, 101, 110}));  // 109.9 mg/dL
  EXPECT_EQ(s.entryRows().back().reading, "6.1 mmol/L");
  // A reading stored in mg/dL is the centre converted: 110 mg/dL reads 6.1.
  s.deleteLastEntry();
  addWeight(s, "110 mg/dL");
  EXPECT_EQ(s.quickAdd()->at(5).text, "6.1");
}

TEST_F(TrackerModels, WeightGraphTypes) {
  Weight m(messages);
  addUser(m, "Ann");
  addWeight(m, "150");
  EXPECT_EQ(Weight::graphTypeItems(), (std::vector<std::string>{"Line", "Bar", "Area"}));
  EXPECT_EQ(m.chart().graphType(), 6);
  const int draws = m.chart().drawCount();
  m.chooseGraphType(1);
  EXPECT_EQ(m.chart().graphType(), 3);
  EXPECT_EQ(m.chart().gridStyle(), 0);
  EXPECT_EQ(m.chart().drawCount(), draws + 1);
  m.chooseGraphType(2);
  EXPECT_EQ(m.chart().graphType(), 8);
  EXPECT_EQ(m.chart().gridStyle(), 1);
  m.chooseGraphType(0);
  EXPECT_EQ(m.chart().graphType(), 6);
  EXPECT_EQ(m.chart().gridStyle(), 1);
  m.printGraph();
  EXPECT_EQ(m.chart().drawMode(), 5);
  EXPECT_EQ(m.chart().get(ChartProperty::kPrintStyle), 1);
}

TEST(PressureClasses, BoundsOfTheTable) {
  struct Case {
    std::uint16_t sys, dia;
    const char* text;
  };
  const Case cases[] = {
      {118, 79, "Optimal"},
      {100, 60, "Optimal"},
      {125, 82, "Normal"},
      {139, 89, "High normal"},
      {140, 90, "Stage 1 hypertension"},
      {179, 109, "Stage 2 hypertension"},
      {209, 110, "Stage 3 hypertension"},
      {240, 140, "Stage 4 hypertension"},
      // The two values in different rows: the higher row holds.
      {125, 75, "Normal"},
      {130, 80, "High normal"},
      {132, 84, "High normal"},
      {125, 86, "High normal"},
      {140, 82, "Stage 1 hypertension"},
      {119, 90, "Stage 1 hypertension"},
      {150, 112, "Stage 3 hypertension"},
      // Below the lowest row counts as that row, above the highest as the highest.
      {95, 60, "Optimal"},
      {90, 50, "Optimal"},
      {99, 100, "Stage 2 hypertension"},
      {241, 130, "Stage 4 hypertension"},
      {0, 0, ""},  // nothing typed
  };
  for (const Case& c : cases)
    EXPECT_EQ(pressureClassText(PressureClass(c.sys, c.dia)), c.text) << c.sys << "/" << c.dia;
}

TEST_F(TrackerModels, PressureReadings) {
  Pressure m(messages);
  EXPECT_EQ(m.text(Pressure::kSystolicEdit), "0");
  EXPECT_EQ(m.text(TrackerModel::kCountText), "0 entries");
  addUser(m, "Bob");
  auto reading = [&](const char* sys, const char* dia) {
    m.setText(Pressure::kSystolicEdit, sys);
    m.setText(Pressure::kDiastolicEdit, dia);
    m.addReading();
  };
  reading("80", "120");  // swapped into 120/80
  EXPECT_EQ(valuesOf(m, 0), (std::vector<std::uint16_t>{120, 80}));
  EXPECT_EQ(m.classPanel().caption, "Normal");
  EXPECT_EQ(m.chart().title(), "Bob's blood pressure graph");
  EXPECT_EQ(m.text(TrackerModel::kCountText), "1 entry");
  EXPECT_EQ(m.text(Pressure::kSystolicEdit), "80");  // the boxes keep what was typed

  struct Bad {
    const char *sys, *dia, *message;
    int focus;
  };
  const Bad bad[] = {
      {"12a", "80", "Please enter an integer.", Pressure::kSystolicEdit},
      {"", "80", "Please enter an integer.", Pressure::kSystolicEdit},
      {"120", "151", "Please enter an integer between 0 and 150.", Pressure::kDiastolicEdit},
      {"251", "80", "Please enter an integer between 0 and 250.", Pressure::kSystolicEdit},
      {"x", "70000", "Please enter an integer.", Pressure::kDiastolicEdit},  // the diastolic box first
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.message);
    messages.shown.clear();
    reading(b.sys, b.dia);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{b.message});
    EXPECT_EQ(m.takeFocus(), b.focus);
    EXPECT_EQ(valuesOf(m, 0).size(), 2u);
  }
  EXPECT_EQ(m.text(Pressure::kDoctorText), "");
  reading(" 240\t", "140");
  EXPECT_EQ(m.classPanel().caption, "Stage 4 hypertension");
  // From stage 3 up the window says the reading calls for a doctor.
  EXPECT_EQ(m.text(Pressure::kDoctorText),
            "A reading of 240/140 mmHg (Stage 4 hypertension) calls for a doctor's attention.");
  EXPECT_EQ(m.chart().title(), "Bob's blood pressure trend over 2 measurements");
  EXPECT_EQ(m.chart().numSets(), 2);
  EXPECT_EQ(m.chart().value(0, 1), 240.0f);
  EXPECT_EQ(m.chart().value(1, 1), 140.0f);
  EXPECT_EQ(m.chart().legends(), (std::vector<std::string>{"Sys", "Dia"}));
  m.deleteLastEntry();
  EXPECT_EQ(m.classPanel().caption, "Normal");  // the latest reading again
  EXPECT_EQ(m.text(Pressure::kDoctorText), "");
  m.clearAll();
  EXPECT_EQ(m.classPanel().caption, "");
  EXPECT_FALSE(m.enabled(Pressure::kPrintButton));
}

TEST_F(TrackerModels, PressureSaveAndExitSavesThenChecksTheBoxes) {
  Pressure m(messages);
  addUser(m, "Bob");
  m.setText(Pressure::kSystolicEdit, "abc");
  // The file is written before the boxes are checked, so a false result keeps the dialog open but
  // does not mean that nothing was stored.
  EXPECT_FALSE(m.confirm());
  EXPECT_TRUE(std::filesystem::exists("bpt.dat"));
  m.setText(Pressure::kSystolicEdit, "120");
  EXPECT_TRUE(m.confirm());
}

// A day with just these four amounts set. The last argument is in Calories, not grams.
ExactNutrients grams(int protein, int carbohydrate, int fat, int energy) {
  NutrientVector v;
  v[kProtein] = protein;
  v[kCarbohydrate] = carbohydrate;
  v[kTotalFat] = fat;
  v[kEnergy] = energy;
  return ExactNutrients::fromWhole(v);
}

TEST(DietRecording, CaloriesFromEachSource) {
  struct Case {
    ExactNutrients day;
    DietDay recorded;
  };
  const Case cases[] = {
      {grams(50, 250, 70, 2000), {205, 1025, 651, 2000}},
      {grams(41, 0, 0, 1000), {168, 0, 0, 1000}},   // 168.1
      {grams(10, 0, 0, 1000), {41, 0, 0, 1000}},    // 10 × 4.1 is 41, exactly
      {grams(0, 0, 10, 90), {0, 0, 90, 90}},        // fat alone is cut to the energy
      {grams(10, 0, 0, 20), {20, 0, 0, 20}},        // protein alone likewise
      {grams(10, 10, 10, 100), {41, 41, 93, 100}},  // F + P is not below E: kept
      {grams(10, 50, 10, 200), {41, 66, 93, 200}},  // carbohydrate takes what is left
      // One cup of milk, from its exact amounts: 149.816 Calories record as 150;
      // 32.9 + 46.6 + 75.8 is more than that, so carbohydrate takes what is left.
      {foodAmounts(builtInFoodsOnly(), 0, 244), {33, 41, 76, 150}},
      {grams(0, 0, 0, 0), {0, 0, 0, 0}},
      {grams(0, 20000, 0, 90000), {0, 65535, 0, 65535}},  // beyond the file's range: kept at the top
  };
  for (const Case& c : cases) {
    const DietDay d = RecordedDietDay(c.day);
    EXPECT_EQ(d, c.recorded) << c.day[kProtein].toDouble() << " " << c.day[kCarbohydrate].toDouble() << " "
                             << c.day[kTotalFat].toDouble() << " " << c.day[kEnergy].toDouble() << " gives "
                             << d.protein << " " << d.carbohydrate << " " << d.fat << " " << d.energy;
  }
}

TEST(DietRecording, AverageShares) {
  // The shares are of the three sources' sum, 1879, not of the 2000 Calories: 204 is 10.9 % and
  // gives 11, 1024 is just under 54.5 % and gives 54, 651 is 34.6 % and gives 34. They add up to
  // 99, so do not count on 100.
  DietShares s = AverageDietShares({{204, 1024, 651, 2000}});
  EXPECT_EQ(s.protein, 11);
  EXPECT_EQ(s.carbohydrate, 54);
  EXPECT_EQ(s.fat, 34);
  EXPECT_EQ(s.averageEnergy, 2000);
  // The fraction has to be above .6 here to round up: .6 is dropped, while .7 in the next case is
  // not.
  s = AverageDietShares({{466, 534, 0, 1000}});  // 46.6 % and 53.4 %
  EXPECT_EQ(s.protein, 46);
  EXPECT_EQ(s.carbohydrate, 53);
  s = AverageDietShares({{467, 533, 0, 1000}});  // 46.7 % rounds up
  EXPECT_EQ(s.protein, 47);
  s = AverageDietShares({{100, 100, 100, 0}});  // no energy: no shares
  EXPECT_EQ(s.protein + s.carbohydrate + s.fat, 0);
  // The mean of 301 and 300 is 300.5, kept as 300.
  s = AverageDietShares({{100, 0, 0, 301}, {101, 0, 0, 300}});  // averages truncate
  EXPECT_EQ(s.averageEnergy, 300);
  // An empty list must not lead to a division by the number of days.
  s = AverageDietShares({});
  EXPECT_EQ(s.averageEnergy, 0);
}

TEST_F(TrackerModels, DietRecordsDaysFromTheListedDocuments) {
  CDay day;
  day.meal(0).add(FoodId{0}, 200);
  ASSERT_TRUE(saveDayFile("b-day.vx4", day).ok());
  putFile("a-broken.vx4", {0x01, 0x02, 0x03});
  putFile("notes.txt", {0x41});
  std::filesystem::create_directory("folder.vx4");

  Diet m(messages, builtInFoodsOnly());
  EXPECT_EQ(m.files(), (std::vector<std::string>{"a-broken.vx4", "b-day.vx4"}));
  EXPECT_EQ(m.text(TrackerModel::kCountText), "0 days");
  // No day: no average, shown as no data rather than 0 (the panels empty).
  const auto expectNoAverage = [&m](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(m.text(Diet::kCaloriesText), "no data");
    for (int panel : {Diet::kFatPanel, Diet::kCarbohydratePanel, Diet::kProteinPanel}) {
      EXPECT_FALSE(m.panel(panel).floodShowPct) << panel;
      EXPECT_EQ(m.panel(panel).floodPercent, 0) << panel;
      EXPECT_EQ(m.panel(panel).caption, "") << panel;
    }
  };
  expectNoAverage("opened");
  addUser(m, "Ann");
  expectNoAverage("a user without days");
  EXPECT_FALSE(m.enabled(Diet::kDeleteLastButton));

  m.chooseFile(0);
  m.recordDay();
  ASSERT_EQ(messages.shown.size(), 1u);
  const std::string path = (std::filesystem::current_path() / "a-broken.vx4").string();
  EXPECT_EQ(messages.shown[0].text, documentOpenErrorText(FileError::kBadFormat, path));
  EXPECT_TRUE(valuesOf(m, 0).empty());

  m.chooseFile(1);
  m.recordDay();
  m.recordDay();  // the same file again is another day
  const DietDay expected = RecordedDietDay(savedDayTotals(builtInFoodsOnly(), "b-day.vx4"));
  ASSERT_EQ(m.days().size(), 2u);
  EXPECT_EQ(m.days()[1], expected);
  EXPECT_GT(expected.energy, 0);
  EXPECT_EQ(m.text(TrackerModel::kCountText), "2 days");
  EXPECT_EQ(m.text(Diet::kCaloriesText), std::to_string(expected.energy) + " kcal/day");
  const DietShares shares = AverageDietShares(m.days());
  EXPECT_EQ(m.panel(Diet::kFatPanel).floodPercent, shares.fat);
  EXPECT_EQ(m.panel(Diet::kProteinPanel).floodPercent, shares.protein);
  EXPECT_TRUE(m.panel(Diet::kFatPanel).floodShowPct);
  EXPECT_EQ(m.panel(Diet::kFatPanel).foreColor, 0xFF0000u);
  EXPECT_EQ(m.panel(Diet::kCarbohydratePanel).foreColor, 0x0000FFu);
  EXPECT_EQ(m.chart().numSets(), 3);
  EXPECT_EQ(m.chart().value(2, 1), static_cast<float>(expected.fat));
  EXPECT_TRUE(m.enabled(Diet::kDeleteLastButton));

  m.chooseGraph(1);
  EXPECT_EQ(m.chart().graphStyle(), 0);
  m.chooseGraph(0);
  EXPECT_EQ(m.chart().graphStyle(), 2);

  m.deleteLastEntry();
  EXPECT_EQ(m.text(TrackerModel::kCountText), "1 day");
  m.clearAll();
  EXPECT_EQ(m.text(TrackerModel::kCountText), "0 days");
  expectNoAverage("cleared");
  EXPECT_FALSE(m.enabled(Diet::kClearAllButton));
}

TEST_F(TrackerModels, DietEntersADatedDayUnderItsDateAndAsksBeforeTakingItTwice) {
  CDay day;
  day.meal(0).add(FoodId{0}, 200);
  ASSERT_TRUE(saveDayFile("2026-12-30.vx4", day).ok());
  ASSERT_TRUE(saveDayFile("2027-01-02.vx4", day).ok());
  Diet m(messages, builtInFoodsOnly());
  addUser(m, "Ann");
  m.chooseFile(1);
  m.recordDay();
  m.chooseFile(0);
  m.recordDay();
  EXPECT_TRUE(messages.shown.empty());
  const HistoryRecord& ann = m.collection().record(0);
  ASSERT_EQ(ann.count(), 8);
  EXPECT_EQ(isoDate(*ann.addedAt(0)), "2027-01-02");
  EXPECT_EQ(isoDate(*ann.addedAt(4)), "2026-12-30");

  // The same day again: asked, and No records nothing, Yes records it.
  m.recordDay();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "The diet of Ann already holds the day 2026-12-30. Record it again?");
  EXPECT_EQ(messages.shown[0].answers, AnswerSet::kYesNo);
  EXPECT_EQ(m.collection().record(0).count(), 8);
  messages.replies.push_back(Answer::kYes);
  m.recordDay();
  EXPECT_EQ(m.collection().record(0).count(), 12);
}

TEST_F(TrackerModels, DietWithoutDocumentsCannotRecord) {
  Diet m(messages, builtInFoodsOnly());
  EXPECT_TRUE(m.files().empty());
  EXPECT_FALSE(m.enabled(Diet::kAddFileButton));
}

TEST_F(TrackerModels, SavedFileOpensAgainAndCancelWritesNothing) {
  {
    Weight m(messages);
    addUser(m, "Ann");
    addWeight(m, "150");
    ASSERT_TRUE(m.save());
    addWeight(m, "148");  // not saved: the dialog was cancelled
  }
  const Bytes saved = fileBytes("wt.dat");
  Weight again(messages);
  EXPECT_EQ(again.names(), std::vector<std::string>{"Ann"});
  EXPECT_EQ(again.current(), 0);
  EXPECT_EQ(again.text(SingleValueTrackerModel::kValueEdit), "");
  ASSERT_EQ(again.entryRows().size(), 1u);
  EXPECT_EQ(again.entryRows()[0].reading, "150 lb");
  EXPECT_EQ(again.chart().title(), "Ann's weight graph");
  EXPECT_EQ(fileBytes("wt.dat"), saved);
  EXPECT_TRUE(messages.shown.empty());
}

// "wt.dat" with Ann (150, 148), then a second record cut off in its values.
Bytes damagedWeights() {
  CWeightTracker t;
  t.addUser("Ann");
  t.record(0).append(150);
  t.record(0).append(148);
  t.addUser("Bob");
  t.record(1).append(200);
  t.record(1).append(201);
  Bytes b;
  // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be used in
  // a function that returns one.
  EXPECT_TRUE(t.encode(b).ok());
  b.resize(b.size() - 3);
  return b;
}

TEST_F(TrackerModels, DamagedFileShowsWhatWasReadAndKeepsTheOriginalBeforeASave) {
  const Bytes damaged = damagedWeights();
  putFile("wt.dat", damaged);
  const Bytes earlier = {'o', 'l', 'd'};
  putFile("wt.dat.damaged", earlier);  // kept by an earlier save; never replaced

  Weight m(messages);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, trackerDamagedText("wt.dat", 1));
  EXPECT_EQ(m.names(), std::vector<std::string>{"Ann"});
  EXPECT_EQ(m.readingText(1), "148 lb");
  addWeight(m, "147");

  // Saying no writes nothing.
  EXPECT_FALSE(m.save());
  EXPECT_EQ(messages.shown.back().answers, AnswerSet::kYesNo);
  EXPECT_EQ(messages.shown.back().text, trackerReplaceDamagedText("wt.dat"));
  EXPECT_EQ(fileBytes("wt.dat"), damaged);

  // Saying yes keeps the original beside the new file, and says where.
  messages.replies.push_back(Answer::kYes);
  ASSERT_TRUE(m.save());
  EXPECT_EQ(m.keptDamagedAs(), "wt.dat.damaged-2");
  EXPECT_EQ(fileBytes("wt.dat.damaged-2"), damaged);
  EXPECT_EQ(fileBytes("wt.dat.damaged"), earlier);
  const std::string keptPath = (std::filesystem::current_path() / "wt.dat.damaged-2").string();
  EXPECT_NE(messages.texts().back().find(keptPath), std::string::npos) << messages.texts().back();
  CWeightTracker back;
  ASSERT_FALSE(back.load("wt.dat").damaged);
  EXPECT_EQ(back.record(0).values(), (std::vector<std::uint16_t>{150, 148, 147}));

  // The file is whole now: the next save asks nothing.
  const std::size_t shown = messages.shown.size();
  EXPECT_TRUE(m.save());
  EXPECT_EQ(messages.shown.size(), shown);
}

// Two programs with the weight tracker open: Bob, added and saved in one, is not
// lost silently when the other saves: it asks first, and No keeps both the file
// and its own records.
TEST_F(TrackerModels, SavingOverAFileAnotherProgramWroteAsksFirst) {
  // Both models start while there is no wt.dat, so the file found at the time of mine.save() is
  // one that it neither read nor wrote.
  Weight mine(messages);
  Weight theirs(messages);
  addUser(theirs, "Bob");
  ASSERT_TRUE(theirs.save());
  const Bytes withBob = fileBytes("wt.dat");
  addUser(mine, "Ann");

  // Unanswered again, so the file keeps Bob and the window keeps Ann.
  EXPECT_FALSE(mine.save());
  const std::string full = (std::filesystem::current_path() / "wt.dat").string();
  ASSERT_EQ(messages.texts(), std::vector<std::string>{replaceChangedFileQuestion(full)});
  EXPECT_EQ(messages.shown[0].answers, AnswerSet::kYesNo);
  EXPECT_EQ(fileBytes("wt.dat"), withBob);
  EXPECT_EQ(mine.names(), std::vector<std::string>{"Ann"});

  messages.replies.push_back(Answer::kYes);
  ASSERT_TRUE(mine.save());
  // Yes replaces the file as a whole: the records are not merged, and Bob is gone from it.
  EXPECT_EQ(Weight(messages).names(), std::vector<std::string>{"Ann"});
  EXPECT_TRUE(mine.save());  // its own file now: no question
  // One question for each of the first two saves by this window, none for the third.
  EXPECT_EQ(messages.shown.size(), 2u);
}

TEST_F(TrackerModels, FailedSaveKeepsTheDialogOpenAndTheOldFile) {
  {
    // Leaves a good file behind, so that the failed save below has something it could spoil.
    Sugar m(messages);
    addUser(m, "Fasting");
    addWeight(m, "100");
    ASSERT_TRUE(m.save());
  }
  const Bytes before = fileBytes("bst.dat");
  Sugar m(messages);
  addWeight(m, "120");
  {
    // Writes fail as on a full disk while this object lives. The block ends it, so the last
    // confirm() can succeed without anything being typed again.
    WriteFault full(ENOSPC);
    EXPECT_FALSE(m.confirm());
  }
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "Internal application error.");
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::kStop);
  // The old file must be intact to the byte, so a failing save may not cut it short before the new
  // contents are complete.
  EXPECT_EQ(fileBytes("bst.dat"), before);
  EXPECT_EQ(valuesOf(m, 0), (std::vector<std::uint16_t>{100, 120}));  // nothing lost in memory
  EXPECT_TRUE(m.confirm());
}

TEST(KeepDamagedOriginal, NeverCopiesWhatIsNotARegularFile) {
  InScratchFolder here;
  std::string kept;
  // A missing file is no error: there is nothing to keep, and the name stays empty.
  EXPECT_TRUE(keepDamagedOriginal("missing.dat", &kept).ok());
  EXPECT_EQ(kept, "");
  // Opening a named pipe to read waits until somebody writes to it, so a copy attempt would hang
  // here. It has to be refused by its kind.
  ASSERT_EQ(::mkfifo("pipe.dat", 0600), 0);
  EXPECT_FALSE(keepDamagedOriginal("pipe.dat", &kept).ok());
  EXPECT_FALSE(std::filesystem::exists("pipe.dat.damaged"));
}

TEST_F(TrackerModels, EntriesAreDatedAndTheGraphSaysSo) {
  {
    Weight w(messages);
    addUser(w, "Ann");
    addWeight(w, "150");  // 2026-12-25
    clock.set("2026-12-25T21:00:00");
    addWeight(w, "151");
    EXPECT_EQ(w.chart().title(), "Ann's weight trend over 2 entries");
    // Within one year the labels are month and day, and a second entry of the same day is
    // numbered.
    EXPECT_EQ(w.chart().labels(), (std::vector<std::string>{"12-25", "12-25 (2)"}));
    clock.set("2027-01-23T07:00:00");
    addWeight(w, "149");
    // Both end days count: 7 from December 25 to 31 and 23 in January make 30. Two entries of one
    // day had no span to tell, so the title counted entries.
    EXPECT_EQ(w.chart().title(), "Ann's weight trend over 30 days");
    // An entry in another year brings the year into the earlier labels as well.
    EXPECT_EQ(w.chart().labels(), (std::vector<std::string>{"2026-12-25", "2026-12-25 (2)", "2027-01-23"}));
    addUser(w, "Bob");  // no entries: no labels left over from Ann
    EXPECT_TRUE(w.chart().labels().empty());
    ASSERT_TRUE(w.save());
  }
  EXPECT_TRUE(std::filesystem::exists("wt.dates"));
  Weight again(messages);
  EXPECT_EQ(again.chart().title(), "Ann's weight trend over 30 days");
  // The dates come back from wt.dates with the file; index 2 is the third weight.
  EXPECT_EQ(again.collection().record(0).addedAt(2), parseEntryTime("2027-01-23T07:00:00"));

  // Pressures and diet days are dated as a whole.
  Pressure p(messages);
  addUser(p, "Ann");
  p.setText(Pressure::kSystolicEdit, "120");
  p.setText(Pressure::kDiastolicEdit, "80");
  clock.set("2026-12-25T09:00:00");
  p.addReading();
  clock.set("2027-01-01T08:00:00");
  p.addReading();
  EXPECT_EQ(p.chart().title(), "Ann's blood pressure trend over 8 days");
  // Dates belong to the single numbers: index 3 is the diastolic value of the second reading and
  // carries that reading's time.
  EXPECT_EQ(p.collection().record(0).addedAt(3), parseEntryTime("2027-01-01T08:00:00"));
  EXPECT_TRUE(messages.shown.empty());
}

// A pressure's point says its reading beside its date and its class under them; a
// history without dates still gets them, beside the entries' numbers.
TEST_F(TrackerModels, PressurePointsAreLabelledWithTheirReadingAndClass) {
  CTracker t;
  t.addUser("Ann");
  t.record(0).append(132);
  t.record(0).append(84);
  t.addUser("Bob");
  ASSERT_TRUE(t.save("bpt.dat").ok());
  Pressure p(messages);
  EXPECT_EQ(p.chart().labels(), std::vector<std::string>{"1 132/84\nHigh normal"});
  p.setText(Pressure::kSystolicEdit, "140");
  p.setText(Pressure::kDiastolicEdit, "82");
  clock.set("2026-12-25T09:00:00");
  p.addReading();
  p.addReading();
  EXPECT_EQ(p.chart().labels(), (std::vector<std::string>{"1 132/84\nHigh normal", "12-25 140/82\nStage 1 hypertension",
                                                          "12-25 (2) 140/82\nStage 1 hypertension"}));
  p.selectUser(1);  // no readings, no labels
  EXPECT_TRUE(p.chart().labels().empty());
}

TEST_F(TrackerModels, AnEntryFromBeforeDatesMakesTheGraphCountEntries) {
  // Values appended straight to the collection carry no time, which gives a file as it was before
  // entries were dated.
  CWeightTracker t;
  t.addUser("Ann");
  t.record(0).append(150);
  ASSERT_TRUE(t.save("wt.dat").ok());
  Weight w(messages);
  clock.set("2027-03-01T08:00:00");
  addWeight(w, "149");
  // With one date unknown the span in days cannot be told, so the title falls back to counting.
  // The undated entry is labelled with its place, 1.
  EXPECT_EQ(w.chart().title(), "Ann's weight trend over 2 entries");
  EXPECT_EQ(w.chart().labels(), (std::vector<std::string>{"1", "03-01"}));
}

TEST_F(TrackerModels, GraphAxesSayWhatThePointsAreAndTheirUnit) {
  CWeightTracker t;
  t.addUser("Ann");
  t.record(0).append(150);
  ASSERT_TRUE(t.save("wt.dat").ok());
  Weight w(messages);
  EXPECT_EQ(w.chart().axes(), (ChartAxes{"lb", "Entry"}));  // an entry from before dates
  addWeight(w, "149");
  EXPECT_EQ(w.chart().axes(), (ChartAxes{"lb", "Date"}));
  w.setUnits(UnitSystem::kMetric);
  EXPECT_EQ(w.chart().axes(), (ChartAxes{"kg", "Date"}));
  // Glucose readings in the shown unit.
  Sugar s(messages);
  addUser(s, "Fasting");
  EXPECT_EQ(s.chart().axes(), (ChartAxes{"mg/dL", "Entry"}));
  s.setUnits(UnitSystem::kMetric);
  EXPECT_EQ(s.chart().axes().valueUnit, "mmol/L");
  Pressure p(messages);
  addUser(p, "Ann");
  EXPECT_EQ(p.chart().axes().valueUnit, "mmHg");
  // The diet graph's unit follows what it shows: shares, or Calories.
  Diet d(messages, builtInFoodsOnly());
  addUser(d, "Ann");
  EXPECT_EQ(d.chart().axes().valueUnit, "%");
  d.chooseGraph(1);
  EXPECT_EQ(d.chart().axes(), (ChartAxes{"Calories", "Entry"}));
  d.chooseGraph(0);
  EXPECT_EQ(d.chart().axes().valueUnit, "%");
}

TEST_F(TrackerModels, DatesThatDoNotMatchAreShownUndatedAndKeptAside) {
  {
    Weight w(messages);
    addUser(w, "Ann");
    addWeight(w, "150");
    ASSERT_TRUE(w.save());
  }
  const Bytes oldDates = fileBytes("wt.dates");
  // Another program adds a weight to wt.dat and knows nothing of wt.dates.
  CWeightTracker other;
  ASSERT_TRUE(other.load("wt.dat").loaded);
  other.record(0).append(148);
  Bytes b;
  ASSERT_TRUE(other.encode(b).ok());
  // The bytes are written directly and not through save(), so that wt.dates stays as it was and no
  // longer fits.
  putFile("wt.dat", b);

  Weight w(messages);
  ASSERT_EQ(messages.texts(),
            std::vector<std::string>{"The dates in wt.dates do not match wt.dat, so its entries are shown without "
                                     "dates. Saving keeps wt.dates beside it under a new name and writes the dates "
                                     "anew."});
  EXPECT_TRUE(w.datesMismatched());
  EXPECT_EQ(valuesOf(w, 0), (std::vector<std::uint16_t>{150, 148}));
  // The dates are dropped as a whole, even for the 150 that had one in wt.dates, since a mismatch
  // leaves no way to tell which entry a date belongs to.
  EXPECT_TRUE(w.chart().labels().empty());
  EXPECT_EQ(w.chart().title(), "Ann's weight trend over 2 entries");
  // No question this time: the message at the start has already said what saving does, and the old
  // dates are kept under the new name.
  ASSERT_TRUE(w.save());
  EXPECT_EQ(fileBytes("wt.dates.damaged"), oldDates);
  CWeightTracker back;
  // The dates file is written anew to fit wt.dat, so the next load finds no mismatch.
  EXPECT_EQ(back.load("wt.dat").dates, DatesState::kMatched);
  EXPECT_EQ(back.record(0).values(), (std::vector<std::uint16_t>{150, 148}));
}

// Blood pressure readings are whole numbers: a fraction is rounded half up, and
// the window says what was stored.
TEST_F(TrackerModels, PressureDecimalsAreRoundedHalfUpAndTheWindowSaysWhatWasStored) {
  Pressure p(messages);
  addUser(p, "Ann");
  messages.shown.clear();
  p.setText(Pressure::kSystolicEdit, "120.5");
  p.setText(Pressure::kDiastolicEdit, " 79.5 ");
  p.addReading();
  EXPECT_EQ(valuesOf(p, 0), (std::vector<std::uint16_t>{121, 80}));
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"The tracker keeps whole numbers: 79.5 was stored as 80. "
                                                       "The tracker keeps whole numbers: 120.5 was stored as 121."});
  p.setText(Pressure::kSystolicEdit, "120.5.1");
  messages.shown.clear();
  p.addReading();
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Please enter an integer."});
}

}  // namespace
}  // namespace px
