#pragma once

#include <cstdint>

namespace hoofline::dbwriter {

// A race key as a number: day in the high 16 bits, RaceWord in the low 16; stored big-endian.
using Key = std::uint32_t;
inline constexpr Key kNoRaceKey = 0xFFFFFFFFu;

// RaceWord: bits 15..10 hold track bits 0..5, bit 9 holds track bit 6 (the 7-bit track number
// rotated left by one place), bits 8..5 the race number, bits 4..0 the entry index.
constexpr std::uint16_t MakeRaceWord(unsigned track, unsigned race, unsigned entry) {
  return static_cast<std::uint16_t>(((track & 0x3Fu) << 10) | (((track >> 6) & 1u) << 9) |
                                    ((race & 0x0Fu) << 5) | (entry & 0x1Fu));
}
constexpr Key MakeKey(std::uint16_t day, std::uint16_t raceWord) {
  return (static_cast<Key>(day) << 16) | raceWord;
}
constexpr Key MakeKey(std::uint16_t day, unsigned track, unsigned race, unsigned entry) {
  return MakeKey(day, MakeRaceWord(track, race, entry));
}
constexpr Key WithEntry(Key key, unsigned entry) {
  return (key & ~Key{0x1F}) | (entry & 0x1Fu);
}
constexpr std::uint16_t DayOfKey(Key key) {
  return static_cast<std::uint16_t>(key >> 16);
}

}  // namespace hoofline::dbwriter
