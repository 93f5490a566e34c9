/*
 * Checks how the record classes and the race-key functions take packed numbers apart. The chart
 * and horse tests set raw bytes by hand at fixed offsets and then call the accessors, so the
 * layout is pinned without going through a database file. Keys lie high byte first in a record,
 * while horse, trainer and jockey numbers lie low byte first.
 */
#include "viewer/database/records.h"

#include <gtest/gtest.h>

#include "viewer/database/race_key.h"
#include "viewer/database/utilities.h"

namespace hoofline {
namespace {

// The high byte goes first, so stored keys compare byte by byte in the same order as the numbers
// do: 0x12341AF3 is stored as 12 34 1A F3.
void PutKey(ChartRecord& r, RaceKey key) {
  for (int i = 0; i < 4; ++i) r.bytes[i] = static_cast<std::uint8_t>(key >> (24 - 8 * i));
}

ChartRecord StarterBytes(RaceKey key, std::uint16_t trainer, std::uint16_t jockey,
                         std::uint32_t horse, std::uint8_t finish) {
  ChartRecord r;
  PutKey(r, key);
  r.bytes[8] = static_cast<std::uint8_t>(horse);
  r.bytes[9] = static_cast<std::uint8_t>(horse >> 8);
  r.bytes[10] = static_cast<std::uint8_t>(horse >> 16);
  r.bytes[11] = static_cast<std::uint8_t>(horse >> 24);
  r.bytes[12] = static_cast<std::uint8_t>(trainer);
  r.bytes[13] = static_cast<std::uint8_t>(trainer >> 8);
  r.bytes[14] = static_cast<std::uint8_t>(jockey);
  r.bytes[15] = static_cast<std::uint8_t>(jockey >> 8);
  r.bytes[26] = finish;
  return r;
}

// The rows fix the width of each number: 15 bits for a trainer, 14 for a jockey, 20 for a horse
// and 5 for a finish. Finish 0xE3 & 0x1F gives 3, and 0x20 has no place bit at all and gives 0.
TEST(ChartRecord, StarterFieldsWithoutTheirFlagBits) {
  struct Case {
    std::uint16_t trainer, jockey;
    std::uint32_t horse;
    std::uint8_t finish;
    std::uint16_t trainerNumber, jockeyNumber;
    std::uint32_t horseNumber;
    std::uint8_t place;
  };
  const Case cases[] = {
      {5, 6, 7, 1, 5, 6, 7, 1},
      {0x8005, 0xC006, 0xFFF00007, 0xE3, 5, 6, 7, 3},      // every flag bit set
      {0x4005, 0x4006, 0x100000, 0x1F, 0x4005, 6, 0, 31},  // bit 14: a trainer's, not a jockey's
      {0xFFFF, 0xFFFF, 0xFFFFF, 0x20, 0x7FFF, 0x3FFF, 0xFFFFF, 0},
  };
  for (const Case& c : cases) {
    const ChartRecord r = StarterBytes(0, c.trainer, c.jockey, c.horse, c.finish);
    EXPECT_EQ(r.TrainerNumber(), c.trainerNumber) << std::hex << c.trainer;
    EXPECT_EQ(r.JockeyNumber(), c.jockeyNumber) << std::hex << c.jockey;
    EXPECT_EQ(r.HorseNumber(), c.horseNumber) << std::hex << c.horse;
    EXPECT_EQ(r.FinishPlace(), c.place) << std::hex << int{c.finish};
  }
}

TEST(RaceKey, FieldsAsStored) {
  // Day 0x1234, track field 0x0D (track 70), race 7, entry 19.
  const RaceKey key = MakeRaceKey(0x1234, MakeRaceWord(0x0D, 7, 19));
  EXPECT_EQ(KeyDay(key), 0x1234);
  EXPECT_EQ(KeyTrackField(key), 0x0D);
  EXPECT_EQ(KeyRaceNumber(key), 7u);
  EXPECT_EQ(KeyEntryIndex(key), 19u);
  EXPECT_EQ(SplitRaceWord(KeyRaceWord(key)).track, 70u);
  // The header key is the entry's key with its low five bits cleared: 0x12341AF3 becomes
  // 0x12341AE0. kNoRace gets no special case and loses the same bits.
  EXPECT_EQ(KeyOfRaceHeader(key), MakeRaceKey(0x1234, MakeRaceWord(0x0D, 7, 0)));
  EXPECT_EQ(KeyOfRaceHeader(kNoRace), 0xFFFFFFE0u);
  // Fields too wide for their bits are cut to them.
  EXPECT_EQ(MakeRaceWord(0xFF, 0x1F, 0x3F), 0xFFFFu);
  // Each argument has just the bit above its field set, so a result of 0 shows that nothing spills
  // into the neighbouring field.
  EXPECT_EQ(MakeRaceWord(0x80, 0x10, 0x20), 0u);

  ChartRecord r;
  PutKey(r, key);
  EXPECT_EQ(r.EntryIndex(), 19u);
}

TEST(HorseRecord, PersonNumbersAndFoalingOffset) {
  HorseRecord h;
  h.bytes[24] = 0x05;
  h.bytes[25] = 0xC0;  // trainer 0xC005
  h.bytes[26] = 0x06;
  h.bytes[27] = 0xC0;  // jockey 0xC006
  h.bytes[31] = 0xAA;  // age mark and offset 42
  EXPECT_EQ(h.TrainerNumber(), 0x4005);
  EXPECT_EQ(h.JockeyNumber(), 6);
  EXPECT_EQ(h.FoalingOffset(), 42);
  EXPECT_EQ(h.FoalingOffsetSixBits(), 42);
  EXPECT_TRUE(h.AgeMark());
  // With bit 7 clear the mark is off. The two offset readings agree up to 63; above that the
  // six-bit one drops bit 6, so 127 reads as 63.
  h.bytes[31] = 0x7F;
  EXPECT_EQ(h.FoalingOffset(), 127);
  EXPECT_EQ(h.FoalingOffsetSixBits(), 63);
  EXPECT_FALSE(h.AgeMark());
}

}  // namespace
}  // namespace hoofline
