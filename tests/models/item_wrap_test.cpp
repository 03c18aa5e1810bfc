// Word wrapping of list items from the characters' widths.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/item_wrap.h"

using namespace px;

namespace {

// Every character one unit wide, except "W" (three units) and "i" (half a unit).
class FixedAdvance : public CharAdvance {
 public:
  double advance(char16_t c) const override { return c == u'W' ? 3.0 : c == u'i' ? 0.5 : 1.0; }
};

std::vector<std::u16string> linesOf(std::u16string_view text, double width) {
  std::vector<std::u16string> out;
  for (const WrappedLine& line : wrapItemText(text, width, FixedAdvance()))
    out.emplace_back(text.substr(line.start, line.length));
  return out;
}

struct Case {
  const char16_t* text;
  double width;
  std::vector<std::u16string> lines;
};

}  // namespace

TEST(ItemWrap, BreaksWhereTheWidthEndsAtWordsHyphensAndInsideLongWords) {
  const Case cases[] = {
      {u"- Bread, white", 20, {u"- Bread, white"}},
      {u"- Bread, white", 14, {u"- Bread, white"}},  // exactly the width
      {u"- Bread, white", 13, {u"- Bread,", u"white"}},
      {u"- Bread,   white", 10, {u"- Bread,", u"white"}},             // blanks at a break take no room
      {u"- Bread, white", 3, {u"-", u"Bre", u"ad,", u"whi", u"te"}},  // words wider than a line
      {u"whole-wheat bread", 8, {u"whole-", u"wheat", u"bread"}},
      {u"a - b", 2, {u"a", u"-", u"b"}},  // a lone dash is a word
      {u"and/or more", 4, {u"and/", u"or", u"more"}},
      {u"WWW ii", 11, {u"WWW ii"}},  // widths by character: 9 + 1 + 0.5 + 0.5
      {u"WWW ii", 10.5, {u"WWW", u"ii"}},
      {u"W", 1, {u"W"}},  // at least one character a line
      {u"", 10, {u""}},
      {u"   ", 10, {u""}},
  };
  for (const Case& c : cases) {
    const std::u16string text(c.text);
    EXPECT_EQ(linesOf(text, c.width), c.lines) << std::string(text.begin(), text.end()) << " at " << c.width;
    EXPECT_EQ(wrappedLineCount(text, c.width, FixedAdvance()), c.lines.size());
  }
}
