// The main view read at a glance: tooltips of the analysis rows and bars, food list
// items that wrap without leaving an empty line, at a narrow and a wide window.

#include <set>

#include <QFile>
#include <QFontMetrics>
#include <QTextBrowser>
#include <QImage>
#include <QListWidget>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "domain/files/settings_store.h"
#include "domain/day/zan_doc.h"
#include "models/analysis_labels.h"
#include "frame_fixture.h"
#include "shell_fakes.h"
#include "widgets/controls/command_ids.h"
#include "widgets/controls/dialog_registry.h"
#include "widgets/shell/help_window.h"
#include "widgets/shell/manual_picture.h"
#include "widgets/shell/main_frame.h"
#include "widgets/view/zan_view.h"
#include "models/workbench.h"

using namespace px;

class ReadableViewTest : public QObject, MainFrameFixture {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(openFolder());
    if (QByteArray(QTest::currentTestFunction()) == "firstStartExplainsItsSteps") {
      openFrame();
      return;
    }
    storeReturningUser(*settings_);
    openFrame();
  }

  // Empty settings: one message says what the three forced dialogs are for, then
  // each dialog's caption says its step. A dialog here stores what the real one
  // stores and is confirmed.
  void firstStartExplainsItsSteps() {
    std::vector<QString> captions;
    std::vector<std::size_t> messagesBefore;
    auto factory = [&](const char* caption, std::function<void()> store) {
      return [&, caption, store](QWidget* parent) {
        auto dialog = std::make_unique<QDialog>(parent);
        dialog->setWindowTitle(QString::fromLatin1(caption));
        QDialog* d = dialog.get();
        QTimer::singleShot(0, d, [&, d, store] {
          captions.push_back(d->windowTitle());
          messagesBefore.push_back(messenger_.shown.size());
          store();
          d->accept();
        });
        return dialog;
      };
    };
    dialogs_->addFactory(103, factory("PROFILE", [&] {
                           QVERIFY(settings_->writeInt("Caloric Need", "Age", 35).ok());
                           QVERIFY(settings_->writeInt("Caloric Need", "Ideal Weight", 150).ok());
                         }));
    dialogs_->addFactory(137, factory("PREFERENCE", [&] { QVERIFY(settings_->writeText("NIP", "F1", "1").ok()); }));
    dialogs_->addFactory(
        260, factory("EXPENDITURE", [&] { QVERIFY(settings_->writeInt("CalExp", "Current Weight", 150).ok()); }));
    QVERIFY(frame_->newDocument());
    CZanView* view = frame_->activeView();
    QVERIFY(QTest::qWaitFor([view] { return view->isStarted(); }));

    QCOMPARE(captions, (std::vector<QString>{"Set-up, step 1 of 3: PROFILE", "Set-up, step 2 of 3: PREFERENCE",
                                             "Set-up, step 3 of 3: EXPENDITURE"}));
    QCOMPARE(messagesBefore, (std::vector<std::size_t>{1, 1, 1}));
    const QString message = QString::fromStdString(messenger_.shown.at(0).text);
    QVERIFY2(message.contains("3 short steps") && message.contains("\n\n1. Your profile") &&
                 message.contains("\n\n3. Your weight and favourite activity"),
             qPrintable(message));
    // Opened later by their commands, the dialogs wear their own captions again.
    captions.clear();
    dialogs_->runDialog(137);
    QCOMPARE(captions, (std::vector<QString>{"PREFERENCE"}));
    // A second window asks nothing and says nothing.
    QVERIFY(frame_->newDocument());
    QCOMPARE(messenger_.shown.size(), std::size_t{1});
  }
  void cleanup() { closeAll(); }

  // Shift+F1, then a click on a part of the main view: the manual's chapter of the
  // main window opens at that part; every numbered part has its paragraph.
  void contextHelpOpensTheManualAtTheControl() {
    QVERIFY(frame_->newDocument());
    CZanView* view = frame_->activeView();
    QVERIFY(QTest::qWaitFor([view] { return view->isStarted(); }));
    const std::pair<const char*, const char*> controls[] = {
        {"56", "main-eat"},    {"58", "main-amount"},   {"110", "main-amount"}, {"114", "main-sort"},
        {"116", "main-order"}, {"4", "main-meal-list"}, {"2", "main-meals"}};
    for (const auto& [control, anchor] : controls) {
      QWidget* w = view->findChild<QWidget*>(QString::fromLatin1(control));
      QVERIFY(w);
      QTest::keyClick(frame_.get(), Qt::Key_F1, Qt::ShiftModifier);
      QVERIFY(frame_->inContextHelpMode());
      QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, 4));
      QVERIFY(!frame_->inContextHelpMode());
      QCOMPARE(frame_->helpWindow()->browser()->source().fragment(), QString::fromLatin1(anchor));
    }
    // The view's own area: the bars, and the empty space of the quick amounts.
    const AnalysisGeometry g = geometryOf(view);
    const Rect bar = g.barCell(5);
    frame_->runCommand(cmd::kContextHelp);
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(bar.left + 2, bar.top + 2));
    QCOMPARE(frame_->helpWindow()->browser()->source().fragment(), QStringLiteral("main-bars"));
    frame_->runCommand(cmd::kContextHelp);
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(view->layoutNow().deleteButton.left + 2, 200));
    QCOMPARE(frame_->helpWindow()->browser()->source().fragment(), QStringLiteral("main-quick"));

    QFile manual(QStringLiteral(":/help/index.html"));
    QVERIFY(manual.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(manual.readAll());
    std::set<int> numbers;
    for (const ManualPart& part : manualParts()) {
      numbers.insert(part.number);
      QVERIFY2(html.contains(QStringLiteral("<a name=\"%1\">").arg(part.anchor)), part.anchor);
      QVERIFY2(html.contains(QStringLiteral("<b>%1 ").arg(part.number)), qPrintable(QString::number(part.number)));
    }
    QCOMPARE(numbers.size(), manualParts().size());
    QVERIFY(html.contains(QStringLiteral("<img src=\"main-window-parts.png\"")));
    QVERIFY(!QImage(QStringLiteral(":/help/main-window-parts.png")).isNull());
  }

  void rowsAndBarsExplainThemselves() {
    QVERIFY(frame_->newDocument());
    CZanView* view = frame_->activeView();
    QVERIFY(QTest::qWaitFor([view] { return view->isStarted(); }));
    const AnalysisGeometry g = geometryOf(view);

    // The two pixels added to the corner put the point inside the cell and off its border. Nothing
    // was eaten yet, hence "Today: 0 mg".
    const Rect name = g.cell(kNameColumn, 21);
    const QString row = view->analysisTipAt(QPoint(name.left + 2, name.top + 2));
    QVERIFY2(row.startsWith(QStringLiteral("Magnesium (mg)\nToday: 0 mg\nRequirement: ")), qPrintable(row));
    QVERIFY2(row.contains(QStringLiteral("Preferred range: ")), qPrintable(row));
    // A value cell of the same row tells the same.
    const Rect day = g.cell(kDayColumn, 21);
    QCOMPARE(view->analysisTipAt(QPoint(day.left + 2, day.top + 2)), row);

    const Rect bar = g.barCell(21);
    // Bars and table rows use the same index, so 21 is magnesium here as well, at 0% on an empty
    // day.
    const QString barTip = view->analysisTipAt(QPoint(bar.left + 1, bar.top + 1));
    QVERIFY2(barTip.startsWith(QStringLiteral("0%: below the preferred range")), qPrintable(barTip));
    const Rect title = g.titleBand(0);
    QCOMPARE(view->analysisTipAt(QPoint(title.left + 2, title.top + 2)), QStringLiteral("Nutrient"));
    // A point outside table and bars must give an empty text, so that no tooltip opens there.
    QVERIFY(view->analysisTipAt(QPoint(1, 1)).isEmpty());
  }

  // The selected item is drawn once, in red, with no blue copy under it; the others are blue.
  void selectedItemDrawnOnce() {
    QVERIFY(frame_->newDocument());
    CZanView* view = frame_->activeView();
    QVERIFY(QTest::qWaitFor([view] { return view->isStarted(); }));
    auto* list = view->findChild<QListWidget*>(QStringLiteral("5"));
    QVERIFY(list && list->count() > 2);
    // Row 1 is selected and row 2 serves as the comparison. The events are processed before the
    // picture is taken, so that the new selection is already painted.
    list->setCurrentRow(1);
    QApplication::processEvents();
    const QImage image = list->viewport()->grab().toImage();
    const auto inkIn = [&image](const QRect& r) {
      int blue = 0, red = 0;
      // The item's rows are cut to the picture, because an item may reach past the visible part of
      // the list. bottom() is the last row inside the rectangle, therefore the comparison includes
      // it.
      for (int y = qMax(0, r.top()); y <= qMin(r.bottom(), image.height() - 1); ++y)
        for (int x = 0; x < image.width(); ++x) {
          const QColor c = image.pixelColor(x, y);
          // A pixel counts when its own channel is above 150 and both others are below 120. A
          // white background has all three high and pale edge pixels are mixed, so neither counts
          // as ink.
          if (c.blue() > 150 && c.red() < 120 && c.green() < 120) ++blue;
          if (c.red() > 150 && c.blue() < 120 && c.green() < 120) ++red;
        }
      return std::pair{blue, red};
    };
    const auto [selectedBlue, selectedRed] = inkIn(list->visualItemRect(list->item(1)));
    QCOMPARE(selectedBlue, 0);
    QVERIFY(selectedRed > 0);
    const auto [otherBlue, otherRed] = inkIn(list->visualItemRect(list->item(2)));
    QVERIFY(otherBlue > 0);
    QCOMPARE(otherRed, 0);
  }

  // Every food list item's last line holds text, wherever the list wraps it.
  void wrappedItemsLeaveNoEmptyLine() {
    QVERIFY(frame_->newDocument());
    CZanView* view = frame_->activeView();
    QVERIFY(QTest::qWaitFor([view] { return view->isStarted(); }));
    auto* list = view->findChild<QListWidget*>(QStringLiteral("5"));
    QVERIFY(list);
    for (int width : {1100, 560, 470}) {
      frame_->resize(width, 760);
      // Resizing lays out and wraps the list through events, so the picture is taken only after
      // they had time to run.
      QTest::qWait(50);
      QApplication::processEvents();
      const QImage image = list->viewport()->grab().toImage();
      const int line = list->fontMetrics().lineSpacing();
      int wrapped = 0;
      for (int i = 0; i < list->count(); ++i) {
        const QRect r = list->visualItemRect(list->item(i));
        // Items that are not wholly in the picture are skipped, since their last line could not be
        // examined.
        if (r.bottom() >= image.height() || r.top() < 0) continue;
        // More than one and a half lines counts as wrapped: with a line of 16 pixels, anything
        // above 24. The margin leaves room for the spacing around a single line.
        if (r.height() > line + line / 2) ++wrapped;
        bool ink = false;
        // Looks only at the strip of the last line. With a bottom row of 99 and a line of 16 that
        // is rows 85 to 99; the first two rows are left out, so strokes hanging down from the line
        // above do not pass as text.
        for (int y = r.bottom() - line + 2; y <= r.bottom() && !ink; ++y)
          for (int x = 0; x < image.width() && !ink; ++x) {
            const QColor c = image.pixelColor(x, y);
            ink = (c.blue() > 150 && c.red() < 120) || (c.red() > 150 && c.green() < 120);
          }
        QVERIFY2(ink, qPrintable(QStringLiteral("width %1: item %2 ends in an empty line").arg(width).arg(i)));
      }
      // Without a wrapped item the check above would prove nothing, so the widths 560 and 470 must
      // produce at least one. At 1100 none is demanded.
      if (width < 600) QVERIFY2(wrapped > 0, "the narrow list wraps some items");
    }
  }

  // The analysis boxes are as wide as what they hold in the view's font: after the
  // font changes they are what a view started in that font has, not the old font's.
  void analysisBoxesFollowTheFont() {
    const auto boxes = [](const CZanView* view) {
      std::vector<std::pair<int, int>> spans;
      for (int box = 0; box < 10; ++box) {
        const Rect band = view->analysisGeometry()->titleBand(box);
        spans.emplace_back(band.left, band.right);
      }
      return spans;
    };
    const auto startedView = [this] {
      CZanView* view = frame_->newDocument() ? frame_->activeView() : nullptr;
      if (view && !QTest::qWaitFor([view] { return view->isStarted(); })) view = nullptr;
      return view;
    };
    CZanView* view = startedView();
    QVERIFY(view && view->isStarted());
    const auto before = boxes(view);
    QFont big = view->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    view->setFont(big);
    frame_->resize(1300, 760);
    QVERIFY(QTest::qWaitFor([&] { return boxes(view) != before; }));
    const auto changed = boxes(view);

    frame_ = std::make_unique<CMainFrame>(ShellServices{workbench_.get(), &messenger_, dialogs_.get(), &paths_});
    frame_->setFont(big);
    frame_->resize(1300, 760);
    frame_->show();
    CZanView* fresh = startedView();
    QVERIFY(fresh && fresh->isStarted());
    QCOMPARE(fresh->font(), big);
    QCOMPARE(boxes(fresh), changed);
  }

  // Two documents tiled in a window of 800 x 600: each view's Food, Meal and Day
  // cells hold a five-digit value whole in the view's own font.
  void tiledViewsKeepTheirValuesWhole() {
    frame_->resize(800, 600);
    for (int k = 0; k < 2; ++k) QVERIFY(frame_->newDocument());
    frame_->runCommand(cmd::kWindowTile);
    const QList<CZanView*> views = frame_->findChildren<CZanView*>();
    QCOMPARE(views.size(), 2);
    for (CZanView* view : views) {
      QVERIFY(QTest::qWaitFor([view] { return view->isStarted() && view->analysisGeometry(); }));
      QVERIFY2(view->width() < 420, qPrintable(QString::number(view->width())));
      const int widest = view->fontMetrics().horizontalAdvance(QStringLiteral("88888"));
      for (int i = 0; i < kNutrientCount; ++i)
        for (int column : {kFoodColumn, kMealColumn, kDayColumn}) {
          const Rect cell = view->analysisGeometry()->cell(column, i);
          QVERIFY2(cell.width() >= widest,
                   qPrintable(QStringLiteral("%1 %2: %3 < %4").arg(column).arg(i).arg(cell.width()).arg(widest)));
        }
    }
  }

 private:
  static AnalysisGeometry geometryOf(const CZanView* view) { return *view->analysisGeometry(); }
};

QTEST_MAIN(ReadableViewTest)
#include "readable_view_test.moc"
