// palatix-cli library and recipe, run as separate programs in a scratch folder.

#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "domain/day/day.h"
#include "domain/day/document_file.h"
#include "domain/core/scratch_folder.h"
#include "program_run.h"

namespace px {
namespace {

using testing::readText;
using testing::ScratchFolder;

// Searches and shows foods of the built-in library, adds them to the personal food file, and turns
// a meal of a saved day into a personal food, each by running the program and comparing its output
// and files. Adding and recipes both append to userfood.txt and print the new food's id, a tab and
// the line as stored. Ids count up from 643, the first line of that file, so the tests can lead a
// printed id back to its line. Wrong input must leave the file as it was.
class CliLibraryTest : public ::testing::Test {
 protected:
  // The output is captured in the second folder, so it does not lie among the program's own files.
  testing::ProgramRun cli(const std::string& args) {
    return testing::runCommand("cd '" + dir.path() + "' && HOME='" + dir.path() + "' XDG_CONFIG_HOME='" +
                                   dir.file("config") + "' '" PALATIX_CLI "' " + args,
                               outputs.file("out"), outputs.file("err"));
  }
  std::string userfood() const { return readText(dir.file("userfood.txt")); }
  ScratchFolder dir;
  // Kept apart from dir because one test takes away write permission there and still has to
  // capture what the program says.
  ScratchFolder outputs;
};

TEST_F(CliLibraryTest, SearchPrintsBestFirstAndNothingWhenNothingMatches) {
  auto r = cli("library search raw carrots --top 2");
  ASSERT_EQ(r.status, 0) << r.err;
  // Each line has the id, name, group and first measure, with tabs between. The words match in any
  // order: "raw carrots" finds "Carrots, raw".
  EXPECT_EQ(r.out,
            "11124\tCarrots, raw\tVegetables and Vegetable Products\t1 cup chopped\n"
            "11960\tCarrots, baby, raw\tVegetables and Vegetable Products\t1 large\n");
  r = cli("library search bananas --group 0900 --top 1");
  EXPECT_EQ(r.out, "09040\tBananas, raw\tFruits and Fruit Juices\t1 cup, mashed\n");
  r = cli("library search zzqqxx");
  // A search without a match is an answer, not an error: status 0 and no output.
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "");
}

TEST_F(CliLibraryTest, ShowListsNutrientsPer100gAndNumberedMeasures) {
  const auto r = cli("library show 11124");
  ASSERT_EQ(r.status, 0) << r.err;
  // Searching backwards from position 0 can match only at the start, so this tests how the output
  // begins.
  EXPECT_EQ(r.out.rfind("11124\tCarrots, raw\tVegetables and Vegetable Products\nper 100 g:\nEnergy\t41.0\tCalories\n"
                        "Protein\t0.93\tg\n",
                        0),
            0u)
      << r.out;
  EXPECT_NE(r.out.find("Vit A\t1671\tmcg RE\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("measures:\n1\t1 cup chopped\t128 g\n2\t1 cup grated\t110 g\n"), std::string::npos);
  // The numbers are those --measure takes. This food's measures end at 9, and a test below has 10
  // refused.
  EXPECT_NE(r.out.find("\n9\t1 strip medium\t4 g\n"), std::string::npos);
  // After the 27, the further nutrients as the USDA gives them; a measured 0 is 0.
  EXPECT_NE(r.out.find("Alcohol\t0.00\tg\nWater\t88.29\tg\nSugars\t4.74\tg\nManganese\t0.143\tmg\n"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("\nVit D\t0.0\tmcg\nVit K\t13.2\tmcg\nmeasures:\n"), std::string::npos) << r.out;
}

TEST_F(CliLibraryTest, ShowSaysNoDataWhereTheUsdaHasNone) {
  // Wild Atlantic salmon: selenium measured, sugars, choline and vitamin D not.
  const auto r = cli("library show 15076");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\nSelenium\t36.5\tmcg\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\nSugars\tno data\tg\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\nCholine\tno data\tmg\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\nVit D\tno data\tmcg\n"), std::string::npos) << r.out;
}

TEST_F(CliLibraryTest, AddAppendsAndPrintsTheIdAndLine) {
  // The file ends its line with \r\n, and the appended food has to follow that.
  std::ofstream(dir.file("userfood.txt"), std::ios::binary) << "\"Mine\",100,5\r\n";
  auto r = cli("library add 11124 --measure 2");
  ASSERT_EQ(r.status, 0) << r.err;
  // Measure 2 is 110 g, so the values per 100 g are multiplied by 1.1: 41.0 becomes 45.1 and 0.93
  // becomes 1.023. "Mine" is 643, which makes this food 644.
  EXPECT_EQ(r.out.rfind("644\t\"Carrots, raw [1 cup grated]\",110,45.1,1.023,10.538,", 0), 0u) << r.out;
  // Cuts off the four characters of the id and its tab, and the line break at the end, leaving the
  // stored line.
  EXPECT_EQ(userfood(), "\"Mine\",100,5\r\n" + r.out.substr(4, r.out.size() - 5) + "\r\n");
  // Its further nutrients and measured marks beside it, for that very line.
  const std::string nutrients = readText(dir.file("userfood.nutrients"));
  EXPECT_EQ(
      nutrients.rfind("# Palatix personal food nutrients 1\n644\t" + r.out.substr(4, r.out.size() - 5) + "\tM", 0), 0u)
      << nutrients;
  r = cli("library add 11124 --grams 50");
  EXPECT_EQ(r.out.rfind("645\t\"Carrots, raw [50 g]\",50,20.5,0.465,", 0), 0u) << r.out;
}

TEST_F(CliLibraryTest, TwoProgramsAddingAtOnceKeepEveryFoodAndPrintItsLine) {
  std::ofstream(dir.file("userfood.txt"), std::ios::binary) << "\"Mine\",100,5\n";
  // Two loops of 100 adds run at the same time, each food its own grams: the first
  // loop 1 to 100 g of carrots, the second 101 to 200 g.
  auto loop = [](int from, const char* out) {
    // The first failed add ends its loop with status 1, so it cannot be hidden by later ones that
    // succeed.
    return "(for g in $(seq " + std::to_string(from) + " " + std::to_string(from + 99) +
           "); do '" PALATIX_CLI "' library add 11124 --grams $g || exit 1; done) >" + std::string(out);
  };
  // Both loops go to the background, and each is waited for by its process id. The second wait
  // runs only if the first loop succeeded, so status 0 means that all 200 adds did.
  const auto r = testing::runCommand("cd '" + dir.path() + "' && export HOME='" + dir.path() + "' XDG_CONFIG_HOME='" +
                                         dir.file("config") + "'; " + loop(1, "a.out") + " & a=$!; " +
                                         loop(101, "b.out") + " & b=$!; wait $a && wait $b",
                                     outputs.file("out"), outputs.file("err"));
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines;
  {
    std::istringstream in(userfood());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
  }
  // The line that was there and 2 x 100 new ones; a lost or doubled write would change the count.
  ASSERT_EQ(lines.size(), 201u);
  EXPECT_EQ(lines[0], "\"Mine\",100,5");
  // Every id printed is the line its food has, and every food is there once.
  std::vector<int> ids;
  std::vector<std::string> seen(lines.size());
  for (const char* out : {"a.out", "b.out"}) {
    std::istringstream in(readText(dir.file(out)));
    int printed = 0;
    for (std::string row; std::getline(in, row); ++printed) {
      const std::size_t tab = row.find('\t');
      ASSERT_NE(tab, std::string::npos) << row;
      const int id = std::stoi(row.substr(0, tab));
      ASSERT_GE(id, 644);
      ASSERT_LE(id, 843);
      EXPECT_EQ(lines[static_cast<std::size_t>(id - 643)], row.substr(tab + 1)) << id;
      ids.push_back(id);
    }
    EXPECT_EQ(printed, 100) << out;
  }
  std::sort(ids.begin(), ids.end());
  // 200 ids, all different and all between 644 and 843, use each number exactly once.
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "an id printed twice";
  for (int g = 1; g <= 200; ++g) {
    // The closing bracket keeps 1 g from matching 10 g or 100 g.
    const std::string name = "\"Carrots, raw [" + std::to_string(g) + " g]\"," + std::to_string(g) + ",";
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(name, 0) == 0; }), 1)
        << g;
  }
  // The lock file that keeps the two programs apart must be gone once both have ended.
  EXPECT_FALSE(std::filesystem::exists(dir.file("userfood.txt.lock")));
}

TEST_F(CliLibraryTest, BadInputIsOneLineOnStderrAndChangesNothing) {
  std::ofstream(dir.file("userfood.txt"), std::ios::binary) << "\"Mine\",100,5\n";
  CDay day;
  // Only meal 2 has an entry, so the recipe from BREAKFAST below has nothing to work with.
  day.meal(2).add(0, 244);
  ASSERT_TRUE(saveDayFile(dir.file("day.vx4"), day).ok());
  // The numbers lie just past their limits: 32768 servings is one more than the 32767 accepted in
  // the last test, 2147483648 is one more than a signed 32-bit integer holds, and the long row of
  // digits fits no 64-bit integer. A name with quotes is refused because names stand between
  // quotes in the food file.
  for (const char* args : {"library add 99999", "library add 11124 --measure 10", "library add 11124 --measure 0",
                           "library add 11124 --grams 0", "library add abc", "library show 99999",
                           "recipe day.vx4 --meal BREAKFAST --name Soup --servings 2",
                           "recipe day.vx4 --meal LUNCH --name 'Soup \"hot\"' --servings 2",
                           "recipe day.vx4 --meal LUNCH --name Soup --servings 0",
                           "recipe day.vx4 --meal LUNCH --name Soup --servings 32768",
                           "recipe day.vx4 --meal LUNCH --name Soup --cooked-grams 2147483648",
                           "recipe day.vx4 --meal LUNCH --name Soup --cooked-grams 99999999999999999999999",
                           "recipe day.vx4 --meal 7 --name Soup", "recipe missing.vx4 --meal LUNCH --name Soup"}) {
    const auto r = cli(args);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.out, "") << args;
    // One line break means one message: no usage text and no second error after the first.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
    EXPECT_EQ(userfood(), "\"Mine\",100,5\n") << args;
  }
}

TEST_F(CliLibraryTest, AFolderThatTakesNoNewFileIsToldInTheCommandLinesWords) {
  // The folder lets nobody add a file (the personal food file itself may be
  // written); run as another user when the tests run as root, who may write anywhere.
  std::string as;
  // Root is not held back by permission bits, so under root the program must run as another user
  // for the folder to refuse it.
  if (::geteuid() == 0) {
    if (std::system("command -v setpriv >/dev/null") != 0) GTEST_SKIP() << "no setpriv to run as another user";
    as = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
  }
  std::ofstream(dir.file("userfood.txt"), std::ios::binary) << "\"Mine\",100,5\n";
  CDay day;
  day.meal(2).add(0, 244);
  ASSERT_TRUE(saveDayFile(dir.file("day.vx4"), day).ok());
  // The other user may write this file and read the day, which leaves the folder as the only thing
  // that can fail.
  std::filesystem::permissions(dir.file("userfood.txt"), std::filesystem::perms(0666));
  std::filesystem::permissions(dir.file("day.vx4"), std::filesystem::perms(0644));
  std::filesystem::permissions(dir.path(), std::filesystem::perms(0555));
  for (const char* args : {"library add 11124", "recipe day.vx4 --meal LUNCH --name Soup"}) {
    // Built by hand instead of through cli(), because the change of user has to stand right before
    // the program.
    const auto r =
        testing::runCommand("cd '" + dir.path() + "' && HOME='" + dir.path() + "' " + as + "'" PALATIX_CLI "' " + args,
                            outputs.file("out"), outputs.file("err"));
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_EQ(r.err, "palatix-cli: userfood.txt: cannot be written: its folder takes no new file\n") << args;
    EXPECT_EQ(userfood(), "\"Mine\",100,5\n") << args;
  }
  // Files can be removed from a folder only while it is writable. The loop above uses EXPECT, so
  // this line is reached even when a check fails.
  std::filesystem::permissions(dir.path(), std::filesystem::perms(0700));
}

TEST_F(CliLibraryTest, RecipeAppendsTheMealAsOneServing) {
  CDay day;
  day.meal(2).add(0, 244);   // milk
  day.meal(2).add(335, 26);  // bread
  ASSERT_TRUE(saveDayFile(dir.file("day.vx4"), day).ok());
  const auto r = cli("recipe day.vx4 --meal lunch --name 'Milk toast' --servings 2");
  ASSERT_EQ(r.status, 0) << r.err;
  // 270 g in 2 servings; Energy 149.816 + 65.91 = 215.726, halved 107.863.
  EXPECT_EQ(r.out.rfind("643\t\"Milk toast [1 serving]\",135,107.863,", 0), 0u) << r.out;
  EXPECT_EQ(userfood(), r.out.substr(4));
  const auto cooked = cli("recipe day.vx4 --meal 3 --name Toast --cooked-grams 200");
  // Meals are numbered from 1 on the command line, so 3 is the meal(2) filled above. Without
  // --servings it is one serving: the cooked weight replaces the 270 g, while the energy stays
  // that of the whole meal.
  EXPECT_EQ(cooked.out.rfind("644\t\"Toast [1 serving]\",200,215.726,", 0), 0u) << cooked.out;
  // The window's bounds: a ten-digit cooked weight is read (1e9 g in 32,767 servings).
  const auto large = cli("recipe day.vx4 --meal 3 --name Stew --servings 32767 --cooked-grams 1000000000");
  // 1000000000 / 32767 = 30518.50948 g for one serving, so neither the large weight nor the
  // fraction may be cut off.
  EXPECT_EQ(large.out.rfind("645\t\"Stew [1 serving]\",30518.50948,", 0), 0u) << large.out << large.err;
}

}  // namespace
}  // namespace px
