// palatix-cli calc NAME [Section/Key=Value ...] [--event ID[:up|:down|:N] ...]
// [--day FILE.vx4]: a calculator's dialog model run without its window. The given
// settings form a store in memory (the settings file is neither read nor written),
// the events are applied in order, and then every control the dialog shows is
// printed: a value text as "ID<TAB>text", anything else (radio, combo, list, panel,
// chart) as one "ID<TAB>Property=Value" line per property.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <type_traits>
#include <string>
#include <vector>

#include "models/calc/body_mass_index_model.h"
#include "models/calc/caloric_expenditure_model.h"
#include "models/calc/cholesterol_profile_model.h"
#include "models/calc/desirable_weight_model.h"
#include "models/calc/food_pyramid_model.h"
#include "models/calc/caloric_need_model.h"
#include "models/calc/target_heart_rate_model.h"
#include "programs/cli/commands.h"
#include "programs/cli/file_messages.h"
#include "domain/analysis/analysis_state.h"
#include "domain/base/ascii_text.h"
#include "domain/day/day.h"
#include "domain/day/document_file.h"
#include "domain/files/settings_store.h"

namespace px::cli {

namespace {

// fail() puts this before its message. A day file that cannot be loaded is reported through
// reportFileProblem() instead.
constexpr const char* kPrefix = "palatix-cli calc: ";

// Both callers pass standard output and return 0, since help that was asked for is no error. The
// calculator names are typed out in this text, so a new one has to be added here as well as to
// kNames and calculatorNamed().
void calcUsage(std::ostream& out) {
  out << "usage: palatix-cli calc NAME [Section/Key=Value ...] [--event ID[:up|:down|:N] ...]\n"
         "                            [--day FILE.vx4]\n\n"
         "Runs a calculator's dialog without its window and prints what the dialog shows,\n"
         "one control a line: a value text as ID<TAB>text; a radio button, combo box, list,\n"
         "panel or chart as ID<TAB>Property=Value, one line per property, colours as\n"
         "#rrggbb.\n\n"
         "NAME is one of desirable-weight, bmi, heart-rate, cholesterol, pyramid,\n"
         "caloric-need, expenditure.\n\n"
         "  Section/Key=Value  a setting the dialog reads, its own (BMI/Weight=150) or\n"
         "                     the profile's, which the tools open with while their own\n"
         "                     keys are not stored ('Caloric Need/Weight=150'); the\n"
         "                     settings start empty and live only in memory (the\n"
         "                     settings file is neither read nor written)\n"
         "  --event ID         press button or radio button ID\n"
         "  --event ID:up      press the up arrow of spin ID (:down the down arrow)\n"
         "  --event ID:N       choose item N (from 0) of combo box or list ID\n"
         "  --day FILE.vx4     the day the pyramid analysis counts (pyramid only; an\n"
         "                     empty day without it)\n\n"
         "Events are applied in the order given. A bad name, setting or event is named\n"
         "in a one-line error and the exit status is 2.\n";
}

// Reads the whole text as a decimal int, or gives nothing. A leading minus is accepted ("-3" gives
// -3), so callers that need 0 or more test for it themselves. A plus sign, a leading space or a
// number too large for int gives nothing.
std::optional<int> wholeNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character it cannot use, so "12x" yields 12 without an error.
  // Comparing the stop position with the end is what rejects it.
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

// ---- What the dialog shows, as lines ------------------------------------------

// The lines are printed by control number, each control's lines in the order given.
class Lines {
 public:
  // The id goes in twice: as a number to sort by, and as text at the start of the finished line.
  void text(int id, const std::string& text) { lines_.emplace_back(id, std::to_string(id) + '\t' + text); }
  void property(int id, std::string_view name, const std::string& value) {
    lines_.emplace_back(id, std::to_string(id) + '\t' + std::string(name) + '=' + value);
  }
  void print(std::ostream& out) {
    // The sort has to be stable: the lines of one control compare equal, and a plain sort could
    // mix a panel's caption in among its other properties. Comparing numbers puts control 9 before
    // control 10, which comparing the lines as text would not.
    std::stable_sort(lines_.begin(), lines_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [id, line] : lines_) out << line << '\n';
  }
  void number(int id, std::string_view name, double value) { property(id, name, real(value)); }
  // The colour holds red in its lowest byte and blue in the third, so the bytes are taken out from
  // the low end: 0x000000FF prints as #ff0000 and 0x00FF0000 as #0000ff.
  void color(int id, std::string_view name, std::uint32_t bgr) {
    // Room for '#', six digits and the closing zero. The masks below keep each part to two digits,
    // so the text cannot grow longer.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    property(id, name, hex);
  }
  void radio(int id, bool checked) { property(id, "Checked", checked ? "1" : "0"); }
  // Prints the index and the item's text. An index outside the list, such as -1, is still printed
  // as it is, with an empty Text.
  void choice(int id, int selected, const std::vector<std::string>& items) {
    property(id, "Selected", std::to_string(selected));
    // The test for a negative index comes first because -1 cast to size_t would become a huge
    // number.
    const bool valid = selected >= 0 && static_cast<std::size_t>(selected) < items.size();
    property(id, "Text", valid ? items[static_cast<std::size_t>(selected)] : std::string());
  }

  // The caption comes first, then the properties in the order of kPanelProperties. The two colour
  // properties go through color() and the rest print as plain numbers.
  void panel(int id, const PanelState& p) {
    property(id, "Caption", p.caption);
    for (PanelProperty k : kPanelProperties) {
      if (k == PanelProperty::kForeColor || k == PanelProperty::kFloodColor)
        color(id, panelPropertyName(k), static_cast<std::uint32_t>(p.get(k)));
      else
        number(id, panelPropertyName(k), static_cast<double>(p.get(k)));
    }
  }

  // The chart's data as it stands: the values set by set, sets apart by ";".
  void chart(int id, const ChartState& c) {
    number(id, chartPropertyName(ChartProperty::kNumSets), c.numSets());
    number(id, chartPropertyName(ChartProperty::kNumPoints), c.numPoints());
    // The title, the graph type and the legends get a line only when they are set. The label,
    // colour and data lines are printed even when empty.
    if (!c.title().empty()) property(id, chartTextName(ChartText::kGraphTitle), c.title());
    if (c.graphType()) number(id, chartPropertyName(ChartProperty::kGraphType), c.graphType());
    property(id, chartTextName(ChartText::kLabelText), joined(c.labels()));
    if (!c.legends().empty()) property(id, chartTextName(ChartText::kLegendText), joined(c.legends()));
    std::string colors;
    // The first negative answer from color() ends the list, so the chart must return one past its
    // last colour. These colours print as decimal numbers, not as #rrggbb.
    for (int k = 0; c.color(k) >= 0; ++k) colors += (k ? "," : "") + std::to_string(c.color(k));
    property(id, chartPropertyName(ChartProperty::kColorData), colors);
    std::string data;
    // A chart with 0 sets is still read as one set, so its points are not lost. Two sets of three
    // points come out as "1,2,3;4,5,6".
    for (int set = 0; set < std::max(1, c.numSets()); ++set) {
      if (set) data += ';';
      for (int point = 0; point < c.numPoints(); ++point) data += (point ? "," : "") + real(c.value(set, point));
    }
    property(id, chartPropertyName(ChartProperty::kGraphData), data);
    for (const ChartState::Extra& e : c.extra()) number(id, chartPropertyName(e.property), e.value);
    number(id, chartPropertyName(ChartProperty::kDrawMode), c.drawMode());
  }

 private:
  // %g keeps six significant digits and drops trailing zeros: 2.50 prints as 2.5 and 1234567 as
  // 1.23457e+06.
  static std::string real(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
  }
  static std::string joined(const std::vector<std::string>& texts) {
    std::string out;
    for (std::size_t k = 0; k < texts.size(); ++k) out += (k ? "," : "") + texts[k];
    return out;
  }

  // The control number to sort by, and the complete line without its line end. Lines collect here
  // until print() orders and writes them.
  std::vector<std::pair<int, std::string>> lines_;
};

// ---- A calculator: its settings, its events and what it shows -------------------

struct Calculator {
  // The settings the dialog reads, the profile's included.
  std::vector<SettingKey> keys;
  // Makes the dialog's model over `settings` (the opening), after the settings are in.
  std::function<void(SettingsStore& settings)> open;
  // A press returns a status because it may store settings, and that can fail. Spins and choices
  // return nothing, so apply() has no failure to report for them.
  std::map<int, std::function<FileStatus()>> presses;                            // buttons and radios
  std::map<int, std::pair<std::function<void()>, std::function<void()>>> spins;  // up, down
  // The count stands beside the function so that apply() can refuse an item out of range before
  // the model sees it.
  std::map<int, std::pair<int, std::function<void(int)>>> choices;               // item count, choose
  // Adds the lines of the controls to a Lines. It reads the model, so open() must have run before
  // it.
  std::function<void(Lines&)> show;
};

// Two pointers deep because the event functions are built before the model exists. They share the
// outer pointer, and open() later fills the inner one, so all of them see the same model. The
// shared outer pointer also makes the lambdas copyable, which std::function demands.
template <class Model>
using Holder = std::shared_ptr<std::unique_ptr<Model>>;

// The inner pointer is null until open() runs. An event or show() called earlier would dereference
// null.
template <class Model>
Holder<Model> holder() {
  return std::make_shared<std::unique_ptr<Model>>();
}

// Adds spin `id` whose arrows call `up` and `down` on the model.
template <class Model, class Up, class Down>
void addSpin(Calculator& c, const Holder<Model>& m, int id, Up up, Down down) {
  // The first star reaches the inner pointer and the second the model. Both are followed when the
  // arrow is pressed, not here, where there is no model yet.
  c.spins[id] = {[m, up] { ((**m).*up)(); }, [m, down] { ((**m).*down)(); }};
}
// Takes a member function of any return type and wraps it as a press that returns FileStatus.
template <class Model, class Press>
void addPress(Calculator& c, const Holder<Model>& m, int id, Press press) {
  c.presses[id] = [m, press] {
    // The branch is picked at compile time from the member function's return type. A FileStatus is
    // handed on, so a failed store reaches apply(); any other function is called and counts as a
    // success.
    if constexpr (std::is_same_v<decltype(((**m).*press)()), FileStatus>) {
      return ((**m).*press)();
    } else {
      ((**m).*press)();
      return FileStatus::success();
    }
  };
}

// The builders below share this shape: name the keys, say how to open the model, register the
// events, and say what to show. Nothing is read from the settings here, because the model is made
// only when open() is called.
Calculator desirableWeight() {
  using M = DesirableWeightModel;
  Calculator c;
  auto m = holder<M>();
  // Filled now rather than in open(), because runCalc() checks the given settings against these
  // keys before it opens the model.
  c.keys = M::keysRead();
  c.open = [m](SettingsStore& s) { *m = std::make_unique<M>(s); };
  addSpin(c, m, M::kHeightSpin, &M::heightUp, &M::heightDown);
  addPress(c, m, M::kMaleRadio, &M::chooseMale);
  addPress(c, m, M::kFemaleRadio, &M::chooseFemale);
  addPress(c, m, M::kYoungRadio, &M::chooseYoung);
  addPress(c, m, M::kOlderRadio, &M::chooseOlder);
  // Control 1 runs confirm(), so "--event 1" confirms the dialog. Confirming does not end the run:
  // later events still apply, and the controls are printed afterwards.
  addPress(c, m, 1, &M::confirm);
  c.show = [m](Lines& out) {
    const M& d = **m;
    out.text(M::kHeightText, d.controlText(M::kHeightText));
    // Both radio buttons are derived from one flag, so exactly one of the pair prints Checked=1.
    // The age pair below works the same way.
    out.radio(M::kMaleRadio, !d.female());
    out.radio(M::kFemaleRadio, d.female());
    out.text(M::kRangeText, d.controlText(M::kRangeText));
    out.radio(M::kYoungRadio, d.young());
    out.radio(M::kOlderRadio, !d.young());
  };
  return c;
}

Calculator bodyMassIndex() {
  using M = BodyMassIndexModel;
  Calculator c;
  auto m = holder<M>();
  c.keys = M::keysRead();
  c.open = [m](SettingsStore& s) { *m = std::make_unique<M>(s); };
  addSpin(c, m, M::kWeightSpin, &M::weightUp, &M::weightDown);
  addSpin(c, m, M::kHeightSpin, &M::heightUp, &M::heightDown);
  addPress(c, m, M::kMaleRadio, &M::chooseMale);
  addPress(c, m, M::kFemaleRadio, &M::chooseFemale);
  addPress(c, m, M::kPrintButton, &M::print);
  addPress(c, m, 1, &M::confirm);
  // Written as a lambda because chooseCause() needs the item number. The count beside it limits
  // what apply() lets through to 0 up to kBmiCauseCount - 1.
  c.choices[M::kCauseCombo] = {kBmiCauseCount, [m](int k) { (*m)->chooseCause(k); }};
  c.show = [m](Lines& out) {
    const M& d = **m;
    // The order of these calls does not affect the order of the controls in the output, since
    // Lines sorts by control number.
    out.chart(M::kChart, d.chart());
    out.text(M::kHeightText, d.controlText(M::kHeightText));
    out.radio(M::kMaleRadio, d.male());
    out.radio(M::kFemaleRadio, !d.male());
    for (int id : {M::kWeightText, M::kIndexText, M::kCentimetreText}) out.text(id, d.controlText(id));
    out.choice(M::kCauseCombo, d.cause(), M::causeItems());
    for (int id : {M::kPercentText, M::kRatioText, M::kKilogramText}) out.text(id, d.controlText(id));
  };
  return c;
}

Calculator heartRate() {
  using M = TargetHeartRateModel;
  Calculator c;
  auto m = holder<M>();
  c.keys = M::keysRead();
  c.open = [m](SettingsStore& s) { *m = std::make_unique<M>(s); };
  addSpin(c, m, M::kAgeSpin, &M::ageUp, &M::ageDown);
  addSpin(c, m, M::kPulseSpin, &M::pulseUp, &M::pulseDown);
  addPress(c, m, 1, &M::confirm);
  c.show = [m](Lines& out) {
    const M& d = **m;
    // The gauge sits in the list among the text controls, but it is a panel and has to be printed
    // property by property.
    for (int id : {M::kAgeText, M::kGauge, M::kEhrText, M::kPulseText, M::kPer10SecondsText, M::kPerMinuteText}) {
      if (id == M::kGauge)
        out.panel(id, d.gauge());
      else
        out.text(id, d.controlText(id));
    }
  };
  return c;
}

Calculator cholesterol() {
  using M = CholesterolProfileModel;
  Calculator c;
  auto m = holder<M>();
  c.keys = M::keysRead();
  c.open = [m](SettingsStore& s) { *m = std::make_unique<M>(s); };
  // The spins share two functions that take the lipid, so addSpin() does not fit. Each lambda
  // copies its own lipid; a reference to the loop variable would dangle once the loop ends.
  for (Lipid lipid : kLipids)
    c.spins[M::spinControl(lipid)] = {[m, lipid] { (*m)->spinUp(lipid); }, [m, lipid] { (*m)->spinDown(lipid); }};
  addPress(c, m, M::kMaleRadio, &M::chooseMale);
  addPress(c, m, M::kFemaleRadio, &M::chooseFemale);
  addPress(c, m, M::kEstimateButton, &M::estimateLdl);
  addPress(c, m, M::kSaveButton, &M::save);
  c.choices[M::kAgeGroupCombo] = {kLipidAgeGroupCount, [m](int k) { (*m)->chooseAgeGroup(k); }};
  c.show = [m](Lines& out) {
    const M& d = **m;
    out.radio(M::kMaleRadio, !d.female());
    out.radio(M::kFemaleRadio, d.female());
    for (Lipid lipid : kLipids) out.chart(M::chartControl(lipid), d.chart(lipid));
    out.choice(M::kAgeGroupCombo, d.ageGroup(), M::ageGroupItems());
    // Walks through the control numbers themselves, both ends included. It relies on each number
    // from kFirstClassText to kRiskText being a text control.
    for (int id = M::kFirstClassText; id <= M::kRiskText; ++id) out.text(id, d.controlText(id));
  };
  return c;
}

// Leaves keys empty, so runCalc() refuses any Section/Key=Value given for the pyramid.
Calculator pyramid(const CDay& day, const FoodSource& foods) {
  using M = PyramidDialogModel;
  Calculator c;
  auto m = holder<M>();
  // The day is copied into the function, but the foods are held by reference and must outlive the
  // calculator. runCalc() passes the foods of its context, which outlasts the call.
  c.open = [m, day, &foods](SettingsStore&) { *m = std::make_unique<M>(foods, day, dayTotals(foods, day)); };
  c.choices[M::kGroupCombo] = {kPyramidGroupCount, [m](int k) { (*m)->selectGroup(k); }};
  // Control 1 is accepted and changes nothing, so "--event 1" works here as it does for the other
  // calculators.
  c.presses[1] = [] { return FileStatus::success(); };
  c.show = [m](Lines& out) {
    const M& d = **m;
    for (int id : M::kPanels) out.panel(id, d.panel(id));
    out.panel(M::kSwatch, d.panel(M::kSwatch));
    out.choice(M::kGroupCombo, d.selectedGroup(), d.comboItems());
    for (int id : {M::kSuggestionText, M::kYouEatText}) out.text(id, d.controlText(id));
  };
  return c;
}

Calculator caloricNeed() {
  using M = CaloricNeedModel;
  Calculator c;
  auto m = holder<M>();
  // The model is built over this state, which must therefore outlive this function. The pointer
  // copied into open() keeps it alive as long as the calculator.
  auto state = std::make_shared<AnalysisState>();
  c.keys = M::keysRead();
  c.open = [m, state](SettingsStore& s) { *m = std::make_unique<M>(s, *state); };
  addSpin(c, m, M::kAgeSpin, &M::ageUp, &M::ageDown);
  addSpin(c, m, M::kWeightSpin, &M::weightUp, &M::weightDown);
  addSpin(c, m, M::kActivitySpin, &M::activityUp, &M::activityDown);
  addPress(c, m, 1, &M::confirm);
  c.choices[M::kConditionCombo] = {kConditionCount, [m](int k) { (*m)->selectCondition(k); }};
  c.show = [m](Lines& out) {
    const M& d = **m;
    std::vector<int> texts = {M::kAgeText, M::kPoundsText, M::kKilogramsText, M::kActivityText};
    // The result controls come from the model's own table, so a row added there is printed without
    // a change here.
    for (const M::ResultRow& row : M::resultRows()) texts.push_back(row.control);
    std::sort(texts.begin(), texts.end());
    for (int id : texts) out.text(id, d.controlText(id));
    out.choice(M::kConditionCombo, d.conditionIndex(), M::conditionItems());
  };
  return c;
}

Calculator expenditure() {
  using M = CaloricExpenditureModel;
  Calculator c;
  auto m = holder<M>();
  c.keys = M::keysRead();
  c.open = [m](SettingsStore& s) { *m = std::make_unique<M>(s); };
  addSpin(c, m, M::kWeightSpin, &M::weightUp, &M::weightDown);
  addSpin(c, m, M::kDurationSpin, &M::durationUp, &M::durationDown);
  addPress(c, m, M::kFavoriteButton, &M::setFavoriteActivity);
  // Hands back the status of confirm(), so a failure to store ends the run with an error.
  c.presses[1] = [m] { return (*m)->confirm(); };
  c.choices[M::kActivityList] = {kActivityCount, [m](int k) { (*m)->selectActivity(k); }};
  c.show = [m](Lines& out) {
    const M& d = **m;
    std::vector<std::string> names;
    // The whole list of names is built although choice() prints only the selected one, because
    // choice() checks the index against the list's size.
    for (int k = 0; k < kActivityCount; ++k) names.emplace_back(activityName(k));
    out.text(M::kRepeatsText, d.controlText(M::kRepeatsText));
    out.text(M::kPoundsText, d.controlText(M::kPoundsText));
    for (int id : {M::kDurationText, M::kCaloriesText, M::kKilogramsText}) out.text(id, d.controlText(id));
    out.choice(M::kActivityList, d.activity(), names);
  };
  return c;
}

// The names runCalc() accepts, in the order its error messages list them. Each needs a branch in
// calculatorNamed(), because runCalc() uses that function's result without testing it.
const char* const kNames[] = {"desirable-weight", "bmi",          "heart-rate", "cholesterol",
                              "pyramid",          "caloric-need", "expenditure"};

// The day and the foods matter to the pyramid alone; the other calculators ignore them.
std::optional<Calculator> calculatorNamed(const std::string& name, const CDay& day, const FoodSource& foods) {
  if (name == "desirable-weight") return desirableWeight();
  if (name == "bmi") return bodyMassIndex();
  if (name == "heart-rate") return heartRate();
  if (name == "cholesterol") return cholesterol();
  if (name == "pyramid") return pyramid(day, foods);
  if (name == "caloric-need") return caloricNeed();
  if (name == "expenditure") return expenditure();
  return std::nullopt;
}

// Returns the exit status 2, so a caller can report and leave in one statement.
int fail(const std::string& message) {
  std::cerr << kPrefix << message << "\n";
  return 2;
}

std::string nameList() {
  std::string out;
  for (const char* n : kNames) out += (out.empty() ? "" : ", ") + std::string(n);
  return out;
}

// One event: the control and what is done to it.
struct Event {
  // Kept whole so that an error can quote the event just as it was typed.
  std::string text;  // as given
  int control = 0;
  // Stays text because its meaning depends on the kind of control, which is not known until
  // apply() looks the control up.
  std::string action;  // "", "up", "down" or an item number
};

// Checks an event against the calculator and applies it; an error text when it does
// not fit, empty when applied.
std::string apply(Calculator& c, const Event& e, const std::string& name) {
  const std::string bad = "bad event '" + e.text + "': ";
  // The maps are searched in turn: presses, spins, choices. A control number must stand in only
  // one of them, since the first match decides how the event is read.
  if (auto press = c.presses.find(e.control); press != c.presses.end()) {
    if (!e.action.empty()) return bad + "control " + std::to_string(e.control) + " is pressed, not ':" + e.action + "'";
    // The wording differs from the other errors because the event itself was right; it was the
    // storing that failed.
    if (!press->second().ok()) return "event '" + e.text + "': the settings cannot be stored";
    return {};
  }
  if (auto spin = c.spins.find(e.control); spin != c.spins.end()) {
    if (e.action == "up")
      spin->second.first();
    else if (e.action == "down")
      spin->second.second();
    else
      return bad + "spin " + std::to_string(e.control) + " takes :up or :down";
    return {};
  }
  if (auto choice = c.choices.find(e.control); choice != c.choices.end()) {
    // An event without ":N" has an empty action, which wholeNumber() rejects, so a combo box or
    // list cannot be "pressed".
    const std::optional<int> item = wholeNumber(e.action);
    // With 5 items this accepts 0 to 4. The message names the same limits.
    if (!item || *item < 0 || *item >= choice->second.first)
      return bad + "control " + std::to_string(e.control) +
             " takes an item :0 to :" + std::to_string(choice->second.first - 1);
    choice->second.second(*item);
    return {};
  }
  return bad + name + " has no control " + std::to_string(e.control) + " that takes events";
}

}  // namespace

// Reads all arguments first, then loads the day, stores the settings, opens the model and applies
// the events. The controls are printed last, so a failure at any step leaves standard output
// empty. Returns 0, 2 for a bad argument, or the status of reportFileProblem() for the day file.
int runCalc(Context& context, const Args& args) {
  if (args.empty()) return fail("no calculator named (one of " + nameList() + "; see --help)");
  if (args[0] == "--help" || args[0] == "-h") {
    calcUsage(std::cout);
    return 0;
  }
  const std::string& name = args[0];
  // Checked before the other arguments are read, so an unknown name followed by --help is an error
  // and not a request for help.
  if (std::find(std::begin(kNames), std::end(kNames), name) == std::end(kNames))
    return fail("unknown calculator '" + name + "' (one of " + nameList() + ")");

  std::vector<std::pair<std::string, std::string>> settings;  // "Section/Key", value
  std::vector<Event> events;
  std::optional<std::string> dayPath;
  for (std::size_t k = 1; k < args.size(); ++k) {
    const std::string& a = args[k];
    if (a == "--help" || a == "-h") {
      calcUsage(std::cout);
      return 0;
    }
    if (a == "--event" || a == "--day") {
      if (k + 1 >= args.size()) return fail(a + " needs a value");
      // Moves k on to the value, so the loop does not read it again as an argument. The value is
      // taken as it is, even when it starts with '-'.
      const std::string& v = args[++k];
      if (a == "--day") {
        if (name != "pyramid") return fail("--day is for the pyramid analysis only");
        dayPath = v;
        continue;
      }
      Event e;
      e.text = v;
      const auto colon = v.find(':');
      // Without a colon, substr() runs to the end and the whole text is the ID. "12:up" gives 12
      // and the action "up", while ":up" gives an empty ID and is refused.
      const std::optional<int> id = wholeNumber(std::string_view(v).substr(0, colon));
      if (!id || *id < 0) return fail("bad event '" + v + "': expected ID, ID:up, ID:down or ID:N");
      e.control = *id;
      if (colon != std::string::npos) {
        e.action = v.substr(colon + 1);
        // An empty action means a plain press, so "12:" would otherwise pass as "12".
        if (e.action.empty()) return fail("bad event '" + v + "': nothing after ':'");
      }
      events.push_back(e);
      continue;
    }
    if (!a.empty() && a[0] == '-') return fail("unknown option '" + a + "'");
    const auto eq = a.find('=');
    const auto slash = a.find('/');
    // Both names must be non-empty and the slash must come before the first '='. In
    // "BMI/Weight=150" the slash is at 3 and '=' at 10, so it passes. In "BMI/=150" they are at 3
    // and 4, and 3 + 1 >= 4 refuses it. A value may be empty or hold further '=' signs.
    if (eq == std::string::npos || slash == std::string::npos || slash == 0 || slash + 1 >= eq)
      return fail("bad setting '" + a + "': expected Section/Key=Value");
    settings.emplace_back(a.substr(0, eq), a.substr(eq + 1));
  }

  // Stays empty without --day, and the pyramid then counts an empty day.
  CDay day;
  if (dayPath) {
    const FileStatus status = loadDayFile(*dayPath, day);
    if (!status.ok()) return reportFileProblem(*dayPath, readProblem(*dayPath, status.error, FileKind::kSavedDay));
  }
  // Has a value here, because the name was found in kNames above.
  std::optional<Calculator> calculator = calculatorNamed(name, day, context.personalFoods);
  Calculator& c = *calculator;

  SettingsStore store = SettingsStore::inMemory();
  for (const auto& [sectionKey, value] : settings) {
    const auto slash = sectionKey.find('/');
    const std::string section = sectionKey.substr(0, slash), key = sectionKey.substr(slash + 1);
    // Section and key match in any letter case, so "bmi/weight" finds BMI/Weight. A misspelt key
    // is an error, as it would otherwise change nothing without a word.
    const bool known = std::any_of(c.keys.begin(), c.keys.end(), [&](const auto& k) {
      return equalsNoCase(k.section, section) && equalsNoCase(k.key, key);
    });
    if (!known) return fail("bad setting '" + sectionKey + "': " + name + " reads no such key");
    if (!store.writeText(section, key, value).ok())
      return fail("bad setting '" + sectionKey + "=" + value + "': cannot be stored");
  }

  // Must come after the settings are stored, since the model is opened over them, and before the
  // events, which need a model to act on.
  c.open(store);
  // Later events build on what earlier ones did. The first that does not fit ends the run before
  // anything is printed.
  for (const Event& e : events)
    if (std::string error = apply(c, e, name); !error.empty()) return fail(error);
  Lines out;
  c.show(out);
  out.print(std::cout);
  return 0;
}

}  // namespace px::cli
