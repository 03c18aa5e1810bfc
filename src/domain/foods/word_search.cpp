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

namespace {

// The match of one name whose words are known by position: kind(q, i) says how
// query word q matches word i of the name (0 none, 1 inside it, 2 wholly), also(q)
// how it matches the second description (its kind and the word's index there).
template <typename Kind, typename Also>
WordMatch rankName(std::size_t queryWords, std::size_t nameWords, const std::uint8_t* parts,
                   const std::uint8_t* processed, Kind kind, Also also) {
  WordMatch m;
  m.wordCount = static_cast<int>(nameWords);
  // Which words of the name the query asked for (a name has few words).
  std::uint64_t askedBits = 0;
  std::vector<bool> askedMore(nameWords > 64 ? nameWords : 0, false);
  for (std::size_t q = 0; q < queryWords; ++q) {
    int best = INT_MAX, found = 0;
    for (std::size_t i = 0; i < nameWords; ++i) {
      const int w = kind(q, i);
      if (w == 0) continue;
      if (i < 64)
        askedBits |= std::uint64_t{1} << i;
      else
        askedMore[i] = true;
      // A whole word anywhere beats a part; between equals the earlier wins.
      if (w > found || (w == found && static_cast<int>(i) < best)) {
        if (w == 2 && found < 2) m.leadPart = std::min(m.leadPart, i == 0 ? 0 : parts[i] + 1);
        found = w;
        best = static_cast<int>(i);
      }
    }
    if (found < 2) {
      const auto [w, index] = also(q);
      if (w > found) {
        found = w;
        best = static_cast<int>(nameWords + index);  // deeper than the name's own words
      }
    }
    if (found == 0) {
      ++m.missing;
      continue;
    }
    ++m.matched;
    if (found == 1) ++m.partial;
    m.positionSum += best;
  }
  for (std::size_t i = 0; i < nameWords; ++i) {
    if (i < 64 ? (askedBits >> i) & 1 : askedMore[i]) continue;
    ++m.others;
    if (processed[i]) ++m.processed;
  }
  return m;
}

// The better of the match as typed and the match of the meaning.
WordMatch betterOf(WordMatch typed, WordMatch meant, bool hasMeaning) {
  if (!hasMeaning) return typed;
  meant.meaning = 0;
  // The meaning counts when it is found whole; otherwise the words as typed.
  if (meant.all() && (!typed.all() || betterMatch(meant, typed))) return meant;
  return typed;
}

}  // namespace

WordMatch WordQuery::matchWords(const std::vector<std::string>& query, const SearchName& name) const {
  return rankName(
      query.size(), name.words.size(), name.parts.data(), name.processed.data(),
      [&](std::size_t q, std::size_t i) { return wordMatches(query[q], name.words[i]); },
      [&](std::size_t q) {
        std::pair<int, int> best{0, 0};
        for (std::size_t i = 0; i < name.alsoWords.size(); ++i) {
          const int w = wordMatches(query[q], name.alsoWords[i]);
          if (w > best.first) {
            best = {w, static_cast<int>(i)};
            if (w == 2) break;
          }
        }
        return best;
      });
}

WordMatch WordQuery::match(const SearchName& name) const {
  const bool meaning = !meaning_.empty();
  return betterOf(matchWords(words_, name), meaning ? matchWords(meaning_, name) : WordMatch{}, meaning);
}

std::uint32_t SearchIndex::idOf(std::string word) {
  const auto [it, added] = ids_of_.try_emplace(std::move(word), static_cast<std::uint32_t>(vocabulary_.size()));
  if (added) vocabulary_.push_back(it->first);
  return it->second;
}

void SearchIndex::add(std::string_view text, std::string_view also) {
  scratch_.assign(text, also);
  Name n;
  n.first = static_cast<std::uint32_t>(ids_.size());
  n.count = static_cast<std::uint32_t>(scratch_.words.size());
  for (std::size_t i = 0; i < scratch_.words.size(); ++i) {
    ids_.push_back(idOf(std::move(scratch_.words[i])));
    parts_.push_back(scratch_.parts[i]);
    processed_.push_back(scratch_.processed[i]);
  }
  n.alsoFirst = static_cast<std::uint32_t>(alsoIds_.size());
  n.alsoCount = static_cast<std::uint32_t>(scratch_.alsoWords.size());
  for (std::string& w : scratch_.alsoWords) alsoIds_.push_back(idOf(std::move(w)));
  names_.push_back(n);
}

void SearchIndex::matchAll(const WordQuery& query, std::vector<WordMatch>& out) const {
  out.clear();
  out.reserve(names_.size());
  const std::size_t n = vocabulary_.size();
  // How each query word matches each different word, once.
  const auto kindsOf = [&](const std::vector<std::string>& words) {
    std::vector<std::uint8_t> kinds(words.size() * n);
    for (std::size_t q = 0; q < words.size(); ++q)
      for (std::size_t w = 0; w < n; ++w)
        kinds[q * n + w] = static_cast<std::uint8_t>(wordMatches(words[q], vocabulary_[w]));
    return kinds;
  };
  const std::vector<std::uint8_t> typed = kindsOf(query.words_);
  const bool hasMeaning = !query.meaning_.empty();
  const std::vector<std::uint8_t> meant = hasMeaning ? kindsOf(query.meaning_) : std::vector<std::uint8_t>{};
  const auto rank = [&](const Name& name, const std::vector<std::uint8_t>& kinds, std::size_t queryWords) {
    const std::uint32_t* ids = ids_.data() + name.first;
    const std::uint32_t* also = alsoIds_.data() + name.alsoFirst;
    return rankName(
        queryWords, name.count, parts_.data() + name.first, processed_.data() + name.first,
        [&](std::size_t q, std::size_t i) { return static_cast<int>(kinds[q * n + ids[i]]); },
        [&](std::size_t q) {
          std::pair<int, int> best{0, 0};
          for (std::uint32_t i = 0; i < name.alsoCount; ++i) {
            const int w = kinds[q * n + also[i]];
            if (w > best.first) {
              best = {w, static_cast<int>(i)};
              if (w == 2) break;
            }
          }
          return best;
        });
  };
  for (const Name& name : names_) {
    WordMatch m = rank(name, typed, query.words_.size());
    out.push_back(betterOf(m, hasMeaning ? rank(name, meant, query.meaning_.size()) : WordMatch{}, hasMeaning));
  }
}

WordMatch WordQuery::matchText(std::string_view text) const {
  SearchName name;
  name.assign(text);
  return match(name);
}

bool WordQuery::matchesAll(std::string_view text) const { return !empty() && matchText(text).all(); }

}  // namespace px
