/*
 * Pins the fixed-width texts that the viewer's track, surface and condition lookups return. Codes
 * are 3 characters, names 15 and condition words 4, padded with blanks or cut, so callers can line
 * them up in columns. Out-of-range track numbers and condition indexes wrap instead of failing.
 */
#include "viewer/database/tracks.h"

#include <gtest/gtest.h>

#include <string>

namespace hoofline {
namespace {

// A track number counts modulo 128, so 130 gives the texts of track 2. A number with no track of
// its own, such as 100, has its digits as code and a blank name.
TEST(TrackTable, CodesAndNames) {
  struct Case {
    unsigned track;
    const char* code;
    std::string name;
  };
  const Case cases[] = {
      {0, "000", std::string(15, '-')},
      {1, "APx", "Arlington Park "},
      {2, "Aqu", "Aqueduct" + std::string(7, ' ')},
      {64, "Ril", "Rillito" + std::string(8, ' ')},
      {70, "Son", "Sonoita" + std::string(8, ' ')},
      {85, "Far", "Fargo Horse Par"},
      {99, "Leg", "Legacy Downs   "},
      {100, "100", std::string(15, ' ')},
      {127, "127", std::string(15, ' ')},
      {128, "000", std::string(15, '-')},
      {130, "Aqu", "Aqueduct" + std::string(7, ' ')},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TrackCode(c.track), c.code) << c.track;
    EXPECT_EQ(TrackName(c.track), c.name) << c.track;
  }
}

TEST(TrackTable, EveryEntryIs28Characters) {
  for (unsigned n = 0; n < 128; ++n) {
    const std::string& entry = TrackEntry(n);
    ASSERT_EQ(entry.size(), 28u) << n;
    EXPECT_EQ(TrackCode(n).size(), 3u);
    EXPECT_EQ(TrackName(n).size(), 15u);
  }
  // An entry is a 3-character code, one separator and 24 characters of name, of which TrackName
  // returns the first 15.
  EXPECT_EQ(TrackEntry(0), "000@------------------------");
  EXPECT_EQ(TrackEntry(97), "FtP~Fort Pierre" + std::string(13, ' '));
  EXPECT_EQ(TrackEntry(100), "100@" + std::string(24, ' '));
}

TEST(SurfaceChar, MarksAndStar) {
  struct Case {
    std::uint8_t byte;
    char mark;
  };
  // Bit 5 gives the star whatever the other bits are; otherwise the low two bits choose the mark.
  // 0xC2 has low bits 2 and gives 'i', and 0x1C has low bits 0 and gives a blank.
  const Case cases[] = {{0x00, ' '}, {0x01, 'T'}, {0x02, 'i'}, {0x03, 't'}, {0x21, '*'},
                        {0x20, '*'}, {0x1C, ' '}, {0x23, '*'}, {0xC2, 'i'}};
  for (const Case& c : cases) EXPECT_EQ(SurfaceChar(c.byte), c.mark) << int{c.byte};
}

TEST(ConditionWord, BothRows) {
  const char* dirt[] = {"fast", "good", "slop", "mud ", "slow", "frzn", "hvy ", "wfst"};
  const char* turf[] = {"firm", "good", "yldg", "soft", "hard", "-5->", "-6->", "-7->"};
  for (unsigned i = 0; i < 8; ++i) {
    EXPECT_EQ(ConditionWord(0, i), dirt[i]);
    EXPECT_EQ(ConditionWord(1, i), turf[i]);
  }
  EXPECT_EQ(ConditionWord(1, 2), "yldg");
  EXPECT_EQ(ConditionWord(0, 3), "mud ");
  EXPECT_EQ(ConditionWord(0, 8 + 3), "mud ");  // the index is taken modulo 8
}

}  // namespace
}  // namespace hoofline
