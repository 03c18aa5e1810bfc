/*
 * Holds three fixed word tables and the lookups over them: everyday names to words of the food
 * names, abbreviations to full words, and words that mark a processed food. Each lookup compares
 * the whole argument exactly, with no change of case and no trimming, so callers must pass
 * lower-case text without stray spaces or punctuation. The functions share no changing state and
 * can be called in any order, but an abbreviation has to go through spelledOut() before
 * isProcessedWord() can recognise it.
 */
#include "domain/foods/everyday_names.h"

#include <algorithm>
#include <array>

namespace px {

namespace {

// Queries as people type them and the words of the food names they mean. Only
// the names the food names do not already hold in their first words belong here.
constexpr EverydayName kEverydayNames[] = {
    {"oatmeal", "cereals oats cooked"},
    {"porridge", "cereals oats cooked"},
    {"soda", "carbonated beverage"},
    {"pop", "carbonated beverage"},
    {"soft drink", "carbonated beverage"},
    {"coke", "carbonated beverage cola"},
    {"cola", "carbonated beverage cola"},
    {"diet soda", "carbonated beverage low calorie"},
    {"ketchup", "catsup"},
    {"fries", "potatoes french fried"},
    {"french fries", "potatoes french fried"},
    {"hot dog", "frankfurter"},
    {"hotdog", "frankfurter"},
    {"burger", "hamburger"},
    {"oj", "orange juice"},
    {"coffee", "coffee brewed from grounds"},
    {"tea", "tea black brewed"},
    {"water", "water tap drinking"},
    {"wine", "alcoholic beverage wine table"},
    {"red wine", "alcoholic beverage wine table red"},
    {"white wine", "alcoholic beverage wine table white"},
    {"beer", "alcoholic beverage beer regular"},
    {"mac and cheese", "macaroni and cheese"},
    {"mac cheese", "macaroni and cheese"},
    {"jello", "gelatin desserts"},
    {"jelly", "jellies"},
    {"shrimp", "crustaceans shrimp"},
    {"prawns", "crustaceans shrimp"},
    {"crab", "crustaceans crab"},
    {"lobster", "crustaceans lobster"},
    {"tuna", "fish tuna"},
    {"salmon", "fish salmon"},
    {"cod", "fish cod"},
    {"steak", "beef steak"},
    {"bacon", "pork cured bacon"},
    {"ham", "pork cured ham"},
    {"pork chop", "pork loin chop"},
    {"ground beef", "beef ground 85 lean meat 15 fat"},
    {"minced beef", "beef ground 85 lean meat 15 fat"},
    {"hamburger meat", "beef ground 85 lean meat 15 fat"},
    {"almonds", "nuts almonds"},
    {"walnuts", "nuts walnuts"},
    {"cashews", "nuts cashew"},
    {"pecans", "nuts pecans"},
    {"pistachios", "nuts pistachio"},
    {"garbanzo beans", "chickpeas"},
    {"garbanzos", "chickpeas"},
    {"cornflakes", "kellogg corn flakes"},
    {"corn flakes", "kellogg corn flakes"},
    {"eggs", "egg whole"},
    {"egg", "egg whole"},
    {"fried egg", "egg whole cooked fried"},
    {"fried eggs", "egg whole cooked fried"},
    {"boiled egg", "egg whole cooked hard boiled"},
    {"boiled eggs", "egg whole cooked hard boiled"},
    {"hard boiled egg", "egg whole cooked hard boiled"},
    {"milk", "milk whole 3 25 milkfat"},
    {"skim milk", "milk nonfat fluid"},
    {"whole milk", "milk whole 3 25 milkfat"},
    {"cheese", "cheese cheddar"},
    {"butter", "butter salted"},
    {"bread", "bread white commercially prepared"},
    {"white bread", "bread white commercially prepared"},
    {"toast", "bread white commercially prepared toasted"},
    {"potato", "potatoes baked flesh and skin"},
    {"baked potato", "potatoes baked flesh and skin"},
    {"mashed potatoes", "potatoes mashed home prepared"},
    {"sweet potato", "sweet potato cooked baked in skin"},
    {"rice", "rice white long grain regular cooked"},
    {"white rice", "rice white long grain regular cooked"},
    {"spaghetti", "spaghetti cooked enriched"},
    {"pasta", "spaghetti cooked enriched"},
    {"noodles", "noodles egg cooked enriched"},
    {"cottage cheese", "cheese cottage creamed large or small curd"},
    {"cream cheese", "cheese cream"},
    {"hard boiled eggs", "egg whole cooked hard boiled"},
    {"pancake", "pancakes plain"},
    {"pancakes", "pancakes plain"},
    {"sugar", "sugars granulated"},
    {"mayo", "salad dressing mayonnaise regular"},
    {"mayonnaise", "salad dressing mayonnaise regular"},
    {"chicken", "chicken broilers or fryers breast meat only cooked roasted"},
    {"popcorn", "snacks popcorn air popped"},
    {"chips", "snacks potato chips plain salted"},
    {"potato chips", "snacks potato chips plain salted"},
    {"pretzels", "snacks pretzels hard plain salted"},
    {"ice cream", "ice creams vanilla"},
    {"chocolate", "candies milk chocolate"},
    {"candy bar", "candies milk chocolate"},
    {"olive oil", "oil olive salad or cooking"},
};

// Abbreviations of the food names and the word they stand for.
constexpr std::array<EverydayName, 12> kAbbreviations = {{
    {"ckd", "cooked"},
    {"rstd", "roasted"},
    {"bld", "boiled"},
    {"cnd", "canned"},
    {"frz", "frozen"},
    {"drnd", "drained"},
    {"prep", "prepared"},
    {"w", "with"},
    {"wo", "without"},
    {"unsw", "unsweetened"},
    {"swtnd", "sweetened"},
    {"dehyd", "dehydrated"},
}};

// Words of a food's name that mark a processed form.
constexpr std::string_view kProcessedWords[] = {
    "babyfood",   "baby",       "toddler",    "junior",     "strained",    "infant",    "formula",   "canned",
    "frozen",     "dehydrated", "powder",     "powdered",   "mix",         "mixture",   "instant",   "imitation",
    "substitute", "fast",       "restaurant", "formulated", "concentrate", "deli",      "luncheon",  "prepackaged",
    "breaded",    "batter",     "sauce",      "glazed",     "stuffed",     "seasoning", "seasoned",  "flavored",
    "sweetened",  "dry",        "dried",      "industrial", "commercial",  "enhanced",  "fortified", "reduced",
    "light",      "lite",       "diet",       "lowfat",     "nonfat",      "low",       "free",      "fried",
    "creamed",    "pickled",    "sliced",     "school",     "lunch",       "syrup",     "heavy",     "bottled",
    "added",      "vitamin",    "smoked",     "cured",      "microwaved",  "toasted",   "chopped",   "flour",
    "oil",        "juice",      "roll",       "paste",      "drink",       "salad",     "souffle",   "chips",
    "bar",        "sausage",    "giblets",    "spread",     "loaf",
};

}  // namespace

// The span points at the table itself, which lasts as long as the program, so callers may keep it.
// It follows the table's order and length, so a new entry appears here without any other change.
std::span<const EverydayName> everydayNames() { return kEverydayNames; }

// Looks up the query as one phrase: "diet soda" gives "carbonated beverage low calorie", while
// "diet soda can" gives an empty view, as does an empty query. An empty result therefore means
// that the table has no entry. The meaning is not looked up again, so an entry must hold its final
// words: "oj" gives "orange juice" in one step. The first match wins, so a second entry with the
// same name would never be reached.
std::string_view everydayMeaning(std::string_view query) {
  for (const EverydayName& e : kEverydayNames)
    if (e.name == query) return e.meaning;
  return {};
}

// Returns the word itself when it is no known abbreviation, so it can be applied to every word of
// a name: "ckd" gives "cooked" and "raw" stays "raw". In that second case the view still points at
// the caller's characters and is valid only as long as they are.
std::string_view spelledOut(std::string_view word) {
  for (const EverydayName& a : kAbbreviations)
    if (a.name == word) return a.meaning;
  return word;
}

// Part of a word does not count: "sweetened" is listed, but "unsweetened" is not matched by it.
// "cnd" is not listed either, though spelledOut() turns it into "canned", which is. Meanings in
// the everyday table can hold such words too, as "nonfat" for "skim milk" or "juice" for "oj", so
// a true result does not show that the food is unwanted.
bool isProcessedWord(std::string_view word) {
  return std::find(std::begin(kProcessedWords), std::end(kProcessedWords), word) != std::end(kProcessedWords);
}

}  // namespace px
