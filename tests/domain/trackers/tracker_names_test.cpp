#include "domain/trackers/tracker_names.h"

#include <gtest/gtest.h>

namespace px {
namespace {

TEST(ShownName, CutsAfterTheLimitInCharactersNotBytes) {
  const std::string e = "\xC3\xA9";  // é, two bytes
  std::string thousandE;
  for (int i = 0; i < 1000; ++i) thousandE += e;
  const std::string ellipsis = "\xE2\x80\xA6";
  struct Case {
    std::string name, shown;
  };
  const Case cases[] = {
      {"", ""},
      {"Ann", "Ann"},
      {std::string(1000, 'a'), std::string(1000, 'a')},
      {std::string(1001, 'a'), std::string(1000, 'a') + ellipsis},
      {thousandE, thousandE},  // 2,000 bytes, 1,000 characters
      {thousandE + "x", thousandE + ellipsis},
      // Bytes outside UTF-8 count one each, so they cannot make a long name pass whole.
      {std::string(65535, '\x80'), std::string(1000, '\x80') + ellipsis},
      {std::string(999, 'a') + "\xE2\x80" + "b", std::string(999, 'a') + "\xE2" + ellipsis},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.size());
    EXPECT_EQ(shownName(c.name), c.shown);
  }
}

}  // namespace
}  // namespace px
