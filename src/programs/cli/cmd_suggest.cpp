// palatix-cli suggest FILE.vx4 [--top N]: the foods that best fill the gaps of a
// saved day, as the program's suggestion command ranks them, one tab-separated
// line per food: rank, food id, name, grams, score, explanation.

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>

#include "domain/analysis/intake_preference.h"
#include "domain/analysis/requirements.h"
#include "programs/cli/commands.h"
#include "programs/cli/file_messages.h"
#include "domain/day/day.h"
#include "domain/day/document_file.h"
#include "domain/analysis/food_suggestions.h"
#include "domain/files/settings_store.h"

namespace px::cli {

namespace {

// Has six digits, the length topCount allows; a larger limit with more digits needs that length
// raised too.
constexpr unsigned long kMaxTop = 100000;

void suggestUsage(std::ostream& out) {
  out << "usage: palatix-cli suggest FILE.vx4 [--top N]\n\n"
         "Ranks the foods of the built-in table and of userfood.txt in the working folder,\n"
         "one serving each, by how much of the day's shortfalls below the preferred intake\n"
         "ranges they fill per 100 Calories, as the program's suggestion command does.\n"
         "Energy, fat, saturated fat, cholesterol, sodium and alcohol are limits, never gaps;\n"
         "a food is listed when one serving fills at least a tenth of a gap, and left out\n"
         "when it would take a limit past its preferred range (standard error says which).\n"
         "The profile and preferred ranges come from the settings file; without a stored\n"
         "preference, the ranges the intake preference dialog would propose are used.\n"
         "Prints one tab-separated line per food: rank, food id, name, grams, score,\n"
         "explanation. When no food fits, nothing is printed and standard error says why.\n\n"
         "  --top N  how many foods to list, 1 to "
      << kMaxTop << " (default " << kSuggestionListSize << ")\n";
}

// Returns the exit status along with printing the message, so runSuggest can refuse an argument in
// a single return.
int badArgument(const std::string& message) {
  std::cerr << "palatix-cli suggest: " << message << " (see 'palatix-cli suggest --help')\n";
  return 2;
}

// Checks length and digits before converting. std::stoul would otherwise skip leading blanks,
// accept a sign and throw on a number too large for it. "999999" passes these checks and fails the
// range check; "0000005" is refused for its seven characters.
std::optional<unsigned long> topCount(const std::string& text) {
  if (text.empty() || text.size() > 6 ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const unsigned long n = std::stoul(text);
  if (n < 1 || n > kMaxTop) return std::nullopt;
  return n;
}

// A field of a tab-separated line: tabs and line breaks become blanks.
std::string field(std::string text) {
  // Each character is replaced one for one, so "\r\n" becomes two blanks. Without this, a tab
  // inside a name or explanation would shift the columns after it, and a line break would split
  // the row.
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return text;
}

// The food's name text without the identifier and its semicolon.
std::string nameOf(const FoodSource& foods, FoodId id) {
  // Only the first semicolon separates, so later ones stay in the name: "12;Beans; canned" gives
  // "Beans; canned". A text without a semicolon is returned whole.
  const std::string text = foodNameText(foods, id);
  const std::size_t semicolon = text.find(';');
  return semicolon == std::string::npos ? text : text.substr(semicolon + 1);
}

// The preferred ranges the program measures against: the stored ones; without a
// stored preference, the first window would make the user confirm the intake
// preference dialog, which proposes the ranges derived from the requirements.
IntakeRanges preferredRanges(const SettingsStore& settings, bool* stored) {
  *stored = IntakePreferenceStored(settings);
  // Stored ranges win outright. Otherwise they are derived from the requirements of the stored
  // profile, or of the dialog's default profile when there is none, and the false left in *stored
  // lets the caller tell the user so.
  if (*stored) return StoredIntakePreferences(settings);
  const std::optional<PersonProfile> profile = StoredProfile(settings);
  return RdaRanges(ComputeRequirements(profile ? *profile : CaloricNeedDialogProfile(settings)));
}

}  // namespace

// Arguments are settled before the day file is opened, and the day is loaded before the settings
// are consulted, so a bad argument or an unreadable day ends the command before any ranking.
// Standard output carries only the rows (or the help); every notice goes to standard error, which
// keeps piped output parseable.
int runSuggest(Context& context, const Args& args) {
  std::string path;
  // A flag rather than a test for an empty path, so an empty argument counts as the file given and
  // a second one is still refused.
  bool havePath = false;
  unsigned long top = kSuggestionListSize;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      suggestUsage(std::cout);
      return 0;
    }
    if (a == "--top") {
      if (i + 1 >= args.size()) return badArgument("--top needs a number");
      // Moves i on to the value, which keeps it from being read as the file name and lets the
      // message below quote it as args[i].
      const std::optional<unsigned long> n = topCount(args[++i]);
      if (!n)
        return badArgument("--top must be a whole number from 1 to " + std::to_string(kMaxTop) + ", not '" + args[i] +
                           "'");
      top = *n;
    } else if (!a.empty() && a[0] == '-') {
      return badArgument("unknown option '" + a + "'");
    } else if (havePath) {
      return badArgument("only one FILE.vx4 can be given");
    } else {
      path = a;
      havePath = true;
    }
  }
  if (!havePath) return badArgument("no FILE.vx4 given");

  CDay day;
  const FileStatus status = loadDayFile(path, day);
  if (!status.ok()) return reportFileProblem(path, readProblem(path, status.error, FileKind::kSavedDay));

  const SettingsStore settings(defaultSettingsPath());
  bool stored = false;
  const IntakeRanges ranges = preferredRanges(settings, &stored);
  if (!stored)
    std::cerr << "palatix-cli suggest: no intake preference stored; using the ranges derived from the "
                 "requirements\n";

  // Joins what the day's foods add up to with both ends of the preferred ranges, the measure
  // against which the foods are ranked.
  const SuggestionDay measured{dayTotals(context.personalFoods, day), ranges.from, ranges.to};
  // The candidates come from the built-in table and the personal foods together, and top bounds
  // the length of the list.
  const SuggestionList list = rankFoodSuggestions(measured, TableAndPersonalFoods(context.personalFoods), top);
  int rank = 0;
  // Ranks count from 1 in the order of the list. The name and explanation go through field because
  // they are free text.
  for (const FoodSuggestion& s : list.suggestions) {
    std::cout << ++rank << '\t' << s.id << '\t' << field(nameOf(context.personalFoods, s.id)) << '\t' << s.grams << '\t'
              << suggestionScoreText(s.score) << '\t' << field(suggestionExplanation(s)) << '\n';
  }
  // An empty list is an answer, not a failure: the reason goes to standard error and the exit
  // status is still 0.
  if (list.suggestions.empty()) std::cerr << "palatix-cli suggest: " << emptySuggestionsText(list) << "\n";
  // Tested apart from the empty list, so this notice can follow either the rows or the message
  // above.
  if (const std::string leftOut = limitLeftOutText(list); !leftOut.empty())
    std::cerr << "palatix-cli suggest: " << leftOut << "\n";
  return 0;
}

}  // namespace px::cli
