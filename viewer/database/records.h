#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "viewer/database/byte_order.h"
#include "viewer/database/race_key.h"

namespace hoofline {

// Person numbers are stored with flag bits above them: a trainer number is the low 15 bits of
// its field, a jockey number the low 14.
inline constexpr std::uint16_t kTrainerNumberMask = 0x7FFF;
inline constexpr std::uint16_t kJockeyNumberMask = 0x3FFF;
constexpr std::uint16_t TrainerNumberOf(std::uint16_t stored) {
  return static_cast<std::uint16_t>(stored & kTrainerNumberMask);
}
constexpr std::uint16_t JockeyNumberOf(std::uint16_t stored) {
  return static_cast<std::uint16_t>(stored & kJockeyNumberMask);
}

// One CHART.MAP record: a race's key (EntryIndex 0) and the CHART.IDX number of its header.
struct ChartMapRecord {
  RaceKey Key = 0;
  std::uint32_t RaceRecord = 0;
};

// One 32-byte CHART.IDX record. The same bytes are read as a RaceHeader, a StarterRecord or a
// ClassRecord depending on the record's place in its race block.
struct ChartRecord {
  std::array<std::uint8_t, 32> bytes{};

  RaceKey Key() const { return LoadBE32(&bytes[0]); }
  // The record's place in its race block: 0 for the header, i for the i-th starter.
  unsigned EntryIndex() const { return KeyEntryIndex(Key()); }
  // RaceHeader
  std::uint16_t Distance() const { return LoadLE16(&bytes[4]); }
  std::uint8_t SurfaceCondition() const { return bytes[6]; }
  std::uint8_t Variant() const { return bytes[7]; }
  std::uint16_t WinningTime() const { return LoadLE16(&bytes[26]); }
  std::uint8_t Starters() const { return bytes[28]; }
  std::uint8_t BaseFigure() const { return bytes[29]; }
  // StarterRecord
  RaceKey PreviousRace() const { return LoadBE32(&bytes[4]); }
  std::uint32_t Horse() const { return LoadLE32(&bytes[8]); }
  std::uint16_t Trainer() const { return LoadLE16(&bytes[12]); }
  std::uint16_t Jockey() const { return LoadLE16(&bytes[14]); }
  // The horse number the chart readers look up: the low 20 bits of Horse.
  std::uint32_t HorseNumber() const { return Horse() & 0xFFFFFu; }
  std::uint16_t TrainerNumber() const { return TrainerNumberOf(Trainer()); }
  std::uint16_t JockeyNumber() const { return JockeyNumberOf(Jockey()); }
  std::uint8_t Finish() const { return bytes[26]; }
  // The finishing place, 1..30 for a placed starter (other values show as unplaced).
  std::uint8_t FinishPlace() const { return static_cast<std::uint8_t>(Finish() & 31u); }
  std::uint8_t Margin() const { return bytes[27]; }
  std::uint8_t FigureA() const { return bytes[28]; }
  std::uint8_t FigureB() const { return bytes[29]; }
  std::uint8_t FigureC() const { return bytes[30]; }
  std::uint8_t FigureD() const { return bytes[31]; }
  // ClassRecord: bytes 8..15
  std::array<std::uint8_t, 8> RaceClass() const {
    std::array<std::uint8_t, 8> c{};
    for (int i = 0; i < 8; ++i) c[i] = bytes[8 + i];
    return c;
  }
};

// One 32-byte HORSE.IDX record.
struct HorseRecord {
  std::array<std::uint8_t, 32> bytes{};

  const std::uint8_t* PackedName() const { return &bytes[0]; }  // 16 bytes
  std::int32_t Horse() const { return static_cast<std::int32_t>(LoadLE32(&bytes[16])); }
  RaceKey LastRace() const { return LoadBE32(&bytes[20]); }
  std::uint16_t Trainer() const { return LoadLE16(&bytes[24]); }
  std::uint16_t Jockey() const { return LoadLE16(&bytes[26]); }
  std::uint16_t TrainerNumber() const { return TrainerNumberOf(Trainer()); }
  std::uint16_t JockeyNumber() const { return JockeyNumberOf(Jockey()); }
  std::uint8_t Foaled() const { return bytes[31]; }
  // The foaling year minus 1980 (bits 0..6 of Foaled).
  std::uint8_t FoalingOffset() const { return static_cast<std::uint8_t>(bytes[31] & 0x7Fu); }
  // The offset as the past-performance screens read it: bits 0..5 only.
  std::uint8_t FoalingOffsetSixBits() const { return static_cast<std::uint8_t>(bytes[31] & 63u); }
  bool AgeMark() const { return (bytes[31] & 0x80) != 0; }
};

// The decoded jockey.IDX / trainer.IDX record the person stores hand out: 48 name characters
// (the first 32 decoded, the rest blanks) and the person number as stored (not masked).
struct PersonRecord {
  std::string Name = std::string(48, ' ');
  std::uint16_t Number = 0;
};

}  // namespace hoofline
