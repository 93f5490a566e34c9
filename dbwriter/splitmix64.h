#pragma once

#include <cstdint>

namespace hoofline::dbwriter {

// A small, fully specified random generator (splitmix64): the same seed gives the same sequence
// on every platform and library, which the sample database's byte-for-byte repeatability needs.
class SplitMix64 {
 public:
  explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 .. n - 1 (n > 0), by multiply-and-shift.
  std::uint32_t Below(std::uint32_t n) {
    return static_cast<std::uint32_t>(((Next() >> 32) * n) >> 32);
  }
  // lo .. hi inclusive.
  int Range(int lo, int hi) {
    return lo + static_cast<int>(Below(static_cast<std::uint32_t>(hi - lo + 1)));
  }
  // True with probability perMille / 1000.
  bool Chance(unsigned perMille) { return Below(1000) < perMille; }
  // A bell-shaped integer in -spread .. spread (sum of two uniform draws).
  int Bell(int spread) { return Range(0, spread) - Range(0, spread); }

 private:
  std::uint64_t state_;
};

}  // namespace hoofline::dbwriter
