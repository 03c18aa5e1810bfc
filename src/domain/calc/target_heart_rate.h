#pragma once
// The target heart rate calculator: the training range of 65% to 85% of the maximum
// heart rate for an age, per minute and per 10 seconds, the exercise heart rate from a
// pulse counted for 10 seconds, and a gauge of where that rate lies relative to the
// maximum.

#include <cstdint>
#include <string>

#include "domain/base/rgb_color.h"

namespace px {

class SettingsStore;

struct HeartRateRange {
  std::uint16_t low = 0;
  std::uint16_t high = 0;
};

// 220 − age.
std::uint16_t MaxHeartRate(std::uint16_t age);
// truncate(M × 0.65) to truncate(M × 0.85), per minute.
HeartRateRange TargetRangePerMinute(std::uint16_t maxRate);
// truncate(M × 0.65 / 6) to truncate(M × 0.85 / 6), per 10 seconds.
HeartRateRange TargetRangePer10Seconds(std::uint16_t maxRate);
// The exercise heart rate (EHR) per minute of a pulse counted for 10 seconds.
std::uint16_t ExerciseHeartRate(std::uint16_t pulse);
// pulse × 600 / M in whole percent (unsigned division); may exceed 100.
std::uint16_t HeartRatePercent(std::uint16_t pulse, std::uint16_t maxRate);

// The gauge colour of a percentage of the maximum rate: yellow below 65, green from 65
// to 85, red from 86 on. Colours are 0x00BBGGRR.
struct GaugeBand {
  std::uint16_t upTo;  // highest percentage of the band
  std::uint32_t color;
};
inline constexpr GaugeBand kHeartRateGauge[] = {
    {64, RgbColor(255, 255, 0)},
    {85, RgbColor(0, 255, 0)},
    {0xFFFF, RgbColor(255, 0, 0)},
};
std::uint32_t HeartRateGaugeColor(std::uint16_t percent);

}  // namespace px
