/*
 * Checks the small encoders behind the race records against values worked out by hand: race words
 * and keys, class blocks, surface and figure bytes, and day numbers. Where a value is too large
 * for its field the encoders throw WriterError, while DayFromDate returns an empty result for a
 * date it cannot express.
 */
#include "dbwriter/race_fields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dbwriter/day_numbers.h"
#include "dbwriter/race_word.h"
#include "dbwriter/writer_error.h"

namespace hoofline::dbwriter {
namespace {

using ::testing::ElementsAre;

TEST(RaceWord, PacksTrackRaceAndEntryAsDocumented) {
  // The entry takes bits 0..4, the race bits 5..8, bit 6 of the track bit 9 and its low six bits
  // 10..15. Track 2, race 5, entry 3 is 0x0800 + 0x00A0 + 3 = 0x08A3.
  const struct {
    unsigned track, race, entry;
    std::uint16_t word;
  } table[] = {
      {2, 5, 3, 0x08A3},   // Aqu, race 5, entry 3
      {64, 0, 0, 0x0200},  // bit 6 of the track lands in bit 9
      {127, 0, 0, 0xFE00}, {63, 0, 0, 0xFC00},
      {1, 15, 31, 0x05FF}, {70, 1, 0, 0x1A20},  // 70 = 64 + 6: bits 15..10 = 6, bit 9 set
  };
  for (const auto& row : table) {
    EXPECT_EQ(MakeRaceWord(row.track, row.race, row.entry), row.word) << row.track;
  }
  EXPECT_EQ(MakeKey(16443, 2, 5, 3), 0x403B08A3u);
  // Only the low five bits change: entry 3 becomes 12, so 0xA3 turns into 0xAC.
  EXPECT_EQ(WithEntry(0x403B08A3u, 12), 0x403B08ACu);
  EXPECT_EQ(DayOfKey(0x403B08A3u), 16443);
}

TEST(RaceClass, BlocksReadAsTheirClassTexts) {
  // Byte 0 flags, byte 1 restrictions, bytes 2..3 the value shifted left by two, low byte first.
  EXPECT_THAT(MaidenClaimingClass(40), ElementsAre(1, 0, 160, 0, 0, 0, 0, 0));   // M40
  EXPECT_THAT(MaidenSpecialWeightClass(), ElementsAre(9, 0, 0, 0, 0, 0, 0, 0));  // MSW
  EXPECT_THAT(StakesClass(1), ElementsAre(56, 0, 0, 0, 0, 0, 0, 0));             // S1
  EXPECT_THAT(ClaimingClass(16), ElementsAre(0, 0, 64, 0, 0, 0, 0, 0));          // C16
  EXPECT_THAT(AllowanceClass(2), ElementsAre(8 | 64, 0, 0, 0, 0, 0, 0, 0));      // A2
  EXPECT_THAT(HandicapClass(), ElementsAre(16, 0, 0, 0, 0, 0, 0, 0));            // H
  // 300 shifted left by two is 1200, or 0x04B0, stored as B0 04.
  EXPECT_THAT(StartersHandicapClass(300), ElementsAre(2, 0, 0xB0, 0x04, 0, 0, 0, 0));
  EXPECT_THAT(MakeRaceClass({0, 0x0B, 16383}), ElementsAre(0, 0x0B, 0xFC, 0xFF, 0, 0, 0, 0));
  // 16383 shifted by two is 0xFFFC, the last value that fits in two bytes.
  EXPECT_THROW(MakeRaceClass({0, 0, 16384}), WriterError);
  // The allowance number starts at bit 5, so 2 adds 64 and 8 would need a ninth bit.
  EXPECT_THROW(AllowanceClass(8), WriterError);
}

TEST(RaceFields, SurfaceConditionAndFigureBytes) {
  EXPECT_EQ(MakeSurfaceCondition(Surface::Dirt, 0), 0x00);
  // The condition sits in bits 2..4 above the surface code: 1 + (2 << 2) = 0x09.
  EXPECT_EQ(MakeSurfaceCondition(Surface::Turf, 2), 0x09);  // turf, yielding
  EXPECT_EQ(MakeSurfaceCondition(Surface::Artificial, 3), 0x0E);
  EXPECT_EQ(MakeSurfaceCondition(Surface::InnerTurf, 7), 0x1F);
  EXPECT_EQ(MakeSurfaceCondition(Surface::Starred, 1), 0x24);
  EXPECT_THROW(MakeSurfaceCondition(Surface::Dirt, 8), WriterError);
  // An offset of 120 lets an unsigned byte hold negative figures.
  EXPECT_EQ(FigureByteOf(0), 120);
  EXPECT_EQ(FigureByteOf(-120), 0);
  EXPECT_EQ(FigureByteOf(120), 240);
  EXPECT_THROW(FigureByteOf(121), WriterError);
}

TEST(DayNumbers, CalendarDatesMatchTheFilesDayCount) {
  const struct {
    int y;
    unsigned m, d;
    std::uint16_t day;
  } table[] = {{1973, 11, 28, 0},    {1974, 2, 28, 92},   {1974, 3, 1, 93},
               {2018, 12, 5, 16443}, {2153, 5, 3, 65535}, {2024, 2, 29, 18355}};
  for (const auto& row : table) {
    EXPECT_EQ(DayFromDate(row.y, row.m, row.d), row.day) << row.y << "-" << row.m;
    const Date back = DateFromDay(row.day);
    EXPECT_EQ(back.year, row.y);
    EXPECT_EQ(back.month, row.m);
    EXPECT_EQ(back.day, row.d);
  }
  // 16443 is 7 * 2349, so day 0 was a Wednesday too.
  EXPECT_EQ(WeekdayOfDay(16443), 0u);  // a Wednesday
  EXPECT_FALSE(DayFromDate(1973, 11, 27));
  EXPECT_FALSE(DayFromDate(2153, 5, 4));
  EXPECT_FALSE(DayFromDate(2023, 2, 29));
  EXPECT_FALSE(DayFromDate(2023, 13, 1));
}

}  // namespace
}  // namespace hoofline::dbwriter
