#pragma once
// WordQuery: how the program matches typed words against food names, in the food
// library and in the food browser alike.
//
// A text is read as words: runs of letters and digits (bytes beyond ASCII count
// as letters), lower case, with apostrophes dropped ("Confectioner's" is
// "confectioners") and every other character a separator; the food names'
// abbreviations read as the words they stand for ("ckd" is "cooked"). A query
// word matches a text word
// - wholly, when the two are equal once a plural "s" or "es" is taken off either
//   ("bananas" and "banana", "tomatoes" and "tomato", "glass" and "glasses");
// - in part, when it stands inside the text word ("milk" in "buttermilk", "carr"
//   in "carrots"), so a word typed half-way already finds its foods.
// Words match in any order; a text matches a query when every query word matches
// one of its words. A word typed twice counts once, and only the first
// WordQuery::kMostWords different words of a query count, so a long pasted text
// costs no more than a query of that many words.
//
// A query that is an everyday name ("oatmeal", "soda": everyday_names.h) also
// matches the words of its meaning; a text may answer either.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace px {

// The words of `text` as the matching reads them, appended to `out`.
void appendSearchWords(std::string_view text, std::vector<std::string>& out);

// A food's name made ready for matching, once: its words, the part of the name
// each stands in (the name's parts are separated by commas: "Chicken, broilers or
// fryers, breast" has three), and whether a word marks a processed form (a word
// of processed_words, or a brand, which the names write in capitals). `alsoWords`
// are the words of a second description of the same food (the library's short
// one): a query word found there counts as found, deep in the name.
struct SearchName {
  std::vector<std::string> words;
  std::vector<std::uint8_t> parts;
  std::vector<std::uint8_t> processed;  // 1: a processed form
  std::vector<std::string> alsoWords;
  // Reads `text` (and `also`) afresh, keeping the vectors' room.
  void assign(std::string_view text, std::string_view also = {});
};

// How well a name answers a query. Better results compare less (betterMatch):
// 1. every query word found before some missing;
// 2. whole words before words found only inside longer ones;
// 3. the query as typed or as its everyday meaning (the meaning first);
// 4. a name that starts with a query word, then one with a whole query word in
//    its first part, before one with it deeper;
// 5. fewer words of processed forms not asked for ("canned", "babyfood", brands);
// 6. fewer other words;
// 7. the words earlier in the name.
struct WordMatch {
  int matched = 0;      // query words found
  int missing = 0;      // query words not found
  int partial = 0;      // of the found, found only inside a longer word
  int meaning = 1;      // 0: the everyday meaning matched, 1: the words as typed
  int leadPart = 99;    // 0: the name's first word is a query word; else 1 + the first part holding one
  int processed = 0;    // words of processed forms the query did not ask for
  int others = 0;       // words of the name the query did not ask for
  int positionSum = 0;  // the word index of each found query word, added up
  int wordCount = 0;    // words of the name
  bool all() const { return matched > 0 && missing == 0; }
};

bool betterMatch(const WordMatch& a, const WordMatch& b);

class SearchIndex;

class WordQuery {
 public:
  static constexpr int kMostWords = 12;

  explicit WordQuery(std::string_view text);

  bool empty() const { return words_.empty(); }
  int size() const { return static_cast<int>(words_.size()); }
  // The words of the everyday meaning, when the query is an everyday name.
  const std::vector<std::string>& meaningWords() const { return meaning_; }

  WordMatch match(const SearchName& name) const;
  // Splits and matches in one step.
  WordMatch matchText(std::string_view text) const;
  // Whether the text answers the whole query (or its meaning); false for an empty query.
  bool matchesAll(std::string_view text) const;

 private:
  friend class SearchIndex;
  WordMatch matchWords(const std::vector<std::string>& query, const SearchName& name) const;
  std::vector<std::string> words_;
  std::vector<std::string> meaning_;
};

// Many names made ready for matching once, each different word kept once: a query
// is compared with every different word once, and each name then reads the
// results of its words, so that tens of thousands of names are matched within a
// keystroke. The matches are those of WordQuery::match on each name.
class SearchIndex {
 public:
  void add(std::string_view text, std::string_view also = {});
  std::size_t size() const { return names_.size(); }
  // The match of every name, in the order they were added.
  void matchAll(const WordQuery& query, std::vector<WordMatch>& out) const;

 private:
  struct Name {
    std::uint32_t first = 0, count = 0;          // its words in ids_, parts_, processed_
    std::uint32_t alsoFirst = 0, alsoCount = 0;  // its second description's in alsoIds_
  };
  std::uint32_t idOf(std::string word);
  std::vector<std::string> vocabulary_;
  std::unordered_map<std::string, std::uint32_t> ids_of_;
  std::vector<Name> names_;
  std::vector<std::uint32_t> ids_;
  std::vector<std::uint8_t> parts_;
  std::vector<std::uint8_t> processed_;
  std::vector<std::uint32_t> alsoIds_;
  SearchName scratch_;
};

}  // namespace px
