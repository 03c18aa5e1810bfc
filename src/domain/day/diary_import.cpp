/*
 * Turns the bytes of a CSV diary into a list of entries, each with a date, a meal, a name and
 * nutrient amounts, and a list of the rows it had to refuse. readDiaryImport() drives it: the text
 * is cut into records, layoutOf() judges the header alone and gives each column a role and each
 * nutrient column a conversion factor, and every later row is then read by those roles. A header
 * that is not recognised ends the read with an error, while a bad row adds one fault and the other
 * rows go on. Numbers stay whole-number fractions until one final rounding, so no floating point
 * enters.
 */
#include "domain/day/diary_import.h"

#include <algorithm>

#include "domain/files/csv_text.h"
#include "domain/foods/personal_food_line.h"
#include "domain/nutrients/nutrient_catalog.h"

namespace px {

namespace {

// A number read with nine decimals, before it is converted to a unit's steps.
using Fine = __int128;
constexpr std::int64_t kFineScale = 1000000000;  // 10^9
// How many of the nine-decimal units make one step of an ExactAmount; converted() divides by it.
constexpr std::int64_t kFineToSteps = kFineScale / ExactAmount::kScale;

// Takes off blanks and tabs only, so line breaks stay. The result is a view into the caller's
// text, which must outlive it.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Reads an unsigned decimal as a whole number of 10^-9 parts, with a point or a comma as the
// decimal mark: "12,5" gives whole 12 and fraction 5, padded to 500000000, so 12500000000. Signs,
// exponents, blanks inside and a second mark give none.
std::optional<Fine> fineNumber(std::string_view text) {
  text = trimmed(text);
  if (text.empty()) return std::nullopt;
  Fine whole = 0, fraction = 0;
  int wholeDigits = 0, fractionDigits = 0;
  bool point = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      if (!point) {
        // Fifteen whole digits times 10^9 stay below 10^24, which leaves room in 128 bits for the
        // multiplication by a column's factor in converted(). Leading zeros count as digits too.
        if (++wholeDigits > 15) return std::nullopt;
        whole = whole * 10 + (c - '0');
      } else if (fractionDigits < 9) {
        // Digits after the ninth decimal are checked to be digits but otherwise dropped, not
        // rounded.
        fraction = fraction * 10 + (c - '0');
        ++fractionDigits;
      }
    } else if ((c == '.' || c == ',') && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  // A lone "." or "," is no number, but ".5" and "5." are.
  if (wholeDigits == 0 && fractionDigits == 0) return std::nullopt;
  for (int d = fractionDigits; d < 9; ++d) fraction *= 10;
  return whole * kFineScale + fraction;
}

// fine × num / (den × 10^4), rounded half up to the step.
ExactAmount converted(Fine fine, std::int64_t num, std::int64_t den) {
  // Half the divisor is added before the division, which rounds half up because fineNumber()
  // yields nothing below zero. One kJ as kcal (1000 / 4184): 10^12 / 41840000 is 23900.57, so
  // 23901 steps or 0.23901.
  const Fine n = fine * num, d = static_cast<Fine>(den) * kFineToSteps;
  return ExactAmount::fromSteps(static_cast<std::int64_t>((n + d / 2) / d));
}

// Letters and digits only, in lower case: the key a column's name is known by.
std::string keyOf(std::string_view name) {
  std::string key;
  // The plus sign is kept as well, since one alias needs it. Bytes outside ASCII are dropped along
  // with blanks and punctuation, so "B12 (Cobalamin)" becomes "b12cobalamin".
  for (char c : name) {
    if (c >= 'A' && c <= 'Z')
      key += static_cast<char>(c - 'A' + 'a');
    else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+')
      key += c;
  }
  return key;
}

// Other names of the nutrients, as other trackers' files write them; the
// program's own names (long, medium and short) are known besides.
struct Alias {
  // Must be written just as keyOf() would give it, because nutrientOfKey() compares it without
  // converting it; a capital or a blank here would never match.
  std::string_view key;
  int nutrient;
};
constexpr Alias kAliases[] = {
    {"calories", kEnergy},
    {"energy", kEnergy},
    {"kcal", kEnergy},
    {"carbs", kCarbohydrate},
    {"carbohydrates", kCarbohydrate},
    {"carbohydrate", kCarbohydrate},
    {"fat", kTotalFat},
    {"totalfat", kTotalFat},
    {"saturated", kSaturatedFat},
    {"saturatedfat", kSaturatedFat},
    {"monounsaturated", kMonounsaturatedFat},
    {"monounsaturatedfat", kMonounsaturatedFat},
    {"polyunsaturated", kPolyunsaturatedFat},
    {"polyunsaturatedfat", kPolyunsaturatedFat},
    {"fiber", kFiber},
    {"fibre", kFiber},
    {"dietaryfiber", kFiber},
    {"vitamina", kVitaminA},
    {"vitamine", kVitaminE},
    {"vitaminc", kVitaminC},
    {"b1thiamine", kThiamin},
    {"thiamine", kThiamin},
    {"vitaminb1", kThiamin},
    {"b2riboflavin", kRiboflavin},
    {"vitaminb2", kRiboflavin},
    {"b3niacin", kNiacin},
    {"vitaminb3", kNiacin},
    {"b6pyridoxine", kVitaminB6},
    {"vitaminb6", kVitaminB6},
    {"b12cobalamin", kVitaminB12},
    {"vitaminb12", kVitaminB12},
    {"sugar", kSugars},
    {"sugars", kSugars},
    {"b5pantothenicacid", kPantothenicAcid},
    {"vitaminb5", kPantothenicAcid},
    {"vitamind", kVitaminD},
    {"vitamink", kVitaminK},
    {"luteinzeaxanthin", kLuteinZeaxanthin},
    {"lutein+zeaxanthin", kLuteinZeaxanthin},
    {"vitaminarae", kVitaminARae},
    {"folatedfe", kFolateDfe},
    {"water", kWater},
};

// The nutrient a column's key names; -1 for none. (Asked once per column.)
int nutrientOfKey(std::string_view key) {
  // Aliases go first, so they win over a catalogue name with the same key.
  for (const Alias& a : kAliases)
    if (a.key == key) return a.nutrient;
  // The scan starts at 1, so nutrient 0 can be found only through an alias. Each catalogue name
  // goes through keyOf() to be compared in the same form as the header.
  for (int i = 1; i < kAllNutrientCount; ++i)
    for (std::string_view name : {nutrientLongName(i), nutrientMediumName(i), nutrientShortName(i)})
      if (keyOf(name) == key) return i;
  return -1;
}

// The unit of a column, as its header writes it.
enum class UnitKind { kNone, kMass, kEnergyKcal, kEnergyKj, kIu, kPercent, kUnknown };
// kNone means that the header states no unit and the cells count as being in this program's unit;
// kUnknown means that a text was there but names no usable unit. The micrograms have a meaning
// only with kMass.
struct HeaderUnit {
  UnitKind kind = UnitKind::kNone;
  std::int64_t micrograms = 0;  // for a mass: micrograms of one unit
  std::string qualifier;        // "rae", "dfe", "re" after the unit
};

// Reads the text between the parentheses: "µg RAE" becomes "ug rae", which splits at the blank
// into the unit "ug" and the qualifier "rae". An empty text is kUnknown, not kNone.
HeaderUnit unitOf(std::string_view text) {
  std::string t;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The micro sign (U+00B5) and the Greek letter mu (U+03BC), in UTF-8.
    if ((c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xB5) ||
        (c == 0xCE && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xBC)) {
      t += 'u';
      ++i;
    } else {
      t += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
  }
  std::string_view v = trimmed(t);
  const std::size_t blank = v.find(' ');
  const std::string_view base = v.substr(0, blank);
  HeaderUnit u;
  if (blank != std::string_view::npos) u.qualifier = keyOf(v.substr(blank + 1));
  if (base == "g")
    u = {UnitKind::kMass, 1000000, u.qualifier};
  else if (base == "mg")
    u = {UnitKind::kMass, 1000, u.qualifier};
  else if (base == "ug" || base == "mcg")
    u = {UnitKind::kMass, 1, u.qualifier};
  else if (base == "kcal" || base == "cal" || base == "calories")
    u.kind = UnitKind::kEnergyKcal;
  else if (base == "kj")
    u.kind = UnitKind::kEnergyKj;
  else if (base == "iu")
    u.kind = UnitKind::kIu;
  else if (base == "%" || base == "%dv")
    u.kind = UnitKind::kPercent;
  else
    u.kind = UnitKind::kUnknown;
  return u;
}

// Gives the micrograms in one unit of the nutrient as the catalogue states it, the divisor for
// mass columns. Only the start of the unit text is compared, and whatever is neither mcg nor mg
// counts as grams, so energy must be kept away from here, as layoutOf() does.
std::int64_t microgramsOfOurUnit(int nutrient) {
  const std::string_view unit = nutrientUnit(nutrient);
  if (unit.starts_with("mcg")) return 1;
  if (unit.starts_with("mg")) return 1000;
  return 1000000;
}

// How a column's cells become amounts of one nutrient: amount = cell × num / den.
struct NutrientColumn {
  int column = 0;
  int nutrient = 0;
  // The factor is kept as a fraction so that converted() rounds once, at the end. A column in mg
  // for a nutrient held in g has 1000 / 1000000, and a cell of 250 becomes 0.25.
  std::int64_t num = 1, den = 1;
};

// The daily values the meal summary's per-cent columns are shares of, in this
// program's units (the reference values of the labels of that export); vitamin A
// is given there as a share of international units, which cannot be told apart
// as retinol or carotenoids, so it stays no data.
struct PercentBasis {
  int nutrient;
  std::int64_t dailyValue;
};
// A per-cent cell is multiplied by the daily value and divided by 100: 50 per cent of vitamin C is
// 50 × 60 / 100 = 30. A nutrient missing from this table has its per-cent column skipped.
constexpr PercentBasis kPercentBases[] = {{kVitaminC, 60}, {kCalcium, 1000}, {kIron, 18}};

// What a column is used for. Each header column has one role, kept in column order so that
// column() can turn a role back into an index; a column not used holds its place as kIgnored.
enum class Role {
  kNutrient,
  kDate,
  kTime,
  kGroup,
  kFood,
  kAmount,
  kUnit,
  kMealType,
  kFoodId,
  kGrams,
  kRecord,
  kIgnored
};

// One record and the line of the text on which it starts. Faults report that line, which differs
// from the record's number once there are blank lines or line breaks inside quotes.
struct Cells {
  int line = 0;
  std::vector<std::string> fields;
};

// The records of `text`: fields split at `separator` outside double quotes, a
// doubled quote inside them one quote; a line break inside quotes belongs to the
// field. Blank lines are left out.
std::vector<Cells> records(std::string_view text, char separator) {
  std::vector<Cells> out;
  Cells current;
  std::string field;
  bool quoted = false, any = false;
  int line = 1;
  current.line = 1;
  auto endRecord = [&] {
    current.fields.push_back(std::move(field));
    field.clear();
    // Only a line with nothing but blanks and tabs is left out. A separator or a quote sets `any`,
    // so a line holding just "" or a comma still counts as a record.
    const bool blank = current.fields.size() == 1 && trimmed(current.fields[0]).empty() && !any;
    if (!blank) out.push_back(std::move(current));
    current = Cells{};
    any = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"') {
        if (i + 1 < text.size() && text[i + 1] == '"') {
          field += '"';
          ++i;
        } else {
          quoted = false;
        }
      } else {
        // A line break inside quotes does not end the record but must be counted, or the line
        // numbers of all later faults would be too low.
        if (c == '\n') ++line;
        field += c;
      }
      continue;
    }
    // A quote opens a quoted stretch wherever it stands in the field, and text after the closing
    // quote joins the same field.
    if (c == '"') {
      quoted = true;
      any = true;
    } else if (c == separator) {
      current.fields.push_back(std::move(field));
      field.clear();
      any = true;
    } else if (c == '\n') {
      // Lines ending in CR LF leave the CR on the last field. It is taken off here, also after a
      // closing quote, since it then stands outside the quotes.
      if (!field.empty() && field.back() == '\r') field.pop_back();
      endRecord();
      // endRecord() has reset `current` and with it its line, so the start line of the next record
      // must be set after that call.
      current.line = ++line;
    } else {
      field += c;
    }
  }
  // Stores a last record that has no line break after it. After a final line break nothing is
  // pending, and no empty record is added.
  if (!field.empty() || !current.fields.empty() || any) endRecord();
  return out;
}

// Judges by the first line alone, counting outside quotes; a tie, or neither sign, gives the
// comma. A doubled quote switches the state twice and so changes nothing.
char separatorOf(std::string_view text) {
  int commas = 0, semicolons = 0;
  bool quoted = false;
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n') break;
    if (c == ',') ++commas;
    if (c == ';') ++semicolons;
  }
  return semicolons > commas ? ';' : ',';
}

// A date as the files write it: "2026-05-01", "2026/05/01", "01.05.2026", or the
// date of a date and time ("2026-05-01T08:30:00", "2026-05-01 08:30").
std::optional<CalendarDate> dateOf(std::string_view text, std::string* time) {
  text = trimmed(text);
  // Cuts at the first T or blank: "2026-05-01T08:30:00" gives the date "2026-05-01" and the time
  // "08:30:00". The time is handed back even when the date then fails.
  std::size_t cut = text.find_first_of("T ");
  std::string_view date = text.substr(0, cut);
  if (time) *time = cut == std::string_view::npos ? std::string() : std::string(trimmed(text.substr(cut + 1)));
  auto number = [](std::string_view s, int& value) {
    if (s.empty() || s.size() > 4) return false;
    value = 0;
    for (char c : s) {
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
    }
    return true;
  };
  for (char sep : {'-', '/', '.'}) {
    const std::size_t a = date.find(sep), b = a == std::string_view::npos ? a : date.find(sep, a + 1);
    // The date must hold the separator exactly twice; otherwise the next separator is tried.
    if (b == std::string_view::npos || date.find(sep, b + 1) != std::string_view::npos) continue;
    int x = 0, y = 0, z = 0;
    const std::string_view p = date.substr(0, a), q = date.substr(a + 1, b - a - 1), r = date.substr(b + 1);
    if (!number(p, x) || !number(q, y) || !number(r, z)) return std::nullopt;
    // The year must have four digits. It comes first with "-" or "/" and last with points, where x
    // is the day and z the year. "05/01/2026" gives nothing, as the order of its day and month
    // cannot be told.
    if (p.size() == 4 && sep != '.') return CalendarDate::fromYmd(x, y, z);
    if (r.size() == 4 && sep == '.') return CalendarDate::fromYmd(z, y, x);
    return std::nullopt;
  }
  return std::nullopt;
}

// Minutes after midnight of "14:05", "14:05:30", "2:05 PM"; -1 for an empty text,
// -2 for one that is no time.
int minutesOf(std::string_view text) {
  text = trimmed(text);
  if (text.empty()) return -1;
  int hour = 0, minute = 0, digits = 0;
  std::size_t i = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) hour = hour * 10 + (text[i] - '0');
  // The hour may have one or two digits and a colon must follow; the minutes below need exactly
  // two digits.
  if (digits == 0 || digits > 2 || i >= text.size() || text[i] != ':') return -2;
  ++i;
  digits = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) minute = minute * 10 + (text[i] - '0');
  if (digits != 2 || minute > 59) return -2;
  if (i < text.size() && text[i] == ':') {
    // Seconds and their fraction are passed over and do not affect the result.
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i < text.size() && text[i] == '.')
      for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      }
  }
  // keyOf() takes away the blank before "PM" and ignores its case. It keeps the plus sign and
  // digits, so an offset such as "+02:00" leaves "+0200" and the time is refused; a "Z" is
  // accepted without any shift.
  const std::string rest = keyOf(text.substr(i));
  if (rest == "pm" || rest == "am") {
    if (hour < 1 || hour > 12) return -2;
    // The remainder turns 12 into 0 before the half day is added: "12:30 AM" is minute 30, "12:30
    // PM" is 750 and "2:05 PM" is 845.
    hour = hour % 12 + (rest == "pm" ? 12 : 0);
  } else if (!rest.empty() && rest != "z") {
    return -2;
  }
  if (hour > 23) return -2;
  return hour * 60 + minute;
}

// Gives the snack slot by the time: 1 before noon, 3 until 17:59, 5 from 18:00 on. A row without a
// time (-1) goes to the afternoon, 3. 10:30 is minute 630, below 720, so slot 1.
int snackAt(int minutes) {
  if (minutes < 0) return 3;
  if (minutes < 12 * 60) return 1;
  if (minutes < 18 * 60) return 3;
  return 5;
}

// The verdict on the header. `roles` runs parallel to the header's columns and stays empty when no
// layout matches; `nutrients` holds just those columns whose role is still kNutrient at the end,
// with their factors.
struct Layout {
  DiaryLayout layout = DiaryLayout::kUnknown;
  std::vector<Role> roles;
  std::vector<NutrientColumn> nutrients;
};

bool has(const std::vector<std::string>& keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The name of a header without its unit, and the unit: "B12 (Cobalamin) (µg)" is
// "B12 (Cobalamin)" in µg; "Fat (g)" is Fat in g; "Saturated Fat" has none.
std::pair<std::string_view, HeaderUnit> splitHeader(std::string_view header) {
  header = trimmed(header);
  if (header.ends_with(")")) {
    const std::size_t open = header.rfind('(');
    if (open != std::string_view::npos) {
      const HeaderUnit u = unitOf(header.substr(open + 1, header.size() - open - 2));
      // Parentheses that hold no unit stay part of the name: "B12 (Cobalamin)" is returned whole
      // and finds its alias as "b12cobalamin". The name is a view into the header given.
      if (u.kind != UnitKind::kUnknown) return {trimmed(header.substr(0, open)), u};
    }
  }
  return {header, HeaderUnit{}};
}

// Works in two passes: the keys of all columns together decide the layout, then each column gets
// its role and, as a nutrient, its factor. Nutrient columns that cannot be used are noted in
// `skipped` with the reason and do not stop the import.
Layout layoutOf(const std::vector<std::string>& header, std::vector<std::string>& skipped) {
  std::vector<std::string> keys;
  // These keys still contain the unit, so "Energy (kcal)" is "energykcal" here, the form the
  // layout tests look for.
  for (const std::string& h : header) keys.push_back(keyOf(h));
  Layout l;
  // The tests run from the most particular header to the most general. A bare date column would
  // match nearly every layout here, so that test must stay last.
  if (has(keys, "record") && has(keys, "date") && has(keys, "foodid") && has(keys, "grams"))
    l.layout = DiaryLayout::kPalatixExport;
  else if (has(keys, "datetime") && has(keys, "amount") && (has(keys, "mealcode") || has(keys, "mealname")))
    l.layout = DiaryLayout::kIntake;
  else if (has(keys, "day") && has(keys, "foodname") && has(keys, "amount"))
    l.layout = DiaryLayout::kServings;
  else if (has(keys, "date") && has(keys, "meal") && has(keys, "calories"))
    l.layout = DiaryLayout::kMealSummary;
  else if (has(keys, "date") && (has(keys, "completed") || has(keys, "energykcal") || has(keys, "energykj")))
    l.layout = DiaryLayout::kDailySummary;
  else if (has(keys, "date"))
    l.layout = DiaryLayout::kDayTotals;
  if (l.layout == DiaryLayout::kUnknown) return l;

  const bool labTracker = l.layout == DiaryLayout::kDailySummary || l.layout == DiaryLayout::kServings;
  int nutrientColumns = 0;
  for (std::size_t c = 0; c < header.size(); ++c) {
    const std::string& key = keys[c];
    Role role = Role::kNutrient;
    // A column is taken for a nutrient unless its layout names another use, so an unfamiliar
    // column ends up among the skipped ones. The intake layout is the reverse: what does not end
    // in "per100g" is ignored without a note.
    switch (l.layout) {
      case DiaryLayout::kIntake:
        if (key == "datetime")
          role = Role::kDate;
        else if (key == "amount")
          role = Role::kAmount;
        else if (key == "unit")
          role = Role::kUnit;
        else if (key == "type" || key == "mealtype" || key == "intaketype")
          role = Role::kMealType;
        else if (key == "mealname")
          role = Role::kFood;
        else if (!key.ends_with("per100g"))
          role = Role::kIgnored;
        break;
      case DiaryLayout::kServings:
        if (key == "day")
          role = Role::kDate;
        else if (key == "time")
          role = Role::kTime;
        else if (key == "group")
          role = Role::kGroup;
        else if (key == "foodname")
          role = Role::kFood;
        else if (key == "amount")
          role = Role::kAmount;
        else if (key == "category")
          role = Role::kIgnored;
        break;
      case DiaryLayout::kMealSummary:
        if (key == "date")
          role = Role::kDate;
        else if (key == "meal")
          role = Role::kGroup;
        else if (key == "time")
          role = Role::kTime;
        else if (key == "note")
          role = Role::kIgnored;
        break;
      case DiaryLayout::kPalatixExport:
        if (key == "date")
          role = Role::kDate;
        else if (key == "meal")
          role = Role::kGroup;
        else if (key == "food")
          role = Role::kFood;
        else if (key == "foodid")
          role = Role::kFoodId;
        else if (key == "grams")
          role = Role::kGrams;
        else if (key == "record")
          role = Role::kRecord;
        else if (key == "measure")
          role = Role::kUnit;
        break;
      default:
        if (key == "date")
          role = Role::kDate;
        else if (key == "group")
          role = Role::kGroup;
        else if (key == "completed")
          role = Role::kIgnored;
        break;
    }
    l.roles.push_back(role);
    if (role != Role::kNutrient) continue;
    std::string_view name = header[c];
    HeaderUnit unit;
    if (l.layout == DiaryLayout::kIntake) {
      // kcal_per_100g, carbs_per_100g, saturated_fat_per_100g, ...
      const std::string_view n = trimmed(name);
      // Cuts the nine characters of "_per_100g", so "carbs_per_100g" leaves "carbs". The length
      // test keeps the subtraction from wrapping round on a shorter name.
      name = n.substr(0, n.size() >= 9 ? n.size() - 9 : 0);
      if (keyOf(name) == "kcal")
        unit.kind = UnitKind::kEnergyKcal;
      else if (keyOf(name) == "kj" || keyOf(name) == "energykj")
        unit.kind = UnitKind::kEnergyKj;
    } else {
      std::tie(name, unit) = splitHeader(name);
    }
    std::string key2 = keyOf(name);
    // The qualifier chooses between two forms of a nutrient, so it joins the key: "Vitamin A (µg
    // RAE)" is looked up as "vitaminarae", not "vitamina".
    if ((unit.qualifier == "rae" || unit.qualifier == "dfe") && !key2.ends_with(unit.qualifier)) key2 += unit.qualifier;
    int found = nutrientOfKey(key2);
    // No alias stands for a bare "kj", and this layout has the unit in the column's name, so
    // energy is set here. Elsewhere "Energy (kJ)" is already split into name and unit.
    if (found < 0 && l.layout == DiaryLayout::kIntake && (key2 == "kj" || key2 == "energykj")) found = kEnergy;
    if (found < 0) {
      // The role of this column was pushed last, so changing it in place keeps `roles` in step
      // with the header.
      l.roles.back() = Role::kIgnored;
      skipped.push_back(std::string(trimmed(header[c])) + ": not a nutrient of this program");
      continue;
    }
    NutrientColumn col{static_cast<int>(c), found, 1, 1};
    // The lab tracker gives vitamin A as retinol activity equivalents.
    if (col.nutrient == kVitaminA && (labTracker || unit.qualifier == "rae")) col.nutrient = kVitaminARae;
    const std::string why = std::string(trimmed(header[c])) + ": ";
    const bool energy = col.nutrient == kEnergy;
    // The meal summary writes these four without a unit although they are per cents. A unit stated
    // in the header is respected. Vitamin A has no entry in kPercentBases and is therefore skipped
    // further down.
    if (l.layout == DiaryLayout::kMealSummary && unit.kind == UnitKind::kNone &&
        (col.nutrient == kVitaminA || col.nutrient == kVitaminC || col.nutrient == kCalcium || col.nutrient == kIron))
      unit.kind = UnitKind::kPercent;
    switch (unit.kind) {
      case UnitKind::kNone:
        break;  // as this program gives it
      case UnitKind::kEnergyKcal:
        // A unit that does not suit the nutrient is turned into kUnknown, and the test after the
        // switch then skips the column in one place.
        if (!energy) unit.kind = UnitKind::kUnknown;
        break;
      case UnitKind::kEnergyKj:
        if (!energy) unit.kind = UnitKind::kUnknown;
        col.num = 1000;
        // One kcal is 4.184 kJ, so 418.4 kJ × 1000 / 4184 gives 100 kcal.
        col.den = 4184;
        break;
      case UnitKind::kMass:
        if (energy) {
          unit.kind = UnitKind::kUnknown;
          break;
        }
        // Both sides are counted in micrograms, so their quotient turns the column's unit into the
        // program's.
        col.num = unit.micrograms;
        col.den = microgramsOfOurUnit(col.nutrient);
        break;
      case UnitKind::kIu:
        if (col.nutrient != kVitaminD) {
          l.roles.back() = Role::kIgnored;
          skipped.push_back(why + "international units of this nutrient cannot be converted");
          continue;
        }
        col.num = 1;
        // Forty international units of vitamin D are one microgram: 400 become 10. For other
        // nutrients the factor depends on the substance, so they are skipped above.
        col.den = 40;
        break;
      case UnitKind::kPercent: {
        const auto basis = std::find_if(std::begin(kPercentBases), std::end(kPercentBases),
                                        [&](const PercentBasis& b) { return b.nutrient == col.nutrient; });
        if (basis == std::end(kPercentBases) || l.layout != DiaryLayout::kMealSummary) {
          l.roles.back() = Role::kIgnored;
          skipped.push_back(why + "a per cent of a daily value that is not known");
          continue;
        }
        col.num = basis->dailyValue;
        col.den = 100;
        break;
      }
      case UnitKind::kUnknown:
        break;
    }
    if (unit.kind == UnitKind::kUnknown) {
      l.roles.back() = Role::kIgnored;
      skipped.push_back(why + "a unit this program cannot convert");
      continue;
    }
    ++nutrientColumns;
    l.nutrients.push_back(col);
  }
  // A table of a date and nothing this program reads is no diary.
  if (l.layout == DiaryLayout::kDayTotals && nutrientColumns == 0) l.layout = DiaryLayout::kUnknown;
  return l;
}

// Gives the first column with the role, or -1. The -1 may go straight into field(), which answers
// it with an empty text, so callers need no test for columns a layout lacks.
int column(const Layout& l, Role role) {
  const auto it = std::find(l.roles.begin(), l.roles.end(), role);
  return it == l.roles.end() ? -1 : static_cast<int>(it - l.roles.begin());
}

// A row shorter than the header also reads as empty here, so missing cells at its end count as no
// data.
std::string field(const Cells& row, int c) {
  return c >= 0 && static_cast<std::size_t>(c) < row.fields.size() ? std::string(trimmed(row.fields[c])) : "";
}

std::string foodNameOf(std::string_view text) {
  std::string name = nameTextWithoutQuotes(text);
  // The trimmed view points into the local string, so it is copied before that string goes.
  return std::string(trimmed(name));
}

// Grams of an amount such as "150 g", "150.00 g" or "150"; none for other units.
std::optional<ExactAmount> gramsOf(std::string_view amount, std::string_view unit) {
  amount = trimmed(amount);
  std::string u(trimmed(unit));
  const std::size_t blank = amount.find(' ');
  if (blank != std::string_view::npos) {
    // A unit may stand in the amount or beside it, not in both. "150 g" with an empty unit is
    // split at the blank; a bare "150" needs "g" as the second argument and gives none without it.
    if (!u.empty()) return std::nullopt;
    u = std::string(trimmed(amount.substr(blank + 1)));
    amount = amount.substr(0, blank);
  }
  const std::string k = keyOf(u);
  // Millilitres are taken as grams one to one.
  if (!(k == "g" || k == "gram" || k == "grams" || k == "ml")) return std::nullopt;
  return importedNumber(amount);
}

}  // namespace

std::string_view diaryLayoutName(DiaryLayout layout) {
  switch (layout) {
    case DiaryLayout::kDailySummary:
      return "Cronometer daily nutrition (dailysummary.csv)";
    case DiaryLayout::kServings:
      return "Cronometer servings (servings.csv)";
    case DiaryLayout::kMealSummary:
      return "MyFitnessPal nutrition summary";
    case DiaryLayout::kIntake:
      return "OpenNutriTracker intake (user_intake.csv)";
    case DiaryLayout::kDayTotals:
      return "day totals (a Date column and nutrient columns)";
    case DiaryLayout::kPalatixExport:
      return "Palatix diary export (CSV)";
    case DiaryLayout::kUnknown:
      break;
  }
  return "unknown";
}

std::string knownDiaryLayoutsText() {
  std::string text;
  // The list is written out by hand, so a new layout must be added here as well as to
  // diaryLayoutName() to show up in the error text.
  for (DiaryLayout l : {DiaryLayout::kDailySummary, DiaryLayout::kServings, DiaryLayout::kMealSummary,
                        DiaryLayout::kIntake, DiaryLayout::kDayTotals, DiaryLayout::kPalatixExport})
    text += "  " + std::string(diaryLayoutName(l)) + "\n";
  return text;
}

std::optional<ExactAmount> importedNumber(std::string_view text) {
  const std::optional<Fine> fine = fineNumber(text);
  if (!fine) return std::nullopt;
  // Only rounds to the step: "0.000005" is 5000 fine units, half a step, and becomes one step,
  // 0.00001.
  return converted(*fine, 1, 1);
}

std::optional<int> importedMeal(std::string_view name, std::string_view time) {
  const int minutes = minutesOf(time);
  // The time is checked before the name, so an unreadable time refuses the row even when the name
  // says "breakfast". An empty time is accepted.
  if (minutes == -2) return std::nullopt;
  const std::string k = keyOf(name);
  // Meals are slots 0 to 5 in the order of the day, with the snacks on the odd numbers. Words are
  // searched anywhere in the name, main meals first, so "Second Breakfast" is 0; "Snacks" at 20:15
  // has no part of the day and goes to 5 by its time.
  if (k.find("breakfast") != std::string::npos) return 0;
  if (k.find("lunch") != std::string::npos) return 2;
  if (k.find("dinner") != std::string::npos || k.find("supper") != std::string::npos) return 4;
  if (k.find("snack") != std::string::npos) {
    if (k.find("morning") != std::string::npos) return 1;
    if (k.find("afternoon") != std::string::npos) return 3;
    if (k.find("evening") != std::string::npos) return 5;
  }
  // A snack, or a group of the file's own: by the time of day.
  return snackAt(minutes);
}

DiaryImportRead readDiaryImport(std::string_view bytes) {
  DiaryImportRead read;
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  const std::string text = utf8Text(bytes);
  const std::vector<Cells> rows = records(text, separatorOf(text));
  if (rows.empty()) {
    read.error = "The file is empty.";
    return read;
  }
  const Layout layout = layoutOf(rows[0].fields, read.skippedColumns);
  read.layout = layout.layout;
  if (layout.layout == DiaryLayout::kUnknown) {
    // layoutOf() may have noted columns before it found that a table with only a date is no diary;
    // the error alone is reported then.
    read.skippedColumns.clear();
    // The JSON form of this program's own export (the first choice of Export Diary):
    // say which form of it imports rather than that the program does not know it.
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start != std::string::npos && text[start] == '{' &&
        text.find("\"palatix-diary-export\"") != std::string::npos) {
      read.error =
          "This is the JSON form of a Palatix diary export, which is not imported: export the diary as CSV "
          "(File > Export Diary..., CSV, or palatix-cli export --csv) and import that file.";
      return read;
    }
    read.error = "The file is of no layout this program reads. The layouts read are:\n" + knownDiaryLayoutsText();
    return read;
  }
  const int dateCol = column(layout, Role::kDate), timeCol = column(layout, Role::kTime),
            groupCol = column(layout, Role::kGroup), foodCol = column(layout, Role::kFood),
            amountCol = column(layout, Role::kAmount), unitCol = column(layout, Role::kUnit),
            typeCol = column(layout, Role::kMealType), idCol = column(layout, Role::kFoodId),
            gramsCol = column(layout, Role::kGrams), recordCol = column(layout, Role::kRecord);
  // The header sets the number of fields. Shorter rows are read with empty cells, longer ones are
  // refused, since their values may have slipped into the wrong columns.
  const std::size_t width = rows[0].fields.size();
  // At most one entry a row, made room for at once: a file of a million short rows
  // is not copied over and over while its entries grow.
  read.entries.reserve(rows.size() - 1);
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const Cells& row = rows[r];
    auto fault = [&](std::string why) { read.faults.push_back({row.line, std::move(why)}); };
    if (row.fields.size() > width) {
      fault("more fields than the header has columns");
      continue;
    }
    // Of this program's export only the entries: the totals and readings follow from them.
    if (recordCol >= 0 && field(row, recordCol) != "entry") continue;
    ImportedEntry e;
    e.line = row.line;
    std::string time = field(row, timeCol);
    std::string dateTime;
    const std::string dateText = field(row, dateCol);
    const std::optional<CalendarDate> date = dateOf(dateText, &dateTime);
    if (!date) {
      fault("the date \"" + dateText + "\" is not read");
      continue;
    }
    e.date = *date;
    // A time column goes before the time written in the date cell, which serves only when the
    // column is missing or empty.
    if (time.empty()) time = dateTime;
    const std::string iso = date->isoText();
    const std::string group = field(row, groupCol);
    std::string mealName = layout.layout == DiaryLayout::kIntake ? field(row, typeCol) : group;
    const std::optional<int> meal = importedMeal(mealName, time);
    if (!meal) {
      fault("the time \"" + time + "\" is not read");
      continue;
    }
    // Without a meal name the entry goes to meal 0, except in the two layouts that list single
    // foods, where the time of day chosen by importedMeal() decides.
    e.meal = mealName.empty() && layout.layout != DiaryLayout::kServings && layout.layout != DiaryLayout::kIntake
                 ? 0
                 : *meal;
    bool bad = false;
    for (const NutrientColumn& col : layout.nutrients) {
      const std::string cell = field(row, col.column);
      // An empty cell stays no data, which is different from a written 0.
      if (cell.empty()) continue;
      const std::optional<Fine> fine = fineNumber(cell);
      if (!fine) {
        fault("\"" + cell + "\" in column " + std::string(trimmed(rows[0].fields[col.column])) + " is not a number");
        // The flag is needed because leaving this inner loop does not leave the row; the test
        // after the loop drops it, so a single bad cell refuses the whole row and gives one fault.
        bad = true;
        break;
      }
      const ExactAmount amount = converted(*fine, col.num, col.den);
      if (col.nutrient < kNutrientCount && amount > ExactAmount::fromWhole(kPersonalFoodLargestNumber)) {
        fault("the value " + cell + " of " + std::string(trimmed(rows[0].fields[col.column])) +
              " is larger than a personal food holds");
        bad = true;
        break;
      }
      // Of two columns of one nutrient (Energy in kcal and in kJ) the first counts.
      if (!e.values[col.nutrient]) e.values[col.nutrient] = amount;
    }
    if (bad) continue;
    // Inside this switch `continue` gives up the row after its fault, and `break` goes on to store
    // the entry.
    switch (layout.layout) {
      case DiaryLayout::kServings: {
        e.sourceName = foodNameOf(field(row, foodCol));
        if (e.sourceName.empty()) {
          fault("the food has no name");
          continue;
        }
        e.foodName = e.sourceName + " (imported " + iso + ")";
        // The weight is set only for an amount in grams or millilitres above zero. A serving such
        // as "1 cup" is still imported, without a weight.
        if (const auto g = gramsOf(field(row, amountCol), ""); g && *g > ExactAmount()) e.weight = *g;
        break;
      }
      case DiaryLayout::kIntake: {
        e.sourceName = foodNameOf(field(row, foodCol));
        if (e.sourceName.empty()) e.sourceName = "Intake";
        e.foodName = e.sourceName + " (imported " + iso + ")";
        const std::string amount = field(row, amountCol);
        const std::optional<ExactAmount> g = gramsOf(amount, field(row, unitCol));
        if (!g) {
          fault("the amount \"" + amount + " " + field(row, unitCol) + "\" is not in grams or millilitres");
          continue;
        }
        const std::int64_t grams = g->roundedWhole();
        // The amount must fit the 16-bit grams after rounding: 0.4 g rounds to 0 and is refused.
        if (grams < 1 || grams > 65535) {
          fault("the amount " + amount + " is outside 1 to 65535 grams");
          continue;
        }
        e.grams = static_cast<std::uint16_t>(grams);
        break;  // the values are per 100 g, the stated weight
      }
      case DiaryLayout::kPalatixExport: {
        e.sourceName = foodNameOf(field(row, foodCol));
        e.foodName = e.sourceName + " (imported " + iso + ")";
        const std::optional<ExactAmount> id = importedNumber(field(row, idCol));
        const std::optional<ExactAmount> g = importedNumber(field(row, gramsCol));
        // The remainder of the steps shows a fraction: "150.5" is refused rather than rounded. The
        // upper limit keeps the cast to 16 bits below from losing anything.
        if (!g || g->steps() % ExactAmount::kScale != 0 || g->truncatedWhole() > 65535) {
          fault("the grams \"" + field(row, gramsCol) + "\" are not whole grams up to 65535");
          continue;
        }
        e.grams = static_cast<std::uint16_t>(g->truncatedWhole());
        // An empty id is no fault and leaves the food unset; a fraction, a number from 65536 up or
        // other text refuses the row.
        if (id && id->steps() % ExactAmount::kScale == 0 && id->truncatedWhole() < 65536)
          e.food = static_cast<FoodId>(id->truncatedWhole());
        else if (!field(row, idCol).empty()) {
          fault("the food id \"" + field(row, idCol) + "\" is not read");
          continue;
        }
        // The values of an entry are for its grams; an entry of one serving stays one.
        if (e.grams > 0) e.weight = ExactAmount::fromWhole(e.grams);
        // Must come after the weight is taken from the grams: a serving row of 30 grams keeps the
        // weight 30 and only then has its grams set to 0.
        if (field(row, unitCol).starts_with(kOneServing)) e.grams = 0;
        break;
      }
      default: {
        // The summary layouts have no foods, so the group or a fixed text gives the name, and the
        // date in it tells the days apart: "Lunch" becomes "Lunch 2026-05-01 (imported)".
        e.sourceName = group.empty() ? "Day total" : foodNameOf(group);
        e.foodName = e.sourceName + " " + iso + " (imported)";
        break;
      }
    }
    // Reached only by rows without a fault, so a row never gives both an entry and a fault, and
    // the entries keep the order of the file.
    read.entries.push_back(std::move(e));
  }
  return read;
}

}  // namespace px
