#pragma once
// FoodBrowser: the food list of one main view and everything that decides what
// it holds: filling from a food group in either group order, the global and
// local name searches, the personal foods, sorting by a nutrient per 100 g with
// the value look-up of the sorted nutrient, and finding the day's entry lowest or
// highest in a nutrient.
//
// The window mirrors the state read here (items, selection, mode, the group
// selector's names, the sort and order marks) and is told through the observer
// when to do so. Messages go through the Messenger. Items keep the order they
// were added in; each is a food name text ("335;Bread [1 slice]") with the food's
// identifier beside it (idAt), which is never read back from the text.
//
// The group order and the sort state belong to each browser: a window's group
// selector is filled in the order the window itself chose, and its selection is
// read with that same order, so every list shows the group its selector names.

#include <array>
#include <cstddef>
#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/foods/food.h"
#include "domain/analysis/eaten_foods.h"
#include "domain/analysis/food_suggestions.h"
#include "domain/foods/word_search.h"
#include "domain/foods/personal_food_store.h"
#include "models/popup_menu.h"

namespace px {

class CDay;
class Messenger;

enum class GroupOrder { kNormal, kReverse };
enum class SortDirection { kAscending, kDescending };
enum class FindMode { kLowest, kHighest };
enum class BrowserMode { kGroup, kSearch };
// The lists of foods eaten lately, above the groups in the group selector.
enum class EatenList { kRecent, kFrequent };
inline constexpr int kEatenListCount = 2;

// Command numbers of the sort and find menus: nutrient k is command base + k.
inline constexpr int kSortCommandBase = 32835;  // 32836..32862
inline constexpr int kFindCommandBase = 32938;  // 32939..32965

// The items a food list takes before it refuses more (the list's 16-bit index).
inline constexpr std::size_t kFoodListItemLimit = 32767;

// A search text as both searches read it: its words, matched in any order and
// ignoring case, punctuation and a plural "s" or "es" (WordQuery), with a leading
// "!" taken off as negation. Not usable when the text holds no word.
struct SearchText {
  WordQuery words{""};
  bool negated = false;
  bool usable() const { return !words.empty(); }
  static SearchText parse(std::string_view text);
  // Whether `haystack` passes the search: it holds every word, or, negated, not.
  bool passes(std::string_view haystack) const;
};

// What a list draws for an item: the character before the semicolon becomes "-",
// the semicolon a blank ("335;Bread" shows "- Bread"); text without one as it is.
std::string itemDisplayText(std::string_view item);

class FoodBrowserObserver {
 public:
  virtual ~FoodBrowserObserver() = default;
  // The items or the selected item changed.
  virtual void foodListChanged() {}
  // The mode, the group selector's names or selection, or a button picture changed.
  virtual void browserControlsChanged() {}
  // Put `text` into the search field (search mode starting).
  virtual void setSearchText(std::string_view text) {}
  // Select all of the search field and move the focus there.
  virtual void focusSearchField() {}
};

// Where find lowest/highest found its food.
struct FoundEntry {
  int meal = 0;
  int entry = 0;
};

class FoodBrowser : private PersonalFoodObserver {
 public:
  // A list over the built-in foods and the personal foods of `foods`; while it
  // lists the personal foods, a change of them lists them again at once.
  FoodBrowser(PersonalFoodStore& foods, Messenger* messenger, FoodBrowserObserver* observer = nullptr);
  ~FoodBrowser();
  FoodBrowser(const FoodBrowser&) = delete;
  FoodBrowser& operator=(const FoodBrowser&) = delete;

  void setObserver(FoodBrowserObserver* observer) { observer_ = observer; }
  // How many items the list takes (kFoodListItemLimit unless a test lowers it).
  void setItemLimit(std::size_t limit) { itemLimit_ = limit; }

  // ---- The food list
  const std::vector<std::string>& items() const { return items_; }
  // The food of each item, and of item `index` (0 <= index < items().size()).
  const std::vector<FoodId>& ids() const { return ids_; }
  FoodId idAt(int index) const { return ids_.at(static_cast<std::size_t>(index)); }
  // The selected item, -1 when none.
  int selected() const { return selected_; }
  std::optional<FoodId> selectedFood() const;
  // The user selected item `index` (-1 for none). While the list is sorted this
  // gives the value look-up menu of the selected food.
  std::optional<PopupMenu> userSelected(int index);

  // ---- Group selector and group order
  GroupOrder groupOrder() const { return order_; }
  // The 30 group names in the selector's order.
  std::vector<std::string> groupSelectorNames() const;
  int groupSelection() const { return groupSelection_; }
  // The user chose selector entry `index`: fill from that group.
  void chooseGroup(int index);
  // Fills the list with the foods of the group the selector names.
  void fillFromGroup();
  // Buttons 116 and 117; nothing when that order is already in force.
  void setGroupOrder(GroupOrder order);
  // Command 32941.
  void toggleGroupOrder();

  // ---- The group selector's entries: "Recent" and "Frequent", then the groups
  // The folder whose dated days the eaten lists read (none: no eaten foods), and the day
  // they count back from (by default the computer's today).
  void setDaysFolder(std::function<std::string()> folder) { daysFolder_ = std::move(folder); }
  void setToday(std::optional<CalendarDate> today) { today_ = today; }
  std::vector<std::string> selectorNames() const;
  // The entry the selector shows: an eaten list, or kEatenListCount + the group;
  // -1 (none of them) while the list holds suggestions, which no entry lists.
  int selectorIndex() const;
  void chooseSelectorEntry(int index);
  // Lists the recent or frequent foods of the dated days; an empty list says why.
  void listEaten(EatenList list);
  std::optional<EatenList> eatenList() const { return eatenList_; }
  // What stands beside each item: how often a frequent food was eaten ("12x").
  std::vector<std::string> itemNotes() const;

  // ---- Modes (commands 32772, 32773) and the personal foods (32777)
  BrowserMode mode() const { return mode_; }
  void enterSearchMode();
  void enterGroupMode();
  void listPersonalFoods();
  // Whether the list holds the personal foods as listPersonalFoods() made it.
  bool showsPersonalFoods() const { return showsPersonalFoods_; }

  // ---- Searches (buttons 118 / 59 and 119)
  // Lists the built-in and personal foods that hold every word of the text, best
  // first (betterMatch; equals in identifier order); a negated search lists the
  // others in identifier order.
  void globalSearch(std::string_view text);
  void localSearch(std::string_view text);

  // ---- Sorting (buttons 114, 115 and commands 32836..32862)
  bool sorted() const { return sorted_; }
  SortDirection sortDirection() const { return direction_; }
  int sortNutrient() const { return sortNutrient_; }
  // Opens the sort menu of a direction: sets the direction, gives the menu lines.
  PopupMenu openSortMenu(SortDirection direction);
  // Sorts by nutrient 1..27 per 100 g in the current direction.
  void sortBy(int nutrient);

  // ---- Suggestions (the suggest-foods command)
  // Fills the list with the kSuggestionListSize foods that best fill the day's
  // gaps, best first, and selects the first. An empty list shows why through the
  // messenger. The list stays as it is until the command is given again.
  void listSuggestions(const SuggestionDay& day);
  void listSuggestions(const SuggestionDay& day, const SuggestionFoods& foods);
  // Whether the list holds suggestions (also after sorting or a local search).
  bool showsSuggestions() const { return showsSuggestions_; }
  // What the status bar shows for the list of suggestions: "Score 200.0: Vit C
  // +60 mg" for the selected food with its three largest gaps ("... and 9 more"),
  // why the list is empty, or empty text.
  std::string suggestionStatusText() const;
  // The status text right after the list was made: which limits kept foods out,
  // when any did; otherwise suggestionStatusText().
  std::string suggestionListStatusText() const;
  // The score and every gap of the suggestion at item `index` (its tooltip);
  // empty when the list shows no suggestions or the index none.
  std::string suggestionDetailText(int index) const;

  // ---- Find lowest / highest (commands 32936, 32937 and 32939..32965)
  FindMode findMode() const { return findMode_; }
  int lastFoundMeal() const { return lastFoundMeal_; }
  PopupMenu openFindMenu(FindMode mode);
  // The entry of `day` lowest or highest in nutrient 1..27, starting with the meal
  // after the last winner; nothing (and the message) when the day has no entries.
  std::optional<FoundEntry> findInDay(const CDay& day, int nutrient);

 private:
  void personalFoodsChanged() override;
  void replaceItems(std::vector<std::string> items, std::vector<FoodId> ids);
  void listChanged();
  void controlsChanged();
  bool addItem(FoodId id, std::string text);  // false when the list refuses it

  PersonalFoodStore& foods_;
  Messenger* messenger_;
  FoodBrowserObserver* observer_;
  std::size_t itemLimit_ = kFoodListItemLimit;

  std::vector<std::string> items_;
  std::vector<FoodId> ids_;  // the food of each item
  int selected_ = -1;
  GroupOrder order_ = GroupOrder::kNormal;
  int groupSelection_ = 0;
  BrowserMode mode_ = BrowserMode::kGroup;
  SortDirection direction_ = SortDirection::kDescending;
  bool sorted_ = false;
  int sortNutrient_ = 0;
  bool showsSuggestions_ = false;
  bool showsPersonalFoods_ = false;
  std::vector<FoodSuggestion> suggestions_;  // of the list, while it shows them
  std::string emptySuggestions_;             // why no food was suggested
  std::string limitLeftOut_;                 // which limits kept foods out, if any
  const FoodSuggestion* suggestionAt(int index) const;
  std::function<std::string()> daysFolder_;
  // The words of the personal foods as they read last, for the global search.
  std::shared_ptr<const std::vector<std::string>> indexedNames_;
  SearchIndex personalIndex_;
  std::optional<CalendarDate> today_;
  std::optional<EatenList> eatenList_;
  std::vector<std::string> notes_;  // beside the items of the frequent foods
  FindMode findMode_ = FindMode::kLowest;
  int lastFoundMeal_ = -1;
};

}  // namespace px
