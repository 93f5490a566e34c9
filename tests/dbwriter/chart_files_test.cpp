/*
 * Builds small worlds in memory, runs BuildDatabase on them and checks the bytes of CHART.MAP,
 * CHART.IDX and HORSE.IDX. CHART.MAP has 8-byte records: a first one with the two run counts, then
 * a race key and the record number of that race's header. CHART.IDX has 32-byte records, with
 * record 0 left zero and each race a block of header, starters, class record and end record, so a
 * race with n starters takes n + 3. The image's layout gives the places of races by their index in
 * world.races, which lets a test find a block after sorting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dbwriter/database_writer.h"
#include "tests/dbwriter/file_bytes.h"

namespace hoofline::dbwriter {
namespace {

using namespace testbytes;
using ::testing::ElementsAre;

// The multi-byte values have unequal bytes, so a swapped byte order shows in the file. The second
// starter is a copy of the winner with just horse, finish, margin and figureD changed, so its
// other bytes must match the winner's.
Race TwoStarterRace() {
  Race race;
  race.day = 16443;  // 0x403B
  race.track = 2;
  race.number = 5;
  race.distance = 1870;  // 0x074E
  race.surfaceCondition = 0x09;
  race.variant = 108;
  race.winningTime = 7023;  // 0x1B6F
  race.baseFigure = 124;
  race.raceClass = MaidenClaimingClass(40);
  Starter winner;
  winner.horse = 0x12345;
  winner.trainer = 0x7001;
  winner.jockey = 0x3002;
  winner.finish = 1;
  winner.margin = 0;
  winner.figureA = 101;
  winner.figureB = 102;
  winner.figureC = 103;
  winner.figureD = 128;
  Starter second = winner;
  second.horse = 7;
  second.finish = 2;
  second.margin = 6;
  second.figureD = 255;
  race.starters = {winner, second};
  return race;
}

TEST(ChartFiles, OneRaceBlockIsLaidOutRecordByRecord) {
  World world;
  world.races.push_back(TwoStarterRace());
  const DatabaseImage image = BuildDatabase(world);

  const auto& map = image.Bytes("CHART.MAP");
  ASSERT_EQ(map.size(), 16u);
  EXPECT_THAT(Slice(map, 0, 8), ElementsAre(1, 0, 0, 0, 0, 0, 0, 0));  // MainCount 1, AddedCount 0
  // Key big-endian (day 0x403B, RaceWord 0x08A0), RaceRecord 1 little-endian.
  EXPECT_THAT(Slice(map, 8, 8), ElementsAre(0x40, 0x3B, 0x08, 0xA0, 1, 0, 0, 0));

  const auto& idx = image.Bytes("CHART.IDX");
  ASSERT_EQ(idx.size(), 32u * (1 + 2 + 3));  // record 0, header, two starters, class, end
  EXPECT_THAT(Slice(idx, 0, 32), ::testing::Each(0));

  const std::size_t h = 32;
  // After the key come the distance, low byte first, then the surface byte and the variant.
  EXPECT_THAT(Slice(idx, h, 8), ElementsAre(0x40, 0x3B, 0x08, 0xA0, 0x4E, 0x07, 0x09, 108));
  EXPECT_THAT(Slice(idx, h + 8, 18), ::testing::Each(0));
  // The winning time 0x1B6F, low byte first, then the number of starters and the base figure.
  EXPECT_THAT(Slice(idx, h + 26, 6), ElementsAre(0x6F, 0x1B, 2, 124, 0, 0));

  const std::size_t s1 = 64;
  EXPECT_THAT(Slice(idx, s1, 4), ElementsAre(0x40, 0x3B, 0x08, 0xA1));      // EntryIndex 1
  EXPECT_THAT(Slice(idx, s1 + 4, 4), ElementsAre(0xFF, 0xFF, 0xFF, 0xFF));  // no previous start
  // Horse 0x12345 in four bytes, trainer 0x7001 and jockey 0x3002 in two each, all low byte first.
  EXPECT_THAT(Slice(idx, s1 + 8, 8), ElementsAre(0x45, 0x23, 0x01, 0x00, 0x01, 0x70, 0x02, 0x30));
  EXPECT_THAT(Slice(idx, s1 + 16, 10), ::testing::Each(0));
  // Finish, margin and the four figures in the order A to D.
  EXPECT_THAT(Slice(idx, s1 + 26, 6), ElementsAre(1, 0, 101, 102, 103, 128));

  const std::size_t s2 = 96;
  EXPECT_THAT(Slice(idx, s2, 4), ElementsAre(0x40, 0x3B, 0x08, 0xA2));
  EXPECT_EQ(LE32(idx, s2 + 8), 7u);
  EXPECT_THAT(Slice(idx, s2 + 26, 6), ElementsAre(2, 6, 101, 102, 103, 255));

  const std::size_t cls = 128;  // ClassRecord: EntryIndex n + 1, class block in bytes 8..15
  // The class and end records carry on the entry numbering after the starters: with two starters
  // they get 3 and 4, so the key bytes still rise through the block.
  EXPECT_THAT(Slice(idx, cls, 4), ElementsAre(0x40, 0x3B, 0x08, 0xA3));
  EXPECT_THAT(Slice(idx, cls + 8, 8), ElementsAre(1, 0, 160, 0, 0, 0, 0, 0));
  const std::size_t end = 160;  // EndRecord: EntryIndex n + 2
  EXPECT_THAT(Slice(idx, end, 4), ElementsAre(0x40, 0x3B, 0x08, 0xA4));
  EXPECT_THAT(Slice(idx, end + 4, 28), ::testing::Each(0));

  EXPECT_EQ(image.layout.raceHeaderRecord[0], 1u);
  // StarterRecord takes zero-based indexes: the second starter of race 0 is at header 1 + 1 +
  // index 1 = 3.
  EXPECT_EQ(image.layout.StarterRecord(0, 1), 3u);
}

// Bit 9 holds the track's value 64 but is the lowest bit of the track field, so sorting by key
// does not sort by track number. Track 64 has field 1 and comes before track 6, which has field
// 12.
TEST(ChartFiles, TrackSixtyFourAndAboveUseBitNineOfTheRaceWord) {
  World world;
  for (unsigned track : {6u, 70u, 64u}) {
    Race race;
    race.day = 100;
    race.track = track;
    race.number = 1;
    world.races.push_back(race);
  }
  const DatabaseImage image = BuildDatabase(world);
  const auto& map = image.Bytes("CHART.MAP");
  // Sorted by key: track 64 (0x0220), track 6 (0x1820), track 70 (0x1A20).
  EXPECT_EQ(BE32(map, 8), 0x00640220u);
  EXPECT_EQ(BE32(map, 16), 0x00641820u);
  EXPECT_EQ(BE32(map, 24), 0x00641A20u);
}

// The main run comes first and the added run after it, each sorted within itself. The file as a
// whole is not in key order, since day 50 follows day 200, so a lookup has to treat the runs
// separately.
TEST(ChartFiles, MainAndAddedRunsAreEachSortedAndCounted) {
  World world;
  auto add = [&](std::uint16_t day, unsigned number, bool added) {
    Race race;
    race.day = day;
    race.track = 2;
    race.number = number;
    race.added = added;
    race.starters.resize(number);  // a different block length for each race
    // Horse numbers differ from race to race, so no starter here has an earlier start.
    for (unsigned i = 0; i < number; ++i) race.starters[i].horse = 100 * number + i;
    world.races.push_back(race);
  };
  add(300, 3, true);
  add(200, 2, false);
  add(100, 1, false);
  add(50, 4, true);  // an added race may sort before the whole main run
  const DatabaseImage image = BuildDatabase(world);
  const auto& map = image.Bytes("CHART.MAP");
  ASSERT_EQ(map.size(), 5u * 8);
  EXPECT_EQ(LE32(map, 0), 2u);
  EXPECT_EQ(LE32(map, 4), 2u);
  const std::uint16_t days[] = {100, 200, 50, 300};
  for (std::size_t n = 1; n <= 4; ++n) EXPECT_EQ(BE32(map, n * 8) >> 16, days[n - 1]) << n;
  // Blocks follow CHART.MAP order: 1 + (1+3) + (2+3) + (4+3) + (3+3).
  const std::uint32_t starts[] = {1, 5, 10, 17};
  for (std::size_t n = 1; n <= 4; ++n) EXPECT_EQ(LE32(map, n * 8 + 4), starts[n - 1]) << n;
  // The last block starts at 17 and has 3 + 3 records, so the file ends after record 22, which
  // makes 23 with record 0.
  EXPECT_EQ(image.Bytes("CHART.IDX").size(), 23u * 32);
  // Index 3 is the race of day 50, added last to the world but third in the map. Layout indexes
  // follow world.races and not the sorted order.
  EXPECT_EQ(image.layout.raceHeaderRecord[3], 10u);
  EXPECT_EQ(image.layout.raceMapRecord[3], 3u);
  EXPECT_EQ(image.layout.chartMainCount, 2u);
  EXPECT_EQ(image.layout.chartAddedCount, 2u);
}

// A starter's bytes 4..7 hold the key of the same horse's previous start. Races go in as days 500,
// 300, 400, so the chain 500 to 400 to 300 comes out right only if the writer orders each horse's
// starts by day.
TEST(ChartFiles, CareersChainInDayOrderWhateverTheRaceOrder) {
  World world;
  auto add = [&](std::uint16_t day, unsigned track, const std::vector<std::uint32_t>& horses) {
    Race race;
    race.day = day;
    race.track = track;
    race.number = 3;
    for (auto h : horses) {
      Starter s;
      s.horse = h;
      s.trainer = static_cast<std::uint16_t>(day);  // tells the starts apart
      s.jockey = static_cast<std::uint16_t>(track);
      race.starters.push_back(s);
    }
    world.races.push_back(race);
  };
  add(500, 2, {9, 1});  // horse 1 second: entry 2
  add(300, 5, {1});
  add(400, 70, {4, 5, 1});
  Horse horse;
  horse.name = "SAMPLE HORSE";
  horse.number = 1;
  horse.foaled = 40;
  horse.ageMark = true;
  world.horses.push_back(horse);
  const DatabaseImage image = BuildDatabase(world);
  const auto& idx = image.Bytes("CHART.IDX");
  const auto& layout = image.layout;

  // A link names the starter and not just the race. Its entry is the one-based position in the
  // field, so horse 1, third in the day 400 race, gives entry 3.
  const Key k300 = MakeKey(300, 5, 3, 1), k400 = MakeKey(400, 70, 3, 3);
  EXPECT_EQ(BE32(idx, 32 * layout.StarterRecord(1, 0) + 4), kNoRaceKey);
  EXPECT_EQ(BE32(idx, 32 * layout.StarterRecord(2, 2) + 4), k300);
  EXPECT_EQ(BE32(idx, 32 * layout.StarterRecord(0, 1) + 4), k400);
  EXPECT_EQ(BE32(idx, 32 * layout.StarterRecord(0, 0) + 4), kNoRaceKey);  // horse 9's only start

  // The horse record: LastRace is the newest start's starter key; its people come from there.
  const auto& horses = image.Bytes("HORSE.IDX");
  ASSERT_EQ(horses.size(), 64u);
  EXPECT_EQ(LE32(horses, 32 + 16), 1u);
  EXPECT_EQ(BE32(horses, 32 + 20), MakeKey(500, 2, 3, 2));
  // The horse sets no people of its own. Its trainer and jockey are taken from the start on day
  // 500, where the lambda stored the day and the track in their place.
  EXPECT_EQ(LE16(horses, 32 + 24), 500);
  EXPECT_EQ(LE16(horses, 32 + 26), 2);
  // The age mark is bit 7 and the foaling offset lies below it, so both share this byte.
  EXPECT_EQ(horses[32 + 31], 0x80 | 40);
}

// This is the horse's only start, so the computed link would be kNoRaceKey. A value set by the
// caller is written as given, even when no race in the world has that key.
TEST(ChartFiles, OverridesReplaceTheComputedChain) {
  World world;
  Race race;
  race.day = 10;
  race.track = 1;
  race.number = 1;
  Starter s;
  s.horse = 3;
  s.previousRace = 0x01020304u;
  race.starters = {s};
  world.races.push_back(race);
  Horse h;
  h.name = "A";
  h.number = 3;
  h.lastRace = 0x0A0B0C0Du;
  h.trainer = 77;
  h.jockey = 88;
  world.horses.push_back(h);
  const DatabaseImage image = BuildDatabase(world);
  EXPECT_EQ(BE32(image.Bytes("CHART.IDX"), 64 + 4), 0x01020304u);
  const auto& horses = image.Bytes("HORSE.IDX");
  // The last race's key is stored high byte first, but trainer 77 and jockey 88 low byte first.
  EXPECT_THAT(Slice(horses, 32 + 20, 8), ElementsAre(0x0A, 0x0B, 0x0C, 0x0D, 77, 0, 88, 0));
}

// Block order and map order are independent: the map stays sorted for lookups and its record
// numbers point to wherever the blocks lie. Code that takes the next map record's block to be the
// next one in CHART.IDX would fail on such a database.
TEST(ChartFiles, NewestRacesFirstReordersOnlyTheBlocks) {
  World world;
  for (std::uint16_t day : {200, 100, 300}) {
    Race race;
    race.day = day;
    race.track = 2;
    race.number = 1;
    race.starters.resize(day / 100);  // blocks of 4, 5 and 6 records
    for (std::size_t i = 0; i < race.starters.size(); ++i) {
      race.starters[i].horse = static_cast<std::uint32_t>(i + 1);
    }
    world.races.push_back(race);
  }
  WriteOptions options;
  options.newestRacesFirst = true;
  const DatabaseImage image = BuildDatabase(world, options);
  // Day 300 (6 records) at 1, day 200 (5) at 7, day 100 (4) at 12; CHART.MAP stays sorted.
  EXPECT_EQ(image.layout.raceHeaderRecord[2], 1u);
  EXPECT_EQ(image.layout.raceHeaderRecord[0], 7u);
  EXPECT_EQ(image.layout.raceHeaderRecord[1], 12u);
  const auto& map = image.Bytes("CHART.MAP");
  EXPECT_EQ(BE32(map, 8) >> 16, 100u);
  EXPECT_EQ(LE32(map, 12), 12u);
  // The third map record, day 300, starts at byte 24, and its record number follows the four key
  // bytes.
  EXPECT_EQ(LE32(map, 28), 1u);
  const auto& idx = image.Bytes("CHART.IDX");
  EXPECT_EQ(BE32(idx, 32 * 1), MakeKey(300, 2, 1, 0));
  EXPECT_EQ(BE32(idx, 32 * 7), MakeKey(200, 2, 1, 0));
  // Horse 1 ran on all three days: the chain does not depend on where the blocks are.
  EXPECT_EQ(BE32(idx, 32 * 2 + 4), MakeKey(200, 2, 1, 1));
  EXPECT_EQ(BE32(idx, 32 * 8 + 4), MakeKey(100, 2, 1, 1));
  // Record 0 plus blocks of 6, 5 and 4 records make 16, the same size as in the sorted order.
  EXPECT_EQ(idx.size(), 32u * 16);
}

}  // namespace
}  // namespace hoofline::dbwriter
