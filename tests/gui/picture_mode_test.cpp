// The picture mode (--screenshot DIR) runs unattended: on a first start with no
// profile, and with damaged files in the working folder, it draws its pictures and
// ends by itself, writes its messages to standard error, stores no settings (nor
// changes the user's), and takes a relative DIR from the folder it was started in.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class PictureModeTest : public QObject {
  Q_OBJECT

 private slots:
  void firstStartWithDamagedFilesEndsByItself() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir dir(root.path());
    QVERIFY(dir.mkpath("work") && dir.mkpath("start") && dir.mkpath("config"));
    for (const char* name : {"work/wt.dat", "work/damaged.vx4"}) {
      QFile f(dir.filePath(name));
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("not what the program wrote\\x01\\x02");
    }

    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    run.setProcessEnvironment(env);
    run.setWorkingDirectory(dir.filePath("start"));
    run.start(PALATIX_APP, {"--workdir", dir.filePath("work"), "--no-single-instance", "--screenshot", "pictures"});
    QVERIFY(run.waitForStarted());
    const bool ended = run.waitForFinished(120000);
    if (!ended) run.kill();
    const QString err = QString::fromLocal8Bit(run.readAllStandardError());
    QVERIFY2(ended, qPrintable(err));
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QVERIFY2(run.exitCode() == 0, qPrintable(err));

    QVERIFY(QFile::exists(dir.filePath("start/pictures/main.png")));
    QVERIFY(QFile::exists(dir.filePath("start/pictures/dialog-103.png")));
    QVERIFY(!QDir(dir.filePath("work/pictures")).exists());
    QVERIFY2(err.contains("Palatix Nutrition Series: The file wt.dat is damaged."), qPrintable(err));
    QVERIFY(!QFile::exists(dir.filePath("config/palatix/palatix.ini")));
    // The damaged tracker file was not replaced.
    QFile kept(dir.filePath("work/wt.dat"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QVERIFY(kept.readAll().startsWith("not what the program wrote"));
  }

  // With the user's own settings and a named day: the pictures are drawn from them,
  // and the settings file (its recent files too) is left byte for byte.
  void leavesTheUsersSettingsAsTheyWere() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir dir(root.path());
    QVERIFY(dir.mkpath("work") && dir.mkpath("config/palatix"));
    const QByteArray ini =
        "[Caloric Need]\nAge=40\nWeight=180\nIdeal Weight=180\nActivity=5\nSex=0\n[NIP]\nF1=1\n"
        "[CalExp]\nCurrent Weight=180\n[Recent File List]\nFile1=/nowhere/older.vx4\n";
    {
      QFile f(dir.filePath("config/palatix/palatix.ini"));
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(ini);
      QFile day(dir.filePath("work/day.vx4"));
      QVERIFY(day.open(QIODevice::WriteOnly));
      day.write(QByteArray(12, 0));
    }
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    run.setProcessEnvironment(env);
    run.setWorkingDirectory(dir.filePath("work"));
    run.start(PALATIX_APP, {"--workdir", dir.filePath("work"), "--no-single-instance", "--screenshot-main",
                            "--screenshot", dir.filePath("pictures"), dir.filePath("work/day.vx4")});
    QVERIFY(run.waitForStarted());
    const bool ended = run.waitForFinished(120000);
    if (!ended) run.kill();
    const QString err = QString::fromLocal8Bit(run.readAllStandardError());
    QVERIFY2(ended && run.exitCode() == 0, qPrintable(err));
    QVERIFY(QFile::exists(dir.filePath("pictures/main.png")));
    QFile kept(dir.filePath("config/palatix/palatix.ini"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), ini);
    QCOMPARE(QDir(dir.filePath("config/palatix")).entryList(QDir::Files), QStringList{"palatix.ini"});
  }
};

QTEST_MAIN(PictureModeTest)
#include "picture_mode_test.moc"
