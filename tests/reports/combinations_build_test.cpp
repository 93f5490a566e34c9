/*
 * Runs BuildCombinations on real database files, from a person's list of horses to the finished
 * tables. Each test fills the fixture's world, sets the trainer's list by hand so that its order
 * is known, and only then opens the databases and builds. The tables run in parallel and count
 * from 1: the same index in ComboText, ComboHorse, ComboHuman and ComboRace belongs to one horse.
 * The tests cover the order of the lines, the partner's name, the selected line, numbers without a
 * record and damaged files.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/store_fixture.h"
#include "viewer/database/database_error.h"
#include "viewer/reports/combinations.h"

namespace hoofline {
namespace {

using combos_test::OpenedFixture;
using combos_test::Options;
using combos_test::StartOn;

// A horse name for index i that sorts with i: "HORSE AA", "HORSE AB", ...
std::string HorseName(int i) {
  // Index 36 gives 36 / 26 = 1 and 36 % 26 = 10, so HORSE BK. Two letters are enough for indexes
  // up to 675, more than the 300 horses used here.
  std::string name = "HORSE ";
  name.push_back(static_cast<char>('A' + i / 26 % 26));
  name.push_back(static_cast<char>('A' + i % 26));
  if (i >= 26 * 26) name.push_back(static_cast<char>('A' + i / (26 * 26)));
  return name;
}

// A trainer whose list holds `count` horses, all ridden by one jockey.
struct TrainerWorld {
  OpenedFixture f;
  std::uint16_t trainer = 0;
  std::uint16_t jockey = 0;
  std::vector<std::uint32_t> horses;

  explicit TrainerWorld(int count) {
    trainer = f.fx.AddTrainer("TRAINER ONE");
    jockey = f.fx.AddJockey("JOCKEY ONE");
    for (int i = 0; i < count; ++i) {
      horses.push_back(f.fx.AddHorse(HorseName(i), Options(trainer, jockey)));
    }
    // The only trainer is element 0 of the world. Setting the list outright fixes its order, so
    // horses[i] must come out at position i + 1.
    f.fx.World().trainers[0].horses = horses;
  }
  // Opens the databases only now, after the constructor has filled the world. The year 2024 is the
  // one ages are counted in.
  Combinations Build(std::int32_t currentHorse) {
    f.Open();
    return BuildCombinations(f.db, ComboKind::Trainer, trainer, currentHorse, 2024);
  }
};

TEST(BuildCombinations, PreselectsTheCurrentHorseOrTheMiddle) {
  {
    TrainerWorld w(40);
    // The mark counts from 1 and the preselected index from 0, so horses[36] is marked 37 and
    // selected as 36.
    const Combinations c = w.Build(static_cast<std::int32_t>(w.horses[36]));  // position 37
    EXPECT_EQ(c.tables.Count(), 40);
    EXPECT_EQ(c.mark, 37);
    EXPECT_EQ(c.preselected, 36);
  }
  {
    TrainerWorld w(60);
    // Without a marked horse the middle of the list is selected, 60 / 2 = 30, held down to 23. The
    // list of nine below gives 9 / 2 = 4.
    const Combinations c = w.Build(999);  // not in the list
    EXPECT_EQ(c.mark, 0);
    EXPECT_EQ(c.preselected, 23);
  }
  {
    TrainerWorld w(9);
    EXPECT_EQ(w.Build(999).preselected, 4);
  }
  {
    TrainerWorld w(0);
    const Combinations c = w.Build(999);
    EXPECT_EQ(c.tables.Count(), 0);
    EXPECT_EQ(c.preselected, -1);
  }
}

TEST(BuildCombinations, ItemsInListOrderWithThePartner) {
  OpenedFixture f;
  const auto trainer = f.fx.AddTrainer("BAKER TOM");
  const auto jockeyA = f.fx.AddJockey("ORTIZ IRAD");
  const auto jockeyB = f.fx.AddJockey("SMITH MIKE");
  const auto day = fixture::Day(2024, 3, 9);
  const auto h1 =
      f.fx.AddHorse("ZEBRA", Options(trainer, jockeyA, 2021, true), {StartOn(day, 2, 5, 3)});
  const auto h2 = f.fx.AddHorse("APPLE", Options(trainer, jockeyB));
  // ZEBRA stands before APPLE, so a build that sorted by name would fail the checks on positions 1
  // and 2.
  f.fx.World().trainers[0].horses = std::vector<std::uint32_t>{h1, h2};
  f.fx.World().jockeys[0].horses = std::vector<std::uint32_t>{h1};
  f.Open();

  const Combinations c = BuildCombinations(f.db, ComboKind::Trainer, trainer, 0, 2024);
  ASSERT_EQ(c.tables.Count(), 2);
  // Element 0 is a filler that keeps positions starting at 1; it has neither text nor a horse.
  EXPECT_EQ(c.tables.ComboText[0], "");
  EXPECT_EQ(c.tables.ComboHorse[0], 0);
  EXPECT_EQ(c.tables.ComboHorse[1], static_cast<std::int32_t>(h1));
  EXPECT_EQ(c.tables.ComboHorse[2], static_cast<std::int32_t>(h2));
  EXPECT_EQ(c.tables.ComboHuman[1], jockeyA);
  EXPECT_EQ(c.tables.ComboHuman[2], jockeyB);
  EXPECT_EQ(KeyDay(c.tables.ComboRace[1]), day);
  // The fixture's starter index of a third-placed horse is its place in the chart block.
  const std::string& line = c.tables.ComboText[1];
  // Foaled in 2021, so 3 in 2024, with the plus of the age mark. APPLE below has neither option
  // set and shows 4 and the other mark.
  EXPECT_EQ(line.substr(0, 4), " 3+ ");
  EXPECT_EQ(line.substr(4, 20), "ZEBRA               ");
  EXPECT_EQ(line.substr(26, 16), "ortiz irad      ");
  EXPECT_EQ(line.substr(44, 13), "09Mar24- 5Aqu");
  EXPECT_EQ(c.tables.ComboText[2].substr(0, 24), " 4^ APPLE               ");
  EXPECT_EQ(c.tables.ComboText[2].substr(26, 16), "smith mike      ");

  // The jockey's list names the trainer.
  const Combinations j = BuildCombinations(f.db, ComboKind::Jockey, jockeyA, 0, 2024);
  ASSERT_GE(j.tables.Count(), 1);
  EXPECT_EQ(j.tables.ComboText[1].substr(26, 16), "baker tom       ");
  EXPECT_EQ(j.tables.ComboHuman[1], trainer);
}

TEST(BuildCombinations, UnknownPartnerAndMissingHorse) {
  OpenedFixture f;
  const auto trainer = f.fx.AddTrainer("BAKER TOM");
  // The jockey is stored as number 5, so number 3 lies inside the map but leads to no record.
  f.fx.AddJockey("ORTIZ IRAD", false, 5);
  const auto known = f.fx.AddHorse("KNOWN", Options(trainer, 3));  // jockey.MAP entry 3 is 0
  fixture::HorseOptions far = Options(0, 0);
  far.number = 10;
  f.fx.AddHorse("FAR", far);  // HORSE.MAP now reaches horse 10; entry 7 is 0
  // The missing horse stands between two entries of the same known horse, so values left over from
  // the first would show up in the second line.
  f.fx.World().trainers[0].horses = std::vector<std::uint32_t>{known, 7, known};
  f.Open();

  const Combinations c =
      BuildCombinations(f.db, ComboKind::Trainer, trainer, static_cast<std::int32_t>(known), 2024);
  ASSERT_EQ(c.tables.Count(), 3);
  EXPECT_EQ(c.tables.ComboText[1].substr(26, 16), std::string(16, '\x7f'));
  // Horse 7 has no record: nothing of the horse read before it shows.
  EXPECT_EQ(c.tables.ComboText[2], MissingHorseLine());
  // Race key and partner are emptied for a missing horse, but ComboHorse keeps the number from the
  // list.
  EXPECT_EQ(c.tables.ComboRace[2], kNoRace);
  EXPECT_EQ(c.tables.ComboHuman[2], 0);
  EXPECT_EQ(c.tables.ComboHorse[2], 7);
  // Listed twice: the later position is the mark.
  EXPECT_EQ(c.mark, 3);
  EXPECT_EQ(c.preselected, 2);
}

// 300 is more than one byte can count, so a position or count held in eight bits would fail here.
// ComboText has 301 elements because of the filler at 0, and the marked horse at 280 is selected
// as 279, beyond the limit of 23.
TEST(BuildCombinations, MoreThan255HorsesAreAllListed) {
  TrainerWorld w(300);
  const Combinations c = w.Build(static_cast<std::int32_t>(w.horses[279]));
  ASSERT_EQ(c.tables.Count(), 300);
  ASSERT_EQ(c.tables.ComboText.size(), 301u);
  for (int i = 1; i <= 300; ++i) {
    ASSERT_EQ(c.tables.ComboHorse[i], static_cast<std::int32_t>(w.horses[i - 1])) << i;
    ASSERT_EQ(c.tables.ComboText[i].substr(4, 20),
              HorseName(i - 1) + std::string(20 - HorseName(i - 1).size(), ' '));
  }
  EXPECT_EQ(c.preselected, 279);
}

TEST(BuildCombinations, DamagedListsAreStoreErrors) {
  OpenedFixture f;
  const auto trainer = f.fx.AddTrainer("BAKER TOM");
  const auto h = f.fx.AddHorse("KNOWN", Options(trainer, 0));
  f.fx.World().trainers[0].horses = std::vector<std::uint32_t>{h};
  dbwriter::DatabaseImage image = f.fx.Build();
  // A list count far past the end of Barn.IDX: the walk stops at the first record beyond it.
  const std::size_t countOffset = std::size_t{image.layout.trainerListStart[0]} * 4;
  image.Patch("Barn.IDX", countOffset, {0xFF, 0xFF, 0xFF, 0xFF});
  dbwriter::WriteDatabaseFiles(image, f.dir.Path());
  // The three databases are opened one by one on the changed image, which has to be written to the
  // directory first. Opening succeeds; the error comes only when the list is walked.
  f.db.horses.HorseOpen(f.dir.Path());
  f.db.trainers.TrainerOpen(f.dir.Path());
  f.db.jockeys.JockeyOpen(f.dir.Path());
  EXPECT_THROW(BuildCombinations(f.db, ComboKind::Trainer, trainer, 0, 2024), DatabaseError);
  // A person number beyond Barn.MAP.
  EXPECT_THROW(BuildCombinations(f.db, ComboKind::Trainer, 9999, 0, 2024), DatabaseError);
}

}  // namespace
}  // namespace hoofline
