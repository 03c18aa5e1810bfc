#pragma once
// The printer font: the font description the printed analysis and the printed
// plan are set in, kept for the whole run once it is set; and section
// "Printer Font" of the settings file, where Choose Printer Font stores it.

#include <optional>
#include <string>

#include "domain/files/file_status.h"
#include "domain/files/setting.h"

namespace px {

class SettingsStore;

// Section "Printer Font": the font chosen for printing. A height of 0 (none chosen)
// prints at 0.6 of the standard height.
inline constexpr WholeSetting kPrinterFontHeightSetting{{"Printer Font", "Height"}, 0};
inline constexpr WholeSetting kPrinterFontWeightSetting{{"Printer Font", "Weight"}, 400};
inline constexpr WholeSetting kPrinterFontPitchSetting{{"Printer Font", "PitchAndFamily"}, 32};
inline constexpr TextSetting kPrinterFontFaceSetting{{"Printer Font", "FaceName"}, "Arial"};

struct PrinterFontSpec {
  int height = 0;  // pixels of the printer at `dpiY`
  int width = 0;
  int weight = 400;
  bool italic = false;
  int pitchAndFamily = 32;
  std::string faceName;
  int dpiY = 0;  // the resolution `height` is measured in; 0 while unknown
  bool operator==(const PrinterFontSpec&) const = default;
};

// The font a job starts from when none was set in this run: height h (the
// standard font's), weight 400, pitch and family 32, no face; overlaid with the
// stored "Height" (default 0), "Weight" (default 400), "PitchAndFamily" (default 32)
// and "FaceName" (default "Arial"); a height still 0 becomes h × 0.6, truncated.
// The height is taken to be in pixels of the device the job prints on (`dpiY`).
PrinterFontSpec printerFontFromSettings(const SettingsStore& settings, int standardHeight, int dpiY);

// A length of the screen in pixels of the printer: value × printerDpi / screenDpi,
// multiplied first, then divided (0 when the screen resolution is unknown).
int screenToPrinter(int value, int printerDpi, int screenDpi);

// Writes "Height", "Weight", "PitchAndFamily" and "FaceName" of section
// "Printer Font"; the first failed write, if any.
FileStatus storePrinterFont(SettingsStore& settings, const PrinterFontSpec& font);

// The printer font of this run (the program holds one): unset until the first
// print or Choose Printer Font.
class PrinterFontOfRun {
 public:
  // The font set in this run, or the one a job starts from (see above), which
  // from then on counts as set.
  const PrinterFontSpec& forJob(const SettingsStore& settings, int standardHeight, int dpiY);
  // Choose Printer Font: this font, from now on.
  void choose(PrinterFontSpec font) { font_ = std::move(font); }
  bool isSet() const { return font_.has_value(); }
  void reset() { font_.reset(); }

 private:
  std::optional<PrinterFontSpec> font_;
};

// The font's height on a device of `dpiY` pixels per inch.
int printerFontHeightAt(const PrinterFontSpec& font, int dpiY);

}  // namespace px
