// Printing a day: dialog 149, Choose Printer Font, the printed analysis written
// to a PDF file and read back as text, and palatix --print-pdf.

#include <sys/stat.h>

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "domain/day/document_file.h"
#include "domain/printing/printer_font.h"
#include "domain/printing/report_layout.h"
#include "domain/day/zan_doc.h"
#include "dialog_test_support.h"
#include "print_fakes.h"
#include "models/weight_plan.h"
#include "widgets/dialogs/weight_plan_dialog.h"
#include "widgets/controls/dialog_registry.h"
#include "widgets/view/analysis_printing.h"
#include "widgets/controls/command_ids.h"
#include "widgets/view/plan_printing.h"
#include "widgets/view/print_nutrients_dialog.h"
#include "widgets/shell/program_parts.h"

using namespace px;
using namespace px::testing;

namespace {

// The text of a PDF file as `pdftotext -layout` reads it, with the letters of the
// font's ligatures given back as letters ("fi" of a temporary folder's random name
// comes out as one sign otherwise).
QString pdfText(const QString& path) {
  // Returns an empty string if pdftotext is missing, fails or takes over 30 seconds, so a caller's
  // search for expected text then fails as well.
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return QString();
  return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

// Where each of `needles` stands in `text`, searched one after the other; -1 from
// the first one not found after the one before.
QList<qsizetype> positionsInOrder(const QString& text, const QStringList& needles) {
  // With the text "a b a" and the needles "a", "b", "a" the result is 0, 2, 4: each search begins
  // behind the previous hit, so a repeated word matches its next occurrence. With "a", "x", "b" it
  // is 0, -1, -1.
  QList<qsizetype> at;
  qsizetype from = 0;
  for (const QString& n : needles) {
    // Once a needle is missing, from stays at -1 and the rest are not searched for, so the first
    // -1 in the list marks the real gap.
    const qsizetype i = from < 0 ? -1 : text.indexOf(n, from);
    at << i;
    from = i < 0 ? -1 : i + n.size();
  }
  return at;
}

// A day from the menu generator, saved in `folder`.
QString sampleDay(const QTemporaryDir& folder, int seed) {
  // The seed becomes part of the file name: seed 7 gives day7.vx4. Tests with several days
  // therefore use different seeds, and the names turn up again in the suggested PDF name and in
  // the planner's list.
  const QString path = folder.filePath(QStringLiteral("day%1.vx4").arg(seed));
  QProcess cli;
  cli.start(QStringLiteral(PALATIX_CLI),
            {QStringLiteral("menu"), QStringLiteral("--seed"), QString::number(seed), QStringLiteral("-o"), path});
  cli.waitForFinished(30000);
  return path;
}

// What the printout of `doc` must show, in reading order: per meal its name, the
// first word of each entry and the meal's fat calories; then the day total lines.
QStringList expectedReadingOrder(const CZanDoc& doc) {
  QStringList order;
  for (int meal = 0; meal < kMealCount; ++meal) {
    const CMeal& m = doc.meal(meal);
    // A meal without entries adds nothing, neither its name nor a "Total" line.
    if (m.count() == 0) continue;
    // The name comes as data and length, so the length is passed along instead of relying on a
    // closing zero.
    order << QString::fromUtf8(mealName(meal).data(), static_cast<qsizetype>(mealName(meal).size()));
    // Only the first word of an entry is looked for, so the check does not depend on how the rest
    // of the line is spaced or broken.
    for (int k = 0; k < m.count(); ++k)
      order << QString::fromStdString(printedEntryText(builtInFoodsOnly(), m.entry(k))).section(QLatin1Char(' '), 0, 0);
    // These two texts repeat for every meal. That works because positionsInOrder searches onward
    // from the last hit, which ties each "Total" to the meal before it.
    order << QStringLiteral("Total") << QStringLiteral("Fat calories: ");
  }
  order << QStringLiteral("TOTAL FOR DAY") << QStringLiteral("Percentage of calories from fat:")
        << QStringLiteral("IMPORTANT:");
  return order;
}

}  // namespace

// Some tests call the printing functions directly, with FakePrintPrompts in place of the user; the
// last three run the whole program as a separate process and judge it by exit code, standard error
// and files. Both kinds take their days from sampleDay and mostly read the finished PDF back
// through pdfText. They need pdftotext and the two built programs named by PALATIX_CLI and
// PALATIX_APP.
class PrintingTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test finds this function by its _data ending and runs the test of the same name once for
  // each row.
  void selectNutrientsDialogReadsAndWritesTheSelection_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // A null string stands for a missing key, and then all 28 nutrients are selected.
    QTest::newRow("missing") << QString() << QString(28, QLatin1Char('1'));
    // A value that is too short is filled up with unselected nutrients: "1" selects the first and
    // none of the other 27.
    QTest::newRow("one character") << "1"
                                   << "1" + QString(27, QLatin1Char('0'));
    QTest::newRow("28 characters") << "0101" + QString(24, QLatin1Char('1')) << "0101" + QString(24, QLatin1Char('1'));
    // Any character other than 1 counts as unselected, so "x1y" reads as 010 and the remaining 25
    // are 0.
    QTest::newRow("not 0 or 1") << "x1y"
                                << "010" + QString(25, QLatin1Char('0'));
  }
  void selectNutrientsDialogReadsAndWritesTheSelection() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    TempSettings s;
    // isNull() tells the row without a key from a row with text; for the former nothing is
    // written.
    if (!stored.isNull()) QVERIFY(s.store.writeText("Options", "Print nutrients", stored.toStdString()).ok());
    RecordingMessenger m;
    {
      PrintNutrientsDialog dlg(s.store, m);
      QCOMPARE(dlg.objectName(), QStringLiteral("149"));
      QCOMPARE(dlg.windowTitle(), QStringLiteral("Select Nutrients for Printing"));
      QString boxes;
      for (int i = 0; i < 28; ++i) {
        // Box 1000 + i belongs to character i of the stored text, so 1006 is character 6 and 1027
        // the last, character 27.
        auto* box = control<QCheckBox>(dlg, 1000 + i);
        QVERIFY(box);
        boxes += box->isChecked() ? '1' : '0';
      }
      QCOMPARE(boxes, shown);
      QCOMPARE(control<QCheckBox>(dlg, 1000)->text(), QStringLiteral("Weight"));
      QCOMPARE(control<QCheckBox>(dlg, 1006)->text(), QStringLiteral("MonoUnsat Fat"));
      QCOMPARE(control<QCheckBox>(dlg, 1027)->text(), QStringLiteral("Alcohol"));
      // Changes given up with Escape write nothing.
      control<QCheckBox>(dlg, 1002)->click();
      const QByteArray before = s.bytes();
      dlg.reject();
      QCOMPARE(s.bytes(), before);
    }
    // A new dialog reads the file again. Had the click dropped by reject() been kept, the next
    // click on box 1002 would undo it and character 2 would come out wrong.
    PrintNutrientsDialog dlg(s.store, m);
    control<QCheckBox>(dlg, 1002)->click();
    control<QCheckBox>(dlg, 1027)->click();
    control<QPushButton>(dlg, 1)->click();
    QString expected = shown;
    // Each click flips one character. In the "one character" row, 1 followed by 27 zeros becomes
    // 101, then 24 zeros, then 1.
    expected[2] = expected[2] == '1' ? '0' : '1';
    expected[27] = expected[27] == '1' ? '0' : '1';
    // OK writes all 28 characters, also where the stored text was missing or shorter.
    QCOMPARE(QString::fromStdString(s.store.readText("Options", "Print nutrients")), expected);
    QVERIFY(m.shown.empty());
  }

  void choosePrinterFontWithoutAPrinterSaysSo() {
    TempSettings s;
    RecordingMessenger m;
    // This machine has no printer at all.
    choosePrinterFont(nullptr, s.bench, m, systemPrinterFontServices());
    QCOMPARE(m.texts(), std::vector<std::string>{"Cannot get printer device defaults."});

    // The second case starts from the real services and replaces single steps: the defaults are
    // found, but the resolution is not, which leads to the second error text.
    PrinterFontServices services = systemPrinterFontServices();
    services.printerDefaults = [] { return true; };
    services.printerResolution = [] { return std::optional<std::pair<int, int>>(); };
    bool asked = false;
    // The font dialog must not open once the resolution is missing; the flag would reveal it.
    services.chooseFont = [&asked](QWidget*, const QFont&) {
      asked = true;
      return std::optional<QFont>();
    };
    // Without this, texts() would still hold the message of the first case.
    m.shown.clear();
    choosePrinterFont(nullptr, s.bench, m, services);
    QCOMPARE(m.texts(), std::vector<std::string>{"Cannot get printer device context."});
    QVERIFY(!asked);
    // Neither failure may leave a trace, in the file or in the font in use.
    QVERIFY(s.bytes().isEmpty());
    QVERIFY(!s.bench.printerFont().isSet());
  }

  void chosenPrinterFontIsConvertedAndStored() {
    TempSettings s;
    RecordingMessenger m;
    // All four services are replaced, so the result depends neither on a printer nor on the screen
    // of the machine, and no font dialog opens.
    PrinterFontServices services;
    services.printerDefaults = [] { return true; };
    services.printerResolution = [] { return std::optional<std::pair<int, int>>({600, 600}); };
    services.screenResolution = [] { return std::make_pair(96, 96); };
    services.chooseFont = [](QWidget*, const QFont&) {
      QFont f(QStringLiteral("DejaVu Serif"));
      // The size is set in pixels, because the conversion starts from screen pixels: 16 * 600 / 96
      // = 100.
      f.setPixelSize(16);
      f.setWeight(QFont::Bold);
      return std::optional<QFont>(f);
    };
    choosePrinterFont(nullptr, s.bench, m, services);
    QVERIFY(m.shown.empty());
    // 16 screen pixels at 96 per inch are 100 printer pixels at 600.
    QCOMPARE(s.store.readInt("Printer Font", "Height", 0), 100);
    QCOMPARE(s.store.readInt("Printer Font", "Weight", 0), 700);
    QCOMPARE(s.store.readText("Printer Font", "FaceName"), std::string("DejaVu Serif"));
    QVERIFY(s.bench.printerFont().isSet());
    // Asked for the same 600 per inch the font was chosen at, the height comes back as the stored
    // 100.
    QCOMPARE(s.bench.printerFont().forJob(s.store, 10, 600).height, 100);
  }

  void exportedPdfShowsTheDayInReadingOrder() {
    QTemporaryDir dir;
    TempSettings s;
    const QString path = sampleDay(dir, 7);
    FileStatus status;
    // openDocument returns null when the file cannot be read, which also catches a day that was
    // never generated.
    std::unique_ptr<CZanDoc> doc = CZanDoc::openDocument(path.toStdString(), &status);
    QVERIFY(doc);
    // The fake reports no default printer unless told otherwise, so the printer route turns into
    // the offer of a PDF.
    FakePrintPrompts prompts;
    prompts.choice = PrintPrompts::NoPrinterChoice::kPdf;
    prompts.pdfTo = dir.filePath(QStringLiteral("out.pdf"));
    printAnalysis(nullptr, *doc, s.bench, PrintRoute::kPrinter);  // no printer: the PDF offered
    QCOMPARE(prompts.calls, (QStringList{"no printer", "pdf path day7.pdf"}));

    const QString text = pdfText(prompts.pdfTo);
    // Checked separately, so that a missing pdftotext is not mistaken for a missing line of the
    // printout.
    QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
    const QStringList order = expectedReadingOrder(*doc);
    const QList<qsizetype> at = positionsInOrder(text, order);
    // The loop stops at the first -1, and since all later positions are -1 too, the message names
    // the text that is really missing or misplaced.
    for (int i = 0; i < order.size(); ++i) QVERIFY2(at[i] >= 0, qPrintable("missing or out of order: " + order[i]));
    // The title may be read back with one or two spaces between its words, so both forms are
    // accepted.
    QVERIFY(text.contains(QStringLiteral("Palatix  NUTRITIONAL  ANALYSIS")) ||
            text.contains(QStringLiteral("Palatix NUTRITIONAL ANALYSIS")));
    QVERIFY(text.contains(QStringLiteral("File name: ") + path));
    // The day's Calories, as the day total gives them.
    QVERIFY(text.contains(QString::fromStdString(nutrientAmountText(1, dayTotals(builtInFoodsOnly(), *doc)[1]))));
  }

  void printPlanGoesToTheDefaultPrinterOrOffersThePdf() {
    QTemporaryDir dir;
    TempSettings s;
    RecordingMessenger m;
    // Two seeds give two files, day11.vx4 and day12.vx4, and the model has to list exactly these.
    sampleDay(dir, 11);
    sampleDay(dir, 12);
    WeightPlanModel plan(s.store, dir.path().toStdString(), m, s.bench.personalFoods());
    QCOMPARE(plan.files().size(), std::size_t{2});
    // A double click puts the file into the plan, so the plan holds two days afterwards.
    for (int i = 0; i < 2; ++i) plan.doubleClickFile(i);
    QCOMPARE(plan.planCount(), 2);

    FakePrintPrompts prompts;
    prompts.choice = PrintPrompts::NoPrinterChoice::kPdf;
    prompts.pdfTo = dir.filePath(QStringLiteral("plan.pdf"));
    printPlan(nullptr, plan, s.bench);
    QCOMPARE(prompts.calls, (QStringList{"no printer", "pdf path plan.pdf"}));
    const QString text = pdfText(prompts.pdfTo);
    // The calorie figures and the choice between GAIN and LOSE are taken from the model, so the
    // test checks that the page shows what the model holds, whatever the generated days contain.
    const QStringList order = {"Palatix - Weight Control Planner",
                               "File name",
                               "day11.vx4",
                               "day12.vx4",
                               "Your current weight:",
                               "180 lbs.",
                               "Calories needed to maintain weight:",
                               QString::number(plan.maintenance()) + " calories a day.",
                               "Average caloric intake from plan:",
                               QString::number(plan.planAverage()[1].roundedWhole()) + " calories a day.",
                               plan.gaining() ? "GAIN" : "LOSE",
                               "lbs. per quarter.",
                               "In other words"};
    const QList<qsizetype> at = positionsInOrder(text, order);
    for (int i = 0; i < order.size(); ++i) QVERIFY2(at[i] >= 0, qPrintable("missing or out of order: " + order[i]));

    // A default printer that cannot be used is reported.
    prompts.printerThere = true;
    prompts.calls.clear();
    // With a default printer the plan is sent straight to it, without a print dialog. There is no
    // real printer behind the fake answer, so the job cannot start and the error is reported.
    printPlan(nullptr, plan, s.bench);
    QVERIFY(prompts.calls.isEmpty());  // no print dialog
    QCOMPARE(prompts.errors, QStringList{"Could not start print job."});
  }

  void plannerPrintPlanButtonUsesTheInstalledPrinter() {
    QTemporaryDir dir;
    TempSettings s;
    RecordingMessenger m;
    sampleDay(dir, 21);
    DialogRegistry registry;
    ProgramParts parts{s.bench, m, registry};
    registerDialogsOf(parts, {cmd::kNutrientsForPrinting});
    // Registering the nutrient selection command has to bring dialog 149 with it.
    QVERIFY(registry.has(149));
    const PlanPrinter printer = programPlanPrinter(s.bench);  // what the shell hands the planner
    QVERIFY(static_cast<bool>(printer));
    // The printer function is handed to the planner from outside; its Print button goes through
    // this function.
    CWeightPlanDlg dlg(s.store, m, dir.path().toStdString(), s.bench.personalFoods(), printer);
    auto* files = control<QListWidget>(dlg, 129);
    QVERIFY(files && files->count() == 1);
    files->setCurrentRow(0);
    // Button 131 moves the selected file into the plan; afterwards button 136, which prints, has
    // to be enabled.
    QTest::mouseClick(control<QPushButton>(dlg, 131), Qt::LeftButton);
    QVERIFY(control<QPushButton>(dlg, 136)->isEnabled());

    // The fake has to be in place before the print button is clicked, or the real prompts would be
    // used.
    FakePrintPrompts prompts;
    prompts.choice = PrintPrompts::NoPrinterChoice::kPdf;
    prompts.pdfTo = dir.filePath(QStringLiteral("plan.pdf"));
    QTest::mouseClick(control<QPushButton>(dlg, 136), Qt::LeftButton);
    QCOMPARE(prompts.calls, (QStringList{"no printer", "pdf path plan.pdf"}));
    const QString text = pdfText(prompts.pdfTo);
    QVERIFY(text.contains(QStringLiteral("Palatix - Weight Control Planner")));
    QVERIFY(text.contains(QStringLiteral("day21.vx4")));
    QVERIFY(m.shown.empty());
  }

  void printPdfFromTheCommandLine() {
    QTemporaryDir dir;
    const QString day = sampleDay(dir, 3);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The program started below looks for its settings here, so the user's own are neither read
    // nor changed.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Runs the program to its end and returns its exit code, or -1 if it does not finish within 30
    // seconds. Standard error is stored in err if one is given.
    auto run = [&](const QStringList& args, QByteArray* err) {
      QProcess p;
      p.setProcessEnvironment(env);
      p.start(QStringLiteral(PALATIX_APP), QStringList{"--workdir", dir.path()} + args);
      if (!p.waitForFinished(30000)) return -1;
      if (err) *err = p.readAllStandardError();
      return p.exitCode();
    };
    // Only Weight and Energy printed.
    QDir().mkpath(dir.filePath(QStringLiteral("config/palatix")));
    {
      QFile ini(dir.filePath(QStringLiteral("config/palatix/palatix.ini")));
      QVERIFY(ini.open(QIODevice::WriteOnly));
      // Two ones and 26 zeros make up the full 28 characters, one for each nutrient.
      ini.write("[Options]\nPrint nutrients=11" + QByteArray(26, '0') + "\n");
    }
    const QString out = dir.filePath(QStringLiteral("day.pdf"));
    QByteArray err;
    QCOMPARE(run({"--print-pdf", out, day}, &err), 0);
    const QString text = pdfText(out);
    QVERIFY(text.contains(QStringLiteral("TOTAL FOR DAY")));
    QVERIFY(text.contains(QStringLiteral("Energy")));
    // This check means something only because the two before it have shown that text was read at
    // all.
    QVERIFY(!text.contains(QStringLiteral("Protein")));

    // A damaged file: its error text, exit 2, no PDF.
    const QString damaged = dir.filePath(QStringLiteral("damaged.vx4"));
    {
      QFile f(damaged);
      QVERIFY(f.open(QIODevice::WriteOnly));
      // The length is given because the data contains zero bytes, at which a plain C string would
      // end.
      f.write("\x02\x00\xff\xff\x00\x00\x05\x00", 8);
    }
    const QString noOut = dir.filePath(QStringLiteral("damaged.pdf"));
    QCOMPARE(run({"--print-pdf", noOut, damaged}, &err), 2);
    // The expected text comes from the program's own error function, so a change of wording needs
    // no change here.
    const std::string message = documentOpenErrorText(FileError::kBadFormat, damaged.toStdString());
    QVERIFY2(err.contains(QByteArray::fromStdString(message + "\n")), err.constData());
    QVERIFY(!QFile::exists(noOut));
    // No document named.
    QCOMPARE(run({"--print-pdf", noOut}, &err), 2);
    QVERIFY(err.contains("Usage: palatix --print-pdf"));
  }

  // With no display at all the PDF is written; and a PDF named like its own
  // document (the same path, another path, a link) is refused, the day kept.
  void printPdfNeedsNoDisplayAndNeverReplacesItsDocument() {
    QTemporaryDir dir;
    const QString day = sampleDay(dir, 3);
    QFile original(day);
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray dayBytes = original.readAll();
    // Creates link.pdf as a symbolic link to the day: a name that looks like a PDF but leads to
    // the document.
    QVERIFY(QFile::link(day, dir.filePath(QStringLiteral("link.pdf"))));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes as well, so the program has to cope without a display by itself and
    // gets no help from the "offscreen" setting used in the other tests.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    auto run = [&](const QString& out, QByteArray* err) {
      QProcess p;
      p.setProcessEnvironment(env);
      // The relative names "./day3.vx4" and "link.pdf" are resolved from this folder.
      p.setWorkingDirectory(dir.path());
      p.start(QStringLiteral(PALATIX_APP), QStringList{"--workdir", dir.path(), "--print-pdf", out, day});
      if (!p.waitForFinished(30000)) return -1;
      *err = p.readAllStandardError();
      // A crash is reported as -1, so it cannot be confused with the exit code 2 of a refusal.
      return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    QByteArray err;
    QCOMPARE(run(dir.filePath(QStringLiteral("day.pdf")), &err), 0);
    QVERIFY(pdfText(dir.filePath(QStringLiteral("day.pdf"))).contains(QStringLiteral("TOTAL FOR DAY")));

    // Three spellings of one file: the full path, a relative path and the link. Comparing names as
    // text would catch only the first.
    const QString sameFile[] = {day, QStringLiteral("./") + QFileInfo(day).fileName(), QStringLiteral("link.pdf")};
    for (const QString& out : sameFile) {
      QCOMPARE(run(out, &err), 2);
      QVERIFY2(err.contains("is the document to print; the PDF file needs another name."), err.constData());
      // The file stays open during the loop, so it has to be rewound before each reading.
      QVERIFY(original.seek(0));
      QCOMPARE(original.readAll(), dayBytes);
    }
    // The link itself must also survive and not be replaced by a regular PDF file.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("link.pdf"))).isSymLink());
  }

  // OUT replaces an earlier PDF only: another day, a tracker file, a pipe, a device
  // or a folder is refused without being opened, and left as it was.
  void printPdfReplacesOnlyAnEarlierPdf() {
    QTemporaryDir dir;
    const QString day = sampleDay(dir, 3);
    const QString otherDay = sampleDay(dir, 4);
    const QString tracker = dir.filePath(QStringLiteral("wt.dat"));
    {
      QFile f(tracker);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("Sam\n");
    }
    const QString fifo = dir.filePath(QStringLiteral("pipe.pdf"));
    // mkfifo takes the file name as bytes, hence encodeName; it returns 0 on success.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("folder.pdf"));
    QVERIFY(QDir().mkpath(folder));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    auto run = [&](const QString& out, QByteArray* err) {
      QProcess p;
      p.setProcessEnvironment(env);
      p.start(QStringLiteral(PALATIX_APP), QStringList{"--workdir", dir.path(), "--print-pdf", out, day});
      // Opening a pipe that nobody reads blocks. A program that did so would hang, so it is
      // stopped after 30 seconds and the run counts as -1.
      if (!p.waitForFinished(30000)) {
        p.kill();
        // Waits until the killed process is really gone before its QProcess is destroyed.
        p.waitForFinished();
        return -1;
      }
      *err = p.readAllStandardError();
      return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    // The bytes of a regular file, nothing opened otherwise.
    auto bytesOf = [](const QString& path) {
      QFile f(path);
      // isFile() is asked before open(), because opening the pipe would block the test itself.
      // Pipes, devices and folders give an empty array.
      return QFileInfo(path).isFile() && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QByteArray err;
    // Each row names a target and a part of the expected refusal. Two regular files that are not
    // PDFs get one text; the pipe, the folder and the device get the other.
    const struct {
      QString out;
      const char* said;
    } refused[] = {
        {otherDay, "is not a PDF file; the printed analysis replaces only a PDF file"},
        {tracker, "is not a PDF file; the printed analysis replaces only a PDF file"},
        {fifo, "is not a regular file but a folder, device or pipe"},
        {folder, "is not a regular file but a folder, device or pipe"},
        {QStringLiteral("/dev/null"), "is not a regular file but a folder, device or pipe"},
    };
    for (const auto& r : refused) {
      const QByteArray before = bytesOf(r.out);
      QCOMPARE(run(r.out, &err), 2);
      QVERIFY2(err.contains(r.said), err.constData());
      QCOMPARE(bytesOf(r.out), before);
    }
    // bytesOf gives nothing for a pipe, so it is checked here that the pipe still exists and has
    // not become a regular file.
    QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
    // An earlier PDF is replaced.
    const QString pdf = dir.filePath(QStringLiteral("day.pdf"));
    // The first run creates the file and the second finds a PDF there, so only the second one
    // shows the replacement.
    QCOMPARE(run(pdf, &err), 0);
    QCOMPARE(run(pdf, &err), 0);
    QVERIFY(pdfText(pdf).contains(QStringLiteral("TOTAL FOR DAY")));
  }
};

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
