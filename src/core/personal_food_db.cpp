#include "core/personal_food_db.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "core/atomic_file.h"

namespace px {

namespace {

// Fields after the closing mark: the weight, the 27 nutrients, the pyramid group.
constexpr int kFieldCount = 29;
constexpr int kPyramidField = 28;
constexpr std::int16_t kDefaultWeight = 100;
constexpr std::int16_t kLargestNumber = 32767;

// Bytes read for one line: the line's characters, a carriage return and the line feed.
constexpr std::size_t kLineReadSize = kPersonalFoodLineLimit + 2;
constexpr std::size_t kScanChunk = 64 * 1024;

std::string_view limitedLine(std::string_view line) {
  return line.substr(0, std::min(line.size(), kPersonalFoodLineLimit));
}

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

// A decimal integer after optional blanks or tabs and a sign, ending at the first
// other character. Negative values count as 0; values beyond 16 bits as 32767.
std::int16_t readNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int32_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = std::min<std::int32_t>(value * 10 + (text[i] - '0'), kLargestNumber + 1);
  }
  if (negative) return 0;
  return static_cast<std::int16_t>(std::min<std::int32_t>(value, kLargestNumber));
}

// The modification stamp of the file behind the index.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = -1;
  std::int64_t modifiedSeconds = 0;
  long modifiedNanoseconds = 0;

  static FileStamp of(const struct stat& st) {
    return {st.st_dev, st.st_ino, st.st_size, static_cast<std::int64_t>(st.st_mtim.tv_sec),
            st.st_mtim.tv_nsec};
  }
  bool sameFile(const struct stat& st) const { return device == st.st_dev && inode == st.st_ino; }
  bool operator==(const FileStamp&) const = default;
};

ssize_t readAt(int fd, char* buffer, std::size_t size, off_t offset) {
  for (;;) {
    const ssize_t n = ::pread(fd, buffer, size, offset);
    if (n >= 0 || errno != EINTR) return n;
  }
}

}  // namespace

PersonalFood parsePersonalFoodLine(std::string_view line) {
  line = limitedLine(line);
  PersonalFood food;
  food.name = nameOf(line);

  std::int16_t fields[kFieldCount] = {};
  const std::size_t end = nameEnd(line);
  if (end < line.size()) {
    // Every number follows a comma; a run of commas is one separator.
    const std::string_view rest = line.substr(end + 1);
    std::size_t comma = rest.find(',');
    for (int field = 0; field < kFieldCount && comma != std::string_view::npos; ++field) {
      const std::size_t start = rest.find_first_not_of(',', comma);
      if (start == std::string_view::npos) break;
      fields[field] = readNumber(rest.substr(start));
      comma = rest.find(',', start);
    }
  }

  for (int i = 0; i < kFieldCount - 1; ++i) food.numbers[static_cast<std::size_t>(i)] = fields[i];
  if (food.numbers[0] == 0) food.numbers[0] = kDefaultWeight;
  const int group = fields[kPyramidField];
  food.pyramidGroup = group >= 1 && group <= kPyramidGroupCount ? group : 0;
  return food;
}

struct PersonalFoodDatabase::Impl {
  std::string path;
  int fd = -1;
  std::uint16_t count = 0;
  FileStamp stamp;
  // Offsets of the lines the file has now, at most `count` of them.
  std::vector<off_t> lineStarts;

  ~Impl() {
    if (fd >= 0) ::close(fd);
  }

  // Records where each of the first `limit` lines starts. False on a read error.
  bool buildIndex(const struct stat& st, std::size_t limit) {
    stamp = FileStamp::of(st);
    lineStarts.clear();
    lineStarts.push_back(0);
    std::vector<char> chunk(kScanChunk);
    off_t offset = 0;
    bool ok = true;
    while (lineStarts.size() <= limit) {
      const ssize_t n = readAt(fd, chunk.data(), chunk.size(), offset);
      if (n <= 0) {
        ok = n == 0;
        break;
      }
      for (const char* p = chunk.data(); lineStarts.size() <= limit;) {
        p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(chunk.data() + n - p)));
        if (!p) break;
        ++p;
        lineStarts.push_back(offset + (p - chunk.data()));
      }
      offset += n;
    }
    // A start at the end of the file is no line; more than `limit` lines are cut off.
    if (lineStarts.size() > limit) {
      lineStarts.resize(limit);
    } else if (lineStarts.back() >= offset) {
      lineStarts.pop_back();
    }
    return ok;
  }

  // Brings the index up to date with the file now at `path`.
  void refresh() {
    struct stat st;
    bool current = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    if (current && !stamp.sameFile(st)) {
      struct stat opened;
      const int replacement = openRegularFile(path, opened);
      if (replacement >= 0) {
        ::close(fd);
        fd = replacement;
        buildIndex(opened, count);
        return;
      }
      current = false;
    }
    // Without a regular file at the path, the file already open still answers.
    if (!current && ::fstat(fd, &st) != 0) return;
    if (!(FileStamp::of(st) == stamp)) buildIndex(st, count);
  }

  // Line k as it reads now, without its line break and cut to the line limit.
  std::optional<std::string> line(std::size_t k) {
    refresh();
    if (k >= lineStarts.size()) return std::nullopt;
    char buffer[kLineReadSize];
    const ssize_t n = readAt(fd, buffer, sizeof buffer, lineStarts[k]);
    std::string_view text(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    const std::size_t feed = text.find('\n');
    if (feed != std::string_view::npos) {
      text = text.substr(0, feed);
      if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    }
    return std::string(limitedLine(text));
  }

  std::optional<std::string> lineOf(FoodId id) {
    if (id < kBuiltInFoodCount || id - kBuiltInFoodCount >= count) return std::nullopt;
    return line(static_cast<std::size_t>(id - kBuiltInFoodCount));
  }
};

std::unique_ptr<PersonalFoodDatabase> PersonalFoodDatabase::open(const std::string& path) {
  auto impl = std::make_unique<Impl>();
  impl->path = path;
  struct stat st;
  impl->fd = openRegularFile(path, st);
  if (impl->fd < 0) return nullptr;
  if (!impl->buildIndex(st, kPersonalFoodMaxLines)) return nullptr;
  impl->count = static_cast<std::uint16_t>(impl->lineStarts.size());
  return std::unique_ptr<PersonalFoodDatabase>(new PersonalFoodDatabase(std::move(impl)));
}

PersonalFoodDatabase::PersonalFoodDatabase(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
PersonalFoodDatabase::~PersonalFoodDatabase() = default;

std::uint16_t PersonalFoodDatabase::count() const { return impl_->count; }

std::optional<PersonalFood> PersonalFoodDatabase::record(FoodId id) const {
  auto text = impl_->lineOf(id);
  if (!text) return std::nullopt;
  return parsePersonalFoodLine(*text);
}

std::optional<std::string> PersonalFoodDatabase::findName(FoodId id) const {
  auto text = impl_->lineOf(id);
  if (!text) return std::nullopt;
  return nameOf(*text);
}

std::string PersonalFoodDatabase::name(FoodId id) const { return findName(id).value_or(std::string()); }

}  // namespace px
