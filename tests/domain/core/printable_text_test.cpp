/*
 * Checks that printableText shows control bytes and broken UTF-8 as one lowercase \x escape per
 * byte, while accents, punctuation and emoji pass through unchanged.
 */
#include "domain/base/printable_text.h"

#include <gtest/gtest.h>

namespace px {
namespace {

TEST(PrintableText, EscapesControlsAndBrokenUtf8AndKeepsTheRest) {
  struct Case {
    std::string text, shown;
  };
  // Literals are split after \x9B because a hex escape would otherwise swallow the digits of 31m;
  // the explicit length 3 keeps the NUL and the b behind it.
  const Case cases[] = {
      {"Bob, senior", "Bob, senior"},
      {"Jos\xC3\xA9 \xE2\x80\xA6 \xF0\x9F\x8D\x8E", "Jos\xC3\xA9 \xE2\x80\xA6 \xF0\x9F\x8D\x8E"},
      {"\x1b[2J\x1b]0;owned\x07", "\\x1b[2J\\x1b]0;owned\\x07"},
      {"a\r\nb\tc\x7f", "a\\x0d\\x0ab\\x09c\\x7f"},
      {"\xC2\x9B"
       "31m",
       "\\xc2\\x9b31m"},  // a C1 control sequence introducer
      {"\x9B"
       "31m \xFF \xC3",
       "\\x9b31m \\xff \\xc3"},    // bytes outside UTF-8
      {"\xC0\xAF", "\\xc0\\xaf"},  // an overlong form
      {std::string("a\0b", 3), "a\\x00b"},
  };
  for (const Case& c : cases) EXPECT_EQ(printableText(c.text), c.shown);
}

}  // namespace
}  // namespace px
