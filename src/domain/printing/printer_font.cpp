#include "domain/printing/printer_font.h"

#include <cstdint>

#include "domain/files/settings_store.h"

namespace px {

namespace {

constexpr const char* kSection = "Printer Font";
constexpr const char* kHeight = "Height";
constexpr const char* kWeight = "Weight";
constexpr const char* kPitchAndFamily = "PitchAndFamily";
constexpr const char* kFaceName = "FaceName";

}  // namespace

PrinterFontSpec printerFontFromSettings(const SettingsStore& settings, int standardHeight, int dpiY) {
  PrinterFontSpec font;
  font.height = settings.readInt(kSection, kHeight, 0);
  font.weight = settings.readInt(kSection, kWeight, font.weight);
  font.pitchAndFamily = settings.readInt(kSection, kPitchAndFamily, 32);
  font.faceName = settings.readText(kSection, kFaceName, "Arial");
  if (font.height == 0) font.height = static_cast<int>(standardHeight * 0.6);
  font.dpiY = dpiY;
  return font;
}

int screenToPrinter(int value, int printerDpi, int screenDpi) {
  if (screenDpi <= 0) return 0;
  return static_cast<int>(static_cast<std::int64_t>(value) * printerDpi / screenDpi);
}

FileStatus storePrinterFont(SettingsStore& settings, const PrinterFontSpec& font) {
  SettingsStore::Batch batch(settings);
  batch.writeInt(kSection, kHeight, font.height);
  batch.writeInt(kSection, kWeight, font.weight);
  batch.writeInt(kSection, kPitchAndFamily, font.pitchAndFamily);
  batch.writeText(kSection, kFaceName, font.faceName);
  return batch.commit();
}

const PrinterFontSpec& PrinterFontOfRun::forJob(const SettingsStore& settings, int standardHeight, int dpiY) {
  if (!font_) font_ = printerFontFromSettings(settings, standardHeight, dpiY);
  return *font_;
}

int printerFontHeightAt(const PrinterFontSpec& font, int dpiY) {
  if (font.dpiY <= 0 || font.dpiY == dpiY) return font.height;
  return static_cast<int>(static_cast<std::int64_t>(font.height) * dpiY / font.dpiY);
}

}  // namespace px
