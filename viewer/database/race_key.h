#pragma once

#include <cstdint>

namespace hoofline {

// Day count, day 0 = Wednesday 28 November 1973.
using DayNumber = std::uint16_t;

// A race key as a number: the four stored bytes read big-endian, so that numeric order is the
// files' byte order. High 16 bits: the DayNumber; low 16 bits: the RaceWord
// (bits 15..9 the rotated 7-bit track field, 8..5 the race number, 4..0 the EntryIndex).
using RaceKey = std::uint32_t;

inline constexpr RaceKey kNoRace = 0xFFFFFFFFu;

// The RaceWord's fields, as stored (the track field still rotated; TrackFromField and
// SplitRaceWord give the track number).
constexpr unsigned RaceWordEntryIndex(std::uint16_t raceWord) {
  return raceWord & 0x1Fu;
}
constexpr unsigned RaceWordRaceNumber(std::uint16_t raceWord) {
  return (raceWord >> 5) & 0x0Fu;
}
constexpr std::uint8_t RaceWordTrackField(std::uint16_t raceWord) {
  return static_cast<std::uint8_t>(raceWord >> 9);
}
constexpr std::uint16_t MakeRaceWord(unsigned trackField, unsigned raceNumber,
                                     unsigned entryIndex) {
  return static_cast<std::uint16_t>(((trackField & 0x7Fu) << 9) | ((raceNumber & 0x0Fu) << 5) |
                                    (entryIndex & 0x1Fu));
}

constexpr DayNumber KeyDay(RaceKey key) {
  return static_cast<DayNumber>(key >> 16);
}
constexpr std::uint16_t KeyRaceWord(RaceKey key) {
  return static_cast<std::uint16_t>(key & 0xFFFFu);
}
constexpr unsigned KeyEntryIndex(RaceKey key) {
  return RaceWordEntryIndex(KeyRaceWord(key));
}
constexpr unsigned KeyRaceNumber(RaceKey key) {
  return RaceWordRaceNumber(KeyRaceWord(key));
}
constexpr std::uint8_t KeyTrackField(RaceKey key) {
  return RaceWordTrackField(KeyRaceWord(key));
}
// The key of the race's header record: the same key with EntryIndex 0.
constexpr RaceKey KeyOfRaceHeader(RaceKey key) {
  return key & ~RaceKey{0x1Fu};
}
constexpr RaceKey MakeRaceKey(DayNumber day, std::uint16_t raceWord) {
  return (static_cast<RaceKey>(day) << 16) | raceWord;
}

}  // namespace hoofline
