#include "domain/foods/word_search.h"

#include <algorithm>
#include <climits>
#include <tuple>

#include "domain/base/ascii_text.h"
#include "domain/foods/everyday_names.h"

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

// Calls take(word, part, capitals) for every word of `text`; part counts the commas before it.
template <typename Take>
void forEachWord(std::string_view text, Take take) {
  std::string word;
  int part = 0;
  bool lower = false, upper = false;
  const auto flush = [&] {
    if (word.empty()) return;
    take(std::string(spelledOut(word)), part, upper && !lower && word.size() > 1);
    word.clear();
    lower = upper = false;
  };
  for (char c : text) {
    if (isWordByte(c)) {
      lower = lower || (c >= 'a' && c <= 'z');
      upper = upper || (c >= 'A' && c <= 'Z');
      word += asciiLower(c);
    } else if (c == '\'' && !word.empty()) {
      continue;  // "confectioner's" reads "confectioners"
    } else {
      flush();
      if (c == ',') ++part;
    }
  }
  flush();
}

bool hasLowerCase(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The words of a text, told apart from repeated ones, at most kMostWords.
std::vector<std::string> distinctWords(std::string_view text) {
  std::vector<std::string> typed, words;
  appendSearchWords(text, typed);
  for (std::string& word : typed) {
    if (std::find(words.begin(), words.end(), word) != words.end()) continue;
    words.push_back(std::move(word));
    if (static_cast<int>(words.size()) == WordQuery::kMostWords) break;
  }
  return words;
}

auto rankKey(const WordMatch& m) {
  return std::make_tuple(m.missing, m.partial, m.meaning, std::min(m.leadPart, 4), m.processed, m.others,
                         m.positionSum);
}

}  // namespace

void appendSearchWords(std::string_view text, std::vector<std::string>& out) {
  forEachWord(text, [&](std::string word, int, bool) { out.push_back(std::move(word)); });
}

void SearchName::assign(std::string_view text, std::string_view also) {
  words.clear();
  parts.clear();
  processed.clear();
  alsoWords.clear();
  // A brand stands in capitals in a name written in both cases.
  const bool brands = hasLowerCase(text);
  forEachWord(text, [&](std::string word, int part, bool capitals) {
    processed.push_back((brands && capitals) || isProcessedWord(word));
    words.push_back(std::move(word));
    parts.push_back(static_cast<std::uint8_t>(std::min(part, 255)));
  });
  appendSearchWords(also, alsoWords);
}

bool betterMatch(const WordMatch& a, const WordMatch& b) { return rankKey(a) < rankKey(b); }

WordQuery::WordQuery(std::string_view text) : words_(distinctWords(text)) {
  std::string joined;
  for (const std::string& w : words_) joined += (joined.empty() ? "" : " ") + w;
  const std::string_view meaning = everydayMeaning(joined);
  if (!meaning.empty()) meaning_ = distinctWords(meaning);
}

WordMatch WordQuery::matchWords(const std::vector<std::string>& query, const SearchName& name) const {
  WordMatch m;
  m.wordCount = static_cast<int>(name.words.size());
  // Which words of the name the query asked for (at most a few hundred words a name).
  thread_local std::vector<bool> asked;
  asked.assign(name.words.size(), false);
  for (const std::string& q : query) {
    int best = INT_MAX, kind = 0;
    for (std::size_t i = 0; i < name.words.size(); ++i) {
      const int w = wordMatches(q, name.words[i]);
      if (w == 0) continue;
      asked[i] = true;
      // A whole word anywhere beats a part; between equals the earlier wins.
      if (w > kind || (w == kind && static_cast<int>(i) < best)) {
        if (w == 2 && kind < 2) m.leadPart = std::min(m.leadPart, i == 0 ? 0 : name.parts[i] + 1);
        kind = w;
        best = static_cast<int>(i);
      }
    }
    if (kind < 2) {
      for (std::size_t i = 0; i < name.alsoWords.size(); ++i) {
        const int w = wordMatches(q, name.alsoWords[i]);
        if (w > kind) {
          kind = w;
          best = static_cast<int>(name.words.size() + i);  // deeper than the name's own words
          if (w == 2) break;
        }
      }
    }
    if (kind == 0) {
      ++m.missing;
      continue;
    }
    ++m.matched;
    if (kind == 1) ++m.partial;
    m.positionSum += best;
  }
  for (std::size_t i = 0; i < name.words.size(); ++i) {
    if (asked[i]) continue;
    ++m.others;
    if (name.processed[i]) ++m.processed;
  }
  return m;
}

WordMatch WordQuery::match(const SearchName& name) const {
  WordMatch typed = matchWords(words_, name);
  if (meaning_.empty()) return typed;
  WordMatch meant = matchWords(meaning_, name);
  meant.meaning = 0;
  // The meaning counts when it is found whole; otherwise the words as typed.
  if (meant.all() && (!typed.all() || betterMatch(meant, typed))) return meant;
  return typed;
}

WordMatch WordQuery::matchText(std::string_view text) const {
  // One name for every text matched here, kept with its room: a search through
  // tens of thousands of names then allocates little per name.
  thread_local SearchName name;
  name.assign(text);
  return match(name);
}

bool WordQuery::matchesAll(std::string_view text) const { return !empty() && matchText(text).all(); }

}  // namespace px
