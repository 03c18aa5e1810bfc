#include "domain/calc/caloric_expenditure.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "domain/base/weight_units.h"
#include "domain/base/messenger.h"
#include "domain/nutrients/nutrient_vector.h"
#include "domain/files/settings_store.h"
#include "resources/string_table.h"

namespace px {

const std::array<ActivityRow, kActivityCount> ActivityTable = {{
    {500, 67},   // "Aerobic dance, intense"
    {501, 51},   // "Aerobic dance, medium"
    {502, 32},   // "Archery"
    {503, 148},  // "Ax chopping, fast"
    {504, 48},   // "Badminton"
    {505, 36},   // "Baseball pitching"
    {506, 69},   // "Basketball"
    {507, 21},   // "Billiards"
    {508, 19},   // "Bookbinding"
    {509, 40},   // "Bowling, continuous"
    {510, 111},  // "Boxing"
    {511, 69},   // "Boxing, sparring"
    {512, 30},   // "Calisthenics"
    {513, 22},   // "Canoeing"
    {514, 12},   // "Card playing"
    {515, 26},   // "Carpentry"
    {516, 93},   // "Carrying logs"
    {517, 20},   // "Cello playing, sitting"
    {518, 29},   // "Cleaning"
    {519, 64},   // "Climbing hills with 10 lb. load"
    {520, 70},   // "Climbing hills with 20 lb. load"
    {521, 73},   // "Climbing hills with 40 lb. load"
    {522, 60},   // "Climbing hills with no load"
    {523, 19},   // "Conducting music"
    {524, 24},   // "Cooking"
    {525, 41},   // "Cricket, batting"
    {526, 45},   // "Cricket, bowling"
    {527, 29},   // "Croquet"
    {528, 50},   // "Cycling, 10 mph"
    {529, 32},   // "Cycling, 5 mph"
    {530, 84},   // "Cycling, racing"
    {531, 25},   // "Dancing, ballroom"
    {532, 63},   // "Digging"
    {533, 72},   // "Digging trenches"
    {534, 18},   // "Drawing, standing"
    {535, 12},   // "Driving car"
    {536, 18},   // "Driving tractor"
    {537, 11},   // "Eating, sitting"
    {538, 66},   // "Felling trees"
    {539, 30},   // "Fencing"
    {540, 67},   // "Field hockey"
    {541, 31},   // "Fishing"
    {542, 17},   // "Flute playing, sitting"
    {543, 31},   // "Food shopping"
    {544, 66},   // "Football"
    {545, 69},   // "Forking straw bales"
    {546, 21},   // "Gardening"
    {547, 42},   // "Golf"
    {548, 33},   // "Gymnastics"
    {549, 45},   // "Hoeing"
    {550, 14},   // "Horn playing, sitting"
    {551, 68},   // "Horseback riding, galloping"
    {552, 55},   // "Horseback riding, trotting"
    {553, 20},   // "Horseback riding, walking"
    {554, 38},   // "House painting, exteriors"
    {555, 18},   // "Housework"
    {556, 97},   // "Judo"
    {557, 81},   // "Jumping rope,  70 jumps per minute"
    {558, 82},   // "Jumping rope,  80 jumps per minute"
    {559, 88},   // "Jumping rope, 125 jumps per minute"
    {560, 98},   // "Jumping rope, 145 jumps per minute"
    {561, 11},   // "Knitting"
    {562, 56},   // "Lawn mowing"
    {563, 8},    // "Lying still"
    {564, 71},   // "Marching, rapid"
    {565, 27},   // "Milking cows by hand"
    {566, 11},   // "Milking cows by machine"
    {567, 31},   // "Mopping floors"
    {568, 26},   // "Organ playing, sitting"
    {569, 20},   // "Piano playing, sitting"
    {570, 54},   // "Planting by hand"
    {571, 39},   // "Plastering"
    {572, 33},   // "Playing drums, sitting"
    {573, 89},   // "Racquetball"
    {574, 27},   // "Raking"
    {575, 35},   // "Roller skating"
    {576, 30},   // "Rowing boat, 2.5 mph"
    {577, 72},   // "Rowing, machine"
    {578, 84},   // "Rowing, scull racing"
    {579, 126},  // "Running,  6 min mile"
    {580, 114},  // "Running,  7 min mile"
    {581, 104},  // "Running,  8 min mile"
    {582, 96},   // "Running,  9 min mile"
    {583, 67},   // "Running, 12 min mile"
    {584, 61},   // "Sawing, hand"
    {585, 37},   // "Sawing, power"
    {586, 31},   // "Scraping paint"
    {587, 54},   // "Scrubbing floors"
    {588, 16},   // "Sewing by hand"
    {589, 22},   // "Sewing by machine"
    {590, 18},   // "Shining shoes"
    {591, 54},   // "Shoveling coal"
    {592, 42},   // "Shoveling grain"
    {593, 10},   // "Sitting still"
    {594, 59},   // "Skiing, cross-country, moderate speed"
    {595, 137},  // "Skiing, cross-country, uphill"
    {596, 71},   // "Skiing, cross-country, walking"
    {597, 49},   // "Skiing, soft snow"
    {598, 138},  // "Skin diving, considerable motion"
    {599, 83},   // "Snowshoeing, soft snow"
    {600, 35},   // "Square dancing"
    {601, 106},  // "Squash"
    {602, 44},   // "Stacking firewood"
    {603, 13},   // "Standing still"
    {604, 84},   // "Swimming, backstroke"
    {605, 81},   // "Swimming, breaststroke, fast"
    {606, 78},   // "Swimming, crawl, fast"
    {607, 64},   // "Swimming, crawl, slow"
    {608, 61},   // "Swimming, sidestroke"
    {609, 34},   // "Table tennis"
    {610, 54},   // "Tennis"
    {611, 85},   // "Treading water, fast"
    {612, 31},   // "Treading water, normal"
    {613, 15},   // "Trumpet playing, standing"
    {614, 13},   // "Typing, electric"
    {615, 15},   // "Typing, manual"
    {616, 12},   // "Using computer"
    {617, 22},   // "Violin playing, sitting"
    {618, 25},   // "Volleyball"
    {619, 40},   // "Walking, normal pace, asphalt road"
    {620, 41},   // "Walking, normal pace, fields and hills"
    {621, 40},   // "Walking, normal pace, grass"
    {622, 24},   // "Wallpapering"
    {623, 48},   // "Water skiing"
    {624, 36},   // "Weeding"
    {625, 46},   // "Weight training"
    {626, 26},   // "Welding"
    {627, 29},   // "Window cleaning"
    {628, 16},   // "Woodwind playing, sitting"
    {629, 14},   // "Writing, sitting"
}};

namespace {

using namespace calexp_settings;

constexpr int kPoundCalories = 3200;
constexpr double kKilogramsPerPound = 0.453592;
constexpr int kFactorScale = 1100;

}  // namespace

std::string_view activityName(int index) {
  if (!isActivity(index)) return {};
  return str(ActivityTable[static_cast<std::size_t>(index)].nameId);
}

std::uint32_t CaloriesExpended(std::uint16_t weight, std::uint16_t minutes, int index) {
  const std::uint32_t factor = static_cast<std::uint32_t>(ActivityTable[static_cast<std::size_t>(index)].factor);
  const std::uint32_t weightMinutes = std::uint32_t{weight} * std::uint32_t{minutes};
  return weightMinutes * factor / kFactorScale;
}

double PoundRepeats(double calories) { return kPoundCalories / calories; }
double KilogramRepeats(double calories) { return kPoundCalories / kKilogramsPerPound / calories; }

std::string oneDecimalText(double x) {
  const double tenths = std::round(x * 10.0);  // halves away from zero
  char buf[32];
  if (tenths < 100.0) {
    const int t = static_cast<int>(tenths);
    std::snprintf(buf, sizeof buf, "%d.%d", t / 10, t % 10);
  } else {
    std::snprintf(buf, sizeof buf, "%.0f", std::trunc(x));
  }
  return buf;
}

std::int32_t EquivalentMinutes(std::int32_t calories, std::uint16_t weight, int index) {
  const std::int32_t divisor = std::int32_t{weight} * ActivityTable[static_cast<std::size_t>(index)].factor;
  if (divisor == 0) return 0;
  const std::int64_t minutes = std::int64_t{calories} * kFactorScale / divisor;
  if (minutes > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (minutes < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(minutes);
}

int FavoriteActivity(const SettingsStore& settings) {
  const int index = readWhole(settings, kFavorite);
  return isActivity(index) ? index : -1;
}

int CurrentWeight(const SettingsStore& settings) { return readWhole(settings, kCurrentWeight, -1); }

std::string caloricEquivalenceText(const SettingsStore& settings, std::int32_t dayCalories) {
  const int weight = CurrentWeight(settings);
  // A stored weight of 0 would leave nothing to divide by: shown like no weight.
  if (dayCalories == -1 || weight <= 0) return {};
  const int favorite = FavoriteActivity(settings);
  if (favorite < 0) return std::string(str(expenditure_sid::kChooseFavoriteExercise));
  const std::int32_t minutes = EquivalentMinutes(dayCalories, static_cast<std::uint16_t>(weight), favorite);
  std::string text(str(expenditure_sid::kCaloricEquivalence));
  text += wholeNumberText(minutes);
  text += str(expenditure_sid::kMinutesOf);
  text += activityName(favorite);
  return text;
}

bool caloricExpenditureNeeded(const SettingsStore& settings) { return CurrentWeight(settings) == -1; }

void forceCaloricExpenditure(const SettingsStore& settings, DialogLauncher& launcher) {
  while (caloricExpenditureNeeded(settings) && !launcher.programEnding()) {
    // Confirmed, yet still no weight: the settings could not be written. Asking
    // again would never end; the dialog has told the user about the failed write.
    if (launcher.runDialog(kCaloricExpenditureDialogId) && caloricExpenditureNeeded(settings)) break;
  }
}

}  // namespace px
