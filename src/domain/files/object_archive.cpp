/*
 * Reads and writes a byte stream of little-endian numbers, length-prefixed texts and object tags.
 * Classes and objects share one running count of numbers: a class is named in full at its first
 * use and referred to by number afterwards. Reader and writer must therefore count in exactly the
 * same order, or later tags point to the wrong entry. The first error sticks, and each later read
 * or write then does nothing, so a caller may check once after a series of calls.
 */
#include "domain/files/object_archive.h"

#include <algorithm>

namespace px {

namespace {

constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassTagBit = 0x8000;
constexpr std::uint16_t kBigObjectTag = 0x7FFF;  // a form this archive never uses
constexpr std::uint16_t kSchema = 0;
constexpr std::size_t kMaxClassNameLength = 63;
// As a length byte this value announces a 16-bit length, so one byte alone covers lengths up to
// 254.
constexpr std::uint8_t kLongTextMark = 0xFF;

}  // namespace

// ---- Reading ---------------------------------------------------------------

ArchiveReader::ArchiveReader(const std::uint8_t* data, std::size_t size,
                             std::initializer_list<std::string_view> knownClasses)
    : data_(data), size_(data ? size : 0), known_(knownClasses) {}

// Keeps the first error, which is the cause of those that follow. The result is false so that
// callers can return it directly.
bool ArchiveReader::fail(ArchiveError e) {
  if (error_ == ArchiveError::kNone) error_ = e;
  return false;
}

// Each read passes through here before it touches data_. pos_ never exceeds size_, so the
// subtraction cannot wrap, whereas pos_ + n might. take() does not advance on success; the caller
// does.
bool ArchiveReader::take(std::size_t n) {
  if (failed()) return false;
  if (n > size_ - pos_) {
    pos_ = size_;
    return fail(ArchiveError::kEndOfData);
  }
  return true;
}

bool ArchiveReader::readU8(std::uint8_t* value) {
  if (!take(1)) return false;
  *value = data_[pos_++];
  return true;
}

// Low byte first: the bytes 34 12 give 0x1234.
bool ArchiveReader::readU16(std::uint16_t* value) {
  if (!take(2)) return false;
  *value = static_cast<std::uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
  pos_ += 2;
  return true;
}

bool ArchiveReader::readText(std::string* text) {
  std::uint8_t shortLength = 0;
  if (!readU8(&shortLength)) return false;
  std::size_t length = shortLength;
  if (shortLength == kLongTextMark) {
    std::uint16_t longLength = 0;
    if (!readU16(&longLength)) return false;
    length = longLength;
  }
  if (!take(length)) return false;
  text->assign(reinterpret_cast<const char*>(data_ + pos_), length);
  pos_ += length;
  return true;
}

// numbered_[k - 1] describes number k: a class index for a class, -1 for an object. With numbered_
// empty, a first new-class tag makes the class number 1 and its object number 2; the word 0x8001
// then means another object of that class, which becomes number 3.
bool ArchiveReader::readObjectTag(ArchiveTag* tag, bool allowRepeat) {
  std::uint16_t word = 0;
  if (!readU16(&word)) return false;

  if (word == kNewClassTag) {
    std::uint16_t schema = 0, length = 0;
    if (!readU16(&schema) || !readU16(&length)) return false;
    // Checked before take(), so an absurd length is reported as an unknown class and not as the
    // end of the data.
    if (length > kMaxClassNameLength) return fail(ArchiveError::kUnknownClass);
    if (!take(length)) return false;
    const std::string_view name(reinterpret_cast<const char*>(data_ + pos_), length);
    pos_ += length;
    auto known = std::find(known_.begin(), known_.end(), name);
    if (known == known_.end()) return fail(ArchiveError::kUnknownClass);
    if (schema != kSchema) return fail(ArchiveError::kBadSchema);
    const int classIndex = static_cast<int>(known - known_.begin());
    numbered_.push_back(classIndex);  // the class takes a number
    numbered_.push_back(-1);          // and so does its first object
    *tag = {ArchiveTag::Kind::kNewObject, classIndex, static_cast<std::uint32_t>(numbered_.size())};
    return true;
  }

  if (word & kClassTagBit) {
    const std::size_t k = word & ~kClassTagBit;
    // The number must be one already given out, and to a class; an object's number is refused
    // here.
    if (k == 0 || k > numbered_.size() || numbered_[k - 1] < 0) return fail(ArchiveError::kBadNumber);
    const int classIndex = numbered_[k - 1];
    numbered_.push_back(-1);
    *tag = {ArchiveTag::Kind::kNewObject, classIndex, static_cast<std::uint32_t>(numbered_.size())};
    return true;
  }

  // A repeat is accepted only where the caller allows it.
  if (!allowRepeat || word == 0 || word == kBigObjectTag) return fail(ArchiveError::kBadTag);
  // The reverse of the check above: a repeat must name an object, not a class.
  if (word > numbered_.size() || numbered_[word - 1u] >= 0) return fail(ArchiveError::kBadNumber);
  *tag = {ArchiveTag::Kind::kRepeat, -1, word};
  return true;
}

// ---- Writing ---------------------------------------------------------------

bool ArchiveWriter::fail(ArchiveError e) {
  if (error_ == ArchiveError::kNone) error_ = e;
  return false;
}

void ArchiveWriter::writeU8(std::uint8_t value) {
  if (failed()) return;
  out_.push_back(value);
}

void ArchiveWriter::writeU16(std::uint16_t value) {
  if (failed()) return;
  out_.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out_.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Unlike writeU16(), refuses a count above 65535 instead of letting the caller cut it to 16 bits.
bool ArchiveWriter::writeCount(std::size_t count) {
  if (failed()) return false;
  if (count > 0xFFFF) return fail(ArchiveError::kTooLong);
  writeU16(static_cast<std::uint16_t>(count));
  return true;
}

bool ArchiveWriter::writeText(std::string_view text) {
  if (failed()) return false;
  if (text.size() > 0xFFFF) return fail(ArchiveError::kTooLong);
  // A text of exactly 255 bytes takes the long form, FF FF 00, since a lone FF would read as the
  // mark.
  if (text.size() < kLongTextMark) {
    writeU8(static_cast<std::uint8_t>(text.size()));
  } else {
    writeU8(kLongTextMark);
    writeU16(static_cast<std::uint16_t>(text.size()));
  }
  out_.insert(out_.end(), text.begin(), text.end());
  return true;
}

// All limits are checked before the first byte goes out, so a refused tag leaves neither half a
// tag in out_ nor a number used up.
bool ArchiveWriter::writeObjectTag(std::string_view className) {
  if (failed()) return false;
  auto known = std::find_if(classes_.begin(), classes_.end(), [&](const auto& c) { return c.first == className; });
  // A new class uses one number for itself and one for its object.
  const std::uint32_t needed = known == classes_.end() ? 2 : 1;
  if (lastNumber_ + needed > maxObjectNumber_) return fail(ArchiveError::kTooManyObjects);
  // The class number has a limit of its own because later tags carry it in one word together with
  // kClassTagBit.
  if (needed == 2 && lastNumber_ + 1 > kMaxArchiveClassNumber) return fail(ArchiveError::kTooManyObjects);
  if (className.size() > kMaxClassNameLength) return fail(ArchiveError::kTooLong);

  if (known == classes_.end()) {
    // The class takes its number before the object does, as readObjectTag() expects.
    classes_.emplace_back(std::string(className), ++lastNumber_);
    writeU16(kNewClassTag);
    writeU16(kSchema);
    writeU16(static_cast<std::uint16_t>(className.size()));
    out_.insert(out_.end(), className.begin(), className.end());
  } else {
    writeU16(static_cast<std::uint16_t>(kClassTagBit | known->second));
  }
  ++lastNumber_;  // the object's own number
  return true;
}

}  // namespace px
