/*
 * Checks that the moment an entry was added can be read, written and kept with a tracker. The
 * moments sit in a text file beside the tracker file: save() writes both, load() reads them back
 * together, and encodeTrackerDates() and applyTrackerDates() do the same on a string. Dates are
 * applied only when the text fits the tracker's users and values; otherwise the entries stay
 * undated and the values stay as they were. The last test reads a saved folder back through
 * readDatedTrackerEntries(), which picks entries by day.
 */
#include "domain/trackers/tracker_dates.h"

#include <gtest/gtest.h>

#include "domain/files/atomic_file.h"
#include "domain/core/scratch_folder.h"
#include "domain/trackers/dated_entries.h"
#include "domain/trackers/entry_time.h"
#include "domain/trackers/tracker_kind.h"

namespace px {
namespace {

using testing::ScratchFolder;

// The optional is dereferenced unchecked, so pass only text that parses; doubtful text goes to
// parseEntryTime() itself.
EntryTime at(const char* iso) { return *parseEntryTime(iso); }

TEST(EntryTime, ReadsOnlyRealDatesAndTimes) {
  EXPECT_EQ(isoText(at("2026-12-25T09:20:05")), "2026-12-25T09:20:05");
  EXPECT_EQ(isoText(at("2024-02-29")), "2024-02-29T00:00:00");
  EXPECT_EQ(isoText(at("2024-02-29T23:59")), "2024-02-29T23:59:00");
  // Each text breaks one rule: 2023 is no leap year, the year 1899 is too early, hour 24 and
  // minute 60 do not exist, and a space for the T, a trailing Z or a missing digit is refused.
  for (const char* bad : {"", "2023-02-29", "2026-13-01", "2026-00-10", "2026-12-32", "1899-12-31", "2026-12-25T24:00",
                          "2026-12-25T12:60", "2026-12-25 09:20:00", "2026-12-25T09:20:00Z", "26-12-25", "2026-1-05"})
    EXPECT_FALSE(parseEntryTime(bad)) << bad;
  EXPECT_EQ(dayNumber(at("1970-01-01")), 0);
  EXPECT_EQ(dayNumber(at("2026-03-01")) - dayNumber(at("2026-02-28")), 1);
  // 2024 is a leap year, so 29 February lies between the two dates and the difference is 2, where
  // 2026 gives 1.
  EXPECT_EQ(dayNumber(at("2024-03-01")) - dayNumber(at("2024-02-28")), 2);
  // There and back must give the same text at the first accepted year, in the second before day 0,
  // and at the last moment a four-digit year can say.
  for (const char* t : {"1900-01-01T00:00:00", "1969-12-31T23:59:59", "2026-12-25T09:20:05", "9999-12-31T23:59:59"})
    EXPECT_EQ(isoText(fromCalendarSeconds(calendarSeconds(at(t)))), t);
}

// Ann: two dated weights and an undated one; Bob: none.
void fill(CWeightTracker& t) {
  t.addUser("Ann");
  t.record(0).append(150);  // from before dates were kept
  t.record(0).append(149, at("2026-12-01T07:30:00"));
  t.record(0).append(148, at("2026-12-02T07:31:00"));
  t.addUser("Bob");
}

// The same as read from its tracker file alone: no dates.
void fillUndated(CWeightTracker& t) {
  fill(t);
  // Bob has no entries, so clearing the dates of record 0 clears them for the whole tracker.
  for (int i = 0; i < t.record(0).count(); ++i) t.record(0).setAddedAt(i, std::nullopt);
}

TEST(TrackerDates, SavedBesideTheFileAndReadBackWithIt) {
  ScratchFolder dir;
  CWeightTracker t;
  fill(t);
  ASSERT_TRUE(t.save(dir.file("wt.dat")).ok());
  const Bytes dates = testing::fileBytes(dir.file("wt.dates"));
  // The format line has 23 characters, its newline makes 24, and the second line with its newline
  // makes 26.
  EXPECT_EQ(std::string(dates.begin(), dates.end()).substr(0, 26), "Palatix tracker dates 2\n2\n");
  CWeightTracker back;
  const TrackerLoadResult r = back.load(dir.file("wt.dat"));
  EXPECT_EQ(r.dates, DatesState::kMatched);
  ASSERT_EQ(back.count(), 2);
  EXPECT_FALSE(back.record(0).addedAt(0));
  EXPECT_EQ(back.record(0).addedAt(1), at("2026-12-01T07:30:00"));
  EXPECT_EQ(back.record(0).addedAt(2), at("2026-12-02T07:31:00"));

  // No dates file: every entry undated, and that is no fault.
  std::filesystem::remove(dir.file("wt.dates"));
  EXPECT_EQ(back.load(dir.file("wt.dat")).dates, DatesState::kNone);
  // This entry had a date from the load before, so a load without a dates file must also drop the
  // dates already held.
  EXPECT_FALSE(back.record(0).addedAt(1));
  EXPECT_EQ(trackerDatesFileName("x/bpt.dat"), "x/bpt.dates");
  // Only a ".dat" at the very end is replaced. Here it belongs to the folder, so ".dates" is
  // appended to the whole name.
  EXPECT_EQ(trackerDatesFileName("x.dat/f"), "x.dat/f.dates");
}

TEST(TrackerDates, AFileThatDoesNotMatchGivesUndatedEntriesAndKeepsEveryValue) {
  CWeightTracker t;
  fill(t);
  const std::string good = encodeTrackerDates(t);
  // The tracker file as another program might have changed it.
  struct Change {
    const char* what;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*change)(CWeightTracker&);
  };
  // Several changes leave the counts alike, so counting is not enough to find them: replacing 148
  // by 140 still leaves three entries, and the reordered tracker still has two users, Bob and then
  // an Ann without entries.
  const Change changes[] = {
      {"an entry added", [](CWeightTracker& c) { c.record(0).append(147); }},
      {"the last entry replaced", [](CWeightTracker& c) { c.record(0).removeLast(1), c.record(0).append(140); }},
      {"a user renamed", [](CWeightTracker& c) { c.record(1).setName("Rob"); }},
      {"a user added", [](CWeightTracker& c) { c.addUser("Cy"); }},
      {"users in another order", [](CWeightTracker& c) { c.removeUser(0), c.addUser("Ann"); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    CWeightTracker other;
    fillUndated(other);
    c.change(other);
    // Copied before the dates are applied, so that a refused text can be shown to leave the values
    // alone.
    const std::vector<std::uint16_t> values = other.record(0).values();
    EXPECT_EQ(applyTrackerDates(good, other), DatesState::kMismatched);
    EXPECT_EQ(other.record(0).values(), values);
    for (int i = 0; i < other.record(0).count(); ++i) EXPECT_FALSE(other.record(0).addedAt(i));
  }
  // A damaged dates file: every cut and a few bad lines; nothing of it is applied.
  for (std::size_t cut = 0; cut < good.size(); ++cut) {
    CWeightTracker other;
    fillUndated(other);
    // The longest cut lacks just the final character, and even that must be refused. The last
    // entry is checked because its date would be the last one applied.
    ASSERT_EQ(applyTrackerDates(good.substr(0, cut), other), DatesState::kMismatched) << cut;
    EXPECT_FALSE(other.record(0).addedAt(2));
  }
  // One text has an entry line too many after a complete file; the other has an unknown format
  // number, put in by replacing the first 23 characters.
  for (const std::string& bad : {good + "- 1\n", std::string("Palatix tracker dates 3") + good.substr(23)}) {
    CWeightTracker other;
    fillUndated(other);
    EXPECT_EQ(applyTrackerDates(bad, other), DatesState::kMismatched);
  }
  // The counterpart to the refusals above: the unchanged tracker does accept the same text.
  CWeightTracker same;
  fillUndated(same);
  EXPECT_EQ(applyTrackerDates(good, same), DatesState::kMatched);
}

// The readings as typed and a weight history's unit live in the dates file too;
// a dates file of the first version (dates only) still reads.
TEST(TrackerDates, KeepTheReadingsAsTypedAndTheHistorysUnit) {
  CWeightTracker t;
  t.addUser("Ann");
  t.record(0).setUnit(Unit::kKilogram);
  // A Measure is digits, number of decimals and unit, so {724, 1} is 72.4. The tracker itself
  // keeps the whole number 72; 159.6 lb is about 72.39 kg, hence 72 as well.
  t.record(0).append(72, at("2026-12-01T07:30:00"), Measure{{724, 1}, Unit::kKilogram});
  t.record(0).append(72, at("2026-12-01T07:30:00"), Measure{{1596, 1}, Unit::kPound});
  t.record(0).append(71, at("2026-12-01T07:30:00"));
  t.record(0).append(70);
  t.addUser("Bob");
  const std::string text = encodeTrackerDates(t);
  EXPECT_NE(text.find("2026-12-01T07:30:00 1 72.4 kg\n2026-12-01T07:30:00 1 159.6 lb\n2026-12-01T07:30:00 1\n- 1\n"),
            std::string::npos)
      << text;
  CWeightTracker back;
  back.addUser("Ann");
  // The values must repeat those of the encoded tracker, or the text would be refused as a
  // mismatch.
  for (std::uint16_t v : {72, 72, 71, 70}) back.record(0).append(v);
  back.addUser("Bob");
  ASSERT_EQ(applyTrackerDates(text, back), DatesState::kMatched);
  EXPECT_EQ(back.record(0).unit(), Unit::kKilogram);
  EXPECT_EQ(back.record(1).unit(), Unit::kNone);
  EXPECT_EQ(back.record(0).typedAt(0), (Measure{{724, 1}, Unit::kKilogram}));
  EXPECT_EQ(back.record(0).typedAt(1), (Measure{{1596, 1}, Unit::kPound}));
  EXPECT_FALSE(back.record(0).typedAt(2));
  EXPECT_EQ(back.record(0).addedAt(2), at("2026-12-01T07:30:00"));
  EXPECT_EQ(encodeTrackerDates(back), text);
  // Removing an entry takes its typed form with it.
  back.record(0).removeAt(0, 1);
  // Both of the first two entries hold 72, so the typed reading is what tells which one was
  // removed.
  EXPECT_EQ(back.record(0).typedAt(0), (Measure{{1596, 1}, Unit::kPound}));

  // The first version: no unit on the record lines, no typed readings.
  CWeightTracker old;
  fillUndated(old);
  CWeightTracker dated;
  fill(dated);
  std::string v1 = encodeTrackerDates(dated);
  // Swaps the 23 characters of the format line for those of the first version, which have the same
  // length.
  v1.replace(0, 23, "Palatix tracker dates 1");
  // A record line without a unit ends in " -"; erasing two characters leaves its newline. An
  // undated entry starts with its dash and is not touched.
  for (std::size_t at = v1.find(" -\n"); at != std::string::npos; at = v1.find(" -\n")) v1.erase(at, 2);
  EXPECT_EQ(applyTrackerDates(v1, old), DatesState::kMatched) << v1;
  EXPECT_EQ(old.record(0).addedAt(2), at("2026-12-02T07:31:00"));
  // A typed reading is no part of the first version.
  EXPECT_EQ(applyTrackerDates("Palatix tracker dates 1\n1\n" + text.substr(text.find('\n', 26) + 1), old),
            DatesState::kMismatched);
}

TEST(DatedTrackerEntries, GivesTheEntriesOfAPeriodAndTheLatest) {
  ScratchFolder dir;
  CTracker bp;
  bp.addUser("Ann");
  // A blood pressure entry is two values in a row, and both get the same time.
  auto add = [&](std::uint16_t s, std::uint16_t d, std::optional<EntryTime> t) {
    bp.record(0).append(s, t);
    bp.record(0).append(d, t);
  };
  add(130, 85, std::nullopt);
  add(125, 82, at("2026-11-30T21:00:00"));
  add(120, 80, at("2026-12-01T08:00:00"));
  add(118, 79, at("2026-12-07T23:59:59"));
  add(119, 78, at("2026-12-08T00:00:00"));
  // The reader below gets just a kind and a folder, so the file must have the name that belongs to
  // that kind.
  ASSERT_TRUE(bp.save(dir.file("bpt.dat")).ok());

  // The period goes by whole days: the entry of 1 December at 08:00 counts although the start says
  // 12:00, and so does 23:59:59 on the 7th. The final 2 asks for the two latest entries.
  const DatedTrackerEntries got =
      readDatedTrackerEntries(TrackerKind::kPressure, dir.path(), at("2026-12-01T12:00"), at("2026-12-07"), 2);
  EXPECT_TRUE(got.found);
  EXPECT_EQ(got.dates, DatesState::kMatched);
  ASSERT_EQ(got.records.size(), 1u);
  const TrackerRecordEntries& ann = got.records[0];
  EXPECT_EQ(ann.name, "Ann");
  EXPECT_EQ(ann.entryCount, 5);
  EXPECT_EQ(ann.undatedCount, 1);
  ASSERT_EQ(ann.inPeriod.size(), 2u);
  // Numbers start at 1 and count undated entries too, so the undated one is 1 and the first in the
  // period is 3.
  EXPECT_EQ(ann.inPeriod[0].number, 3);
  EXPECT_EQ(ann.inPeriod[0].values, (std::vector<std::uint16_t>{120, 80}));
  EXPECT_EQ(ann.inPeriod[1].added, at("2026-12-07T23:59:59"));
  ASSERT_EQ(ann.latest.size(), 2u);
  // The latest entries run from older to newer and are not limited to the period: this one is from
  // 8 December.
  EXPECT_EQ(ann.latest[1].values, (std::vector<std::uint16_t>{119, 78}));

  const DatedTrackerEntries none =
      readDatedTrackerEntries(TrackerKind::kWeight, dir.path(), at("2026-12-01"), at("2026-12-07"));
  EXPECT_FALSE(none.found);
  EXPECT_TRUE(none.records.empty());
}

}  // namespace
}  // namespace px
