/*
 * Checks the helpers that turn packed day numbers and race words into dates and fixed-width texts,
 * and the small text functions beside them. Days count from 28 November 1973 as day 0 and fill 16
 * bits. A race word holds a track field in its top seven bits, the race in the next four and the
 * entry in the low five; RaceText shows the same three parts as text.
 */
#include "viewer/database/utilities.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace hoofline {
namespace {

TEST(DecodeDay, KnownDays) {
  struct Case {
    DayNumber day;
    unsigned year, month, dayOfMonth;
  };
  // The rows sit on the turns of the calendar: day 92 is the last of February in a common year,
  // and day 1130 is the first day after leap year 1976.
  const Case cases[] = {
      {0, 1973, 11, 28},    {92, 1974, 2, 28},   {93, 1974, 3, 1},
      {16443, 2018, 12, 5}, {65535, 2153, 5, 3}, {1130, 1977, 1, 1},  // after a year turn
  };
  for (const Case& c : cases) {
    const CalendarDate date = DecodeDay(c.day);
    EXPECT_EQ(date.year, c.year) << "day " << c.day;
    EXPECT_EQ(date.month, c.month) << "day " << c.day;
    EXPECT_EQ(date.day, c.dayOfMonth) << "day " << c.day;
  }
}

// Covers the whole 16-bit range, which takes in 2000, a leap year, and 2100, which is not one
// although it divides by four.
TEST(DecodeDay, EveryDayAgreesWithTheStandardCalendar) {
  using namespace std::chrono;
  const sys_days origin = sys_days{year{1973} / November / 28};
  // The counter is wider than 16 bits on purpose: a 16-bit one would wrap from 0xFFFF to 0 and the
  // loop would never end.
  for (unsigned n = 0; n <= 0xFFFF; ++n) {
    const year_month_day ymd{origin + days{n}};
    const CalendarDate date = DecodeDay(static_cast<DayNumber>(n));
    ASSERT_EQ(date.year, static_cast<unsigned>(static_cast<int>(ymd.year()))) << n;
    ASSERT_EQ(date.month, static_cast<unsigned>(ymd.month())) << n;
    ASSERT_EQ(date.day, static_cast<unsigned>(ymd.day())) << n;
  }
}

TEST(DayTexts, LongAndShort) {
  struct Case {
    DayNumber day;
    const char* dayText;
    const char* shortText;
  };
  // The short text keeps two digits of the year, so 2153 ends in 53 and the century is lost.
  const Case cases[] = {
      {16443, "Wed 05-Dec-2018", "05Dec18"}, {0, "Wed 28-Nov-1973", "28Nov73"},
      {6, "Tue 04-Dec-1973", "04Dec73"},     {93, "Fri 01-Mar-1974", "01Mar74"},
      {65535, "Thu 03-May-2153", "03May53"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DayText(c.day), c.dayText) << c.day;
    EXPECT_EQ(DayText(c.day).size(), 15u);
    EXPECT_EQ(ShortDayText(c.day), c.shortText) << c.day;
  }
}

TEST(SplitRaceWord, Fields) {
  struct Case {
    std::uint16_t word;
    unsigned track, race, entry;
  };
  // 0x08A3 has track field 4, which rotates to track 2, then race 5 and entry 3. Bit 9 is the
  // track's highest bit, so 0x0200 alone is track 64.
  const Case cases[] = {
      {0x08A3, 2, 5, 3},    {0x0200, 64, 0, 0}, {0xFE00, 127, 0, 0},
      {0xFDFF, 63, 15, 31}, {0x0400, 1, 0, 0},  {0x1A00, 70, 0, 0},
  };
  for (const Case& c : cases) {
    const RaceWordParts parts = SplitRaceWord(c.word);
    EXPECT_EQ(parts.track, c.track) << std::hex << c.word;
    EXPECT_EQ(parts.race, c.race) << std::hex << c.word;
    EXPECT_EQ(parts.entry, c.entry) << std::hex << c.word;
  }
}

// The field's lowest bit moves to the top and the other six move down: 0x0D is 0001101, which
// becomes 1000110, or 70.
TEST(TrackFromField, RotatesSevenBits) {
  EXPECT_EQ(TrackFromField(0x04), 2u);
  EXPECT_EQ(TrackFromField(0x01), 64u);
  EXPECT_EQ(TrackFromField(0x7F), 127u);
  EXPECT_EQ(TrackFromField(0x84), 2u);  // bit 7 is not part of the field
  EXPECT_EQ(TrackFromField(0x0D), 70u);
}

// The text has seven characters: the race right-aligned in two, the track code in three and the
// entry left-aligned in two.
TEST(RaceText, RaceTrackEntry) {
  const std::uint16_t entry12 = (0x08A3 & ~0x1F) | 12;
  const std::uint16_t race12 = (2 << 10) | (12 << 5) | 3;
  EXPECT_EQ(RaceText(0x08A3), " 5Aqu3 ");
  EXPECT_EQ(RaceText(entry12), " 5Aqu12");
  EXPECT_EQ(RaceText(race12), "12Aqu3 ");
  EXPECT_EQ(RaceText(0x0200), " 0Ril0 ");  // track 64
}

TEST(TextHelpers, UpperLowerRepeatPadSign) {
  EXPECT_EQ(UpperText("abc xyz-AZ'09@."), "ABC XYZ-AZ'09@.");
  EXPECT_EQ(LowerText("ABC@'-.09xyz"), "abc@'-.09xyz");
  EXPECT_EQ(LowerText("@'-.0123456789"), "@'-.0123456789");
  EXPECT_EQ(RepeatChar(0, 'x'), "");
  EXPECT_EQ(RepeatChar(3, '-'), "---");
  // Results stop at 255 characters, and a longer request is cut without an error.
  EXPECT_EQ(RepeatChar(300, '-').size(), 255u);
  EXPECT_EQ(PadText(24, "ABC"), "ABC" + std::string(21, ' '));
  EXPECT_EQ(PadText(3, "ABCDE"), "ABC");
  EXPECT_EQ(PadText(0, "ABC"), "");
  EXPECT_EQ(UpperText(std::string(300, 'a')).size(), 255u);
  EXPECT_EQ(SignChar(0), '+');
  EXPECT_EQ(SignChar(5), '+');
  EXPECT_EQ(SignChar(-1), '-');
  EXPECT_EQ(SignChar(-32768), '-');
}

}  // namespace
}  // namespace hoofline
