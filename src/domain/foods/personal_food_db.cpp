#include "domain/foods/personal_food_db.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <vector>

#include "domain/files/atomic_file.h"
#include "domain/foods/personal_food_sidecar.h"

namespace px {

namespace {

// Fields after the closing mark: the weight, the 27 nutrients, the pyramid group.
constexpr int kFieldCount = 29;
constexpr int kPyramidField = 28;
constexpr std::int64_t kDefaultWeight = 100;
constexpr std::int32_t kLargestNumber = 32767;

constexpr std::size_t kScanChunk = 64 * 1024;

// Where the name ends: the next double quote after the opening mark, or the end.
std::size_t nameEnd(std::string_view line) {
  if (line.empty()) return 0;
  const std::size_t quote = line.find('"', 1);
  return quote == std::string_view::npos ? line.size() : quote;
}

std::string nameOf(std::string_view line) {
  if (line.empty()) return {};
  return std::string(line.substr(1, nameEnd(line) - 1));
}

// The decimals after a number's point, from text[i] on (just after the point):
// at most five are kept, the sixth rounds the fifth half up, later ones are read
// past. Returns the steps they make.
std::int64_t readDecimals(std::string_view text, std::size_t& i) {
  const std::size_t size = text.size();
  std::int64_t steps = 0;
  std::int64_t place = ExactAmount::kScale;
  for (; i < size && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (place > 1) {
      place /= 10;
      steps += (text[i] - '0') * place;
    } else if (place == 1) {
      if (text[i] >= '5') ++steps;
      place = 0;
    }
  }
  return steps;
}

// The point and decimals after a number's whole part, when there are any, added
// to `whole` (0..32767, or 32768 for more); the result held within 0..32767.
ExactAmount withDecimals(std::int32_t whole, std::string_view text, std::size_t& i) {
  std::int64_t steps = static_cast<std::int64_t>(whole) * ExactAmount::kScale;
  if (i < text.size() && text[i] == '.') {
    ++i;
    steps += readDecimals(text, i);
  }
  return ExactAmount::fromSteps(std::min<std::int64_t>(steps, kLargestNumber * ExactAmount::kScale));
}

// A decimal number from text[i] on, after optional blanks or tabs and a sign,
// with an optional point and decimals ("12", "6.5", ".25"), ending at the first
// other character, where `i` is left. Negative values count as 0; values beyond
// 32767 as 32767.
ExactAmount readNumber(std::string_view text, std::size_t& i) {
  const std::size_t size = text.size();
  while (i < size && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < size && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int32_t value = 0;
  for (; i < size && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = std::min<std::int32_t>(value * 10 + (text[i] - '0'), kLargestNumber + 1);
  }
  const ExactAmount number = withDecimals(value, text, i);
  return negative ? ExactAmount() : number;
}

// readNumber() for a field with at least 8 characters from text[i] on: its first 8
// characters are looked at together, without a branch per digit (the digits of a
// long file's numbers come in lengths that no branch predicts).
ExactAmount readDigitsFast(std::string_view text, std::size_t& i) {
  if constexpr (std::endian::native != std::endian::little) return readNumber(text, i);
  std::uint64_t word;
  std::memcpy(&word, text.data() + i, sizeof word);
  // A byte is a digit when adding 0x46 does not reach its top bit (above '9') and
  // subtracting 0x30 does not borrow into it (below '0'). A borrow only runs upward
  // from a byte that is no digit itself, so the first non-digit is found right.
  const std::uint64_t above = word + 0x4646464646464646ULL;
  const std::uint64_t below = word - 0x3030303030303030ULL;
  const std::uint64_t nonDigit = (above | below) & 0x8080808080808080ULL;
  const int digits = nonDigit ? __builtin_ctzll(nonDigit) / 8 : 8;
  if (digits == 0 || digits == 8) return readNumber(text, i);  // blanks, a sign, a point first, or a long number
  // The digits' values moved to the top of the word, then added up in pairs, fours and eights.
  std::uint64_t v = (word - 0x3030303030303030ULL) << (8 * (8 - digits));
  v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FFULL;
  v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFFULL;
  v = (v * 10000 + (v >> 32)) & 0x00000000FFFFFFFFULL;
  i += static_cast<std::size_t>(digits);
  return withDecimals(static_cast<std::int32_t>(std::min<std::uint64_t>(v, kLargestNumber + 1)), text, i);
}

ssize_t readAt(int fd, char* buffer, std::size_t size, off_t offset) {
  for (;;) {
    const ssize_t n = ::pread(fd, buffer, size, offset);
    if (n >= 0 || errno != EINTR) return n;
  }
}

}  // namespace

std::string personalFoodLineName(std::string_view line) { return nameOf(line); }

PersonalFood parsePersonalFoodLine(std::string_view line) {
  PersonalFood food;
  food.name = personalFoodLineName(line);

  ExactAmount fields[kFieldCount] = {};
  const std::size_t end = nameEnd(line);
  if (end < line.size()) {
    // Every number follows a comma; a run of commas is one separator. One pass over
    // the characters: the file may hold tens of thousands of lines.
    const std::string_view rest = line.substr(end + 1);
    const std::size_t size = rest.size();
    std::size_t i = rest.find(',');
    for (int field = 0; field < kFieldCount && i < size; ++field) {
      while (i < size && rest[i] == ',') ++i;
      if (i == size) break;
      fields[field] = size - i >= 8 ? readDigitsFast(rest, i) : readNumber(rest, i);
      while (i < size && rest[i] != ',') ++i;
    }
  }

  for (int i = 0; i < kFieldCount - 1; ++i) food.numbers[static_cast<std::size_t>(i)] = fields[i];
  if (food.numbers[0] == ExactAmount()) food.numbers[0] = ExactAmount::fromWhole(kDefaultWeight);
  const std::int64_t group = fields[kPyramidField].truncatedWhole();  // its whole part, as ever
  food.pyramidGroup = group >= 1 && group <= kPyramidGroupCount ? static_cast<int>(group) : 0;
  return food;
}

namespace {

// A line as the parser reads it: its head without the line break's carriage
// return. A last line without a line feed has no line
// break, so a carriage return at its end is one of its characters.
std::string_view lineWithoutBreak(std::string_view head, bool endsWithFeed) {
  if (endsWithFeed && !head.empty() && head.back() == '\r') head.remove_suffix(1);
  return head;
}

// Reads the first `limit` lines of the open file in one sequential pass and calls
// visit(head, endsWithFeed) for each, in order: the line without its line feed
// (whole, or empty when `heads` is false), and whether a line feed ended it. A last line without a line feed counts; an
// end of file right after a line feed starts no line. False on a read error (the lines before it have been visited).
template <typename Visit>
bool scanLines(int fd, std::size_t limit, bool heads, Visit&& visit) {
  std::vector<char> chunk(kScanChunk);
  std::string carry;  // the head of a line that began in an earlier chunk
  bool carrying = false;
  std::size_t lines = 0;
  off_t offset = 0;
  bool ok = true;
  while (lines < limit) {
    const ssize_t n = readAt(fd, chunk.data(), chunk.size(), offset);
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    const char* p = chunk.data();
    const char* const end = p + n;
    while (lines < limit) {
      const char* feed = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
      const std::size_t length = static_cast<std::size_t>((feed ? feed : end) - p);
      if (!feed) {
        if (length > 0) {
          if (heads) carry.append(p, length);
          carrying = true;
        }
        break;
      }
      if (carrying) {
        if (heads) carry.append(p, length);
        visit(std::string_view(carry), true);
        carry.clear();
        carrying = false;
      } else {
        visit(heads ? std::string_view(p, length) : std::string_view(), true);
      }
      ++lines;
      p = feed + 1;
    }
    offset += n;
  }
  if (carrying && lines < limit) visit(std::string_view(carry), false);
  return ok;
}

}  // namespace

struct PersonalFoodDatabase::Impl {
  std::string path;
  int fd = -1;
  std::uint16_t count = 0;
  // The file behind `foods` and `names` as it was when they were read; each is null
  // until it is first asked for.
  FileStamp stamp;
  std::shared_ptr<const PersonalFoodList> foods;
  std::shared_ptr<const std::vector<std::string>> names;
  std::vector<std::uint64_t> lineStarts;  // where the lines start, when asked for
  std::unique_ptr<PersonalFoodSidecarFile> measures;
  std::unique_ptr<PersonalFoodSidecarFile> nutrients;

  ~Impl() {
    if (fd >= 0) ::close(fd);
  }

  // Takes the state `st` of the open file as what is read from now on.
  void forget(const struct stat& st) {
    stamp = fileStampOf(st);
    foods.reset();
    names.reset();
    lineStarts.clear();
  }

  // Follows the file now at `path`: a file put in its place (a write by renaming)
  // is opened instead, a change of the open one drops what was read of it. False
  // when there is no regular file at the path and the open one cannot be read
  // either; then what was read last still answers.
  bool follow() {
    struct stat st;
    bool regular = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    if (regular && !stamp.sameFileAs(fileStampOf(st))) {
      struct stat opened;
      const int replacement = openRegularFile(path, opened);
      if (replacement >= 0) {
        ::close(fd);
        fd = replacement;
        forget(opened);
        return true;
      }
      regular = false;
    }
    // Without a regular file at the path, the file already open still answers.
    if (!regular && ::fstat(fd, &st) != 0) return false;
    if (fileStampOf(st) != stamp) forget(st);
    return true;
  }

  // The foods of the file now at `path`: the first `count` lines parsed in one
  // sequential pass. A change during the pass shows in the next request's stat.
  const std::shared_ptr<const PersonalFoodList>& current() {
    if (!follow()) {
      if (!foods) foods = std::make_shared<const PersonalFoodList>();
      return foods;
    }
    if (!foods) {
      auto list = std::make_shared<PersonalFoodList>();
      list->reserve(count);
      scanLines(fd, count, true, [&](std::string_view head, bool endsWithFeed) {
        list->push_back(parsePersonalFoodLine(lineWithoutBreak(head, endsWithFeed)));
      });
      foods = std::move(list);
    }
    return foods;
  }

  // The names of the same lines: from the foods where they are read, else from a
  // pass that leaves the numbers alone.
  const std::shared_ptr<const std::vector<std::string>>& currentNames() {
    if (!follow()) {
      if (!names) names = std::make_shared<const std::vector<std::string>>();
      return names;
    }
    if (!names) {
      auto list = std::make_shared<std::vector<std::string>>();
      list->reserve(count);
      if (foods) {
        for (const PersonalFood& food : *foods) list->push_back(food.name);
      } else {
        scanLines(fd, count, true, [&](std::string_view head, bool endsWithFeed) {
          list->push_back(personalFoodLineName(lineWithoutBreak(head, endsWithFeed)));
        });
      }
      names = std::move(list);
    }
    return names;
  }

  // Where each of the same lines starts, and where the last one ends: the lines'
  // texts are read from the file when asked for, one at a time, without keeping
  // them all. Empty when the file cannot be read.
  const std::vector<std::uint64_t>& currentLineStarts() {
    if (!follow()) return lineStarts;
    if (lineStarts.empty()) {
      std::vector<std::uint64_t> starts{0};
      std::vector<char> chunk(kScanChunk);
      std::uint64_t offset = 0;
      for (;;) {
        const ssize_t n = readAt(fd, chunk.data(), chunk.size(), static_cast<off_t>(offset));
        if (n < 0) return lineStarts;
        if (n == 0) break;
        for (const char* p = chunk.data(); starts.size() <= count;) {
          const char* feed =
              static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(chunk.data() + n - p)));
          if (!feed) break;
          starts.push_back(offset + static_cast<std::uint64_t>(feed - chunk.data()) + 1);
          p = feed + 1;
        }
        offset += static_cast<std::uint64_t>(n);
        if (starts.size() > count) break;
      }
      if (starts.size() <= count && offset > starts.back()) starts.push_back(offset);  // a last line without a feed
      lineStarts = std::move(starts);
    }
    return lineStarts;
  }

  // The food of `id` in `list`, null when there is none.
  static const PersonalFood* find(const PersonalFoodList& list, FoodId id) {
    if (id < kBuiltInFoodCount) return nullptr;
    const std::size_t k = static_cast<std::size_t>(id - kBuiltInFoodCount);
    return k < list.size() ? &list[k] : nullptr;
  }
};

std::unique_ptr<PersonalFoodDatabase> PersonalFoodDatabase::open(const std::string& path) {
  auto impl = std::make_unique<Impl>();
  impl->path = path;
  struct stat st;
  impl->fd = openRegularFile(path, st);
  if (impl->fd < 0) return nullptr;
  std::size_t lines = 0;
  if (!scanLines(impl->fd, kPersonalFoodMaxLines, false, [&lines](std::string_view, bool) { ++lines; })) return nullptr;
  impl->count = static_cast<std::uint16_t>(lines);
  impl->stamp = fileStampOf(st);
  impl->measures = std::make_unique<PersonalFoodSidecarFile>(personalFoodSidecarPath(path, kMeasuresFileName),
                                                             std::string(kMeasuresHeader));
  impl->nutrients = std::make_unique<PersonalFoodSidecarFile>(personalFoodSidecarPath(path, kNutrientsFileName),
                                                              std::string(kNutrientsHeader));
  return std::unique_ptr<PersonalFoodDatabase>(new PersonalFoodDatabase(std::move(impl)));
}

PersonalFoodDatabase::PersonalFoodDatabase(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
PersonalFoodDatabase::~PersonalFoodDatabase() = default;

std::uint16_t PersonalFoodDatabase::count() const { return impl_->count; }

void PersonalFoodDatabase::recount() {
  (void)impl_->follow();  // opens the file now at the path, as a write by renaming left it
  std::size_t lines = 0;
  if (!scanLines(impl_->fd, kPersonalFoodMaxLines, false, [&lines](std::string_view, bool) { ++lines; })) return;
  if (lines == impl_->count) return;
  impl_->count = static_cast<std::uint16_t>(lines);
  impl_->foods.reset();  // read again with the new count at the next request
  impl_->names.reset();
  impl_->lineStarts.clear();
}

std::shared_ptr<const PersonalFoodList> PersonalFoodDatabase::allFoods() const { return impl_->current(); }

std::shared_ptr<const std::vector<std::string>> PersonalFoodDatabase::allNames() const { return impl_->currentNames(); }

std::optional<PersonalFood> PersonalFoodDatabase::record(FoodId id) const {
  if (id < kBuiltInFoodCount || id - kBuiltInFoodCount >= impl_->count) return std::nullopt;
  const std::shared_ptr<const PersonalFoodList>& list = impl_->current();
  if (const PersonalFood* food = Impl::find(*list, id)) return *food;
  return std::nullopt;
}

std::optional<std::string> PersonalFoodDatabase::findName(FoodId id) const {
  if (id < kBuiltInFoodCount || id - kBuiltInFoodCount >= impl_->count) return std::nullopt;
  const std::shared_ptr<const PersonalFoodList>& list = impl_->current();
  if (const PersonalFood* food = Impl::find(*list, id)) return food->name;
  return std::nullopt;
}

std::string PersonalFoodDatabase::name(FoodId id) const { return findName(id).value_or(std::string()); }

std::optional<std::string> PersonalFoodDatabase::lineText(FoodId id) const {
  if (id < kBuiltInFoodCount || id - kBuiltInFoodCount >= impl_->count) return std::nullopt;
  const std::vector<std::uint64_t>& starts = impl_->currentLineStarts();
  const std::size_t k = static_cast<std::size_t>(id - kBuiltInFoodCount);
  if (k + 1 >= starts.size()) return std::nullopt;
  std::string text(static_cast<std::size_t>(starts[k + 1] - starts[k]), '\0');
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = readAt(impl_->fd, text.data() + done, text.size() - done, static_cast<off_t>(starts[k] + done));
    if (n <= 0) return std::nullopt;
    done += static_cast<std::size_t>(n);
  }
  const bool endsWithFeed = !text.empty() && text.back() == '\n';
  if (endsWithFeed) text.pop_back();
  return std::string(lineWithoutBreak(text, endsWithFeed));
}

std::vector<FoodMeasure> PersonalFoodDatabase::measures(FoodId id) const {
  const std::shared_ptr<const PersonalFoodSidecar> sidecar = impl_->measures->current();
  if (sidecar->empty()) return {};
  const std::optional<std::string> line = lineText(id);
  if (!line) return {};
  const auto fields = sidecar->fieldsFor(id, *line);
  return fields ? measuresOfFields(*fields) : std::vector<FoodMeasure>();
}

std::optional<PersonalFoodNutrients> PersonalFoodDatabase::nutrients(FoodId id) const {
  const std::shared_ptr<const PersonalFoodSidecar> sidecar = impl_->nutrients->current();
  if (sidecar->empty()) return std::nullopt;
  const std::optional<std::string> line = lineText(id);
  if (!line) return std::nullopt;
  const auto fields = sidecar->fieldsFor(id, *line);
  return fields ? nutrientsOfFields(*fields) : std::nullopt;
}

const std::string& PersonalFoodDatabase::path() const { return impl_->path; }

}  // namespace px
