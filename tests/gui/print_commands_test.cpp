// The print commands of the menus on a document window: File → Print, Print
// Preview, Export as PDF, Print Setup, Options → Select Nutrients for Printing
// and Choose Printer Font.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "domain/printing/printer_font.h"
#include "domain/files/settings_store.h"
#include "domain/day/zan_doc.h"
#include "print_fakes.h"
#include "frame_fixture.h"
#include "shell_fakes.h"
#include "widgets/controls/command_ids.h"
#include "widgets/controls/dialog_registry.h"
#include "widgets/shell/main_frame.h"
#include "widgets/shell/program_parts.h"
#include "widgets/view/zan_view.h"
#include "models/workbench.h"

using namespace px;

// QObject has to be the first base class, because moc requires it. The fixture supplies the frame,
// the settings, the messenger and the temporary folder that the tests use.
class PrintCommandsTest : public QObject, MainFrameFixture {
  Q_OBJECT

 private slots:
  // Qt Test calls init() before each test and cleanup() after it, so every test gets a fresh
  // frame. The folder is opened first because the later lines use the settings, workbench and
  // dialogs; the stored user and the dialogs are in place before the frame opens.
  void init() {
    QVERIFY(openFolder());
    storeReturningUser(*settings_);
    ProgramParts parts{*workbench_, messenger_, *dialogs_};
    registerDialogsOf(parts, {cmd::kNutrientsForPrinting});
    openFrame();
  }
  void cleanup() { closeAll(); }

  void printCommandsWaitForADocument() {
    for (int id : {cmd::kFilePrint, cmd::kFilePrintPreview, cmd::kFileExportPdf, cmd::kPrinterFont})
      QVERIFY(!frame_->isCommandEnabled(id));
    // Print Setup concerns the printer and not a day, so it is available without a document.
    QVERIFY(frame_->isCommandEnabled(cmd::kFilePrintSetup));
    QVERIFY(openSampleDay());
    for (int id :
         {cmd::kFilePrint, cmd::kFilePrintPreview, cmd::kFileExportPdf, cmd::kPrinterFont, cmd::kNutrientsForPrinting})
      QVERIFY2(frame_->isCommandEnabled(id), qPrintable(QString::number(id)));
  }

  void eachRouteGetsThePrintout() {
    QVERIFY(openSampleDay());
    // The constructor installs this object as the program's print prompts and the destructor
    // removes it, so no real print dialog opens until the test ends.
    FakePrintPrompts prompts;
    prompts.choice = PrintPrompts::NoPrinterChoice::kPdf;
    prompts.pdfTo = dir_->filePath("printed.pdf");
    prompts.previewTo = dir_->filePath("preview.pdf");

    frame_->runCommand(cmd::kFilePrint);  // no printer here: the PDF is offered
    // The suggested name comes from the document: sample.vx4 gives sample.pdf. The extra
    // parentheses keep the commas of the list from splitting the macro's arguments.
    QCOMPARE(prompts.calls, (QStringList{"no printer", "pdf path sample.pdf"}));
    frame_->runCommand(cmd::kFilePrintPreview);
    frame_->runCommand(cmd::kFileExportPdf);
    // Preview and export go straight to their own prompt; only Print adds the "no printer" offer.
    QCOMPARE(prompts.calls, (QStringList{"no printer", "pdf path sample.pdf", "preview", "pdf path sample.pdf"}));
    for (const QString& pdf : {prompts.pdfTo, prompts.previewTo}) {
      QProcess text;
      // This needs the pdftotext program on the machine; "-" sends the text to standard output.
      text.start("pdftotext", {"-layout", pdf, "-"});
      QVERIFY(text.waitForFinished(30000));
      const QString out = QString::fromUtf8(text.readAllStandardOutput());
      QVERIFY2(out.contains("TOTAL FOR DAY") && out.contains("BREAKFAST"), qPrintable(pdf));
    }
    QVERIFY(prompts.errors.isEmpty());

    // Choose Printer Font: this machine has no printer.
    frame_->runCommand(cmd::kPrinterFont);
    QCOMPARE(messenger_.texts(), std::vector<std::string>{"Cannot get printer device defaults."});
  }

 private:
  // Creates a day with the command line program, opens it in the frame and waits for its view.
  // Returns false if the program fails or times out, if there is no active view, or if the view
  // does not start in time.
  bool openSampleDay() {
    const QString path = dir_->filePath("sample.vx4");
    QProcess cli;
    cli.start(PALATIX_CLI, {"menu", "--seed", "4", "-o", path});
    if (!cli.waitForFinished(30000) || cli.exitCode() != 0) return false;
    frame_->openDocument(path.toStdString());
    CZanView* view = frame_->activeView();
    // The view becomes ready only while events are processed; qWaitFor runs the event loop until
    // then, for five seconds by default.
    return view && QTest::qWaitFor([view] { return view->isStarted(); });
  }
};

QTEST_MAIN(PrintCommandsTest)
#include "print_commands_test.moc"
