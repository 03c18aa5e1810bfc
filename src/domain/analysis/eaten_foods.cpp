/*
 * Walks dated days from newest to oldest and builds the recent and the frequent foods in one pass.
 * Both entry points skip days after today, ask the collector whether an older day still matters,
 * and stop at the first that does not. That early stop is only right while days arrive in
 * descending date order.
 */
#include "domain/analysis/eaten_foods.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>

#include "domain/day/document_file.h"

namespace px {

namespace {

// Collects the foods of days given newest first.
class EatenCollector {
 public:
  // The window counts today itself, hence 1 - 90 = -89 days: for 2026-05-02 it starts on
  // 2026-02-02.
  explicit EatenCollector(CalendarDate today) : today_(today), frequentFrom_(today.plusDays(1 - kFrequentFoodDays)) {}

  // Whether days older than `date` can still change the result.
  bool needs(CalendarDate date) const {
    return static_cast<int>(recent_.size()) < kRecentFoodCount || date >= frequentFrom_;
  }

  void add(CalendarDate date, const CDay& day) {
    const bool frequent = date >= frequentFrom_ && date <= today_;
    for (int m = kMealCount - 1; m >= 0; --m) {
      const CMeal& meal = day.meal(m);
      for (int k = meal.count() - 1; k >= 0; --k) {
        const FoodId food = meal.entry(k).food();
        if (static_cast<int>(recent_.size()) < kRecentFoodCount &&
            std::find(recent_.begin(), recent_.end(), food) == recent_.end())
          recent_.push_back(food);
        if (!frequent) continue;
        Count& c = counts_[food];
        // A lower order means eaten later, because the walk runs backwards in time.
        if (c.times++ == 0) c.order = order_++;  // the first seen is the latest eaten
      }
    }
  }

  EatenFoods result() const {
    EatenFoods out;
    out.recent = recent_;
    std::vector<std::pair<FoodId, Count>> all(counts_.begin(), counts_.end());
    // Orders are unique, so the result does not depend on the hash map's iteration order.
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
      if (a.second.times != b.second.times) return a.second.times > b.second.times;
      return a.second.order < b.second.order;
    });
    for (std::size_t i = 0; i < all.size() && i < static_cast<std::size_t>(kFrequentFoodCount); ++i)
      out.frequent.push_back({all[i].first, all[i].second.times});
    return out;
  }

 private:
  struct Count {
    int times = 0;
    int order = 0;
  };
  CalendarDate today_;
  CalendarDate frequentFrom_;
  std::vector<FoodId> recent_;
  std::unordered_map<FoodId, Count> counts_;
  int order_ = 0;
};

}  // namespace

EatenFoods eatenFoodsOf(std::vector<DatedDayEntries> days, CalendarDate today) {
  std::sort(days.begin(), days.end(), [](const auto& a, const auto& b) { return a.date > b.date; });
  EatenCollector collect(today);
  for (const DatedDayEntries& d : days) {
    if (d.date > today) continue;
    if (!collect.needs(d.date)) break;
    collect.add(d.date, d.day);
  }
  return collect.result();
}

EatenFoods eatenFoodsIn(const std::string& folder, CalendarDate today) {
  const std::vector<DatedDay> dated = datedDaysIn(folder);
  EatenCollector collect(today);
  // The reverse walk relies on the listing being in ascending date order.
  for (auto it = dated.rbegin(); it != dated.rend(); ++it) {
    if (it->date > today) continue;
    // Checked before loading, so files too old to matter are not opened.
    if (!collect.needs(it->date)) break;
    CDay day;
    // An unreadable day uses up no recent place; the walk goes on to older days.
    if (!loadDayFile((std::filesystem::path(folder) / it->name).string(), day).ok()) continue;
    collect.add(it->date, day);
  }
  return collect.result();
}

}  // namespace px
