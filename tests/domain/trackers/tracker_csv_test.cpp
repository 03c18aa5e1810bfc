/*
 * Checks that tracker collections go out as CSV and come back without loss, and that a faulty CSV
 * is refused as a whole. trackerCsv writes a header that depends on the kind, then a row for each
 * entry with the record's name and a number counted from 1; a record without values becomes a
 * single row with entry 0. readTrackerCsv replaces what the collection held, and on a fault leaves
 * it empty and gives the line and a message.
 */
#include "domain/trackers/tracker_csv.h"

#include <gtest/gtest.h>

#include "domain/trackers/tracker_dates.h"

namespace px {
namespace {

TEST(TrackerCsv, ExportsEveryEntryEmptyRecordsAndIncompleteLastEntries) {
  CDietTracker t;
  t.addUser("Ann");
  // A diet entry is four values, so these fill entry 1; the two appended below start entry 2,
  // whose missing columns are written empty.
  for (std::uint16_t v : {204, 1024, 651, 2000}) t.record(0).append(v);
  for (std::uint16_t v : {1, 2})
    t.record(0).append(v, parseEntryTime("2026-12-25T09:20:05"));  // a foreign, incomplete last day
  // The comma and the quotes force a quoted field with the inner quotes doubled. Without values
  // the record would have no row at all, so entry 0 stands for it.
  t.addUser("Smith, \"Bo\"");
  EXPECT_EQ(trackerCsv(t, TrackerKind::kDiet),
            "name,entry,protein_kcal,carbohydrate_kcal,fat_kcal,total_kcal,date,typed\r\n"
            "Ann,1,204,1024,651,2000,,\r\n"
            "Ann,2,1,2,,,2026-12-25T09:20:05,\r\n"
            "\"Smith, \"\"Bo\"\"\",0,,,,,,\r\n");
  CWeightTracker w;
  EXPECT_EQ(trackerCsv(w, TrackerKind::kWeight), "name,entry,weight,date,typed\r\n");
  w.addUser("Ann");
  // A Measure is its digits and the number of decimals: {724, 1} is 72.4. The weight column keeps
  // the record's whole number, here in pounds (72.4 kg is 159.6 lb, rounded to 160), and the typed
  // column what was entered.
  w.record(0).append(160, parseEntryTime("2026-12-25T09:20:00"), Measure{{724, 1}, Unit::kKilogram});
  w.record(0).append(159);
  EXPECT_EQ(trackerCsv(w, TrackerKind::kWeight),
            "name,entry,weight,date,typed\r\n"
            "Ann,1,160,2026-12-25T09:20:00,72.4 kg\r\n"
            "Ann,2,159,,\r\n");
}

// A blood pressure CSV says each reading's class, the higher row where the two
// values fall in different ones; the column is not read back, and a CSV without
// it reads as before.
TEST(TrackerCsv, PressuresCarryTheirClass) {
  CTracker t;
  t.addUser("Ann");
  // Two values make a reading, so the seven give three whole ones and a lone 90, which gets no
  // class. In 140/82 the systolic value decides: 84 in the next reading gives no more than High
  // normal, so 82 cannot be what makes it Stage 1.
  for (std::uint16_t v : {140, 82, 132, 84, 185, 95, 90}) t.record(0).append(v);  // the last one incomplete
  const std::string csv = trackerCsv(t, TrackerKind::kPressure);
  EXPECT_EQ(csv,
            "name,entry,systolic,diastolic,date,typed,class\r\n"
            "Ann,1,140,82,,,Stage 1 hypertension\r\n"
            "Ann,2,132,84,,,High normal\r\n"
            "Ann,3,185,95,,,Stage 3 hypertension\r\n"
            "Ann,4,90,,,,\r\n");
  CTracker back;
  const CsvReadResult r = readTrackerCsv(csv, TrackerKind::kPressure, back);
  ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
  // Equal values, the lone 90 included, show that the class column was passed over and not taken
  // for a reading.
  EXPECT_EQ(back.record(0).values(), t.record(0).values());
  // The class is no column of the other kinds.
  CTracker sugar;
  const CsvReadResult s =
      readTrackerCsv("name,entry,glucose,date,typed,class\nF,1,95,,,Normal\n", TrackerKind::kSugar, sugar);
  EXPECT_FALSE(s.ok);
  EXPECT_EQ(s.line, 1);
}

// The typed column: read back as typed; it gives the whole number where that
// column is empty, in the weight history's unit (which the rows tell) or in
// mg/dL for blood sugar; CSVs without it read as before.
TEST(TrackerCsv, TypedReadingsGiveTheWholeNumbersAndMustAgreeWithThem) {
  struct Case {
    TrackerKind kind;
    const char* csv;
    std::vector<std::uint16_t> values;
    std::vector<const char*> typed;  // "" where none
    Unit unit;                       // the record's own unit
  };
  // The rows tell a weight history's unit. In the second case 160 beside 72.4 kg agrees only in
  // pounds, so the reading of 150 lb gives 150. In the third, 72 beside 72.4 kg means kilograms,
  // so 159.6 lb is stored as 72. Where no whole number is given, as in the fourth, the typed unit
  // decides and 159.6 lb rounds to 160.
  const Case cases[] = {
      {TrackerKind::kWeight,
       "name,entry,weight,date,typed\nAnn,1,,,72.4 kg\nAnn,2,73,,\n",
       {72, 73},
       {"72.4 kg", ""},
       Unit::kKilogram},
      {TrackerKind::kWeight,
       "name,entry,weight,date,typed\nAnn,1,160,,72.4 kg\nAnn,2,,,150 lb\n",
       {160, 150},
       {"72.4 kg", "150 lb"},
       Unit::kPound},
      {TrackerKind::kWeight,
       "name,entry,weight,date,typed\nAnn,1,72,,72.4 kg\nAnn,2,,,159.6 lb\n",
       {72, 72},
       {"72.4 kg", "159.6 lb"},
       Unit::kKilogram},
      {TrackerKind::kWeight, "name,entry,weight,date,typed\nAnn,1,,,159.6lbs\n", {160}, {"159.6 lb"}, Unit::kPound},
      {TrackerKind::kSugar,
       "name,entry,glucose,date,typed\nFasting,1,,2026-12-25,5.6 mmol/L\nFasting,2,101,,101 mg/dl\n",
       {101, 101},
       {"5.6 mmol/L", "101 mg/dL"},
       Unit::kNone},
      // Without the typed column, or without a date either: as before.
      {TrackerKind::kWeight, "name,entry,weight,date\nAnn,1,150,\n", {150}, {""}, Unit::kNone},
      {TrackerKind::kSugar, "name,entry,glucose\nFasting,1,95\n", {95}, {""}, Unit::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.csv);
    auto t = makeTrackerCollection(c.kind);
    const CsvReadResult r = readTrackerCsv(c.csv, c.kind, *t);
    ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
    ASSERT_EQ(t->count(), 1);
    EXPECT_EQ(t->record(0).values(), c.values);
    for (std::size_t i = 0; i < c.typed.size(); ++i) {
      // measureText writes one spelling for each unit, so 159.6lbs in the CSV is expected as 159.6
      // lb, and mg/dl as mg/dL.
      const std::optional<Measure> m = t->record(0).typedAt(static_cast<int>(i));
      EXPECT_EQ(m ? measureText(*m) : std::string(), c.typed[i]) << i;
    }
    // Blood sugar stays at kNone because its whole numbers are in mg/dL whatever unit was typed. A
    // weight history without typed readings stays there too, as nothing in its rows tells the
    // unit.
    EXPECT_EQ(t->record(0).unit(), c.unit);
  }
  // Faulty rows, refused with their line; nothing is built.
  const struct {
    TrackerKind kind;
    const char* csv;
    int line;
    const char* message;
  } faults[] = {
      {TrackerKind::kWeight, "name,entry,weight,date,typed\nAnn,1,150,,72.4 kg\n", 2,
       "the weight \"150\" does not agree with \"72.4 kg\", which is 72 kg"},
      {TrackerKind::kWeight, "name,entry,weight,date,typed\nAnn,1,72,,72.4 kg\nAnn,2,150,,150 lb\n", 3,
       "the weight \"150\" does not agree with \"150 lb\", which is 68 kg"},
      {TrackerKind::kSugar, "name,entry,glucose,date,typed\nF,1,100,,5.6 mmol/L\n", 2,
       "the glucose \"100\" does not agree with \"5.6 mmol/L\", which is 101 mg/dL"},
      {TrackerKind::kSugar, "name,entry,glucose,date,typed\nF,1,,,5.6 kg\n", 2,
       "the typed reading \"5.6 kg\" is not a number and a unit, as 5.6 mmol/L or 101 mg/dL"},
      {TrackerKind::kWeight, "name,entry,weight,date,typed\nAnn,1,,,72.4\n", 2,
       "the typed reading \"72.4\" is not a number and a unit, as 72.4 kg or 159.6 lb"},
      {TrackerKind::kPressure, "name,entry,systolic,diastolic,date,typed\nAnn,1,120,80,,120/80\n", 2,
       "the reading \"120/80\" is typed, but pressure entries are whole numbers only (leave the typed column empty)"},
      {TrackerKind::kWeight, "name,entry,weight,date,typed\nAnn,0,,,72 kg\n", 2,
       "entry 0 stands for a record without values, but has a typed reading"},
  };
  for (const auto& f : faults) {
    SCOPED_TRACE(f.csv);
    auto t = makeTrackerCollection(f.kind);
    const CsvReadResult r = readTrackerCsv(f.csv, f.kind, *t);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, f.line);
    EXPECT_EQ(r.message, f.message);
    EXPECT_EQ(t->count(), 0);
  }
}

TEST(TrackerCsv, RoundTripsEveryFileByteForByte) {
  struct Case {
    TrackerKind kind;
    std::unique_ptr<TrackerCollection> file;
  };
  std::vector<Case> cases;
  for (TrackerKind kind : kWholeNumberKinds) {
    auto t = makeTrackerCollection(kind);
    const int k = valuesPerEntry(kind);
    t->addUser("Bob");
    // Three whole entries of k values. With k = 2, i = 0 and 1 are the undated entry, 2 and 3 the
    // one with a time, 4 and 5 the one with a date alone; the values of one entry share their
    // date.
    for (int i = 0; i < 3 * k; ++i)  // the first entry undated, the others dated
      t->record(0).append(static_cast<std::uint16_t>(100 + i),
                          i < k ? std::nullopt : parseEntryTime(i < 2 * k ? "2026-12-01T08:00:00" : "2026-12-02"));
    // A typed reading must agree with the whole number beside it, or the import would refuse the
    // row. These kinds have one value per entry, so index 1 holds 100 + 1 = 101, and both measures
    // are chosen to round to that.
    if (const std::optional<Quantity> q = trackerDescriptor(kind).reading) {
      // A reading as typed, and a weight history's own unit.
      t->record(0).setTypedAt(1, *q == Quantity::kBodyWeight ? Measure{{1006, 1}, Unit::kKilogram}  // 101
                                                             : Measure{{56, 1}, Unit::kMmolPerL});  // 101 mg/dL
      // A kind without a fixed file unit needs the record to name its own. 101 agrees with 100.6
      // kg only in kilograms; in pounds it would have to be 222.
      if (trackerDescriptor(kind).fileUnit == Unit::kNone) t->record(0).setUnit(unitsOf(*q).back());
    }
    // In the CSV only the entry number going back to 1 parts this record from the one before it.
    t->addUser("Bob");  // the same name right after: a record of its own
    // 65535 and 0 are the two ends of the range a value can have; the 0 must come back as a value
    // and not as an empty column.
    t->record(1).append(65535);
    t->record(1).append(0);
    t->addUser("");  // no name, no values
    // A line break, a comma, quotes, a byte that is not valid UTF-8 and a control byte must all
    // come back unchanged. The length 23 counts each of them.
    t->addUser(std::string("line\r\nbreak, \"quote\" \xff\x01", 23));
    t->record(3).append(7);
    t->addUser(std::string(300, 'n'));
    for (int i = 0; i < k + 1; ++i) t->record(4).append(9);  // incomplete last entry when k > 1
    cases.push_back({kind, std::move(t)});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    Bytes original;
    ASSERT_TRUE(c.file->encode(original).ok());
    const std::string csv = trackerCsv(*c.file, c.kind);
    auto back = makeTrackerCollection(c.kind);
    const CsvReadResult r = readTrackerCsv(csv, c.kind, *back);
    ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
    Bytes again;
    ASSERT_TRUE(back->encode(again).ok());
    EXPECT_EQ(again, original);
    // The dates have an encoding of their own, so they are compared separately from the file's
    // bytes.
    EXPECT_EQ(encodeTrackerDates(*back), encodeTrackerDates(*c.file));
  }
}

TEST(TrackerCsv, ImportsWithOrWithoutDates) {
  CTracker t;
  CsvReadResult r = readTrackerCsv(
      "name,entry,glucose,date\r\nFasting,1,95,\r\nFasting,2,101,2026-12-24\r\n"
      "Fasting,3,99,2026-12-25T07:05\r\nNight,0,,\r\n",
      TrackerKind::kSugar, t);
  ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
  ASSERT_EQ(t.count(), 2);
  // An empty date column leaves the entry undated, a date alone means midnight, and a time without
  // seconds means second 0.
  EXPECT_FALSE(t.record(0).addedAt(0));
  EXPECT_EQ(t.record(0).addedAt(1), parseEntryTime("2026-12-24T00:00:00"));
  EXPECT_EQ(t.record(0).addedAt(2), parseEntryTime("2026-12-25T07:05:00"));
  // The collection still holds the dated records from above, so this also shows that a read
  // replaces them and does not add to them.
  r = readTrackerCsv("name,entry,glucose\r\nFasting,1,95\r\n", TrackerKind::kSugar, t);  // a CSV from before dates
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_FALSE(t.record(0).anyDated());

  const std::string head = "name,entry,systolic,diastolic,date\r\n";
  struct Case {
    std::string csv;
    int line;
  };
  const Case cases[] = {
      {head + "Bob,1,120,80,2026-02-30\r\n", 2},
      {head + "Bob,1,120,80,25.12.2026\r\n", 2},
      {head + "Bob,1,120,80\r\n", 2},                 // the date column missing in a row
      {head + "Bob,0,,,2026-12-25\r\n", 2},           // a record without values has no date
      {"name,entry,date,systolic,diastolic\r\n", 1},  // only last
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.csv);
    CTracker p;
    r = readTrackerCsv(c.csv, TrackerKind::kPressure, p);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, c.line) << r.message;
  }
}

TEST(TrackerCsv, AcceptsLineFeedsAndNoFinalLineBreak) {
  CTracker t;
  const CsvReadResult r =
      readTrackerCsv("name,entry,systolic,diastolic\nBob,1,120,80\nBob,2,125,82", TrackerKind::kPressure, t);
  ASSERT_TRUE(r.ok) << r.message;
  ASSERT_EQ(t.count(), 1);
  // Rows with the same name and rising entry numbers join into one record, whose values lie one
  // after another, two to each pressure entry.
  EXPECT_EQ(t.record(0).values(), (std::vector<std::uint16_t>{120, 80, 125, 82}));
}

TEST(TrackerCsv, RefusesFaultyRowsWithTheirLineNumber) {
  const std::string head = "name,entry,systolic,diastolic\r\n";
  struct Case {
    std::string csv;
    int line;
  };
  const Case cases[] = {
      {"", 1},
      {"name,entry,weight\r\n", 1},  // another kind's header
      {"name,entry,systolic\r\nBob,1,120\r\n", 1},
      {head + "Bob,1,120,80\r\nBob,3,120,80\r\n", 3},  // entries must count 1, 2, 3
      {head + "Bob,2,120,80\r\n", 2},
      {head + "Bob,1,120,80\r\nAnn,2,120,80\r\n", 3},  // another name starts at 1
      {head + "Bob,1,120,65536\r\n", 2},
      {head + "Bob,1,-1,80\r\n", 2},
      {head + "Bob,1, 120,80\r\n", 2},
      {head + "Bob,1,1.5,80\r\n", 2},
      {head + "Bob,x,120,80\r\n", 2},
      {head + "Bob,1,120\r\n", 2},  // a missing column
      {head + "Bob,1,120,80,7\r\n", 2},
      {head + "Bob,1,,80\r\n", 2},                                // a value after an empty column
      {head + "Bob,1,,\r\n", 2},                                  // an entry without values
      {head + "Bob,0,120,\r\n", 2},                               // entry 0 holds no values
      {head + "Bob,1,120,80\r\nBob,2,125,\r\nBob,3,1,2\r\n", 3},  // only the last entry may be short
      {head + "\"Bob,1,120,80\r\n", 2},                           // an open quote
      {head + "\"Bob\"x,1,120,80\r\n", 2},
      {head + "Bob,1,120,80\r\n\r\n", 3},                        // an empty line
      {head + "\"two\nlines\",1,120,80\r\nBo\"b,1,1,1\r\n", 4},  // lines inside quotes count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.csv);
    CTracker t;
    // Something to lose: after a refusal neither this record nor the valid rows before the fault
    // may remain.
    t.addUser("stale");
    const CsvReadResult r = readTrackerCsv(c.csv, TrackerKind::kPressure, t);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, c.line) << r.message;
    EXPECT_FALSE(r.message.empty());
    EXPECT_EQ(t.count(), 0);
  }
}

TEST(TrackerCsv, SkipsAByteOrderMarkAndEscapesControlsInMessages) {
  CTracker t;
  // If the mark were kept it would become part of the first column's name, and the header would
  // not match.
  CsvReadResult r = readTrackerCsv("\xEF\xBB\xBFname,entry,glucose\r\nFasting,1,95\r\n", TrackerKind::kSugar, t);
  ASSERT_TRUE(r.ok) << r.message;
  ASSERT_EQ(t.count(), 1);
  EXPECT_EQ(t.record(0).name(), "Fasting");

  // The row is refused because its record starts at entry 2. Its name holds an escape and a bell
  // byte, which could act on a terminal showing the message, so they must appear there as plain
  // text.
  r = readTrackerCsv("name,entry,glucose\r\n\x1b]0;x\x07,2,95\r\n", TrackerKind::kSugar, t);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message.find('\x1b'), std::string::npos) << r.message;
  EXPECT_NE(r.message.find("\"\\x1b]0;x\\x07\""), std::string::npos) << r.message;
  r = readTrackerCsv("\x1b[31mname,entry,glucose\r\n", TrackerKind::kSugar, t);
  // 68 is the length of the expected text, so the message may go on after it.
  EXPECT_EQ(r.message.substr(0, 68), "the header is \"\\x1b[31mname,entry,glucose\", not \"name,entry,glucose\"");
}

TEST(TrackerCsv, ImportsAsManyRecordsAsTheFileHoldsAndRefusesTheNext) {
  std::string csv = "name,entry,glucose\r\n";
  // Each row says entry 1 and so starts a record of its own, though the names are all alike.
  for (int i = 0; i < kMaxTrackerCount; ++i) csv += "t,1,95\r\n";
  CTracker t;
  CsvReadResult r = readTrackerCsv(csv, TrackerKind::kSugar, t);
  ASSERT_TRUE(r.ok) << r.line << ": " << r.message;
  ASSERT_EQ(t.count(), kMaxTrackerCount);
  Bytes written;
  EXPECT_TRUE(t.encode(written).ok());  // what is imported can be written

  // A record without values takes a place like any other, so this row is one too many.
  csv += "t,0,\r\n";
  r = readTrackerCsv(csv, TrackerKind::kSugar, t);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.line, kMaxTrackerCount + 2);
  EXPECT_EQ(t.count(), 0);
}

// The folder plays no part, but the file name must match to its end, so a .bak copy has no kind.
// Kind names are matched with their case.
TEST(TrackerCsv, KindsByNameAndFile) {
  EXPECT_EQ(trackerKindOfFile("/home/a/wt.dat"), TrackerKind::kWeight);
  EXPECT_EQ(trackerKindOfFile("dt.dat"), TrackerKind::kDiet);
  EXPECT_EQ(trackerKindOfFile("x/bpt.dat"), TrackerKind::kPressure);
  EXPECT_EQ(trackerKindOfFile("bst.dat"), TrackerKind::kSugar);
  EXPECT_EQ(trackerKindOfFile("/home/a/lab.dat"), TrackerKind::kLab);
  EXPECT_FALSE(trackerKindOfFile("wt.dat.bak"));
  EXPECT_EQ(trackerKindNamed("sugar"), TrackerKind::kSugar);
  EXPECT_EQ(trackerKindNamed("lab"), TrackerKind::kLab);
  EXPECT_FALSE(trackerKindNamed("Weight"));
}

}  // namespace
}  // namespace px
