#pragma once
// ModelDialog: what the calculator and option dialogs share. Each of them is a thin
// window over a model object that holds every rule; this base gives the window its
// number and caption, names every control by its number, hands each spin button the
// properties its model asks for, redraws exactly the value texts an event refreshed,
// and never lets a failed write to the settings pass in silence: the user is told
// that the file could not be written. The dialog still closes as confirmed, since its
// model has put the values into effect for this run (and the loops that force a
// dialog open until it is confirmed must not ask for ever).
//
// Every number a spin button sets can also be typed: a dialog whose model tells the
// numbers behind its spins (spinNumbers()) and takes a typed one (typeNumber()) calls
// typeNumbersOf(model) once, and the value text of each such number becomes a
// SpinField (same control number) that checks what is typed against the spin's range.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QDialog>

#include "domain/base/measure_units.h"
#include "models/dialog_model.h"
#include "domain/files/file_status.h"

class QLabel;
class QPushButton;

namespace px {

class Messenger;
class SettingsStore;
class SpinButton;
class SpinField;

// Texts of the dialogs that their models do not give.
namespace dialog_sid {
inline constexpr int kOk = 98000;                // "OK"
inline constexpr int kSettingsNotSaved = 98001;  // %1 = the settings file
}  // namespace dialog_sid

// Tells the user through `messenger` that the settings file could not be written
// when `status` says so; true when it was written.
bool reportSettingsWrite(FileStatus status, const SettingsStore& settings, Messenger& messenger);

class ModelDialog : public QDialog {
  Q_OBJECT

 public:
  // The text a value control shows now, asked of the model by control number.
  using TextSource = std::function<std::string(int control)>;

  // The value text `control`, or null when the dialog has none with that number.
  QLabel* valueText(int control) const;
  // The field where the number of value text `control` is typed, or null.
  SpinField* spinField(int control) const;

  // The numbers behind the spins as the model has them now, and the model taking a
  // typed number for a spin (returning what it refreshed).
  using NumberSource = std::function<std::vector<SpinNumber>()>;
  using NumberSink = std::function<RefreshedControls(int spin, int value)>;
  using TypedSink = std::function<RefreshedControls(int spin, int value, const Measure& typed)>;
  void setTypedSink(TypedSink sink) { typedSink_ = std::move(sink); }

 protected:
  ModelDialog(int dialogId, int captionId, SettingsStore& settings, Messenger& messenger, QWidget* parent);

  SettingsStore& settings() const { return settings_; }
  Messenger& messenger() const { return messenger_; }

  // A static text of the string table (mnemonics included).
  QLabel* staticText(int textId);
  // A value text named `control`, framed, wide enough for `widthSample`.
  QLabel* addValueText(int control, const QString& widthSample = QStringLiteral("0000"));
  // A spin button named after its setup's control, with the properties that are set.
  SpinButton* addSpin(const SpinSetup& setup);
  // Button 1, "OK", the default button; pressing it calls confirm().
  QPushButton* addOkButton();

  void setTextSource(TextSource source) { textSource_ = std::move(source); }
  // Makes the spins' numbers typeable (see the class comment). Call it once the
  // dialog's layout is set, or any time before the dialog is shown.
  void setNumberAccess(NumberSource source, NumberSink sink);
  template <class Model>
  void typeNumbersOf(Model& model) {
    setNumberAccess([&model] { return model.spinNumbers(); },
                    [&model](int spin, int value) { return model.typeNumber(spin, value); });
    // A model that keeps the form a number was typed in ("80 kg") is given it.
    if constexpr (requires(Measure m) { model.typeMeasure(0, 0, m); })
      setTypedSink(
          [&model](int spin, int value, const Measure& typed) { return model.typeMeasure(spin, value, typed); });
  }

  void showEvent(QShowEvent* event) override;
  // Shows the model's text in each of `controls` that is a value text of this dialog,
  // then redraws each of `controls` that has a drawing registered with showOnRefresh().
  void refresh(const RefreshedControls& controls);
  // Control `control` (a chart, a panel, a list) is drawn again by `show` whenever an
  // event refreshes it, a typed number included.
  void showOnRefresh(int control, std::function<void()> show);
  // Shows every value text.
  void refreshAll();

  // OK pressed: the dialog hands the values to its model.
  virtual void confirm() = 0;
  // After the model's writes on OK: tells the user when the settings file could not
  // be written, then closes as confirmed.
  void finishConfirm(FileStatus status);
  // Any write to the settings: reports a failure as above; true when it succeeded.
  bool checkWrite(FileStatus status);

 private:
  SettingsStore& settings_;
  Messenger& messenger_;
  TextSource textSource_;
  std::map<int, QLabel*> valueTexts_;
  std::map<int, std::function<void()>> shows_;  // by control
  std::map<int, SpinButton*> spins_;
  std::map<int, SpinField*> fields_;  // by value text
  NumberSource numberSource_;
  NumberSink numberSink_;
  TypedSink typedSink_;

  void installSpinFields();
  SpinField* makeSpinField(const SpinNumber& number, QLabel* text, SpinButton* spin);
};

}  // namespace px
