#pragma once
// The hypertension class of a blood pressure reading, which the tracker window,
// its graph, its CSV and the health report all show, and the classes from which
// a reading calls for a doctor's attention.

#include <cstdint>
#include <string>

namespace px {

// One row of the hypertension classes; bounds are inclusive.
struct PressureClassRow {
  std::uint16_t systolicLow, systolicHigh;
  std::uint16_t diastolicLow, diastolicHigh;
};
inline constexpr int kPressureClassCount = 7;
// "Optimal", "Normal", "High normal", "Stage 1 hypertension" ... "Stage 4 hypertension".
inline constexpr PressureClassRow kPressureClasses[kPressureClassCount] = {
    {100, 119, 60, 79},   {120, 129, 80, 84},   {130, 139, 85, 89},   {140, 159, 90, 99},
    {160, 179, 100, 109}, {180, 209, 110, 119}, {210, 240, 120, 140},
};
// The first class that calls for a doctor's attention ("Stage 3 hypertension").
inline constexpr int kDoctorPressureClass = 5;

// The class of a reading: the higher of the rows that hold its systolic and its
// diastolic value (a value below the table counts as the lowest row, one above it as
// the highest); -1 for a reading of 0/0, which is none.
int PressureClass(std::uint16_t systolic, std::uint16_t diastolic);
// Its text; empty for -1.
std::string pressureClassText(int row);
// Whether a reading of class `row` calls for a doctor's attention.
inline bool pressureCallsForDoctor(int row) { return row >= kDoctorPressureClass; }
// The line the window and the report add under such a reading:
// "A reading of 185/112 mmHg (Stage 3 hypertension) calls for a doctor's attention."
std::string pressureDoctorText(std::uint16_t systolic, std::uint16_t diastolic);

}  // namespace px
