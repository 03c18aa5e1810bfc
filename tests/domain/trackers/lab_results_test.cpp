// Lab results: what a typed result must hold, its file and its CSV.

#include "domain/trackers/lab_results.h"

#include <gtest/gtest.h>

#include "domain/core/scratch_folder.h"

namespace px {
namespace {

EntryTime at(const char* iso) { return *parseEntryTime(iso); }

LabResult result(const char* when, const char* test, const char* value, const char* unit, const char* low,
                 const char* high) {
  std::string message;
  const std::optional<LabResult> r = readLabInput({test, value, unit, low, high, at(when)}, &message);
  EXPECT_TRUE(r) << message;
  return r.value_or(LabResult{});
}

// A result without a name or a unit, a value or range end that is no number and
// a range whose low end is above its high end are refused, each with its message.
TEST(LabResults, TypedResultsAreCheckedAndKeptAsTyped) {
  const LabResult hba1c = result("2026-03-02T08:30", " HbA1c ", "6.10", "%", "4.0", "5,6");
  EXPECT_EQ(hba1c.test, "HbA1c");
  EXPECT_EQ(decimalText(hba1c.value), "6.10");  // decimals as typed
  EXPECT_EQ(decimalText(*hba1c.high), "5.6");
  EXPECT_EQ(labFlagOf(hba1c), LabFlag::kAbove);
  EXPECT_EQ(labRangeText(hba1c), "4.0 to 5.6");
  EXPECT_EQ(labFlagOf(result("2026-03-02", "LDL", "115.0", "mg/dL", "", "115")), LabFlag::kWithin);  // bound included
  EXPECT_EQ(labFlagOf(result("2026-03-02", "Vitamin D", "42.5", "nmol/L", "50", "")), LabFlag::kBelow);
  EXPECT_EQ(labFlagOf(result("2026-03-02", "Ferritin", "80", "ng/mL", "", "")), LabFlag::kNoRange);

  const struct {
    LabInput in;
    const char* message;
  } refused[] = {
      {{"", "6.1", "%", "", "", {}}, "Please type the name of the test, such as HbA1c."},
      {{"HbA1c", "6.1", " ", "", "", {}},
       "Please type the unit of the value, as the laboratory gives it (%, mg/dL, nmol/L)."},
      {{"HbA1c", "6.1x", "%", "", "", {}},
       "\"6.1x\" is not a number. Type it with at most one decimal point and six decimals, as 5.7."},
      {{"HbA1c", "-1", "%", "", "", {}},
       "\"-1\" is not a number. Type it with at most one decimal point and six decimals, as 5.7."},
      {{"HbA1c", "6.1", "%", "5.7", "4.0", {}},
       "The reference range's low end 5.7 is above its high end 4.0. Nothing was stored."},
      {{"Hb\tA1c", "6.1", "%", "", "", {}},
       "\"Hb\\x09A1c\" cannot be kept: a name or unit is at most 100 characters, without tabs or line breaks."},
  };
  for (const auto& c : refused) {
    std::string message;
    EXPECT_FALSE(readLabInput(c.in, &message)) << c.message;
    EXPECT_EQ(message, c.message);
  }
}

// The file keeps every result byte for byte, sorted by date; a damaged file is
// refused with its line, and a change is applied to the file as it is on disk.
TEST(LabResults, TheFileRoundTripsAndAChangeKeepsWhatAnotherProgramWrote) {
  const std::vector<LabResult> results = {result("2026-03-02T08:30", "HbA1c", "6.1", "%", "4.0", "5.6"),
                                          result("2026-03-02T08:30", "LDL cholesterol", "131", "mg/dL", "", "115")};
  const std::string text = encodeLabResults(results);
  EXPECT_EQ(text,
            "Palatix lab results 1\n"
            "2026-03-02T08:30\tHbA1c\t6.1\t%\t4.0\t5.6\n"
            "2026-03-02T08:30\tLDL cholesterol\t131\tmg/dL\t\t115\n");
  std::vector<LabResult> back;
  ASSERT_TRUE(decodeLabResults(text, back).ok);
  EXPECT_EQ(back, results);

  const struct {
    const char* text;
    int line;
  } damaged[] = {
      {"Palatix lab results 2\n", 1},
      {"Palatix lab results 1\n2026-03-02T08:30\tHbA1c\t6.1\t%\t5.7\t4.0\n", 2},
      {"Palatix lab results 1\n2026-03-02T08:30\t\t6.1\t%\t\t\n", 2},
      {"Palatix lab results 1\n2026-03-02T08:30\tHbA1c\t6.1\t%\t\t\n2026-13-02\tX\t1\tg\t\t\n", 3},
      {"Palatix lab results 1\n2026-03-02T08:30\tHbA1c\t6.1\t%\t\n", 2},
      {"Palatix lab results 1\n2026-03-02T08:30\tHbA1c\t6.1\t%\t\t", 2},  // no line feed at the end
  };
  {
    // An empty file holds no results and is no damage.
    std::vector<LabResult> out = results;
    EXPECT_TRUE(decodeLabResults("", out).ok);
    EXPECT_TRUE(out.empty());
  }
  for (const auto& d : damaged) {
    std::vector<LabResult> out = results;
    const LabReadResult r = decodeLabResults(d.text, out);
    EXPECT_FALSE(r.ok) << d.text;
    EXPECT_EQ(r.line, d.line) << d.text;
    EXPECT_TRUE(out.empty());
  }

  testing::ScratchFolder dir;
  const std::string path = dir.file("lab.dat");
  std::vector<LabResult> after;
  LabReadResult fault;
  ASSERT_TRUE(changeLabResults(
                  path, [&](std::vector<LabResult>& all) { all = results; }, &after, &fault)
                  .ok());
  // Another program adds a result meanwhile; the next change starts from it.
  const std::string more = text + "2026-01-10T09:00\tVitamin D\t42.5\tnmol/L\t50\t\n";
  testing::putFile(path, Bytes(more.begin(), more.end()));
  ASSERT_TRUE(changeLabResults(
                  path, [](std::vector<LabResult>& all) { all.erase(all.begin()); }, &after, &fault)
                  .ok());
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0].test, "Vitamin D");  // sorted by date: January first
  EXPECT_EQ(after[1].test, "LDL cholesterol");
  EXPECT_EQ(testing::readText(path), encodeLabResults(after));
  // A damaged file is never replaced.
  const std::string bad = "Palatix lab results 1\nnot a result\n";
  testing::putFile(path, Bytes(bad.begin(), bad.end()));
  EXPECT_EQ(changeLabResults(
                path, [](std::vector<LabResult>& all) { all.clear(); }, &after, &fault)
                .error,
            FileError::kBadFormat);
  EXPECT_EQ(fault.line, 2);
  EXPECT_EQ(testing::readText(path), bad);
}

// Every file a change writes can be read again: results that would make the file
// longer than the reader takes are refused and the file kept; a longer file put
// there by hand is not read, and not replaced.
TEST(LabResults, NoChangeWritesAFileTooLongToReadAgain) {
  const LabResult one = result("2026-03-02T08:30", std::string(100, 'T').c_str(), "6.1", "%", "4.0", "5.6");
  const std::size_t header = encodeLabResults({}).size(), line = encodeLabResults({one}).size() - header;
  const std::size_t fits = (kMaxLabFileBytes - header) / line;
  testing::ScratchFolder dir;
  const std::string path = dir.file("lab.dat");
  std::vector<LabResult> after;
  LabReadResult fault;
  ASSERT_TRUE(changeLabResults(
                  path, [&](std::vector<LabResult>& all) { all.assign(fits, one); }, &after, &fault)
                  .ok());
  std::vector<LabResult> read;
  ASSERT_TRUE(loadLabResults(path, read, &fault).ok());
  EXPECT_EQ(read.size(), fits);
  const std::string full = testing::readText(path);
  EXPECT_EQ(changeLabResults(
                path, [&](std::vector<LabResult>& all) { all.push_back(one); }, &after, &fault)
                .error,
            FileError::kTooManyEntries);
  EXPECT_EQ(testing::readText(path), full);

  const std::string longer = full + std::string(line, '\n');
  testing::putFile(path, Bytes(longer.begin(), longer.end()));
  EXPECT_EQ(loadLabResults(path, read, &fault).error, FileError::kTooManyEntries);
  EXPECT_EQ(changeLabResults(
                path, [](std::vector<LabResult>& all) { all.clear(); }, &after, &fault)
                .error,
            FileError::kTooManyEntries);
  EXPECT_EQ(testing::readText(path).size(), longer.size());
}

TEST(LabResults, CsvRoundTripsAndRefusesAFaultyRowWithItsLine) {
  const std::vector<LabResult> results = {result("2026-03-02T08:30", "LDL, direct", "131", "mg/dL", "", "115"),
                                          result("2026-03-03T00:00", "HbA1c", "6.10", "%", "4.0", "5.6")};
  const std::string csv = labResultsCsv(results);
  EXPECT_EQ(csv,
            "date,test,value,unit,low,high\r\n"
            "2026-03-02T08:30,\"LDL, direct\",131,mg/dL,,115\r\n"
            "2026-03-03T00:00,HbA1c,6.10,%,4.0,5.6\r\n");
  std::vector<LabResult> back;
  ASSERT_TRUE(readLabResultsCsv(csv, back).ok);
  EXPECT_EQ(back, results);
  ASSERT_TRUE(readLabResultsCsv("date,test,value,unit,low,high\n2026-03-03,HbA1c,6.10,%,4.0,5.6\n", back).ok);
  EXPECT_EQ(back, std::vector<LabResult>{results[1]});  // a date alone is midnight

  const struct {
    const char* csv;
    int line;
  } faulty[] = {
      {"date,test,value\n", 1},
      {"date,test,value,unit,low,high\n2026-03-03,,6.1,%,,\n", 2},
      {"date,test,value,unit,low,high\n2026-03-03,HbA1c,6.1,,,\n", 2},
      {"date,test,value,unit,low,high\n2026-03-03,HbA1c,6.1,%,,\n2026-03-03,HbA1c,6.1,%,6,5\n", 3},
  };
  for (const auto& c : faulty) {
    const LabReadResult r = readLabResultsCsv(c.csv, back);
    EXPECT_FALSE(r.ok) << c.csv;
    EXPECT_EQ(r.line, c.line) << c.csv;
    EXPECT_TRUE(back.empty());
  }
}

}  // namespace
}  // namespace px
