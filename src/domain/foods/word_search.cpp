#include "domain/foods/word_search.h"

#include <algorithm>
#include <climits>
#include <tuple>

#include "domain/base/ascii_text.h"

namespace px {

namespace {

bool isWordByte(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || u >= 0x80;
}

// `longer` is `shorter` followed by `ending`.
bool isWithEnding(std::string_view longer, std::string_view shorter, std::string_view ending) {
  return longer.size() == shorter.size() + ending.size() && longer.substr(0, shorter.size()) == shorter &&
         longer.substr(shorter.size()) == ending;
}

bool samePluralWord(std::string_view a, std::string_view b) {
  return a == b || isWithEnding(a, b, "s") || isWithEnding(a, b, "es") || isWithEnding(b, a, "s") ||
         isWithEnding(b, a, "es");
}

// 2 when query word `q` is text word `t` (plurals aside), 1 when it stands inside it, 0 otherwise.
int wordMatches(std::string_view q, std::string_view t) {
  if (samePluralWord(q, t)) return 2;
  if (t.size() > q.size() && t.find(q) != std::string_view::npos) return 1;
  return 0;
}

}  // namespace

void appendSearchWords(std::string_view text, std::vector<std::string>& out) {
  std::string word;
  for (char c : text) {
    if (isWordByte(c)) {
      word += asciiLower(c);
    } else if (c == '\'' && !word.empty()) {
      continue;  // "confectioner's" reads "confectioners"
    } else if (!word.empty()) {
      out.push_back(std::move(word));
      word.clear();
    }
  }
  if (!word.empty()) out.push_back(std::move(word));
}

bool betterMatch(const WordMatch& a, const WordMatch& b) {
  return std::make_tuple(-a.matched, a.partial, a.positionSum, a.wordCount) <
         std::make_tuple(-b.matched, b.partial, b.positionSum, b.wordCount);
}

WordQuery::WordQuery(std::string_view text) {
  std::vector<std::string> typed;
  appendSearchWords(text, typed);
  for (std::string& word : typed) {
    if (std::find(words_.begin(), words_.end(), word) != words_.end()) continue;
    words_.push_back(std::move(word));
    if (size() == kMostWords) break;
  }
}

WordMatch WordQuery::match(const std::vector<std::string>& words) const { return match(words, {}); }

WordMatch WordQuery::match(const std::vector<std::string>& words, const std::vector<std::string>& alsoWords) const {
  WordMatch m;
  m.wordCount = static_cast<int>(words.size());
  for (std::size_t k = 0; k < words_.size(); ++k) {
    int best = INT_MAX, kind = 0;
    for (const std::vector<std::string>* list : {&words, &alsoWords}) {
      for (std::size_t i = 0; i < list->size(); ++i) {
        const int w = wordMatches(words_[k], (*list)[i]);
        if (w == 0) continue;
        // A whole word anywhere beats a beginning; between equals the earlier wins.
        if (w > kind || (w == kind && static_cast<int>(i) < best)) {
          kind = w;
          best = static_cast<int>(i);
        }
        if (w == 2) break;  // the first whole word of a list is its earliest
      }
    }
    if (kind == 0) continue;
    ++m.matched;
    if (kind == 1) ++m.partial;
    m.positionSum += best;
  }
  return m;
}

WordMatch WordQuery::matchText(std::string_view text) const {
  // One list of words for every text matched here, kept with its room: a search
  // through tens of thousands of names then allocates nothing per name (their words
  // are short enough to live inside their strings).
  thread_local std::vector<std::string> words;
  words.clear();
  appendSearchWords(text, words);
  return match(words);
}

bool WordQuery::matchesAll(std::string_view text) const { return !empty() && matchText(text).all(size()); }

}  // namespace px
