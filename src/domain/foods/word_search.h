#pragma once
// WordQuery: how the program matches typed words against food names, in the food
// library and in the food browser alike.
//
// A text is read as words: runs of letters and digits (bytes beyond ASCII count
// as letters), lower case, with apostrophes dropped ("Confectioner's" is
// "confectioners") and every other character a separator. A query word matches a
// text word
// - wholly, when the two are equal once a plural "s" or "es" is taken off either
//   ("bananas" and "banana", "tomatoes" and "tomato", "glass" and "glasses");
// - in part, when it stands inside the text word ("milk" in "buttermilk", "carr"
//   in "carrots"), so a word typed half-way already finds its foods.
// Words match in any order; a text matches a query when every query word matches
// one of its words. A word typed twice counts once, and only the first
// WordQuery::kMostWords different words of a query count, so a long pasted text
// costs no more than a query of that many words.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace px {

// The words of `text` as the matching reads them, appended to `out`.
void appendSearchWords(std::string_view text, std::vector<std::string>& out);

// How well the words of a text answer a query: how many query words it holds,
// and how early they stand. Better results compare less.
struct WordMatch {
  int matched = 0;      // query words found
  int partial = 0;      // of them, found only inside a longer word
  int positionSum = 0;  // the word index of each found query word, added up
  int wordCount = 0;    // words of the text (a shorter text ranks first)
  bool all(int queryWords) const { return matched == queryWords; }
};

// Orders matches best first: more query words found first, then whole words
// before parts, then how early the words stand, then shorter texts.
bool betterMatch(const WordMatch& a, const WordMatch& b);

class WordQuery {
 public:
  static constexpr int kMostWords = 12;

  explicit WordQuery(std::string_view text);

  bool empty() const { return words_.empty(); }
  int size() const { return static_cast<int>(words_.size()); }

  // Matches one text already split into words (appendSearchWords). When a text
  // comes in two descriptions, pass both: each query word counts at its best and
  // earliest place in either.
  WordMatch match(const std::vector<std::string>& words) const;
  WordMatch match(const std::vector<std::string>& words, const std::vector<std::string>& alsoWords) const;
  // Splits and matches in one step.
  WordMatch matchText(std::string_view text) const;
  // Whether every word of the query is in `text` (false for an empty query).
  bool matchesAll(std::string_view text) const;

 private:
  std::vector<std::string> words_;
};

}  // namespace px
