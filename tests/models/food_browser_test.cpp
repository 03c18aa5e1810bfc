#include "models/food_browser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "domain/day/day.h"
#include "domain/day/document_file.h"
#include "domain/nutrients/nutrient_catalog.h"
#include "domain/core/scratch_folder.h"
#include "models/food_library_model.h"
#include "models/my_foods_model.h"
#include "resources/string_table.h"
#include "view_fixtures.h"

namespace px {
namespace {

using testing::MessageRecorder;
using testing::NoPersonalFoods;
using testing::PersonalFoods;
using testing::ScratchFolder;

// Counts the browser's notifications, so that a test can prove a call sent none by comparing the
// counts before and after it.
class CountingObserver : public FoodBrowserObserver {
 public:
  void foodListChanged() override { ++lists; }
  void browserControlsChanged() override { ++controls; }
  void setSearchText(std::string_view text) override { searchText = text; }
  void focusSearchField() override { ++focus; }
  int lists = 0, controls = 0, focus = 0;
  std::string searchText;
};

// The foods of the items; each item's text names its own food first.
std::vector<FoodId> idsOf(const FoodBrowser& b) {
  std::vector<FoodId> ids;
  for (int k = 0; k < static_cast<int>(b.items().size()); ++k) {
    ids.push_back(b.idAt(k));
    EXPECT_EQ(b.items()[static_cast<std::size_t>(k)].rfind(std::to_string(ids.back()) + ";", 0), 0u)
        << b.items()[static_cast<std::size_t>(k)];
  }
  return ids;
}

std::string lower(std::string s) {
  // std::tolower is undefined for negative values, and a plain char may be negative, hence the
  // cast to unsigned char first.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The name of a built-in food without its portion, in lower case.
std::string bareName(FoodId id) {
  const std::string text = foodNameText(builtInFoodsOnly(), id);
  const std::size_t semicolon = text.find(';');
  return lower(text.substr(semicolon + 1, text.find('[') - semicolon - 1));
}

TEST(FoodBrowserItems, DisplayText) {
  EXPECT_EQ(itemDisplayText("335;Bread, white & whole wheat [1 slice]"), "- Bread, white & whole wheat [1 slice]");
  EXPECT_EQ(itemDisplayText("643;My soup"), "- My soup");
}

TEST(FoodBrowserGroups, NormalAndReverseOrder) {
  MessageRecorder messages;
  CountingObserver observer;
  NoPersonalFoods none;
  FoodBrowser b(none.store(), &messages, &observer);
  b.fillFromGroup();
  EXPECT_EQ(b.groupSelectorNames().front(), "Milk, Yogurt, Cream, Milk Drink");
  ASSERT_EQ(b.items().size(), 19u);
  EXPECT_EQ(b.items().front(), "0;Milk [1 cup]");
  EXPECT_EQ(b.selected(), 0);

  b.chooseGroup(2);  // eggs: 45..52
  EXPECT_EQ(idsOf(b), (std::vector<FoodId>{45, 46, 47, 48, 49, 50, 51, 52}));

  b.setGroupOrder(GroupOrder::kReverse);
  EXPECT_EQ(b.groupSelectorNames().front(), "Beverages, alcoholic");
  EXPECT_EQ(b.groupSelectorNames().back(), "Milk, Yogurt, Cream, Milk Drink");
  EXPECT_EQ(b.groupSelection(), 0);
  EXPECT_EQ(b.items().size(), 10u);
  EXPECT_EQ(idsOf(b).front(), 633);
  EXPECT_EQ(idsOf(b).back(), 642);
  b.chooseGroup(27);  // selector entry 27 names group 29 - 27 = 2
  EXPECT_EQ(idsOf(b).front(), 45);

  // The order already in force changes nothing, not even the selection.
  const int lists = observer.lists, controls = observer.controls;
  b.setGroupOrder(GroupOrder::kReverse);
  EXPECT_EQ(observer.lists, lists);
  EXPECT_EQ(observer.controls, controls);
  EXPECT_EQ(b.groupSelection(), 27);

  b.toggleGroupOrder();
  EXPECT_EQ(b.groupOrder(), GroupOrder::kNormal);
  EXPECT_EQ(b.items().front(), "0;Milk [1 cup]");
  EXPECT_TRUE(messages.texts.empty());
}

TEST(FoodBrowserModes, SearchModePromptsAndGroupModeRefills) {
  CountingObserver observer;
  NoPersonalFoods none;
  FoodBrowser b(none.store(), nullptr, &observer);
  b.chooseGroup(3);
  b.enterSearchMode();
  EXPECT_EQ(b.mode(), BrowserMode::kSearch);
  EXPECT_EQ(observer.searchText, "Enter text to be searched");
  EXPECT_EQ(observer.focus, 1);
  b.globalSearch("beef");
  b.enterGroupMode();
  EXPECT_EQ(b.mode(), BrowserMode::kGroup);
  EXPECT_EQ(idsOf(b).front(), 53);  // the selector still names "Beef"
}

// The ids of the list in identifier order.
std::vector<FoodId> sortedIds(const FoodBrowser& b) {
  std::vector<FoodId> ids = idsOf(b);
  std::sort(ids.begin(), ids.end());
  return ids;
}

TEST(FoodBrowserSearch, GlobalSearchListsBuiltInAndPersonalFoodsBestFirst) {
  PersonalFoods personal("\"Oat milk\",250,110\n\"Rye bread\",30,70\n\"Goat MILK yogurt\",150,90\n");
  MessageRecorder messages;
  FoodBrowser b(personal.store(), &messages);
  b.globalSearch("MiLk");

  std::vector<FoodId> expected;
  for (int id = 0; id < kBuiltInFoodCount; ++id) {
    if (bareName(static_cast<FoodId>(id)).find("milk") != std::string::npos)
      expected.push_back(static_cast<FoodId>(id));
  }
  expected.push_back(643);
  expected.push_back(645);
  EXPECT_GT(expected.size(), 10u);
  EXPECT_EQ(sortedIds(b), expected);
  // Plain milk first; a personal food ranks among the built-in ones by its name.
  EXPECT_EQ(b.items().front(), foodNameText(builtInFoodsOnly(), 0));
  const std::vector<FoodId> ids = idsOf(b);
  const auto at = [&](FoodId id) { return std::find(ids.begin(), ids.end(), id) - ids.begin(); };
  EXPECT_LT(at(643), at(4));  // "Oat milk" before "Buttermilk, lowfat": a whole word before a part
  EXPECT_EQ(b.selected(), 0);
  EXPECT_TRUE(messages.texts.empty());

  // Negated: everything else, the counts add up to every food.
  b.globalSearch("!milk");
  EXPECT_EQ(b.items().size() + expected.size(), static_cast<std::size_t>(kBuiltInFoodCount + 3));
  for (const auto& item : b.items())
    EXPECT_EQ(lower(item.substr(0, item.find('['))).find("milk"), std::string::npos) << item;
}

TEST(FoodBrowserSearch, FindsWordsInAnyOrderWhateverTheirCasePunctuationAndPlural) {
  PersonalFoods personal("\"Carrots, raw, organic\",100,41\n\"Smoothie with bananas\",250,200\n");
  const struct {
    const char* text;
    std::vector<FoodId> ids;
  } cases[] = {
      {"bananas", {333, 385, 448, 644}},  // banana bread, banana cream pie, ..., the smoothie
      {"raw carrots", {519, 643}},       {"CARROT, RAW", {519, 643}},
      {"carrots ckd", {274, 520}},       {"raw, carrots!", {519, 643}},
  };
  for (const auto& c : cases) {
    MessageRecorder messages;
    FoodBrowser b(personal.store(), &messages);
    b.globalSearch(c.text);
    EXPECT_EQ(sortedIds(b), c.ids) << c.text;
    EXPECT_TRUE(messages.texts.empty()) << c.text;
  }
  // Everyday words find the food a person means first.
  for (const auto& [text, first] :
       {std::pair{"oatmeal", "Oatmeal, ckd [1 cup]"}, std::pair{"scrambled eggs", "Egg, scrambled [1 cup]"}}) {
    FoodBrowser b(personal.store(), nullptr);
    b.globalSearch(text);
    ASSERT_FALSE(b.items().empty()) << text;
    EXPECT_EQ(itemDisplayText(b.items().front()), std::string("- ") + first) << text;
  }
  // Only a search that matches nothing says so.
  MessageRecorder messages;
  FoodBrowser b(personal.store(), &messages);
  b.globalSearch("carrots spaghetti");
  EXPECT_TRUE(b.items().empty());
  EXPECT_EQ(messages.texts, std::vector<std::string>{"No entry found!"});
  // The local search follows the same rule, on the portion too.
  b.chooseGroup(23);  // vegetables
  b.localSearch("medium carrots");
  EXPECT_EQ(idsOf(b), std::vector<FoodId>{519});
}

TEST(FoodBrowserSearch, PortionIsNotSearchedGloballyButLocally) {
  NoPersonalFoods none;
  MessageRecorder messages;
  FoodBrowser b(none.store(), &messages);
  b.globalSearch("medium");
  EXPECT_TRUE(b.items().empty());
  EXPECT_EQ(b.selected(), -1);
  EXPECT_EQ(messages.texts, std::vector<std::string>{"No entry found!"});

  b.chooseGroup(15);  // breads, rolls, flour
  const std::size_t all = b.items().size();
  b.localSearch("medium");
  ASSERT_FALSE(b.items().empty());
  EXPECT_LT(b.items().size(), all);
  for (const auto& item : b.items()) EXPECT_NE(item.find("medium"), std::string::npos) << item;
  EXPECT_EQ(b.selected(), 0);
  EXPECT_EQ(messages.texts.size(), 1u);

  // The identifier is not part of what is searched.
  b.chooseGroup(15);
  b.localSearch("3");
  for (const auto& item : b.items()) EXPECT_NE(item.substr(item.find(';')).find('3'), std::string::npos) << item;

  // Negated local search and a search leaving nothing: no message, nothing selected.
  b.chooseGroup(15);
  b.localSearch("!medium");
  for (const auto& item : b.items()) EXPECT_EQ(item.find("medium"), std::string::npos) << item;
  b.localSearch("no such food");
  EXPECT_TRUE(b.items().empty());
  EXPECT_EQ(b.selected(), -1);
  EXPECT_EQ(messages.texts.size(), 1u);
}

TEST(FoodBrowserSearch, EmptyOrBareNegationChangesNothing) {
  MessageRecorder messages;
  CountingObserver observer;
  NoPersonalFoods none;
  FoodBrowser b(none.store(), &messages, &observer);
  b.chooseGroup(4);
  const auto before = b.items();
  const int lists = observer.lists;
  for (const char* text : {"", "!"}) {
    b.globalSearch(text);
    b.localSearch(text);
  }
  EXPECT_EQ(b.items(), before);
  EXPECT_EQ(observer.lists, lists);
  EXPECT_TRUE(messages.texts.empty());
}

TEST(FoodBrowserSearch, RefusedItemStopsTheList) {
  PersonalFoods personal("\"Oat milk\",250,110\n");
  MessageRecorder messages;
  FoodBrowser b(personal.store(), &messages);
  b.setItemLimit(3);
  b.globalSearch("milk");
  ASSERT_EQ(b.items().size(), 3u);  // the best three
  EXPECT_EQ(idsOf(b).front(), 0);
  EXPECT_EQ(messages.texts, std::vector<std::string>{"Not enough memory to display all items!"});
}

TEST(FoodBrowserEaten, RecentAndFrequentStandAboveTheGroups) {
  ScratchFolder days;
  CDay first, second;
  first.meal(0).add(0, 244);
  first.meal(0).add(643, 100);
  second.meal(2).add(0, 122);
  ASSERT_TRUE(saveDayFile(days.file("2026-05-01.vx4"), first).ok());
  ASSERT_TRUE(saveDayFile(days.file("2026-05-02.vx4"), second).ok());
  PersonalFoods personal("\"Oat milk\",250,110\n");
  MessageRecorder messages;
  FoodBrowser b(personal.store(), &messages);
  b.setDaysFolder([&] { return days.path(); });
  b.setToday(CalendarDate::parse("2026-05-02"));
  const std::vector<std::string> names = b.selectorNames();
  ASSERT_EQ(names.size(), static_cast<std::size_t>(kEatenListCount + kFoodGroupCount));
  EXPECT_EQ(names[0], "Recent");
  EXPECT_EQ(names[1], "Frequent");
  EXPECT_EQ(names[2], b.groupSelectorNames().front());
  EXPECT_EQ(b.selectorIndex(), 2);  // the first group

  b.chooseSelectorEntry(0);
  EXPECT_EQ(b.items(), (std::vector<std::string>{foodNameText(personal.store(), 0), "643;Oat milk"}));
  EXPECT_EQ(b.selectorIndex(), 0);
  EXPECT_TRUE(b.itemNotes().empty());
  b.chooseSelectorEntry(1);
  EXPECT_EQ(idsOf(b), (std::vector<FoodId>{0, 643}));
  EXPECT_EQ(b.itemNotes(), (std::vector<std::string>{"2x", "1x"}));
  EXPECT_EQ(b.selected(), 0);
  // Sorting keeps the foods but not the counts beside them.
  b.sortBy(kEnergy);
  EXPECT_TRUE(b.itemNotes().empty());
  b.chooseSelectorEntry(2 + 3);
  EXPECT_EQ(b.groupSelection(), 3);
  EXPECT_FALSE(b.eatenList());
  EXPECT_TRUE(messages.texts.empty());

  // No dated day yet: an empty list that says why.
  b.setDaysFolder([&] { return days.file("none"); });
  b.chooseSelectorEntry(0);
  EXPECT_TRUE(b.items().empty());
  EXPECT_EQ(messages.texts.size(), 1u);
}

TEST(FoodBrowserPersonal, ListsEveryLineOrSaysThereIsNone) {
  {
    NoPersonalFoods none;
    MessageRecorder messages;
    FoodBrowser b(none.store(), &messages);
    b.chooseGroup(0);
    b.listPersonalFoods();
    EXPECT_EQ(messages.texts, std::vector<std::string>{"You don't have a personal food database!"});
    EXPECT_EQ(b.items().size(), 19u);  // the list stays as it was
  }
  PersonalFoods personal("\"Oat milk\",250,110\n\n\"Rye bread\",30,70");
  MessageRecorder messages;
  FoodBrowser b(personal.store(), &messages);
  b.chooseGroup(0);
  b.sortBy(kEnergy);
  ASSERT_TRUE(b.sorted());
  b.listPersonalFoods();
  EXPECT_EQ(b.items(), (std::vector<std::string>{"643;Oat milk", "644;", "645;Rye bread"}));
  EXPECT_EQ(b.selected(), 0);
  EXPECT_FALSE(b.sorted());
  EXPECT_TRUE(messages.texts.empty());
}

TEST(FoodBrowserSort, OrdersByNutrientPer100g) {
  PersonalFoods personal("\"Oat milk\",250,110\n");
  FoodBrowser b(personal.store(), nullptr);
  b.globalSearch("milk");
  const std::size_t n = b.items().size();

  EXPECT_EQ(b.openSortMenu(SortDirection::kAscending).size(), 2u + 27u);
  b.sortBy(kEnergy);
  ASSERT_EQ(b.items().size(), n);
  EXPECT_TRUE(b.sorted());
  EXPECT_EQ(b.sortNutrient(), kEnergy);
  EXPECT_EQ(b.sortDirection(), SortDirection::kAscending);
  for (std::size_t i = 1; i < n; ++i) {
    EXPECT_LE(foodNutrients(personal.store(), b.idAt(static_cast<int>(i) - 1), 100)[kEnergy],
              foodNutrients(personal.store(), b.idAt(static_cast<int>(i)), 100)[kEnergy]);
  }
  // The personal food (44 Calories per 100 g) is sorted with the others, by its own text.
  EXPECT_NE(std::find(b.items().begin(), b.items().end(), "643;Oat milk"), b.items().end());

  const PopupMenu menu = b.openSortMenu(SortDirection::kDescending);
  EXPECT_EQ(menu[0].text, "Sort DESCENDING:");
  EXPECT_EQ(menu[1].text, "(per 100g of food)");
  EXPECT_EQ(menu[0].command, 0);
  EXPECT_EQ(menu[2].text, "Energy");
  EXPECT_EQ(menu[2].command, 32836);
  EXPECT_EQ(menu.back().command, 32862);
  b.sortBy(kIron);
  int zeros = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const auto v = foodNutrients(personal.store(), b.idAt(static_cast<int>(i)), 100)[kIron];
    if (i > 0) {
      EXPECT_GE(foodNutrients(personal.store(), b.idAt(static_cast<int>(i) - 1), 100)[kIron], v);
    }
    zeros += v == 0;
  }
  EXPECT_GT(zeros, 1);  // iron per 100 g is whole milligrams
}

TEST(FoodBrowserSort, SingleItemIsNotSortedAndGroupClearsTheSortedState) {
  NoPersonalFoods none;
  FoodBrowser b(none.store(), nullptr);
  b.chooseGroup(29);
  b.localSearch("wine, table");
  ASSERT_EQ(b.items().size(), 1u);
  b.sortBy(kEnergy);
  EXPECT_FALSE(b.sorted());
  EXPECT_FALSE(b.userSelected(0).has_value());

  b.chooseGroup(0);
  b.sortBy(kCalcium);
  const auto at = std::find(b.items().begin(), b.items().end(), "0;Milk [1 cup]") - b.items().begin();
  const auto lookup = b.userSelected(static_cast<int>(at));
  ASSERT_TRUE(lookup.has_value());
  ASSERT_EQ(lookup->size(), 2u);
  EXPECT_EQ((*lookup)[0].text, "Calcium:");
  EXPECT_EQ((*lookup)[1].text, "119 mg");
  // Below 10 the value per 100 g shows its decimal: milk has 0.05 mg of iron.
  b.sortBy(kIron);
  const auto ironAt = std::find(b.items().begin(), b.items().end(), "0;Milk [1 cup]") - b.items().begin();
  const auto iron = b.userSelected(static_cast<int>(ironAt));
  ASSERT_TRUE(iron.has_value());
  EXPECT_EQ((*iron)[1].text, "0.1 mg");

  b.chooseGroup(0);
  EXPECT_FALSE(b.sorted());
  EXPECT_FALSE(b.userSelected(0).has_value());
}

TEST(FoodBrowserFind, VisitsEqualWinnersInTurnAndReportsAnEmptyDay) {
  MessageRecorder messages;
  NoPersonalFoods none;
  FoodBrowser b(none.store(), &messages);
  CDay day;
  EXPECT_FALSE(b.findInDay(day, kEnergy).has_value());
  EXPECT_EQ(messages.texts, std::vector<std::string>{"There is no food in this file!"});

  day.meal(0).add(335, 26);  // bread, one slice
  day.meal(0).add(0, 244);   // milk, 149 Calories
  day.meal(2).add(46, 50);   // egg
  day.meal(4).add(0, 244);   // milk again
  const PopupMenu menu = b.openFindMenu(FindMode::kHighest);
  EXPECT_EQ(menu[0].text, "Find food highest in:");
  EXPECT_EQ(menu[1].command, 32939);
  EXPECT_EQ(menu.back().command, 32965);

  auto first = b.findInDay(day, kEnergy);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->meal, 0);
  EXPECT_EQ(first->entry, 1);
  auto second = b.findInDay(day, kEnergy);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->meal, 4);
  EXPECT_EQ(second->entry, 0);
  EXPECT_EQ(b.findInDay(day, kEnergy)->meal, 0);

  // Lowest: the first entry met wins a tie; switching the mode starts over at meal 0.
  b.findInDay(day, kEnergy);  // last found meal 4
  b.openFindMenu(FindMode::kLowest);
  EXPECT_EQ(b.lastFoundMeal(), -1);
  auto low = b.findInDay(day, kAlcohol);
  ASSERT_TRUE(low);
  EXPECT_EQ(low->meal, 0);
  EXPECT_EQ(low->entry, 0);
  // Opening the same mode again keeps the rotation.
  b.openFindMenu(FindMode::kLowest);
  EXPECT_EQ(b.findInDay(day, kAlcohol)->meal, 2);
  EXPECT_EQ(messages.texts.size(), 1u);
}

// Every list of personal foods follows the store: a food added in the Food Library
// (here the second, after the list was made) shows at once in a browser listing
// My Foods and in the My Foods list; a browser listing something else keeps it.
TEST(FoodBrowserPersonal, AFoodAddedElsewhereShowsAtOnceWhileMyFoodsAreListed) {
  testing::ScratchFolder dir;
  PersonalFoodStore store(dir.file("userfood.txt"));  // no file yet
  FoodLibraryModel library(store);
  MyFoodsModel myFoods(store);
  MessageRecorder messages;
  CountingObserver observer;
  FoodBrowser listing(store, &messages, &observer);
  FoodBrowser group(store, nullptr);
  group.fillFromGroup();
  const std::vector<std::string> groupItems = group.items();

  library.setQuery("carrots raw");
  ASSERT_TRUE(library.addToMyFoods(0, "").ok());
  listing.listPersonalFoods();
  ASSERT_EQ(listing.items(), std::vector<std::string>{"643;Carrots, raw [1 cup chopped]"});
  EXPECT_TRUE(listing.showsPersonalFoods());
  const int lists = observer.lists;

  ASSERT_TRUE(library.addToMyFoods(9, "250").ok());
  EXPECT_EQ(listing.items(),
            (std::vector<std::string>{"643;Carrots, raw [1 cup chopped]", "644;Carrots, raw [250 g]"}));
  EXPECT_EQ(listing.selected(), 0);
  EXPECT_GT(observer.lists, lists);
  EXPECT_EQ(myFoods.items().size(), 2u);
  EXPECT_EQ(group.items(), groupItems);
  EXPECT_TRUE(messages.texts.empty());

  // Another list made since (a group) is no longer the personal foods: it stays.
  listing.fillFromGroup();
  EXPECT_FALSE(listing.showsPersonalFoods());
  ASSERT_TRUE(library.addToMyFoods(1, "").ok());
  EXPECT_EQ(listing.items(), groupItems);
  EXPECT_EQ(myFoods.items().size(), 3u);
}

}  // namespace
}  // namespace px
