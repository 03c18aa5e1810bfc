/*
 * Reads and stores the printer font's settings, keeps one font for the run and converts lengths
 * between resolutions. The first forJob call fills the font from the settings unless choose has
 * already set one. The font carries the dpi its height was measured at, which lets
 * printerFontHeightAt rescale it for another device.
 */
#include "domain/printing/printer_font.h"

#include <cstdint>

#include "domain/files/settings_store.h"

namespace px {

PrinterFontSpec printerFontFromSettings(const SettingsStore& settings, int standardHeight, int dpiY) {
  PrinterFontSpec font;
  font.height = readWhole(settings, kPrinterFontHeightSetting);
  font.weight = readWhole(settings, kPrinterFontWeightSetting);
  font.pitchAndFamily = readWhole(settings, kPrinterFontPitchSetting);
  font.faceName = readText(settings, kPrinterFontFaceSetting);
  // A standard height of 42 gives 25.
  if (font.height == 0) font.height = static_cast<int>(standardHeight * 0.6);
  font.dpiY = dpiY;
  return font;
}

int screenToPrinter(int value, int printerDpi, int screenDpi) {
  if (screenDpi <= 0) return 0;
  // The 64-bit product keeps large values from overflowing; 16 at 600 over 96 dpi gives 100.
  return static_cast<int>(static_cast<std::int64_t>(value) * printerDpi / screenDpi);
}

FileStatus storePrinterFont(SettingsStore& settings, const PrinterFontSpec& font) {
  SettingsStore::Batch batch(settings);
  batch.write(kPrinterFontHeightSetting, font.height);
  batch.write(kPrinterFontWeightSetting, font.weight);
  batch.write(kPrinterFontPitchSetting, font.pitchAndFamily);
  batch.write(kPrinterFontFaceSetting, font.faceName);
  return batch.commit();
}

const PrinterFontSpec& PrinterFontOfRun::forJob(const SettingsStore& settings, int standardHeight, int dpiY) {
  // Once a font is set, the arguments are ignored, even a different dpiY, until reset.
  if (!font_) font_ = printerFontFromSettings(settings, standardHeight, dpiY);
  return *font_;
}

int printerFontHeightAt(const PrinterFontSpec& font, int dpiY) {
  // An unknown resolution leaves the height as it is; 50 at 300 dpi becomes 100 at 600.
  if (font.dpiY <= 0 || font.dpiY == dpiY) return font.height;
  return static_cast<int>(static_cast<std::int64_t>(font.height) * dpiY / font.dpiY);
}

}  // namespace px
