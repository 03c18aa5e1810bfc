#pragma once
// Everyday names of foods and the words the food names use for them: "oatmeal"
// is what people say for the cooked oat cereal the food names call "Cereals,
// oats, ... cooked". The search looks a whole query up here and also tries the
// meaning it finds; abbreviations of the food names ("ckd") read as the word they
// stand for on both sides of a match.

#include <span>
#include <string_view>

namespace px {

struct EverydayName {
  std::string_view name;     // what a person types, as search words
  std::string_view meaning;  // the words of the food's name
};

// Every everyday name the search knows.
std::span<const EverydayName> everydayNames();

// The meaning of a whole query, as search words joined by blanks ("oatmeal" gives
// "cereals oats cooked"); empty when the query is no everyday name. `query` is
// the query's words joined by single blanks, lower case.
std::string_view everydayMeaning(std::string_view query);

// The word an abbreviation of the food names stands for ("ckd" gives "cooked");
// the word itself otherwise.
std::string_view spelledOut(std::string_view word);

// Whether a word of a food's name marks a processed form (canned, frozen, baby
// food, a mix, fast food, ...), which ranks after the plain one.
bool isProcessedWord(std::string_view word);

}  // namespace px
