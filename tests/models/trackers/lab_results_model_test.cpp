// The lab results window without a window: adding, refusing, listing by test,
// the graph of one test, deleting, importing, and a damaged file left alone.

#include "models/trackers/lab_results_model.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tracker_test_support.h"

namespace px {
namespace {

using Lab = LabResultsModel;

class LabResultsModelTest : public ::testing::Test {
 protected:
  // Fills every box, so nothing left over from an earlier result takes part in the next one. The
  // time must be one that parseEntryTime can read, since its result is used unchecked.
  void type(Lab& m, const char* test, const char* value, const char* unit, const char* low, const char* high,
            const char* when) {
    m.setText(Lab::kTestEdit, test);
    m.setText(Lab::kValueEdit, value);
    m.setText(Lab::kUnitEdit, unit);
    m.setText(Lab::kLowEdit, low);
    m.setText(Lab::kHighEdit, high);
    m.setTaken(*parseEntryTime(when));
  }
  // The tests name their files without a folder, so this has to be in place before a model is
  // made.
  testing::InScratchFolder here;
  // Shared by all models of a test, so it is cleared before messages are counted a second time.
  testing::Recorder messages;
};

TEST_F(LabResultsModelTest, ResultsAreStoredListedByTestAndGraphed) {
  Lab m(messages);
  EXPECT_TRUE(m.results().empty());
  type(m, "HbA1c", "6.1", "%", "4.0", "5.6", "2026-03-02T08:30");
  ASSERT_TRUE(m.add());
  type(m, "LDL cholesterol", "131", "mg/dL", "", "115", "2026-03-02T08:31");
  ASSERT_TRUE(m.add());
  type(m, "HbA1c", "5.48", "%", "4.0", "5.6", "2026-06-01T09:00");
  ASSERT_TRUE(m.add());
  EXPECT_TRUE(messages.shown.empty());
  // Written at once, and read back by the next window.
  Lab again(messages);
  EXPECT_EQ(again.results(), m.results());
  EXPECT_EQ(m.testChoices(), (std::vector<std::string>{"All tests", "HbA1c", "LDL cholesterol"}));
  // The rows follow the time taken: HbA1c at 08:30, LDL at 08:31, then the HbA1c of June. Row 1 is
  // therefore the LDL result; with no lower limit its range reads "below 115", and 131 lies above
  // that.
  ASSERT_EQ(m.rows().size(), 3u);
  EXPECT_EQ(m.rows()[1].taken, "2026-03-02 08:31");
  EXPECT_EQ(m.rows()[1].value, "131 mg/dL");
  EXPECT_EQ(m.rows()[1].range, "below 115");
  EXPECT_EQ(m.rows()[1].flag, "high");
  // All tests listed: the graph is of the latest result's test, or of the one chosen in the list.
  EXPECT_EQ(m.chart().title(), "HbA1c results");
  m.selectRow(1);
  EXPECT_EQ(m.chart().title(), "LDL cholesterol results");
  EXPECT_EQ(m.chart().numPoints(), 1);
  // Takes the selection away again, so the row chosen above does not affect what follows.
  m.selectRow(-1);

  // Counts in testChoices(), where 0 is "All tests" and 1 is HbA1c. From here on the row numbers
  // count within the filtered list.
  m.chooseTest(1);
  ASSERT_EQ(m.rows().size(), 2u);
  EXPECT_EQ(m.rows()[1].value, "5.48 %");
  // 5.48 lies between 4.0 and 5.6, so there is no flag.
  EXPECT_EQ(m.rows()[1].flag, "");
  EXPECT_EQ(m.chart().title(), "HbA1c results");
  EXPECT_EQ(m.chart().numPoints(), 2);
  EXPECT_FLOAT_EQ(m.chart().value(0, 1), 5.48f);
  EXPECT_EQ(m.chart().labels(), (std::vector<std::string>{"2026-03-02", "2026-06-01"}));
  EXPECT_EQ(m.chart().axes().valueUnit, "%");

  // Selecting a row also puts its values into the boxes, and it is the row that deleteSelected()
  // removes.
  m.selectRow(0);
  EXPECT_EQ(m.text(Lab::kValueEdit), "6.1");
  ASSERT_TRUE(m.deleteSelected());
  EXPECT_EQ(m.results().size(), 2u);
  // A new model reads the file, which shows that the deletion was written and not just made in
  // memory.
  EXPECT_EQ(Lab(messages).results().size(), 2u);
}

// Bad input is refused with a message, the focus put in the box to mend, and
// nothing stored.
TEST_F(LabResultsModelTest, BadInputIsRefusedAndNothingIsStored) {
  Lab m(messages);
  // One fault in each row, with the box that should get the focus; where the limits are the wrong
  // way round (5.7 to 4.0) it is the lower one.
  const struct {
    const char *test, *value, *unit, *low, *high;
    int focus;
  } bad[] = {
      {"", "6.1", "%", "", "", Lab::kTestEdit},
      {"HbA1c", "6.1", "", "", "", Lab::kUnitEdit},
      {"HbA1c", "abc", "%", "", "", Lab::kValueEdit},
      {"HbA1c", "6.1", "%", "5.7", "4.0", Lab::kLowEdit},
  };
  for (const auto& b : bad) {
    messages.shown.clear();
    type(m, b.test, b.value, b.unit, b.low, b.high, "2026-03-02T08:30");
    EXPECT_FALSE(m.add());
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(m.takeFocus(), b.focus);
  }
  EXPECT_TRUE(m.results().empty());
  // The file is first made by a result that is accepted, so refusals do not even leave an empty
  // one.
  EXPECT_FALSE(std::filesystem::exists("lab.dat"));
}

TEST_F(LabResultsModelTest, ImportAddsTheCsvsResultsAndADamagedFileIsLeftAlone) {
  const std::string csv = "date,test,value,unit,low,high\r\n2026-01-05,Vitamin D,42.5,nmol/L,50,\r\n";
  testing::putFile("results.csv", Bytes(csv.begin(), csv.end()));
  {
    Lab m(messages);
    ASSERT_TRUE(m.importCsv("results.csv"));
    ASSERT_EQ(m.results().size(), 1u);
    // The limits are 50 and none, and 42.5 is below 50.
    EXPECT_EQ(m.rows()[0].flag, "low");
    // The date came without a time and is written out as midnight; the empty upper limit stays
    // empty.
    EXPECT_EQ(m.exportCsv(), "date,test,value,unit,low,high\r\n2026-01-05T00:00,Vitamin D,42.5,nmol/L,50,\r\n");
    const std::string faulty = "date,test,value,unit,low,high\r\n2026-01-05,Vitamin D,42.5,,50,\r\n";
    testing::putFile("bad.csv", Bytes(faulty.begin(), faulty.end()));
    messages.shown.clear();
    EXPECT_FALSE(m.importCsv("bad.csv"));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("bad.csv, line 2:"), std::string::npos) << messages.shown[0].text;
    EXPECT_EQ(m.results().size(), 1u);
  }
  const std::string damaged = "Palatix lab results 1\ngarbage\n";
  testing::putFile("lab.dat", Bytes(damaged.begin(), damaged.end()));
  messages.shown.clear();
  Lab m(messages);
  // Making the model is enough to get the message, as it reads the file at once.
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.shown[0].text.find("lab.dat is damaged (line 2"), std::string::npos) << messages.shown[0].text;
  EXPECT_TRUE(m.damaged());
  EXPECT_FALSE(m.enabled(Lab::kAddButton));
  type(m, "HbA1c", "6.1", "%", "", "", "2026-03-02T08:30");
  // Adding is refused by the call itself, not only by the disabled button; a write here would
  // replace whatever could still be recovered from the damaged file.
  EXPECT_FALSE(m.add());
  EXPECT_EQ(testing::readText("lab.dat"), damaged);
}

// A result that cannot be written is told, and neither the file nor the list changes.
TEST_F(LabResultsModelTest, AFailedWriteIsToldAndChangesNothing) {
  const std::string file = "Palatix lab results 1\n2026-03-02T08:30\tHbA1c\t6.1\t%\t4.0\t5.6\n";
  testing::putFile("lab.dat", Bytes(file.begin(), file.end()));
  // The file can still be read, so the model loads its one result, but writing to it fails.
  std::filesystem::permissions("lab.dat", std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  Lab m(messages);
  ASSERT_EQ(m.results().size(), 1u);
  type(m, "LDL cholesterol", "131", "mg/dL", "", "115", "2026-03-02T08:31");
  EXPECT_FALSE(m.add());
  // Loading said nothing, so this single message comes from the failed add.
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::kStop);
  // The list keeps to what the file holds: the new result does not stay in memory when it could
  // not be written.
  EXPECT_EQ(m.results().size(), 1u);
  EXPECT_EQ(testing::readText("lab.dat"), file);
}

}  // namespace
}  // namespace px
