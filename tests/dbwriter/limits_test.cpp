/*
 * Checks that a world the files cannot hold stops with a WriterError whose message names the
 * problem. The first test takes a small valid world, applies one change per table row and looks
 * for a fragment of the message. The second finds the exact race at which CHART.IDX grows out of
 * reach; it calls PlanWorld directly, since the record numbers are already settled there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "dbwriter/database_writer.h"
#include "dbwriter/world_plan.h"
#include "dbwriter/writer_error.h"

namespace hoofline::dbwriter {
namespace {

using ::testing::HasSubstr;

// This world must build without error, because each row relies on its own change being the only
// thing wrong. The horse, trainer and jockey all have number 1, so appending a copy of one of them
// is enough to make a duplicate.
World OneRaceWorld() {
  World world;
  Race race;
  race.day = 1000;
  race.track = 2;
  race.number = 1;
  Starter s;
  s.horse = 1;
  race.starters = {s};
  world.races.push_back(race);
  Horse h;
  h.name = "OK";
  h.number = 1;
  world.horses.push_back(h);
  Person p;
  p.name = "PERSON";
  p.number = 1;
  world.trainers.push_back(p);
  world.jockeys.push_back(p);
  return world;
}

TEST(WriterLimits, BrokenWorldsStopWithAMessage) {
  // Many rows sit just past a limit, such as 30 starters against 29. A horse-list file needs two
  // records more than the list has horses, one for record 0 and one for the count, so 65535 horses
  // need 65537 records and 70000 need 70002.
  const struct {
    const char* what;
    std::function<void(World&)> breakIt;
    const char* message;
  } table[] = {
      {"30 starters",
       [](World& w) {
         w.races[0].starters.resize(30);
         // The starters added by resize all have the same horse number, which is an error of its
         // own; distinct numbers leave the field size as the fault to report.
         for (std::uint32_t i = 0; i < 30; ++i) w.races[0].starters[i].horse = i + 1;
       },
       "30 starters; a race block holds at most 29"},
      {"starter horse 0x80000", [](World& w) { w.races[0].starters[0].horse = 0x80000; },
       "horse number 524288 is not below 0x80000"},
      {"starter trainer", [](World& w) { w.races[0].starters[0].trainer = 0x8000; },
       "trainer number 32768 is above 0x7FFF"},
      {"starter jockey", [](World& w) { w.races[0].starters[0].jockey = 0x4000; },
       "jockey number 16384 is above 0x3FFF"},
      {"horse twice in a race",
       [](World& w) { w.races[0].starters.push_back(w.races[0].starters[0]); },
       "horse 1 starts twice in the race"},
      {"day 0xFFFF", [](World& w) { w.races[0].day = 0xFFFF; }, "day 65535"},
      {"track 128", [](World& w) { w.races[0].track = 128; }, "track numbers are 0..127"},
      {"race 0", [](World& w) { w.races[0].number = 0; }, "race numbers are 1..15"},
      {"race 16", [](World& w) { w.races[0].number = 16; }, "race numbers are 1..15"},
      {"same race twice",
       [](World& w) {
         w.races.push_back(w.races[0]);
         // The copy goes into the added run, so the duplicate has to be found across the two runs
         // and not just inside one.
         w.races[1].added = true;
       },
       "race 1 (day 1000, track 2, race 1): the same race as race 0"},
      {"horse number 0", [](World& w) { w.horses[0].number = 0; }, "horse numbers are 1..0x7FFFF"},
      {"horse number 0x80000", [](World& w) { w.horses[0].number = 0x80000; },
       "horse numbers are 1..0x7FFFF"},
      {"horse number twice", [](World& w) { w.horses.push_back(w.horses[0]); },
       "horse number 1 is used twice"},
      {"horse name lower case", [](World& w) { w.horses[0].name = "Ok"; }, "0x6B at position 2"},
      {"horse name 25", [](World& w) { w.horses[0].name = std::string(25, 'A'); },
       "the field holds 24"},
      {"foaled 128", [](World& w) { w.horses[0].foaled = 128; }, "foaling offset is 0..127"},
      {"horse record trainer", [](World& w) { w.horses[0].trainer = 0x8000; },
       "trainer number above 0x7FFF"},
      {"jockey number 0x4000", [](World& w) { w.jockeys[0].number = 0x4000; },
       "jockey numbers are 1..16383"},
      {"trainer number 0", [](World& w) { w.trainers[0].number = 0; },
       "trainer numbers are 1..32767"},
      {"trainer number twice", [](World& w) { w.trainers.push_back(w.trainers[0]); },
       "number 1 is used twice"},
      {"flags inside the mask", [](World& w) { w.jockeys[0].storedFlags = 0x2000; },
       "stored flags must lie outside the number mask"},
      {"person name 49", [](World& w) { w.jockeys[0].name = std::string(49, 'A'); },
       "the field holds 48"},
      {"Jock.IDX over 65536",
       [](World& w) { w.jockeys[0].horses = std::vector<std::uint32_t>(65535, 1); },
       "Jock.IDX: the horse lists need 65537 records"},
      {"Barn.IDX over 65536",
       [](World& w) { w.trainers[0].horses = std::vector<std::uint32_t>(70000, 1); },
       "Barn.IDX: the horse lists need 70002 records"},
  };
  for (const auto& row : table) {
    // A fresh world for each row keeps one row's damage out of the next.
    World world = OneRaceWorld();
    // Shows that the world builds before the change, so the error that follows comes from breakIt.
    ASSERT_NO_THROW(BuildDatabase(world)) << row.what;
    row.breakIt(world);
    try {
      BuildDatabase(world);
      // Records the failure without leaving the loop, so the remaining rows still run.
      ADD_FAILURE() << row.what << ": no error";
    } catch (const WriterError& e) {
      EXPECT_THAT(e.what(), HasSubstr(row.message)) << row.what;
    }
  }
}

TEST(WriterLimits, ChartIdxPastChartFindsReachIsRefusedUnlessAllowed) {
  // 29 starters make 32-record blocks starting at 1 + 32 k. Race 131071 starts at 0x3FFFE1 and
  // its last starter is record 0x3FFFFE: still found. Race 131072 would start at 4194305.
  World world;
  Race race;
  race.track = 1;
  race.starters.resize(29);
  for (std::uint32_t i = 0; i < 29; ++i) race.starters[i].horse = i + 1;
  // The indices run to 131072, one race past the last that fits: 1 + 32 * 131072 = 4194305.
  const std::size_t races = 131073;
  world.races.reserve(races);
  for (std::size_t r = 0; r < races; ++r) {
    // Fifteen races a day is the most that race numbers allow and keeps every race distinct. Index
    // 131072 is 15 * 8738 + 2, so it falls on day 8738 as race 3, as the message below says.
    race.day = static_cast<std::uint16_t>(r / 15);
    race.number = static_cast<unsigned>(r % 15) + 1;
    world.races.push_back(race);
  }
  try {
    PlanWorld(world, {});
    ADD_FAILURE() << "no error";
  } catch (const WriterError& e) {
    EXPECT_THAT(e.what(), HasSubstr("CHART.IDX: race 131072 (day 8738, track 1, race 3) would "
                                    "start at record 4194305"));
    EXPECT_THAT(e.what(), HasSubstr("ChartFind cannot reach records from 4194304 (0x400000) on"));
  }
  WriteOptions allow;
  allow.allowChartRecordsBeyondFindReach = true;
  // Record 0 and 32 records for each race: 1 + 32 * 131073 = 4194337.
  EXPECT_EQ(PlanWorld(world, allow).chartIdxRecords, 1u + 32u * races);

  // Dropping the one race too many makes the plan pass with default options. The last block then
  // starts at 1 + 32 * 131071 = 4194273, which is 0x3FFFE1.
  world.races.pop_back();
  const WorldPlan plan = PlanWorld(world, {});
  EXPECT_EQ(plan.raceHeaderRecord.back(), 0x3FFFE1u);
}

}  // namespace
}  // namespace hoofline::dbwriter
