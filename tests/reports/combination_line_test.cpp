/*
 * Checks the text of the combination list one line at a time, on horse records built in memory
 * without database files. MakeHorse fills a raw record and RaceWord the lower half of its last
 * race key; ComboLine turns the record, a partner name and the current year into 60 fixed columns.
 * Age stands in columns 1 to 2, the mark in 3 to 4, the name in 5 to 24, the partner in 27 to 42
 * and the last start in 45 to 60. The remaining tests cover the window captions and the choice of
 * the line selected at first.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "dbwriter/packed_name_writer.h"
#include "viewer/database/race_key.h"
#include "viewer/database/records.h"
#include "viewer/reports/combinations.h"

namespace hoofline {
namespace {

// Writes the fields at their places in the record: the packed name in bytes 0 to 15, the race key
// in bytes 20 to 23 with the highest byte first, and the foaling year in byte 31 as years since
// 1980. Bit 7 of that byte is the age mark, so foaled has to stay below 128.
HorseRecord MakeHorse(const std::string& name, std::uint8_t foaled, bool ageMark, RaceKey last) {
  HorseRecord h;
  const auto packed = dbwriter::PackName(name, 24, 16, "horse");
  std::memcpy(&h.bytes[0], packed.data(), 16);
  h.bytes[20] = static_cast<std::uint8_t>(last >> 24);
  h.bytes[21] = static_cast<std::uint8_t>(last >> 16);
  h.bytes[22] = static_cast<std::uint8_t>(last >> 8);
  h.bytes[23] = static_cast<std::uint8_t>(last);
  h.bytes[31] = static_cast<std::uint8_t>(foaled | (ageMark ? 0x80 : 0));
  return h;
}

// Track 2 (Aqu), race 5; entry index in the low five bits.
constexpr std::uint16_t RaceWord(unsigned track, unsigned race, unsigned entry) {
  // The track is split: its low six bits go to bits 10 to 15 and its seventh bit to bit 9. Track
  // 2, race 5, entry 3 gives 2048 + 160 + 3 = 2211. Race keeps four bits, so 15 is the highest
  // that fits.
  return static_cast<std::uint16_t>(((track & 0x3F) << 10) | (((track >> 6) & 1) << 9) |
                                    ((race & 0x0F) << 5) | (entry & 0x1F));
}
constexpr DayNumber kDec5th2018 = 16443;

TEST(CombinationLine, ColumnsOfOneHorse) {
  const HorseRecord h =
      MakeHorse("SILVER ARROW", 42, true, MakeRaceKey(kDec5th2018, RaceWord(2, 5, 3)));
  // 13 letters and 35 blanks make the 48 characters of a full name field; the line keeps the first
  // 16.
  const std::string partner = "JOHN R. SMITH" + std::string(35, ' ');
  const std::string line = ComboLine(h, partner, 2024);
  ASSERT_EQ(line.size(), 60u);
  EXPECT_EQ(line.substr(0, 2), " 2");
  EXPECT_EQ(line.substr(2, 2), "+ ");
  EXPECT_EQ(line.substr(4, 20), "SILVER ARROW        ");
  EXPECT_EQ(line.substr(24, 2), "  ");
  EXPECT_EQ(line.substr(26, 16), "john r. smith   ");
  EXPECT_EQ(line.substr(42, 2), "  ");
  EXPECT_EQ(line.substr(44, 16), "05Dec18- 5Aqu  3");
}

// The age is the year less 1980 less the foaling byte, modulo 256, and only its first two digits
// are kept.
TEST(CombinationLine, AgeIsComputedInEightBits) {
  struct Case {
    std::uint16_t year;
    std::uint8_t foaled;  // the whole byte: bit 7 is the mark, not part of the year
    const char* age;
  };
  const Case cases[] = {
      {2024, 42, " 2"},         // foaled 2022
      {2024, 42 | 0x80, " 2"},  // the mark bit does not enter the age
      {2024, 0, "44"},          // foaled 1980
      {2024, 44, " 0"},
      // Foaled after CurrentYear: 44 - 45 wraps to 255; the two columns keep "25".
      {2024, 45, "25"},
      {2024, 127, "17"},  // 44 - 127 = -83, that is 173
      {1979, 0, "25"},    // -1 wraps to 255
      {2100, 10, "11"},   // 110: three digits cut to two
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ComboAgeText(c.year, c.foaled), c.age) << c.year << " " << int(c.foaled);
    // ComboAgeText takes the whole byte, while MakeHorse wants year and mark apart, so the byte is
    // split here and joined again in the record.
    const HorseRecord h = MakeHorse("A", c.foaled & 0x7F, (c.foaled & 0x80) != 0, 0);
    const std::string line = ComboLine(h, std::string(48, ' '), c.year);
    EXPECT_EQ(line.size(), 60u);
    EXPECT_EQ(line.substr(0, 2), c.age);
    EXPECT_EQ(line.substr(4, 1), "A") << "the name stays in columns 5..24";
  }
}

TEST(CombinationLine, AgeMarkColumns) {
  EXPECT_EQ(ComboLine(MakeHorse("A", 40, true, 0), "", 2024).substr(2, 2), "+ ");
  EXPECT_EQ(ComboLine(MakeHorse("A", 40, false, 0), "", 2024).substr(2, 2), "^ ");
}

// The race number is right-aligned in two columns and the entry index in three, so the text is 16
// characters long for small and large numbers alike. 31 is the highest index the five bits can
// hold.
TEST(CombinationLine, EntryIndexEndsInColumnSixty) {
  struct Case {
    unsigned race, entry;
    const char* text;
  };
  const Case cases[] = {
      {5, 3, "05Dec18- 5Aqu  3"},
      {5, 12, "05Dec18- 5Aqu 12"},
      {12, 0, "05Dec18-12Aqu  0"},
      {1, 31, "05Dec18- 1Aqu 31"},
  };
  for (const Case& c : cases) {
    const RaceKey key = MakeRaceKey(kDec5th2018, RaceWord(2, c.race, c.entry));
    EXPECT_EQ(ComboLastStartText(key), c.text);
    const std::string line = ComboLine(MakeHorse("A", 40, false, key), "", 2024);
    EXPECT_EQ(line.substr(44), c.text);
  }
}

TEST(CombinationLine, PartnerNameIsLoweredAndCut) {
  const HorseRecord h = MakeHorse("A", 40, false, 0);
  const std::string longName = "MARY-ANNE O'BRIEN-WHITTAKER" + std::string(21, ' ');
  EXPECT_EQ(ComboLine(h, longName, 2024).substr(26, 16), "mary-anne o'brie");
  // An unknown partner: 48 characters of code 127, not lowered.
  EXPECT_EQ(ComboLine(h, std::string(48, '\x7f'), 2024).substr(26, 16), std::string(16, '\x7f'));
}

// A horse without a record still gets a line of full width: blanks, with sixteen characters of
// code 127 in the partner columns.
TEST(CombinationLine, MissingHorseShowsOnlyTheUnknownPartnerMark) {
  const std::string line = MissingHorseLine();
  ASSERT_EQ(line.size(), 60u);
  EXPECT_EQ(line.substr(0, 26), std::string(26, ' '));
  EXPECT_EQ(line.substr(26, 16), std::string(16, '\x7f'));
  EXPECT_EQ(line.substr(42), std::string(18, ' '));
}

// Caption, label and name speak of the person whose list is shown. The check box and the first
// sort item name the other role, that of the partner on each line. The name keeps its trailing
// blanks.
TEST(CombinationCaptions, TrainerAndJockey) {
  const std::string name = "SMITH JOHN      ";
  const ComboCaptions t = CombinationCaptions(ComboKind::Trainer, name);
  EXPECT_EQ(t.Caption, "Trainer =  SMITH JOHN      ");
  EXPECT_EQ(t.HumanLabel, "Trainer Combos");
  EXPECT_EQ(t.HumanName, name);
  EXPECT_EQ(t.HumanCheckBox, "Jockey");
  EXPECT_EQ(t.RadioSortItem1, "Jockey");
  const ComboCaptions j = CombinationCaptions(ComboKind::Jockey, name);
  EXPECT_EQ(j.Caption, "Jockey =  SMITH JOHN      ");
  EXPECT_EQ(j.HumanLabel, "Jockey Combos");
  EXPECT_EQ(j.HumanCheckBox, "Trainer");
  EXPECT_EQ(j.RadioSortItem1, "Trainer");
}

TEST(ComboPreselection, MiddleAtMostTwentyThreeOrTheMarkedHorse) {
  struct Case {
    // mark is a position counted from 1 and expected an index from 0, so mark 37 gives 36. With
    // mark 0 the index is count / 2, at most 23: 45 gives 22 and 60 gives 23. The limit does not
    // touch a marked horse, as 280 of 300 gives 279, and an empty list gives -1.
    int count, mark, expected;
  };
  const Case cases[] = {
      {40, 37, 36}, {60, 0, 23}, {9, 0, 4}, {46, 0, 23}, {47, 0, 23},
      {45, 0, 22},  {1, 0, 0},   {1, 1, 0}, {0, 0, -1},  {300, 280, 279},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ComboPreselection(c.count, c.mark), c.expected) << c.count << " " << c.mark;
  }
}

}  // namespace
}  // namespace hoofline
