#include "domain/trackers/pressure_class.h"

#include <algorithm>

#include "domain/trackers/tracker_strings.h"
#include "resources/string_table.h"

namespace px {

namespace {

// The row whose range holds `value` of one of the two pressures; a value below the
// lowest row counts as that row, one above the highest as the highest.
int pressureRowOf(std::uint16_t value, std::uint16_t PressureClassRow::*low, std::uint16_t PressureClassRow::*high) {
  for (int row = 0; row < kPressureClassCount; ++row) {
    if (value < kPressureClasses[row].*low) return row == 0 ? 0 : row - 1;
    if (value <= kPressureClasses[row].*high) return row;
  }
  return kPressureClassCount - 1;
}

}  // namespace

int PressureClass(std::uint16_t systolic, std::uint16_t diastolic) {
  if (systolic == 0 && diastolic == 0) return -1;  // nothing typed yet
  // The two values may fall in different rows: the reading takes the higher one.
  return std::max(pressureRowOf(systolic, &PressureClassRow::systolicLow, &PressureClassRow::systolicHigh),
                  pressureRowOf(diastolic, &PressureClassRow::diastolicLow, &PressureClassRow::diastolicHigh));
}

std::string pressureClassText(int row) {
  if (row < 0 || row >= kPressureClassCount) return {};
  return std::string(str(tracker_sid::kFirstPressureClass + row));
}

std::string pressureDoctorText(std::uint16_t systolic, std::uint16_t diastolic) {
  const int row = PressureClass(systolic, diastolic);
  if (!pressureCallsForDoctor(row)) return {};
  return formatText(str(tracker_sid::kPressureDoctor), {std::to_string(systolic) + "/" + std::to_string(diastolic) +
                                                            " " + std::string(str(tracker_sid::kPressureUnit)),
                                                        pressureClassText(row)});
}

}  // namespace px
