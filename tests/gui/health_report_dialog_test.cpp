// The health report's window over tracker files written here.

#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

#include "domain/files/settings_store.h"
#include "domain/trackers/tracker_history.h"
#include "widgets/view/health_report_dialog.h"
#include "models/workbench.h"

using namespace px;

class HealthReportDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // The longest name a tracker file holds: the window keeps its size, the list
  // shows the name cut, its tooltip and the report the whole name.
  void aLongPersonNameIsShownCutAndKeptWhole() {
    QTemporaryDir dir;
    const std::string longName(65535, 'n');
    CWeightTracker weights;
    weights.addUser("Ann");
    weights.addUser(longName);
    QVERIFY(weights.save(dir.filePath(QStringLiteral("wt.dat")).toStdString()).ok());
    Workbench workbench(SettingsStore::inMemory(), "");
    HealthReportDialog dlg(dir.path().toStdString(), *CalendarDate::parse("2026-03-01"), workbench);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QVERIFY2(dlg.width() < 800, qPrintable(QString::number(dlg.width())));

    auto* list = dlg.findChild<QComboBox*>(QStringLiteral("person"));
    QVERIFY(list);
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->currentText(), QStringLiteral("Ann"));
    QCOMPARE(dlg.person(), std::string("Ann"));
    list->setCurrentIndex(1);
    QVERIFY2(list->currentText().size() < 100, qPrintable(QString::number(list->currentText().size())));
    QVERIFY(list->currentText().endsWith(QChar(0x2026)));
    QCOMPARE(list->toolTip(), QString::fromStdString(longName));
    QCOMPARE(list->itemData(1, Qt::ToolTipRole).toString(), QString::fromStdString(longName));
    QCOMPARE(dlg.person(), longName);
    QVERIFY(dlg.width() < 800);
  }
};

QTEST_MAIN(HealthReportDialogTest)
#include "health_report_dialog_test.moc"
