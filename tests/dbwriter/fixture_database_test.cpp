/*
 * Expands a few short start descriptions into a full database and checks the written bytes, then
 * checks that a temporary folder cleans up after itself. People are added before the horses, whose
 * options take the returned numbers. Horses that give the same day and race number meet in one
 * race, and building fills the empty places with rivals. Record positions come from the image's
 * layout, not from fixed offsets.
 */
#include "tests/support/fixture_database.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "dbwriter/packed_name_writer.h"
#include "tests/dbwriter/file_bytes.h"
#include "tests/support/temp_dir.h"

namespace hoofline::fixture {
namespace {

using namespace dbwriter::testbytes;
using dbwriter::MakeKey;

TEST(FixtureDatabase, QuickStartsMakeRacesWithRivalsAndChainTheCareer) {
  FixtureDatabase db;
  const auto t1 = db.AddTrainer("TRAINER ONE");
  const auto t2 = db.AddTrainer("TRAINER TWO");
  const auto j = db.AddJockey("JOCKEY ONE");
  // The first start names no trainer and so gets the horse's own, t1; the second overrides it with
  // t2.
  const auto horse =
      db.AddHorse("SAMPLE HORSE", {.foaledYear = 2020, .ageMark = true, .trainer = t1, .jockey = j},
                  {{.day = Day(2024, 1, 5),
                    .race = 5,
                    .finish = 1,
                    .margin = 9,
                    .figureD = 128,
                    .baseFigure = 124},
                   {.day = Day(2023, 12, 8), .race = 7, .finish = 4, .margin = 13, .trainer = t2},
                   {.day = Day(2023, 11, 10), .race = 3, .finish = 2, .fieldSize = 12}});
  // Day and race number match the first start above, so this horse joins that race: three races in
  // all, not four.
  const auto other =
      db.AddHorse("OTHER HORSE", {}, {{.day = Day(2024, 1, 5), .race = 5, .finish = 3}});
  EXPECT_EQ(horse, 1u);
  EXPECT_EQ(other, 2u);
  ASSERT_EQ(db.World().races.size(), 3u);

  const auto image = db.Build();
  const auto& w = db.World();
  const auto& idx = image.Bytes("CHART.IDX");
  const auto& layout = image.layout;
  // Race 0 (5 Jan): SAMPLE HORSE won, OTHER HORSE third, rivals elsewhere; the runner-up's margin
  // is what the winner won by.
  const auto winner = 32 * layout.StarterRecord(0, 0);
  // A record is 32 bytes, so record number times 32 is its byte offset. In a starter record, bytes
  // 8..11 hold the horse, 12..13 the trainer, 26 the finish and 31 the figure.
  EXPECT_EQ(LE32(idx, winner + 8), horse);
  EXPECT_EQ(LE16(idx, winner + 12), t1);
  EXPECT_EQ(idx[winner + 26], 1);
  EXPECT_EQ(idx[winner + 31], 128);
  EXPECT_EQ(idx[32 * layout.StarterRecord(0, 1) + 27], 9);
  EXPECT_EQ(LE32(idx, 32 * layout.StarterRecord(0, 2) + 8), other);
  EXPECT_EQ(idx[32 * layout.raceHeaderRecord[0] + 28], 8);
  EXPECT_EQ(idx[32 * layout.raceHeaderRecord[0] + 29], 124);
  EXPECT_EQ(idx[32 * layout.raceHeaderRecord[2] + 28], 12);
  // The career: 5 Jan <- 8 Dec (entry 4) <- 10 Nov (entry 2) <- none.
  EXPECT_EQ(BE32(idx, winner + 4), MakeKey(Day(2023, 12, 8), 2, 7, 4));
  // Starter index 3 is the horse that finished fourth. Bytes 4..7 hold the key of its previous
  // start, whose entry is 2 because it came second there.
  EXPECT_EQ(BE32(idx, 32 * layout.StarterRecord(1, 3) + 4), MakeKey(Day(2023, 11, 10), 2, 3, 2));
  EXPECT_EQ(LE16(idx, 32 * layout.StarterRecord(1, 3) + 12), t2);
  EXPECT_EQ(BE32(idx, 32 * layout.StarterRecord(2, 1) + 4), dbwriter::kNoRaceKey);

  // Horse records: the two named horses and 8 + 8 + 12 - 4 rivals.
  const auto& horses = image.Bytes("HORSE.IDX");
  EXPECT_EQ(LE32(horses, 0), 2u + 24u);
  const auto rec = 32 * layout.horseRecord[0];
  EXPECT_EQ(BE32(horses, rec + 20), MakeKey(Day(2024, 1, 5), 2, 5, 1));
  // Bit 7 is the age mark and the low seven bits are the foaling offset: 2020 is stored as 40, so
  // offset 0 means 1980.
  EXPECT_EQ(horses[rec + 31], 0x80 | 40);
  EXPECT_EQ(LE16(horses, rec + 24), t1);
  EXPECT_EQ(LE16(horses, rec + 26), j);
  EXPECT_EQ(w.horses.size(), 2u);  // rivals exist only in the built files

  // Trainer one's barn holds SAMPLE HORSE (its record names trainer one).
  const auto& barn = image.Bytes("Barn.IDX");
  const auto start = layout.trainerListStart[0];
  EXPECT_EQ(LE32(barn, 4 * start), 1u);
  EXPECT_EQ(LE32(barn, 4 * start + 4), horse);
}

TEST(FixtureDatabase, RivalNamesAreDistinctAndPackable) {
  FixtureDatabase db;
  // A full field of 29 leaves 28 rivals to name, and packed names have no digits, so numbering
  // them would make the build throw.
  db.AddHorse("BIG FIELD", {}, {{.day = 100, .finish = 20, .fieldSize = 29}});
  for (unsigned r = 1; r <= 15; ++r) db.AddHorse("", {}, {});  // nameless records are fine too
  EXPECT_NO_THROW(db.Build());
}

TEST(FixtureDatabase, TakenPlacesAndBadDatesAreRefused) {
  FixtureDatabase db;
  db.AddHorse("FIRST", {}, {{.day = 100, .finish = 1}});
  EXPECT_THROW(db.AddHorse("SECOND", {}, {{.day = 100, .finish = 1}}), std::invalid_argument);
  EXPECT_THROW(Day(2023, 2, 29), std::invalid_argument);
}

TEST(TempDir, MakesAFreshFolderAndRemovesItWithItsContents) {
  std::string path;
  {
    // The inner scope runs both destructors before the last check, and the nested folders and
    // files show that removal is recursive.
    TempDir a, b;
    path = a.Path();
    EXPECT_NE(a.Path(), b.Path());
    EXPECT_TRUE(std::filesystem::is_directory(path));
    std::filesystem::create_directories(a.File("x/y"));
    FixtureDatabase().Write(a.File("x/y"));
    EXPECT_TRUE(std::filesystem::exists(a.File("x/y/CHART.MAP")));
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace hoofline::fixture
