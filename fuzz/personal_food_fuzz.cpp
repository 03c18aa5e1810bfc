// Arbitrary bytes as a personal food file and as a single line.
//
// Beyond "no crash", each run checks the database against a plain reading of the
// same bytes: line k (split at line feeds, a CR before the feed dropped) must parse
// to exactly the food 643 + k, and every parsed food keeps its guarantees. A second
// pass opens a shorter version of the file first and then rewrites it in full, so
// the rebuilt index is checked too.

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "domain/foods/food.h"
#include "domain/foods/personal_food_db.h"

namespace {

// The folder of the file the target writes and reads, under the temporary folder
// ($TMPDIR, else /tmp); removed when the run ends, and before a broken guarantee
// aborts it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "palatix-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() { remove(); }
  void remove() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

ScratchFolder& scratch() {
  static ScratchFolder folder;
  return folder;
}

void require(bool ok, const char* what) {
  if (!ok) {
    std::fprintf(stderr, "broken guarantee: %s\n", what);
    scratch().remove();
    std::abort();
  }
}

// A line is read whole however long it is (a line written by hand may pass the
// program's own limit), so a name is bounded only by its line.
void checkFood(const px::PersonalFood& food, std::string_view line) {
  require(food.name.size() <= line.size(), "name within its line");
  require(food.name.find('"') == std::string::npos, "no quote in a name");
  require(food.numbers[0] > px::ExactAmount(), "weight above 0");
  for (px::ExactAmount n : food.numbers)
    require(n >= px::ExactAmount() && n <= px::ExactAmount::fromWhole(32767), "numbers within 0..32767");
  require(food.pyramidGroup >= 0 && food.pyramidGroup <= px::kPyramidGroupCount, "pyramid group 0..6");
}

bool sameFood(const px::PersonalFood& a, const px::PersonalFood& b) {
  return a.name == b.name && a.numbers == b.numbers && a.pyramidGroup == b.pyramidGroup;
}

// The lines of `bytes` as the file format defines them.
std::vector<std::string_view> plainLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  while (!bytes.empty()) {
    std::size_t feed = bytes.find('\n');
    std::string_view line = bytes.substr(0, feed);
    if (feed != std::string_view::npos && !line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    bytes = feed == std::string_view::npos ? std::string_view() : bytes.substr(feed + 1);
  }
  return lines;
}

std::size_t countedLines(std::string_view bytes) {
  return std::min<std::size_t>(plainLines(bytes).size(), px::kPersonalFoodMaxLines);
}

const std::string& filePath() {
  static const std::string path = [] {
    require(!scratch().path().empty(), "temporary folder");
    return scratch().path() + "/userfood.txt";
  }();
  return path;
}

void writeFile(std::string_view bytes) {
  std::FILE* f = std::fopen(filePath().c_str(), "wb");
  require(f != nullptr, "temporary file");
  require(std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size(), "write");
  std::fclose(f);
}

// Compares every identifier of `db` (and one beyond) with the plain reading of `bytes`.
void checkDatabase(const px::PersonalFoodDatabase& db, std::string_view bytes, std::uint16_t grams) {
  const std::vector<std::string_view> lines = plainLines(bytes);
  const px::DatabaseFoodSource foods(&db);
  for (int k = 0; k <= db.count() && px::kBuiltInFoodCount + k <= 65535; ++k) {
    const auto id = static_cast<px::FoodId>(px::kBuiltInFoodCount + k);
    const auto food = db.record(id);
    const bool exists = k < db.count() && k < static_cast<int>(lines.size());
    require(food.has_value() == exists, "a food for each line there is");
    const px::NutrientVector v = px::foodNutrients(foods, id, grams);
    if (!food) {
      require(px::foodNameText(foods, id) == "9999;Food has been deleted from personal database!", "deleted name");
      require(v[0] == 1, "deleted weight");
      continue;
    }
    const std::string_view line = lines[static_cast<std::size_t>(k)];
    checkFood(*food, line);
    require(sameFood(*food, px::parsePersonalFoodLine(line)), "line k is food k");
    require(db.name(id) == food->name, "name agrees with record");
    require(px::foodNameText(foods, id) == std::to_string(id) + ";" + food->name, "name text");
    for (int i = 0; i < px::kNutrientCount; ++i) require(v[i] >= 0, "nutrients not negative");
    (void)px::foodPortions(foods, id, grams);
    (void)px::foodPyramidServings(foods, id, grams);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  checkFood(px::parsePersonalFoodLine(bytes), bytes);

  const std::uint16_t grams = size >= 2 ? static_cast<std::uint16_t>(data[0] | data[1] << 8) : 0;

  writeFile(bytes);
  auto db = px::PersonalFoodDatabase::open(filePath());
  require(db != nullptr, "a regular file opens");
  require(db->count() == countedLines(bytes), "line count");
  checkDatabase(*db, bytes, grams);

  // Opened while shorter, then rewritten in full: the count stays, the lines are new.
  if (size >= 2) {
    const std::size_t split = data[0] % size;
    writeFile(bytes.substr(0, split));
    auto early = px::PersonalFoodDatabase::open(filePath());
    require(early != nullptr, "a regular file opens");
    writeFile(bytes);
    checkDatabase(*early, bytes, grams);
    require(early->count() == countedLines(bytes.substr(0, split)), "count fixed at opening");
  }
  return 0;
}
