#pragma once
// The program's random numbers: a linear congruential generator (state = state ×
// 214013 + 2531011 modulo 2^32; a result is bits 16..30 of the new state,
// 0..32767). The program holds one (in its Workbench), seeded once at start-up;
// the menu generator is the only part that draws from it, from the generator it is
// given. A RandomGenerator of its own gives a test or a tool the same sequence.

#include <cstdint>

namespace px {

class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint32_t seed = 1) : state_(seed) {}

  void seed(std::uint32_t seed) { state_ = seed; }
  // The next number, 0..32767.
  int next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFFu);
  }
  std::uint32_t state() const { return state_; }

 private:
  std::uint32_t state_;
};

// The start-up seed: milliseconds since the system started plus the calendar time
// in seconds, modulo 2^32.
std::uint32_t startupRandomSeed();

}  // namespace px
