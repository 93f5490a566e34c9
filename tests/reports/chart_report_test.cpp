// The race chart: the example's newest race character for character, and the edge cases of the
// header fields and the starter rows.

#include "viewer/reports/chart_report.h"

#include <gtest/gtest.h>

#include "dbwriter/byte_store.h"
#include "dbwriter/race_fields.h"
#include "dbwriter/race_word.h"
#include "tests/reports/example_fixture.h"
#include "tests/reports/loaded_reports.h"
#include "viewer/database/byte_order.h"
#include "viewer/reports/horse_report.h"

namespace hoofline::testing {
namespace {

using fixture::Day;
using fixture::FixtureDatabase;
using fixture::HorseOptions;
using fixture::Start;

// The day shared by the single-race tests: a Friday in 2024, so a horse foaled in 2020 shows age 4
// on its chart.
const std::uint16_t kRaceDay = Day(2024, 1, 5);

std::string Blanks(int n) {
  return std::string(static_cast<std::size_t>(n), ' ');
}

// Screen rows count from 1 and the vector from 0, hence expected[row - 1]. The header takes rows 2
// to 5, the captions row 8 between two rules, and the starters begin in row 10. The winner has no
// margin of its own, so its row repeats the runner-up's: byte 9 is two wholes and one quarter,
// shown as 2.1 in both rows.
TEST(ChartReport, ExampleNewestRaceScreen) {
  FixtureDatabase fixture;
  const ExampleNumbers numbers = BuildExample(fixture);
  LoadedReports loaded(fixture, numbers.today);
  loaded.ShowHorse("SAMPLE HORSE");
  ASSERT_TRUE(loaded.ShowChart(1));

  // The rule character takes several bytes in UTF-8, so the string constructor that repeats one
  // char cannot make it; it is appended once for each column instead.
  const std::string rule = [] {
    std::string r;
    for (int i = 0; i < 80; ++i) r += "─";
    return r;
  }();
  const std::vector<std::string> expected = {
      "",
      "  Date: Fri 05-Jan-2024" + Blanks(5) + "   Race Conditions: C25",
      " Track: Aqueduct       " + Blanks(5) + "  Distance-Surface:  6.0f",
      " Race#:  5" + Blanks(18) + "   Track Condition:  3+fast",
      Blanks(28) + "        Final Time: 1:10.23",
      "",
      rule,
      "   last race      horse               finish  ##  trainer         jockey",
      rule,
      // previous start | age mark name | finish and winning margin | figure | trainer | jockey
      "08Dec23- 7Aqu4 " + std::string(" 4+SAMPLE HORSE") + Blanks(6) + "  1+ 2.1" + "  23  " +
          "trainer one   " + "  " + "jockey one",
      "       -       " + std::string(" 3^RIVAL ONE") + Blanks(9) + "  2- 2.1" + "  22  " +
          "trainer three " + "  " + "jockey three",
  };
  for (int row = 1; row <= 11; ++row) EXPECT_EQ(loaded.Row(row), expected[row - 1]) << row;
  for (int row = 12; row <= 25; ++row) EXPECT_EQ(loaded.Row(row), "") << row;
  // Row gives the text without trailing blanks, so a blank row equals an empty string. RowLength
  // checks separately that the row still fills all 80 columns.
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(loaded.screen.RowLength(row), 80u) << row;

  EXPECT_FALSE(loaded.nav.HorseShown);
  EXPECT_FALSE(loaded.nav.ChartStepped);
  EXPECT_EQ(loaded.report.SelectedRace, 1);
  // Slot 0 holds the race on the chart, so after slot 1 is drawn both its key and its entry must
  // equal those of slot 1.
  EXPECT_EQ(loaded.report.RaceKeys[0], loaded.report.RaceKeys[1]);
  EXPECT_EQ(loaded.report.RaceEntries[0], loaded.report.RaceEntries[1]);
}

TEST(ChartReport, OlderStartsOfTheExample) {
  FixtureDatabase fixture;
  const ExampleNumbers numbers = BuildExample(fixture);
  LoadedReports loaded(fixture, numbers.today);
  loaded.ShowHorse("SAMPLE HORSE");
  // Starts are listed newest first, so slot 3 is the horse's race of 10 November 2023.
  ASSERT_TRUE(loaded.ShowChart(3));
  EXPECT_EQ(Columns(loaded.screen.row(2), 9, 15), "Fri 10-Nov-2023");
  EXPECT_EQ(Columns(loaded.screen.row(2), 49, 4), "MSW ");
  EXPECT_EQ(Columns(loaded.screen.row(3), 49, 9), " 7.5f (T)");
  EXPECT_EQ(Columns(loaded.screen.row(4), 9, 2), " 3");
  // SAMPLE HORSE was second: aged 3 in 2023, its previous start 27 September (not charted).
  EXPECT_EQ(Columns(loaded.screen.row(11), 1, 24), "27Sep23- 1Aqu4  3+SAMPLE");
  // Margin byte 3 is three quarters, shown as 0.3. The figure 19 comes from base 118 and starter
  // byte 118: each lies 2 below 120, and 20 + (-4) / 4 = 19.
  EXPECT_EQ(Columns(loaded.screen.row(11), 37, 14), "  2- 0.3  19  ");
  // The winner (no horse record) and its winning margin over SAMPLE HORSE.
  EXPECT_EQ(Columns(loaded.screen.row(10), 16, 21), Blanks(21));
  EXPECT_EQ(Columns(loaded.screen.row(10), 37, 8), "  1+ 0.3");
}

// Header fields (3, 49) and (4, 49) and the time (5, 49) for a range of races.
TEST(ChartReport, DistanceSurfaceConditionAndTime) {
  using dbwriter::MakeSurfaceCondition;
  using dbwriter::Surface;
  const struct {
    // Surface and condition share this byte, and the surface picks the word: condition 0 reads
    // fast on dirt but firm on turf. Condition 7 has no word, so its number is shown as -7->.
    std::uint8_t surface;
    // Counted at 220 to the furlong: 1870 / 220 = 8.5.
    std::uint16_t distance;
    // Shown as the distance from 120 in whole fours, with the sign kept even when the result is 0:
    // 132 gives 3+, 108 gives 3- and 119 gives 0-. The difference has to fit a signed byte. 247
    // gives 127 and so 31+, but 255 gives 135, which wraps to -121 and shows 30-.
    std::uint8_t variant;
    // Hundredths of a second: 7023 is 70.23 seconds, or 1:10.23. The minute is one character,
    // blank for zero. 60000 is ten minutes, and the character ten places after '0' is a colon,
    // hence ::00.00.
    std::uint16_t time;
    const char* distanceSurface;
    const char* condition;
    const char* finalTime;
  } cases[] = {
      {MakeSurfaceCondition(Surface::Dirt, 0), 1320, 132, 7023, " 6.0f    ", " 3+fast", "1:10.23"},
      {MakeSurfaceCondition(Surface::Turf, 0), 1870, 120, 2245, " 8.5f (T)", " 0+firm", " :22.45"},
      {MakeSurfaceCondition(Surface::Dirt, 2), 2200, 108, 6000, "10.0f    ", " 3-slop", "1:00.00"},
      {MakeSurfaceCondition(Surface::Artificial, 1), 1760, 121, 0, " 8.0f [i]", " 0+good",
       " :00.00"},
      {MakeSurfaceCondition(Surface::InnerTurf, 3), 1100, 119, 523, " 5.0f (t)", " 0-soft",
       " :05.23"},
      {MakeSurfaceCondition(Surface::Starred, 6), 1650, 0, 60000, " 7.5f -*-", "30-hvy ",
       "::00.00"},
      {MakeSurfaceCondition(Surface::Turf, 7), 1320, 255, 9999, " 6.0f (T)", "30--7->", "1:39.99"},
      {MakeSurfaceCondition(Surface::Dirt, 4), 1320, 247, 7100, " 6.0f    ", "31+slow", "1:11.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.distanceSurface);
    // A new database for each case leaves RUNNER with a single start, so slot 1 is sure to be the
    // race under test.
    FixtureDatabase db;
    const std::uint16_t trainer = db.AddTrainer("TRAINER");
    const std::uint16_t jockey = db.AddJockey("JOCKEY");
    Start s;
    s.day = kRaceDay;
    s.surfaceCondition = c.surface;
    s.distance = c.distance;
    s.variant = c.variant;
    s.winningTime = c.time;
    HorseOptions o;
    o.trainer = trainer;
    o.jockey = jockey;
    db.AddHorse("RUNNER", o, {s});
    LoadedReports loaded(db, kRaceDay);
    loaded.ShowHorse("RUNNER");
    ASSERT_TRUE(loaded.ShowChart(1));
    EXPECT_EQ(Columns(loaded.screen.row(3), 49, 9), c.distanceSurface);
    EXPECT_EQ(Columns(loaded.screen.row(4), 49, 7), c.condition);
    EXPECT_EQ(Columns(loaded.screen.row(5), 49, 7), c.finalTime);
  }
}

// Gives each test a database with one trainer and one jockey, and short builders for a horse's
// options and a start. Tests fill db first and construct LoadedReports from it afterwards.
class ChartFields : public ::testing::Test {
 protected:
  ChartFields() : trainer(db.AddTrainer("TRAINER ONE")), jockey(db.AddJockey("JOCKEY ONE")) {}

  HorseOptions Options(int foaledYear = 2020) const {
    HorseOptions o;
    o.foaledYear = foaledYear;
    o.trainer = trainer;
    o.jockey = jockey;
    return o;
  }
  Start At(std::uint16_t day, unsigned finish = 1, unsigned fieldSize = 8) const {
    Start s;
    s.day = day;
    s.finish = finish;
    s.fieldSize = fieldSize;
    return s;
  }

  // Must stay declared above trainer and jockey: members are initialised in order of declaration,
  // and those two are set by calls on db.
  FixtureDatabase db;
  std::uint16_t trainer, jockey;
};

TEST_F(ChartFields, SixteenStartersShowFourteenRowsAndTheCount) {
  Start s = At(kRaceDay, 1, 16);
  // The class is stored behind the starters, so with 16 of them it is found only if the chart
  // steps over the whole field and not just the 14 it draws.
  s.raceClass = dbwriter::StakesClass(1);
  db.AddHorse("BIG FIELD", Options(), {s});
  LoadedReports loaded(db, kRaceDay);
  loaded.ShowHorse("BIG FIELD");
  ASSERT_TRUE(loaded.ShowChart(1));
  // Rows 10 to 23 hold places 1 to 14. The place is right-aligned in three columns, then comes a
  // plus for the winner and a hyphen for the others.
  for (int row = 10; row <= 23; ++row) {
    const std::string place = std::to_string(row - 9);
    EXPECT_EQ(Columns(loaded.screen.row(row), 37, 4),
              Blanks(3 - static_cast<int>(place.size())) + place + (row == 10 ? "+" : "-"))
        << row;
  }
  EXPECT_EQ(loaded.Row(24), Blanks(36) + "(16)");
  EXPECT_EQ(Columns(loaded.screen.row(2), 49, 4), "S1  ");  // the class record: header + 17
  EXPECT_EQ(loaded.Row(25), "");
}

// The largest field that fits: place 14 lands in row 23, the last starter row, and row 24 stays
// empty because nothing was left out.
TEST_F(ChartFields, FourteenStartersShowNoCount) {
  db.AddHorse("FULL FIELD", Options(), {At(kRaceDay, 14, 14)});
  LoadedReports loaded(db, kRaceDay);
  loaded.ShowHorse("FULL FIELD");
  ASSERT_TRUE(loaded.ShowChart(1));
  EXPECT_EQ(Columns(loaded.screen.row(23), 37, 4), " 14-");
  EXPECT_EQ(Columns(loaded.screen.row(23), 19, 10), "FULL FIELD");
  EXPECT_EQ(loaded.Row(24), "");
}

TEST_F(ChartFields, OneStarterShowsNoWinningMargin) {
  db.AddHorse("WALKOVER", Options(), {At(kRaceDay, 1, 1)});
  LoadedReports loaded(db, kRaceDay);
  loaded.ShowHorse("WALKOVER");
  ASSERT_TRUE(loaded.ShowChart(1));
  EXPECT_EQ(Columns(loaded.screen.row(10), 37, 8), "  1- 0.0");
  EXPECT_EQ(loaded.Row(11), "");
}

TEST_F(ChartFields, RunnerUpMarginsOverTheWinnersRow) {
  const struct {
    // Counted in quarters: 6 is 1.2, one whole and two quarters, and 240 is 60.0. 240 is the last
    // value shown as a number; from 241 on both rows show a hyphen.
    std::uint8_t runnerUpMargin;
    const char* winnerColumns;
    const char* runnerUpColumns;
  } cases[] = {
      {6, "  1+ 1.2", "  2- 1.2"},
      {240, "  1+60.0", "  2-60.0"},
      {241, "  1+  - ", "  2-  - "},
      {255, "  1+  - ", "  2-  - "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.runnerUpMargin));
    FixtureDatabase local;
    // Options() returns the numbers given out by the fixture's own db. They hold in this database
    // too because its first trainer and first jockey get the same numbers.
    local.AddTrainer("T");
    local.AddJockey("J");
    Start s = At(kRaceDay, 1, 3);
    s.margin = c.runnerUpMargin;
    local.AddHorse("WINNER", Options(), {s});
    LoadedReports loaded(local, kRaceDay);
    loaded.ShowHorse("WINNER");
    ASSERT_TRUE(loaded.ShowChart(1));
    EXPECT_EQ(Columns(loaded.screen.row(10), 37, 8), c.winnerColumns);
    EXPECT_EQ(Columns(loaded.screen.row(11), 37, 8), c.runnerUpColumns);
  }
}

TEST_F(ChartFields, FinishWithoutAPlaceShowsAHyphen) {
  db.AddHorse("UNPLACED", Options(), {At(kRaceDay, 3, 4)});
  // The starters stand in order of finish, so index 2 is UNPLACED itself and appears in row 12.
  // The other three are rivals filled in to make up the field of four.
  dbwriter::Race* race = db.FindRace(kRaceDay, 2, 1);
  race->starters[2].finish = 0;
  race->starters[3].finish = 31;
  // 0xE2 is 1110 0010 in binary; its low five bits are 00010, so the place is 2.
  race->starters[1].finish = 0xE2;  // bits above 4 are not the place
  LoadedReports loaded(db, kRaceDay);
  loaded.ShowHorse("UNPLACED");
  ASSERT_TRUE(loaded.ShowChart(1));
  EXPECT_EQ(Columns(loaded.screen.row(11), 37, 4), "  2-");
  EXPECT_EQ(Columns(loaded.screen.row(12), 37, 4), "   -");
  EXPECT_EQ(Columns(loaded.screen.row(13), 37, 4), "   -");
}

TEST_F(ChartFields, AgeCountsInTheRacesYear) {
  HorseOptions o = Options(2021);
  o.ageMark = true;
  // The chart of 2024 shows 2024 - 2021 = 3 and that of 2023 shows 2, although today lies in 2024
  // for both. The older start has no start before it, so its first column holds only the hyphen.
  db.AddHorse("YOUNGSTER", o, {At(kRaceDay), At(Day(2023, 6, 1), 2)});
  LoadedReports loaded(db, Day(2024, 3, 1));
  loaded.ShowHorse("YOUNGSTER");
  ASSERT_TRUE(loaded.ShowChart(1));
  EXPECT_EQ(Columns(loaded.screen.row(10), 16, 12), " 3+YOUNGSTER");
  EXPECT_EQ(Columns(loaded.screen.row(10), 1, 15), "01Jun23- 1Aqu2 ");
  ASSERT_TRUE(loaded.ShowChart(2));
  EXPECT_EQ(Columns(loaded.screen.row(11), 16, 12), " 2+YOUNGSTER");
  EXPECT_EQ(Columns(loaded.screen.row(11), 1, 15), "       -       ");
}

TEST_F(ChartFields, FigureTrainerAndJockeyColumns) {
  db.AddTrainer("A TRAINER WITH A LONG NAME", false, 40);
  db.AddJockey("SOMEONE", false, 40);
  Start s = At(kRaceDay, 2, 3);
  // Base and starter figure are both offsets from 120 and are added: 10 + 30 = 40, and 20 + 40 / 4
  // = 30.
  s.baseFigure = 130;  // 10
  s.figureD = 150;     // 30: Figure60(40) = 30
  s.trainer = 40;
  // SOMEONE has number 40, so 39 is a number within the jockey range that has no record. Its
  // column is filled with character 127.
  s.jockey = 39;  // no such jockey
  db.AddHorse("COLUMNS", Options(), {s});
  LoadedReports loaded(db, kRaceDay);
  loaded.ShowHorse("COLUMNS");
  ASSERT_TRUE(loaded.ShowChart(1));
  const std::string row = loaded.screen.row(11);
  EXPECT_EQ(Columns(row, 45, 6), "  30  ");
  EXPECT_EQ(Columns(row, 51, 16), "a trainer with  ");
  EXPECT_EQ(Columns(row, 67, 14), std::string(14, '\x7F'));
  // Rivals: figure byte 120 on base 10 gives Figure60(10) = 22; their people are unknown.
  EXPECT_EQ(Columns(loaded.screen.row(10), 45, 6), "  22  ");
  EXPECT_EQ(Columns(loaded.screen.row(10), 51, 14), std::string(14, '\x7F'));
}

// Starters whose horse has no HORSE.IDX record keep age, mark and name blank.
TEST_F(ChartFields, StarterWithoutHorseRecordShowsBlankName) {
  const std::uint32_t known = db.AddHorseRecord("KNOWN", Options()).number;
  db.AddHorseRecord("HIGH NUMBER", Options()).number = 600;  // HORSE.MAP reaches 600
  dbwriter::Race race;
  race.day = kRaceDay;
  race.track = 2;
  race.number = 1;
  // 500: inside HORSE.MAP, entry 0; 700: past the end of HORSE.MAP; 0: record 0 is no horse.
  for (std::uint32_t horse : {known, 500u, 700u, 0u}) {
    dbwriter::Starter s;
    s.horse = horse;
    // The starters list is still one short here, so its size plus one gives places 1 to 4 in the
    // order of the loop.
    s.finish = static_cast<std::uint8_t>(race.starters.size() + 1);
    s.trainer = trainer;
    s.jockey = jockey;
    race.starters.push_back(s);
  }
  db.AddRace(race);
  dbwriter::DatabaseImage image = db.Build();
  // The known starter's horse number carries bits above 0xFFFFF, which the chart masks off.
  std::uint8_t* horse = image.Bytes("CHART.IDX").data() + image.layout.StarterRecord(0, 0) * 32 + 8;
  dbwriter::StoreLE32(horse, LoadLE32(horse) | 0x00F00000u);
  LoadedReports loaded(image, kRaceDay);
  loaded.ShowHorse("KNOWN");
  ASSERT_TRUE(loaded.ShowChart(1));
  EXPECT_EQ(Columns(loaded.screen.row(10), 16, 8), " 4^KNOWN");
  // Only the columns that come from the horse record go blank. Place, figure, trainer and jockey
  // are stored with the starter, so they still show. The figure is 20, the value for bytes that
  // add up to no offset.
  for (int row = 11; row <= 13; ++row) {
    EXPECT_EQ(Columns(loaded.screen.row(row), 16, 21), Blanks(21)) << row;
    EXPECT_EQ(Columns(loaded.screen.row(row), 37, 4), "  " + std::to_string(row - 9) + "-");
    EXPECT_EQ(Columns(loaded.screen.row(row), 45, 6), "  20  ") << row;
    EXPECT_EQ(Columns(loaded.screen.row(row), 51, 11), "trainer one") << row;
  }
}

// Adds a horse with two starts: slot 1 is 5 January 2024 and slot 2 is 1 December 2023, the
// earliest race in the database.
class ChartChoice : public ChartFields {
 protected:
  ChartChoice() { db.AddHorse("CHOOSER", Options(), {At(kRaceDay), At(Day(2023, 12, 1), 2)}); }
};

TEST_F(ChartChoice, HorseScreenSlotDrawsNothing) {
  LoadedReports loaded(db, kRaceDay);
  loaded.ShowHorse("CHOOSER");
  const std::string before = loaded.screen.row(3);
  EXPECT_FALSE(loaded.ShowChart(0));
  EXPECT_EQ(loaded.screen.row(3), before);
  EXPECT_TRUE(loaded.nav.HorseShown);
  EXPECT_FALSE(loaded.nav.ChartStepped);
}

// Calls ChartReport directly, without a step set beforehand. Each such call moves on to the next
// slot before it draws, and the last slot is drawn again instead of being refused.
TEST_F(ChartChoice, UnsteppedCallAdvancesTheSelection) {
  LoadedReports loaded(db, kRaceDay);
  loaded.ShowHorse("CHOOSER");
  ChartReportContext ctx = loaded.ChartContext();
  EXPECT_TRUE(ChartReport(ctx));
  EXPECT_EQ(loaded.report.SelectedRace, 1);
  EXPECT_TRUE(ChartReport(ctx));
  EXPECT_EQ(loaded.report.SelectedRace, 2);
  EXPECT_TRUE(ChartReport(ctx));  // at RaceCount it stays
  EXPECT_EQ(loaded.report.SelectedRace, 2);
  EXPECT_EQ(Columns(loaded.screen.row(2), 9, 15), "Fri 01-Dec-2023");
}

TEST_F(ChartChoice, DaysOutsideTheChartsDrawNothing) {
  // Today before the newest start: its chart lies in the future.
  LoadedReports loaded(db, static_cast<DayNumber>(kRaceDay - 1));
  loaded.ShowHorse("CHOOSER");
  const ReportState saved = loaded.report;
  const std::string before = loaded.screen.row(3);
  EXPECT_FALSE(loaded.ShowChart(1));
  EXPECT_EQ(loaded.screen.row(3), before);
  EXPECT_TRUE(loaded.nav.HorseShown);
  EXPECT_EQ(loaded.report.RaceKeys[0], saved.RaceKeys[0]);
  // The selection stays on the slot asked for even though its chart was refused; slot 0 and the
  // screen keep what they had.
  EXPECT_EQ(loaded.report.SelectedRace, 1);
  // The older start is shown.
  EXPECT_TRUE(loaded.ShowChart(2));

  // A slot holding no race, and one before the first chart day.
  loaded.report.RaceKeys[3] = kNoRace;
  // The chart just drawn cleared this flag. It is set again so that the last check can tell that
  // the refused calls leave it alone.
  loaded.nav.HorseShown = true;
  EXPECT_FALSE(loaded.ShowChart(3));
  loaded.report.RaceKeys[3] = dbwriter::MakeKey(Day(2023, 11, 30), 2, 1, 1);
  EXPECT_FALSE(loaded.ShowChart(3));
  EXPECT_TRUE(loaded.nav.HorseShown);
}

}  // namespace
}  // namespace hoofline::testing
