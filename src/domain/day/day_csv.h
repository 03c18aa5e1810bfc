#pragma once
// The entries of a day as CSV for a spreadsheet (RFC 4180, UTF-8, see
// csv_text.h): a header, then one record per entry, meal by meal in meal order
// and entry by entry in meal order. Each record holds the meal's name as the
// meal selector shows it, the food identifier as stored, the food's name (its
// name text after the "id;" prefix; a removed personal food gives the deleted-food
// name), the grams (one serving's weight for an amount of 0), the portions (two
// decimals) and the entry's 46 nutrients, the 28 of the catalogue and then the
// further 18, grams whole and the others with two decimals in the catalogue units,
// an empty field where the food has no data. The header names each nutrient with
// its unit. A last record, "MEASURED %", gives for each nutrient the share of the
// day's grams whose food has a measured value, in whole percent.

#include <string>

#include "domain/day/day.h"

namespace px {

std::string dayEntriesCsv(const FoodSource& foods, const CDay& day);

// The file name offered for a day's export: the document's path with ".csv" for
// its ".vx4" (or added), or the title with ".csv" for a document never saved.
std::string dayCsvFileName(const std::string& documentPath, const std::string& title);

}  // namespace px
