/*
 * Checks the archive's byte format from both sides: the writer's output against bytes spelled out
 * by hand, and the reader against valid and malformed input. Writer and reader each count classes
 * and objects as they pass, and since most tags carry only such a number, both must count alike
 * for a tag to mean the same thing. An error is kept by the object that met it and can be asked
 * for after the failed call.
 */
#include "domain/files/object_archive.h"

#include <gtest/gtest.h>

#include <limits>

namespace px {
namespace {

Bytes concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

Bytes ascii(std::string_view s) { return Bytes(s.begin(), s.end()); }

// Builds the tag that introduces a class: the marker 0xFFFF, the schema, the length of the name
// and the name itself, with 16-bit values low byte first. The high bytes are fixed at 0, so a name
// here may have at most 255 characters. The first object of the class follows at once, without a
// tag of its own.
Bytes classDefinition(std::string_view name, std::uint8_t schema = 0) {
  return concat({{0xFF, 0xFF, schema, 0x00, static_cast<std::uint8_t>(name.size()), 0x00}, ascii(name)});
}

TEST(ObjectArchive, ClassesAndObjectsShareOneRunningNumber) {
  // Objects of classes A, A, B, A, B: A takes 1 and its objects 2 and 3, B takes 4.
  ArchiveWriter w;
  for (std::string_view c : {"CAa", "CAa", "CBb", "CAa", "CBb"}) {
    ASSERT_TRUE(w.writeObjectTag(c));
    w.writeU8(0x55);
  }
  // The first definition takes 1 for the class and 2 for its object. 0x8001 is the class bit plus
  // class 1 and makes object 3. The second definition takes 4 and 5, then 0x8001 makes object 6
  // and 0x8004 object 7.
  const Bytes expected = concat({classDefinition("CAa"),
                                 {0x55, 0x01, 0x80, 0x55},
                                 classDefinition("CBb"),
                                 {0x55, 0x01, 0x80, 0x55, 0x04, 0x80, 0x55}});
  EXPECT_EQ(w.bytes(), expected);

  ArchiveReader r(expected.data(), expected.size(), {"CBb", "CAa"});
  // An index is the position in the list of names given to the reader, so "CAa" is 1 although it
  // comes first in the data.
  const int expectedClass[] = {1, 1, 0, 1, 0};
  const std::uint32_t expectedNumber[] = {2, 3, 5, 6, 7};
  for (int i = 0; i < 5; ++i) {
    ArchiveTag tag;
    ASSERT_TRUE(r.readObjectTag(&tag, false)) << i;
    std::uint8_t payload = 0;
    ASSERT_TRUE(r.readU8(&payload));
    EXPECT_EQ(tag.kind, ArchiveTag::Kind::kNewObject);
    EXPECT_EQ(tag.classIndex, expectedClass[i]) << i;
    EXPECT_EQ(tag.number, expectedNumber[i]) << i;
  }
  EXPECT_EQ(r.remaining(), 0u);
  EXPECT_FALSE(r.failed());
}

TEST(ObjectArchive, RepeatNamesAnEarlierObjectAndTakesNoNumber) {
  // The definition takes class 1 and object 2. 0x0002 repeats object 2, 0x8001 makes a new object
  // and 0x0003 repeats that one. If the repeat had used up a number, the new object would be 4 and
  // the last tag would miss it.
  const Bytes bytes = concat({classDefinition("CAa"), {0x02, 0x00, 0x01, 0x80, 0x03, 0x00}});
  ArchiveReader r(bytes.data(), bytes.size(), {"CAa"});
  ArchiveTag t1, t2, t3, t4;
  ASSERT_TRUE(r.readObjectTag(&t1, true));
  ASSERT_TRUE(r.readObjectTag(&t2, true));
  ASSERT_TRUE(r.readObjectTag(&t3, true));
  ASSERT_TRUE(r.readObjectTag(&t4, true));
  EXPECT_EQ(t2.kind, ArchiveTag::Kind::kRepeat);
  EXPECT_EQ(t2.number, 2u);
  EXPECT_EQ(t3.kind, ArchiveTag::Kind::kNewObject);
  EXPECT_EQ(t3.number, 3u);
  EXPECT_EQ(t4.kind, ArchiveTag::Kind::kRepeat);
  EXPECT_EQ(t4.number, 3u);
}

TEST(ObjectArchive, ReaderRejectsMalformedTags) {
  struct Case {
    const char* what;
    Bytes bytes;
    bool allowRepeat;
    ArchiveError error;
  };
  // Leaves number 1 taken by the class and 2 by its object, so in the cases below 3 is the first
  // number not yet taken.
  const Bytes def = classDefinition("CAa");
  const Case cases[] = {
      {"class reference before any class", {0x01, 0x80}, true, ArchiveError::kBadNumber},
      {"class reference to an object", concat({def, {0x02, 0x80}}), true, ArchiveError::kBadNumber},
      {"class reference to number 0", concat({def, {0x00, 0x80}}), true, ArchiveError::kBadNumber},
      {"class reference to a later number", concat({def, {0x05, 0x80}}), true, ArchiveError::kBadNumber},
      {"tag 0", {0x00, 0x00}, true, ArchiveError::kBadTag},
      {"big object tag", concat({def, {0xFF, 0x7F}}), true, ArchiveError::kBadTag},
      {"repeat where none is allowed", concat({def, {0x02, 0x00}}), false, ArchiveError::kBadTag},
      {"repeat of a class", concat({def, {0x01, 0x00}}), true, ArchiveError::kBadNumber},
      {"repeat of a number not yet taken", concat({def, {0x03, 0x00}}), true, ArchiveError::kBadNumber},
      {"unknown class", classDefinition("CAb"), true, ArchiveError::kUnknownClass},
      {"class name differing in case", classDefinition("caa"), true, ArchiveError::kUnknownClass},
      {"schema 1", classDefinition("CAa", 1), true, ArchiveError::kBadSchema},
      {"name of 64 bytes", concat({{0xFF, 0xFF, 0x00, 0x00, 64, 0x00}, Bytes(64, 'C')}), true,
       ArchiveError::kUnknownClass},
      {"name cut short", {0xFF, 0xFF, 0x00, 0x00, 0x03, 0x00, 'C', 'A'}, true, ArchiveError::kEndOfData},
      {"schema cut short", {0xFF, 0xFF, 0x00}, true, ArchiveError::kEndOfData},
      {"tag cut short", {0xFF}, true, ArchiveError::kEndOfData},
  };
  for (const Case& c : cases) {
    ArchiveReader r(c.bytes.data(), c.bytes.size(), {"CAa"});
    ArchiveTag tag;
    // Tags are read until one fails, so a leading definition is consumed first and the error
    // compared is that of the tag behind it.
    bool ok = true;
    while (ok && !r.failed()) ok = r.readObjectTag(&tag, c.allowRepeat);
    EXPECT_EQ(r.error(), c.error) << c.what;
    // A failed reader stays failed and reads nothing more.
    std::uint16_t word = 0;
    EXPECT_FALSE(r.readU16(&word)) << c.what;
    EXPECT_LE(r.position(), c.bytes.size()) << c.what;
  }
}

TEST(ObjectArchive, TextLengthForms) {
  struct Case {
    std::size_t length;
    Bytes prefix;
  };
  // Up to 254 the length is a single byte. 0xFF announces a 16-bit length, low byte first, so 255
  // itself needs the long form, and 300 = 0x012C is written as 2C 01.
  const Case cases[] = {{0, {0x00}},
                        {3, {0x03}},
                        {254, {0xFE}},
                        {255, {0xFF, 0xFF, 0x00}},
                        {300, {0xFF, 0x2C, 0x01}},
                        {65535, {0xFF, 0xFF, 0xFF}}};
  for (const Case& c : cases) {
    const std::string text(c.length, 'n');
    ArchiveWriter w;
    ASSERT_TRUE(w.writeText(text)) << c.length;
    ASSERT_EQ(w.bytes().size(), c.prefix.size() + c.length);
    EXPECT_EQ(Bytes(w.bytes().begin(), w.bytes().begin() + static_cast<long>(c.prefix.size())), c.prefix);
    ArchiveReader r(w.bytes().data(), w.bytes().size(), {});
    std::string back;
    ASSERT_TRUE(r.readText(&back)) << c.length;
    EXPECT_EQ(back, text);
    EXPECT_EQ(r.remaining(), 0u);
  }
  ArchiveWriter w;
  // One more than 16 bits can hold; the length is refused before any byte is written, so no
  // half-written text is left behind.
  EXPECT_FALSE(w.writeText(std::string(65536, 'n')));
  EXPECT_EQ(w.error(), ArchiveError::kTooLong);
  EXPECT_TRUE(w.bytes().empty());

  // The long form also reads for a short text; a text cut short fails.
  const Bytes longForm = {0xFF, 0x03, 0x00, 'A', 'n', 'n'};
  ArchiveReader r(longForm.data(), longForm.size(), {});
  std::string back;
  ASSERT_TRUE(r.readText(&back));
  EXPECT_EQ(back, "Ann");
  const Bytes cut = {0x05, 'A', 'n'};
  ArchiveReader rc(cut.data(), cut.size(), {});
  EXPECT_FALSE(rc.readText(&back));
  EXPECT_EQ(rc.error(), ArchiveError::kEndOfData);
}

TEST(ObjectArchive, WriterStopsAtTheHighestNumber) {
  ArchiveWriter w;
  // The class takes number 1, so 32,764 objects fit.
  for (int i = 0; i < 32764; ++i) ASSERT_TRUE(w.writeObjectTag("CAa")) << i;
  // The last object has number 32,765. The refused one must leave the size as it is, without a
  // stray tag.
  const std::size_t size = w.bytes().size();
  EXPECT_FALSE(w.writeObjectTag("CAa"));
  EXPECT_EQ(w.error(), ArchiveError::kTooManyObjects);
  EXPECT_EQ(w.bytes().size(), size);
  // A new class needs two numbers: with one left it does not fit either.
  ArchiveWriter w2;
  // Class 1 and objects 2 to 32,764 leave only 32,765; the new class would take that, and its
  // first object would need 32,766.
  for (int i = 0; i < 32763; ++i) ASSERT_TRUE(w2.writeObjectTag("CAa"));
  EXPECT_FALSE(w2.writeObjectTag("CBb"));
  EXPECT_EQ(w2.error(), ArchiveError::kTooManyObjects);
}

TEST(ObjectArchive, WriterWithoutReferencesNumbersObjectsFurtherButNotClasses) {
  // The argument raises the limit for object numbers only. A class number must still fit beside
  // the class bit in a 16-bit tag, however far the objects run.
  ArchiveWriter w(std::numeric_limits<std::uint32_t>::max());
  for (int i = 0; i < 40000; ++i) ASSERT_TRUE(w.writeObjectTag("CAa")) << i;
  EXPECT_EQ(w.bytes()[w.bytes().size() - 2], 0x01);  // still tagged 0x8001
  EXPECT_EQ(w.bytes().back(), 0x80);
  // A class first used now would take number 40,002, which no tag can name.
  EXPECT_FALSE(w.writeObjectTag("CBb"));
  EXPECT_EQ(w.error(), ArchiveError::kTooManyObjects);

  // 0x7FFE is the last usable class number: with the class bit, 0x7FFF would become 0xFFFF, the
  // marker of a new class.
  ArchiveWriter edge(std::numeric_limits<std::uint32_t>::max());
  for (int i = 0; i < 0x7FFC; ++i) ASSERT_TRUE(edge.writeObjectTag("CAa"));  // numbers 1 .. 0x7FFD
  EXPECT_TRUE(edge.writeObjectTag("CBb"));  // class 0x7FFE, tag 0xFFFE for its later objects
  EXPECT_TRUE(edge.writeObjectTag("CBb"));
  EXPECT_EQ(edge.bytes()[edge.bytes().size() - 2], 0xFE);
  EXPECT_EQ(edge.bytes().back(), 0xFF);
}

TEST(ObjectArchive, CountsAreSixteenBit) {
  ArchiveWriter w;
  EXPECT_TRUE(w.writeCount(65535));
  EXPECT_EQ(w.bytes(), (Bytes{0xFF, 0xFF}));
  EXPECT_FALSE(w.writeCount(65536));
  EXPECT_EQ(w.error(), ArchiveError::kTooLong);
}

}  // namespace
}  // namespace px
