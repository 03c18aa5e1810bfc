// The printer font of a run and section "Printer Font".

#include "domain/printing/printer_font.h"

#include <gtest/gtest.h>

#include "domain/files/settings_store.h"
#include "scratch_folder.h"

namespace px {
namespace {

TEST(PrinterFont, JobFontComesFromTheSettingsOverTheStandardFont) {
  testing::ScratchFolder dir;
  SettingsStore settings(dir.path() + "/palatix.ini");
  // Nothing stored: 0.6 of the standard height, weight 400, Arial, 32.
  PrinterFontSpec f = printerFontFromSettings(settings, 99, 600);
  EXPECT_EQ(f.height, 59);
  EXPECT_EQ(f.weight, 400);
  EXPECT_EQ(f.pitchAndFamily, 32);
  EXPECT_EQ(f.faceName, "Arial");

  PrinterFontSpec chosen{120, 0, 700, false, 18, "DejaVu Serif", 600};
  ASSERT_TRUE(storePrinterFont(settings, chosen).ok());
  f = printerFontFromSettings(settings, 99, 600);
  EXPECT_EQ(f, chosen);

  // The run keeps the first font it set until one is chosen.
  PrinterFontOfRun run;
  EXPECT_FALSE(run.isSet());
  EXPECT_EQ(run.forJob(settings, 99, 600).height, 120);
  ASSERT_TRUE(settings.writeInt("Printer Font", "Height", 50).ok());
  EXPECT_EQ(run.forJob(settings, 99, 600).height, 120);
  run.choose({80, 0, 400, true, 34, "Courier", 300});
  EXPECT_EQ(run.forJob(settings, 99, 600).faceName, "Courier");
  // A height measured at 300 dpi doubles at 600.
  EXPECT_EQ(printerFontHeightAt(run.forJob(settings, 99, 600), 600), 160);
}

TEST(PrinterFont, ScreenLengthsBecomePrinterLengths) {
  struct Case {
    int value, printer, screen, expected;
  } cases[] = {{16, 600, 96, 100}, {-13, 600, 96, -81}, {17, 300, 96, 53}, {10, 600, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(screenToPrinter(c.value, c.printer, c.screen), c.expected) << c.value;
}

}  // namespace
}  // namespace px
