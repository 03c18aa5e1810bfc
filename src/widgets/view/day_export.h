#pragma once
// File > Export Day as CSV: asks where to write (a Save dialog for "*.csv"),
// writes the day's entries there (dayEntriesCsv) through the atomic write and
// reports a failure with the save error texts of documents.

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace px {

class CZanDoc;
class FoodSource;
class Messenger;

// Where to write, starting from `suggested`; nothing when the user cancelled.
using CsvPathChooser = std::function<std::optional<std::string>(QWidget* parent, const std::string& suggested)>;

// The "Export Day as CSV" Save dialog, listing "CSV files (*.csv)", adding
// ".csv" to a name typed without an extension and asking before replacing a file.
std::optional<std::string> chooseCsvPath(QWidget* parent, const std::string& suggested);

// True when the file was written; false when cancelled or failed (the message shown).
[[nodiscard]] bool exportDayAsCsv(QWidget* parent, const CZanDoc& document, const FoodSource& foods,
                                  Messenger* messenger, const CsvPathChooser& chooser);

}  // namespace px
