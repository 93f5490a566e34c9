// A database written by the database writer reads back through the stores: the two sides were
// written apart, against the same record layouts.

#include <gtest/gtest.h>

#include "tests/support/fixture_database.h"
#include "tests/support/temp_dir.h"
#include "viewer/database/database_load.h"
#include "viewer/database/utilities.h"

namespace hoofline {
namespace {

using fixture::Day;
using fixture::FixtureDatabase;
using fixture::TempDir;

// Follows one horse through the loaded stores. One start and one jockey go in as added entries and
// the rest as main ones, so the lookups have to reach both runs.
TEST(WriterReadback, CareersPeopleAndAddedRuns) {
  FixtureDatabase fixture;
  const auto trainer = fixture.AddTrainer("TRAINER ONE");
  const auto jockey = fixture.AddJockey("JOCKEY ONE");
  const auto late = fixture.AddJockey("JOCKEY LATE", /*added=*/true);
  const std::uint16_t first = Day(2018, 12, 1), second = Day(2018, 12, 5);
  // The newer start is listed first, so the chain checked below has to come from the days and not
  // from the order of this list.
  const auto horse =
      fixture.AddHorse("SAMPLE HORSE", {.foaledYear = 2015, .trainer = trainer, .jockey = jockey},
                       {{.day = second, .track = 70, .race = 5, .finish = 2, .added = true},
                        {.day = first, .track = 2, .race = 7, .finish = 1}});
  TempDir dir;
  fixture.Write(dir.Path());

  Database db;
  StartupGlobals globals;
  LoadOptions options;
  options.dataRoot = dir.Path();
  // One day after the newest start, so both chart days lie in the past for the loader.
  options.today = Day(2018, 12, 6);
  LoadDatabase(db, globals, options);
  EXPECT_EQ(globals.FirstChartDay, first);
  EXPECT_EQ(globals.LastChartDay, second);
  EXPECT_EQ(globals.LastChartText, "Wed 05-Dec-2018");
  ASSERT_GE(globals.ChartDayCount, 2u);
  EXPECT_EQ(globals.ChartDays[1], second);  // the added run's day comes first
  // Slot 1 of TrackPresence goes with slot 1 of ChartDays: track 70 is where the start on that day
  // was run.
  EXPECT_TRUE(globals.TrackPresence[1].test(70));

  // The key is padded to the full 24 characters of a name and is in lower case, while the stored
  // name is in capitals, so the search must not depend on case.
  const HorseFound search = db.horses.HorseFind(PadText(24, "sample horse"));
  ASSERT_GT(search.record, 0);
  const HorseRecord& found = search.horse;
  EXPECT_EQ(static_cast<std::uint32_t>(found.Horse()), horse);
  // Foaling years are stored as an offset from 1980, here 35.
  EXPECT_EQ(found.FoalingOffset(), 2015 - 1980);
  EXPECT_EQ(UnpackName(db.horses.HorseName(horse), 24, 24), PadText(24, "SAMPLE HORSE"));

  // The career chain: LastRace -> the added-run start at track 70 -> the main-run start.
  const ChartFound newest = db.charts.ChartFind(found.LastRace());
  ASSERT_TRUE(newest.Found());
  const ChartRecord& chart = newest.chart;
  EXPECT_EQ(KeyDay(chart.Key()), second);
  EXPECT_EQ(SplitRaceWord(KeyRaceWord(chart.Key())).track, 70u);
  EXPECT_EQ(chart.HorseNumber(), horse);
  EXPECT_EQ(chart.FinishPlace(), 2);
  const RaceKey previous = chart.PreviousRace();
  const ChartFound older = db.charts.ChartFind(previous);
  ASSERT_TRUE(older.Found());
  EXPECT_EQ(KeyDay(older.chart.Key()), first);
  EXPECT_EQ(SplitRaceWord(KeyRaceWord(older.chart.Key())).race, 7u);
  // The runs above name no trainer or jockey, so these numbers reach the chart from the horse's
  // own.
  EXPECT_EQ(older.chart.TrainerNumber(), trainer);
  EXPECT_EQ(older.chart.JockeyNumber(), jockey);
  EXPECT_FALSE(db.charts.ChartFind(older.chart.PreviousRace()).Found());  // the end of the chain
  // The race header is the starter's record minus its EntryIndex.
  const ChartRecord header = db.charts.ChartRead(older.record - KeyEntryIndex(previous));
  EXPECT_EQ(header.EntryIndex(), 0u);
  EXPECT_GE(header.Starters(), 1);

  EXPECT_EQ(db.trainers.TrainerName(trainer).substr(0, 16), PadText(16, "TRAINER ONE"));
  EXPECT_EQ(db.jockeys.JockeyName(jockey).substr(0, 16), PadText(16, "JOCKEY ONE"));
  // The eighth letter is the first to tell this name from JOCKEY ONE, so the prefix can match just
  // the added jockey.
  const PersonFound lateFound = db.jockeys.Find("JOCKEY L");
  ASSERT_NE(lateFound.record, 0u);
  EXPECT_EQ(JockeyNumberOf(lateFound.person.Number), late);
  // The horse names its trainer, and the trainer's list must lead back to the horse. The check
  // asks for membership, not for a position or a list length.
  const std::vector<std::uint32_t> barn = db.trainers.HorseList(trainer);
  EXPECT_NE(std::find(barn.begin(), barn.end(), horse), barn.end());
}

}  // namespace
}  // namespace hoofline
