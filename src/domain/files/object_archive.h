#pragma once
// The object archive: the byte encoding shared by the day files and the tracker
// files. Numbers are little-endian; counts are unsigned 16-bit. Each object in an
// array is preceded by a class tag:
//   0xFFFF           the class's first use in the file: schema (16-bit, 0), name
//                    length (16-bit) and the class name follow;
//   0x8000 + k       the class numbered k;
//   1 .. 0x7FFE      a repeat of the object numbered that, read earlier.
// Class definitions and objects share one running number from 1 per file
// (0 stands for no object). Texts are a length byte and the characters, or for
// 255 characters and more the byte 0xFF, a 16-bit length and the characters.
//
// ArchiveReader never reads past its buffer: every read checks the bytes left,
// and the first failure is kept and makes every later read fail as well.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace px {

using Bytes = std::vector<std::uint8_t>;

enum class ArchiveError {
  kNone = 0,
  kEndOfData,       // the bytes end inside a value
  kBadTag,          // a tag that is none of the forms the caller accepts
  kUnknownClass,    // a class name the caller does not know, or a name of 64 bytes or more
  kBadSchema,       // a schema number other than 0
  kBadNumber,       // a reference to a number that is not a class (or object) read earlier
  kTooManyObjects,  // writing: the running number would pass the highest one
  kTooLong,         // writing: a count or text too long for its length field
};

// The highest number an object can take in a file that may refer back to its
// objects. A day file, whose entries follow one class definition, can therefore
// hold 32,764 entries.
inline constexpr std::uint32_t kMaxArchiveNumber = 0x7FFD;
// The highest number a class can take: its later objects are tagged 0x8000 plus
// that number, and 0xFFFF is the tag of a class definition. A file that never
// refers back to an object (a tracker file) numbers its objects past
// kMaxArchiveNumber; only its classes must stay within this.
inline constexpr std::uint32_t kMaxArchiveClassNumber = 0x7FFE;

// What the tag in front of an object said.
struct ArchiveTag {
  enum class Kind { kNewObject, kRepeat };
  Kind kind = Kind::kNewObject;
  // kNewObject: index of the object's class in the reader's list of known classes.
  int classIndex = -1;
  // kNewObject: the number the new object takes; kRepeat: the earlier object's number.
  std::uint32_t number = 0;
};

class ArchiveReader {
 public:
  // Reads `size` bytes at `data`. `knownClasses` are the class names (schema 0)
  // this file may hold; the reader does not keep a copy of the bytes or names, so
  // both must outlive it.
  ArchiveReader(const std::uint8_t* data, std::size_t size, std::initializer_list<std::string_view> knownClasses);

  bool readU8(std::uint8_t* value);
  bool readU16(std::uint16_t* value);
  // A text in the short or long length form.
  bool readText(std::string* text);

  // Reads the tag in front of an object and takes the object's number. With
  // `allowRepeat` false, the repeat form is a bad tag.
  bool readObjectTag(ArchiveTag* tag, bool allowRepeat);

  bool failed() const { return error_ != ArchiveError::kNone; }
  ArchiveError error() const { return error_; }
  std::size_t position() const { return pos_; }
  std::size_t remaining() const { return size_ - pos_; }

 private:
  bool fail(ArchiveError e);
  bool take(std::size_t n);

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  std::vector<std::string_view> known_;
  // For each number taken so far (index = number - 1): the class index for a class
  // definition, -1 for an object.
  std::vector<int> numbered_;
  ArchiveError error_ = ArchiveError::kNone;
};

class ArchiveWriter {
 public:
  // `maxObjectNumber`: the highest number an object may take (kMaxArchiveNumber
  // for files that refer back to objects).
  explicit ArchiveWriter(std::uint32_t maxObjectNumber = kMaxArchiveNumber) : maxObjectNumber_(maxObjectNumber) {}

  void writeU8(std::uint8_t value);
  void writeU16(std::uint16_t value);
  // A count; fails (kTooLong) above 65,535.
  bool writeCount(std::size_t count);
  // A text in the short or long length form; fails (kTooLong) above 65,535 bytes.
  bool writeText(std::string_view text);
  // The tag in front of a new object of class `className`: the class definition
  // at the class's first use, its number afterwards. Fails (kTooManyObjects) when
  // the object would take a number above the writer's highest, or a new class one
  // above kMaxArchiveClassNumber.
  bool writeObjectTag(std::string_view className);

  bool failed() const { return error_ != ArchiveError::kNone; }
  ArchiveError error() const { return error_; }
  const Bytes& bytes() const { return out_; }
  Bytes takeBytes() { return std::move(out_); }

 private:
  bool fail(ArchiveError e);
  bool takeNumber(std::uint32_t* number);

  Bytes out_;
  std::vector<std::pair<std::string, std::uint32_t>> classes_;  // name, number
  std::uint32_t maxObjectNumber_;
  std::uint32_t lastNumber_ = 0;
  ArchiveError error_ = ArchiveError::kNone;
};

}  // namespace px
