// Typing the numbers that spin buttons set: the field of each spin in the dialogs
// over their models (caloric need 103, caloric expenditure, fat warning 116).

#include <memory>

#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QSignalSpy>
#include <QTest>

#include "domain/analysis/analysis_state.h"
#include "dialog_test_support.h"
#include "widgets/controls/spin_button.h"
#include "widgets/controls/focus_mark_style.h"
#include "widgets/controls/spin_field.h"
#include "widgets/dialogs/bmi_dialog.h"
#include "widgets/dialogs/caloric_expenditure_dialog.h"
#include "widgets/dialogs/caloric_need_dialog.h"
#include "widgets/dialogs/desirable_weight_dialog.h"
#include "widgets/view/fat_warning_dialog.h"

using namespace px;
using namespace px::testing;

namespace {

// Replaces what the field holds by `text`, as the user typing it.
void typeInto(QLineEdit* field, const QString& text) {
  // The field is emptied first by Backspace over the whole selection, so an empty text leaves it
  // empty: keyClicks then sends nothing, which the QString() case of the range test relies on.
  // Focus is set so that a later Tab or Return acts on a field the user is in.
  field->setFocus();
  field->selectAll();
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClicks(field, text);
}

}  // namespace

class SpinFieldTest : public QObject {
  Q_OBJECT

 private slots:
  void typedNumberGoesThroughTheModelLikeSteps() {
    TempSettings s;
    RecordingMessenger m;
    AnalysisState state;
    CCaloricNeedDlg dlg(s.store, m, state);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* pounds = control<QLineEdit>(dlg, 167);
    QVERIFY(pounds);
    QCOMPARE(pounds->text(), QStringLiteral("180"));

    // 180 lb to 150 lb in one go: the kilograms and the results follow, as thirty
    // presses of the down arrow would have them.
    typeInto(pounds, QStringLiteral("150"));
    QTest::keyClick(pounds, Qt::Key_Return);
    QVERIFY(dlg.isVisible());  // Enter after typing keeps the dialog open
    QCOMPARE(shown(dlg, 167), QStringLiteral("150"));
    // 150 lb divided by about 2.2046 is 68.04, shown as 68.
    QCOMPARE(shown(dlg, 256), QStringLiteral("68"));
    const QString typedEnergy = shown(dlg, 800);

    TempSettings s2;
    CCaloricNeedDlg stepped(s2.store, m, state);
    // The second dialog has its own settings, so what was typed into the first cannot reach it
    // through the store. It begins at 180, and thirty steps of one pound end at 150, the typed
    // number.
    for (int i = 0; i < 30; ++i) control<SpinButton>(stepped, 154)->stepDown();
    QCOMPARE(typedEnergy, shown(stepped, 800));
    QVERIFY(m.shown.empty());

    // Leaving the field checks it too.
    auto* age = control<QLineEdit>(dlg, 168);
    // The blanks around the number are accepted and dropped: " 33 " comes back as "33" once Tab
    // leaves the field.
    typeInto(age, QStringLiteral(" 33 "));
    QTest::keyClick(age, Qt::Key_Tab);
    QCOMPARE(shown(dlg, 168), QStringLiteral("33"));
  }

  // A window opens with its first typed number ready for typing, and Tab goes from
  // each field to the next one down, as the lines stand.
  void theFirstFieldHasTheFocusAndTabGoesDownTheFields() {
    TempSettings s;
    RecordingMessenger m;
    AnalysisState state;
    CCaloricNeedDlg need(s.store, m, state);
    CBmiDlg bmi(s.store, m);
    const struct {
      ModelDialog* dialog;
      std::vector<int> fields;  // from the top
    } cases[] = {
        {&need, {168, 167, 146}},  // age, ideal weight, activity
        {&bmi, {167, 160}},        // weight, height
    };
    for (const auto& c : cases) {
      c.dialog->show();
      c.dialog->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(c.dialog));
      auto* first = control<QLineEdit>(*c.dialog, c.fields.front());
      QCOMPARE(QApplication::focusWidget(), first);
      // Its number is selected: what is typed replaces it.
      QCOMPARE(first->selectedText(), first->text());
      QVERIFY(!first->text().isEmpty());
      for (std::size_t k = 1; k < c.fields.size(); ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(*c.dialog, c.fields[k]));
      }
      c.dialog->hide();
    }
    QVERIFY(m.shown.empty());

    // Typed at once into a window just opened: the age is what was typed.
    CCaloricNeedDlg again(s.store, m, state);
    again.show();
    again.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&again));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("35"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(shown(again, 168), QStringLiteral("35"));
    QVERIFY(m.shown.empty());
  }

  void outOfRangeOrNotANumberGivesTheRangeAndTheOldValue() {
    TempSettings s;
    RecordingMessenger m;
    AnalysisState state;
    CCaloricNeedDlg dlg(s.store, m, state);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* pounds = control<QLineEdit>(dlg, 167);
    for (const QString& bad : {QStringLiteral("301"), QStringLiteral("99"), QStringLiteral("abc"), QString()}) {
      m.shown.clear();
      typeInto(pounds, bad);
      QTest::keyClick(pounds, Qt::Key_Return);
      QCOMPARE(m.texts(), std::vector<std::string>{"Please enter an integer between 100 and 300. A number with its "
                                                   "unit is taken too, as 159.6 lb or 72.4 kg."});
      QCOMPARE(pounds->text(), QStringLiteral("180"));
      QCOMPARE(shown(dlg, 167), QStringLiteral("180"));
    }
    QVERIFY(dlg.isVisible());
  }

  void keysStepByOneAndPageByTenWithinTheRange() {
    TempSettings s;
    // Stored before the dialog is built, because the dialog takes its starting value from the
    // store. 295 is near enough to the upper limit of 300 for a page step to run into it.
    QVERIFY(s.store.writeInt("CalExp", "Current Weight", 295).ok());
    RecordingMessenger m;
    CCaloricExpDlg dlg(s.store, m, {});
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* pounds = control<QLineEdit>(dlg, 167);
    QVERIFY(pounds);
    pounds->setFocus();
    QCOMPARE(shown(dlg, 167), QStringLiteral("295"));
    // The values run 295, 296 by Up, 300 by PageUp (306 is cut to the limit), 290 and 280 by two
    // PageDowns, and 279 by Down.
    QTest::keyClick(pounds, Qt::Key_Up);
    QCOMPARE(shown(dlg, 167), QStringLiteral("296"));
    QTest::keyClick(pounds, Qt::Key_PageUp);  // held at the top of the range
    QCOMPARE(shown(dlg, 167), QStringLiteral("300"));
    QTest::keyClick(pounds, Qt::Key_PageDown);
    QTest::keyClick(pounds, Qt::Key_PageDown);
    QCOMPARE(shown(dlg, 167), QStringLiteral("280"));
    QTest::keyClick(pounds, Qt::Key_Down);
    QCOMPARE(pounds->text(), QStringLiteral("279"));

    auto* minutes = control<QLineEdit>(dlg, 254);
    QVERIFY(minutes);
    typeInto(minutes, QStringLiteral("5"));
    QTest::keyClick(minutes, Qt::Key_PageUp);  // checked first: 5 is not taken
    QCOMPARE(m.texts(), std::vector<std::string>{"Please enter an integer between 10 and 180."});
    QVERIFY(m.shown.front().icon == MessageIcon::kWarning);
    QVERIFY(m.texts().size() == 1);
    // The spins still step as before, and the field follows them.
    control<SpinButton>(dlg, 155)->stepUp();
    QCOMPARE(minutes->text(), shown(dlg, 254));
  }

  // A height is shown whole (with its centimetres) and typed as feet and inches.
  void heightsAreShownWholeAndTypedInFeetAndInches() {
    TempSettings s;
    RecordingMessenger m;
    CNormalWeightDlg dlg(s.store, m);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* height = control<QLineEdit>(dlg, 160);
    QVERIFY(height);
    QCOMPARE(height->text(), shown(dlg, 160));
    typeInto(height, QStringLiteral("5'10\""));
    QTest::keyClick(height, Qt::Key_Return);
    QVERIFY2(shown(dlg, 160).startsWith(QStringLiteral("5'10\"")), qPrintable(shown(dlg, 160)));
    QCOMPARE(height->text(), shown(dlg, 160));
    QVERIFY(m.shown.empty());
    typeInto(height, QStringLiteral("7'"));
    QTest::keyClick(height, Qt::Key_Return);
    QCOMPARE(m.texts(),
             std::vector<std::string>{
                 "Please enter a height between 4'9\" and 6'8\", as feet and inches (5'10\") or inches (70). "
                 "A number with its unit is taken too, as 5'11\" or 180 cm."});
  }

  void enterOnAnUntouchedFieldConfirmsTheDialog() {
    TempSettings s;
    RecordingMessenger m;
    AnalysisState state;
    FatWarningDialog dlg(s.store, m, state);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    auto* level = control<QLineEdit>(dlg, 174);
    QVERIFY(level);
    QCOMPARE(QApplication::focusWidget(), level);
    // The first Return takes the typed 45 and leaves the dialog open; the second finds nothing
    // newly typed and accepts it. The stored value is read with a default of 0, so a setting that
    // was not written would show.
    typeInto(level, QStringLiteral("45"));
    QTest::keyClick(level, Qt::Key_Return);
    QVERIFY(dlg.isVisible());
    QTest::keyClick(level, Qt::Key_Return);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(s.store.readInt("Options", "Fat Warning Percent", 0), 45);
  }
};

// The focus marks: the spin's own frame and the program style's focus frame are
// solid lines in the highlight colour, not faint dots.
class FocusMarkTest : public QObject {
  Q_OBJECT

 private slots:
  void spinAndStyleDrawASolidHighlightFrame() {
    QWidget window;
    auto* spin = new SpinButton(&window);
    spin->setGeometry(10, 10, 34, 24);
    auto* other = new QLineEdit(&window);
    other->setGeometry(60, 10, 50, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    spin->setFocus();
    QVERIFY(spin->hasFocus());
    const QColor highlight = spin->palette().color(QPalette::Highlight);
    const QImage image = spin->grab().toImage();
    // Each pixel of row 1 must have the colour, apart from two columns at either end; a dotted
    // line would fail at its first gap.
    for (int x = 2; x < image.width() - 2; ++x) QCOMPARE(image.pixelColor(x, 1).rgb(), highlight.rgb());

    FocusMarkStyle style;
    QImage canvas(40, 20, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QStyleOptionFocusRect option;
    option.rect = canvas.rect();
    option.palette.setColor(QPalette::Active, QPalette::Highlight, QColor(0, 90, 200));
    {
      // The painter lives in a block of its own so that it has finished with the image before the
      // pixels are read.
      QPainter painter(&canvas);
      style.drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter);
    }
    for (int x = 1; x < 39; ++x) QCOMPARE(canvas.pixelColor(x, 1), QColor(0, 90, 200));
    QCOMPARE(canvas.pixelColor(20, 10), QColor(Qt::white));
  }

  // The program's style draws a scroll bar, short or tall (drawn in bands), at either
  // screen ratio and wherever its slider stands, pixel for pixel as the style beneath;
  // also one drawn elsewhere than over its own widget's face.
  void scrollBarsLookAsThePlatformStyleDrawsThem() {
    FocusMarkStyle style(QApplication::style()->name());
    std::unique_ptr<QStyle> platform(QStyleFactory::create(QApplication::style()->name()));
    QVERIFY(platform);
    QScrollBar bar(Qt::Vertical);
    bar.setRange(0, 100);
    struct Case {
      int height;
      int ratio;
      int value;
      QPoint at;
    };
    for (const Case c : {Case{40, 1, 0, {}}, Case{300, 1, 0, {}}, Case{701, 1, 37, {}}, Case{301, 2, 100, {}},
                         Case{63, 2, 50, {}}, Case{300, 1, 20, {3, 5}}}) {
      bar.setValue(c.value);
      bar.resize(16, c.height);
      QStyleOptionSlider option;
      option.initFrom(&bar);
      option.orientation = Qt::Vertical;
      option.minimum = bar.minimum();
      option.maximum = bar.maximum();
      option.sliderPosition = option.sliderValue = bar.value();
      option.pageStep = bar.pageStep();
      option.singleStep = bar.singleStep();
      option.subControls = QStyle::SC_All;
      option.rect = QRect(c.at, QSize(16, c.height));
      const auto drawn = [&](const QStyle& by) {
        QImage canvas((option.rect.size() + QSize(c.at.x() * 2, c.at.y() * 2)) * c.ratio,
                      QImage::Format_ARGB32_Premultiplied);
        canvas.setDevicePixelRatio(c.ratio);
        canvas.fill(QColor(200, 220, 240));
        QPainter painter(&canvas);
        by.drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, &bar);
        painter.end();
        return canvas;
      };
      const QImage mine = drawn(style);
      QVERIFY(!mine.isNull());
      QVERIFY2(mine == drawn(*platform), qPrintable(QStringLiteral("%1 rows at ratio %2").arg(c.height).arg(c.ratio)));
    }
  }
};

// Written by hand because QTEST_MAIN runs a single test object and there are two here. The
// application object must exist before a test makes a widget.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  SpinFieldTest fields;
  FocusMarkTest marks;
  // With the single bar both test objects run even if one fails, and a failure count from either
  // makes the exit code nonzero; a double bar would skip the second after a failure.
  return QTest::qExec(&fields, argc, argv) | QTest::qExec(&marks, argc, argv);
}
#include "spin_field_test.moc"
