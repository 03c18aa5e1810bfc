// A quit while a first-start dialog is open ends the program: the dialogs that are
// shown again until confirmed stop being shown once the application was asked to
// quit. In a program of its own, because the quit request stays noted for the rest
// of the process.

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "models/calc/caloric_need_model.h"
#include "dialog_test_support.h"
#include "widgets/controls/dialog_registry.h"

using namespace px;
using namespace px::testing;

class ForcedDialogQuitTest : public QObject {
  Q_OBJECT

 private slots:
  void quitDuringTheProfileDialogEndsTheForcedLoop() {
    TempSettings settings;
    DialogRegistry dialogs;
    int opened = 0;
    dialogs.addFactory(CaloricNeedModel::kDialog, [&](QWidget*) {
      ++opened;
      auto dialog = std::make_unique<QDialog>();
      if (opened == 1) {
        // The user never confirms; the program is asked to quit while the dialog is up.
        QTimer::singleShot(0, [] { QCoreApplication::quit(); });
      } else {
        // The quit went unnoticed and the dialog came back: store a profile and confirm,
        // so that the test fails instead of hanging.
        verifyStored(settings.store.writeInt("Caloric Need", "Age", 30));
        verifyStored(settings.store.writeInt("Caloric Need", "Ideal Weight", 150));
        QTimer::singleShot(0, dialog.get(), &QDialog::accept);
      }
      return dialog;
    });
    QVERIFY(!dialogs.programEnding());
    // As in the program: the first window asks for the profile from the running event loop.
    NutrientVector requirements;
    QTimer::singleShot(0, [&] { requirements = LoadRequirements(settings.store, dialogs); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(opened, 1);
    QVERIFY(dialogs.programEnding());
    // The dialog's defaults stand in for the missing profile; nothing was stored.
    QCOMPARE(requirements, ComputeRequirements(40, 180, 5, kConditionMale));
    QVERIFY(settings.bytes().isEmpty());
  }
};

QTEST_MAIN(ForcedDialogQuitTest)
#include "forced_dialog_quit_test.moc"
