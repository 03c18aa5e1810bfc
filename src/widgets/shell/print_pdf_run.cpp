#include "widgets/shell/print_pdf_run.h"

#include <filesystem>
#include <memory>

#include <QDir>

#include "domain/core/food.h"
#include "domain/core/personal_food_db.h"
#include "domain/core/settings_store.h"
#include "widgets/shell/working_folder.h"
#include "widgets/view/analysis_printing.h"

namespace px {

int runPrintPdf(const StartupOptions& options) {
  const QDir start = QDir::current();
  const QString out = options.printPdf.isEmpty() ? QString() : start.absoluteFilePath(options.printPdf);
  const QString document = options.commandLine.isEmpty() ? QString() : start.absoluteFilePath(options.commandLine);
  // The working folder holds the personal food file the day's entries may name;
  // when it cannot be entered the run goes on without it.
  enterWorkingFolder(options.workdir.isEmpty() ? defaultWorkingFolder() : options.workdir);
  std::unique_ptr<PersonalFoodDatabase> personal = PersonalFoodDatabase::open("userfood.txt");
  setPersonalFoodDatabase(personal.get());
  const SettingsStore settings(defaultSettingsPath());
  const int result = printAnalysisPdf(out, document, settings);
  setPersonalFoodDatabase(nullptr);
  return result;
}

}  // namespace px
