#include "viewer/database/horses.h"

#include <gtest/gtest.h>

#include "raw_fixture.h"
#include "viewer/database/database_error.h"

namespace hoofline {
namespace {

using testing::HorseSpec;
using testing::WriteHorses;

const std::string kLongName = "DANCING QUEEN OF THE MAY";  // 24 characters

class HorseFindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Main run 1..5, added run 6..7 (one name sorting before the whole main run).
    WriteHorses(files_,
                {{"BANJO", 11}, {"CASPER", 12}, {kLongName, 13}, {"MAPLE", 14}, {"ZORRO", 15}},
                {{"AARDVARK", 16}, {"MAPLE LEAF", 17}});
    horses_.HorseOpen(files_);
    horses_.SetSearchTrace(&trace_);
  }
  HorseFound Find(const std::string& name) { return horses_.HorseFind(name); }

  MemoryDatabase files_;
  Horses horses_;
  SearchTrace trace_;
};

TEST_F(HorseFindTest, Finds) {
  struct Case {
    std::string name;
    std::int32_t position;
  };
  const Case cases[] = {
      {"BANJO" + std::string(19, ' '), 1},       // first record of the main run
      {"ZORRO" + std::string(19, ' '), 5},       // last record of the main run
      {kLongName, 3},                            // all 24 characters
      {kLongName.substr(0, 23), 3},              // a 23-character prefix
      {"casper" + std::string(18, ' '), 2},      // lower case
      {"AARDVARK" + std::string(16, ' '), 6},    // added run, sorts before the whole main run
      {"MAPLE LEAF" + std::string(14, ' '), 7},  // added run
      {"MAPLE" + std::string(19, ' '), 4},
  };
  for (const Case& c : cases) {
    const HorseFound found = Find(c.name);
    EXPECT_EQ(found.record, c.position) << c.name;
    EXPECT_EQ(found.horse.Horse(), 10 + c.position) << "the found record comes with it";
  }
}

TEST_F(HorseFindTest, MissesGiveTheLastMainRunPosition) {
  struct Case {
    std::string name;
    std::int32_t record, nearest;
  };
  const Case cases[] = {
      {kLongName + "S", 0, 3},                      // 25 characters never match
      {"ZZZ" + std::string(21, ' '), 0, 5},         // after every name: the end of the main run
      {"AAA" + std::string(21, ' '), 0, 1},         // before every name
      {"CAT" + std::string(21, ' '), 0, 3},         // between CASPER (2) and DANCING (3)
      {"DELTA" + std::string(19, ' '), 0, 3},       // between DANCING (3) and MAPLE (4)
      {"MAPLE LEAF" + std::string(14, ' '), 7, 0},  // found in the added run after a main miss
      {std::string(24, ' '), 0, 1},  // blanks never match the low sentinel of the added run
  };
  for (const Case& c : cases) {
    const HorseFound found = Find(c.name);
    EXPECT_EQ(found.record, c.record) << c.name;
    if (c.record == 0) {
      EXPECT_EQ(found.nearest, c.nearest) << c.name;
      EXPECT_EQ(found.horse.Horse(), 0) << c.name << ": no record comes with a miss";
    }
  }
}

TEST_F(HorseFindTest, ProbesFollowTheHalvingPath) {
  // Main run 1..5 under start 0x40000: sentinels down to 8, then 4, 2, 3 (or 6, 5 ...).
  Find("CASPER" + std::string(18, ' '));
  EXPECT_EQ(trace_.positions, (std::vector<std::int64_t>{4, 2}));
  trace_.positions.clear();
  Find("ZZZ");
  // Main pass 4, 5 (6 and 7 are high sentinels for it); added pass 6..7 probes 7 only... via 8.
  EXPECT_EQ(std::vector<std::int64_t>(trace_.positions.begin(), trace_.positions.begin() + 2),
            (std::vector<std::int64_t>{4, 5}));
  for (std::int64_t p : trace_.positions) EXPECT_GE(p, 1);
}

TEST(HorseStore, NamesByNumber) {
  MemoryDatabase files;
  WriteHorses(files, {{"BANJO", 3, 0x12345678, 0x8005, 0xC006, 0x8A}, {"CASPER", 5}}, {});
  Horses horses;
  horses.HorseOpen(files);
  EXPECT_EQ(horses.HorseMapRead(3), 1);
  EXPECT_EQ(horses.HorseMapRead(4), 0);
  EXPECT_EQ(UnpackName(horses.HorseName(3), 24, 24), "BANJO" + std::string(19, ' '));
  EXPECT_EQ(horses.HorseName(3).size(), 16u);
  const std::optional<HorseRecord> banjo = horses.HorseOf(3);
  ASSERT_TRUE(banjo.has_value());
  EXPECT_EQ(banjo->Horse(), 3);
  EXPECT_EQ(banjo->LastRace(), 0x12345678u);
  EXPECT_EQ(banjo->Trainer(), 0x8005);
  EXPECT_EQ(banjo->TrainerNumber(), 5);
  EXPECT_EQ(banjo->Jockey(), 0xC006);
  EXPECT_EQ(banjo->JockeyNumber(), 6);
  EXPECT_EQ(banjo->FoalingOffset(), 10);
  EXPECT_TRUE(banjo->AgeMark());
  // An entry of 0 gives no record and an empty name.
  EXPECT_EQ(horses.HorseName(4), "");
  EXPECT_FALSE(horses.HorseOf(4).has_value());
  EXPECT_EQ(horses.HorseName(0), "");
  EXPECT_FALSE(horses.HorseOf(0).has_value());
  // Beyond the end of HORSE.MAP: an error naming the file.
  try {
    horses.HorseName(6);
    FAIL() << "expected DatabaseError";
  } catch (const DatabaseError& e) {
    EXPECT_EQ(std::string(e.what()),
              testing::InFolder(files.Folder(),
                                "HORSE.MAP: record 6 is past the end of the file (6 records)"));
  }
  EXPECT_THROW(horses.HorseMapRead(-1), DatabaseError);
}

TEST(HorseStore, NumbersFrom80000AreNoHorse) {
  MemoryDatabase files;
  WriteHorses(files, {{"BANJO", 0x80000}, {"CASPER", 0x7FFFF}}, {});
  Horses horses;
  horses.HorseOpen(files);
  EXPECT_EQ(horses.HorseMapRead(0x80000), 1);
  EXPECT_EQ(horses.HorseName(0x80000), "");
  EXPECT_FALSE(horses.HorseOf(0x80000).has_value());
  EXPECT_EQ(UnpackName(horses.HorseName(0x7FFFF), 6, 24), "CASPER");
}

TEST(HorseStore, EmptyRunsAndOpenClose) {
  MemoryDatabase files;
  WriteHorses(files, {}, {{"BANJO", 1}});
  Horses horses;
  horses.HorseOpen(files);
  EXPECT_TRUE(horses.IsOpen());
  EXPECT_EQ(horses.MainCount(), 0);
  EXPECT_EQ(horses.AddedCount(), 1);
  EXPECT_EQ(horses.HorseFind("BANJO").record, 1);
  // A miss with an empty main run ends on position 1 of its sentinel walk.
  const HorseFound casper = horses.HorseFind("CASPER");
  EXPECT_EQ(casper.record, 0);
  EXPECT_EQ(casper.nearest, 1);
  horses.HorseClose();
  EXPECT_FALSE(horses.IsOpen());
  EXPECT_FALSE(horses.IdxFile().IsOpen());
  EXPECT_FALSE(horses.MapFile().IsOpen());
}

}  // namespace
}  // namespace hoofline
