#pragma once
// What a calculator's dialog model hands its window besides texts and charts: the
// properties its spin-button controls get when the dialog opens, and, for each
// event, the controls the event changed, so the window redraws exactly those.

#include <cstdint>
#include <optional>
#include <vector>

#include "domain/base/measure_units.h"
#include "domain/base/rgb_color.h"

namespace px {

// The properties one spin-button control receives when its dialog opens. A property
// left empty is not set and keeps the control's own default.
struct SpinSetup {
  int control = 0;                         // the spin's control number
  std::optional<int> delay;                // "Delay": auto-repeat delay in ms
  std::optional<int> spinOrientation;      // "SpinOrientation": 1 arrows side by side
  std::optional<std::uint32_t> foreColor;  // "ForeColor": arrow colour, 0x00BBGGRR
  std::optional<int> borderThickness;      // "BorderThickness"
  std::optional<int> tdThickness;          // "TdThickness"
};

// A number one spin button sets, as its dialog can take it typed: the spin, the
// value text that shows the number, the number now and the range the spin keeps it
// in. A height in inches is shown and typed as feet and inches (5'10").
struct SpinNumber {
  enum class Shape { kWhole, kFeetInches };
  // The unit a typed number may also carry, besides the field's own (a height in
  // feet and inches also takes centimetres): "70 kg" for pounds, "5.2 mmol/L" for
  // milligrams per decilitre of cholesterol or triglycerides.
  enum class Unit { kNone, kPounds, kCholesterol, kTriglycerides, kBloodSugar };
  int spin = 0;
  int text = 0;
  int value = 0;
  int low = 0;
  int high = 0;
  Shape shape = Shape::kWhole;
  Unit unit = Unit::kNone;
  // The user's units: a refused number names the forms of these first.
  UnitSystem units = UnitSystem::kUs;
  // The unit the field shows its number in and reads a number alone in, where it
  // is not the whole unit `value` counts in: mmol/L for a cholesterol shown in
  // metric units, whose "5.2" is 201 mg/dL. kNone: the field shows `value`.
  px::Unit shownIn = px::Unit::kNone;
};

// Control numbers an event refreshed, in the order the dialog refreshes them;
// empty when the event changed nothing on screen.
using RefreshedControls = std::vector<int>;

}  // namespace px
