/*
 * Fills one list of foods from several sources (a food group, the eaten foods, the personal foods,
 * a search, ranked suggestions) and keeps track of what that list is. Texts and food identifiers
 * are parallel vectors and must change together; replaceItems swaps both and resets what belonged
 * to the old list, while the global search empties and refills them itself. Selection and flags
 * are set before the observer hears of a new list, so that it can ask for them at once. The object
 * listens to the food store for its whole life and lists the personal foods again when they
 * change.
 */
#include "models/food_browser.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <new>
#include <utility>

#include "domain/base/ascii_text.h"
#include "domain/day/day.h"
#include "domain/base/messenger.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/foods/personal_food_db.h"
#include "domain/analysis/suggestion_strings.h"
#include "models/view_strings.h"
#include "resources/string_table.h"

namespace px {

namespace {

// The group names are consecutive strings; the group number, not the position in the selector, is
// added to this base.
constexpr int kGroupNameBase = 706;

// Every character up to and including the first semicolon becomes a blank.
std::string blankedPrefix(std::string_view text) {
  std::string out(text);
  // "12;Apple" becomes three blanks and "Apple", so a search for 12 does not find a food by its
  // identifier. Text without a semicolon stays as it is.
  const std::size_t semicolon = out.find(';');
  if (semicolon != std::string::npos) std::fill(out.begin(), out.begin() + semicolon + 1, ' ');
  return out;
}

// What the global search looks at in a built-in food's name text: the text before
// the portion's "[", with the identifier blanked out.
std::string globalSearchKey(std::string_view nameText) { return blankedPrefix(nameText.substr(0, nameText.find('['))); }

// The built-in foods as the global search reads them, indexed once.
const SearchIndex& builtInSearchIndex() {
  // Built at the first call and kept for the rest of the run. The foods are added in identifier
  // order, so the position of a match is the food's identifier, which globalSearch relies on.
  static const SearchIndex index = [] {
    SearchIndex all;
    for (int id = 0; id < kBuiltInFoodCount; ++id)
      all.add(globalSearchKey(foodNameText(builtInFoodsOnly(), static_cast<FoodId>(id))));
    return all;
  }();
  return index;
}

// What the local search looks at: the whole item, portion included.
std::string localSearchKey(std::string_view item) { return blankedPrefix(item); }

std::string personalItem(std::size_t line, std::string_view name) {
  std::string item = std::to_string(kBuiltInFoodCount + line);
  item.reserve(item.size() + 1 + name.size());
  item += ';';
  item += name;
  return item;
}

}  // namespace

// Only the first character can negate: "!!x" is a negated search whose word query is given "!x".
SearchText SearchText::parse(std::string_view text) {
  SearchText s;
  if (!text.empty() && text.front() == '!') {
    s.negated = true;
    text.remove_prefix(1);
  }
  s.words = WordQuery(text);
  return s;
}

// Comparing with the flag turns the result round for a negated search: a text that matches all the
// words passes a plain search and fails a negated one.
bool SearchText::passes(std::string_view haystack) const { return words.matchesAll(haystack) != negated; }

// "12;Apple" is shown as "- Apple"; an item without a semicolon is shown unchanged.
std::string itemDisplayText(std::string_view item) {
  const std::size_t semicolon = item.find(';');
  if (semicolon == std::string_view::npos) return std::string(item);
  return "- " + std::string(item.substr(semicolon + 1));
}

// The store keeps a reference to this object until the destructor takes it back, so the store must
// outlive the browser. Messenger and observer may be null; each use tests them.
FoodBrowser::FoodBrowser(PersonalFoodStore& foods, Messenger* messenger, FoodBrowserObserver* observer)
    : foods_(foods), messenger_(messenger), observer_(observer) {
  foods_.addObserver(*this);
}

FoodBrowser::~FoodBrowser() { foods_.removeObserver(*this); }

std::optional<FoodId> FoodBrowser::selectedFood() const {
  if (selected_ < 0 || selected_ >= static_cast<int>(items_.size())) return std::nullopt;
  return ids_[static_cast<std::size_t>(selected_)];
}

// An index outside the list clears the selection. Only a list put in order by sortBy answers with
// a menu, which names the nutrient sorted by and the food's amount of it.
std::optional<PopupMenu> FoodBrowser::userSelected(int index) {
  selected_ = index >= 0 && index < static_cast<int>(items_.size()) ? index : -1;
  if (!sorted_ || selected_ < 0) return std::nullopt;
  const FoodId id = *selectedFood();
  // Taken for 100 g as in sortBy, so the figure shown is the one that gave the food its place.
  const ExactAmount value = foodAmounts(foods_, id, 100)[sortNutrient_];
  PopupMenu menu;
  menu.push_back({std::string(nutrientLongName(sortNutrient_)) + ":", 0});
  menu.push_back({nutrientAmountText(sortNutrient_, value) + " " + std::string(nutrientShortUnit(sortNutrient_)), 0});
  return menu;
}

// ---- Group selector -----------------------------------------------------

std::vector<std::string> FoodBrowser::groupSelectorNames() const {
  std::vector<std::string> names;
  for (int s = 0; s < kFoodGroupCount; ++s) {
    // In reverse order position 0 stands for the last group. fillFromGroup turns positions into
    // groups by the same formula; if the two differed, a name would open another group's foods.
    const int group = order_ == GroupOrder::kNormal ? s : kFoodGroupCount - 1 - s;
    names.emplace_back(str(kGroupNameBase + group));
  }
  return names;
}

void FoodBrowser::chooseGroup(int index) {
  if (index < 0 || index >= kFoodGroupCount) return;
  groupSelection_ = index;
  fillFromGroup();
}

void FoodBrowser::fillFromGroup() {
  const int s = groupSelection_;
  if (s < 0 || s >= kFoodGroupCount) return;
  const int group = order_ == GroupOrder::kNormal ? s : kFoodGroupCount - 1 - s;
  const FoodGroupRange range = foodGroupRange(group);
  std::vector<std::string> items;
  std::vector<FoodId> ids;
  items.reserve(static_cast<std::size_t>(range.count));
  ids.reserve(static_cast<std::size_t>(range.count));
  for (int id = range.first; id < range.first + range.count; ++id) {
    items.push_back(foodNameText(foods_, static_cast<FoodId>(id)));
    ids.push_back(static_cast<FoodId>(id));
  }
  replaceItems(std::move(items), std::move(ids));
  // With no eaten list noted, selectorIndex points at the group again.
  eatenList_.reset();
  selected_ = items_.empty() ? -1 : 0;
  sorted_ = false;
  showsSuggestions_ = false;
  listChanged();
  controlsChanged();
}

// The position goes back to 0 because the old one can mean another group once the order is turned.
// The controls are announced first, so the selector can take its new names before the list is
// filled.
void FoodBrowser::setGroupOrder(GroupOrder order) {
  if (order == order_) return;
  order_ = order;
  groupSelection_ = 0;
  controlsChanged();
  fillFromGroup();
}

void FoodBrowser::toggleGroupOrder() {
  setGroupOrder(order_ == GroupOrder::kNormal ? GroupOrder::kReverse : GroupOrder::kNormal);
}

// ---- The eaten lists -------------------------------------------------------

std::vector<std::string> FoodBrowser::selectorNames() const {
  std::vector<std::string> names{std::string(str(vsid::kRecentFoods)), std::string(str(vsid::kFrequentFoods))};
  for (std::string& name : groupSelectorNames()) names.push_back(std::move(name));
  return names;
}

// Suggestions belong to no entry of the selector, hence -1. They are tested first because
// listSuggestions leaves eatenList_ as it was, and an earlier eaten list would otherwise still be
// reported.
int FoodBrowser::selectorIndex() const {
  if (showsSuggestions_) return -1;
  if (eatenList_) return *eatenList_ == EatenList::kRecent ? 0 : 1;
  return kEatenListCount + groupSelection_;
}

void FoodBrowser::chooseSelectorEntry(int index) {
  if (index == 0 || index == 1) {
    listEaten(index == 0 ? EatenList::kRecent : EatenList::kFrequent);
  } else {
    // An index below 0 or beyond the last group also ends up here, and chooseGroup ignores it.
    chooseGroup(index - kEatenListCount);
  }
}

// The days are read from the folder at each call, so a newly saved day counts the next time.
// Without a folder callback both lists are empty, and a set today_ takes the place of the clock.
void FoodBrowser::listEaten(EatenList list) {
  const EatenFoods eaten =
      daysFolder_ ? eatenFoodsIn(daysFolder_(), today_ ? *today_ : CalendarDate::today()) : EatenFoods{};
  std::vector<std::string> items, notes;
  std::vector<FoodId> ids;
  if (list == EatenList::kRecent) {
    ids = eaten.recent;
  } else {
    for (const FrequentFood& f : eaten.frequent) {
      ids.push_back(f.food);
      notes.push_back(formatText(str(vsid::kTimesEaten), {std::to_string(f.times)}));
    }
  }
  // The texts must be made before the next statement, which moves the identifiers away.
  for (FoodId food : ids) items.push_back(foodNameText(foods_, food));
  replaceItems(std::move(items), std::move(ids));
  // Set after replaceItems, which clears the notes; the other way round they would be lost. The
  // recent list has none.
  notes_ = std::move(notes);
  eatenList_ = list;
  selected_ = items_.empty() ? -1 : 0;
  sorted_ = false;
  showsSuggestions_ = false;
  listChanged();
  controlsChanged();
  if (items_.empty() && messenger_)
    messenger_->show(str(list == EatenList::kRecent ? vsid::kNoRecentFoods : vsid::kNoFrequentFoods));
}

std::vector<std::string> FoodBrowser::itemNotes() const {
  return notes_.size() == items_.size() ? notes_ : std::vector<std::string>{};
}

// ---- Modes and personal foods -------------------------------------------

void FoodBrowser::enterSearchMode() {
  mode_ = BrowserMode::kSearch;
  controlsChanged();
  if (observer_) {
    observer_->setSearchText(str(vsid::kSearchPrompt));
    observer_->focusSearchField();
  }
}

// Unlike the switch to search mode, which leaves the list standing, this fills it again from the
// chosen group.
void FoodBrowser::enterGroupMode() {
  mode_ = BrowserMode::kGroup;
  controlsChanged();
  fillFromGroup();
}

// Without a personal database the present list stays and only a message is shown.
void FoodBrowser::listPersonalFoods() {
  const PersonalFoodDatabase* db = foods_.database();
  if (!db) {
    if (messenger_) messenger_->show(str(vsid::kNoPersonalDatabase));
    return;
  }
  // Holding the shared pointer keeps this reading of the names alive for the whole loop.
  const std::shared_ptr<const std::vector<std::string>> names = db->allNames();
  std::vector<std::string> items;
  std::vector<FoodId> ids;
  items.reserve(names->size());
  ids.reserve(names->size());
  for (std::size_t k = 0; k < names->size(); ++k) {
    items.push_back(personalItem(k, (*names)[k]));
    ids.push_back(static_cast<FoodId>(kBuiltInFoodCount + k));
  }
  replaceItems(std::move(items), std::move(ids));
  // Must come after replaceItems, which clears this flag.
  showsPersonalFoods_ = true;
  selected_ = items_.empty() ? -1 : 0;
  sorted_ = false;
  showsSuggestions_ = false;
  listChanged();
  controlsChanged();
}

// Only the full personal list in file order is made again; sorting or narrowing it has cleared the
// flag. Listing selects the first item, so the former position is put back if it still exists. It
// is a position, not a food: after a deletion the same row can hold another one.
void FoodBrowser::personalFoodsChanged() {
  if (!showsPersonalFoods_) return;
  const int selected = selected_;
  listPersonalFoods();
  if (selected >= 0 && selected < static_cast<int>(items_.size()) && selected != selected_) {
    selected_ = selected;
    listChanged();
  }
}

// ---- Searches -----------------------------------------------------------

bool FoodBrowser::addItem(FoodId id, std::string text) {
  // At the limit nothing is added to either vector, so texts and identifiers stay equally long.
  if (items_.size() >= itemLimit_) return false;
  items_.push_back(std::move(text));
  ids_.push_back(id);
  return true;
}

// A text that gives no usable search leaves the list untouched. Otherwise built-in and personal
// matches are gathered first, then ranked, and texts are made only for those that will be listed.
void FoodBrowser::globalSearch(std::string_view text) {
  const SearchText search = SearchText::parse(text);
  if (!search.usable()) return;

  items_.clear();
  ids_.clear();
  selected_ = -1;
  showsSuggestions_ = false;
  showsPersonalFoods_ = false;
  // The matches, best first (a negated search keeps the foods' order): built-in
  // and personal foods ranked together, equals in identifier order.
  struct Hit {
    WordMatch match;
    std::uint32_t order;  // 0.. the built-in foods, then the personal ones
  };
  std::vector<Hit> hits;
  std::vector<WordMatch> matches;
  builtInSearchIndex().matchAll(search.words, matches);
  for (std::size_t k = 0; k < matches.size(); ++k)
    if (matches[k].all() != search.negated) hits.push_back({matches[k], static_cast<std::uint32_t>(k)});
  // Declared outside the branch because the loop that fills the list still reads the personal
  // names after it.
  std::shared_ptr<const std::vector<std::string>> names;
  if (const PersonalFoodDatabase* db = foods_.database()) {
    // One pass over the file as it reads now; its words are indexed once per reading.
    names = db->allNames();
    // The pointers are compared, not the names: the same shared list means the index still fits.
    // Because indexedNames_ keeps the old list alive, a new one cannot turn up at its address and
    // pass for it.
    if (names != indexedNames_) {
      personalIndex_ = SearchIndex();
      for (const std::string& n : *names) personalIndex_.add(n);
      indexedNames_ = names;
    }
    personalIndex_.matchAll(search.words, matches);
    for (std::size_t k = 0; k < matches.size(); ++k)
      if (matches[k].all() != search.negated)
        hits.push_back({matches[k], static_cast<std::uint32_t>(kBuiltInFoodCount + k)});
  }
  // Asks betterMatch both ways, and when neither match wins the identifier order decides. No two
  // hits then count as equal, which matters because partial_sort does not keep the order of
  // equals.
  const auto better = [](const Hit& a, const Hit& b) {
    if (betterMatch(a.match, b.match)) return true;
    if (betterMatch(b.match, a.match)) return false;
    return a.order < b.order;
  };
  // The list takes itemLimit_ items: only those, and the first refused one, are put in order.
  const std::size_t shown = std::min(hits.size(), itemLimit_ + 1);
  if (!search.negated) std::partial_sort(hits.begin(), hits.begin() + static_cast<long>(shown), hits.end(), better);
  const std::size_t count = hits.size();
  bool refused = false;
  // Goes one hit past the limit on purpose: with a limit of 100 and 250 hits, `shown` is 101, and
  // the refusal of the last one is what brings up the message. With exactly 100 hits nothing is
  // refused.
  for (std::size_t i = 0; i < shown && !refused; ++i) {
    const std::uint32_t order = hits[i].order;
    const FoodId id = static_cast<FoodId>(order);
    refused = !addItem(id, order < kBuiltInFoodCount
                               ? foodNameText(foods_, id)
                               : personalItem(order - kBuiltInFoodCount, (*names)[order - kBuiltInFoodCount]));
  }
  // The refused item was counted but is not in the list.
  if (refused && messenger_) messenger_->show(str(vsid::kNotEnoughMemoryToDisplay));
  if (!items_.empty()) selected_ = 0;
  sorted_ = false;
  listChanged();
  if (count == 0 && messenger_) messenger_->show(str(vsid::kNoEntryFound));
  controlsChanged();
  if (observer_) observer_->focusSearchField();
}

// Narrows the list as it stands, so searches in a row add up. The sorted and suggestion flags are
// left alone, because the remaining items keep their order and their explanations.
void FoodBrowser::localSearch(std::string_view text) {
  const SearchText search = SearchText::parse(text);
  if (items_.empty() || !search.usable()) return;
  std::vector<std::string> kept;
  std::vector<FoodId> keptIds;
  for (std::size_t k = 0; k < items_.size(); ++k) {
    if (!search.passes(localSearchKey(items_[k]))) continue;
    // The text is moved out of the old list, which is replaced as a whole right after the loop.
    kept.push_back(std::move(items_[k]));
    keptIds.push_back(ids_[k]);
  }
  replaceItems(std::move(kept), std::move(keptIds));
  selected_ = items_.empty() ? -1 : 0;
  listChanged();
  if (observer_) observer_->focusSearchField();
}

// ---- Sorting ------------------------------------------------------------

PopupMenu FoodBrowser::openSortMenu(SortDirection direction) {
  // The direction is remembered here because sortBy is told only the nutrient.
  direction_ = direction;
  PopupMenu menu;
  menu.push_back({std::string(str(direction == SortDirection::kAscending ? vsid::kSortAscendingTitle
                                                                         : vsid::kSortDescendingTitle)),
                  0});
  menu.push_back({std::string(str(vsid::kPer100g)), 0});
  // Starts at 1 to leave out the weight, which sortBy refuses as well. Each command is the base
  // plus the nutrient's index.
  for (int k = 1; k < kNutrientCount; ++k) {
    menu.push_back({std::string(nutrientLongName(k)), kSortCommandBase + k});
  }
  return menu;
}

void FoodBrowser::sortBy(int nutrient) {
  if (nutrient < 1 || nutrient >= kNutrientCount) return;
  const std::size_t n = items_.size();
  // A list of one item or none stays as it is and is not marked as sorted, so selecting in it
  // brings up no menu.
  if (n <= 1) return;

  struct Pair {
    FoodId id;
    ExactAmount value;
  };
  std::vector<Pair> pairs;
  try {
    pairs.reserve(n);
  } catch (const std::bad_alloc&) {
    if (messenger_) messenger_->show(formatText(str(vsid::kNotEnoughMemoryToSort), {std::to_string(n)}));
    return;
  }
  // Personal foods come from the file's one pass rather than one look-up each.
  const PersonalFoodDatabase* db = foods_.database();
  const std::shared_ptr<const PersonalFoodList> personal = db ? db->allFoods() : nullptr;
  const auto personalFood = [&](FoodId id) -> const PersonalFood* {
    // Null sends the caller to the general look-up: for a built-in food, without a database, or
    // for an identifier beyond the personal file.
    if (!personal || id < kBuiltInFoodCount || id - kBuiltInFoodCount >= db->count()) return nullptr;
    const std::size_t k = static_cast<std::size_t>(id - kBuiltInFoodCount);
    return k < personal->size() ? &(*personal)[k] : nullptr;
  };
  // Each amount is worked out once here instead of again in every comparison of the sort.
  for (const FoodId id : ids_) {
    const PersonalFood* food = personalFood(id);
    pairs.push_back({id, (food ? personalFoodAmounts(*food, 100) : foodAmounts(foods_, id, 100))[nutrient]});
  }
  if (direction_ == SortDirection::kAscending) {
    // The stable sort keeps foods with equal amounts in their former order, so sorting by one
    // nutrient and then by another leaves ties in the order of the first.
    std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) { return a.value < b.value; });
  } else {
    std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) { return a.value > b.value; });
  }
  std::vector<std::string> items;
  std::vector<FoodId> ids;
  items.reserve(n);
  ids.reserve(n);
  for (const Pair& p : pairs) {
    const PersonalFood* food = personalFood(p.id);
    items.push_back(food ? personalItem(static_cast<std::size_t>(p.id - kBuiltInFoodCount), food->name)
                         : foodNameText(foods_, p.id));
    ids.push_back(p.id);
  }
  replaceItems(std::move(items), std::move(ids));
  selected_ = -1;
  sortNutrient_ = nutrient;
  sorted_ = true;
  listChanged();
  controlsChanged();
}

// ---- Suggestions --------------------------------------------------------

void FoodBrowser::listSuggestions(const SuggestionDay& day) { listSuggestions(day, TableAndPersonalFoods(foods_)); }

// The ranking is kept beside the list because its scores and gaps are needed later for the status
// texts. An empty result also keeps its reason, which is shown at once and again as status text.
void FoodBrowser::listSuggestions(const SuggestionDay& day, const SuggestionFoods& foods) {
  const SuggestionList list = rankFoodSuggestions(day, foods, kSuggestionListSize);
  std::vector<std::string> items;
  std::vector<FoodId> ids;
  items.reserve(list.suggestions.size());
  ids.reserve(list.suggestions.size());
  for (const FoodSuggestion& s : list.suggestions) {
    items.push_back(foodNameText(foods_, s.id));
    ids.push_back(s.id);
  }
  replaceItems(std::move(items), std::move(ids));
  suggestions_ = list.suggestions;
  emptySuggestions_ = emptySuggestionsText(list);
  limitLeftOut_ = limitLeftOutText(list);
  showsSuggestions_ = true;
  selected_ = items_.empty() ? -1 : 0;
  sorted_ = false;
  listChanged();
  controlsChanged();
  if (items_.empty() && messenger_)
    messenger_->show(limitLeftOut_.empty() ? emptySuggestions_ : emptySuggestions_ + "\n\n" + limitLeftOut_);
}

// Looks the food up by identifier and not by position, because sorting or a local search
// rearranges or shortens the items while suggestions_ keeps the order of the ranking.
const FoodSuggestion* FoodBrowser::suggestionAt(int index) const {
  if (!showsSuggestions_ || index < 0 || index >= static_cast<int>(items_.size())) return nullptr;
  const FoodId id = ids_[static_cast<std::size_t>(index)];
  for (const FoodSuggestion& s : suggestions_)
    if (s.id == id) return &s;
  return nullptr;
}

std::string FoodBrowser::suggestionStatusText() const {
  // Three gaps fit the status bar of a small window.
  constexpr std::size_t kGapsInStatus = 3;
  if (showsSuggestions_ && suggestions_.empty()) return emptySuggestions_;
  const FoodSuggestion* s = suggestionAt(selected_);
  if (!s) return {};
  return formatText(str(suggest_sid::kSelectedFood),
                    {suggestionScoreText(s->score), suggestionExplanation(*s, kGapsInStatus)});
}

// The note on what the limit left out takes precedence over the selected food; without such a note
// the text is that of suggestionStatusText.
std::string FoodBrowser::suggestionListStatusText() const {
  if (showsSuggestions_ && !suggestions_.empty() && !limitLeftOut_.empty()) return limitLeftOut_;
  return suggestionStatusText();
}

std::string FoodBrowser::suggestionDetailText(int index) const {
  const FoodSuggestion* s = suggestionAt(index);
  if (!s) return {};
  return formatText(str(suggest_sid::kSelectedFood), {suggestionScoreText(s->score), suggestionExplanation(*s)});
}

// ---- Find lowest / highest ----------------------------------------------

PopupMenu FoodBrowser::openFindMenu(FindMode mode) {
  // A change between lowest and highest starts again at the first meal; opening the same menu
  // again lets the search go on after the meal found last.
  if (mode != findMode_) lastFoundMeal_ = -1;
  findMode_ = mode;
  PopupMenu menu;
  menu.push_back({std::string(str(mode == FindMode::kLowest ? vsid::kFindLowestTitle : vsid::kFindHighestTitle)), 0});
  for (int k = 1; k < kNutrientCount; ++k) {
    menu.push_back({std::string(nutrientLongName(k)), kFindCommandBase + k});
  }
  return menu;
}

// Compares the amounts as eaten, not per 100 g, so a large portion can win over a richer food. An
// empty day gives a message and leaves the place of the last hit unchanged.
std::optional<FoundEntry> FoodBrowser::findInDay(const CDay& day, int nutrient) {
  if (nutrient < 1 || nutrient >= kNutrientCount) return std::nullopt;
  const bool lowest = findMode_ == FindMode::kLowest;
  std::optional<ExactAmount> best;
  std::optional<FoundEntry> found;
  for (int i = 0; i < kMealCount; ++i) {
    // Starts at the meal after the last hit and wraps round, so that hit's meal comes last. If
    // meals 0 and 2 share the best value, repeated searches give 0, then 2, then 0 again; a single
    // best entry is found each time.
    const int m = (lastFoundMeal_ + 1 + i) % kMealCount;
    const CMeal& meal = day.meal(m);
    for (int j = 0; j < meal.count(); ++j) {
      const CFood& entry = meal.entry(j);
      const ExactAmount v = foodAmounts(foods_, entry.food(), entry.amount())[nutrient];
      // The strict comparison lets the first of equal entries win, which is what makes the
      // rotating start above move from meal to meal.
      if (!best || (lowest ? v < *best : v > *best)) {
        best = v;
        found = FoundEntry{m, j};
      }
    }
  }
  if (!found) {
    if (messenger_) messenger_->show(str(vsid::kNoFoodInFile));
    return std::nullopt;
  }
  lastFoundMeal_ = found->meal;
  return found;
}

// ---- Notifications ------------------------------------------------------

void FoodBrowser::replaceItems(std::vector<std::string> items, std::vector<FoodId> ids) {
  items_ = std::move(items);
  ids_ = std::move(ids);
  // Notes, selection and the personal flag belong to the old list. Callers that need them set them
  // after this call and then notify the observer themselves.
  notes_.clear();
  selected_ = -1;
  showsPersonalFoods_ = false;
}

void FoodBrowser::listChanged() {
  if (observer_) observer_->foodListChanged();
}

void FoodBrowser::controlsChanged() {
  if (observer_) observer_->browserControlsChanged();
}

}  // namespace px
