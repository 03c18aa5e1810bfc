#include "foodtable/food_table_generator.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "domain/foods/food.h"
#include "domain/nutrients/nutrient_catalog.h"

namespace px::foodgen {

namespace {

constexpr int kAlcoholicBeverages = 29;
constexpr int kFieldCount = 53;  // fields of an ABBREV.txt row

// Where each catalogue nutrient 1..26 comes from: the 1-based ABBREV.txt field and
// the factor from the USDA unit to the catalogue's (thiamin, riboflavin and vitamin
// B6 are milligrams there, micrograms here). Alcohol (27) is derived, see below.
struct Source {
  int field;
  int unitFactor;
};
constexpr std::array<Source, 26> kSources = {{
    {4, 1},      // Energy: Energ_Kcal
    {5, 1},      // Protein_g
    {8, 1},      // Carbohydrt_g
    {6, 1},      // Lipid_Tot_g
    {45, 1},     // FA_Sat_g
    {46, 1},     // FA_Mono_g
    {47, 1},     // FA_Poly_g
    {48, 1},     // Cholestrl_mg
    {9, 1},      // Fiber_TD_g
    {34, 1},     // Vitamin A: retinol equivalents, see vitaminARetinolEquivalents
    {41, 1},     // Vit_E_mg
    {21, 1},     // Vit_C_mg
    {22, 1000},  // Thiamin_mg -> mcg
    {23, 1000},  // Riboflavin_mg -> mcg
    {24, 1},     // Niacin_mg
    {26, 1000},  // Vit_B6_mg -> mcg
    {27, 1},     // Folate: Folate_Tot (mcg)
    {32, 1},     // Vit_B12 (mcg)
    {11, 1},     // Calcium_mg
    {14, 1},     // Phosphorus_mg
    {13, 1},     // Magnesium_mg
    {12, 1},     // Iron_mg
    {17, 1},     // Zinc_mg
    {18, 1},     // Copper_mg
    {16, 1},     // Sodium_mg
    {15, 1},     // Potassium_mg
}};
constexpr int kEnergyField = 4, kProteinField = 5, kFatField = 6, kCarbohydrateField = 8;
constexpr int kVitaminA = 10;  // catalogue index of vitamin A (mcg RE)
constexpr int kVitAIuField = 33, kVitARaeField = 34, kRetinolField = 35, kAlphaCaroteneField = 36,
              kBetaCaroteneField = 37, kBetaCryptoxanthinField = 38;

// Where each further nutrient 28..45 comes from: the 1-based ABBREV.txt field, in
// the USDA unit, which is the catalogue's. Each is stored times its divisor, which
// holds every decimal the USDA gives, so the stored value is the USDA figure.
constexpr std::array<int, kFurtherNutrientCount> kFurtherFields = {{
    3,   // Water_g
    10,  // Sugar_Tot_g
    19,  // Manganese_mg
    20,  // Selenium_mcg
    25,  // Panto_Acid_mg
    28,  // Folic_Acid_mcg
    29,  // Food_Folate_mcg
    30,  // Folate_DFE_mcg
    31,  // Choline_Tot_mg
    34,  // Vit_A_RAE (mcg)
    35,  // Retinol_mcg
    36,  // Alpha_Carot_mcg
    37,  // Beta_Carot_mcg
    38,  // Beta_Crypt_mcg
    39,  // Lycopene_mcg
    40,  // Lut+Zea_mcg
    42,  // Vit_D_mcg
    44,  // Vit_K_mcg
}};

// The program's reference rows: their figures are fixed, not taken from USDA.
struct ReferenceRow {
  int id;
  const char* name;
  std::array<std::uint16_t, 28> nutrients;
  std::array<std::uint16_t, 9> pyramid;
};
const ReferenceRow kReferenceRows[] = {
    {0,
     "Milk [1 cup]",
     {244, 614, 329, 466, 334, 208,  97,  12,  136, 0,  31, 9,  0,   38,
      162, 8,   42,  50,  36,  1194, 934, 134, 50,  38, 10, 49, 152, 0},
     {0, 244, 0, 0, 0, 0, 195, 195, 244}},
    {46,
     "Egg, whole, ckd [1 large]",
     {50,  1544, 1253, 112, 1057, 325, 406,  141, 4233, 0,   167, 92,  0,   66,
      511, 6,    121,  438, 111,  500, 1713, 100, 1186, 105, 13,  278, 126, 0},
     {0, 0, 120, 0, 0, 0, 50, 50, 100}},
    {335,
     "Bread, white & whole wheat [1 slice]",
     {26,  2535, 850, 4935, 310, 69,   105,  98,  5,    400, 0,   18,  0,   386,
      220, 337,  75,  445,  0,   1000, 1790, 610, 2975, 120, 245, 541, 186, 0},
     {0, 0, 0, 0, 0, 28, 26, 26, 52}},
    {593,
     "Sugar, white, confectioner's, powdered [1 cup]",
     {120, 3850, 0, 9950, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 20, 1, 3, 0},
     {52, 0, 0, 0, 0, 0, 12, 12, 24}},
    {642,
     "Wine, table, dry [1 wine glass]",
     {100, 700, 20, 140, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 16, 7, 24, 11, 1, 80, 140, 100, 410, 7, 14, 8, 89, 900},
     {0, 0, 0, 0, 0, 0, 50, 50, 100}},
};

const ReferenceRow* referenceRow(int id) {
  for (const ReferenceRow& r : kReferenceRows)
    if (r.id == id) return &r;
  return nullptr;
}

const char* const kCsvHeader =
    "id,group,name,ndb,weight,measure,fats_sweets,milk,meat,vegetable,fruit,bread,band0,band1,band2,source";

Outcome failure(std::string message) { return Outcome{false, std::move(message)}; }

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

// A USDA line: fields separated by '^', text fields wrapped in '~'.
std::vector<std::string> splitUsdaLine(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    std::size_t end = line.find('^', start);
    std::string f = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (f.size() >= 2 && f.front() == '~' && f.back() == '~') f = f.substr(1, f.size() - 2);
    fields.push_back(std::move(f));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return fields;
}

std::optional<std::uint32_t> parseNdb(std::string_view text) {
  if (text.empty() || text.size() > 5) return std::nullopt;
  std::uint32_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + static_cast<std::uint32_t>(c - '0');
  }
  return v;
}

std::optional<long> parseWhole(std::string_view text) {
  if (text.empty() || text.size() > 9) return std::nullopt;
  long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A CSV line: comma-separated, a field in double quotes may hold commas and
// doubled quotes. Returns nothing when a quoted field is not closed.
std::optional<std::vector<std::string>> splitCsvLine(const std::string& line) {
  std::vector<std::string> fields;
  std::string f;
  std::size_t i = 0;
  while (true) {
    f.clear();
    if (i < line.size() && line[i] == '"') {
      ++i;
      while (true) {
        if (i >= line.size()) return std::nullopt;
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            f += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        f += line[i++];
      }
      if (i < line.size() && line[i] != ',') return std::nullopt;
    } else {
      while (i < line.size() && line[i] != ',') f += line[i++];
    }
    fields.push_back(f);
    if (i >= line.size()) break;
    ++i;  // the comma
  }
  return fields;
}

std::string escapeCString(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

std::string ndbText(std::uint32_t ndb) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%05u", ndb);
  return buf;
}

// One parsed row of foods.csv.
struct CsvRow {
  int line = 0;
  int id = 0;
  int group = 0;
  std::string name;
  std::uint32_t ndb = 0;
  long weight = 0;
  std::string measure;
  std::array<long, 9> pyramid{};
  bool reference = false;
};

struct Built {
  std::array<std::uint16_t, 28> nutrients{};
  std::array<std::uint32_t, kFurtherNutrientCount> further{};
  std::uint64_t measured = 0;
  std::array<std::uint16_t, 9> pyramid{};
  std::string name;
  std::uint32_t ndb = 0;
  bool reference = false;
  int group = 0;
};

std::string where(const CsvRow& r) {
  return "foods.csv line " + std::to_string(r.line) + " (id " + std::to_string(r.id) + ")";
}

Outcome parseRow(const std::string& line, int lineNo, CsvRow& row) {
  row.line = lineNo;
  const std::string at = "foods.csv line " + std::to_string(lineNo);
  auto fields = splitCsvLine(line);
  if (!fields) return failure(at + ": unclosed quoted field");
  if (fields->size() != 16) return failure(at + ": " + std::to_string(fields->size()) + " fields, expected 16");
  const auto& f = *fields;
  auto id = parseWhole(f[0]);
  if (!id || *id >= kFoodCount) return failure(at + ": id '" + f[0] + "' is not an identifier 0..642");
  row.id = static_cast<int>(*id);
  auto group = parseWhole(f[1]);
  if (!group || *group >= kFoodGroupCount) return failure(where(row) + ": group '" + f[1] + "' is not 0..29");
  row.group = static_cast<int>(*group);
  row.name = f[2];
  if (row.name.empty()) return failure(where(row) + ": no name");
  if (row.name.back() != ']' || row.name.find(" [") == std::string::npos)
    return failure(where(row) + ": name '" + row.name + "' does not end in a bracketed portion");
  if (f[3].empty()) return failure(where(row) + ": no NDB number");
  auto ndb = parseNdb(f[3]);
  if (!ndb) return failure(where(row) + ": NDB number '" + f[3] + "' is not a number");
  row.ndb = *ndb;
  auto weight = parseWhole(f[4]);
  if (!weight) return failure(where(row) + ": serving weight '" + f[4] + "' is not a whole number");
  row.weight = *weight;
  row.measure = f[5];
  for (int k = 0; k < 9; ++k) {
    auto v = parseWhole(f[static_cast<std::size_t>(6 + k)]);
    if (!v || *v > std::numeric_limits<std::uint16_t>::max())
      return failure(where(row) + ": pyramid-and-portion value '" + f[static_cast<std::size_t>(6 + k)] +
                     "' is not 0..65535");
    row.pyramid[static_cast<std::size_t>(k)] = *v;
  }
  if (f[15] == "reference") {
    row.reference = true;
  } else if (f[15] != "usda") {
    return failure(where(row) + ": source '" + f[15] + "' is neither 'usda' nor 'reference'");
  }
  return {};
}

// The gram weight of the household measure a row cites, as written in the USDA file.
const Measure* findMeasure(const UsdaData& usda, std::uint32_t ndb, const std::string& key) {
  auto it = usda.measures.find(ndb);
  if (it == usda.measures.end()) return nullptr;
  for (const Measure& m : it->second)
    if (m.key == key) return &m;
  return nullptr;
}

// Alcohol in hundredths of a gram per 100 g: the energy not accounted for by
// protein, fat and carbohydrate at 4, 9 and 4 Calories per gram, at 7 Calories per
// gram of alcohol; never below 0.
std::int64_t derivedAlcohol(const std::vector<std::string>& f) {
  std::int64_t e = 0, p = 0, fat = 0, c = 0;
  scaleDecimal(f[kEnergyField - 1], 100, e);
  scaleDecimal(f[kProteinField - 1], 100, p);
  scaleDecimal(f[kFatField - 1], 100, fat);
  scaleDecimal(f[kCarbohydrateField - 1], 100, c);
  const std::int64_t rest = e - 4 * p - 9 * fat - 4 * c;  // hundredths of a Calorie
  if (rest <= 0) return 0;
  return (2 * rest + 7) / 14;  // rest / 7, rounded half up
}

// Vitamin A in micrograms of retinol equivalents per 100 g, rounded half up. SR26
// gives retinol activity equivalents, which count provitamin A carotenoids at half
// the weight retinol equivalents do, so the equivalents are rebuilt from the parts:
//   - with any carotenoid given: retinol + beta-carotene / 6
//     + (alpha-carotene + beta-cryptoxanthin) / 12;
//   - else with the IU figure given: retinol + max(0, IU - 3.33 x retinol) / 10
//     (3.33 IU per mcg of retinol, 10 IU of provitamin A per mcg RE);
//   - else the RAE figure.
// An empty field counts 0. False when a field used is not a number.
bool vitaminARetinolEquivalents(const std::vector<std::string>& f, std::int64_t& out) {
  auto field = [&](int n) -> const std::string& { return f[static_cast<std::size_t>(n - 1)]; };
  constexpr std::int64_t kMicro = 1000000;  // exact for up to six decimal places
  const std::int64_t d = nutrientDivisor(kVitaminA);
  std::int64_t retinol = 0, alpha = 0, beta = 0, crypto = 0;
  if (!scaleDecimal(field(kRetinolField), kMicro, retinol)) return false;
  if (!field(kAlphaCaroteneField).empty() || !field(kBetaCaroteneField).empty() ||
      !field(kBetaCryptoxanthinField).empty()) {
    if (!scaleDecimal(field(kAlphaCaroteneField), kMicro, alpha) ||
        !scaleDecimal(field(kBetaCaroteneField), kMicro, beta) ||
        !scaleDecimal(field(kBetaCryptoxanthinField), kMicro, crypto))
      return false;
    const std::int64_t twelfths = 12 * retinol + 2 * beta + alpha + crypto;  // 12 x value, in millionths
    out = (2 * twelfths * d + 12 * kMicro) / (24 * kMicro);
    return true;
  }
  if (!field(kVitAIuField).empty()) {
    std::int64_t iu = 0;
    if (!scaleDecimal(field(kVitAIuField), kMicro, iu)) return false;
    // In hundred-millionths, where 3.33 x retinol is a whole number.
    const std::int64_t provitamin = std::max<std::int64_t>(0, 100 * iu - 333 * retinol);
    const std::int64_t tenfold = 1000 * retinol + provitamin;  // 10 x value, in hundred-millionths
    out = (2 * tenfold * d + 1000 * kMicro) / (2000 * kMicro);
    return true;
  }
  return scaleDecimal(field(kVitARaeField), d, out);
}

// The 27 nutrient values of an ABBREV.txt row per 100 g, in the catalogue's units
// times its divisor: the one rule for the built-in table and the food library.
// `alcoholic` says whether the row is an alcoholic beverage (only those have
// alcohol). On a field that is not a number, false with the nutrient's index.
bool scaledNutrients(const std::vector<std::string>& f, bool alcoholic, std::array<std::int64_t, 28>& out,
                     int& faultyNutrient) {
  out = {};
  for (int i = 1; i <= 27; ++i) {
    std::int64_t v = 0;
    bool ok = true;
    if (i == kAlcohol) {
      v = alcoholic ? derivedAlcohol(f) : 0;
    } else if (i == kVitaminA) {
      ok = vitaminARetinolEquivalents(f, v);
    } else {
      const Source& s = kSources[static_cast<std::size_t>(i - 1)];
      ok = scaleDecimal(f[static_cast<std::size_t>(s.field - 1)],
                        static_cast<std::int64_t>(s.unitFactor) * nutrientDivisor(i), v);
    }
    if (!ok) {
      faultyNutrient = i;
      return false;
    }
    out[static_cast<std::size_t>(i)] = v;
  }
  return true;
}

// Decimal places of a USDA figure ("12.345" has 3).
int fractionDigits(std::string_view text) {
  const std::size_t dot = text.find('.');
  return dot == std::string_view::npos ? 0 : static_cast<int>(text.size() - dot - 1);
}

// The further nutrients 28..45 of an ABBREV.txt row per 100 g, times their divisor
// (an empty field gives 0, and no data). False, with the nutrient's index, when a
// field is not a number, has more decimals than the divisor keeps, or does not fit
// 32 unsigned bits.
bool furtherNutrients(const std::vector<std::string>& f, std::array<std::uint32_t, kFurtherNutrientCount>& out,
                      int& faultyNutrient) {
  out = {};
  for (int k = 0; k < kFurtherNutrientCount; ++k) {
    const int nutrient = kNutrientCount + k;
    const std::string& text = f[static_cast<std::size_t>(kFurtherFields[static_cast<std::size_t>(k)] - 1)];
    const int divisor = nutrientDivisor(nutrient);
    int places = 0;
    for (int d = divisor; d > 1; d /= 10) ++places;
    std::int64_t v = 0;
    if (!scaleDecimal(text, divisor, v) || fractionDigits(text) > places ||
        v > std::numeric_limits<std::uint32_t>::max()) {
      faultyNutrient = nutrient;
      return false;
    }
    out[static_cast<std::size_t>(k)] = static_cast<std::uint32_t>(v);
  }
  return true;
}

// Which of the 46 nutrients an ABBREV.txt row measures (bit i for nutrient i): a
// value from one field is measured when the field is not empty; the weight always.
// Vitamin A (retinol equivalents) is measured when a field its rule takes it from
// is given (a carotenoid, the IU figure or the RAE figure). Alcohol is measured for
// every food that is not an alcoholic beverage (it has none), and for a beverage
// when the energy it is worked out from is given.
std::uint64_t measuredNutrients(const std::vector<std::string>& f, bool alcoholic) {
  auto given = [&](int field) { return !f[static_cast<std::size_t>(field - 1)].empty(); };
  std::uint64_t bits = 1;  // the weight
  auto mark = [&](int nutrient, bool measured) {
    if (measured) bits |= std::uint64_t{1} << nutrient;
  };
  for (int i = 1; i <= 26; ++i) {
    if (i == kVitaminA)
      mark(i, given(kAlphaCaroteneField) || given(kBetaCaroteneField) || given(kBetaCryptoxanthinField) ||
                  given(kVitAIuField) || given(kVitARaeField));
    else
      mark(i, given(kSources[static_cast<std::size_t>(i - 1)].field));
  }
  mark(kAlcohol, !alcoholic || given(kEnergyField));
  for (int k = 0; k < kFurtherNutrientCount; ++k)
    mark(kNutrientCount + k, given(kFurtherFields[static_cast<std::size_t>(k)]));
  return bits;
}

// The further nutrients and the measured marks of a row into `out`; a failure names
// `at` and the nutrient.
Outcome furtherOfRow(const std::vector<std::string>& f, bool alcoholic, const std::string& at,
                     std::array<std::uint32_t, kFurtherNutrientCount>& further, std::uint64_t& measured) {
  int faulty = 0;
  if (!furtherNutrients(f, further, faulty)) {
    const int field = kFurtherFields[static_cast<std::size_t>(faulty - kNutrientCount)];
    return failure(at + " " + std::string(nutrientLongName(faulty)) + " '" + f[static_cast<std::size_t>(field - 1)] +
                   "' is not a number of at most the decimals its scale keeps");
  }
  measured = measuredNutrients(f, alcoholic);
  return {};
}

Outcome buildUsdaRow(const CsvRow& row, const UsdaData& usda, Built& out) {
  auto it = usda.abbrev.find(row.ndb);
  if (it == usda.abbrev.end()) return failure(where(row) + ": NDB " + ndbText(row.ndb) + " is not in ABBREV.txt");
  const std::vector<std::string>& f = it->second;
  const Measure* m = findMeasure(usda, row.ndb, row.measure);
  if (!m) return failure(where(row) + ": NDB " + ndbText(row.ndb) + " has no household measure '" + row.measure + "'");
  std::int64_t grams = 0;
  if (!scaleDecimal(m->grams, 1, grams) || grams != row.weight)
    return failure(where(row) + ": serving weight " + std::to_string(row.weight) + " g differs from the " + m->grams +
                   " g of the measure '" + m->label + "' (" + row.measure + ")");
  out.nutrients[0] = static_cast<std::uint16_t>(row.weight);
  std::array<std::int64_t, 28> values{};
  int faulty = 0;
  if (!scaledNutrients(f, row.group == kAlcoholicBeverages, values, faulty)) {
    if (faulty == kVitaminA)
      return failure(where(row) + ": NDB " + ndbText(row.ndb) + " has a vitamin A field that is not a number");
    const Source& s = kSources[static_cast<std::size_t>(faulty - 1)];
    return failure(where(row) + ": NDB " + ndbText(row.ndb) + " " + std::string(nutrientLongName(faulty)) + " '" +
                   f[static_cast<std::size_t>(s.field - 1)] + "' is not a number");
  }
  for (int i = 1; i <= 27; ++i) {
    const std::int64_t v = values[static_cast<std::size_t>(i)];
    if (v > std::numeric_limits<std::uint16_t>::max())
      return failure(where(row) + ": NDB " + ndbText(row.ndb) + " " + std::string(nutrientLongName(i)) + " scales to " +
                     std::to_string(v) + ", which does not fit 16 unsigned bits");
    out.nutrients[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(v);
  }
  for (int k = 0; k < 9; ++k)
    out.pyramid[static_cast<std::size_t>(k)] = static_cast<std::uint16_t>(row.pyramid[static_cast<std::size_t>(k)]);
  return furtherOfRow(f, row.group == kAlcoholicBeverages, where(row) + ": NDB " + ndbText(row.ndb), out.further,
                      out.measured);
}

Outcome buildReferenceRow(const CsvRow& row, const UsdaData& usda, Built& out) {
  const ReferenceRow* ref = referenceRow(row.id);
  if (!ref)
    return failure(where(row) + ": marked 'reference' but the program has no reference row " + std::to_string(row.id));
  auto usdaRow = usda.abbrev.find(row.ndb);
  if (usdaRow == usda.abbrev.end()) return failure(where(row) + ": NDB " + ndbText(row.ndb) + " is not in ABBREV.txt");
  if (row.name != ref->name) return failure(where(row) + ": reference row is named '" + std::string(ref->name) + "'");
  if (row.weight != ref->nutrients[0])
    return failure(where(row) + ": reference row weighs " + std::to_string(ref->nutrients[0]) + " g");
  for (std::size_t k = 0; k < 9; ++k)
    if (row.pyramid[k] != ref->pyramid[k])
      return failure(where(row) + ": pyramid-and-portion value " + std::to_string(k) + " of the reference row is " +
                     std::to_string(ref->pyramid[k]));
  out.nutrients = ref->nutrients;
  out.pyramid = ref->pyramid;
  // The fixed figures count as measured; the further nutrients are those of the
  // USDA food the row stands for.
  std::uint64_t usdaMeasured = 0;
  if (Outcome o = furtherOfRow(usdaRow->second, row.group == kAlcoholicBeverages,
                               where(row) + ": NDB " + ndbText(row.ndb), out.further, usdaMeasured);
      !o.ok)
    return o;
  const std::uint64_t catalogue = (std::uint64_t{1} << kNutrientCount) - 1;
  out.measured = catalogue | (usdaMeasured & ~catalogue);
  return {};
}

std::string hexText(std::uint64_t v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "0x%llx", static_cast<unsigned long long>(v));
  return buf;
}

// "{v, v, ...}, 0x...": the further values and the measured marks as initialisers.
std::string furtherText(const std::array<std::uint32_t, kFurtherNutrientCount>& further, std::uint64_t measured) {
  std::string s = "{";
  for (std::size_t k = 0; k < further.size(); ++k) s += (k ? "," : "") + std::to_string(further[k]);
  return s + "}, " + hexText(measured) + "u";
}

std::string render(const std::vector<Built>& rows) {
  std::string s;
  s += "// The built-in food table, generated by tools/foodtable/generate_food_table.cpp from\n"
       "// tools/foodtable/foods.csv and the USDA SR26 files (ABBREV.txt, WEIGHT.txt).\n"
       "// Do not edit: change foods.csv and run tools/foodtable/regenerate.sh.\n"
       "#include \"resources/food_table_data.h\"\n\nnamespace px {\n\n"
       "const BuiltInFood kBuiltInFoods[643] = {\n";
  for (std::size_t id = 0; id < rows.size(); ++id) {
    const Built& b = rows[id];
    s += "  // " + std::to_string(id) + ": group " + std::to_string(b.group) + ", NDB " + ndbText(b.ndb) +
         (b.reference ? " (reference row)" : "") + "\n  {{";
    for (std::size_t i = 0; i < b.nutrients.size(); ++i)
      s += (i == 0 ? "" : i == 14 ? ",\n    " : ", ") + std::to_string(b.nutrients[i]);
    s += "},\n   {";
    for (std::size_t i = 0; i < b.pyramid.size(); ++i) s += (i ? ", " : "") + std::to_string(b.pyramid[i]);
    s += "},\n   \"" + escapeCString(b.name) + "\", " + std::to_string(b.ndb) + "},\n";
  }
  s += "};\n\n"
       "// Per food: the further nutrients 28..45 per 100 g times their divisor, and the\n"
       "// nutrients the USDA measured (bit i for nutrient i).\n"
       "const BuiltInFurther kBuiltInFurther[643] = {\n";
  for (std::size_t id = 0; id < rows.size(); ++id)
    s += "  {" + furtherText(rows[id].further, rows[id].measured) + "},  // " + std::to_string(id) + "\n";
  s += "};\n\n}  // namespace px\n";
  return s;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(text[i]) != lower(prefix[i])) return false;
  }
  return true;
}

bool isAlcoholicBeverage(const Description& d) {
  return startsWithNoCase(d.longDescription, "alcoholic beverage") ||
         startsWithNoCase(d.longDescription, "beverages, alcoholic");
}

// A measure as the library shows it: the USDA amount ("1", ".5") and description,
// a bare leading point written "0.".
std::string libraryMeasureLabel(const std::string& label) {
  return !label.empty() && label[0] == '.' ? "0" + label : label;
}

}  // namespace

Outcome generateFoodLibrarySource(const UsdaData& usda, std::string& source) {
  std::map<std::uint16_t, int> groupIndex;
  for (std::size_t g = 0; g < usda.groups.size(); ++g) groupIndex[usda.groups[g].code] = static_cast<int>(g);

  std::string foods, measures, text;
  std::size_t measureCount = 0;
  std::size_t textSize = 0;
  std::map<std::string, std::size_t> textOffsets;
  // The offset of `s` in the text, adding it (one literal line) the first time.
  const auto intern = [&](const std::string& s) {
    auto [it, added] = textOffsets.emplace(s, textSize);
    if (added) {
      text += "  \"" + escapeCString(s) + "\\0\"\n";
      textSize += s.size() + 1;
    }
    return it->second;
  };
  for (const auto& [ndb, f] : usda.abbrev) {
    const std::string at = "NDB " + ndbText(ndb);
    auto d = usda.descriptions.find(ndb);
    if (d == usda.descriptions.end()) return failure(at + " has no description in FOOD_DES.txt");
    auto g = groupIndex.find(d->second.groupCode);
    if (g == groupIndex.end())
      return failure(at + ": group " + std::to_string(d->second.groupCode) + " is not in FD_GROUP.txt");
    std::array<std::int64_t, 28> values{};
    int faulty = 0;
    const bool alcoholic = isAlcoholicBeverage(d->second);
    if (!scaledNutrients(f, alcoholic, values, faulty))
      return failure(at + ": " + std::string(nutrientLongName(faulty)) + " is not a number");
    std::array<std::uint32_t, kFurtherNutrientCount> further{};
    std::uint64_t measured = 0;
    if (Outcome o = furtherOfRow(f, alcoholic, at, further, measured); !o.ok) return o;
    const std::size_t first = measureCount;
    auto m = usda.measures.find(ndb);
    if (m != usda.measures.end()) {
      for (const Measure& measure : m->second) {
        if (measure.key.empty() || measure.key[0] != 'W') continue;
        std::int64_t milligrams = 0;
        if (!scaleDecimal(measure.grams, 1000, milligrams) || milligrams <= 0 ||
            milligrams > std::numeric_limits<std::uint32_t>::max())
          return failure(at + ": measure '" + measure.label + "' weighs '" + measure.grams + "' g");
        measures += "  {" + std::to_string(intern(libraryMeasureLabel(measure.label))) + ", " +
                    std::to_string(milligrams) + "},\n";
        ++measureCount;
      }
    }
    if (measureCount - first > 255) return failure(at + " has more than 255 measures");
    foods += "  {" + std::to_string(ndb) + ", " + std::to_string(g->second) + ", " +
             std::to_string(measureCount - first) + ", " + std::to_string(first) + ", " +
             std::to_string(intern(d->second.longDescription)) + ", " +
             std::to_string(intern(d->second.shortDescription)) + ", {";
    for (int i = 1; i <= 27; ++i) {
      const std::int64_t v = values[static_cast<std::size_t>(i)];
      if (v > std::numeric_limits<std::uint32_t>::max())
        return failure(at + ": " + std::string(nutrientLongName(i)) + " does not fit 32 unsigned bits");
      foods += (i > 1 ? "," : "") + std::to_string(v);
    }
    foods += "}, " + furtherText(further, measured) + "},\n";
  }
  if (measureCount > std::numeric_limits<std::uint16_t>::max())
    return failure("more measures than a 16-bit index counts");
  if (textSize > std::numeric_limits<std::uint32_t>::max()) return failure("more text than 32-bit offsets reach");

  source =
      "// The food library: every food of the USDA SR26 files, generated by\n"
      "// tools/foodtable/generate_food_table.cpp --library from ABBREV.txt, FOOD_DES.txt,\n"
      "// WEIGHT.txt and FD_GROUP.txt. Do not edit: run tools/foodtable/regenerate.sh.\n"
      "#include \"resources/food_library_data.h\"\n\nnamespace px {\n\n";
  source += "const LibraryGroupRecord kLibraryGroups[" + std::to_string(usda.groups.size()) + "] = {\n";
  for (const UsdaGroup& g : usda.groups)
    source += "  {" + std::to_string(g.code) + ", \"" + escapeCString(g.name) + "\"},\n";
  source +=
      "};\n\n// The descriptions and measure labels, each ended by a NUL.\n"
      "const char kLibraryText[] =\n" +
      text +
      "  \"\";\n\n"
      "// NDB, group, measure count, first measure, the offsets of the long and short\n"
      "// description, nutrients 1..27 per 100 g times the catalogue divisor, the further\n"
      "// nutrients 28..45 likewise, the nutrients the USDA measured (bit i for nutrient i).\n";
  source += "const LibraryFoodRecord kLibraryFoods[" + std::to_string(usda.abbrev.size()) + "] = {\n" + foods +
            "};\n\n// The offset of the label and the milligrams of each measure, the foods' measures\n"
            "// one after another.\n";
  source += "const LibraryMeasureRecord kLibraryMeasures[" + std::to_string(measureCount) + "] = {\n" + measures +
            "};\n\n}  // namespace px\n";
  return {};
}

bool scaleDecimal(std::string_view text, std::int64_t factor, std::int64_t& out) {
  out = 0;
  if (text.empty()) return true;
  std::int64_t mantissa = 0;
  int fractionDigits = 0;
  bool point = false, digits = false;
  for (char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      if (mantissa > 100000000000LL) return false;
      mantissa = mantissa * 10 + (c - '0');
      if (point) ++fractionDigits;
      digits = true;
    } else {
      return false;
    }
  }
  if (!digits) return false;
  std::int64_t scale = 1;
  for (int i = 0; i < fractionDigits; ++i) scale *= 10;
  out = (2 * mantissa * factor + scale) / (2 * scale);
  return true;
}

Outcome loadUsdaData(const std::string& dir, UsdaData& out) {
  auto abbrev = readFile(dir + "/ABBREV.txt");
  if (!abbrev) return failure("cannot read " + dir + "/ABBREV.txt");
  auto weight = readFile(dir + "/WEIGHT.txt");
  if (!weight) return failure("cannot read " + dir + "/WEIGHT.txt");
  int lineNo = 0;
  for (const std::string& line : splitLines(*abbrev)) {
    ++lineNo;
    if (line.empty()) continue;
    std::vector<std::string> f = splitUsdaLine(line);
    auto ndb = parseNdb(f[0]);
    if (f.size() != kFieldCount || !ndb)
      return failure("ABBREV.txt line " + std::to_string(lineNo) + ": not a food row of 53 fields");
    auto& measures = out.measures[*ndb];
    if (!f[48].empty()) measures.push_back({"A1", f[49], f[48]});
    if (!f[50].empty()) measures.push_back({"A2", f[51], f[50]});
    out.abbrev[*ndb] = std::move(f);
  }
  lineNo = 0;
  for (const std::string& line : splitLines(*weight)) {
    ++lineNo;
    if (line.empty()) continue;
    std::vector<std::string> f = splitUsdaLine(line);
    auto ndb = parseNdb(f[0]);
    if (f.size() < 5 || !ndb) return failure("WEIGHT.txt line " + std::to_string(lineNo) + ": not a measure row");
    out.measures[*ndb].push_back({"W" + f[1], f[2] + " " + f[3], f[4]});
  }
  auto descriptions = readFile(dir + "/FOOD_DES.txt");
  if (!descriptions) return failure("cannot read " + dir + "/FOOD_DES.txt");
  lineNo = 0;
  for (const std::string& line : splitLines(*descriptions)) {
    ++lineNo;
    if (line.empty()) continue;
    std::vector<std::string> f = splitUsdaLine(line);
    auto ndb = parseNdb(f[0]);
    auto group = f.size() >= 4 ? parseWhole(f[1]) : std::nullopt;
    if (!ndb || !group) return failure("FOOD_DES.txt line " + std::to_string(lineNo) + ": not a description row");
    out.descriptions[*ndb] = {static_cast<std::uint16_t>(*group), f[2], f[3]};
  }
  auto groups = readFile(dir + "/FD_GROUP.txt");
  if (!groups) return failure("cannot read " + dir + "/FD_GROUP.txt");
  lineNo = 0;
  for (const std::string& line : splitLines(*groups)) {
    ++lineNo;
    if (line.empty()) continue;
    std::vector<std::string> f = splitUsdaLine(line);
    auto code = f.size() >= 2 ? parseWhole(f[0]) : std::nullopt;
    if (!code) return failure("FD_GROUP.txt line " + std::to_string(lineNo) + ": not a group row");
    out.groups.push_back({static_cast<std::uint16_t>(*code), f[1]});
  }
  return {};
}

Outcome generateFoodTableSource(std::string_view csv, const UsdaData& usda, std::string& source) {
  std::vector<std::string> lines = splitLines(csv);
  if (lines.empty() || lines[0] != kCsvHeader)
    return failure("foods.csv line 1: expected the header " + std::string(kCsvHeader));
  std::vector<Built> rows(kFoodCount);
  std::vector<int> lineOfId(kFoodCount, 0);
  for (std::size_t n = 1; n < lines.size(); ++n) {
    if (lines[n].empty()) continue;
    CsvRow row;
    const int lineNo = static_cast<int>(n) + 1;
    if (Outcome o = parseRow(lines[n], lineNo, row); !o.ok) return o;
    int& seen = lineOfId[static_cast<std::size_t>(row.id)];
    if (seen)
      return failure(where(row) + ": id " + std::to_string(row.id) + " already given on line " + std::to_string(seen));
    seen = lineNo;
    const int group = foodGroupOf(row.id);
    if (row.group != group) {
      const FoodGroupRange given = foodGroupRange(row.group);
      return failure(where(row) + ": id " + std::to_string(row.id) + " lies outside group " +
                     std::to_string(row.group) + " (" + std::to_string(given.first) + ".." +
                     std::to_string(given.first + given.count - 1) + "); it belongs to group " + std::to_string(group));
    }
    if (row.weight < 3 || row.weight > 1235)
      return failure(where(row) + ": serving weight " + std::to_string(row.weight) + " g is outside 3..1235");
    if (!row.reference && referenceRow(row.id))
      return failure(where(row) + ": the program's reference row must be marked 'reference'");
    Built& b = rows[static_cast<std::size_t>(row.id)];
    b.name = row.name;
    b.ndb = row.ndb;
    b.reference = row.reference;
    b.group = row.group;
    if (Outcome o = row.reference ? buildReferenceRow(row, usda, b) : buildUsdaRow(row, usda, b); !o.ok) return o;
  }
  for (int id = 0; id < kFoodCount; ++id)
    if (!lineOfId[static_cast<std::size_t>(id)]) return failure("foods.csv: id " + std::to_string(id) + " is missing");
  source = render(rows);
  return {};
}

}  // namespace px::foodgen
