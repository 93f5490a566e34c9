/*
 * Builds small worlds in memory and compares the horse, person and horse-list files with numbers
 * worked out by hand. An index file opens with a header of two counts, then holds the main run
 * sorted by name and after it the added run, sorted on its own. A map file is indexed by the
 * horse's or person's number and gives a record number, with 0 for a number nobody has. The two
 * must agree, so a change in sort order shows up in both.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dbwriter/database_writer.h"
#include "dbwriter/packed_name_writer.h"
#include "tests/dbwriter/file_bytes.h"

namespace hoofline::dbwriter {
namespace {

using namespace testbytes;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

Horse MakeHorse(const std::string& name, std::uint32_t number, bool added = false) {
  Horse h;
  h.name = name;
  h.number = number;
  h.added = added;
  return h;
}

Person MakePerson(const std::string& name, std::uint16_t number, bool added = false) {
  Person p;
  p.name = name;
  p.number = number;
  p.added = added;
  return p;
}

TEST(HorseFiles, RecordsSortByNameWithinEachRunAndTheMapPointsAtThem) {
  World world;
  // Within each run the name order differs from both the input order and the number order, so
  // neither can pass for it by accident. AARDVARK would come first of all if the runs were sorted
  // together.
  world.horses = {MakeHorse("ZULU", 5), MakeHorse("ALPHA", 9), MakeHorse("MIKE", 2),
                  MakeHorse("BRAVO", 3, true), MakeHorse("AARDVARK", 4, true)};
  world.horses[0].foaled = 41;
  const DatabaseImage image = BuildDatabase(world);
  const auto& idx = image.Bytes("HORSE.IDX");
  ASSERT_EQ(idx.size(), 6u * 32);
  // Two 32-bit counts: three horses in the main run, two in the added run.
  EXPECT_THAT(Slice(idx, 0, 8), ElementsAre(3, 0, 0, 0, 2, 0, 0, 0));
  EXPECT_THAT(Slice(idx, 8, 24), ::testing::Each(0));
  const std::uint32_t numbers[] = {9, 2, 5, 4, 3};  // ALPHA MIKE ZULU | AARDVARK BRAVO
  for (std::size_t n = 1; n <= 5; ++n) EXPECT_EQ(LE32(idx, n * 32 + 16), numbers[n - 1]) << n;
  EXPECT_THAT(Slice(idx, 32, 16), ElementsAreArray(PackName("ALPHA", 24, 16, "t")));
  // A horse without starts: no LastRace, no people.
  EXPECT_THAT(Slice(idx, 32 + 20, 12), ElementsAre(0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_EQ(idx[3 * 32 + 31], 41);

  const auto& map = image.Bytes("HORSE.MAP");
  ASSERT_EQ(map.size(), 10u * 4);  // records 0..9, the highest number
  // The inverse of the list above: horse 9 is in record 1 and horse 5 in record 3, while 0 marks
  // numbers without a horse.
  const std::uint32_t records[] = {0, 0, 2, 5, 4, 3, 0, 0, 0, 1};
  for (std::size_t h = 0; h < 10; ++h) EXPECT_EQ(LE32(map, h * 4), records[h]) << h;
  // The layout is indexed by position in the world, not by number: horses[3] is BRAVO, the last
  // record of the added run.
  EXPECT_EQ(image.layout.horseRecord[3], 5u);
}

TEST(PersonFiles, IndexMapAndHeaderCountsAreSixteenBit) {
  World world;
  world.jockeys = {MakePerson("SMITH JOHN A", 12), MakePerson("ADAMS ROSE", 3),
                   MakePerson("DOE JANE", 7, true)};
  world.jockeys[0].storedFlags = 0x4000;
  const DatabaseImage image = BuildDatabase(world);
  const auto& idx = image.Bytes("jockey.IDX");
  ASSERT_EQ(idx.size(), 4u * 32);
  EXPECT_THAT(Slice(idx, 0, 4), ElementsAre(2, 0, 1, 0));
  EXPECT_THAT(Slice(idx, 4, 28), ::testing::Each(0));
  EXPECT_THAT(Slice(idx, 32, 30), ElementsAreArray(PackName("ADAMS ROSE", 48, 30, "t")));
  EXPECT_EQ(LE16(idx, 32 + 30), 3);
  // SMITH sorts after ADAMS and so is record 2, at byte 64. Flag and number share one 16-bit
  // field, 0x400C here, which works because the flags stay outside the number's bits.
  EXPECT_EQ(LE16(idx, 64 + 30), 0x4000 | 12);  // the stored flags travel with the number
  EXPECT_EQ(LE16(idx, 96 + 30), 7);

  const auto& map = image.Bytes("jockey.MAP");
  ASSERT_EQ(map.size(), 13u * 2);
  EXPECT_EQ(LE16(map, 3 * 2), 1);
  EXPECT_EQ(LE16(map, 7 * 2), 3);
  EXPECT_EQ(LE16(map, 12 * 2), 2);
  EXPECT_EQ(LE16(map, 0), 0);
  EXPECT_EQ(LE16(map, 5 * 2), 0);
  // No trainers: the trainer files still exist, with an empty header.
  EXPECT_THAT(image.Bytes("trainer.IDX"), ElementsAreArray(std::vector<std::uint8_t>(32, 0)));
  // Just the 16-bit entry for number 0.
  EXPECT_EQ(image.Bytes("trainer.MAP").size(), 2u);
}

TEST(PersonFiles, HorseListsFollowTheHorseRecordsInWorldOrder) {
  World world;
  world.trainers = {MakePerson("BARN TWO", 2), MakePerson("BARN ONE", 1), MakePerson("IDLE", 4)};
  for (std::uint32_t h : {10u, 11u, 12u, 13u}) {
    // The names run from HA to HD, in letters because the packed alphabet has no digits.
    world.horses.push_back(MakeHorse("H" + std::string(1, static_cast<char>('A' + h - 10)), h));
  }
  world.horses[0].trainer = 2;
  world.horses[1].trainer = 1;
  world.horses[2].trainer = 2;
  world.horses[3].trainer = 3;  // a trainer without a record: listed nowhere
  const DatabaseImage image = BuildDatabase(world);
  const auto& lists = image.Bytes("Barn.IDX");
  // Record 0 holds a ListCount of 0; then the lists by number: 1: [11], 2: [10, 12], 4: [].
  const std::uint32_t expected[] = {0, 1, 11, 2, 10, 12, 0};
  ASSERT_EQ(lists.size(), 7u * 4);
  for (std::size_t n = 0; n < 7; ++n) EXPECT_EQ(LE32(lists, n * 4), expected[n]) << n;
  const auto& starts = image.Bytes("Barn.MAP");
  ASSERT_EQ(starts.size(), 5u * 4);
  // Trainer 3 has no record and gets 0. Trainer 4 has no horses but still gets a start, 6, because
  // an empty list takes one record for its count.
  const std::uint32_t listStart[] = {0, 1, 3, 0, 6};
  for (std::size_t t = 0; t < 5; ++t) EXPECT_EQ(LE32(starts, t * 4), listStart[t]) << t;
  EXPECT_EQ(image.layout.trainerListStart[0], 3u);
  EXPECT_EQ(image.Bytes("Jock.IDX"), std::vector<std::uint8_t>(4, 0));
  EXPECT_EQ(image.Bytes("Jock.MAP"), std::vector<std::uint8_t>(4, 0));
}

TEST(PersonFiles, ExplicitListsAndRecentListsOnly) {
  World world;
  world.jockeys = {MakePerson("RIDER", 1), MakePerson("LISTED", 2)};
  // An explicit list replaces the one gathered from the horse records and is not filtered: 999
  // belongs to no horse here and is written all the same.
  world.jockeys[1].horses = std::vector<std::uint32_t>{999, 5};  // any numbers, in this order
  for (std::uint32_t h = 1; h <= 3; ++h) {
    Horse horse = MakeHorse(std::string(1, static_cast<char>('A' + h)), h);
    horse.jockey = 1;
    horse.lastRace = MakeKey(static_cast<std::uint16_t>(100 * h), 2, 1, 1);
    world.horses.push_back(horse);
  }
  WriteOptions options;
  // The limit itself counts as recent, so horse 2, which last ran on day 200, stays in the list.
  options.listsSinceDay = 200;  // horse 1 last ran on day 100: left out
  const DatabaseImage image = BuildDatabase(world, options);
  const auto& lists = image.Bytes("Jock.IDX");
  const std::uint32_t expected[] = {0, 2, 2, 3, 2, 999, 5};
  ASSERT_EQ(lists.size(), 7u * 4);
  for (std::size_t n = 0; n < 7; ++n) EXPECT_EQ(LE32(lists, n * 4), expected[n]) << n;
}

TEST(PersonFiles, ListFilesMayFillAllSixteenBitsOfRecordNumbers) {
  World world;
  world.jockeys = {MakePerson("BUSY", 1)};
  // Record 0, the count and the 65534 horses end at record number 65535, the largest that 16 bits
  // can hold.
  world.jockeys[0].horses = std::vector<std::uint32_t>(65534, 7);  // 1 + 1 + 65534 = 65536
  EXPECT_EQ(BuildDatabase(world).Bytes("Jock.IDX").size(), 65536u * 4);
}

}  // namespace
}  // namespace hoofline::dbwriter
