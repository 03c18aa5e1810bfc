// The food pyramid analysis (138): the window over a day's servings, and the
// toolbar command that opens it from a document window whose day has entries.

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include "calc_dialog_test_support.h"
#include "domain/day/zan_doc.h"
#include "widgets/controls/panel_3d.h"
#include "widgets/dialogs/pyramid_dialog.h"
#include "frame_fixture.h"
#include "widgets/controls/command_ids.h"
#include "widgets/shell/main_frame.h"
#include "widgets/view/zan_view.h"

using namespace px;
using namespace px::testing;

namespace {
// Blue sits in the high byte, so 0xFF0000 is pure blue and 0x00FFFF, green plus red, is yellow;
// read as web colours they would be red and cyan.
constexpr long kBlueFlood = 0xFF0000, kYellowFlood = 0x00FFFF;  // 0x00BBGGRR
}

// Checks the dialog at two levels: built directly over fixed servings with no frame around it,
// then reached through the frame's command from a food added to a day. Each slot makes its own
// settings, so neither depends on the other having run.
class PyramidDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void panelsGrowOutwardAndTheGroupBoxFollowsTheCombo() {
    TempSettings s;
    RecordingMessenger m;
    // Fats, milk, meat, vegetable, fruit, bread: fruit is the first out of range.
    const PyramidServings servings{0.5f, 2.5f, 2.0f, 4.0f, 1.0f, 12.0f};
    CPyramidDlg dlg(PyramidDialogModel(servings), s.store, m);
    QCOMPARE(dlg.objectName(), QStringLiteral("138"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Food Pyramid Analysis"));

    struct Expected {
      int panel, percent, floodType;
      long color;
    };
    // Ten percent stands for one serving: 2.5 of milk gives 25 in panel 1002. Fats and bread
    // spread over a left and a right panel, half in each, so 12 of bread gives 60 and 60, and 0.5
    // of fats gives 2.5, expected as 2. Flood type 2 goes with the left panels and 1 with the
    // right.
    const Expected panels[] = {{1000, 2, 2, 0x000000},  {1001, 2, 1, 0x000000},  {1002, 25, 2, 0xFFFFFF},
                               {1003, 20, 1, 0x0000FF}, {1004, 40, 2, 0x008000}, {1005, 10, 1, 0x00FFFF},
                               {1006, 60, 2, 0xFF0000}, {1008, 60, 1, 0xFF0000}};
    for (const Expected& e : panels) {
      auto* panel = control<Panel3D>(dlg, e.panel);
      QVERIFY2(panel, qPrintable(QString::number(e.panel)));
      QCOMPARE(panel->get(PanelProperty::kFloodPercent), long(e.percent));
      QCOMPARE(panel->get(PanelProperty::kFloodType), long(e.floodType));
      QCOMPARE(panel->get(PanelProperty::kFloodColor), e.color);
      QCOMPARE(panel->get(PanelProperty::kFloodShowPct), 0L);
    }
    // Left panels end at the centre line where the right ones begin, row by row.
    for (auto [left, right] : {std::pair{1000, 1001}, {1002, 1003}, {1004, 1005}, {1006, 1008}})
      QCOMPARE(control<Panel3D>(dlg, left)->geometry().right() + 1, control<Panel3D>(dlg, right)->x());

    auto* swatch = control<Panel3D>(dlg, 1009);
    QCOMPARE(swatch->get(PanelProperty::kFloodType), 5L);
    QCOMPARE(swatch->get(PanelProperty::kFloodPercent), 90L);
    QCOMPARE(swatch->get(PanelProperty::kOutline), 1L);
    QCOMPARE(swatch->get(PanelProperty::kFloodColor), kYellowFlood);
    auto* groups = control<QComboBox>(dlg, 1010);
    QCOMPARE(groups->count(), 6);
    QCOMPARE(groups->currentIndex(), 4);
    QCOMPARE(shown(dlg, 1011), QStringLiteral("2 - 4 servings"));
    QCOMPARE(shown(dlg, 1012), QStringLiteral("1 servings"));
    QCOMPARE(missingTexts(dlg, {"Food group color:", "Suggestion:", "You eat:",
                                "Your diet profile above should resemble a well-formed pyramid."}),
             QStringList{});

    // Bread is the last group, and its 12 servings lie above the range. The combo signals the
    // change at once, so the checks need no event processing.
    groups->setCurrentIndex(5);
    QCOMPARE(swatch->get(PanelProperty::kFloodColor), kBlueFlood);
    QCOMPARE(shown(dlg, 1011), QStringLiteral("6 - 11 servings"));
    QCOMPARE(shown(dlg, 1012), QStringLiteral("12 servings"));
    QTest::mouseClick(control<QPushButton>(dlg, 1), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    // Neither changing the group nor confirming the dialog writes to the settings.
    QCOMPARE(s.bytes(), QByteArray());
  }

  // Command 32942 is off on an empty day and opens the dialog over the window's day.
  void theToolbarCommandNeedsADayWithEntries() {
    TempSettings s;
    // Must come before the first document window, which would otherwise force its set-up dialogs
    // open.
    QVERIFY(storeNothingToAsk(s.store));
    ProgramFrame program(s.bench);
    CMainFrame& frame = program.frame;
    QVERIFY(frame.newDocument());
    CZanView* view = frame.activeView();
    QVERIFY(QTest::qWaitFor([view] { return view->isStarted(); }));
    QVERIFY(!frame.isCommandEnabled(cmd::kPyramidAnalysis));

    // 244 g of milk, food 0: one milk serving and 8 g of fat.
    control<QListWidget>(*view, 5)->setCurrentRow(0);
    QVERIFY(control<QListWidget>(*view, 5)->currentItem()->text().startsWith(QStringLiteral("0;Milk")));
    QTest::mouseClick(control<QPushButton>(*view, 56), Qt::LeftButton);
    QVERIFY(frame.isCommandEnabled(cmd::kPyramidAnalysis));

    QString opened, eaten;
    // Stays -1, as the strings stay empty, if the dialog is not found, so the comparisons below
    // fail.
    int milk = -1;
    // Queued before the command because runCommand returns only once the modal dialog closes; the
    // timer fires inside the dialog's own event loop, and reject() ends it.
    QTimer::singleShot(0, &frame, [&] {
      auto* modal = qobject_cast<CPyramidDlg*>(QApplication::activeModalWidget());
      if (!modal) return;
      opened = modal->objectName();
      eaten = shown(*modal, 1012);
      milk = int(control<Panel3D>(*modal, 1002)->get(PanelProperty::kFloodPercent));
      modal->reject();
    });
    frame.runCommand(cmd::kPyramidAnalysis);
    QCOMPARE(opened, QStringLiteral("138"));
    QCOMPARE(eaten, QStringLiteral("1 servings"));  // milk, still below its range
    // One serving at ten percent each.
    QCOMPARE(milk, 10);
    // The added food changed the day; with the flag cleared, closing has no unsaved change to ask
    // about.
    frame.activeView()->document().setModified(false);
    QVERIFY(frame.closeAllDocuments());
  }
};

QTEST_MAIN(PyramidDialogTest)
#include "pyramid_dialog_test.moc"
