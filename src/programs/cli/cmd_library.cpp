// palatix-cli library search|show|add: the food library without its window.
//
//   library search WORDS... [--group N] [--top N]
//   library show NDB
//   library add NDB [--measure K | --grams G]

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>

#include "domain/nutrients/exact_nutrients.h"
#include "domain/foods/food_library.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/foods/personal_food_store.h"
#include "programs/cli/arguments.h"
#include "programs/cli/commands.h"
#include "programs/cli/file_messages.h"

namespace px::cli {

namespace {

// Searches the food library, shows one food, or copies one into the personal foods. The first
// argument picks the subcommand, and each subcommand reads its own arguments from the second one
// on. A food is named by its NDB number, which search prints and the other two accept. The measure
// numbers that show prints are those add takes, so both must count in the same order.
constexpr unsigned long kDefaultTop = 20;

void libraryUsage(std::ostream& out) {
  out << "usage: palatix-cli library search WORDS... [--group N] [--top N]\n"
         "       palatix-cli library show NDB\n"
         "       palatix-cli library add NDB [--measure K | --grams G]\n\n"
         "The food library: every food of the USDA SR26 tables with its household measures.\n\n"
         "search  finds foods by their words in any order, ignoring case, punctuation and a\n"
         "        plural \"s\" or \"es\"; prints one tab-separated line per food, best first:\n"
         "        NDB number, description, group name, first measure. Nothing found prints\n"
         "        nothing.\n"
         "          --group N  only foods of USDA group N (its code, e.g. 1100 or 0900)\n"
         "          --top N    at most N foods (default "
      << kDefaultTop << "; 0 lists all)\n";
  out << "show    every nutrient per 100 g with its unit (the 27 of the analysis, then the\n"
         "        further ones), \"no data\" where the USDA has no value; then the measures\n"
         "        numbered from 1 in their USDA order.\n"
         "add     appends the food to userfood.txt in the working folder as the Food Library\n"
         "        window does, and prints the new food's id, a tab and its line.\n"
         "          --measure K  the food's measure K as 'show' numbers them (default 1)\n"
         "          --grams G    G grams, 1 to 32767\n";
}

int bad(std::string message) { return refuseArgument("library", std::move(message)); }

// Accepts plain digits only, so signs, spaces and decimals are refused. The limit of 9 digits
// keeps the number at 999999999 or less, which fits an unsigned long of 32 bits, so stoul cannot
// throw.
std::optional<unsigned long> wholeNumber(const std::string& text, unsigned long most) {
  if (text.empty() || text.size() > 9 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const unsigned long n = std::stoul(text);
  if (n > most) return std::nullopt;
  return n;
}

// Tabs and line breaks inside a text become spaces, because the output separates columns by tabs
// and records by lines.
std::string field(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return text;
}

// The text is compared as a number, so leading zeros make no difference: "01001" and "1001" find
// the same food. A malformed number and an unknown one both give a null pointer, which callers
// must test.
const LibraryFoodRecord* foodOf(const std::string& text) {
  const auto ndb = wholeNumber(text, 99999);
  return ndb ? libraryFoodByNdb(static_cast<std::uint32_t>(*ndb)) : nullptr;
}

// Arguments that are not options are gathered into one query with single spaces between them, so
// words may stand before, between or after the options.
int search(const Args& args) {
  std::string words;
  int group = -1;
  unsigned long top = kDefaultTop;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--group" || a == "--top") {
      if (i + 1 >= args.size()) return bad(a + " needs a number");
      const std::string& v = args[++i];
      if (a == "--top") {
        const auto n = wholeNumber(v, 1000000);
        if (!n) return bad("--top '" + v + "' is not a whole number");
        top = *n;
        continue;
      }
      const auto code = wholeNumber(v, 99999);
      // Cleared first so that an unknown code in a second --group is refused instead of silently
      // keeping the group found before.
      group = -1;
      // The group's code is turned into its index in the table, which is what the search takes.
      // Codes compare as numbers, so "0900" matches 900, and the loop does not run at all when the
      // text was no number.
      for (int g = 0; code && g < kLibraryGroupCount; ++g)
        if (kLibraryGroups[g].code == *code) group = g;
      if (group < 0) return bad("no USDA food group '" + v + "'");
      continue;
    }
    // A lone dash is let through as a word; only a dash with something after it counts as an
    // option.
    if (!a.empty() && a[0] == '-' && a.size() > 1) return bad("unknown option '" + a + "'");
    words += (words.empty() ? "" : " ") + a;
  }
  if (words.empty()) return bad("search needs words");
  for (const LibraryFoodRecord* f : searchLibrary(words, group, top)) {
    // A food without measures gets an empty last field, and the tab before it stays, so each line
    // has four columns.
    std::cout << ndbText(f->ndb) << '\t' << field(f->longDescription()) << '\t' << libraryGroupName(f->group) << '\t'
              << (f->measureCount ? field(libraryMeasures(*f)[0].label()) : std::string()) << '\n';
  }
  return 0;
}

int show(const Args& args) {
  if (args.size() != 2) return bad("show needs one NDB number");
  const LibraryFoodRecord* f = foodOf(args[1]);
  if (!f) return bad("no food with NDB number '" + args[1] + "'");
  std::cout << ndbText(f->ndb) << '\t' << field(f->longDescription()) << '\t' << libraryGroupName(f->group) << '\n';
  std::cout << "per 100 g:\n";
  const MeasuredNutrients measured = libraryMeasured(*f);
  for (int i = 1; i < kAllNutrientCount; ++i) {
    // Asking whether a value was measured comes first, so that a nutrient without data is not
    // shown as a zero.
    const std::string value =
        measured.has(i) ? scaledValueText(libraryScaledAmount(*f, i, 100000), i) : std::string(noDataText());
    std::cout << nutrientLongName(i) << '\t' << value << '\t' << nutrientUnit(i) << '\n';
  }
  std::cout << "measures:\n";
  // Measures are stored from 0 and printed from 1; add takes the printed number and subtracts 1
  // again.
  for (int k = 0; k < f->measureCount; ++k)
    std::cout << k + 1 << '\t' << field(libraryMeasures(*f)[k].label()) << '\t'
              << gramsText(libraryMeasures(*f)[k].milligrams) << " g\n";
  return 0;
}

int add(PersonalFoodStore& foods, const Args& args) {
  if (args.size() < 2) return bad("add needs an NDB number");
  const LibraryFoodRecord* f = foodOf(args[1]);
  if (!f) return bad("no food with NDB number '" + args[1] + "'");
  LibraryPortion portion;
  // Without an option the portion is the first measure, or 100 g for a food that has none. A
  // measure of -1 means that the grams decide.
  portion.measure = f->measureCount ? 0 : -1;
  portion.grams = 100;
  bool chosen = false;
  for (std::size_t i = 2; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a != "--measure" && a != "--grams") return bad("unknown option '" + a + "'");
    // One portion option is allowed in all, so --measure 2 --grams 50 is refused, and so is
    // --measure given twice.
    if (chosen) return bad("give either --measure or --grams, once");
    if (i + 1 >= args.size()) return bad(a + " needs a number");
    const std::string& v = args[++i];
    chosen = true;
    // The bound is wide on purpose: the narrower limits follow below, where each option has its
    // own message.
    const auto n = wholeNumber(v, 999999999);
    if (a == "--measure") {
      // For a food with 3 measures, 3 is accepted and becomes index 2, while 0 and 4 are refused.
      // A food without measures refuses every number.
      if (!n || *n < 1 || *n > f->measureCount)
        return bad("food " + ndbText(f->ndb) + " has no measure '" + v + "' (it has " +
                   std::to_string(f->measureCount) + ")");
      portion.measure = static_cast<int>(*n) - 1;
    } else {
      if (!n || *n < 1 || *n > 32767) return bad("--grams '" + v + "' is not a whole number from 1 to 32767");
      portion.measure = -1;
      portion.grams = static_cast<std::int32_t>(*n);
    }
  }
  const LibraryFoodResult made = personalFoodFromLibrary(*f, portion);
  if (!made.ok()) return bad(made.message);
  const PersonalFoodStore::Written w = foods.append(made->food, made->measures, &made->nutrients);
  // A file that cannot be read or written is told as every command tells it.
  if (!w.ok() && w.error != FileError::kNone)
    return reportFileProblem(foods.path(), writeProblem(foods.path(), w.error));
  // Reached when the append was refused for a reason other than a file error, which only the
  // message tells.
  if (!w.ok()) return bad(w.message);
  // A message can come with a successful append as well. It goes to the error stream so that
  // standard output holds just the id and the line.
  if (!w.message.empty()) std::cerr << w.message << '\n';
  std::cout << w->id << '\t' << w->line << '\n';
  return 0;
}

}  // namespace

// The subcommand must come first; options before it are taken for an unknown command. Only add is
// given the personal foods, as the other two just read the library.
int runLibrary(Context& context, const Args& args) {
  if (args.empty()) {
    libraryUsage(std::cerr);
    return 2;
  }
  if (args[0] == "--help" || args[0] == "-h") {
    libraryUsage(std::cout);
    return 0;
  }
  if (args[0] == "search") return search(args);
  if (args[0] == "show") return show(args);
  if (args[0] == "add") return add(context.personalFoods, args);
  return bad("unknown library command '" + args[0] + "' (see 'palatix-cli library --help')");
}

}  // namespace px::cli
